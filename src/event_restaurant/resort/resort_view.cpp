/*
 * Handles the player's touches on the resort and keeps the thumbs and the long-press ring that lie
 * over it. A touch notes where the resort stands, a move scrolls it, and the distance it has
 * shifted since decides whether the touch still counts as a tap or a press. The stored designs
 * decide which objects show a thumb and which can be held instead. The owner's takesInput gates
 * both scrolling and holding, and is asked again when a hold completes.
 */
#include "event_restaurant/resort/resort_view.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "event_restaurant/screen/build_up_tutorial.h"
#include "events/build_up/build_up_progress.h"
#include "state/hint_gate.h"
#include "state/level_state.h"
#include "widgets/labels.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

constexpr float kDragSpeed = 2;
constexpr float kWheelStep = 120;
constexpr float kTapDistance = 10;
constexpr float kPressDistance = 25;
constexpr float kRingDelay = 0.75f;
constexpr float kRingSeconds = 2.5f;
// The ring's picture is its upper half.
constexpr float kRingFull = 50;
// Behind the kitchen's customers the resort is shown at this scale, from this height up.
constexpr float kBackdropScale = 0.5f;
constexpr float kBackdropBottom = kDesignSize.height / 2;

}  // namespace

void ResortView::init() {
    scrollToStart();
    resort_ = add<Resort>();
    // The sky reaches the top of a tall screen both at full size and as the kitchen's backdrop.
    const float screenTop = kDesignSize.height + HeightAdjust;
    // As a backdrop, a point y of the resort shows at kBackdropBottom + y / 2, so the sky must
    // reach further in the resort's own points. With a HeightAdjust of 50 full size needs 50
    // points above the design height, the backdrop 100.
    resort_->raiseSky(std::max(screenTop, (screenTop - kBackdropBottom) / kBackdropScale));
    for (int object = 0; object < kDecorCount; ++object) CreateUpgradeBTN(object);
    thumb(kDecorFloor).setIdentity(kIdentityFirstThumb);
    ShowUpgradeThumb();
    CreateLongPress();

    const auto lifted = [this](const Touch&) { StopLongPressProgress(); };
    // The touch is claimed even when nothing is held, since scrolling needs its moves, and is not
    // swallowed, so that the thumbs still get their taps.
    listen({.began =
                [this](const Touch& touch) {
                    touchBegan(touch.location);
                    return true;
                },
            .moved = [this](const Touch& touch) { touchMoved(touch); },
            .ended = lifted,
            .cancelled = lifted,
            .wheel = [this](Vec2, Vec2 notches) { return scrollBy(kWheelStep * (notches.y - notches.x)); },
            .swallows = false});
}

void ResortView::CreateUpgradeBTN(int object) {
    auto* box = thumbs_[object] = createTPSprite(this, "BUE_US1_UITBox.png", kDecorObjects[object].thumb);
    box->setIgnoresAnchor(true);
    box->setAnchor({0.5, 0.05});
    createTPSprite(box, kDecorObjects[object].icon, centerOf(box, {0, 10}));

    auto* tag = createTPSprite(box, "BUE_LS_ThumbStarBox.png", {box->width() / 2, box->height()});
    tag->setAnchor({0.5, 0});
    createTPSprite(tag, "BUE_LS_ThumbStar.png", {9, 13});
    addLabel(tag, format("%d", BUE_getObjectUpgradePrice(kEventTruck, object)), {43, 11},
             {.size = 15, .box = {20, 20}, .color = {19, 70, 10}, .bold = true});
}

void ResortView::CreateLongPress() {
    ringHolder_ = createTPSprite(this, "BUE_US1_LSProgrss11.png", {});
    ringHolder_->setVisible(false);
    ring_ = ringHolder_->add<Progress>("BUE_US1_LSProgrss21.png");
    ring_->setPosition(centerOf(ringHolder_));
    ring_->setRotation(-90);
}

void ResortView::ShowUpgradeThumb() {
    for (int object = 0; object < kDecorCount; ++object) {
        thumb(object).setVisible(BUE_getObjectUpgradeNo(object) == kUnbuilt);
    }
}

void ResortView::HideUpgradeThumb() {
    for (MSSprite* each : thumbs_) each->setVisible(false);
}

bool ResortView::wasDragged() const {
    return std::abs(x() - xAtTouch_) > kTapDistance;
}

void ResortView::scrollToStart() {
    setPosition(-WidthAdjust, 0);
}

void ResortView::becomeBackdrop() {
    xBeforeLevel_ = x();
    setScale(kBackdropScale);
    setPosition(-WidthAdjust, kBackdropBottom);
}

void ResortView::comeBack() {
    setScale(1);
    setPosition(xBeforeLevel_, 0);
}

void ResortView::touchBegan(Vec2 world) {
    // Noted before input is checked, because wasDragged measures from here for taps on the
    // screen's buttons too.
    xAtTouch_ = x();
    if (!owner_.takesInput()) return;
    for (int object = 0; object < kDecorCount; ++object) {
        // A built object is held where its thumb was, in an area twice as wide and high.
        const Rect box = thumb(object).box();
        // A thumb that spans 100 to 180 gives an area from 60 to 220, around the same centre.
        const Rect area{box.origin - box.size.center(), box.size * 2};
        const bool built = BUE_getObjectUpgradeNo(object) != kUnbuilt;
        if (built && area.contains(toLocal(world)) && checkForHintTap(thumb(object).getIdentity())) {
            return ShowLongPressProgress(object);
        }
    }
}

// Both limits measure the resort's shift, not the finger's: 6 points of finger travel shift it by
// 12, too far for a tap, and 13 shift it by 26, which ends a press.
void ResortView::touchMoved(const Touch& touch) {
    scrollBy(kDragSpeed * touch.delta().x);
    if (std::abs(x() - xAtTouch_) > kPressDistance) StopLongPressProgress();
}

bool ResortView::scrollBy(float distance) {
    if (isHintAvailable || !owner_.takesInput()) return false;
    // At this x the resort's right edge meets the screen's. On a screen wider than the resort it
    // would lie above the left limit, and std::clamp needs its bounds in order, so min makes both
    // limits the same.
    const float rightEnd = std::min(WidthAdjust + kDesignSize.width - Resort::kWidth, -WidthAdjust);
    setX(std::clamp(x() + distance, rightEnd, -WidthAdjust));
    return true;
}

void ResortView::ShowLongPressProgress(int object) {
    if (ring_->isActing()) return;
    ringHolder_->setPosition(thumb(object).position() + Vec2{40, 100});
    ringHolder_->run(sequence(delay(kRingDelay), show()));
    // The ring stays hidden for the first 0.75 seconds, so a short tap does not flash it, and a
    // hold completes after 3.25. The ring is reset before the owner is told.
    ring_->run(sequence(delay(kRingDelay), progressFromTo(kRingSeconds, 0, kRingFull), call([this, object] {
                            StopLongPressProgress();
                            if (owner_.takesInput()) owner_.onLongPress(object);
                        })));
}

void ResortView::StopLongPressProgress() {
    ring_->stopAllActions();
    ring_->setPercentage(0);
    ringHolder_->stopAllActions();
    ringHolder_->setVisible(false);
}
