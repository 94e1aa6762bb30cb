// The game clock held against its twin: a walk of the wall clock and of the time that really passes, read by a game
// that stays in play, beside the same walk read by one that quits and starts again at every reading. Both run the
// game's own code over a real store.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "state/timers.h"
#include "support/walk_test.h"

using namespace engine;

namespace {

constexpr Timestamp kSwing = 26 * kSecondsPerHour;
constexpr Timestamp kYear = 366 * kSecondsPerDay;
// A clock whose battery has gone shows no earlier time than this.
constexpr Timestamp kFarthestBack = 27 * kYear;

class ClockWalks : public WalkTest {};

using walks::open;
using walks::quit;

void kill() {
    store().abandon();
}

// One step of a walk: time that passes (with the machine's boot clock, or with only the wall clock, as over a paused
// virtual machine), where the wall clock then stands against the truth, and how the game ends first, if it does.
struct Step {
    enum class End { None, Quit, Kill };
    std::string name;
    Timestamp passes = 0;
    bool bootRuns = true;
    Timestamp offset = 0;
    End end = End::None;
};

struct Walk {
    unsigned seed;
    std::vector<Step> steps;

    std::string told() const {
        std::string text = format("seed %u:", seed);
        for (const Step& step : steps) text += " " + step.name + ";";
        return text;
    }
};

Walk randomWalk(unsigned seed, int length) {
    constexpr Timestamp kSetBacks[] = {kSecondsPerMinute,    5 * kSecondsPerHour, kSwing - kSecondsPerHour,
                                       30 * kSecondsPerHour, 40 * kSecondsPerDay, kFarthestBack};
    constexpr Timestamp kForward[] = {90, 5 * kSecondsPerHour, 30 * kSecondsPerHour, 3 * kSecondsPerDay};
    std::mt19937 random(seed);
    const auto pick = [&](Timestamp below) { return static_cast<Timestamp>(random() % below); };
    const auto pickOf = [&](const auto& table) { return table[pick(std::size(table))]; };
    Walk walk{seed, {}};
    Timestamp offset = 0;
    for (int index = 0; index < length; ++index) {
        Step step;
        switch (pick(10)) {
            case 0:
            case 1:
                step.passes = 1 + pick(2 * kSecondsPerHour);
                step.name = format("play %llds", step.passes);
                break;
            case 2:
                offset += pickOf(kForward);
                step.name = format("forward in play to %+llds", offset);
                break;
            case 3:
                offset = std::max(offset - pickOf(kSetBacks), -kFarthestBack);
                step.name = format("set back in play to %+llds", offset);
                break;
            case 4:
                offset = 0;
                step.name = "put right in play";
                break;
            case 5:
                step.passes = 1 + pick(10 * kSecondsPerHour);
                step.bootRuns = false;
                step.name = format("paused %llds", step.passes);
                break;
            default: {
                step.end = pick(2) == 0 ? Step::End::Kill : Step::End::Quit;
                step.passes = 1 + pick(4 * kSecondsPerDay);
                std::string how = "as it was";
                switch (pick(6)) {
                    case 0: break;
                    case 1:
                        offset = 0;
                        how = "right";
                        break;
                    case 2:
                        offset += pickOf(kForward);
                        how = "forward";
                        break;
                    case 3:
                        offset = std::max(offset - pickOf(kSetBacks), -kFarthestBack);
                        how = "set back";
                        break;
                    case 4:
                        // Behind the truth by less than the game was closed for: ahead of the line.
                        offset = -pick(step.passes);
                        how = "behind, ahead of the line";
                        break;
                    default: offset = -step.passes - 1 - pick(kSwing); how = "behind, behind the line";
                }
                step.name = format("%s, closed %llds, starts %s at %+llds",
                                   step.end == Step::End::Kill ? "kill" : "quit", step.passes, how.c_str(), offset);
            }
        }
        step.offset = offset;
        walk.steps.push_back(step);
    }
    return walk;
}

// What the game clock counted at each step since the walk began and whether it kept an earlier line; for the twin also
// where each reading left the count.
struct Counts {
    std::vector<Timestamp> counted;
    std::vector<Timestamp> walls;
    std::vector<Timestamp> lines;
    std::vector<bool> keepsEarlier;
};

const Timestamp kWalkStart = fromLocalTime({.year = 2027, .month = 1, .day = 4, .hour = 10});

// Each run is a player of their own.
Counts runWalk(const Walk& walk, bool twin) {
    const TempFolder profile;
    Counts counts;
    Timestamp truth = kWalkStart;
    setClock(truth);
    open(profile);
    const Timestamp from = gameClock();
    if (twin) quit();
    for (const Step& step : walk.steps) {
        if (!twin && step.end == Step::End::Kill) kill();
        if (!twin && step.end == Step::End::Quit) quit();
        truth += step.passes;
        if (step.bootRuns) advanceClock(static_cast<double>(step.passes));
        setClock(truth + step.offset);
        if (twin || step.end != Step::End::None) open(profile);
        counts.counted.push_back(gameClock() - from);
        counts.walls.push_back(now());
        counts.keepsEarlier.push_back(store().contains("TimerClockEarlierLine"));
        if (twin) {
            quit();
            // Where the count has reached: the line, or the earlier line beyond it that a return to it takes up.
            const auto peek = [&](const char* key) { return Store::peekInt(profile.path(), key).value_or(0); };
            const bool awaits = peek("TimerClockEarlierFrom") > 0;
            counts.lines.push_back(std::max(peek("TimerClockLine"), awaits ? peek("TimerClockEarlierLine") : 0));
        }
    }
    if (!twin) quit();
    return counts;
}

// At every reading the game in play has counted what one that quit and started again would count. After a kill, which
// takes with it what this run had not stored, and a wall clock then behind where the killed run had counted to, the
// game counts from the line stored: never more than the twin, and the same again once the wall clock passes where the
// twin's count has reached. The game clock never goes back (but for what a kill takes), and a wall clock never ahead of
// the truth nor further than a swing behind the furthest it read gives no time that did not pass.
std::optional<std::string> firstFault(const Walk& walk) {
    const Counts played = runWalk(walk, false);
    const Counts twin = runWalk(walk, true);
    bool afterAKill = false;
    Timestamp previous = 0;
    Timestamp truthPassed = 0;
    Timestamp furthest = kWalkStart;
    bool honest = true;
    for (std::size_t index = 0; index < walk.steps.size(); ++index) {
        const Step& step = walk.steps[index];
        truthPassed += step.passes;
        honest = honest && step.offset <= 0 && furthest - played.walls[index] <= kSwing;
        furthest = std::max(furthest, played.walls[index]);
        const Timestamp counted = played.counted[index];
        const auto fault = [&](const char* what) {
            return format("%s at step %zu: %lld s, the twin %lld s; %s", what, index + 1, counted, twin.counted[index],
                          walk.told().c_str());
        };
        // A kill takes with it what the run read and never stored.
        if (step.end == Step::End::Kill) {
            afterAKill = true;
            previous = 0;
        }
        if (afterAKill && counted == twin.counted[index]) afterAKill = false;
        if (counted < previous || twin.counted[index] < (index == 0 ? 0 : twin.counted[index - 1])) {
            return fault("the game clock went back");
        } else if (!afterAKill && counted != twin.counted[index]) {
            return fault("not what a quit and a start count");
        } else if (afterAKill && counted > twin.counted[index]) {
            return fault("more than a quit and a start count, after a kill");
        } else if (afterAKill && played.walls[index] >= twin.lines[index]) {
            return fault("still short of a quit and a start, with the wall clock past where the kill left it");
        } else if (honest && counted > truthPassed) {
            return fault("more than really passed");
        }
        previous = counted;
    }
    return std::nullopt;
}

TEST_F(ClockWalks, EachReadingCountsWhatAQuitAndAStartWouldCount) {
    constexpr unsigned kWalks = 120;
    constexpr int kSteps = 40;
    std::vector<std::string> faults;
    for (unsigned seed = 1; seed <= kWalks && faults.size() < 5; ++seed) {
        if (auto fault = firstFault(randomWalk(seed, kSteps))) faults.push_back(*std::move(fault));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// A kill takes with it the line that the run moved on unstored, and a wall clock then set far back lies further behind
// where staying in play would have had the line than behind the line stored. Each walk sets it back to between the two,
// so that the stored line alone would decide otherwise than staying in play would.
TEST_F(ClockWalks, AKillNearAFarSetBackDecidesAsStayingInPlayWould) {
    using enum Step::End;
    constexpr Timestamp kHour = kSecondsPerHour;
    constexpr Timestamp kClosed = 10 * kHour;
    // Forty minutes played unstored, from the walk's start on the hour, put the line at 40 minutes past.
    constexpr Timestamp kPlayed = 40 * kSecondsPerMinute;
    constexpr Timestamp kBetween = kSwing - kPlayed / 2;
    const struct {
        const char* name;
        std::vector<Step> steps;
    } kWalks[] = {
        {"started between, then set further back in play",
         {{"play", kPlayed},
          {"kill, closed and started between", kClosed, true, -kPlayed - kClosed - kBetween, Kill},
          {"set back in play", 0, true, -kPlayed - kClosed - kBetween - 30 * kHour},
          {"play", 5 * kHour, true, -kPlayed - kClosed - kBetween - 30 * kHour}}},
        {"set far back, played unstored, killed and started between the two earlier lines, set far back again",
         {{"set far back in play", 0, true, -40 * kSecondsPerDay},
          {"play", kPlayed, true, -40 * kSecondsPerDay},
          {"kill, closed and started between", kClosed, true, -kClosed - kPlayed / 2, Kill},
          {"set far back in play", 0, true, -40 * kSecondsPerDay},
          {"play", 5 * kHour, true, -40 * kSecondsPerDay}}},
        {"killed, started far back, played, put forward past both kept lines, set far back again",
         {{"play", kPlayed},
          {"kill, closed and started far back", kClosed, true, -kPlayed - kClosed - 30 * kHour, Kill},
          {"play", 2 * kHour, true, -kPlayed - kClosed - 30 * kHour},
          {"forward in play", 0, true, 3 * kHour + kPlayed / 2 - kPlayed - kClosed - 2 * kHour},
          {"set far back in play", 0, true, -40 * kSecondsPerDay},
          {"play", 5 * kHour, true, -40 * kSecondsPerDay}}},
    };
    for (const auto& [name, steps] : kWalks) {
        SCOPED_TRACE(name);
        EXPECT_EQ(firstFault({0, steps}), std::nullopt);
    }
}

// Short walks that an earlier rule lost time in or gave time to, with what the game clock counts at their end.
TEST_F(ClockWalks, APutRightOrAStepOfTheWallClockCountsWhatAStartCounts) {
    using enum Step::End;
    constexpr Timestamp kHour = kSecondsPerHour;
    constexpr Timestamp kDay = kSecondsPerDay;
    const auto cycles = [](int count, std::vector<Step> after) {
        std::vector<Step> steps;
        for (int cycle = 0; cycle < count; ++cycle) {
            steps.push_back({"a start a month behind", 0, true, -30 * kDay, Quit});
            steps.push_back({"a start a day behind", 0, true, -kDay, Quit});
            steps.push_back({"a start at the time", 0, true, 0, Quit});
        }
        steps.insert(steps.end(), after.begin(), after.end());
        return steps;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        Timestamp counted;
    } kCases[] = {
        {"closed 10 h, started 1 h behind, put right 5 s in",
         {{"", 10 * kHour, true, -kHour, Quit}, {"", 5, true, -kHour}, {"", 0, true, 0}},
         10 * kHour + 5},
        {"closed 3 days, started 26.5 h behind, put right 5 s in",
         {{"", 3 * kDay, true, -53 * kHour / 2, Quit}, {"", 5, true, -53 * kHour / 2}, {"", 0, true, 0}},
         3 * kDay + 5},
        {"closed 2 h, started 1 h behind, killed 5 s in and started right",
         {{"", 2 * kHour, true, -kHour, Quit}, {"", 5, true, -kHour, Kill}, {"", 0, true, 0}},
         2 * kHour + 5},
        {"an hour played, set back 2 h in play, killed and started 1.5 h later",
         {{"", kHour}, {"", 0, true, -2 * kHour}, {"", 3 * kHour / 2, true, -2 * kHour, Kill}},
         kHour},
        {"paused 8 h in play", {{"", 14}, {"", 8 * kHour, false}}, 8 * kHour + 14},
        {"paused 2 h in play, then quit and started",
         {{"", 14}, {"", 2 * kHour, false}, {"", 0, true, 0, Quit}},
         2 * kHour + 14},
        {"closed 10 h, booted 5 h behind, stepped right in play",
         {{"", 10 * kHour, true, -5 * kHour, Kill}, {"", 5, true, -5 * kHour}, {"", 0, true, 0}},
         10 * kHour + 5},
        {"5 h ahead in play, closed 2 days and started right",
         {{"", 10}, {"", 0, true, 5 * kHour}, {"", 10, true, 5 * kHour}, {"", 2 * kDay, true, 0, Quit}},
         2 * kDay + 20},
        // The one gain that a far set-back cannot be told from: a month back may have been a month ahead before. It is
        // held up again from the true time on.
        {"a month back, a day back and right, once", cycles(1, {}), 29 * kDay},
        {"a month back, a day back and right, four times", cycles(4, {}), 29 * kDay},
        {"four such cycles, then closed 10 days", cycles(4, {{"", 10 * kDay, true, 0, Quit}}), 29 * kDay},
        {"four such cycles, then closed 30 days", cycles(4, {{"", 30 * kDay, true, 0, Quit}}), 30 * kDay},
    };
    for (const auto& [name, steps, counted] : kCases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runWalk({0, steps}, false).counted.back(), counted);
    }
}

// An older build moved the line on without counting a wall clock put forward in play, and kept what it had counted up
// to beside it; and it kept up to four earlier lines.
TEST_F(ClockWalks, AnOlderBuildsLinesAreTakenOver) {
    const Timestamp line = kWalkStart;
    const TempFolder folder;
    setClock(line + 2 * kSecondsPerDay);
    open(folder);
    store().setInt64("TimerGameClock", line);
    store().setInt64("TimerClockLine", line + 5 * kSecondsPerHour);
    store().setInt64("TimerClockCountedLine", line);
    store().setInt64("TimerClockCountedFor", line + 5 * kSecondsPerHour);
    EXPECT_EQ(gameClock() - line, 2 * kSecondsPerDay) << "put right at the start after 5 h ahead";
    quit();

    // Set far back twice: only the nearer line is kept, and the wall clock back beyond it counts only beyond it.
    const Timestamp earlier = line + 40 * kSecondsPerDay;
    const Timestamp clock = 100 * kSecondsPerDay;
    setClock(line);
    open(folder);
    store().setInt64("TimerGameClock", clock);
    store().setInt64("TimerClockLine", line);
    store().setInt64("TimerClockEarlierLine", earlier);
    store().setInt64("TimerClockFurtherLine1", earlier + 40 * kSecondsPerDay);
    store().setInt64("TimerClockFurtherLine2", 0);
    EXPECT_EQ(gameClock(), clock);
    setClock(earlier + 2 * kSecondsPerHour);
    EXPECT_EQ(gameClock(), clock + 2 * kSecondsPerHour);
    for (const char* key : {"TimerClockCountedLine", "TimerClockCountedFor", "TimerClockFurtherLine1",
                            "TimerClockFurtherLine2", "TimerClockEarlierLine"}) {
        EXPECT_FALSE(store().contains(key)) << key;
    }
    quit();
}

}  // namespace
