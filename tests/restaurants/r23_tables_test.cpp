// Restaurant 23's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

#include "restaurants/r23/t23_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r23;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant23Test = EngineTest;

// For each level, how many orders of one, two and three dishes each of its three scripts holds.
struct LevelSizes {
    int level;
    // The outer index is the shift less one, the inner one the number of dishes less one. Level
    // 1's third entry, {5, 3, 0}, means 5 single orders and 3 pairs: 8 customers and 11 dishes.
    std::array<int, 3> sizes[3];
};

// clang-format off
const LevelSizes kSizes[] = {
    { 1, {{6, 2, 0}, {6, 2, 0}, {5, 3, 0}}},
    { 2, {{5, 4, 0}, {5, 4, 0}, {4, 6, 0}}},
    { 3, {{5, 5, 0}, {5, 6, 0}, {4, 8, 0}}},
    { 4, {{5, 8, 0}, {6, 7, 0}, {6, 7, 0}}},
    { 5, {{7, 7, 0}, {5, 9, 0}, {5, 9, 1}}},
    { 6, {{6, 8, 0}, {3, 11, 1}, {2, 13, 0}}},
    { 7, {{3, 12, 1}, {4, 10, 2}, {2, 12, 2}}},
    { 8, {{3, 12, 1}, {1, 13, 2}, {0, 15, 0}}},
    { 9, {{3, 7, 0}, {1, 15, 1}, {0, 11, 6}}},
    {10, {{0, 14, 3}, {0, 14, 3}, {0, 12, 6}}},
    {11, {{0, 14, 4}, {1, 12, 4}, {0, 8, 2}}},
    {12, {{0, 9, 9}, {0, 9, 8}, {0, 10, 8}}},
    {13, {{0, 12, 6}, {0, 10, 6}, {0, 9, 6}}},
    {14, {{0, 11, 8}, {0, 11, 8}, {0, 13, 5}}},
    {15, {{1, 10, 6}, {0, 10, 8}, {0, 9, 10}}},
    {16, {{0, 11, 8}, {0, 10, 9}, {0, 11, 9}}},
    {17, {{1, 11, 8}, {0, 10, 10}, {0, 9, 5}}},
    {18, {{0, 12, 8}, {0, 10, 11}, {0, 9, 3}}},
    {19, {{0, 12, 10}, {0, 8, 5}, {0, 13, 8}}},
    {20, {{0, 9, 11}, {0, 12, 12}, {0, 12, 12}}},
    {21, {{0, 13, 10}, {0, 14, 9}, {0, 8, 8}}},
    {22, {{0, 12, 13}, {0, 12, 13}, {0, 10, 5}}},
    {23, {{0, 14, 10}, {0, 13, 11}, {0, 14, 11}}},
    {24, {{0, 14, 13}, {0, 16, 11}, {0, 9, 6}}},
    {25, {{0, 8, 7}, {0, 11, 11}, {0, 8, 5}}},
    {26, {{0, 15, 13}, {0, 10, 16}, {0, 5, 7}}},
    {27, {{0, 12, 7}, {0, 16, 10}, {0, 15, 0}}},
    {28, {{0, 18, 11}, {0, 15, 15}, {0, 8, 9}}},
    {29, {{0, 12, 10}, {0, 10, 7}, {0, 10, 7}}},
    {30, {{0, 14, 14}, {0, 10, 10}, {0, 9, 7}}},
    {31, {{0, 5, 9}, {0, 9, 12}, {0, 6, 4}}},
    {32, {{0, 11, 18}, {0, 8, 4}, {0, 7, 8}}},
    {33, {{0, 14, 7}, {0, 15, 15}, {0, 11, 11}}},
    {34, {{0, 9, 7}, {0, 11, 10}, {0, 10, 10}}},
    {35, {{0, 8, 10}, {0, 9, 8}, {0, 8, 6}}},
    {36, {{0, 8, 5}, {0, 9, 7}, {0, 7, 5}}},
    {37, {{0, 15, 10}, {0, 12, 10}, {0, 7, 6}}},
    {38, {{0, 5, 6}, {0, 10, 13}, {0, 4, 7}}},
    {39, {{0, 8, 10}, {0, 5, 5}, {0, 8, 8}}},
    {40, {{0, 6, 6}, {0, 9, 9}, {0, 6, 4}}},
};
// clang-format on

