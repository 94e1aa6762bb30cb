/*
 * Steps through one tutorial script at a time, with script_ and step_ as its state. CheckForhint
 * chooses a script and closes the gate, beginStep sets up each step, and the watch schedule keeps
 * the hand on its target. Taps and nextHintStep move on; finish clears the state, opens the gate
 * and looks for the next script that is due. step_ points into script_->steps, so the scripts must
 * stay in place while one runs.
 */
#include "meta/tutorial/map_tutorial.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "meta/tutorial/hint_target.h"
#include "state/stored.h"
#include "widgets/hint_identities.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

using Look = TutorialStep::Look;

// Both the schedule's interval and the amount watchStep adds to its clocks, so the two must stay
// equal.
constexpr float kWatchSeconds = 0.1f;
// A chosen hint waits a moment before its first step, which may be the unlock animation; its pointer follows that.
constexpr float kFirstStepDelay = 0.1f;
// The length of the icon's sequence in BoosterUnlockEffect: 0.25 + 2 + 0.25 + 0.75 + 0.1 = 3.35.
// If one changes without the other, the first step starts too early or too late.
constexpr float kUnlockSeconds = 3.35f;
// So that the second half of a double tap skips nothing.
constexpr float kLeastReadingSeconds = 0.4f;
constexpr float kPatienceWhileMissing = 3;
// Longer than for a missing target, since the player can still close the popup that covers it.
constexpr float kPatienceWhileCovered = 12;
// A target may hop and pulse this far before the hand goes after it.
constexpr float kTargetSlack = 24;

bool takesAnyTap(const TutorialStep& step) {
    return step.look == Look::Say || step.look == Look::Explain;
}

}  // namespace

void MapTutorial::init() {
    // Say and Explain take the touch and swallow it. A step on kHintAnywhere hears the touch but
    // lets it through to the popup below. For other steps the touch is declined and goes to the
    // target itself. The wheel is held during each step, so that a list cannot be scrolled away
    // from under the hand.
    listen({.began =
                [this](const Touch&) {
                    if (!step_) return false;
                    setSwallowsTouches(takesAnyTap(*step_));
                    return takesAnyTap(*step_) || step_->identity == kHintAnywhere;
                },
            .ended = [this](const Touch&) { tapped(); },
            .wheel = [this](Vec2, Vec2) { return static_cast<bool>(step_); }});
    schedule("watch", kWatchSeconds, [this] { watchStep(); });
}

void MapTutorial::CheckForhint() {
    const auto scripts = mapTutorials();
    // isDue runs before the seen key is read, and may write that key itself, as isTournamentNew
    // does. The script is then passed over in this same search.
    const auto due = std::ranges::find_if(scripts, [this](const TutorialScript& script) {
        return !(script.introducesEvent && eventHintShown_) && script.isDue() &&
               store().getInt(tutorialSeenKey(script.activity)) < 1;
    });
    if (due == scripts.end()) return;

    // scripts is only a view of a static list, so the pointer outlives this call.
    script_ = &*due;
    // Set by whichever tutorial runs, not just by an event's. An event introduction can therefore
    // only be the first tutorial of this display; later ones wait until the display is built
    // again.
    eventHintShown_ = true;
    // Saved at the start, so a tutorial that is broken off or gives up does not come back.
    saveInt(tutorialSeenKey(script_->activity), 1);
    closeHintGate(script_->activity);
    setHintIdentity(-1);
    hintOverlay_ = Walkthrough::addTo(*parent());

    run(after(kFirstStepDelay, [this] {
        const auto firstStep = [this] {
            step_ = script_->steps.data();
            beginStep();
        };
        if (script_->unlockIcon.empty()) return firstStep();
        BoosterUnlockEffect();
        run(after(kUnlockSeconds, firstStep));
    }));
}

void MapTutorial::BoosterUnlockEffect() {
    // The icon flies to the script's first Point step, which for the lollipop is the second step,
    // after the greeting. A script with an unlock icon must hold such a step, because the result
    // is used as found.
    const auto firstButton = std::ranges::find(script_->steps, Look::Point, &TutorialStep::look);
    const Node* button = findHintTarget(*parent(), firstButton->identity).node;
    const Vec2 goal = button ? toLocal(button->worldPosition()) : kScreenCenter;

    // It grows from a fifth of its picture to three quarters, and flies to the button at a third.
    auto* icon = createTPSprite(this, script_->unlockIcon, kScreenCenter);
    icon->setScale(0.2f);
    icon->run(sequence(delay(0.25f), scaleTo(2, 0.75f).eased(Ease::BackOut), delay(0.25f),
                       together(moveTo(0.7f, goal), scaleTo(0.75f, 0.33f)), fadeOut(0.1f), removeSelf()));
    auto* rays = createTPSprite(icon, "Common_Rays.png", centerOf(icon), -1);
    rays->setScale(1.7f);
    rays->run(forever(rotateBy(2, -360)));
    // The rays are gone at 2.45 seconds, just before the icon sets off at 2.5.
    rays->run(sequence(delay(1.45f), fadeOut(1)));
}

