// The referee's set-up, the start of play, the clock and the pause. Serving and the level's end have files of their
// own.
#include "level/pa_top_panel.h"

#include <algorithm>

#include "level/level_controls.h"
#include "level/level_record.h"
#include "level/referee/flights.h"
#include "level/referee/level_hud.h"
#include "level/referee/seats.h"
#include "level/referee/spawner.h"
#include "level/tutorial_host.h"
#include "state/dispatch.h"
#include "state/hint_gate.h"
#include "state/progress.h"
#include "state/sound.h"
#include "widgets/screen.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr int kHurrySeconds = 9;
// A highlight of a customer's order stands this far left of the bubble's point, level with it.
constexpr float kBubbleHighlightLeft = 30;

// For a kitchen that was entered without the level start popup.
void chooseFurthestShift() {
    selectWhichLevel(getReachLevel(RunningTruck));
    // Opens the shift after the stored one, but none past the last: a stored 0 gives shift 1, and
    // a stored kShiftsPerLevel stays there.
    selectWhichSubLevel(std::min(getTruckSubLevel(RunningTruck, runningLocalLevel()) + 1, kShiftsPerLevel));
    resetLevelRecord();
    CMNCfgOnLevelScreen(RunningTruck);
    CMNSetLevelTarget(WhichLevel, WhichSubLevel);
    OrderGenerate(RunningTruck);
}

}  // namespace

void PATopPanel::init() {
    setHintAvailable(false);
    setComboHintRunning(false);
    setBurnHintRunning(false);
    // Must come before limit_ and score_ are built, since both take their values from the level's
    // goals.
    if (LevelGoalType.empty()) chooseFurthestShift();

    limit_ = LevelLimit(goalKind(kLimit) == kGoalTime, goalValue(kLimit));
    // The callback uses hud_, which is created further down, so the scoreboard must not report
    // before init has got there. A report without `landed` just redraws the numbers; a landed one
    // also pulses the icon and sounds.
    score_ = Scoreboard(goalKind(kMainGoal), goalValue(kMainGoal), [this](bool landed) {
        hud_->showGoal(score_.achieved(), score_.target());
        if (!landed) return;
        hud_->pulseGoalIcon();
        Sound_CoinAdd();
    });

    seats_ = add<Seats>([this](int slot) { removeCustomer(slot); });
    // Needs the seats and the limit, so both are set up before it.
    spawner_ = add<Spawner>(*seats_, limit_, [this](bool open) {
        if (auto* panel = boosterPanel()) open ? panel->RestaurantCloseEffectReset() : panel->RestaurantCloseEffect();
    });
    hud_ = add<LevelHud>();
    flights_ = add<Flights>();
    hud_->showGoal(0, score_.target());
    hud_->showLimit(limit_.left());
    scheduleUpdate();
}

void PATopPanel::update(float seconds) {
    score_.advance(seconds);
    // The time left is passed as a share of the full combo time, so half of kComboSeconds shows as
    // 0.5.
    hud_->showCombo(score_.comboRun(), score_.comboSecondsLeft() / Scoreboard::kComboSeconds);
}

// Looked up at each call and null when the kitchen has no such child, so callers test the result.
LevelControls* PATopPanel::boosterPanel() const {
    return parent()->child<LevelControls>(kTagBoosterPanel);
}

void PATopPanel::StartView() {
    if (auto* kitchen = dynamic_cast<TutorialHost*>(parent())) kitchen->checkForHint();
}

bool PATopPanel::hasTutorialDue() const {
    // A parent that is no TutorialHost gives null here and so has no tutorial due.
    const auto* kitchen = dynamic_cast<const TutorialHost*>(parent());
    return kitchen && kitchen->hasTutorialDue();
}

void PATopPanel::PAHintOverCallback() {
    if (auto* panel = boosterPanel(); panel && !isHintAvailable) panel->CheckForBoostHint();
}

void PATopPanel::StartCustEntry() {
    // While a hint is due, neither customers nor clock start; this has to be called again after
    // it.
    if (isHintAvailable) return;
    // Only Opening moves on, so a late call cannot turn a broken or finished level back into a
    // running one.
    if (stage_ == Stage::Opening) stage_ = Stage::Running;
    spawner_->start();
    ActivateTimer();
}

void PATopPanel::startCustProgressAftrerHint() {
    for (CustPopup* customer : seats_->waiting()) customer->INCProgressBy(0);
}

// The first second of a shift, and of its continuation, is free.
void PATopPanel::ActivateTimer() {
    // A level limited by customers gets no clock. With the first second free, a limit of 60 is
    // used up 61 seconds after the start.
    if (limit_.isTimed() && !limit_.isUsedUp())
        schedule(
            "clock", 1, [this] { Timer(); }, kEndless, 2);
}

void PATopPanel::Timer() {
    limit_.countSecond();
    // Ticks sound from 9 seconds left down to 1; at 0 the code below stops the last one instead.
    const bool hurry = limit_.left() <= kHurrySeconds;
    hud_->showLimit(limit_.left(), hurry);
    if (!limit_.isUsedUp()) {
        if (hurry) tickSoundId_ = playSound("TickSingle2.mp3");
        return;
    }
    stopEffect(tickSoundId_);
    unschedule("clock");
    // Time is up for all seats at once. No end screen is opened here: that is left to
    // checkLevelDone, which removeCustomer and the serving code schedule.
    for (int slot = 0; slot < kSeatCount; ++slot) seats_->bubble(slot).ProgressOver();
}

void PATopPanel::callGenerateCustDirect(int slot) {
    spawner_->callGenerateCustDirect(slot);
}

void PATopPanel::DecCustPogressBy(int slot, float amount) {
    seats_->bubble(slot).INCProgressBy(amount);
}

void PATopPanel::PauseCustPogress(int slot) {
    seats_->bubble(slot).PauseProgress();
}

Vec2 PATopPanel::getPopupPOS(int slot) {
    return kBubblePositions.at(slot);
}

Vec2 PATopPanel::getTargetPosition() {
    return LevelHud::kGoalIconHome;
}

Vec2 PATopPanel::getSpecialTargetPosition() {
    return LevelHud::kSpecialIconHome;
}

Vec2 PATopPanel::customerHighlight(int slot) {
    // WidthAdjust takes the x from the kitchen's space to the world's.
    return getPopupPOS(slot) + Vec2{WidthAdjust - kBubbleHighlightLeft, 0};
}

void PATopPanel::PauseAllActivity() {
    // The kitchen's hint lies above every screen that a pause opens.
    if (Node* hint = parent()->child(kTagHint)) hint->setVisible(false);
    flights_->duck();
    pauseAllEffectss();
    // The walk starts at the kitchen, so it reaches the referee too. Screens and overlays that
    // must move during the pause have to be added after this call.
    parent()->walk([](Node& node) { node.pause(); });
}

void PATopPanel::ResumeAllActivity() {
    if (Node* hint = parent()->child(kTagHint)) hint->setVisible(true);
    resumeAllEffectss();
    // Resumes the whole kitchen, with no record of what was already held before the pause.
    parent()->walk([](Node& node) { node.resume(); });
}
