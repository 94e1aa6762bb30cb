// Restaurant 19's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>

#include "restaurants/r19/t19_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r19;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant19Test = EngineTest;

// clang-format off
const LevelMix kMixes[] = {
    { 1, {7, 7, 8}, {13, 9, 0}, {1, 9}},
    { 2, {8, 9, 10}, {15, 12, 0}, {1, 9}},
    { 3, {9, 10, 10}, {12, 17, 0}, {1, 6, 9, 13}},
    { 4, {12, 10, 12}, {15, 19, 0}, {1, 6, 9, 13}},
    { 5, {11, 15, 12}, {12, 26, 0}, {1, 6, 9, 10, 13}},
    { 6, {10, 12, 15}, {4, 31, 2}, {1, 6, 9, 10, 13}},
    { 7, {12, 13, 14}, {6, 26, 7}, {1, 2, 5, 6, 9, 10, 13}},
    { 8, {14, 15, 14}, {6, 26, 11}, {1, 2, 5, 6, 9, 10, 13}},
    { 9, {16, 15, 14}, {6, 28, 11}, {1, 2, 5, 6, 9, 11, 12, 13}},
    {10, {16, 18, 16}, {1, 39, 10}, {1, 2, 5, 6, 9, 10, 11, 12, 13}},
    {11, {17, 17, 14}, {2, 36, 10}, {1, 2, 5, 6, 9, 10, 11, 12, 13}},
    {12, {18, 16, 16}, {1, 33, 16}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {13, {18, 17, 12}, {3, 30, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {14, {18, 18, 15}, {4, 32, 15}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {15, {15, 20, 20}, {0, 37, 18}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {16, {18, 18, 15}, {0, 32, 19}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {17, {18, 20, 15}, {1, 33, 19}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {18, {21, 25, 17}, {0, 35, 28}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {19, {20, 22, 16}, {2, 30, 26}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {20, {14, 24, 16}, {1, 31, 22}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {21, {25, 21, 14}, {0, 35, 25}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {22, {18, 18, 13}, {0, 28, 21}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {23, {18, 14, 14}, {1, 26, 19}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {24, {16, 16, 15}, {1, 26, 20}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {25, {18, 23, 14}, {0, 32, 23}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {26, {14, 15, 12}, {1, 23, 17}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {27, {19, 15, 13}, {0, 27, 20}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {28, {13, 17, 13}, {0, 24, 19}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {29, {16, 12, 14}, {0, 20, 22}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {30, {13, 18, 17}, {0, 22, 26}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
};
// clang-format on

const ShiftRow& row(const T19_Cfg& config, int level, int shift) {
    // Levels and shifts both count from 1. The row comes back by reference, so the tests keep
    // their config in a local for as long as they read the row.
    return shiftRow(config.tables(), level, shift);
}

// Adds up the sizes of the orders, so a dish that one customer wants twice counts twice, and a
// script without orders gives 0.
int dishCount(const ShiftRow& shift) {
    int count = 0;
    for (const auto& order : parseOrders(shift.orders)) count += static_cast<int>(order.size());
    return count;
}

// In a row of kMixes the three lengths and the counts of orders with one, two and three dishes
// describe the same customers, so their sums must agree: level 1 has 7 + 7 + 8 = 22 and 13 + 9 + 0
// = 22. A changed script has to keep both in step.
TEST_F(Restaurant19Test, EachLevelKeepsItsLengthsOrderSizesAndDishes) {
    const T19_Cfg config;
    // Thirty levels of three shifts make 90 rows; any other count ends the test before the rows
    // are compared.
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    expectLevelMixes(config.tables(), kMixes);
}

// The tutorial's shift opens with the sizzler that it teaches.
TEST_F(Restaurant19Test, TheTutorialsShiftOpensWithWhatItTeaches) {
    const T19_Cfg config;
    // ElementsAre takes the whole order, so the first customer may want nothing beside the
    // sizzler.
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders).front(), ElementsAre(kMeatSizzler));
}

// The last level's third shift needs every dish of its script.
TEST_F(Restaurant19Test, TheLastShiftNeedsEveryDishOfItsScript) {
    const T19_Cfg config;
    // The script has 17 customers and its level has no order of one dish, so 45 dishes are 6
    // orders of two and 11 of three: 12 + 33.
    EXPECT_EQ(dishCount(row(config, 30, 3)), 45);
    EXPECT_EQ(row(config, 30, 3).goal.value, 45);
}

// The dearest coin goal for its customers: at the top upgrade levels, the dishes and their tips of one ingredient each
// come to at least what the goal asks.
TEST_F(Restaurant19Test, TheDearestCoinShiftCanBeEarnedAtTheTopLevels) {
    const T19_Cfg config;
    const ShiftRow& shift = row(config, 29, 3);
    // The sum below is in coins, so it can only be set against a goal of that kind.
    ASSERT_EQ(shift.goal.kind, kGoalCoins);
    int coins = 0;
    for (const auto& order : parseOrders(shift.orders)) {
        for (int recipe : order) {
            // Recipe ids start at kFirstRecipe but the table starts at 0, hence the subtraction; a
            // smaller id would become a huge index through the cast.
            for (int item : config.tables().recipes[static_cast<size_t>(recipe - kFirstRecipe)].ingredients) {
                coins += config.tables().items[static_cast<size_t>(item)].coins.back() + 1;
            }
        }
    }
    EXPECT_GE(coins, shift.goal.value);
    // A second bound that does not depend on the goal: the script must bring at least 66 coins for
    // each unit of the shift's limit.
    EXPECT_GE(coins, 66 * shift.limit.value);
}

TEST_F(Restaurant19Test, SetsItsTargets) {
    T19_Cfg config;
    const int base = config.levelBase();
    // The level is passed with the base added, and the answers are read from the level state, so
    // the checks must come before the next call.
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(64, 7));
    EXPECT_FLOAT_EQ(NextCustTime, 4.5);
    EXPECT_FLOAT_EQ(FCustSpawn, 3);

    config.setLevelTarget(base + 30, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers, kGoalNoLostCustomer));
    // Three goal kinds but two values, since kGoalNoLostCustomer carries no number. The exact
    // match also shows that nothing from the first call is left in the lists.
    EXPECT_THAT(LevelGoalValue, ElementsAre(45, 17));
    EXPECT_EQ(Multiplier, 10);
}

TEST_F(Restaurant19Test, AnswersItsLookUps) {
    const T19_Cfg config;
    EXPECT_THAT(config.getIngredients(kSizzlerAll, true), ElementsAre(kMeatStorage, kSauce, kBread, kRiceStorage));
    EXPECT_EQ(config.getItemName(kSizzlerPlate), "Sizzler Plate");
    EXPECT_EQ(config.getKeyIndex(6), 2);
    EXPECT_EQ(config.getHardLevelIndex(30), 3);
    EXPECT_EQ(config.getHardLevelIndex(7), 0);
    EXPECT_EQ(config.ExtraShiftIndex(22), 1);
    EXPECT_EQ(config.getUpgradePOST(0).front().x, 209);
    EXPECT_EQ(config.getUpgradePOST(0).back().y, 32);
    EXPECT_EQ(config.getUpgradePOST(1)[7].y, 252);
    EXPECT_THAT(config.tables().items[kSpinach].price, ElementsAre(0, 3499));
    // An item without cooking times has an empty list, not zeros, so a reader must not index it or
    // take its last entry unchecked.
    EXPECT_THAT(config.tables().items[kMeatStorage].cook, IsEmpty());
}

}  // namespace
