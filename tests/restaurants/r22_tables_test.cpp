// Restaurant 22's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "restaurants/r22/t22_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r22;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant22Test = EngineTest;

// What a dish brings at the top upgrade level, with the coin of tip that each of its ingredients earns.
int bestPay(const T22_Cfg& config, int recipe) {
    // Asks the config for the ingredients, so no recipe id has to be turned into a table index
    // here. The last entry of coins belongs to the top upgrade level.
    int pay = 0;
    for (int item : config.getIngredients(recipe, false)) {
        pay += config.tables().items[static_cast<size_t>(item)].coins.back() + 1;
    }
    return pay;
}

TEST_F(Restaurant22Test, ScriptsKeepTheirShapeAndCanMeetTheirCoinGoals) {
    const T22_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    // Gathers the dishes of a level's three shifts; the set keeps each one once, however often it
    // is ordered.
    std::map<int, std::set<int>> dishesOfLevel;
    size_t orders = 0, dishes = 0, pairs = 0, triples = 0;
    for (const ShiftRow& shift : config.tables().shifts) {
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        const auto script = parseOrders(shift.orders);
        ASSERT_GE(script.size(), 8u);
        ASSERT_LE(script.size(), 30u);
        // Both sums start again for each shift, because a goal is measured against its own script
        // alone.
        int held = 0, pay = 0;
        for (const auto& order : script) {
            ASSERT_GE(order.size(), 1u);
            ASSERT_LE(order.size(), 3u);
            pairs += order.size() == 2;
            triples += order.size() == 3;
            for (int recipe : order) {
                dishesOfLevel[shift.level].insert(recipe);
                pay += bestPay(config, recipe);
            }
            held += static_cast<int>(order.size());
        }
        orders += script.size();
        dishes += static_cast<size_t>(held);
        // A fully upgraded kitchen that serves every customer reaches the coin goal with room to spare.
        if (shift.goal.kind == kGoalCoins) {
            // Multiplying before dividing keeps the margin in whole numbers: a goal of 129 gives
            // 13545 / 100 = 135, while 105 / 100 alone would be 1 and leave no margin.
            EXPECT_GE(pay, shift.goal.value * 105 / 100);
        }
    }
    EXPECT_EQ(orders, 1561u);
    // With 815 pairs and 656 triples, 90 of the 1561 orders are single, and 90 + 1630 + 1968 =
    // 3688 dishes.
    EXPECT_EQ(dishes, 3688u);
    EXPECT_EQ(pairs, 815u);
    EXPECT_EQ(triples, 656u);
    // A level without any dishes would get an empty set from the index operator and fail with size
    // 0.
    for (int level = 16; level <= 30; ++level) EXPECT_EQ(dishesOfLevel[level].size(), 9u) << level;
    // A set runs in ascending order, so the dishes are listed by id and not by first appearance.
    EXPECT_THAT(dishesOfLevel[4], ElementsAre(kPie, kChocolateShake, kPlainPancake));
}

TEST_F(Restaurant22Test, SetsItsTargets) {
    T22_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 2, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoDustbin));
    EXPECT_THAT(LevelGoalValue, ElementsAre(129, 9));
    EXPECT_FLOAT_EQ(CustWaitTime, 22);
    EXPECT_FLOAT_EQ(NextCustTime, 4);
    EXPECT_FLOAT_EQ(FCustSpawn, 2);
    // The coin goal goes with a Multiplier of 0, while the likes goal below gives 10.
    EXPECT_EQ(Multiplier, 0);

    config.setLevelTarget(base + 6, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalLikes, kGoalTime));
    EXPECT_THAT(LevelGoalValue, ElementsAre(15, 70));
    EXPECT_EQ(Multiplier, 10);
    config.setLevelTarget(base + 1, 2);
    EXPECT_FLOAT_EQ(NextCustTime, 4.25f);
    config.setLevelTarget(base + 8, 3);
    EXPECT_FLOAT_EQ(CustWaitTime, 26);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoBurn));

    // Level 31 lies past the thirty levels. Both goal lists must come out empty, so that the three
    // goals of the call before do not linger.
    config.setLevelTarget(base + 31, 1);
    EXPECT_THAT(LevelGoalType, IsEmpty());
    EXPECT_THAT(LevelGoalValue, IsEmpty());
    EXPECT_EQ(Multiplier, 0);
}

TEST_F(Restaurant22Test, AnswersItsLookUps) {
    const T22_Cfg config;
    EXPECT_EQ(config.levelBase(), 650);
    EXPECT_THAT(config.getIngredients(kPancakeKiwi, true), ElementsAre(kPancake, kChocolate, kFruit));
    // Both fruit pancakes use the same kFruit, so their ingredient lists cannot tell them apart.
    EXPECT_EQ(config.getIngredients(kPancakeStrawberry, false), config.getIngredients(kPancakeKiwi, true));
    EXPECT_THAT(config.getIngredients(kChocolateShake, true), ElementsAre(kShakeGlass));
    EXPECT_EQ(config.getItemName(kShakeMixer), "Mixture");
    EXPECT_EQ(config.tables().items[kFruit].price.size(), 2u);
    EXPECT_EQ(config.getKeyIndex(3), 1);
    EXPECT_EQ(config.getKeyIndex(11), 2);
    EXPECT_EQ(config.getHardLevelIndex(30), 3);
    EXPECT_EQ(config.getHardLevelIndex(29), 0);
    EXPECT_EQ(config.ExtraShiftIndex(23), 1);
    EXPECT_EQ(config.ExtraShiftIndex(22), 0);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));

    const auto cards = config.getUpgradePOST(0);
    const auto raised = config.getUpgradePOST(5);
    // The items serve as indices into the cards below, so the length is asserted first.
    ASSERT_EQ(cards.size(), 18u);
    // Arguments 1 and 5 give the same positions, which differ from those for 0.
    EXPECT_EQ(raised, config.getUpgradePOST(1));
    EXPECT_EQ(cards[kChocolate], (engine::Vec2{180, 232}));
    EXPECT_EQ(raised[kPancakeMaker], (engine::Vec2{980, 52}));
}

}  // namespace
