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
// Kept only while the line lies beyond what was counted, with the line that it belongs to.
constexpr const char* kCountedLineKey = "TimerClockCountedLine";
constexpr const char* kCountedForKey = "TimerClockCountedFor";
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

// What the game clock has read.
struct Reading {
    Timestamp clock = 0;
    Timestamp line = 0;
    // The line less what the wall clock put forward in play moved it on by without counting: the reading that time
    // was counted up to. A wall clock set back to it from further ahead than any swing takes the line back to it, so
    // that a line the game never counted up to holds nothing up.
    Timestamp countedLine = 0;
    // Nearest first, each beyond the line.
    std::vector<Timestamp> earlier;
};

// The stored values of a reading, as they are: that they are unchanged tells that nothing else wrote them.
std::vector<std::int64_t> storedReading() {
    std::vector<std::int64_t> values;
    for (const char* key : {kGameClockKey, kLineKey, kCountedLineKey, kCountedForKey}) {
        values.push_back(store().getInt64(key, -1));
    }
    for (int index = 0; index <= kFurtherLines; ++index) values.push_back(store().getInt64(earlierLineKey(index), -1));
    return values;
}

// A reading that needs a new start decides what later time counts.
Reading loadReading(Timestamp wall, bool& decides) {
    Reading reading{store().getInt64(kGameClockKey), store().getInt64(kLineKey)};
    if (!isWithinReach(reading.clock, wall) || !isWithinReach(reading.line, wall)) {
        reading.clock = reading.line = wall;
        decides = true;
    }
    // A build that keeps no counted line moves the line without it; what it left is then of another line.
    const Timestamp counted = store().getInt64(kCountedLineKey);
    const bool ofThisLine = store().getInt64(kCountedForKey) == reading.line;
    reading.countedLine = ofThisLine && counted > 0 && counted <= reading.line ? counted : reading.line;
    reading.earlier = earlierLines(reading.line, wall);
    return reading;
}

void storeReading(const Reading& reading) {
    store().setInt64(kGameClockKey, reading.clock);
    store().setInt64(kLineKey, reading.line);
    if (reading.countedLine < reading.line) {
        store().setInt64(kCountedLineKey, reading.countedLine);
        store().setInt64(kCountedForKey, reading.line);
    } else {
        store().remove(kCountedLineKey);
        store().remove(kCountedForKey);
    }
    for (int index = 0; index <= kFurtherLines; ++index) {
        const Timestamp earlier = index < std::ssize(reading.earlier) ? reading.earlier[index] : 0;
        const std::string key = earlierLineKey(index);
        // A profile that never had so many keeps none.
        if (index == 0 || earlier > 0 || store().contains(key)) store().setInt64(key, earlier);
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
    // The line that the run's first reading found the wall clock behind, moved on as the clock is; none once the wall
    // clock is back at it.
    std::optional<Timestamp> behind;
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

}  // namespace

// The line is the wall clock's reading that the game clock has accounted for: the furthest reading, moved on by what
// counts. Time counts when it really passes in this run and, at a run's first reading, as far as the wall clock reads
// beyond the line. A run that starts with the wall clock behind the line counts what lies beyond it once the wall
// clock gets back to it, as its first reading would have had the clock been right. A wall clock further behind the line
// than any swing starts a new line, and the one left is kept as an earlier line (moved on like the other) until the
// wall clock comes back to it. Each far set-back keeps one: a clock set back twice may be put right to either, and a
// return to the nearer must not count up to the further. Once as many are kept as there is room for, a further far
// set-back starts no line, and the wall clock counts again only once it is back at the line.
Timestamp gameClock() {
    takeOverOldReadings();
    const Timestamp wall = now();
    const std::int64_t running = runningMilliseconds();
    if (lastReading && lastReading->run != store().run()) lastReading.reset();
    const bool first = !lastReading;
    // Set when this reading decides what later time counts, rather than moving the clock on along its line.
    bool decides = false;
    const bool unchanged = lastReading && storedReading() == lastReading->stored;
    Reading reading = unchanged ? lastReading->reading : loadReading(wall, decides);
    std::vector<Timestamp>& earlier = reading.earlier;

    Timestamp beyond = 0;
    if (!earlier.empty() && wall >= earlier.front()) {
        // Back where the clock was before it went far back: what it read in between was wrong, and so were the lines
        // that it passes now.
        const auto ahead = std::ranges::upper_bound(earlier, wall);
        reading.line = reading.countedLine = *std::prev(ahead);
        earlier.erase(earlier.begin(), ahead);
        decides = true;
    }
    if (wall >= reading.line) beyond = wall - reading.line;
    const Timestamp passed = lastReading ? std::max<std::int64_t>(running - lastReading->milliseconds, 0) / 1000 : 0;
    std::optional<Timestamp> behind = lastReading ? lastReading->behind : std::nullopt;
    const bool back = behind && wall >= *behind + passed;
    // While the game runs, what really passes is all that counts: a wall clock put forward further only moves the line.
    // The first reading of a run counts what the wall clock reads beyond the line, all that the game was closed for.
    const Timestamp counted = std::min(first ? beyond : back ? std::max(beyond, passed) : passed, kLongestSpan);
    if (back) behind.reset();
    const bool startsBehind = first && wall < reading.countedLine;
    // The fraction of a second left over waits for the next reading.
    const std::int64_t milliseconds = lastReading ? lastReading->milliseconds + passed * 1000 : running;
    // Time that the wall clock alone gives, such as all that the game was closed for, would be lost to a kill and not
    // made up if the clock were set back before the next start.
    if (beyond - passed > kQuietDrift) decides = true;

    reading.clock += counted;
    // Counted from the wall clock alone, up to it: what the line held beyond what was counted may have passed since.
    const bool upToTheWall = (first || back) && wall >= reading.line;
    reading.line = std::max(reading.line + counted, wall);
    reading.countedLine = upToTheWall ? reading.line : reading.countedLine + counted;
    // A wall clock a little ahead of what really passed is the clock moving on along its line.
    if (reading.line - reading.countedLine <= kQuietDrift) reading.countedLine = reading.line;
    for (Timestamp& kept : earlier) kept += counted;
    if (behind) *behind += counted;
    if (reading.line - wall > kWidestSwing) {
        if (const Timestamp countedTo = reading.countedLine;
            countedTo < reading.line && std::abs(countedTo - wall) <= kWidestSwing) {
            // Back at what was counted after a jump forward in play: the line it jumped to was never counted up to, and
            // holds nothing up.
            reading.line = reading.countedLine = std::max(countedTo, wall);
            decides = true;
        } else if (std::ssize(earlier) <= kFurtherLines) {
            earlier.insert(earlier.begin(), reading.line);
            // Far behind what was counted as well: a return to either counts only what lies beyond it.
            if (countedTo < reading.line && countedTo - wall > kWidestSwing && std::ssize(earlier) <= kFurtherLines) {
                earlier.insert(earlier.begin(), countedTo);
            }
            reading.line = reading.countedLine = wall;
            decides = true;
        }
    }
    if (startsBehind) behind = earlier.empty() || reading.line > wall ? reading.line : earlier.front();

    lastReading =
        RunReading{store().run(), milliseconds, reading, unchanged ? lastReading->stored : storedReading(), behind};
    // The clock moving on along its line is no reason to save: the next start counts it again from the line stored,
    // as time the game was closed for. Any other reading is saved at once.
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

bool hasUnlimitedHearts() {
    return std::ranges::any_of(kUnlimitedHeartTimers, getTimerStatus);
}

void stampTimer(int slot, Timestamp moment) {
    saveStamp(slot, moment);
}
