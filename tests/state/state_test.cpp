#include <gmock/gmock.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/startup.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "online/account.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "support/engine_test.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

class SavedState : public EngineTest {
protected:
    SavedState() { start(); }

    static void start() {
        clearLoadDefaultPlistOnce();
        InitDefaultConfiguration();
    }

    static void collectKeys(int truck, int count) {
        for (int level = 1; level <= count; ++level) setLevelKeyAnim(truck, level, kKeyCollected);
    }
};

TEST(Screen, AddsRoomBesideOrAboveTheDesignArea) {
    struct Case {
        Size pixels;
        float beside;
        float above;
    };
    for (const Case& c : {Case{{1136, 640}, 0, 0},
                          {{1920, 1080}, 0.889f, 0},
                          {{2340, 1080}, 125.33f, 0},
                          {{2048, 1536}, 0, 212},
                          {{0, 0}, 0, 0}}) {
        const Size visible = fitScreen(c.pixels);
        EXPECT_NEAR(WidthAdjust, c.beside, 0.01);
        EXPECT_NEAR(HeightAdjust, c.above, 0.01);
        EXPECT_NEAR(visible.width, 1136 + 2 * c.beside, 0.02);
    }
}

TEST_F(SavedState, DamagedCountsReadWithinTheirRangeAndLoseNoEarnings) {
    for (const char* key : {"HGameCoin", "BoosterCount_5003", "HGameHearts", "TruckSubLevels_1_1"}) saveInt(key, -900);
    for (const char* key : {"HCandyStorage", "HsetReachLevel_2"}) saveInt(key, INT_MAX);
    INCCoin(30);
    addBooster(5003, 1);
    EXPECT_EQ(getCoin(), 30);
    EXPECT_EQ(getBoosterCount(5003), 1);
    EXPECT_EQ(getHearts(), 0);
    EXPECT_EQ(getTruckSubLevel(1, 1), 0);
    EXPECT_GT(getCandyUpgradeDiamond(), 0);
    EXPECT_EQ(getReachLevel(2), 30);
}

TEST_F(SavedState, StartingWalletIsGivenOnce) {
    EXPECT_EQ(getCoin(), 200);
    EXPECT_EQ(getHearts(), 5);
    EXPECT_EQ(getTruckStatus(1), kTruckOpen);
    EXPECT_EQ(getTruckStatus(2), kTruckLocked);
    DECCoin(50);
    start();
    EXPECT_EQ(getCoin(), 150);
    EXPECT_EQ(getBoosterCount(kBoosterExtraTime), 3);
}

TEST_F(SavedState, LevelsAreNumberedAcrossRestaurants) {
    for (const auto& [truck, first] : {std::pair{2, 11}, {8, 201}, {14, 391}, {24, 721}, {37, 1111}, {46, 1471}}) {
        EXPECT_EQ(getReachLevel(truck), first);
    }
    EXPECT_EQ(getTotalKeys(), 1510);
    setReachLevel(2, 25);
    setReachLevel(2, 3);
    EXPECT_EQ(getReachLevelLocal(2), 20);
}

TEST_F(SavedState, OnlyCollectedKeysOpenTheNextRestaurant) {
    collectKeys(1, 9);
    setLevelKeyAnim(1, 10, kKeyEarned);
    start();
    EXPECT_EQ(getReachTruck(), 1);

    collectKeys(1, 10);
    collectKeys(2, 20);
    collectKeys(3, 12);
    start();
    EXPECT_EQ(getReachTruck(), 3);
    EXPECT_EQ(getAllCollectedKeys(), 42);
}

TEST_F(SavedState, OldSavesAreFinishedUpToTheFurthestRestaurantPlayed) {
    store().clear();
    for (const int truck : {1, 2, 3}) setTruckStatus(truck, kTruckOpen);
    saveInt("HsetReachLevel_3", 5);
    setTruckSubLevel(1, 1, 3);
    start();
    EXPECT_EQ(getReachLevelGlobal(), 61);
    EXPECT_EQ(getTruckCollectedKeys(3), 30);
    EXPECT_EQ(getTruckSubLevel(1, 1), 3);

    // A player of today is not mistaken for one of those.
    setReachLevel(4, 5);
    start();
    EXPECT_EQ(getReachTruck(), 4);
}

// Signed in too, until a read of the cloud shows it holds the balance. Earnings bring the count down to nothing at
// most, and only what was really taken counts.
TEST_F(SavedState, SpendingIsRememberedUntilTheCloudIsSeenToHoldIt) {
    INCCoin(100);
    DECCoin(40);
    EXPECT_EQ(getPurchaseCoin(), 40);
    setSignIn(true);
    DECCoin(50);
    setSignIn(false);
    EXPECT_EQ(getCoin(), 210);
    EXPECT_EQ(getPurchaseCoin(), 90);
    settlePurchaseCoin(60);
    EXPECT_EQ(getPurchaseCoin(), 30);
    DECCoin(1000);
    EXPECT_EQ(getCoin(), 0);
    EXPECT_EQ(getPurchaseCoin(), 240);
}

