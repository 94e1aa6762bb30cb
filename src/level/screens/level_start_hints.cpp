// The level start popup's lessons in kitchen upgrades.
#include "level/screens/level_start.h"

#include "level/walkthrough.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/wallet.h"

using namespace engine;

namespace {

constexpr const char* kShownKey = "StartScreenHint%d";
// Shared by the opening delay and the late close pointer, so nextHintStep cancels whichever still
// waits.
constexpr const char* kLateStep = "lateHintStep";

// A guided purchase of one of restaurant 1's items, whose number is its place in this table.
struct Lesson {
    int id;
    int level;
    int coins;
    float shelfX;
    float shelfScale;
};

constexpr Lesson kLessons[] = {{1010, 3, 200, 275, 1}, {1011, 5, 300, 572, 1}, {1012, 9, 400, 868, 0.8f}};
constexpr int kLessonSteps = 4;
constexpr const Lesson& kLastLesson = kLessons[2];

// These only point at the upgrade button: in place of the last lesson, on level 14, and after a failure.
constexpr int kHintInsteadOfLesson = 1013;
constexpr int kHintReminder = 1014;
constexpr int kHintAfterFailure = 1015;
constexpr int kReminderLevel = 14;

// Where the pointers ring the upgrade button: the lessons a little above its middle, the after-failure one beside it.
constexpr Vec2 kLessonRingOffset{0, 10};
constexpr Vec2 kAfterFailureRingOffset{65, 5};

bool wasShown(int hint) {
    return store().getInt(format(kShownKey, hint)) > 0;
}

int itemOf(int hint) {
    return hint - kLessons[0].id;
}

bool isLesson(int hint) {
    return hint >= kLessons[0].id && hint <= kLastLesson.id;
}

// Needs the coins in hand and the item still at level 1, so an item already upgraded gets no
// lesson.
bool canFollow(const Lesson& lesson) {
    return getCoin() >= lesson.coins && getItemLevel(1, itemOf(lesson.id)) == 1;
}

}  // namespace

// Not a pure question: it uses up wantsUpgradePointer_ and may clear the stored isLevelFail, so
// call it once per check. On the first shift of levels 3, 5, 9 and 14 it returns before reaching
// that flag, even when the answer is 0.
int LevelStart::dueHint() {
    if (WhichSubLevel == 1) {
        if (WhichLevel == kLastLesson.level) {
            // Lesson and pointer shut each other out. With neither shown yet, 400 coins and the
            // item at level 1 give 1012; 399 coins give 1013 if an upgrade is available.
            if (canFollow(kLastLesson) && !wasShown(kHintInsteadOfLesson)) return kLastLesson.id;
            return isUpgradeAvailable(RunningTruck, false) && !wasShown(kLastLesson.id) ? kHintInsteadOfLesson : 0;
        }
        for (const Lesson& lesson : kLessons) {
            if (WhichLevel == lesson.level) return canFollow(lesson) ? lesson.id : 0;
        }
        if (WhichLevel == kReminderLevel) return kHintReminder;
    }
    // The booster advice goes before the pointer.
    if (!std::exchange(wantsUpgradePointer_, false) || !upgradeBubble_ || recommended_) return 0;
    saveBool("isLevelFail", false);
    return kHintAfterFailure;
}

// nextHintStep calls this again after a hint's last step; by then the hint counts as shown, so the
// firstTime test ends the chain with the gate open. The after-failure hint skips that test and can
// come more than once.
void LevelStart::CheckForhint() {
    if (isEventTruck()) return;
    openHintGate();
    hintStep_ = 0;
    hint_ = dueHint();
    if (hint_ != 0 && hint_ != kHintAfterFailure && !firstTime(format(kShownKey, hint_))) hint_ = 0;
    if (hint_ == 0) return;

    closeHintGate(hint_);
    if (!overlay_) overlay_ = Walkthrough::addTo(*this);
    scheduleOnce(kLateStep, 1, [this] { nextHintStep(); });
}

void LevelStart::HintCallback(int /*identity*/) {
    nextHintStep();
}

// Entered by the timer or by HintCallback; unscheduling keeps a pending timer from advancing the
// lesson a second time. A nonzero hint_ implies that CheckForhint has set overlay_. A lesson has
// steps 0 to 3, hints 1013 and 1014 only step 0; the call after the last step looks for another
// hint.
void LevelStart::nextHintStep() {
    if (hint_ == 0) return;
    unschedule(kLateStep);
    overlay_->HideHint();
    const int step = hintStep_++;

    if (hint_ == kHintAfterFailure) {
        openHintGate();
        // With hint_ cleared, a later call returns at once and leaves this pointer up;
        // upgradeCloseCallBack hides it.
        hint_ = 0;
        overlay_->ShowHint({.position = upgrade_->worldPosition() + kAfterFailureRingOffset,
                            .scale = {1, 0.5f},
                            .dimScreen = false,
                            .showRing = false});
    } else if (step < (isLesson(hint_) ? kLessonSteps : 1)) {
        showUpgradeStep(step);
    } else {
        CheckForhint();
    }
}

void LevelStart::showUpgradeStep(int step) {
    if (step == 0) {
        setHintIdentity(kIdentityUpgrade);
        overlay_->ShowHint({.position = upgrade_->worldPosition() + kLessonRingOffset,
                            .scale = {1, 0.5f},
                            .body = hint_ == kLessons[0].id
                                        ? phrase("Upgrade Kitchen to cook Faster")
                                        : phrase("Upgrade equipments to cook Faster and Serve more customers!")});
    } else if (step == 1) {
        // Only lessons get past step 0, so the index stays in the table: 1011 gives place 1 and
        // shelf x 572, while 1013 would fall beyond the end.
        const Lesson& lesson = kLessons[itemOf(hint_)];
        setHintIdentity(kIdentityFirstShelf + itemOf(hint_));
        overlay_->ShowHint({.position = toWorld({lesson.shelfX, 482}),
                            .scale = {lesson.shelfScale, lesson.shelfScale},
                            .body = phrase("Tap to Upgrade the Item!")});
    } else if (step == 2) {
        setHintIdentity(kIdentityUpgradeConfirm);
        overlay_->ShowHint({.position = toWorld({568, 200}),
                            .scale = {1.2f, 0.5f},
                            .secondPosition = toWorld({575, 405}),
                            .secondScale = {1.5f, 0.9f}});
    } else {
        // The upgrade's own celebration plays first.
        setHintIdentity(kIdentityUpgradeClose);
        // If the player moves on within the 1.5 seconds, nextHintStep cancels this and the pointer
        // does not turn up late.
        scheduleOnce(kLateStep, 1.5f, [this] {
            overlay_->ShowHint({.position = toWorld({1092 + WidthAdjust, 598 + HeightAdjust}), .scale = {0.5f, 0.5f}});
        });
    }
}

// overlay_ stays null until a first hint is due, hence the test.
void LevelStart::upgradeCloseCallBack() {
    if (overlay_) overlay_->HideHint();
    if (upgradeBubble_ && !isUpgradeAvailable(RunningTruck, false)) upgradeBubble_->setVisible(false);
}
