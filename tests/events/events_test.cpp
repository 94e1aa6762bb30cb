/*
 * Checks the rules that timed events share: when a restaurant earns a run, how the countdown
 * reads, what a clock set back does, and how gifts are credited and drawn. Each test moves the
 * clock or the restaurants' status by hand and then asks the event state. The fixture loads the
 * default configuration first, because the counters and timers start from it.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/startup.h"
#include "engine/core/clock.h"
#include "events/delivery/delivery_box.h"
#include "events/reward_popup.h"
#include "events/signature_dish/signature_dish.h"
#include "state/progress.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Events : public EngineTest {
protected:
    Events() {
        clearLoadDefaultPlistOnce();
        InitDefaultConfiguration();
    }

    static void arriveAt(int truck) {
        for (int open = 1; open <= truck; ++open) setTruckStatus(open, kTruckOpen);
        activateEvents();
    }
};

TEST_F(Events, ARestaurantReachedDuringARunEarnsNoFurtherRun) {
    arriveAt(3);
    EXPECT_FALSE(isEventActive(kEventSignatureDish, false));
    arriveAt(4);
    setSDEIngredientValue(1, 0);
    // Restaurant 5 is reached while the run from restaurant 4 goes on, so it is used up: arriving
    // there again after the end starts nothing. Restaurant 6 is new and does start a run.
    arriveAt(5);
    advanceClock(6 * kSecondsPerDay);
    endEventIfOver(kEventSignatureDish);
    arriveAt(5);
    EXPECT_TRUE(isEventActive(kEventSignatureDish, false));
    EXPECT_FALSE(isEventActive(kEventSignatureDish, true));
    EXPECT_EQ(getSDEIngredientValue(1), 7);

    arriveAt(6);
    EXPECT_TRUE(isEventActive(kEventSignatureDish, true));
    EXPECT_EQ(getSDEIngredientValue(1), 0);
}

TEST_F(Events, TheCountdownChangesItsFormInTheLastDay) {
    arriveAt(4);
    // The times must go down, as each step moves the clock forward to the next. 90060 seconds are
    // a day, an hour and a minute, and the minute is dropped; below 86400 the form changes to
    // hours and minutes.
    const std::pair<int, const char*> cases[] = {
        {90060, "1d 1h"}, {86400, "1d 0h"}, {86399, "23:59"}, {1, "00:00"}, {0, "Finished"}};
    for (const auto& [left, text] : cases) {
        advanceClock(timerSecondsLeft(kTimerSignatureDish) - left);
        EXPECT_EQ(eventCountdownText(kEventSignatureDish), text);
    }
}

// As a change of time zone does: the run goes on with the time it had left.
TEST_F(Events, AClockSetBackBeforeTheStartNeitherEndsNorLengthensARun) {
    arriveAt(4);
    advanceClock(10 * kSecondsPerMinute);
    const int left = eventSecondsLeft(kEventSignatureDish);
    // Ten minutes forward and an hour back puts the clock 50 minutes before the start.
    setClock(now() - kSecondsPerHour);
    EXPECT_EQ(eventSecondsLeft(kEventSignatureDish), left);
    EXPECT_TRUE(getTimerStatus(kTimerSignatureDish));
    EXPECT_TRUE(isEventActive(kEventSignatureDish, false));
}

TEST_F(Events, GiftsReachTheirCountersUpToTheTargets) {
    // Type 18 comes twice with 150, and the 300 stop at the bag's target of 200.
    for (const Gift gift : {Gift{kGiftServeOne, 2}, {18, 150}, {18, 150}, {14, 3}, {14, 12}, {15, 999}, {21, 5}}) {
        creditGift(gift);
    }
    EXPECT_EQ(getBoosterCount(kBoosterServeOne), 2);
    EXPECT_EQ(DeliveryBoxScoreGet(2), 200);
    EXPECT_EQ(getSDEIngredientValue(2), 5 + 12);
    EXPECT_EQ(getSDEIngredientValue(3), 200);
    EXPECT_THAT(unfilledBags(), ElementsAre(1, 3, 4));
}

TEST_F(Events, RewardsOfferOnlyWhatIsStillWanted) {
    arriveAt(4);
    for (const int bag : {1, 2, 4}) DeliveryBoxScoreINC(bag, 200);
    setSDEIngredientValue(4, 300);

    std::set<int> offered;
    std::set<int> fromBagTwo;
    // Enough draws for every possible type to turn up. The sets are then compared exactly, so a
    // missing type fails as much as an unwanted one.
    for (int draw = 0; draw < 300; ++draw) {
        for (const Gift gift : drawRewardCards(5, {2, 4})) offered.insert(gift.type);
        fromBagTwo.insert(drawBagGifts(2)[1].type);
    }
    EXPECT_THAT(offered, ElementsAre(1, 2, 5, 6, 7, 10, 11, 14, 19));
    EXPECT_THAT(fromBagTwo, ElementsAre(kGiftInstantCook, 17, 19, 20));
}

}  // namespace