TEST_F(SavedState, StocksStayWithinTheirLimits) {
    INCCoin(INT_MAX);
    EXPECT_EQ(getCoin(), INT_MAX);
    addBooster(kBoosterLollipop, 9);
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 5);
    decBooster(kBoosterNoBurn);
    EXPECT_EQ(getBoosterCount(kBoosterNoBurn), 0);
    // A save that holds more lollipops than their storage shows what the storage holds.
    saveInt("BoosterCount_5008", INT_MAX);
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 5);
}

TEST_F(SavedState, HeartsComeBackFromTheMomentAFullStockIsBroken) {
    setTimerStatus(kTimerLongUnlimitedHearts, false);
    advanceClock(9000);
    DECHearts(1);
    advanceClock(1000);
    DECHearts(3);
    EXPECT_EQ(InitEnergyTimer(), 800);
    // Two hearts for 3600 of the 4000 s, and the 400 s beyond them towards the next.
    advanceClock(3000);
    EXPECT_EQ(InitEnergyTimer(), 1400);
    EXPECT_EQ(getHearts(), 3);

    SaveTimeCommon(kTimerDailyUnlimitedHearts);
    DECHearts(1);
    EXPECT_EQ(getHearts(), 3);
}

// As a machine that moves between local time and UTC does, also for a slot that nobody asks about in between. Time
// counts again once the wall clock is back where it was, as a quit and a start would count it.
TEST_F(SavedState, ACountdownKeepsWhatIsLeftWhenTheClockGoesBack) {
    SaveTimeCommon(kTimerSpinWheel);
    SaveTimeCommon(kTimerLongUnlimitedHearts);
    advanceClock(100);
    EXPECT_EQ(timerSecondsLeft(kTimerSpinWheel), 200);
    setClock(now() - kSecondsPerHour);
    EXPECT_EQ(timerSecondsLeft(kTimerSpinWheel), 200);
    advanceClock(50);
    EXPECT_EQ(timerSecondsLeft(kTimerSpinWheel), 200);
    advanceClock(kSecondsPerHour);
    EXPECT_EQ(timerSecondsLeft(kTimerSpinWheel), 150);
    EXPECT_EQ(timerSecondsLeft(kTimerLongUnlimitedHearts), 2 * kSecondsPerHour - 150);
    EXPECT_TRUE(getTimerStatus(kTimerSpinWheel));
    EXPECT_TRUE(hasUnlimitedHearts());

    // A slot started after the change owes nothing to it, and a stopped one still counts from its last start.
    setTimerStatus(kTimerLongUnlimitedHearts, false);
    SaveTimeCommon(kTimerTeam);
    advanceClock(10);
    EXPECT_EQ(getSavedTimeCommon(kTimerTeam), 10);
    EXPECT_EQ(getSavedTimeCommon(kTimerLongUnlimitedHearts), 160);

    // A start that no reading explains runs from now.
    store().setInt64("SaveTimerSavedTimeStamp3", gameClock() + 500);
    EXPECT_EQ(timerSecondsLeft(kTimerSpinWheel), 300);
    advanceClock(20);
    EXPECT_EQ(timerSecondsLeft(kTimerSpinWheel), 280);
}

