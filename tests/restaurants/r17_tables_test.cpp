// Restaurant 17's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include "restaurants/r17/t17_cfg.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r17;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant17Test = EngineTest;

// A shift against the clock has eleven to eighteen orders.
TEST_F(Restaurant17Test, ATimedShiftHasElevenToEighteenOrders) {
    const T17_Cfg config;
    for (const ShiftRow& row : config.tables().shifts) {
        // A shift counts as timed here when its limit is anything but a number of customers, so a
        // new kind of limit would fall under the eleven to eighteen rule too.
        if (row.limit.kind == kGoalCustomers) continue;
        SCOPED_TRACE(testing::Message() << "shift " << row.level << "." << row.shift);
        const auto orders = parseOrders(row.orders);
        EXPECT_GE(orders.size(), 11u);
        EXPECT_LE(orders.size(), 18u);
    }
}

TEST_F(Restaurant17Test, ATutorialShiftOpensWithTheDishItTeaches) {
    const T17_Cfg config;
    const auto firstOrder = [&](int level) {
        // Three rows stand for each level, so level 13 opens at row (13 - 1) * 3 = 36. The plain
        // auto return copies the first order out, which matters because the parsed list is a
        // temporary.
        return parseOrders(config.tables().shifts[static_cast<size_t>(level - 1) * 3].orders).front();
    };
    EXPECT_THAT(firstOrder(1), ElementsAre(kRoll));
    EXPECT_THAT(firstOrder(3), ElementsAre(kSausage));
    EXPECT_THAT(firstOrder(13), ElementsAre(kCookies));
}

TEST_F(Restaurant17Test, SetsTheLastShiftsTargetsWithItsSpecialGoal) {
    T17_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 30, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalTime, kGoalNoDustbin));
    // Three goal types stand against two values: 27 belongs to the dishes and 55 to the time,
    // while the goal about the dustbin adds no number.
    EXPECT_THAT(LevelGoalValue, ElementsAre(27, 55));
    EXPECT_FLOAT_EQ(NextCustTime, 5);
    EXPECT_FLOAT_EQ(FCustSpawn, 3);
    EXPECT_EQ(Multiplier, 10);
}

TEST_F(Restaurant17Test, AnswersItsLookUps) {
    const T17_Cfg config;
    EXPECT_THAT(config.getIngredients(kCreamKiwiRoll, false), ElementsAre(kRollDough, kCream, kKiwi));
    EXPECT_EQ(config.getItemName(kMojito), config.getItemName(kMojitoGlass));
    EXPECT_EQ(config.getKeyIndex(5), 2);
    EXPECT_EQ(config.getHardLevelIndex(30), 3);
    EXPECT_EQ(config.getHardLevelIndex(17), 0);
    EXPECT_EQ(config.ExtraShiftIndex(26), 1);
    EXPECT_EQ(config.getUpgradePOST(1)[11].y, 52);
    EXPECT_EQ(config.getUpgradePOST(0)[5].x, 180);
    // The lists of one item differ in length, here two prices and no cook entry, so an index that
    // suits one list may run past the end of another.
    EXPECT_THAT(config.tables().items[kYellowSauce].price, ElementsAre(0, 3499));
    EXPECT_THAT(config.tables().items[kYellowSauce].cook, IsEmpty());
}

}  // namespace
