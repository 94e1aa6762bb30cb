/*
 * Follows a touch through press, follow and release, which share its state in pressed_ and
 * dragged_, and runs the callback if the finger lifts while the button still counts as pressed.
 */
#include "engine/ui/button.h"

#include "engine/ui/scroll_view.h"

namespace engine {

Button::Button(std::string_view picture, std::function<void()> onTap) : Sprite(picture), onTap_(std::move(onTap)) {
    listen({.began = [this](const Touch& touch) { return press(touch); },
            .moved = [this](const Touch& touch) { follow(touch); },
            .ended = [this](const Touch& touch) { release(touch); },
            .cancelled = [this](const Touch&) { pressed_ = false; },
            .wheel = [](Vec2, Vec2) { return false; }});
}

bool Button::press(const Touch& touch) {
    const auto* list = ancestor<ScrollView>();
    setSwallowsTouches(!list || !list->isTouchEnabled());
    dragged_ = false;
    pressed_ = isShown() && containsWorldPoint(touch.location);
    return pressed_;
}

void Button::follow(const Touch& touch) {
    // The flag holds until the next press, so a finger that scrolls the list and comes back does
    // not tap.
    if (ancestor<ScrollView>() && ScrollView::isDrag(touch)) dragged_ = true;
    pressed_ = !dragged_ && containsWorldPoint(touch.location);
}

void Button::release(const Touch& touch) {
    follow(touch);
    if (!std::exchange(pressed_, false) || !onTap_) return;
    // The callback may replace onTap_, so a copy of it runs.
    const auto onTap = onTap_;
    onTap();
}

void Button::drawPicture(Renderer& renderer, const Affine& toWorld, const Paint& paint) const {
    constexpr float kPressedScale = 0.95f;
    const float scale = pressed_ ? kPressedScale : 1;
    // The shift makes up for the scale and keeps the centre still: at a width of 100, 2.5 + 50 *
    // 0.95 = 50.
    const Affine dip = Affine::placement(size().center() * (1 - scale), 0, {scale, scale});
    Sprite::drawPicture(renderer, toWorld * dip, paint);
}

}  // namespace engine