// Each step sets the wall clock that many hours from the start, as a start of the game would find it or while the game
// runs, or lets time really pass in a run. The market starts at the first step; what it has run is then only the time
// that passed.
TEST_F(SavedState, ASwingOfTheClockTakesNothingOffACountdownAndARealWaitCounts) {
    enum class How { AtAStart, WhileRunning, Played };
    struct Step {
        double hours;
        How how = How::AtAStart;
    };
    constexpr double kYear = 366 * 24.0;
    const auto farBack = [](int times) {
        std::vector<Step> steps;
        for (int time = 1; time <= times; ++time) steps.push_back({-960.0 * time});
        steps.push_back({0});
        return steps;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        double hoursRun;
    } kCases[] = {
        {"ten swings back and forth by five hours", {{-5}, {0}, {-5}, {0}, {-5}, {0}, {-5}, {0}, {-5}, {0}}, 0},
        {"between local time and UTC, two hours apart each", {{-3}, {4}, {1}, {8}}, 8},
        {"between local time and UTC, a day apart each", {{19}, {48}, {67}, {96}}, 96},
        {"an hour played while set back, then put right", {{-5}, {1, How::Played}, {1}}, 1},
        {"put right beyond where it was", {{-5}, {1, How::Played}, {3}}, 3},
        {"forty days back, an hour played, then forward to a minute short of the time",
         {{-960, How::WhileRunning}, {1, How::Played}, {1 - 1 / 60.0, How::WhileRunning}},
         1},
        {"forty days back, an hour played, then put right",
         {{-960, How::WhileRunning}, {1, How::Played}, {1, How::WhileRunning}},
         1},
        // As a quit and a start with the clock put forward would count it.
        {"put forward a day while running", {{0.5, How::Played}, {24.5, How::WhileRunning}, {25.5}}, 25.5},
        {"the battery gone once", {{-27 * kYear}, {1}}, 1},
        {"set far ahead, put right, then a wait", {{10 * kYear}, {0}, {2}}, 10 * kYear + 2},
        {"set far ahead and put right, then forty days back and put right",
         {{10 * kYear}, {0}, {-960}, {0}},
         10 * kYear},
        {"thirty hours back, then forty days, then put right", {{-30}, {-960}, {0}}, 0},
        {"closed for a day, started where it stopped and put right in play",
         {{1 / 60.0, How::Played}, {0}, {1 / 60.0, How::Played}, {24, How::WhileRunning}},
         24},
        {"two days ahead in play and put right, then closed for three",
         {{0.5, How::Played}, {48.5, How::WhileRunning}, {0.5, How::WhileRunning}, {72.5}},
         72.5},
        {"five set-backs of forty days, then put right", farBack(5), 0},
        {"ten set-backs of forty days, then put right", farBack(10), 0},
    };
    ASSERT_EQ(store().open(profile.path()), Store::OpenResult::Opened);
    for (const auto& [name, steps, hoursRun] : kCases) {
        SCOPED_TRACE(name);
        const Timestamp start = now() + kSecondsPerDay;
        setClock(start);
        SaveTimeCommon(kTimerMarket);
        for (const auto& [hours, how] : steps) {
            if (how == How::AtAStart) {
                ASSERT_TRUE(store().close());
            }
            if (how == How::Played) advanceClock(hours * kSecondsPerHour);
            if (how != How::Played) setClock(start + std::llround(hours * kSecondsPerHour));
            if (how == How::AtAStart) {
                ASSERT_EQ(store().open(profile.path()), Store::OpenResult::Opened);
            }
            getSavedTimeCommon(kTimerMarket);
        }
        EXPECT_EQ(getSavedTimeCommon(kTimerMarket), std::llround(hoursRun * kSecondsPerHour));
        // The next case is a player of its own, who starts a day beyond anything this one read.
        for (const char* key : {"TimerGameClock", "TimerClockLine", "TimerClockEarlierFrom", "TimerClockEarlierLine"}) {
            store().remove(key);
        }
        setClock(std::max(now(), start) + 2 * kSecondsPerDay);
    }
}

// Reading the clock is no reason to save, nor does a reading go along with a save that has one: a screen that reads it
// every second would commit every minute, and every commit would write it. A kill costs the clock nothing for it, as
// the next start counts on from the line stored. A countdown's start is a reading of the clock, and is saved with it.
TEST_F(SavedState, ReadingTheClockSavesNothingOfItsOwn) {
    ASSERT_EQ(store().open(profile.path()), Store::OpenResult::Opened);
    const auto saved = [&] {
        usleep(200'000);  // Long enough for a commit that was due.
        return Store::peekInt(profile.path(), "TimerGameClock").value_or(0);
    };
    const auto readFor = [](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            gameClock();
            runSeconds(1);
        }
    };
    saveInt("Reason", 1);
    readFor(1);
    const std::int64_t first = saved();
    ASSERT_GT(first, 0);
    readFor(90);
    EXPECT_EQ(saved(), first) << "a commit for the clock alone";
    saveInt("Reason", 2);
    runFrames(1);
    EXPECT_EQ(saved(), first) << "the reading along with another save";

    const Timestamp reading = gameClock();
    SaveTimeCommon(kTimerSpinWheel);
    runFrames(1);
    EXPECT_EQ(saved(), reading) << "a countdown's start without its reading";
    readFor(30);
    const Timestamp killedAt = gameClock();
    store().abandon();
    advanceClock(100);
    ASSERT_EQ(store().open(profile.path()), Store::OpenResult::Opened);
    EXPECT_EQ(gameClock(), killedAt + 100);
    EXPECT_EQ(timerSecondsLeft(kTimerSpinWheel), 5 * kSecondsPerMinute - 30 - 100);
}

