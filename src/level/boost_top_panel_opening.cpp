// How the booster panel opens a level, and the hints that introduce the in-level boosters.
#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/actions.h"
#include "level/boost_top_panel.h"
#include "level/level_screens.h"
#include "level/pa_top_panel.h"
#include "level/panel/booster_banners.h"
#include "level/panel/booster_button.h"
#include "level/panel/welcome_texts.h"
#include "level/walkthrough.h"
#include "state/hint_gate.h"
#include "state/language.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/wallet.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

constexpr int kZTargetCard = 10000;
// Under the target card, which comes over it.
constexpr int kZStartingHint = 1000;
constexpr Vec2 kIconHighlight{0.5, 0.5};
constexpr Vec2 kCustomerHighlight{0.9, 1.2};
constexpr float kStagedPatienceLoss = -70;

struct BoosterLesson {
    int booster;
    const char* explanation;
};

// In the order in which they are taught when several are due.
constexpr BoosterLesson kLessons[] = {
    {kBoosterLollipop, phrase("Give him a lollipop to increase their Patience.")},
    {kBoosterServeOne, phrase("Magic Dish will serve the order of 1 customer.")},
    {kBoosterServeAll, phrase("InstaServe will serve the order of ALL waiting customers!")},
};

// The first lesson of a booster that unlocks at this level, while the player has one to try and has not had it.
const BoosterLesson* dueBoosterLesson() {
    for (const BoosterLesson& lesson : kLessons) {
        const int booster = lesson.booster;
        if (getBoostUnlockLevel(booster) != getReachLevelGlobal() || getBoosterCount(booster) < 1) continue;
        if (!alreadySeen(format("BoostHint%d", booster))) return &lesson;
    }
    return nullptr;
}

// The chef says something in the middle of the screen and waits for a tap.
Hint announcement(const char* text) {
    return {.position = kScreenCenter + Vec2{WidthAdjust, 0},
            .body = text,
            .showHand = false,
            .popupAtPosition = true,
            .showTapToContinue = true};
}

// Seats customers who are about to lose their temper, and returns the hint that points them out.
Hint stageTrouble(PATopPanel& referee, int booster) {
    const auto seatImpatient = [&referee](int slot) {
        referee.callGenerateCustDirect(slot);
        referee.DecCustPogressBy(slot, kStagedPatienceLoss);
        referee.PauseCustPogress(slot);
        return PATopPanel::customerHighlight(slot);
    };
    if (booster == kBoosterServeAll) {
        return {.position = seatImpatient(0),
                .scale = kCustomerHighlight,
                .body = phrase("Oops! Customers are getting angry. Let's serve instantly."),
                .showHand = false,
                .showRing = false,
                .showTapToContinue = true,
                .secondPosition = seatImpatient(2),
                .secondScale = kCustomerHighlight};
    }
    Hint hint = announcement(phrase("Customer will get angry when patience is low!"));
    hint.secondPosition = seatImpatient(0);
    hint.secondScale = kCustomerHighlight;
    return hint;
}

Hint pointAt(const BoosterButton& button) {
    Hint hint{.position = button.worldPosition(),
              .scale = kIconHighlight,
              .body = std::ranges::find(kLessons, button.booster(), &BoosterLesson::booster)->explanation,
              .secondScale = kCustomerHighlight};
    if (button.booster() == kBoosterLollipop) hint.secondPosition = PATopPanel::customerHighlight(0);
    return hint;
}

}  // namespace

// The hint pops in under the banners and the target card, which come as on any shift, so that it is there to be read
// when the card has gone.
void BoostTopPanel::StartingHint() {
    const int goal = goalKind(kMainGoal);
    const bool welcome = firstTime(format("TruckIntroHint%d", RunningTruck));
    if (!welcome && (goal == kGoalCoins || !firstTime(format("GoalHint%d", goal)))) return;

    referee()->PauseAllActivity();
    walk([](Node& node) { node.resume(); });
    Walkthrough* overlay = Walkthrough::addTo(*this, kZStartingHint);
    startingHint_ = overlay;
    welcoming_ = welcome;
    const Vec2 goalIcon = top_->toWorld(PATopPanel::getTargetPosition());
    if (!welcome && goal == kGoalLikes) return overlay->ShowLikeHint(goalIcon, kIconHighlight);

    Hint hint = announcement(welcome ? welcomeText(RunningTruck) : phrase("Serve Dishes to complete level"));
    hint.tapToClose = true;
    if (!welcome) {
        hint.secondPosition = goalIcon;
        hint.secondScale = kIconHighlight;
    }
    overlay->ShowHint(hint);
}

void BoostTopPanel::BoosterEntry() {
    showEnabledBoosters();
    std::vector<BoosterBanners::Landing> landings;
    for (Node* icon : enabledIcons_->children()) landings.push_back({icon->tag(), icon});
    if (landings.empty()) return run(after(0.2f, [this] { showTargetCard(); }));

    pauseUnderStartingHint();
    addChild(make<BoosterBanners>(), -1)->play(landings, [this] { showTargetCard(); });
}

void BoostTopPanel::showTargetCard() {
    pauseUnderStartingHint();
    addChild(makeTargetCard(), kZTargetCard);
}

// The banners and the card hold the level from here until the card lets it go, so tapping the starting hint away
// meanwhile leaves it held.
void BoostTopPanel::pauseUnderStartingHint() {
    referee()->PauseAllActivity();
    Walkthrough* hint = startingHint_.get();
    if (!hint) return;
    hint->walk([](Node& node) { node.resume(); });
    hint->setResumesLevel(false);
}

// Play starts as the card goes, and the goal hint goes when the customers come. Only a tutorial waits for the hint to
// be tapped away: that tap would open the hint gate that the tutorial holds, and let the level run under it.
void BoostTopPanel::callStartView() {
    if (Walkthrough* hint = startingHint_.get(); hint && (referee()->hasTutorialDue() || dueBoosterLesson())) {
        walk([](Node& node) { node.resume(); });
        return hint->onClosed([this] {
            startingHint_ = {};
            callStartView();
        });
    }
    referee()->ResumeAllActivity();
    referee()->StartView();
}

void BoostTopPanel::CheckForBoostHint() {
    openHintGate();
    hintStep_ = 0;
    if (const BoosterLesson* lesson = dueBoosterLesson()) {
        firstTime(format("BoostHint%d", lesson->booster));
        closeHintGate(lesson->booster);
        if (!hint_) hint_ = Walkthrough::addTo(*this);
        return nextHintStep();
    }
    if (hint_) hint_->removeFromParent();
    if (Walkthrough* goal = startingHint_.get(); goal && !welcoming_) goal->removeFromParent();
    referee()->StartCustEntry();
    referee()->startCustProgressAftrerHint();
}

void BoostTopPanel::nextHintStep() {
    if (!hint_) return;
    switch (hintStep_++) {
        case 0:
            setHintIdentity(kAnyTapIdentity);
            return hint_->ShowHint(stageTrouble(*referee(), SelectedHintActivity));
        case 1:
            setHintIdentity(buttonOf(SelectedHintActivity).getIdentity());
            return hint_->ShowHint(pointAt(buttonOf(SelectedHintActivity)));
        default: return CheckForBoostHint();
    }
}
