// How the referee ends a level: by its limit, or by a broken special goal.
#include "engine/scene/actions.h"
#include "level/level_screens.h"
#include "level/pa_top_panel.h"
#include "level/referee/customer_layer.h"
#include "level/referee/level_hud.h"
#include "level/referee/level_result.h"
#include "level/referee/seats.h"
#include "level/referee/spawner.h"
#include "level/walkthrough.h"
#include "state/hint_gate.h"
#include "state/language.h"
#include "state/level_state.h"
#include "widgets/labels.h"
#include "widgets/sprites.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr int kZEndScreen = 10000;
// Must outlast the icon's trip of 1 + 1 + 1 = 3 seconds in showBrokenGoal: the overlay takes the
// flying copy with it, and the real icon reappears only at the end of that trip.
constexpr float kBrokenGoalSeconds = 4;

}  // namespace

void PATopPanel::removeCustomer(int slot) {
    const auto walkOut = [this, slot] {
        seats_->figures().CustomerOut(slot, seats_->bubble(slot).getActivityList().empty());
        IncreaseCustomerCount();
        checkLevelDoneIn(1);
    };
    // A customer leaving breaks the goal only while the limit still has something left and play is
    // not interrupted. In other cases they simply walk out.
    if (goalKind(kSpecialGoal) != kGoalNoLostCustomer || limit_.isUsedUp() || isInterrupted()) return walkOut();

    const Vec2 customer = customerHighlight(slot);
    showBrokenGoal(customer, customer - Vec2{0, 110}, [this, walkOut] {
        // The kitchen must run again for the customer to walk. The stage stays GoalBroken
        // meanwhile, so the end check that walkOut schedules does nothing, and the second chance
        // follows 0.4 seconds later.
        ResumeAllActivity();
        walkOut();
        run(after(0.4f, [this] { offerSecondChance(); }));
    });
}

void PATopPanel::IncreaseCustomerCount() {
    if (limit_.isTimed()) return;
    limit_.countCustomer();
    hud_->showLimit(limit_.left());
}

void PATopPanel::checkLevelDoneIn(float seconds) {
    // The final wait in checkLevelDone uses the same name, so the one unschedule in stopPlay
    // covers both.
    scheduleOnce("end", seconds, [this] { checkLevelDone(); });
}

void PATopPanel::checkLevelDone() {
    if (isInterrupted() || !limit_.isUsedUp()) return;
    // A timed level waits one more second. One limited by customers waits for empty seats, and a
    // later serve or departure checks again.
    if (limit_.isTimed()) {
        scheduleOnce("end", 1, [this] { LevelDone(); });
    } else if (seats_->waiting().empty()) {
        LevelDone();
    }
}

void PATopPanel::LevelDone() {
    // Asked again because the special goal may have broken during the last second's wait.
    if (isInterrupted()) return;
    // Comes before the screen is made and added: the screen reads the recorded result, and being
    // added after the pause it is not held by it.
    stopPlay();
    stage_ = score_.isReached() ? Stage::Won : Stage::Missed;
    parent()->addChild(stage_ == Stage::Won ? makeCompleteScreen() : makeSecondChance(), kZEndScreen, kTagLevelEnd);
}

bool PATopPanel::isInterrupted() const {
    return stage_ != Stage::Opening && stage_ != Stage::Running;
}

void PATopPanel::SpecialTargetFail(Vec2 at, bool burnWarning) {
    // One break gives one second chance, however many pieces of food report it.
    if (isInterrupted()) return;
    if (!burnWarning) {
        showBrokenGoal(at, at + Vec2{0, 120}, [this] { offerSecondChance(); });
    } else if (!parent()->child(kTagHint)) {
        // A warning leaves the stage alone, so play goes on; it is dropped when another hint is
        // already up.
        setBurnHintRunning(true);
        Walkthrough::addTo(*parent())->ShowHint(
            {.position = at, .body = phrase("Food Burn! Double Tap On Food For Move In Dustbin!")});
    }
}

// Freezes the level and shows the player what went wrong: the special goal's icon visits the spot.
void PATopPanel::showBrokenGoal(Vec2 highlight, Vec2 iconAt, std::function<void()> then) {
    // Set first, so that further reports of the same break return early. The overlay is added
    // after the pause and can therefore run its timer.
    stage_ = Stage::GoalBroken;
    PauseAllActivity();
    Walkthrough* overlay = Walkthrough::addTo(*parent());
    overlay->ShowHint({.position = highlight, .scale = {0.8, 1}, .showHand = false});
    overlay->run(sequence(delay(kBrokenGoalSeconds), removeSelf(), call(std::move(then))));

    Node* icon = hud_->specialIcon();
    // Without an icon the highlight and the timed `then` still run, as they are set up above.
    if (!icon) return;
    const Vec2 home = overlay->toLocal(icon->worldPosition());
    icon->setVisible(false);
    // A copy makes the trip inside the overlay, while the real icon is hidden.
    createTPSprite(overlay, getGoalImageName(goalKind(kSpecialGoal), true), home, 100)
        ->run(sequence(moveTo(1, overlay->toLocal(iconAt)), delay(1), moveTo(1, home), hide(),
                       call([icon] { icon->setVisible(true); })));
}

void PATopPanel::offerSecondChance() {
    stopPlay();
    parent()->addChild(makeSecondChance(), kZEndScreen, kTagLevelEnd);
}

void PATopPanel::stopPlay() {
    // Coins that are still in the air are earned all the same.
    score_.settle();
    unschedule("end");

    // A used-up limit outranks the special goal: a timed level broken with 10 seconds left records
    // kFailSpecialGoal, at 0 it records kFailOutOfTime. The reason is filled in after a win too.
    const int usedUp = limit_.isTimed() ? kFailOutOfTime : kFailOutOfCustomers;
    recordLevelResult({.goalArchieved = score_.achieved(),
                       .maxCombo = score_.maxCombo(),
                       .comboCoin = score_.earnCombo(),
                       .earnCoin = score_.earnCoin(),
                       .failReason = limit_.isUsedUp() ? usedUp : kFailSpecialGoal});
    PauseAllActivity();
}

void PATopPanel::ResumeAfterExtraChance() {
    stage_ = Stage::Running;
    ResumeAllActivity();
    spawner_->skipReadyCustomer();
    // The limit must be raised before ActivateTimer, which starts no clock for one that is used
    // up.
    limit_.raiseTo(goalValue(kLimit));
    hud_->showGoal(score_.achieved(), score_.target());
    hud_->showLimit(limit_.left());
    ActivateTimer();
}
