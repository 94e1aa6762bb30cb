#include "state/timers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr const char* kRunningKey = "isTimerShow_%d";
constexpr const char* kStampKey = "SaveTimerSavedTimeStamp%d";
constexpr const char* kGameClockKey = "TimerGameClock";
constexpr const char* kLineKey = "TimerClockLine";
// The one earlier line kept after a far set-back: the line as the set-back left it, and that line moved on by all that
// counted since. Once the wall clock has been back at it, the first is 0 and the second is where it stops being kept.
constexpr const char* kEarlierFromKey = "TimerClockEarlierFrom";
constexpr const char* kEarlierLineKey = "TimerClockEarlierLine";
// Older builds kept the line that they had counted up to beside a line that a wall clock put forward in play moved on
// without counting, and up to three more earlier lines beyond the nearest.
constexpr const char* kOldCountedLineKey = "TimerClockCountedLine";
constexpr const char* kOldCountedForKey = "TimerClockCountedFor";
constexpr const char* kOldFurtherLineKey = "TimerClockFurtherLine%d";
constexpr int kOldFurtherLines = 3;
// Earlier versions kept the last reading and a running total of the time the clock went back, which each slot took its
// share of when it was next read.
constexpr const char* kOldLastReadingKey = "TimerClockLastReading";
constexpr const char* kOldSetBackKey = "TimerClockSetBack";
constexpr const char* kOldSlotSetBackKey = "SaveTimerSetBack%d";
constexpr int kLastSlot = kTimerSignatureDish;
constexpr int kLargestDateField = 9999;
// Bounds a damaged or absurd reading, so that no sum of them overflows.
constexpr Timestamp kLongestSpan = Timestamp{100} * 366 * kSecondsPerDay;
// The widest gap between the local times of two places. A clock that moves between time zones, or between local time
// and UTC, swings within it; one set further back was wrong before, or is wrong now.
constexpr Timestamp kWidestSwing = 26 * kSecondsPerHour;
// How far the wall clock may run ahead of the time that really passes, between two readings, and still be the clock
// moving on along its line: a second's rounding, or the system putting its clock right by a little.
constexpr Timestamp kQuietDrift = kSecondsPerMinute;
// The line is stored each time it enters another hour, and so is what a new line has counted since a far set-back
// each time it reaches another whole hour: a kill takes less than an hour with it, within the same hour. Every decision
// on where a line stands reads the hour it is in, which a start after a kill finds the same as staying in play would;
// what the kill took is counted again from the line stored.
constexpr Timestamp kStep = kSecondsPerHour;

Timestamp hourOf(Timestamp moment) {
    return moment - moment % kStep;
}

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

void storeLastReading();
void forgetLastReading();

// A countdown's start is a reading of the game clock, which is stored with it.
void saveStamp(int slot, Timestamp moment) {
    if (moment > 0) storeLastReading();
    store().setInt64(format(kStampKey, slot), moment);
    store().flush();
}

void saveStart(int slot, Timestamp start) {
    const DateTime date = localTime(start);
    for (const DateField& field : kDateFields) store().setInt(format(field.key, slot), date.*field.member - field.base);
    saveStamp(slot, start);
}

Timestamp storedStart(int slot) {
    const Timestamp start = store().getInt64(format(kStampKey, slot));
    if (start > 0) return start;
    DateTime date;
    for (const DateField& field : kDateFields) {
        date.*field.member = storedCount(format(field.key, slot), kLargestDateField) + field.base;
    }
    return fromLocalTime(date);
}

Timestamp storedSpan(const std::string& key) {
    return std::clamp<Timestamp>(store().getInt64(key), 0, kLongestSpan);
}

// A slot whose share of the old total was still owed takes it now; the game clock then starts at the last reading.
void takeOverOldReadings() {
    if (store().contains(kGameClockKey)) return;
    forgetLastReading();
    const Timestamp setBack = storedSpan(kOldSetBackKey);
    for (int slot = kTimerUnlimitedHearts; slot <= kLastSlot; ++slot) {
        const std::string shareKey = format(kOldSlotSetBackKey, slot);
        const Timestamp owed = setBack - storedSpan(shareKey);
        if (const Timestamp start = storedStart(slot); owed > 0 && start > 0) saveStart(slot, start - owed);
        store().remove(shareKey);
    }
    const Timestamp last = store().getInt64(kOldLastReadingKey);
    const Timestamp from = last > 0 ? last : now();
    store().setInt64(kGameClockKey, from);
    store().setInt64(kLineKey, from);
    store().remove(kOldSetBackKey);
    store().remove(kOldLastReadingKey);
}