bool MapTutorial::leadsIntoLevel() const {
    return step_ && (step_->identity == kHintLollipopClose || step_->identity == kHintShopClose);
}

void MapTutorial::nextHintStep() {
    // Nothing moves while no step runs, so a report that arrives during the unlock animation is
    // ignored.
    if (!step_) return;
    if (step_ == &script_->steps.back()) return finish();
    ++step_;
    beginStep();
}

void MapTutorial::beginStep() {
    setHintIdentity(step_->identity);
    secondsInStep_ = secondsOutOfReach_ = 0;
    pointedAt_.reset();
    // The overlay may have been removed from outside. Ending here opens the gate again, where
    // going on would keep it closed with no hint to see.
    if (!hintOverlay_) return finish();
    hintOverlay_->HideHint();
    // A Point step shows nothing yet: followTarget brings up the hand once it has found the
    // target. A Hidden step shows nothing at all.
    if (!takesAnyTap(*step_)) return;
    hintOverlay_->ShowHint({.position = toWorld(step_->place),
                            .scale = step_->scale,
                            .body = step_->text,
                            .showHand = false,
                            .popupAtPosition = step_->look == Look::Say,
                            .showTapToContinue = true});
}

void MapTutorial::watchStep() {
    if (!step_) return;
    if (!hintOverlay_) return finish();
    secondsInStep_ += kWatchSeconds;
    // A Hidden step with an identity of its own passes by itself after just over 3 seconds, while
    // one on kHintAnywhere waits for a tap.
    if (step_->look == Look::Point) {
        followTarget();
    } else if (step_->look == Look::Hidden && step_->identity != kHintAnywhere) {
        if (secondsInStep_ > kPatienceWhileMissing) nextHintStep();
    }
}

void MapTutorial::followTarget() {
    const HintTarget target = findHintTarget(*director().mainLayer(), step_->identity);
    // The list is scrolled to the target and then closed to touch, so that the player cannot drag
    // the target away. A list held earlier is released first, and finish releases the last one.
    if (Node* list = target.node ? scrollIntoView(*target.node) : nullptr; list && list != heldList_) {
        if (heldList_) heldList_->setTouchEnabled(true);
        heldList_ = list;
        list->setTouchEnabled(false);
    }

    // A missing target gets the parked place, so it fails the test below just like one that is off
    // the screen.
    const Vec2 at = target.node ? target.node->worldBox().center() : kParked;
    if (target.isCovered || !Rect{{}, director().visibleSize()}.contains(at)) {
        if (pointedAt_) hintOverlay_->HideHint();
        pointedAt_.reset();
        secondsOutOfReach_ += kWatchSeconds;
        // The clock counts only an unbroken stretch, as it returns to 0 whenever the target can be
        // reached.
        if (secondsOutOfReach_ > (target.isCovered ? kPatienceWhileCovered : kPatienceWhileMissing)) finish();
        return;
    }
    secondsOutOfReach_ = 0;
    // pointedAt_ keeps the place last shown, not the last one seen. A target 20 away leaves the
    // hand alone, but a slow drift adds up and moves it on reaching 24.
    if (pointedAt_ && pointedAt_->distanceTo(at) < kTargetSlack) return;
    pointedAt_ = at;
    hintOverlay_->ShowHint(
        {.position = at + Vec2{0, step_->raise}, .scale = step_->scale, .body = step_->text, .showRing = step_->ring});
}

void MapTutorial::tapped() {
    if (!step_ || secondsInStep_ < kLeastReadingSeconds) return;
    if (takesAnyTap(*step_)) return nextHintStep();
    // The popup hears this tap next and should report it; should it not, the tutorial still moves on.
    run(after(0.3f, [this, tappedStep = step_] {
        // If the popup has reported the tap, step_ has already changed, and moving on once more
        // would skip a step.
        if (step_ == tappedStep && step_->look == Look::Hidden) nextHintStep();
    }));
}

// CheckForhint comes last, because it may set script_ and hintOverlay_ anew for the next tutorial.
// The old overlay and the held list must be let go before that.
void MapTutorial::finish() {
    script_ = nullptr;
    step_ = nullptr;
    openHintGate();
    if (hintOverlay_) hintOverlay_->removeFromParent();
    if (heldList_) heldList_->setTouchEnabled(true);
    heldList_ = nullptr;
    CheckForhint();
}