// The shift where each dish is first ordered, the customer there who first asks for it (from 1) and that customer's
// whole order.
struct FirstOrder {
    int recipe;
    int level;
    int shift;
    // Counts from 1, so the test adds 1 to the offset it finds. The 18 of kCake2Cream is the last
    // customer of level 12's first script, which has 9 pairs and 9 triples.
    int customer;
    // Dishes stand in the order in which the script lists them, repeats included, since the
    // vectors are compared element by element.
    std::vector<int> order;
};
// clang-format off
const FirstOrder kFirstOrders[] = {
    {kPie,                   1, 1, 1, {kPie}},
    {kPieStrawberry,         5, 1, 1, {kPieStrawberry}},
    {kPieStrawberryFruits,  10, 1, 1, {kPieStrawberryFruits, kBreadLemon}},
    {kPieBerryCream,        17, 1, 1, {kPieBerryCream}},
    {kWatermelonJuice,       1, 1, 2, {kWatermelonJuice}},
    {kBread,                 3, 1, 1, {kBread}},
    {kBreadLemon,            7, 1, 1, {kBreadLemon}},
    {kBreadSauce,           15, 1, 1, {kBreadSauce}},
    {kBreadLemonSauce,      15, 1, 4, {kBreadLemonSauce, kBreadLemonSauce}},
    {kCake1,                 9, 1, 1, {kCake1, kCake1}},
    {kCake1Cream,           12, 1, 1, {kCake1Cream, kCake1Cream}},
    {kCake1Berries,         19, 1, 1, {kCake1Berries, kCake1Berries}},
    {kCake1Both,            19, 1, 5, {kCake1Both, kBreadLemonSauce}},
    {kCake2,                 9, 1, 3, {kCake2, kCake2}},
    {kCake2Cream,          12, 1, 18, {kCake1Cream, kCake2Cream, kCake3Cream}},
    {kCake3Cream,          12, 1, 18, {kCake1Cream, kCake2Cream, kCake3Cream}},
    {kCake2Berries,         19, 1, 4, {kCake2Berries, kCake2Berries, kCake2Berries}},
    {kCake2Both,            19, 2, 2, {kCake1Berries, kCake2Both, kWatermelonJuice}},
    {kCake3,                 9, 2, 6, {kCake3, kCake3}},
    {kCake3Berries,         19, 3, 8, {kCake2Berries, kCake3Berries}},
    {kCake3Both,           21, 1, 14, {kCake2Both, kCake3Both}},
};
// clang-format on

// The coin shifts that ask more than their dishes and tips pay, so that the combos of quick serving make up the rest:
// level 2's third, which only pies and juice can pay, and level 28's second, whose script stands as given.
const std::set<std::pair<int, int>> kShortOfTheirGoal = {{2, 3}, {28, 2}};

