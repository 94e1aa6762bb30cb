// Restaurant 25's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>

#include "restaurants/r25/t25_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r25;
using testing::ElementsAre;

namespace {

using Restaurant25Test = EngineTest;

// Sums over the 90 scripts are compared with fixed totals, so a script that gains or loses a dish
// shows up here even when it still parses. A deliberate change to a script has to bring its new
// totals along.
TEST_F(Restaurant25Test, ScriptsKeepTheirCounts) {
    const T25_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    size_t orders = 0, dishes = 0, soups = 0, timed = 0;
    for (const ShiftRow& shift : config.tables().shifts) {
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        const auto script = parseOrders(shift.orders);
        orders += script.size();
        int held = 0;
        for (const auto& order : script) {
            held += static_cast<int>(order.size());
            // This counts bowls, not customers: an order with two soups adds two.
            soups += static_cast<size_t>(std::ranges::count(order, kSoupBowl));
            // From level 22 on, no customer may ask for a single dish. The check does not end the
            // loop, so the trace names each shift that breaks the rule.
            if (shift.level >= 22) {
                EXPECT_GE(order.size(), 2u);
            }
        }
        dishes += static_cast<size_t>(held);
        // The comparison gives a bool, which adds 1 for a shift limited by time and 0 for another;
        // 3 of the 90 are expected.
        timed += shift.limit.kind == kGoalTime;
    }
    EXPECT_EQ(orders, 1593u);
    EXPECT_EQ(dishes, 3388u);
    EXPECT_EQ(soups, 861u);
    EXPECT_EQ(timed, 3u);
}

TEST_F(Restaurant25Test, SetsItsTargets) {
    T25_Cfg config;
    const int base = config.levelBase();
    // Orders keep their own sequence.

    config.setLevelTarget(base + 1, 1);
    // The matcher fixes both length and order, and the two lists pair up by position: 11 dishes,
    // then 10 customers.
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(11, 10));
    EXPECT_FLOAT_EQ(CustWaitTime, 22);
    EXPECT_FLOAT_EQ(NextCustTime, 4.5f);
    EXPECT_FLOAT_EQ(FCustSpawn, 2.5f);
    EXPECT_EQ(Multiplier, 10);

    // Three goals come with two values: 37 belongs to the dishes and 75 to the time, while the
    // no-burn goal stands last and adds no number.
    config.setLevelTarget(base + 22, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalTime, kGoalNoBurn));
    EXPECT_THAT(LevelGoalValue, ElementsAre(37, 75));
    // Going back from three goals to two shows that a call replaces the lists; a goal left over
    // from the call before would fail the match.
    config.setLevelTarget(base + 2, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(129, 11));
    EXPECT_EQ(Multiplier, 0);
    EXPECT_FLOAT_EQ(NextCustTime, 4);
}

TEST_F(Restaurant25Test, AnswersItsLookUps) {
    const T25_Cfg config;
    EXPECT_THAT(config.getIngredients(kBreadCombo, true), ElementsAre(kBreadRaw, kMustard, kCucumber, kTomato));
    EXPECT_THAT(config.getIngredients(kSoupToast, true), ElementsAre(kSoup, kToastBread));
    EXPECT_EQ(config.getItemName(kToastBread), "Bread Storage");
    // Levels 0 and -1 lie below the first level and 31 just past the last, and each look-up has to
    // answer 0 for them.
    for (int level : {0, -1, 31}) {
        EXPECT_EQ(config.getKeyIndex(level), 0);
        EXPECT_EQ(config.getHardLevelIndex(level), 0);
        EXPECT_EQ(config.ExtraShiftIndex(level), 0);
    }
    EXPECT_EQ(config.getKeyIndex(8), 2);
    EXPECT_EQ(config.getKeyIndex(30), 1);
    EXPECT_EQ(config.getHardLevelIndex(8), 2);
    EXPECT_EQ(config.getHardLevelIndex(21), 3);
    // Level 22 is a real level and still answers 0, so a caller cannot take 0 as the sign of a
    // level out of range.
    EXPECT_EQ(config.getHardLevelIndex(22), 0);
    EXPECT_EQ(config.ExtraShiftIndex(27), 1);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));

    const auto narrow = config.getUpgradePOST(0);
    const auto wide = config.getUpgradePOST(1);
    // The size is asserted, not just expected, because the lines below index the list by item, and
    // a short list would be read past its end.
    ASSERT_EQ(narrow.size(), 15u);
    EXPECT_EQ(narrow[kBreadPlate], (engine::Vec2{215, 440}));
    EXPECT_EQ(narrow[kOven], (engine::Vec2{935, 242}));
    EXPECT_EQ(wide[kHerbDip], (engine::Vec2{935, 59}));
}

}  // namespace
