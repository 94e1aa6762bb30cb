/*
 * Builds a popup's parts and runs its entrance and exit. The parts go into the content while the
 * dimmer hangs on the popup itself, so the two can animate apart. The entrance leaves flags behind
 * from which close picks the matching exit, and both ways of closing pass through closeWith.
 */
#include "widgets/popup.h"

#include <algorithm>

#include "state/sound.h"

using namespace engine;

MSSprite* addDimmer(Node* parent) {
    auto* dimmer = createTPSprite(parent, "Complete_PopupBg.png", kScreenCenter, -1);
    // Twice the screen, so that it covers whether or not its parent is shifted.
    const Size cover = Size{IPAD_WIDTH, IPAD_HEIGHT + HeightAdjust} * 2;
    // The scale is the wanted size over the picture's own: 2000 over 10 gives 200. The floor of 1
    // keeps an empty picture from dividing by zero.
    dimmer->setScale(cover.width / std::max(dimmer->width(), 1.f), cover.height / std::max(dimmer->height(), 1.f));
    return dimmer;
}

Popup::Popup() : TapLayer(true), dimmer_(addDimmer(this)) {}

SC9Sprite* Popup::panel(Vec2 position, Size size, std::string_view picture) {
    return createSC9Sprite(content(), picture, position, size);
}

SC9Sprite* Popup::title(std::string_view text, Vec2 position, Size size, const TextLook& look, float textLift) {
    return addTitleBar(content(), text, position, size, look, textLift).bar;
}

MSSprite* Popup::picture(std::string_view name, Vec2 position, int z) {
    return createTPSprite(content(), name, position, z);
}

Label* Popup::label(std::string_view text, Vec2 position, const TextLook& look) {
    return addLabel(content(), text, position, look);
}

TextButton* Popup::button(std::string_view text, Vec2 position, const ButtonLook& look, Callback effect, Tap how) {
    return onTap(addButton(content(), text, position, look), std::move(effect), std::move(how));
}

MSSprite* Popup::closeButton(Vec2 position, Callback effect, Tap how) {
    // Filled in before the cross is wired, so a tap and the back key share one effect.
    if (!effect) effect = [this] { close(); };
    auto* cross = onTap(picture("UI_Com_CloseNew.png", position, 1), std::move(effect), std::move(how));
    setBackButton(cross);
    return cross;
}

void Popup::enter(const std::vector<Step>& steps, const PopupEntrance& how) {
    if (how.sound) PopupIn_SFX();
    dimIn(dimmer_, how.dim);
    if (how.buttonsTakeTapsPoppingIn) takeTapsOnButtonsPoppingIn();

    float last = 0;
    for (const Step& step : steps) {
        for (Node* part : step.parts) {
            // A null part is skipped, so a caller can list parts that exist only sometimes.
            if (part) KQPopupJellyEffect(part, step.delay);
        }
        // Steps may come in any order: delays of 0.1, 0.3 and 0.2 lock taps for 0.3 seconds.
        last = std::max(last, step.delay);
    }
    if (how.holdsTaps) lockFor(last);
}

void Popup::zoomIn(const ZoomEntrance& how) {
    zoomed_ = true;
    // Kept for the exit, which must shrink the dimmer if it grew and fade it if it faded.
    dimmerScales_ = how.dimmerScales;
    NEW_popupEnter(content(), dimmer_, how);
}

void Popup::close() {
    closeWith([this] {
        if (leavesAtOnce_) {
            removeFromParent();
        } else if (zoomed_) {
            NEW_popupExit(content(), dimmer_, this, dimmerScales_);
        } else {
            KQPopupExit(dimmer_, this);
        }
    });
}

void Popup::closeShrinking(float seconds) {
    closeWith([this, seconds] { shrinkPopupAway(content(), dimmer_, this, seconds, dimmerScales_); });
}

void Popup::closeWith(const std::function<void()>& exit) {
    if (closing_) return;
    // Set before the exit runs, so a second close returns above and starts no second exit.
    closing_ = true;
    lockForGood();
    exit();
    if (onClose_) onClose_();
}
