/*
 * Turns drags, flings and wheel notches into one offset, which setOffset writes to the content's
 * position and offset reads back from it. While a touch holds the view, drag moves the content and
 * update measures the speed; after letGo, update coasts on that speed until the content rests,
 * then unschedules itself. The wheel and timed calls of scrollTo run a tagged glide instead. Both
 * grab and scrollTo stop a running glide and clear the speed, so the two kinds of motion do not
 * add up.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/renderer.h"
#include "engine/scene/actions.h"

namespace engine {
namespace {

constexpr int kTagGlide = 1;
constexpr float kDragSlop = 12;
constexpr float kPointsPerNotch = 90;
constexpr float kWheelGlideSeconds = 0.15f;
constexpr float kResistanceBeyondEnd = 0.4f;
constexpr float kRestSpeed = 8;
constexpr float kTopSpeed = 4000;

// Rates of exponential decay, per second.
constexpr float kFriction = 4;
constexpr float kFrictionBeyondEnd = 35;
constexpr float kSpringBack = 14;
constexpr float kSpeedSmoothing = 25;

constexpr float kBarWidth = 6;
constexpr float kBarMargin = 5;
constexpr Color kBarColor{70, 40, 20, 110};

}  // namespace

ScrollView::ScrollView(Size size, Axis axis) : RectClip(size), content_(add()), axis_(axis) {
    content_->setSize(size);
    listen({.began = [this](const Touch& touch) { return grab(touch); },
            .moved = [this](const Touch& touch) { drag(touch); },
            .ended =
                [this](const Touch& touch) {
                    letGo();
                    // The last position is checked too, in case the touch lifts far away without a
                    // move before it.
                    if (!dragged_ && !isDrag(touch) && onTap_) onTap_(touch);
                },
            .cancelled = [this](const Touch&) { letGo(); },
            .wheel = [this](Vec2 location, Vec2 notches) { return turnWheel(location, notches); }});
}

bool ScrollView::isDrag(const Touch& touch) {
    return touch.start.distanceTo(touch.location) > kDragSlop;
}

void ScrollView::setContentSize(Size size) {
    // Read before the resize, since on the vertical axis the offset depends on the content's
    // height.
    const float before = offset();
    content_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    setOffset(std::clamp(before, 0.0f, maxOffset()));
}

float ScrollView::maxOffset() const {
    return std::max(axis_ == Axis::Vertical ? content_->height() - height() : content_->width() - width(), 0.0f);
}

// Y points up, so vertical content starts pulled down by maxOffset: for a view of 300 and content
// of 800, y is -500 at the start and 0 at the end.
float ScrollView::offset() const {
    return axis_ == Axis::Vertical ? content_->y() + maxOffset() : -content_->x();
}

void ScrollView::setOffset(float offset) {
    if (!bounces_) offset = std::clamp(offset, 0.0f, maxOffset());
    content_->setPosition(axis_ == Axis::Vertical ? Vec2(0, offset - maxOffset()) : Vec2(-offset, 0));
}

float ScrollView::along(Vec2 movement) const {
    return axis_ == Axis::Vertical ? movement.y : -movement.x;
}

// Negative before the start, positive past the end: with a maxOffset of 500, an offset of 520
// gives 20.
float ScrollView::overshoot() const {
    return offset() - std::clamp(offset(), 0.0f, maxOffset());
}

void ScrollView::scrollTo(float to, float seconds) {
    content_->stopAction(kTagGlide);
    velocity_ = 0;
    goal_ = std::clamp(to, 0.0f, maxOffset());
    if (seconds <= 0) return setOffset(goal_);
    const auto glide = [this, from = offset()](Node&, float t) { setOffset(std::lerp(from, goal_, t)); };
    content_->run(tween(seconds, glide).eased(Ease::SineOut), kTagGlide);
}

bool ScrollView::grab(const Touch& touch) {
    if (!isShown() || !containsWorldPoint(touch.location)) return false;
    content_->stopAction(kTagGlide);
    held_ = true;
    dragged_ = false;
    velocity_ = draggedThisFrame_ = 0;
    // Needed for each touch, as coast unschedules the update when it comes to rest.
    scheduleUpdate();
    return true;
}

void ScrollView::drag(const Touch& touch) {
    if (!dragged_ && !isDrag(touch)) return;
    // The first move past the slop counts from where the touch began, so the content catches up
    // with the finger.
    const Vec2 from = std::exchange(dragged_, true) ? touch.previous : touch.start;
    const float moved = along(toLocal(touch.location) - toLocal(from));
    draggedThisFrame_ += moved;
    setOffset(offset() + (overshoot() == 0 ? moved : moved * kResistanceBeyondEnd));
}

void ScrollView::letGo() {
    held_ = false;
    velocity_ = std::clamp(velocity_, -kTopSpeed, kTopSpeed);
}

bool ScrollView::turnWheel(Vec2 location, Vec2 notches) {
    if (!isShown() || !containsWorldPoint(location)) return false;
    // Notches add up during a glide: two quick ones from 100 aim at 190, then at 280.
    const float from = content_->isActing(kTagGlide) ? goal_ : offset();
    if (!held_) scrollTo(from + (notches.x - notches.y) * kPointsPerNotch, kWheelGlideSeconds);
    return true;
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) return;
    if (!held_) return coast(seconds);
    const float speed = std::exchange(draggedThisFrame_, 0) / seconds;
    // The old speed's weight falls with time, not with the number of frames; at 1/60 s it is about
    // 0.66. A finger that pauses before lifting feeds in zeros, so the fling fades.
    velocity_ = std::lerp(speed, velocity_, std::exp(-kSpeedSmoothing * seconds));
}

void ScrollView::coast(float seconds) {
    const float beyond = overshoot();
    if (std::abs(velocity_) < kRestSpeed && std::abs(beyond) < 0.5f) {
        setOffset(offset() - beyond);
        return unscheduleUpdate();
    }
    // Past an end the speed dies faster, while the spring term below closes about 21% of the gap
    // in 1/60 s.
    velocity_ *= std::exp(-(beyond == 0 ? kFriction : kFrictionBeyondEnd) * seconds);
    setOffset(offset() + velocity_ * seconds - beyond * (1 - std::exp(-kSpringBack * seconds)));
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
    RectClip::visit(renderer, parentToWorld);
    // With no room to scroll there is no bar, which also keeps the division by maxOffset below
    // from being by zero.
    if (!isVisible() || !showsBar_ || maxOffset() == 0) return;

    const bool vertical = axis_ == Axis::Vertical;
    const float view = vertical ? height() : width();
    const float track = view - 2 * kBarMargin;
    // The bar takes the same share of the track as the view does of the content: for a view of 300
    // and a maxOffset of 300, 290 * 300 / 600 = 145.
    const float length = track * view / (view + maxOffset());
    const float start = kBarMargin + (track - length) * std::clamp(offset() / maxOffset(), 0.0f, 1.0f);
    const Rect bar = vertical ? Rect{{width() - kBarMargin - kBarWidth, view - start - length}, {kBarWidth, length}}
                              : Rect{{start, kBarMargin}, {length, kBarWidth}};
    renderer.drawRect(bar, parentToWorld * toParent(), {.color = kBarColor, .globalZ = globalZ()});
}

}  // namespace engine