// A reading that starts a new line, takes up the earlier one or finds the wall clock far beyond what really passed
// decides what later time counts: a kill just after it must not take it back, or the next start, meeting the old line
// again, would count nothing of what comes after. Only the clock moving on along its line may wait.
TEST_F(SavedState, AReadingThatDecidesWhatLaterTimeCountsOutlivesAKill) {
    const auto readings = [] {
        std::vector<std::int64_t> values;
        for (const char* key : {"TimerGameClock", "TimerClockLine", "TimerClockEarlierLine"}) {
            values.push_back(store().getInt64(key));
        }
        return values;
    };
    const Timestamp line = now() + kSecondsPerDay;
    const Timestamp later = line + 10 * kSecondsPerDay;
    const struct {
        const char* name;
        Timestamp wall;
        Timestamp earlier;
        bool saved;
    } kCases[] = {
        {"set far back", line - 30 * kSecondsPerHour, 0, true},
        {"back at the earlier line", later + 10, later, true},
        {"far beyond the line", line + kSecondsPerHour, 0, true},
        {"on along the line", line + 30, 0, false},
    };
    for (const auto& [name, wall, earlier, saved] : kCases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(store().open(profile.path()), Store::OpenResult::Opened);
        store().setInt64("TimerGameClock", line);
        store().setInt64("TimerClockLine", line);
        for (const char* key : {"TimerClockEarlierFrom", "TimerClockEarlierLine"}) {
            if (earlier > 0) store().setInt64(key, earlier);
            if (earlier == 0) store().remove(key);
        }
        store().settle();
        const auto before = readings();
        setClock(wall);
        gameClock();
        const auto read = readings();
        if (saved) {
            ASSERT_NE(read, before);
        }
        store().endFrame();
        store().abandon();
        ASSERT_EQ(store().open(profile.path()), Store::OpenResult::Opened);
        EXPECT_EQ(readings(), saved ? read : before);
        store().close();
    }
}

// An earlier version kept a total of the time the clock went back, which each slot took its share of when next read.
TEST_F(SavedState, ACountdownFromBeforeTheGameClockKeepsWhatItHadRun) {
    for (const char* key : {"TimerGameClock", "TimerClockLine", "TimerClockEarlierLine"}) store().remove(key);
    const Timestamp reading = now();
    store().setInt64("TimerClockLastReading", reading + kSecondsPerHour);
    store().setInt64("TimerClockSetBack", 3 * kSecondsPerHour);
    for (const TimerSlot slot : {kTimerMarket, kTimerRollDice}) {
        store().setInt64(format("SaveTimerSavedTimeStamp%d", slot), reading - kSecondsPerHour);
        saveBool(format("isTimerShow_%d", slot), true);
    }
    store().setInt64(format("SaveTimerSetBack%d", kTimerMarket), kSecondsPerHour);
    store().setInt64(format("SaveTimerSetBack%d", kTimerRollDice), 3 * kSecondsPerHour);
    // The market still owed two hours of the total, the dice nothing; the game clock goes on from the last reading, an
    // hour ahead of the wall clock.
    EXPECT_EQ(getSavedTimeCommon(kTimerMarket), 4 * kSecondsPerHour);
    EXPECT_EQ(getSavedTimeCommon(kTimerRollDice), 2 * kSecondsPerHour);
    for (const char* key : {"TimerClockLastReading", "TimerClockSetBack", "SaveTimerSetBack11"}) {
        EXPECT_FALSE(store().contains(key)) << key;
    }
    advanceClock(kSecondsPerHour + 60);
    EXPECT_EQ(getSavedTimeCommon(kTimerRollDice), 2 * kSecondsPerHour + 60);
}

TEST_F(SavedState, HeartsGoOnComingBackAfterTheClockGoesBack) {
    setTimerStatus(kTimerLongUnlimitedHearts, false);
    DECHearts(2);
    advanceClock(1000);
    EXPECT_EQ(InitEnergyTimer(), 800);
    setClock(now() - kSecondsPerHour);
    EXPECT_EQ(InitEnergyTimer(), 800);
    advanceClock(kSecondsPerHour / 2);
    EXPECT_EQ(InitEnergyTimer(), 800);
    advanceClock(kSecondsPerHour / 2 + 800);
    EXPECT_EQ(InitEnergyTimer(), 1800);
    EXPECT_EQ(getHearts(), 4);
}

TEST_F(SavedState, APackThatIsMissingIsNeverTakenAsLoaded) {
    EXPECT_TRUE(isTruckDownloaded(2));
    EXPECT_FALSE(isTruckDownloaded(3));
    EXPECT_FALSE(isTruckDownloaded(47));
    EXPECT_FALSE(loadTruckResource(3));
    EXPECT_FALSE(loadTruckResource(3));
}

}  // namespace
