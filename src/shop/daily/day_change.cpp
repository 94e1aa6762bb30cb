#include "shop/daily/day_change.h"

#include "engine/core/clock.h"
#include "events/pick_plate/plate_event.h"
#include "foundation/progress.h"
#include "foundation/stored.h"
#include "foundation/timers.h"
#include "foundation/wallet.h"
#include "shop/daily/happiness_goals.h"
#include "shop/daily_tasks.h"

using namespace engine;

namespace {

constexpr int kWheelReminderLevel = 26;

void renewDailyOffers() {
    saveBool("IsSpinAvailable", true);
    setTimerStatus(kTimerSpinWheel, false);
    resetAllDailyChallange();
    PPEventFreePlayEnable(true);

    INCDiamond(kDailyBonusDiamonds);
    addBooster(kBoosterServeAll, 1);
    SaveTimeCommon(kTimerLongUnlimitedHearts);
    saveBool("IsUnlimitedEnergyAvailable", true);

    // The welcome is for a player who comes back.
    if (!firstTime("IsDailyInfiniteHeart")) {
        SaveTimeCommon(kTimerDailyUnlimitedHearts);
        saveBool("WelComeScreenOpen", true);
    }
}

}  // namespace

void CreateNewDailyChallange() {
    if (stampToday("ResetDailyChallenge")) {
        renewDailyOffers();
    } else if (getReachLevelGlobal() >= kWheelReminderLevel) {
        saveBool("SpinWheelOpenSecondTime", true);
    }
    if (stampToday("ChangeDailyChallenge")) {
        CreateNewHappinessGoal();
        drawDailyTasks();
    }
}

bool stampToday(const char* key) {
    const int today = localTime().day;
    if (store().getInt(key) == today) return false;
    saveInt(key, today);
    return true;
}

int secondsUntilMidnight() {
    const DateTime today = localTime();
    return static_cast<int>(fromLocalTime({today.year, today.month, today.day + 1}) - now());
}
