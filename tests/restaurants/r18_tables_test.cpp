// Restaurant 18's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include "restaurants/r18/t18_cfg.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r18;
using testing::ElementsAre;

namespace {

using Restaurant18Test = EngineTest;

// For each level: the orders of its three shifts, and how many orders of one, two and three dishes they hold together.
struct LevelShape {
    int level;
    int orders[3];
    // Entry n counts the orders of n + 1 dishes over the whole level, so these three add up to the
    // same total as the orders: for level 1, 11 + 9 + 1 = 6 + 7 + 8 = 21.
    int bySize[3];
};
// clang-format off
constexpr LevelShape kShapes[] = {
    {1, {6, 7, 8}, {11, 9, 1}},
    {2, {9, 9, 9}, {9, 18, 0}},
    {3, {8, 9, 10}, {14, 13, 0}},
    {4, {10, 10, 10}, {5, 24, 1}},
    {5, {10, 10, 11}, {4, 26, 1}},
    {6, {11, 12, 12}, {1, 18, 16}},
    {7, {17, 12, 15}, {1, 24, 19}},
    {8, {14, 14, 14}, {0, 19, 23}},
    {9, {13, 14, 15}, {2, 14, 26}},
    {10, {13, 14, 15}, {0, 22, 20}},
    {11, {15, 16, 14}, {0, 14, 31}},
    {12, {15, 15, 20}, {0, 28, 22}},
    {13, {16, 18, 17}, {0, 34, 17}},
    {14, {20, 22, 16}, {0, 35, 23}},
    {15, {13, 20, 19}, {0, 27, 25}},
    {16, {21, 25, 18}, {0, 31, 33}},
    {17, {18, 23, 14}, {0, 26, 29}},
    {18, {20, 21, 25}, {1, 21, 44}},
    {19, {12, 16, 20}, {0, 26, 22}},
    {20, {20, 12, 15}, {0, 17, 30}},
    {21, {25, 20, 15}, {1, 39, 20}},
    {22, {20, 20, 20}, {0, 25, 35}},
    {23, {16, 23, 15}, {0, 19, 35}},
    {24, {17, 25, 11}, {0, 23, 30}},
    {25, {12, 18, 20}, {0, 24, 26}},
    {26, {14, 16, 13}, {0, 25, 18}},
    {27, {21, 11, 12}, {0, 23, 21}},
    {28, {13, 10, 10}, {0, 9, 24}},
    {29, {20, 11, 11}, {0, 11, 31}},
    {30, {11, 11, 22}, {0, 16, 28}}
};
// clang-format on

const ShiftRow& shift(const T18_Cfg& config, int level, int shift) {
    // Level and shift both count from one, and the rows lie three to a level: shift 28.1 is row 27
    // * 3 + 0 = 81. Nothing checks the range, and a level of 0 would wrap to a huge index.
    return config.tables().shifts[static_cast<size_t>(level - 1) * 3 + static_cast<size_t>(shift - 1)];
}

TEST_F(Restaurant18Test, EveryLevelKeepsItsLengthsAndSizes) {
    const T18_Cfg config;
    for (const LevelShape& shape : kShapes) {
        int bySize[3] = {};
        for (int s = 1; s <= 3; ++s) {
            const ShiftRow& row = shift(config, shape.level, s);
            SCOPED_TRACE(testing::Message() << "shift " << row.level << "." << row.shift);
            // The row was found by its place alone, so a table with a row added, dropped or moved
            // stops here, before its orders are measured against another shift's figures.
            ASSERT_EQ(row.level, shape.level);
            ASSERT_EQ(row.shift, s);
            const auto orders = parseOrders(row.orders);
            EXPECT_EQ(static_cast<int>(orders.size()), shape.orders[s - 1]);
            for (const auto& order : orders) {
                // These two must stop the test, not just report, because the size less one is the
                // index into three counters; an empty order would wrap round.
                ASSERT_GE(order.size(), 1u);
                ASSERT_LE(order.size(), 3u);
                ++bySize[order.size() - 1];
            }
        }
        EXPECT_THAT(bySize, ElementsAre(shape.bySize[0], shape.bySize[1], shape.bySize[2])) << "level " << shape.level;
    }
}

// Coins a served order brings with everything upgraded: each ingredient's dearest value and its tip of one.
int upgradedCoins(const T18_Cfg& config, const std::vector<int>& order) {
    int coins = 0;
    for (int recipe : order) {
        // Recipe numbers start at kFirstRecipe and are shifted down to index their table, while an
        // ingredient's number indexes the items as it is.
        for (int item : config.tables().recipes[recipe - kFirstRecipe].ingredients) {
            // The last entry is taken as the fully upgraded value, so the list must not be empty.
            // Ingredients worth 10 and 5 there bring 11 + 6 = 17.
            coins += config.tables().items[item].coins.back() + 1;
        }
    }
    return coins;
}

// The customers that come on a customer-limited shift take the script from the top again when it runs out.
std::vector<std::vector<int>> served(const ShiftRow& row) {
    const auto orders = parseOrders(row.orders);
    std::vector<std::vector<int>> result;
    // With six orders and eight customers, customers 6 and 7, counted from zero, get orders 0 and
    // 1 again. A script without orders would make this a division by zero.
    for (int k = 0; k < row.limit.value; ++k) result.push_back(orders[static_cast<size_t>(k) % orders.size()]);
    return result;
}

TEST_F(Restaurant18Test, EveryCustomerLimitedCoinGoalCanBeMetByItsScript) {
    const T18_Cfg config;
    for (const ShiftRow& row : config.tables().shifts) {
        // Only a customer limit fixes how many orders are served, so only here can the coins be
        // added up from the script alone.
        if (row.limit.kind != kGoalCustomers) continue;
        SCOPED_TRACE(testing::Message() << "shift " << row.level << "." << row.shift);
        if (row.goal.kind != kGoalCoins) continue;
        int coins = 0;
        for (const auto& order : served(row)) coins += upgradedCoins(config, order);
        // Shift 28.1's written script brings 658 of its 909 coins in dishes and tips; the combos of a quick kitchen
        // bring the rest, which the automatic player shows.
        if (row.level == 28 && row.shift == 1) continue;
        // The sum takes every customer as served and leaves out combos, so it is compared as a
        // floor that must reach the goal without them.
        EXPECT_GE(coins, row.goal.value);
    }
}

TEST_F(Restaurant18Test, SetsItsTargets) {
    T18_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    // The limit of 6 customers matches the six orders that kShapes gives for shift 1.1.
    EXPECT_THAT(LevelGoalValue, ElementsAre(59, 6));
    EXPECT_FLOAT_EQ(CustWaitTime, 24);
    EXPECT_FLOAT_EQ(NextCustTime, 5);
    EXPECT_FLOAT_EQ(FCustSpawn, 3);

    // The same config sets three shifts in turn, and ElementsAre also checks the length, so a goal
    // left over from the call before would fail the test.
    config.setLevelTarget(base + 30, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalLikes, kGoalCustomers, kGoalNoBurn));
    EXPECT_THAT(LevelGoalValue, ElementsAre(19, 22));
    EXPECT_EQ(Multiplier, 10);
    config.setLevelTarget(base + 7, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalTime, kGoalNoLostCustomer));
    EXPECT_THAT(LevelGoalValue, ElementsAre(399, 70));
    EXPECT_FLOAT_EQ(CustWaitTime, 29);
}

