/*
 * Routes an item to its credit and its flight, and builds the tags, rays and motions of the prize
 * pages. An item id stands for coins, diamonds or a booster, and whatever is not one of the first
 * two is taken for a booster. Credit and flight are separate steps, so a popup can pay at once and
 * animate later.
 */
#include "shop/shop_parts.h"

#include "engine/scene/actions.h"
#include "state/wallet.h"
#include "widgets/popup_effects.h"
#include "widgets/reward_effects.h"

using namespace engine;

Unshown creditItem(int item, int count) {
    if (item == kItemCoins) return creditCoins(count);
    if (item == kItemDiamonds) return creditDiamonds(count);
    addBooster(item, count);
    // A booster holds nothing back from the displays; the empty Unshown lets callers use showAfter
    // on it like on the others.
    return {};
}

void flyItem(const Node* source, Node* layer, int item) {
    if (item == kItemCoins) return CoinAddEffectNew(source, layer, 0);
    if (item == kItemDiamonds) return DiamondAddEffectNew(source, layer, 0);
    ItemAddEffect(source, layer, getBoosterImage_UI(item, false));
}

void creditItemWithFlight(const Node* source, Node* layer, int item, int count) {
    creditItem(item, count).showAfter(kCreditDelay);
    flyItem(source, layer, item);
}

// A wide white outline lies under a narrow red one: at size 48 they are 7.68 and 3.36 points,
// which leaves the white rim.
void addAmountTag(Node* parent, std::string_view text, Vec2 position, float size, Color color) {
    addLabel(parent, text, position, {.font = kFontDisplay, .size = size, .outline = {kWhite, size * 0.16f}, .z = 1});
    addLabel(parent, text, position,
             {.font = kFontDisplay, .size = size, .color = color, .outline = {{190, 0, 0}, size * 0.07f}, .z = 1});
}

void addAmountTag(Node* picture, int amount, float size) {
    addAmountTag(picture, format("X%d", amount), {picture->width() - size * 0.3f, size * 0.45f}, size);
}

Label* addRewardHeading(Node* parent, std::string_view text, Vec2 position, const TextLook& look) {
    return addLabel(parent, text, position, look);
}

MSSprite* addPulsingRays(Node* parent, Vec2 position, int z) {
    auto* rays = createTPSprite(parent, "Gift_IconRays.png", position, z);
    rays->run(forever(scaleTo(1, 1.15f), scaleTo(1, 1)));
    return rays;
}

void springUp(Node* node, float wait) {
    // Whatever else the node is to run must be started after this call, or it is stopped here.
    node->stopAllActions();
    node->setScale(0);
    node->run(sequence(delay(wait), scaleTo(0.2f, 1).eased(Ease::BackOut)));
}

void springUpAndPulse(Node* button, float wait, float pulseAfter) {
    springUp(button, wait);
    button->run(after(pulseAfter, [button] { button->run(forever(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1))); }));
}

void stopAndSquash(Node* button) {
    button->stopAllActions();
    // A pulse may have stopped in mid-beat, so the size is reset before TapEffect.
    button->setScale(1);
    TapEffect(button);
}
