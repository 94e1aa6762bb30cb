#include "foundation/timers.h"

#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "foundation/stored.h"
#include "foundation/wallet.h"

using namespace engine;

namespace {

constexpr const char* kRunningKey = "isTimerShow_%d";
constexpr const char* kStampKey = "SaveTimerSavedTimeStamp%d";
constexpr const char* kSlotSetBackKey = "SaveTimerSetBack%d";
constexpr const char* kLastReadingKey = "TimerClockLastReading";
constexpr const char* kSetBackKey = "TimerClockSetBack";
constexpr int kLargestDateField = 9999;
// Bounds a damaged or absurd reading, so that no sum of them overflows.
constexpr Timestamp kLongestSetBack = Timestamp{100} * 366 * kSecondsPerDay;

// The start is stored a second time as a local date, from which a stopped slot's stamp is rebuilt.
struct DateField {
    const char* key;
    int DateTime::*member;
    int base;
};

constexpr DateField kDateFields[] = {
    {"SaveTimerSavedYear%d", &DateTime::year, 1900},      {"SaveTimerSavedMonth%d", &DateTime::month, 1},
    {"SaveTimerSavedMonthOfTheDay%d", &DateTime::day, 0}, {"SaveTimerSavedHour%d", &DateTime::hour, 0},
    {"SaveTimerSavedMin%d", &DateTime::minute, 0},        {"SaveTimerSavedSec%d", &DateTime::second, 0},
};

void saveStamp(int slot, Timestamp moment) {
    store().setInt64(format(kStampKey, slot), moment);
    store().flush();
}

void saveStart(int slot, Timestamp start) {
    const DateTime date = localTime(start);
    for (const DateField& field : kDateFields) store().setInt(format(field.key, slot), date.*field.member - field.base);
    saveStamp(slot, start);
}

// The clock as the slots read it. Whenever it reads earlier than the reading before, the difference is added to a
// running total of time the clock went back; a slot that has not yet made up its share of that total moves its start
// back by it, so the time it had run before the change still counts and what is left of it stays.
Timestamp storedSpan(const std::string& key) {
    return std::clamp<Timestamp>(store().getInt64(key), 0, kLongestSetBack);
}

Timestamp setBackTotal() {
    return storedSpan(kSetBackKey);
}

Timestamp readClock() {
    const Timestamp moment = now();
    const Timestamp last = store().getInt64(kLastReadingKey);
    if (last > moment && last - moment <= kLongestSetBack) {
        store().setInt64(kSetBackKey, std::min(setBackTotal() + (last - moment), kLongestSetBack));
    }
    if (last != moment) store().setInt64(kLastReadingKey, moment);
    return moment;
}

Timestamp startOf(int slot) {
    Timestamp start = store().getInt64(format(kStampKey, slot));
    if (start <= 0) {
        DateTime date;
        for (const DateField& field : kDateFields) {
            date.*field.member = storedCount(format(field.key, slot), kLargestDateField) + field.base;
        }
        start = fromLocalTime(date);
        if (start > 0) saveStamp(slot, start);
    }

    const std::string shareKey = format(kSlotSetBackKey, slot);
    const Timestamp owed = setBackTotal() - storedSpan(shareKey);
    if (owed != 0) {
        store().setInt64(shareKey, setBackTotal());
        if (owed > 0 && start > 0) saveStart(slot, start -= owed);
    }
    return start;
}

}  // namespace

void SaveTimeCommon(int slot) {
    startTimerAgo(slot, 0);
}

void startTimerAgo(int slot, int seconds) {
    const Timestamp start = readClock() - seconds;
    saveStart(slot, start);
    store().setInt64(format(kSlotSetBackKey, slot), setBackTotal());
    setTimerStatus(slot, true);
}

double getSavedTimeCommon(int slot) {
    const Timestamp moment = readClock();
    const Timestamp start = startOf(slot);
    if (moment >= start) return static_cast<double>(moment - start);
    // A start later than any reading explains (a profile from before the readings were kept) runs from now.
    saveStart(slot, moment);
    return 0;
}

void setTimerStatus(int slot, bool running) {
    if (!running) saveStamp(slot, 0);
    saveBool(format(kRunningKey, slot), running);
}

bool getTimerStatus(int slot) {
    return store().getBool(format(kRunningKey, slot));
}

int timerDuration(int slot) {
    switch (slot) {
        case kTimerUnlimitedHearts:
        case kTimerHeartRefill: return 30 * kSecondsPerMinute;
        case kTimerSpinWheel: return 5 * kSecondsPerMinute;
        case kTimerFreeLollipop: return 4 * kSecondsPerHour;
        case kTimerLongUnlimitedHearts: return 2 * kSecondsPerHour;
        case kTimerDailyUnlimitedHearts: return kSecondsPerHour;
        case kTimerTeam: return kSecondsPerDay;
        case kTimerTournament:
        case kTimerRollDice: return 20 * kSecondsPerDay;
        case kTimerBlossomPlant: return 25 * kSecondsPerDay;
        case kTimerMarket:
        case kTimerSignatureDish: return 6 * kSecondsPerDay;
        case kTimerBuildUp: return 8 * kSecondsPerDay;
        default: return 0;
    }
}

int timerSecondsLeft(int slot) {
    if (!getTimerStatus(slot)) return 0;
    const double left = timerDuration(slot) - getSavedTimeCommon(slot);
    return static_cast<int>(std::max(left, 0.0));
}

bool hasUnlimitedHearts() {
    return std::ranges::any_of(kUnlimitedHeartTimers, getTimerStatus);
}

float InitEnergyTimer() {
    if (getHearts() >= kMaxHearts) return 0;
    const double perHeart = timerDuration(kTimerHeartRefill);
    const double elapsed = getSavedTimeCommon(kTimerHeartRefill);
    if (elapsed < perHeart) return static_cast<float>(perHeart - elapsed);

    INCHearts(static_cast<int>(std::min<double>(elapsed / perHeart, kMaxHearts)));
    saveStamp(kTimerHeartRefill, now());
    return static_cast<float>(perHeart);
}
