#include "restaurants/kit/kitchen_tutorial.h"

#include <algorithm>

#include "engine/core/format.h"
#include "level/pa_top_panel.h"
#include "level/walkthrough.h"
#include "restaurants/kit/kitchen.h"
#include "state/hint_gate.h"
#include "state/progress.h"
#include "state/stored.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

constexpr Vec2 kBubbleHighlight{0.8, 1.2};
// How often a step that asks for a tap looks for burnt food in its way: food that went on before the lesson began may
// burn during it.
constexpr const char* kClearingTimer = "lessonClearsTheWay";
constexpr float kClearingLook = 0.25f;

}  // namespace

KitchenTutorial::KitchenTutorial(Kitchen& kitchen, std::vector<Tutorial> tutorials)
    : kitchen_(kitchen), tutorials_(std::move(tutorials)) {}

void KitchenTutorial::checkForHint() {
    setComboHintRunning(false);
    openHintGate();
    stepsShown_ = 0;
    finished_.clear();
    running_ = dueTutorial();
    if (running_) {
        // It counts as seen from its start, so leaving the level halfway does not bring it back.
        firstTime(seenKey(*running_));
        closeHintGate(running_->recipe);
        if (!overlay_) overlay_ = Walkthrough::addTo(kitchen_);
        nextHintStep();
    } else {
        kitchen_.removeChild(kTagHint);
        kitchen_.referee().PAHintOverCallback();
    }
}

bool KitchenTutorial::isDue() const {
    return dueTutorial() != nullptr;
}

const Tutorial* KitchenTutorial::dueTutorial() const {
    if (WhichSubLevel != 1) return nullptr;
    for (const Tutorial& tutorial : tutorials_) {
        const bool unlocksHere = getItemUnlockLevel(RunningTruck, tutorial.recipe) == WhichLevel;
        if (unlocksHere && kitchen_.isUnlocked(tutorial.recipe) && !alreadySeen(seenKey(tutorial))) return &tutorial;
    }
    return nullptr;
}

std::string KitchenTutorial::seenKey(const Tutorial& tutorial) {
    return format("Level%dHint%d", RunningTruck, tutorial.recipe);
}

void KitchenTutorial::stationActed(const Station& station) {
    const HintStep* step = currentStep();
    if (step && (step->startsLevel || tapping_ == station.getIdentity())) nextHintStep();
}

void KitchenTutorial::stationFinished(const Station& station) {
    if (running_ && !hasFinished(station.getIdentity())) finished_.push_back(station.getIdentity());
    const HintStep* step = currentStep();
    if (step && step->wait == station.getIdentity()) nextHintStep();
}

const HintStep* KitchenTutorial::currentStep() const {
    return running_ && stepsShown_ > 0 ? &running_->steps[stepsShown_ - 1] : nullptr;
}

void KitchenTutorial::nextHintStep() {
    const HintStep* last = currentStep();
    if (last && last->startsLevel) {
        // The level is under way, and another hint may have the gate by now.
        running_ = nullptr;
        if (overlay_) overlay_->removeFromParent();
        return;
    }
    if (stepsShown_ == running_->steps.size()) {
        checkForHint();
        return;
    }

    const HintStep& step = running_->steps[stepsShown_++];
    Station& target = this->target(step);
    tapping_ = step.tap != kNoStation ? target.getIdentity() : kNoStation;
    setHintIdentity(tapping_);
    if (step.seat != kNoSeat) kitchen_.referee().callGenerateCustDirect(step.seat);
    if (step.startsLevel) {
        openHintGate();
        kitchen_.referee().PAHintOverCallback();
    }
    show(step, step.at != kNoStation ? *kitchen_.station(step.at) : target);
    if (tapping_ != kNoStation) {
        clearTheWay();
        kitchen_.schedule(kClearingTimer, kClearingLook, [this] { clearTheWay(); });
    }
    // What has finished already will not say so again; what has not started yet, as a pot that boils once the heat
    // is up, will.
    if (step.wait != kNoStation && !target.getIsBusy() && hasFinished(target.getIdentity())) nextHintStep();
}

// Nothing but the step's station may be tapped, so a tap of it that can do nothing, as the patty tray's while the one
// grill holds burnt patties, would hold the lesson for good. The burnt food in the stations that it fills goes to the
// dustbin, as a double tap would throw it, so that the tap does its work.
void KitchenTutorial::clearTheWay() {
    const HintStep* step = currentStep();
    const Station* tapped = step && step->tap != kNoStation ? kitchen_.station(tapping_) : nullptr;
    if (!tapped) {
        kitchen_.unschedule(kClearingTimer);
        return;
    }
    if (tapped->group().plan(*tapped, false).action != TapPlan::Nothing) return;
    for (const auto& group : kitchen_.groups()) {
        if (!tapped->group().fills(*group)) continue;
        for (Station* slot : group->stations()) {
            if (slot->getIsBurned() && group->plan(*slot, true).action == TapPlan::Throw)
                kitchen_.throwForLesson(*slot);
        }
    }
}

bool KitchenTutorial::hasFinished(int identity) const {
    return std::ranges::find(finished_, identity) != finished_.end();
}

Station& KitchenTutorial::target(const HintStep& step) const {
    Station& first = *kitchen_.station(step.tap != kNoStation ? step.tap : step.wait);
    if (!step.atFilled) return first;
    const auto& row = first.group().stations();
    const auto filled = std::ranges::find_if(row, [](const Station* slot) { return !slot->isEmpty(); });
    return filled != row.end() ? **filled : first;
}

void KitchenTutorial::show(const HintStep& step, Station& target) {
    if (!overlay_) return;
    if (step.hidden) {
        overlay_->HideHint();
        return;
    }
    Hint hint{.position = target.worldPosition() + step.offset,
              .scale = {step.scale, step.scale},
              .body = step.text && step.popup ? step.text : "",
              .dimScreen = step.dim,
              .showHand = step.tap != kNoStation && step.hand,
              .showRing = step.ring,
              .ringAsksForTap = step.tap != kNoStation && step.ring,
              .follows = &target};
    if (step.bubble != kNoSeat) {
        hint.secondPosition = step.onTheBubble ? PATopPanel::getPopupPOS(step.bubble) + Vec2{WidthAdjust, 0}
                                               : PATopPanel::customerHighlight(step.bubble);
        hint.secondScale = kBubbleHighlight;
    }
    overlay_->ShowHint(hint);
}