// Takes level and shift counted from 1. It also gives the tests a short name that stays usable
// where a local variable is called shiftRow.
const ShiftRow& row(const T23_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// Adds the top level's coins and one coin of tip for each ingredient. The recipe id is brought
// down by kFirstRecipe to index a table that starts at 0, so the caller must pass a real recipe
// id.
int valueAtTop(const RestaurantTables& tables, int recipe) {
    int coins = 0;
    for (int item : tables.recipes[static_cast<size_t>(recipe - kFirstRecipe)].ingredients) {
        coins += tables.items[static_cast<size_t>(item)].coins.back() + 1;
    }
    return coins;
}

TEST_F(Restaurant23Test, ScriptsKeepTheirSizes) {
    const T23_Cfg config;
    for (const LevelSizes& level : kSizes) {
        // Shifts are numbered from 1 like the rows of the table, and the 1 is taken off again only
        // where the expected sizes are indexed.
        for (int shift = 1; shift <= 3; ++shift) {
            SCOPED_TRACE(testing::Message() << level.level << "." << shift);
            const ShiftRow& shiftRow = row(config, level.level, shift);
            // Confirms that the look-up gave the row that was asked for, so that sizes are not
            // compared with those of some other shift.
            ASSERT_EQ(shiftRow.level, level.level);
            ASSERT_EQ(shiftRow.shift, shift);
            const auto orders = parseOrders(shiftRow.orders);
            std::array<int, 3> sizes{};
            for (const auto& order : orders) {
                // These two limits protect the index below: a size of 0 would wrap round and a
                // size of 4 would fall outside the three counters.
                ASSERT_GE(order.size(), 1u);
                ASSERT_LE(order.size(), 3u);
                ++sizes[order.size() - 1];
            }
            // The three counts together also fix the script's length, so a customer added or
            // removed fails here even without a separate check of the length.
            EXPECT_EQ(sizes, level.sizes[static_cast<size_t>(shift - 1)]);
        }
    }
}

TEST_F(Restaurant23Test, EachDishIsFirstOrderedByItsCustomer) {
    const T23_Cfg config;
    for (const FirstOrder& first : kFirstOrders) {
        // The loop reuses the same checks for all the dishes, so the trace names the recipe id in
        // the message of a failure.
        SCOPED_TRACE(testing::Message() << "dish " << first.recipe);
        const auto orders = parseOrders(row(config, first.level, first.shift).orders);
        // The count serves as a condition: any number above zero ends the search at the first
        // customer who wants the dish.
        const auto at =
            std::ranges::find_if(orders, [&](const auto& o) { return std::ranges::count(o, first.recipe); });
        // Must be an assertion that ends the test, because the end of the script cannot be
        // dereferenced for the comparison of the whole order.
        ASSERT_NE(at, orders.end());
        // The offset starts at 0 and the table at 1: a dish wanted by the first customer has
        // offset 0 and gives 1.
        EXPECT_EQ(at - orders.begin() + 1, first.customer);
        EXPECT_EQ(*at, first.order);
    }
}

// At the top upgrade levels the dishes that come, with a coin of tip for each ingredient, pay what a coin goal asks,
// but for the two shifts that leave the rest to combos.
TEST_F(Restaurant23Test, CoinGoalsArePaidByTheirScripts) {
    const T23_Cfg config;
    const auto& tables = config.tables();
    // The dearest dish, a creamed pie with fruit, pays 27 with its tip.
    EXPECT_EQ(valueAtTop(tables, kPieStrawberryFruits), 27);
    // A set of level and shift, so that all the short shifts are reported in one comparison
    // instead of at the first one found.
    std::set<std::pair<int, int>> short_;
    for (const ShiftRow& shift : tables.shifts) {
        // Goals of dishes or likes are not measured in coins and have nothing to compare with this
        // sum.
        if (shift.goal.kind != kGoalCoins) continue;
        int coins = 0;
        for (const auto& order : parseOrders(shift.orders)) {
            for (int recipe : order) coins += valueAtTop(tables, recipe);
        }
        // A script that pays exactly its goal is not short, as the comparison is strict.
        if (coins < shift.goal.value) short_.insert({shift.level, shift.shift});
    }
    // The sets must be equal, which works both ways: a shift that newly falls short fails, and so
    // does a listed shift that has come to pay its goal. Changing coins, recipes, scripts or goals
    // may therefore call for an update of kShortOfTheirGoal.
    EXPECT_EQ(short_, kShortOfTheirGoal);
}

TEST_F(Restaurant23Test, SetsItsTargets) {
    T23_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    // The script for this shift, {6, 2, 0} in kSizes, has the same 8 customers.
    EXPECT_THAT(LevelGoalValue, ElementsAre(89, 8));
    EXPECT_FLOAT_EQ(CustWaitTime, 22);
    EXPECT_FLOAT_EQ(NextCustTime, 4.2f);
    EXPECT_FLOAT_EQ(FCustSpawn, 3);
    EXPECT_EQ(Multiplier, 0);
    config.setLevelTarget(base + 1, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers, kGoalNoLostCustomer));
    // The script holds 5 + 2 * 3 = 11 dishes for its 8 customers, so the goal of 10 leaves one
    // dish to spare.
    EXPECT_THAT(LevelGoalValue, ElementsAre(10, 8));
    // The same level gave 0 for its first shift, so the value depends on the shift and not on the
    // level alone; here it goes with a goal of dishes instead of coins.
    EXPECT_EQ(Multiplier, 10);
    config.setLevelTarget(base + 22, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalLikes, kGoalTime, kGoalNoDustbin));
    EXPECT_THAT(LevelGoalValue, ElementsAre(14, 70));
    config.setLevelTarget(base + 25, 1);
    EXPECT_FLOAT_EQ(CustWaitTime, 29);
    // Shifts start at 1, so 0 names none. The goal kinds must then be empty and Multiplier 0, with
    // nothing kept from the calls before.
    config.setLevelTarget(base + 1, 0);
    EXPECT_THAT(LevelGoalType, IsEmpty());
    EXPECT_EQ(Multiplier, 0);
}

