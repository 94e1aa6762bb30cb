/*
 * Picks the lesson that is due and walks through its table of steps, one for each call of
 * nextHintStep. The screen makes those calls as the player acts, so the tables must match the
 * order of its actions. While a lesson runs the hint gate is closed, and end opens it again. A
 * watch on the director's background node ends a lesson whose target stays covered.
 */
#include "event_restaurant/screen/build_up_tutorial.h"

#include <span>

#include "engine/io/store.h"
#include "engine/scene/director.h"
#include "events/build_up/build_up_progress.h"
#include "events/build_up/decor_objects.h"
#include "level/screens/level_start.h"
#include "level/walkthrough.h"
#include "meta/tutorial/hint_target.h"
#include "state/hint_gate.h"
#include "state/language.h"
#include "state/progress.h"
#include "state/stored.h"

using namespace engine;

namespace {

enum Lesson : int { kNoLesson, kFirstVisit = 9000, kFirstPurchase };

constexpr const char* kWatch = "build-up lesson";
constexpr float kWatchSeconds = 0.1f;
// As on the map.
constexpr float kPatienceWhileCovered = 12;

struct Step {
    int identity;
    Vec2 scale;
    const char* text = "";
};

constexpr Step kFirstVisitSteps[] = {
    {kIdentityBuildUpPlay,
     {0.8, 0.8},
     phrase("This place is not ready for party. Beat the levels and help me to Build Up!")},
    {kIdentityPlay, {1, 0.5}},
};
constexpr Step kFirstPurchaseSteps[] = {
    {kIdentityFirstThumb, {0.8, 0.8}, phrase("Tap on thumb to build item.")},
    {kIdentityFirstDesign, {0.8, 0.8}, phrase("Select design of your choice.")},
    {kIdentityConfirmDesign, {0.7, 0.7}},
    {kIdentityBuyObject, {1, 0.5}},
    {kIdentityFirstThumb, {1, 1}, phrase("Tap and hold for a while to change design of the object.")},
};

std::string seenKey(Lesson lesson) {
    return format("UIScreenHint%d", lesson);
}

// The first visit is for level 1, the first purchase for level 2 with at least one star; at other
// levels nothing is due.
Lesson dueLesson() {
    const int level = getReachLevel(kEventTruck);
    if (level == 1 && store().getInt(seenKey(kFirstVisit)) <= 0) return kFirstVisit;
    // The lesson builds the floor, and could not be followed if that stood already.
    const bool canBuild = getTruckTotalStar(kEventTruck) > 0 && BUE_getObjectUpgradeNo(kDecorFloor) == kUnbuilt;
    return level == 2 && canBuild && store().getInt(seenKey(kFirstPurchase)) <= 0 ? kFirstPurchase : kNoLesson;
}

}  // namespace

BuildUpTutorial::BuildUpTutorial(Node& screen, std::function<Vec2(int)> locate)
    : screen_(screen), locate_(std::move(locate)) {
    // It is offered at every visit until the star is spent.
    saveInt(seenKey(kFirstPurchase), 0);
}

BuildUpTutorial::~BuildUpTutorial() {
    // The watch holds this object's pointer and its schedule lies outside the screen, so it would
    // outlive both.
    director().background().unschedule(kWatch);
}

bool BuildUpTutorial::CheckForhint() {
    // Clears what an earlier lesson left, so that the steps start from the first.
    end();
    const Lesson lesson = dueLesson();
    waiting_ = lesson != kNoLesson && holdsPopup(screen_);
    if (lesson == kNoLesson || waiting_) return false;
    firstTime(seenKey(lesson));
    closeHintGate(lesson);
    overlay_ = Walkthrough::addTo(screen_);
    secondsCovered_ = 0;
    // Not on the screen, which a popup may hold still.
    director().background().schedule(kWatch, kWatchSeconds, [this] { watch(); });
    return true;
}

void BuildUpTutorial::watch() {
    if (!overlay_ || HintIdentity < 0) return;
    const HintTarget target = findHintTarget(screen_, HintIdentity);
    // Counts only an unbroken stretch: one check with the target in view starts it again, and
    // about 120 covered checks in a row end the lesson.
    secondsCovered_ = target.node && target.isCovered ? secondsCovered_ + kWatchSeconds : 0;
    if (secondsCovered_ > kPatienceWhileCovered) end();
}

void BuildUpTutorial::nextHintStep() {
    if (!overlay_) return;
    const auto steps =
        SelectedHintActivity == kFirstVisit ? std::span<const Step>(kFirstVisitSteps) : kFirstPurchaseSteps;
    // The purchase lesson has five steps: thumb, design, confirm, buy and hold. The hold opens the
    // picker again, and that sixth call ends the lesson.
    if (stepsShown_ == steps.size()) return end();

    const Step& step = steps[stepsShown_++];
    setHintIdentity(step.identity);
    overlay_->ShowHint({.position = locate_(step.identity), .scale = step.scale, .body = step.text});
}

// Keeps stepsShown_, so the next call of nextHintStep goes on with the following step.
void BuildUpTutorial::suspend() {
    if (!overlay_) return;
    setHintIdentity(-1);
    overlay_->HideHint();
}

void BuildUpTutorial::end() {
    director().background().unschedule(kWatch);
    waiting_ = false;
    openHintGate();
    stepsShown_ = 0;
    if (overlay_) overlay_->removeFromParent();
}