bool isWithinReach(Timestamp reading, Timestamp wall) {
    return reading > 0 && reading - wall <= kLongestSpan;
}

// What the game clock has read.
struct Reading {
    Timestamp clock = 0;
    // The wall clock's reading that the count has reached.
    Timestamp line = 0;
    // Kept after a far set-back: the line as it stood then, 0 once the wall clock has been back at it.
    Timestamp earlierFrom = 0;
    // That line moved on by all that counted since, and once taken up, the wall reading from which it is no longer
    // kept; 0 when none is kept.
    Timestamp earlierLine = 0;

    bool keepsEarlier() const { return earlierLine > 0; }
    bool awaitsEarlier() const { return earlierFrom > 0; }
    void dropEarlier() { earlierFrom = earlierLine = 0; }
    // The whole hours that the new line has counted since the far set-back.
    Timestamp earlierHours() const { return (earlierLine - earlierFrom) / kStep; }
};

// The stored values of a reading, as they are: that they are unchanged tells that nothing else wrote them.
std::vector<std::int64_t> storedReading() {
    std::vector<std::int64_t> values;
    for (const char* key : {kGameClockKey, kLineKey, kEarlierFromKey, kEarlierLineKey}) {
        values.push_back(store().getInt64(key, -1));
    }
    return values;
}

// An older build's keys, which the reading takes over once: the line it had counted up to, when it had moved the line
// on without counting, and the nearest of its earlier lines beyond the line.
bool takeOverOldLines(Reading& reading, Timestamp wall) {
    bool found = false;
    if (store().contains(kOldCountedLineKey) || store().contains(kOldCountedForKey)) {
        const Timestamp counted = store().getInt64(kOldCountedLineKey);
        if (store().getInt64(kOldCountedForKey) == reading.line && counted > 0 && counted <= reading.line) {
            reading.line = counted;
        }
        store().remove(kOldCountedLineKey);
        store().remove(kOldCountedForKey);
        found = true;
    }
    if (store().contains(kEarlierFromKey)) return found;
    std::optional<Timestamp> nearest;
    for (int index = 0; index <= kOldFurtherLines; ++index) {
        const std::string key = index == 0 ? kEarlierLineKey : format(kOldFurtherLineKey, index);
        if (!store().contains(key)) continue;
        const Timestamp earlier = store().getInt64(key);
        if (isWithinReach(earlier, wall) && earlier > reading.line)
            nearest = std::min(nearest.value_or(earlier), earlier);
        store().remove(key);
        found = true;
    }
    if (nearest) reading.earlierFrom = reading.earlierLine = *nearest;
    return found;
}

// `decides` is set when what the store held needs storing again: damaged, or an older build's.
Reading loadReading(Timestamp wall, bool& decides) {
    Reading reading{store().getInt64(kGameClockKey), store().getInt64(kLineKey)};
    if (!isWithinReach(reading.clock, wall) || !isWithinReach(reading.line, wall)) {
        reading.clock = reading.line = wall;
        decides = true;
    }
    if (takeOverOldLines(reading, wall)) {
        decides = true;
    } else if (store().contains(kEarlierFromKey)) {
        reading.earlierFrom = store().getInt64(kEarlierFromKey);
        reading.earlierLine = store().getInt64(kEarlierLineKey);
        const bool fromHolds = reading.earlierFrom == 0 ||
                               (isWithinReach(reading.earlierFrom, wall) && reading.earlierFrom <= reading.earlierLine);
        if (!isWithinReach(reading.earlierLine, wall) || !fromHolds) {
            reading.dropEarlier();
            decides = true;
        }
    }
    return reading;
}

void storeReading(const Reading& reading) {
    store().setInt64(kGameClockKey, reading.clock);
    store().setInt64(kLineKey, reading.line);
    if (reading.keepsEarlier()) {
        store().setInt64(kEarlierFromKey, reading.earlierFrom);
        store().setInt64(kEarlierLineKey, reading.earlierLine);
    } else {
        store().remove(kEarlierFromKey);
        store().remove(kEarlierLineKey);
    }
    store().flush();
}

// This run's last reading, kept here between the readings that are stored. A run is the store's (`Store::run`): a
// profile opened anew starts one.
struct RunReading {
    std::uint64_t run;
    // Of the time that really passes.
    std::int64_t milliseconds;
    Reading reading;
    // What the store held of it after it was last stored or loaded.
    std::vector<std::int64_t> stored;
};
std::optional<RunReading> lastReading;

void forgetLastReading() {
    lastReading.reset();
}

