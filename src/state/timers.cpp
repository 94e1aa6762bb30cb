#include "state/timers.h"

#include <algorithm>
#include <iterator>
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
constexpr const char* kEarlierLineKey = "TimerClockEarlierLine";
// The earlier lines beyond the nearest, which is `kEarlierLineKey`, nearest first; none at 0.
constexpr const char* kFurtherLineKey = "TimerClockFurtherLine%d";
constexpr int kFurtherLines = 3;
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

// This run's last reading of the time that really passes, in milliseconds; none before the run's first reading of the
// clock. A run is the store's (`Store::run`): a profile opened anew starts one.
struct RunningReading {
    std::uint64_t run;
    std::int64_t milliseconds;
};
std::optional<RunningReading> lastRunning;

void saveStamp(int slot, Timestamp moment) {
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

std::string earlierLineKey(int index) {
    return index == 0 ? kEarlierLineKey : format(kFurtherLineKey, index);
}

// The earlier lines beyond the line, nearest first.
std::vector<Timestamp> earlierLines(Timestamp line, Timestamp wall) {
    std::vector<Timestamp> lines;
    for (int index = 0; index <= kFurtherLines; ++index) {
        const Timestamp earlier = store().getInt64(earlierLineKey(index));
        if (isWithinReach(earlier, wall) && earlier > line) lines.push_back(earlier);
    }
    std::ranges::sort(lines);
    return lines;
}

void storeEarlierLines(const std::vector<Timestamp>& lines, void (Store::*save)(std::string_view, std::int64_t)) {
    for (int index = 0; index <= kFurtherLines; ++index) {
        const Timestamp earlier = index < std::ssize(lines) ? lines[index] : 0;
        const std::string key = earlierLineKey(index);
        // A profile that never had so many keeps none.
        if (index == 0 || earlier > 0 || store().contains(key)) (store().*save)(key, earlier);
    }
}

}  // namespace

// The line is the wall clock's reading that the game clock has accounted for: the furthest reading, moved on by what
// counts. Time counts when it really passes in this run and, at a run's first reading, as far as the wall clock reads
// beyond the line. A wall clock further behind the line than any swing starts a new line, and the one left is kept as
// an earlier line (moved on like the other) until the wall clock comes back to it. Each far set-back keeps one: a clock
// set back twice may be put right to either, and a return to the nearer must not count up to the further. A set-back
// beyond the most that are kept forgets the furthest.
Timestamp gameClock() {
    takeOverOldReadings();
    const Timestamp wall = now();
    Timestamp clock = store().getInt64(kGameClockKey);
    Timestamp line = store().getInt64(kLineKey);
    // Set when this reading decides what later time counts, rather than moving the clock on along its line.
    bool decides = false;
    if (!isWithinReach(clock, wall) || !isWithinReach(line, wall)) {
        clock = line = wall;
        decides = true;
    }
    std::vector<Timestamp> earlier = earlierLines(line, wall);

    Timestamp beyond = 0;
    if (!earlier.empty() && wall >= earlier.front()) {
        // Back where the clock was before it went far back: what it read in between was wrong, and so were the lines
        // that it passes now.
        const auto ahead = std::ranges::upper_bound(earlier, wall);
        beyond = wall - *std::prev(ahead);
        earlier.erase(earlier.begin(), ahead);
        decides = true;
    } else if (wall >= line) {
        beyond = wall - line;
    }
    const std::int64_t running = runningMilliseconds();
    if (lastRunning && lastRunning->run != store().run()) lastRunning.reset();
    const Timestamp passed = lastRunning ? std::max<std::int64_t>(running - lastRunning->milliseconds, 0) / 1000 : 0;
    // While the game runs, what really passes is all that counts: a wall clock put forward further only moves the line.
    // The first reading of a run counts what the wall clock reads beyond the line, all that the game was closed for.
    const Timestamp counted = std::min(lastRunning ? passed : beyond, kLongestSpan);
    // The fraction of a second left over waits for the next reading.
    lastRunning = {store().run(), lastRunning ? lastRunning->milliseconds + passed * 1000 : running};
    // Time that the wall clock alone gives, such as all that the game was closed for, would be lost to a kill and not
    // made up if the clock were set back before the next start.
    if (beyond - passed > kQuietDrift) decides = true;

    clock += counted;
    line = std::max(line + counted, wall);
    for (Timestamp& kept : earlier) kept += counted;
    if (line - wall > kWidestSwing) {
        earlier.insert(earlier.begin(), line);
        if (std::ssize(earlier) > kFurtherLines + 1) earlier.pop_back();
        line = wall;
        decides = true;
    }
    // The clock moving on along its line is no reason to save: it goes with the next save, and a kill costs what it
    // moved on since then, at most a minute of what really passed. Any other reading is saved at once.
    const auto save = decides ? &Store::setInt64 : &Store::setInt64Quietly;
    (store().*save)(kGameClockKey, clock);
    (store().*save)(kLineKey, line);
    storeEarlierLines(earlier, save);
    if (decides) store().flush();
    return clock;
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

bool hasUnlimitedHearts() {
    return std::ranges::any_of(kUnlimitedHeartTimers, getTimerStatus);
}

void stampTimer(int slot, Timestamp moment) {
    saveStamp(slot, moment);
}