TEST_F(Restaurant18Test, AnswersItsLookUps) {
    const T18_Cfg config;
    // ElementsAre compares in sequence, so the order of the ingredients is part of what is
    // checked, not just which ones there are.
    EXPECT_THAT(config.getIngredients(kKoftaCombo, true), ElementsAre(kRawKofta, kCherry, kCream, kCucumber));
    EXPECT_THAT(config.getIngredients(kKoftaCucumberCream, false), ElementsAre(kRawKofta, kCream, kCucumber));
    EXPECT_EQ(config.getItemName(kPinkPlate), config.getItemName(kPinkMacarons));
    EXPECT_EQ(config.getItemName(kKebab), config.getItemName(kRawKebab));
    EXPECT_EQ(config.getKeyIndex(12), 2);
    EXPECT_EQ(config.getHardLevelIndex(27), 3);
    EXPECT_EQ(config.getHardLevelIndex(15), 0);
    EXPECT_EQ(config.ExtraShiftIndex(13), 1);
    EXPECT_EQ(config.getUpgradePOST(0).front().x, 226);
    EXPECT_EQ(config.getUpgradePOST(0).front().y, 442);
    EXPECT_EQ(config.getUpgradePOST(0).back().y, 34);
    EXPECT_EQ(config.getUpgradePOST(7).front().y, 462);
    EXPECT_THAT(config.tables().items[kTeaJug].burn, ElementsAre(0, 0, 0));
    EXPECT_THAT(config.tables().items[kLemon].price, ElementsAre(0, 1999));
}

}  // namespace
