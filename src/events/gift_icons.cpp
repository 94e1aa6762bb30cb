/*
 * Draws a gift as a square node with its picture and a count plate, and lines such squares up on a
 * short-lived tag that removes itself.
 */
#include "events/gift_icons.h"

#include "engine/scene/actions.h"
#include "widgets/labels.h"

using namespace engine;

Node* addGiftIcon(Node* parent, Gift gift, Vec2 position, float side, const char* plateName,
                  const GiftCountLook& count) {
    auto* icon = parent->add();
    icon->setSize({side, side});
    icon->setAnchor({0.5f, 0.5f});
    icon->setPosition(position);
    AdjustScale1(createTPSprite(icon, DBGetGiftImage(gift.type), centerOf(icon)), side);

    auto* plate = createTPSprite(icon, plateName, {side / 2 + count.plateX, count.plateY});
    addLabel(plate, giftCountText(gift), centerOf(plate),
             {.size = 20, .box = count.box, .color = count.color, .bold = count.bold});
    // The plate grows with the square, but more slowly: 0.4 + 54 / 150 = 0.76 for the tag's icons,
    // 1.4 for a side of 150.
    plate->setScale(0.4f + side / 150);
    return icon;
}

void showGiftTag(Node* parent, const std::vector<Gift>& gifts, Vec2 position, Vec2 anchor, float seconds) {
    constexpr const char* kName = "GiftTag";
    constexpr float kPitch = 62;
    constexpr float kMargin = 12;
    // An earlier tag may still be waiting out its `seconds`; the name set below is how it is
    // found.
    parent->removeChild(kName);

    // Three gifts give 62 * 3 + 2 * 12 = 210 points, with icon middles at 43, 105 and 167, so both
    // ends keep the same margin.
    const Size size{kPitch * static_cast<float>(gifts.size()) + 2 * kMargin, 88};
    auto* tag = createSC9Sprite(parent, "TRMLB_GiftListPanel0.png", position, size, 10);
    tag->setName(kName);
    tag->setAnchor(anchor);
    float x = kMargin + kPitch / 2;
    for (const Gift gift : gifts) {
        addGiftIcon(tag, gift, {x, 52}, 54);
        x += kPitch;
    }
    tag->setScale(0);
    tag->run(sequence(scaleTo(0.5f, 1).eased(Ease::BackInOut), delay(seconds), removeSelf()));
}
