// Restaurant 26's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>

#include "restaurants/r26/t26_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r26;
using testing::ElementsAre;

namespace {

using Restaurant26Test = EngineTest;

// Level and shift are passed as the player counts them, so 10 and 3 mean the third shift of level
// 10. A reference comes back, not a copy, so callers hold the config in a named variable while
// they read the row.
const ShiftRow& row(const T26_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// One pass over the scripts checks two things: totals that move when a script gains or loses a
// dish, and a rule that each order must keep by itself. The trace names the shift for the second;
// a wrong total does not say which script caused it.
TEST_F(Restaurant26Test, ScriptsKeepTheirCountsAndOrderJuiceLast) {
    const T26_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    size_t orders = 0, dishes = 0, juices = 0;
    for (const ShiftRow& shift : config.tables().shifts) {
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        const auto script = parseOrders(shift.orders);
        // Every shift counts its customers.
        EXPECT_EQ(shift.limit.kind, kGoalCustomers);
        orders += script.size();
        for (const auto& order : script) {
            dishes += order.size();
            juices += static_cast<size_t>(std::ranges::count(order, kOrangeJuice));
            // Juice is always the last of an order.
            const auto juice = std::ranges::find(order, kOrangeJuice);
            EXPECT_TRUE(juice == order.end() ||
                        std::all_of(juice, order.end(), [](int r) { return r == kOrangeJuice; }));
        }
    }
    EXPECT_EQ(orders, 1512u);
    EXPECT_EQ(dishes, 3451u);
    EXPECT_EQ(juices, 824u);
}

// The steak dip is first asked for by the last customer but one of level 10's third shift: by then winning 10.1 has
// opened level 11, which brings the dip.
TEST_F(Restaurant26Test, TheLevelBeforeTheSteakDipEndsWithIt) {
    const T26_Cfg config;
    const auto tenThree = parseOrders(row(config, 10, 3).orders);
    // The size must be certain before the script is indexed: with 14 customers, 12 is the last but
    // one and 13 the last.
    ASSERT_EQ(tenThree.size(), 14u);
    // The juice after the dip also keeps the rule that juice closes an order.
    EXPECT_THAT(tenThree[12], ElementsAre(kSteakDip, kOrangeJuice));
    EXPECT_THAT(tenThree[13], ElementsAre(kSteakCheese, kTacos, kPastry));
}

TEST_F(Restaurant26Test, SetsItsTargets) {
    T26_Cfg config;
    const int base = config.levelBase();
    // Levels are handed over with the restaurant's base added, while the shift stays a plain
    // number from 1. The results are read from shared level state, not from a return value, so
    // each group of checks must follow its own call.
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(9, 8));
    EXPECT_FLOAT_EQ(CustWaitTime, 23);
    EXPECT_FLOAT_EQ(NextCustTime, 4.2f);
    EXPECT_FLOAT_EQ(FCustSpawn, 3);
    EXPECT_EQ(Multiplier, 10);

    config.setLevelTarget(base + 10, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers, kGoalNoBurn));
    EXPECT_FLOAT_EQ(NextCustTime, 3.75f);
    // The goal about lost customers has no number, so three types go with two values: 1499 coins
    // and 29 customers. The multiplier falls from the 10 seen with level 1's dish goal to 0 with
    // this coin goal.
    config.setLevelTarget(base + 23, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoLostCustomer));
    EXPECT_THAT(LevelGoalValue, ElementsAre(1499, 29));
    EXPECT_EQ(Multiplier, 0);
}

TEST_F(Restaurant26Test, AnswersItsLookUps) {
    const T26_Cfg config;
    // The ingredients are matched in order, so a table that lists the same three differently
    // fails.
    EXPECT_THAT(config.getIngredients(kSteakCheeseDip, true), ElementsAre(kSteakRaw, kDip, kCheese));
    EXPECT_EQ(config.getItemName(kFridge), "Fridge");
    EXPECT_EQ(config.getImageNameT(kSteakRaw), "T26_S_MeatRaw.png");
    EXPECT_EQ(config.getKeyIndex(4), 2);
    EXPECT_EQ(config.getHardLevelIndex(29), 3);
    // Level 30 is within the table and answers 0, next to level 29's 3; 0 here means no entry for
    // the level.
    EXPECT_EQ(config.getHardLevelIndex(30), 0);
    EXPECT_EQ(config.ExtraShiftIndex(28), 1);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));

    const auto narrow = config.getUpgradePOST(0);
    const auto wide = config.getUpgradePOST(1);
    // Both lists are indexed by item below, so each must first prove to have its 16 places.
    ASSERT_EQ(narrow.size(), 16u);
    ASSERT_EQ(wide.size(), 16u);
    EXPECT_EQ(wide[kMeatGriller], (engine::Vec2{219, 467}));
    EXPECT_EQ(wide[kTacosFilling], (engine::Vec2{190, 252}));
    EXPECT_EQ(wide[kPastryPlate], (engine::Vec2{465, 252}));
    EXPECT_EQ(wide[kSteakPlate], (engine::Vec2{909, 52}));
    EXPECT_EQ(narrow[kJuiceGlass], (engine::Vec2{330, 232}));
}

}  // namespace
