/*
 * Moves a test clock from date to date and checks what each new day gives a player: the start
 * bonus, the daily tasks, the streak of day rewards, the video offer and the countdowns. Each jump
 * closes the store, sets the clock and opens the same profile again, and a start or a visit is
 * then made on the new date, so what one date leaves for the next passes through the store. Many
 * expectations are running totals, so the order of dates within a test matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>

#include "app/startup.h"
#include "engine/core/clock.h"
#include "level/screens/video_offer.h"
#include "playtest/session.h"
#include "shop/daily/day_change.h"
#include "shop/daily/happiness_goals.h"
#include "shop/daily/seven_day_reward.h"
#include "shop/supplies/lollipop_batch.h"
#include "state/daily_tasks.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"

using namespace engine;

namespace {

// A new player on 5 January 2027.
class Days : public testing::Test {
protected:
    void SetUp() override {
        // The clock is set before the defaults are written, so that whatever they date belongs to
        // 5 January and the dates in the tests count from there.
        goTo({2027, 1, 5, 10});
        InitDefaultConfiguration();
    }
    // As a start of the game finds the clock.
    static void goTo(const DateTime& moment) {
        // A failed assertion leaves only this function, and the calling test runs on. The store
        // has to be open already when a jump begins.
        ASSERT_TRUE(store().close());
        setClock(fromLocalTime(moment));
        ASSERT_EQ(store().open(playtest::session().settings().profile), Store::OpenResult::Opened);
    }
    static void startOn(const DateTime& moment) {
        goTo(moment);
        CreateNewDailyChallange();
    }
    static void visitOn(const DateTime& moment) {
        goTo(moment);
        visitSevenDayReward();
    }
    // A set drops repeats, so a size of 3 shows that the slots hold three different kinds.
    // Comparing two sets ignores which slot holds which kind.
    static std::set<int> taskKinds() { return {dailyTaskInSlot(0), dailyTaskInSlot(1), dailyTaskInSlot(2)}; }
    // Adds the whole target at once, so a counter that starts from zero ends exactly on it.
    static void finishTask(int slot) {
        incDailyChallangeValue(dailyTaskInSlot(slot), dailyTask(dailyTaskInSlot(slot)).target);
    }

    // A fixture's members are built before SetUp runs, so the session stands when the first jump
    // asks for its profile.
    playtest::Session session_;
};

TEST_F(Days, TheFirstStartPaysTheBonusWithoutAWelcomeAndASecondChangesNothing) {
    const std::set<int> kinds = taskKinds();
    finishTask(1);
    startOn({2027, 1, 5, 23, 59});
    EXPECT_EQ(getDiamond(), 100);
    EXPECT_EQ(getBoosterCount(kBoosterServeAll), 1);
    EXPECT_TRUE(getTimerStatus(kTimerLongUnlimitedHearts));
    EXPECT_FALSE(getTimerStatus(kTimerDailyUnlimitedHearts));
    EXPECT_FALSE(store().getBool("WelComeScreenOpen"));
    EXPECT_FALSE(store().getBool("SpinWheelOpenSecondTime"));
    EXPECT_EQ(taskKinds(), kinds);
    // One finished task of the three is enough for this to be true, and it stays true through a
    // second start on the same date.
    EXPECT_TRUE(isDailyChallangeComplete());
}

TEST_F(Days, AnyLaterDayIsOneDayChange) {
    // The total carries over from one round to the next. From the 6th to the 16th ten dates pass,
    // yet the start pays 100 and not 1000. January 47 is 16 February, which has the same day
    // number as the round before.
    int diamonds = getDiamond();
    // Also the same day of the next month.
    for (const int day : {6, 16, 16 + 31}) {
        SCOPED_TRACE(day);
        finishTask(0);
        markDailyTaskClaimed(0);
        // The task in slot 0 has reached its target, but a claimed task no longer counts here.
        EXPECT_FALSE(isDailyChallangeComplete());
        markDiamondRefreshUsed();
        // Everything a new day should renew is used up first, or the checks after the start would
        // pass without any renewal.
        for (int slot = 0; slot < kHappinessSlots; ++slot) markHappinessGoalDone(slot);
        EXPECT_FALSE(isHappinessGoalAvailable());
        saveBool("IsSpinAvailable", false);
        SaveTimeCommon(kTimerSpinWheel);

        startOn({2027, 1, day});
        EXPECT_EQ(getDiamond(), diamonds += 100);
        EXPECT_EQ(taskKinds().size(), 3u);
        for (int kind = 0; kind < kTaskKindCount; ++kind) EXPECT_EQ(getDailyChallangeValue(kind), 0);
        EXPECT_EQ(dailyTaskState(0), TaskState::Open);
        EXPECT_FALSE(isDiamondRefreshUsed());
        EXPECT_TRUE(isHappinessGoalAvailable());
        EXPECT_TRUE(takeFlag("IsSpinAvailable"));
        EXPECT_FALSE(getTimerStatus(kTimerSpinWheel));
        EXPECT_TRUE(takeFlag("WelComeScreenOpen"));
        EXPECT_EQ(timerSecondsLeft(kTimerDailyUnlimitedHearts), kSecondsPerHour);
    }
}

// Toggling the clock between two dates pays each of them once.
TEST_F(Days, AClockSetBackPaysNoDayAgain) {
    startOn({2027, 1, 6});
    visitOn({2027, 1, 6});
    markDayRewardClaimed();
    // Read after the start of 6 January, so that day's bonus is already in the baseline and any
    // further gain in the loop would be a second payment.
    const int diamonds = getDiamond();
    const std::set<int> kinds = taskKinds();
    finishTask(0);
    for (const DateTime& day : {DateTime{2027, 1, 5}, DateTime{2027, 1, 6, 18}, DateTime{2026, 12, 31}}) {
        startOn(day);
        visitOn(day);
        EXPECT_EQ(getDiamond(), diamonds);
        EXPECT_FALSE(isDayRewardOnOffer());
        EXPECT_EQ(taskKinds(), kinds);
        EXPECT_EQ(getDailyChallangeValue(dailyTaskInSlot(0)), dailyTask(dailyTaskInSlot(0)).target);
    }
    startOn({2027, 1, 7});
    EXPECT_EQ(getDiamond(), diamonds + 100);
}

// Set to 2037 once: that date pays, as any later date would, and then the days that really come pay again. Going back
// and forth between the two pays nothing more.
TEST_F(Days, AClockSetFarAheadAndPutRightHoldsUpNoLaterDay) {
    setTruckStatus(3, kTruckOpen);
    const auto payday = [](const DateTime& day) {
        startOn(day);
        visitOn(day);
        goTo(day);
        armDailyVideoOffer();
        const bool offered = startArmedVideoOffer();
        const bool rewarded = isDayRewardOnOffer();
        // An unclaimed reward would stay on offer, and the next date would then seem to bring one
        // of its own.
        if (rewarded) markDayRewardClaimed();
        return std::tuple{getDiamond(), rewarded, offered};
    };
    startOn({2027, 1, 5, 11});
    visitOn({2027, 1, 5, 11});
    markDayRewardClaimed();
    const int diamonds = getDiamond();
    EXPECT_EQ(payday({2037, 3, 6}), std::tuple(diamonds + 100, true, true));
    for (const DateTime& day : {DateTime{2027, 1, 5, 12}, DateTime{2037, 3, 6, 12}, DateTime{2027, 1, 5, 13}}) {
        EXPECT_EQ(payday(day), std::tuple(diamonds + 100, false, false));
    }
    // Totals are all measured from the same baseline: 100 for the 2037 date, then 100 for each
    // real day, although a later date has already been paid.
    EXPECT_EQ(payday({2027, 1, 6, 10}), std::tuple(diamonds + 200, true, true));
    EXPECT_EQ(payday({2027, 1, 7, 10}), std::tuple(diamonds + 300, true, true));
}

// A profile that an earlier version left waiting for 2037 pays again from the next day, and one stamped yesterday pays
// today.
TEST_F(Days, AProfileFromBeforeTheDueTimeIsNotHeldUp) {
    for (const char* key : {"ResetDailyChallenge", "ChangeDailyChallenge"}) {
        for (const char* part : {"_Due", "_Stamped"}) store().remove(std::string(key) + part);
        // Leaves only the day number and the full date, written as year, month and day: 6 March
        // 2037.
        saveInt(key, 6);
        saveInt(std::string(key) + "_Date", 20370306);
    }
    const int diamonds = getDiamond();
    startOn({2027, 1, 5, 12});
    EXPECT_EQ(getDiamond(), diamonds);
    startOn({2027, 1, 6, 10});
    EXPECT_EQ(getDiamond(), diamonds + 100);

    store().remove("ResetDailyChallenge_Due");
    store().remove("ResetDailyChallenge_Stamped");
    saveInt("ResetDailyChallenge_Date", 20270106);
    // Only 23 hours after the last start, so the bonus goes by the date and not by a full day
    // having passed.
    startOn({2027, 1, 7, 9});
    EXPECT_EQ(getDiamond(), diamonds + 200);

    // A due time far beyond any day, as a damaged save may hold, holds up one day at most.
    store().setInt64("ResetDailyChallenge_Due", INT64_MAX);
    // The 8th goes without its bonus, and the 9th pays 100 and does not make up for it.
    startOn({2027, 1, 8, 9});
    EXPECT_EQ(getDiamond(), diamonds + 200);
    startOn({2027, 1, 9, 10});
    EXPECT_EQ(getDiamond(), diamonds + 300);
}

TEST_F(Days, TheVideoOfferAfterALostShiftComesOnceADate) {
    setTruckStatus(3, kTruckOpen);
    // The offer is armed anew on every call, so the refusal at 12:00 is not for want of arming.
    const auto armedOn = [](const DateTime& moment) {
        goTo(moment);
        armDailyVideoOffer();
        return startArmedVideoOffer();
    };
    EXPECT_TRUE(armedOn({2027, 1, 5, 11}));
    EXPECT_FALSE(armedOn({2027, 1, 5, 12}));
    // The same day number a month later is still a new date.
    EXPECT_TRUE(armedOn({2027, 2, 5, 12}));
    EXPECT_TRUE(armedOn({2027, 2, 6, 12}));
}

TEST_F(Days, ARefreshBringsAKindThatNoSlotHoldsAndStartsItFromNothing) {
    for (int round = 0; round < 50; ++round) {
        // Every kind gets some progress first, so whichever is drawn, a zero afterwards shows that
        // the replacement cleared it.
        for (int kind = 0; kind < kTaskKindCount; ++kind) incDailyChallangeValue(kind, 1);
        const std::set<int> before = taskKinds();
        const int slot = round % kDailyTaskSlots;
        replaceDailyTask(slot);
        EXPECT_FALSE(before.contains(dailyTaskInSlot(slot)));
        EXPECT_EQ(getDailyChallangeValue(dailyTaskInSlot(slot)), 0);
    }
}

TEST_F(Days, TheStreakHoldsOnlyFromOneDayToTheNext) {
    // The false cases include dates a month apart whose day numbers match or follow on, such as 10
    // January to 11 February. 2028 is a leap year, so 28 February to 1 March skips the 29th.
    const struct {
        DateTime from;
        DateTime to;
        bool holds;
    } cases[] = {
        {{2027, 1, 10, 23, 59}, {2027, 1, 11}, true}, {{2027, 1, 31}, {2027, 2, 1}, true},
        {{2027, 2, 28}, {2027, 3, 1}, true},          {{2027, 12, 31}, {2028, 1, 1}, true},
        {{2028, 2, 29}, {2028, 3, 1}, true},          {{2028, 2, 28}, {2028, 3, 1}, false},
        {{2027, 1, 30}, {2027, 2, 1}, false},         {{2027, 1, 10}, {2027, 1, 12}, false},
        {{2027, 1, 10}, {2027, 2, 11}, false},        {{2027, 12, 31}, {2028, 2, 1}, false},
        {{2027, 1, 10}, {2027, 2, 10}, false},
    };
    for (const auto& [from, to, holds] : cases) {
        SCOPED_TRACE(format("%d-%d-%d to %d", from.year, from.month, from.day, to.day));
        // Each case is a player of its own, whose last visit was before it.
        for (const char* key : {"ChangeDailyReward", "PrevDaySaveDailyReward"}) {
            for (const char* part : {"", "_Date", "_Due", "_Stamped"}) store().remove(std::string(key) + part);
        }
        // The cases also run backwards, from March 2028 to January 2027, so what the clock
        // remembers of a later date has to go as well.
        for (const char* key : {"TimerGameClock", "TimerClockLine", "TimerClockEarlierFrom", "TimerClockEarlierLine"}) {
            store().remove(key);
        }
        visitOn(from);
        // Set after the first visit, since a visit can start the row again. The claim then makes
        // it 3, which the second visit either keeps or puts back to 0.
        saveInt("CurrentAccessDay", 2);
        markDayRewardClaimed();
        visitOn(to);
        EXPECT_TRUE(isDayRewardOnOffer());
        EXPECT_EQ(claimedRewardDays(), holds ? 3 : 0);
    }
}

TEST_F(Days, AnUnclaimedRewardWaitsAndTheRowStartsAgainAfterTheSeventh) {
    visitOn({2027, 1, 5, 11});
    int day = 6;
    // Each round spans two dates: the first takes the 6th and 7th, the eighth the 20th and 21st.
    // The reward waits over the first date and is claimed on the second, so the row moves on by
    // one a round. The eighth count is the first again.
    for (const int count : {3, 2, 5, 3, 10, 5, 25, 3}) {
        visitOn({2027, 1, day++});
        visitOn({2027, 1, day});
        ASSERT_TRUE(isDayRewardOnOffer());
        EXPECT_EQ(dayRewardOnOffer().count, count);
        markDayRewardClaimed();
        visitOn({2027, 1, day++, 23});
        EXPECT_FALSE(isDayRewardOnOffer());
    }
}

TEST_F(Days, TheCountdownsFollowTheClockBothWays) {
    goTo({2027, 12, 31, 23, 59, 59});
    EXPECT_EQ(secondsUntilMidnight(), 1);
    goTo({2027, 1, 5});
    // At midnight itself a whole day is left, not zero.
    EXPECT_EQ(secondsUntilMidnight(), kSecondsPerDay);

    // A batch keeps what it has run when the clock goes back, and runs on once the clock is back where it was.
    goTo({2027, 1, 6});
    collectLollipops();
    goTo({2027, 1, 6, 3});
    // Three hours have run since midnight and one is left, so a batch takes four.
    EXPECT_EQ(lollipopSecondsLeft(), kSecondsPerHour);
    goTo({2027, 1, 6, 1});
    EXPECT_EQ(lollipopSecondsLeft(), kSecondsPerHour);
    // From 01:00 this only brings the clock back to 03:00, so the hour left does not shrink yet.
    // The next half hour is the first that counts.
    advanceClock(2 * kSecondsPerHour);
    EXPECT_EQ(lollipopSecondsLeft(), kSecondsPerHour);
    advanceClock(kSecondsPerHour / 2);
    EXPECT_EQ(lollipopSecondsLeft(), kSecondsPerHour / 2);
    advanceClock(kSecondsPerHour / 2);
    EXPECT_EQ(lollipopSecondsLeft(), 0);
    // A finished batch stays finished.
    goTo({2027, 1, 6, 1});
    EXPECT_EQ(lollipopSecondsLeft(), 0);
}

}  // namespace
