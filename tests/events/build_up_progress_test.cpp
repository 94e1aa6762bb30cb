/*
 * Checks when a run of the build-up event starts, what a new run wipes, when the event list marks
 * it, and which items and orders its restaurant has. The tests put the game into a state with
 * reach() and the plain setters, then read it back through the event's own getters. All of this
 * state is global, so the fixture launches the game before each test touches it.
 */
#include "events/build_up/build_up_progress.h"

#include <gtest/gtest.h>

#include "event_restaurant/kitchen/bue_t1_cfg.h"
#include "events/build_up/decor_objects.h"
#include "playtest/driver.h"
#include "playtest/progress.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/timers.h"

using playtest::reach;

namespace {

class BuildUp : public testing::Test {
protected:
    // The session member is built before this body runs, so launch() already has it.
    BuildUp() { playtest::launch(); }

    playtest::Session session;
};

TEST_F(BuildUp, RunsOnceForEachNewRestaurantFromTheTenthAndStartsAfresh) {
    reach(9, 1);
    activateBUEvent();
    EXPECT_FALSE(isEventActive(kEventBuildUp, true));

    reach(kEventTruck, 12);
    ASSERT_TRUE(isEventActive(kEventBuildUp, true));
    clearResortForNewRun();
    setTruckTotalStar(kEventTruck, 3);
    setTruckTotalCap(kEventTruck, 11);
    BUE_setObjectUpgradeNo(kDecorPool, 2);
    setMilestoneCollected(1);
    // Stopping the timer ends the run, so the next two calls ask for one with no newly reached
    // restaurant. None may start, and the pool keeps its 2 upgrades.
    setTimerStatus(kTimerBuildUp, false);
    activateBUEvent();
    clearResortForNewRun();
    EXPECT_FALSE(isEventActive(kEventBuildUp, true));
    EXPECT_EQ(BUE_getObjectUpgradeNo(kDecorPool), 2);

    reach(11, 1);
    activateBUEvent();
    clearResortForNewRun();
    // Restaurant 11 is new since the last run, so a run starts afresh: level 1, no stars, caps or
    // decor. The collected milestone outlasts the reset.
    EXPECT_TRUE(isEventActive(kEventBuildUp, true));
    EXPECT_EQ(getReachLevel(kEventTruck), 1);
    EXPECT_EQ(getTruckSubLevel(kEventTruck, 5), 0);
    EXPECT_EQ(getTruckTotalStar(kEventTruck) + getTruckTotalCap(kEventTruck), 0);
    EXPECT_EQ(BUE_getObjectUpgradeNo(kDecorPool), kUnbuilt);
    EXPECT_TRUE(isMilestoneCollected(1));
}

TEST_F(BuildUp, TheListIsMarkedOnlyWhileSomethingCanBeBuilt) {
    reach(kEventTruck, 5);
    EXPECT_FALSE(isEventExclamation(kEventBuildUp));
    setTruckTotalStar(kEventTruck, 1);
    EXPECT_TRUE(isEventExclamation(kEventBuildUp));
    // With these three built, a single star buys nothing more, so the mark has to go.
    for (const DecorId cheap : {kDecorFloor, kDecorTree, kDecorTube}) BUE_setObjectUpgradeNo(cheap, 1);
    EXPECT_FALSE(isEventExclamation(kEventBuildUp));
}

TEST_F(BuildUp, ItemsRiseWithTheLevelsReached) {
    using namespace bue;
    struct Case {
        int reached, grill, fridge, candyMaker;
    };
    // Naming Case in the first element is enough to fix the type of the whole list. A level of -1
    // means the item is not there yet: the fridge goes from -1 to 1 between levels 1 and 3.
    for (const Case& each : {Case{1, 1, -1, -1}, {3, 1, 1, -1}, {4, 2, 1, -1}, {8, 3, 2, -1}, {40, 3, 3, 3}}) {
        SCOPED_TRACE(each.reached);
        reach(kEventTruck, each.reached);
        EXPECT_EQ(CMNGetItemDetails(kGrill, kEventTruck).level, each.grill);
        EXPECT_EQ(CMNGetItemDetails(kFridge, kEventTruck).level, each.fridge);
        EXPECT_EQ(CMNGetItemDetails(kCandyMaker, kEventTruck).level, each.candyMaker);
    }
}

// The table is restaurant 6's, so a change there must not go unnoticed here.
TEST_F(BuildUp, OrdersItsOwnDishes) {
    reach(kEventTruck, 1);
    restaurantConfig(kEventTruck).generateOrders(40, 2);
    const std::vector<std::vector<int>> script{
        {501, 503},      {507, 510},      {506, 506, 505}, {510, 510},      {503, 503},
        {501, 507, 505}, {506, 506, 506}, {508, 508},      {504, 503, 505}, {}};
    EXPECT_EQ(std::vector(CustOrder.begin(), CustOrder.begin() + 10), script);
}

}  // namespace
