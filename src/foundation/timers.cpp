#include "foundation/timers.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "foundation/stored.h"
#include "foundation/wallet.h"

using namespace engine;

namespace {

constexpr const char* kRunningKey = "isTimerShow_%d";
constexpr const char* kStampKey = "SaveTimerSavedTimeStamp%d";
constexpr int kLargestDateField = 9999;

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

Timestamp startOf(int slot) {
    const Timestamp stamp = store().getInt64(format(kStampKey, slot));
    if (stamp > 0) return stamp;

    DateTime date;
    for (const DateField& field : kDateFields) {
        date.*field.member = storedCount(format(field.key, slot), kLargestDateField) + field.base;
    }
    const Timestamp rebuilt = fromLocalTime(date);
    if (rebuilt > 0) saveStamp(slot, rebuilt);
    return rebuilt;
}

}  // namespace

void SaveTimeCommon(int slot) {
    startTimerAgo(slot, 0);
}

void startTimerAgo(int slot, int seconds) {
    const Timestamp start = now() - seconds;
    const DateTime date = localTime(start);
    for (const DateField& field : kDateFields) store().setInt(format(field.key, slot), date.*field.member - field.base);
    saveStamp(slot, start);
    setTimerStatus(slot, true);
}

double getSavedTimeCommon(int slot) {
    const Timestamp elapsed = now() - startOf(slot);
    if (elapsed >= 0) return static_cast<double>(elapsed);
    setTimerStatus(slot, false);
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
    // The query itself stops a slot whose start lies in the future.
    return getTimerStatus(slot) ? static_cast<int>(std::max(left, 0.0)) : 0;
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
