// Restaurant 24's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

#include "restaurants/r24/t24_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r24;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant24Test = EngineTest;

// clang-format off
const LevelMix kMixes[] = {
    { 1, {9, 9, 10}, {17, 11, 0}, {1, 5}},
    { 2, {9, 10, 11}, {12, 18, 0}, {1, 5, 6}},
    { 3, {10, 11, 12}, {15, 18, 0}, {1, 5, 6}},
    { 4, {15, 12, 12}, {12, 27, 0}, {1, 5, 6}},
    { 5, {13, 13, 13}, {11, 23, 5}, {1, 2, 5, 6}},
    { 6, {14, 15, 14}, {2, 36, 5}, {1, 2, 5, 6}},
    { 7, {15, 15, 16}, {3, 37, 6}, {1, 2, 5, 6, 7}},
    { 8, {17, 17, 17}, {5, 34, 12}, {1, 2, 5, 6, 7}},
    { 9, {14, 15, 16}, {0, 35, 10}, {1, 2, 5, 6, 7}},
    {10, {16, 15, 18}, {0, 36, 13}, {1, 2, 5, 6, 7, 10}},
    {11, {17, 18, 12}, {2, 35, 10}, {1, 2, 5, 6, 7, 10}},
    {12, {18, 19, 18}, {1, 43, 11}, {1, 2, 3, 4, 5, 6, 7, 10}},
    {13, {15, 15, 19}, {1, 33, 15}, {1, 2, 3, 4, 5, 6, 7, 10}},
    {14, {18, 18, 17}, {0, 39, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {15, {20, 20, 20}, {0, 37, 23}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {16, {22, 23, 21}, {0, 34, 32}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {17, {22, 17, 22}, {0, 40, 21}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {18, {25, 16, 27}, {0, 39, 29}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {19, {23, 17, 20}, {0, 36, 24}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {20, {28, 19, 15}, {1, 35, 26}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {21, {28, 27, 14}, {1, 39, 29}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {22, {30, 30, 17}, {0, 43, 34}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {23, {24, 26, 12}, {0, 37, 25}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {24, {19, 16, 24}, {0, 30, 29}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {25, {28, 18, 15}, {0, 32, 29}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {26, {15, 14, 16}, {0, 24, 21}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {27, {24, 23, 13}, {0, 32, 28}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {28, {12, 12, 12}, {0, 22, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {29, {29, 10, 16}, {0, 29, 26}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {30, {13, 18, 14}, {0, 23, 22}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};
// clang-format on

// The coin shifts that ask more than their dishes and tips pay, so that the combos of quick serving make up the rest:
// five scripts that stand as the tables give them, and level 4's second, which asks nearly 12 coins a dish of dishes
// that pay 11 and 12.
const std::set<std::pair<int, int>> kShortOfTheirGoal = {{2, 3}, {4, 2}, {5, 2}, {12, 1}, {13, 3}, {22, 1}};

const ShiftRow& row(const T24_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// The customers that come: a script that is shorter than its limit starts again from its first order.
std::vector<std::vector<int>> arrivals(const ShiftRow& shift) {
    auto orders = parseOrders(shift.orders);
    if (shift.limit.kind != kGoalCustomers) return orders;
    std::vector<std::vector<int>> come;
    for (size_t k = 0; come.size() < static_cast<size_t>(shift.limit.value); ++k)
        come.push_back(orders[k % orders.size()]);
    return come;
}

TEST_F(Restaurant24Test, EachLevelKeepsItsLengthsOrderSizesAndDishes) {
    const T24_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    expectLevelMixes(config.tables(), kMixes);
}

// Each tutorial's shift opens with the dish that it teaches; the cutlet's also brings the juice second.
TEST_F(Restaurant24Test, TheTutorialsShiftsOpenWithWhatTheyTeach) {
    const T24_Cfg config;
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[0], ElementsAre(kCutlet));
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[1], ElementsAre(kOrangeJuice));
    EXPECT_THAT(parseOrders(row(config, 3, 1).orders)[0], ElementsAre(kHashBrown));
    EXPECT_THAT(parseOrders(row(config, 10, 1).orders)[0], ElementsAre(kMuffin, kOrangeJuice));
}

// At the top upgrade levels the dishes that come, with a coin of tip for each ingredient, pay what a coin goal asks,
// but for the few given scripts that leave the rest to combos.
TEST_F(Restaurant24Test, CoinGoalsArePaidByTheirScripts) {
    const T24_Cfg config;
    const auto& tables = config.tables();
    std::set<std::pair<int, int>> short_;
    for (const ShiftRow& shift : tables.shifts) {
        if (shift.goal.kind != kGoalCoins) continue;
        int coins = 0;
        for (const auto& order : arrivals(shift)) {
            for (int recipe : order) {
                for (int item : tables.recipes[static_cast<size_t>(recipe - kFirstRecipe)].ingredients) {
                    coins += tables.items[static_cast<size_t>(item)].coins.back() + 1;
                }
            }
        }
        if (coins < shift.goal.value) short_.insert({shift.level, shift.shift});
    }
    EXPECT_EQ(short_, kShortOfTheirGoal);
}

TEST_F(Restaurant24Test, SetsItsTargets) {
    T24_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 13, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoBurn));
    EXPECT_THAT(LevelGoalValue, ElementsAre(689, 17));
    EXPECT_FLOAT_EQ(NextCustTime, 3.7f);
    EXPECT_EQ(Multiplier, 0);
    config.setLevelTarget(base + 13, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalTime, kGoalNoLostCustomer));
    EXPECT_THAT(LevelGoalValue, ElementsAre(36, 70));
    EXPECT_EQ(Multiplier, 10);
    config.setLevelTarget(base + 28, 1);
    EXPECT_FLOAT_EQ(CustWaitTime, 28);
    EXPECT_FLOAT_EQ(NextCustTime, 2.6f);
}

TEST_F(Restaurant24Test, AnswersItsLookUps) {
    const T24_Cfg config;
    EXPECT_THAT(config.getIngredients(kCutletRiceEgg, true), ElementsAre(kCutletStorage, kEgg, kRiceStorage));
    EXPECT_EQ(config.getItemName(kMuffin), "Muffin");
    EXPECT_EQ(config.getKeyIndex(5), 2);
    EXPECT_EQ(config.getHardLevelIndex(30), 3);
    EXPECT_EQ(config.getHardLevelIndex(29), 0);
    EXPECT_EQ(config.ExtraShiftIndex(22), 1);
    EXPECT_EQ(config.ExtraShiftIndex(23), 0);
    const auto raised = config.getUpgradePOST(1);
    ASSERT_EQ(raised.size(), 14u);
    EXPECT_EQ(raised[0].y, 452);
    EXPECT_EQ(raised[5].y, 252);
    EXPECT_EQ(raised[13].y, 52);
    EXPECT_THAT(config.tables().items[kEgg].price, ElementsAre(0, 4499));
    EXPECT_THAT(config.tables().items[kCutletStorage].cook, IsEmpty());
}

}  // namespace
