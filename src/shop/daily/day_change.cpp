#include "shop/daily/day_change.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "events/pick_plate/plate_event.h"
#include "shop/daily/happiness_goals.h"
#include "state/daily_tasks.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"

using namespace engine;

namespace {

constexpr int kWheelReminderLevel = 26;
// The day on which daylight saving time ends.
constexpr Timestamp kLongestDay = kSecondsPerDay + kSecondsPerHour;

// The keys hold a day of the month, as they always have. A second key with the whole date tells that day from the same
// day of another month; a profile from before it has none, and goes by the day alone.
//
// A day is new when its date is not among the last ones stamped and the game's own clock has reached the midnight
// after the last stamp. That clock moves on neither when the wall clock goes back nor when it returns, so toggling
// between dates pays each of them once; and as it holds nothing up once the wall clock is put right, a clock set wrong
// loses at most the days that it was wrong.
std::string dateKeyOf(const char* key) {
    return std::string(key) + "_Date";
}

std::string dueKeyOf(const char* key) {
    return std::string(key) + "_Due";
}

std::string stampedKeyOf(const char* key) {
    return std::string(key) + "_Stamped";
}

// Far more dates than any toggling of the clock goes through; the latest is last.
constexpr std::size_t kDatesKept = 31;

int dateNumber(const DateTime& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

std::vector<int> stampedDates(const char* key) {
    std::vector<int> dates;
    if (!store().contains(stampedKeyOf(key))) {
        if (store().contains(dateKeyOf(key))) dates.push_back(store().getInt(dateKeyOf(key)));
        return dates;
    }
    std::istringstream words(store().getString(stampedKeyOf(key)));
    for (int date = 0; dates.size() < kDatesKept && words >> date;) dates.push_back(date);
    return dates;
}

void saveStampedDates(const char* key, std::vector<int> dates) {
    if (dates.size() > kDatesKept) dates.erase(dates.begin(), dates.end() - kDatesKept);
    std::string text;
    for (const int date : dates) text += (text.empty() ? "" : " ") + std::to_string(date);
    store().setString(stampedKeyOf(key), text);
}

// A profile from before the due time is due at once on a date later than its last stamp, and otherwise at midnight.
// A stamp is due at most a day of 25 hours after it, as the game clock never goes back; a later due time, which a
// damaged save may hold, is brought down to that.
Timestamp dueTime(const char* key, const DateTime& today, Timestamp clock) {
    const std::string dueKey = dueKeyOf(key);
    if (!store().contains(dueKey)) {
        const std::string dateKey = dateKeyOf(key);
        const bool later =
            store().contains(dateKey) ? dateNumber(today) > store().getInt(dateKey) : store().getInt(key) != today.day;
        store().setInt64(dueKey, later ? 0 : clock + secondsUntilMidnight());
    }
    if (store().getInt64(dueKey) > clock + kLongestDay) store().setInt64(dueKey, clock + kLongestDay);
    return store().getInt64(dueKey);
}

// The store's run whose start renewed the day: a profile opened since, as a sign-in opens one, waits for its own.
std::optional<std::uint64_t> renewedRun;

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

// What a new day renews; false when today has been renewed.
bool renewNewDay() {
    const bool renews = stampToday("ResetDailyChallenge");
    if (renews) renewDailyOffers();
    if (stampToday("ChangeDailyChallenge")) {
        CreateNewHappinessGoal();
        drawDailyTasks();
    }
    return renews;
}

}  // namespace

void CreateNewDailyChallange() {
    renewedRun = store().run();
    // A start later in the day offers the wheel again.
    if (!renewNewDay() && getReachLevelGlobal() >= kWheelReminderLevel) saveBool("SpinWheelOpenSecondTime", true);
}

void renewNewDayInPlay() {
    if (renewedRun && *renewedRun == store().run()) renewNewDay();
}

std::string renewedDays() {
    return store().getString(stampedKeyOf("ResetDailyChallenge")) + "/" +
           store().getString(stampedKeyOf("ChangeDailyChallenge"));
}

bool isStampedOn(const char* key, const DateTime& date) {
    if (store().getInt(key) != date.day) return false;
    const std::string dateKey = dateKeyOf(key);
    return !store().contains(dateKey) || store().getInt(dateKey) == dateNumber(date);
}

bool stampToday(const char* key) {
    const DateTime today = localTime();
    const int date = dateNumber(today);
    const Timestamp clock = gameClock();
    std::vector<int> dates = stampedDates(key);
    if (std::ranges::find(dates, date) != dates.end() || clock < dueTime(key, today, clock)) return false;
    dates.push_back(date);
    saveStampedDates(key, dates);
    store().setInt64(dueKeyOf(key), clock + secondsUntilMidnight());
    saveInt(key, today.day);
    saveInt(dateKeyOf(key), date);
    return true;
}

int secondsUntilMidnight() {
    const DateTime today = localTime();
    return static_cast<int>(fromLocalTime({today.year, today.month, today.day + 1}) - now());
}