// Not over what something else has stored since.
void storeLastReading() {
    if (!lastReading || lastReading->run != store().run() || storedReading() != lastReading->stored) return;
    storeReading(lastReading->reading);
    lastReading->stored = storedReading();
}

// Moves the reading on to the wall clock. A start and a reading in play go the same way, so that staying in play counts
// what quitting and starting again would count at any moment. Returns whether it decided what later time counts (took
// up or dropped the earlier line, or started the line again).
bool readTheWall(Reading& reading, Timestamp wall) {
    bool decides = false;
    if (reading.awaitsEarlier() && wall >= hourOf(reading.earlierFrom)) {
        // Back at the line that a far set-back left: the wall clock was wrong behind it and is right now, and what the
        // line started again from it has counted since lies beyond it. It stays kept, so that a far set-back starts
        // nothing, until the wall clock is past it by a whole hour more.
        reading.line = std::max(reading.line, reading.earlierLine);
        reading.earlierLine = hourOf(reading.earlierFrom) + (reading.earlierHours() + 2) * kStep;
        reading.earlierFrom = 0;
        decides = true;
    }
    if (reading.keepsEarlier() && !reading.awaitsEarlier() && wall >= reading.earlierLine) {
        // The count has long agreed with the wall clock again.
        reading.dropEarlier();
        decides = true;
    }
    const Timestamp counted = std::clamp<Timestamp>(wall - reading.line, 0, kLongestSpan);
    reading.clock += counted;
    reading.line = std::max(reading.line, wall);
    if (reading.awaitsEarlier()) reading.earlierLine += counted;
    if (!reading.keepsEarlier() && hourOf(reading.line) - wall > kWidestSwing) {
        // Either the line was wrong (a clock once set far ahead by mistake) or the wall clock is wrong now. The line
        // starts again from the wall clock, and the one left is kept, so that a return to it counts only beyond it.
        reading.earlierFrom = reading.earlierLine = reading.line;
        reading.line = wall;
        decides = true;
    }
    return decides;
}

}  // namespace

Timestamp gameClock() {
    takeOverOldReadings();
    const Timestamp wall = now();
    const std::int64_t running = runningMilliseconds();
    if (lastReading && lastReading->run != store().run()) lastReading.reset();
    bool decides = false;
    const bool unchanged = lastReading && storedReading() == lastReading->stored;
    Reading reading = unchanged ? lastReading->reading : loadReading(wall, decides);
    const Timestamp passed = lastReading ? std::max<std::int64_t>(running - lastReading->milliseconds, 0) / 1000 : 0;
    // The fraction of a second left over waits for the next reading.
    const std::int64_t milliseconds = lastReading ? lastReading->milliseconds + passed * 1000 : running;

    const Timestamp before = reading.clock;
    if (readTheWall(reading, wall)) decides = true;
    // Time that the wall clock gives beyond what really passed, such as all that the game was closed for, would be lost
    // to a kill and not made up if the clock were set back before the next start.
    if (reading.clock - before > passed + kQuietDrift) decides = true;
    // Behind a line that was never stored: a kill now would leave the next start to count from the older line again.
    if (wall < reading.line && store().getInt64(kLineKey) < reading.line) decides = true;
    if (hourOf(store().getInt64(kLineKey)) != hourOf(reading.line)) decides = true;
    if (reading.awaitsEarlier()) {
        const Reading stored{0, 0, store().getInt64(kEarlierFromKey), store().getInt64(kEarlierLineKey)};
        if (stored.earlierFrom != reading.earlierFrom || stored.earlierHours() != reading.earlierHours())
            decides = true;
    }

    lastReading = RunReading{store().run(), milliseconds, reading, unchanged ? lastReading->stored : storedReading()};
    // The clock moving on along its line is no reason to store: the next start counts it again from the line stored,
    // as time the game was closed for.
    if (decides) storeLastReading();
    return reading.clock;
}

void storeGameClock() {
    storeLastReading();
}

void SaveTimeCommon(int slot) {
    startTimerAgo(slot, 0);
}

void startTimerAgo(int slot, int seconds) {
    saveStart(slot, gameClock() - seconds);
    setTimerStatus(slot, true);
}

double getSavedTimeCommon(int slot) {
    const Timestamp moment = gameClock();
    const Timestamp start = storedStart(slot);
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

// A countdown that has run out gives nothing, also where no screen has shown it and ended it yet.
bool hasUnlimitedHearts() {
    return std::ranges::any_of(kUnlimitedHeartTimers, [](int slot) { return timerSecondsLeft(slot) > 0; });
}

void stampTimer(int slot, Timestamp moment) {
    saveStamp(slot, moment);
}
