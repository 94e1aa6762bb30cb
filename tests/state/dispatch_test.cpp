/*
 * Checks dish pay, upgrade affordability and extra shifts against saved state that the fixture
 * resets for each test, with restaurant 1 running and level 10 reached.
 */
#include "state/dispatch.h"

#include "app/startup.h"
#include "state/progress.h"
#include "state/stored.h"
#include "support/engine_test.h"

namespace {

class Dispatch : public EngineTest {
protected:
    Dispatch() {
        clearLoadDefaultPlistOnce();
        InitDefaultConfiguration();
        selectRunningTruck(1);
        setReachLevel(1, 10);
        CMNCfgOnLevelScreen(1);
    }
};

TEST_F(Dispatch, DishesPayByTheLevelsOfTheirIngredients) {
    EXPECT_EQ(getActivityCoin(504), 10);
    setItemLevel(1, 0, 9);
    // The update brings the stored 9 down to 2, and the dish then pays 12 instead of 10.
    CMNUpdateItemLevel();
    EXPECT_EQ(getItemLevel(1, 0), 2);
    EXPECT_EQ(getActivityCoin(504), 12);
}

TEST_F(Dispatch, DiamondsMakeUpForMissingCoins) {
    // The cheapest upgrade costs 198.
    struct Case {
        int coins;
        int diamonds;
        bool affordable;
    };
    // At 100 coins the price is 98 short: three diamonds do not cover that, four do.
    for (const Case& c : {Case{198, 0, true}, {197, 0, false}, {197, 1, true}, {100, 3, false}, {100, 4, true}}) {
        saveInt("HGameCoin", c.coins);
        saveInt("HGameDiamond", c.diamonds);
        EXPECT_EQ(isUpgradeAvailable(1, true), c.affordable) << c.coins << " coins, " << c.diamonds << " diamonds";
    }
}

TEST_F(Dispatch, AnExtraShiftOpensWithEveryShiftBetweenItsKeyStations) {
    for (int level = 4; level <= 9; ++level) setTruckSubLevel(1, level, 3);
    EXPECT_FALSE(CMNGetExtraShiftEnable({1}, 5));
    // Levels 4 to 9 alone leave shift 5 shut; it also needs level 10.
    setTruckSubLevel(1, 10, 3);
    EXPECT_TRUE(CMNGetExtraShiftEnable({1}, 5));
    EXPECT_FALSE(CMNGetExtraShiftEnable({1}, 2));
    EXPECT_FALSE(CMNGetExtraShiftEnable({1}, 10));
}

TEST_F(Dispatch, ANumberThatIsNoRestaurantIsHarmless) {
    selectRunningTruck(47);
    // An unlisted number still gets a pair of key stations, while dish lookups yield zero and an
    // empty name.
    EXPECT_EQ(CMNGetKeyStations(47), (std::vector{3, 10}));
    EXPECT_EQ(getActivityCoin(502), 0);
    EXPECT_EQ(getItemImageName(502), "");
}

}  // namespace