TEST_F(Restaurant23Test, AnswersItsLookUps) {
    const T23_Cfg config;
    EXPECT_THAT(config.getIngredients(kCake2, true), ElementsAre(kCakeBase));
    // The second and third cakes share the one base, so the ingredients alone do not show which of
    // them was ordered.
    EXPECT_THAT(config.getIngredients(kCake3, false), ElementsAre(kCakeBase));
    EXPECT_THAT(config.getIngredients(kPieBerryCream, false), ElementsAre(kPieRaw, kPieCream));
    EXPECT_EQ(config.getItemName(kWatermelonJuice), "Watermelon Juice");
    EXPECT_EQ(config.getKeyIndex(6), 2);
    // No level of this restaurant has another answer than 0, and the level is printed with a
    // failure to show which one broke this.
    for (int level = 1; level <= 40; ++level) EXPECT_EQ(config.getHardLevelIndex(level), 0) << level;
    // The neighbours 31 and 32 pin the place where the answer changes.
    EXPECT_EQ(config.ExtraShiftIndex(32), 1);
    EXPECT_EQ(config.ExtraShiftIndex(31), 0);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30, 40));
    const auto cards = config.getUpgradePOST(0);
    const auto pictures = config.getUpgradePOST(5);
    // The items are used as indices below, so a shorter list has to stop the test first.
    ASSERT_EQ(cards.size(), 17u);
    EXPECT_EQ(cards[kPieCream], (engine::Vec2{630, 32}));
    // The picture lies 20 further along both axes than its card: 630 + 20 = 650 and 32 + 20 = 52.
    // Moving a card means moving its picture by the same amount.
    EXPECT_EQ(pictures[kPieCream], (engine::Vec2{650, 52}));
    EXPECT_EQ(pictures[kBreadPlate], (engine::Vec2{190, 452}));
    EXPECT_EQ(pictures[kPieOven], (engine::Vec2{330, 452}));
    EXPECT_THAT(config.tables().items[kPieCream].price, ElementsAre(0, 1801));
    // The second entry is smaller than the first, 19 after 20, so code must not assume that the
    // values rise along the list.
    EXPECT_THAT(config.tables().items[kBreadPan].burn, ElementsAre(20, 19));
}

}  // namespace
