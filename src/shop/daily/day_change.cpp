#include "shop/daily/day_change.h"

#include <string>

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

// The keys hold a day of the month, as they always have. A second key with the whole date tells that day from the same
// day of another month, and an earlier day from a later one; a profile from before it has none, and goes by the day
// alone.
std::string dateKeyOf(const char* key) {
    return std::string(key) + "_Date";
}

int dateNumber(const DateTime& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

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

bool isStampedOn(const char* key, const DateTime& date) {
    if (store().getInt(key) != date.day) return false;
    const std::string dateKey = dateKeyOf(key);
    return !store().contains(dateKey) || store().getInt(dateKey) == dateNumber(date);
}

bool stampToday(const char* key) {
    const DateTime today = localTime();
    const std::string dateKey = dateKeyOf(key);
    const bool newDay =
        store().contains(dateKey) ? dateNumber(today) > store().getInt(dateKey) : store().getInt(key) != today.day;
    if (!newDay) return false;
    saveInt(key, today.day);
    saveInt(dateKey, dateNumber(today));
    return true;
}

int secondsUntilMidnight() {
    const DateTime today = localTime();
    return static_cast<int>(fromLocalTime({today.year, today.month, today.day + 1}) - now());
}
