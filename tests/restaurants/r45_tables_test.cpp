// Restaurant 45's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <map>

#include "restaurants/r45/t45_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "support/engine_test.h"

using namespace r45;
using testing::ElementsAre;

namespace {

using Restaurant45Test = EngineTest;

// Each level's customers and dishes, shift by shift.
struct LevelSize {
    int level;
    std::array<int, 3> customers;
    std::array<int, 3> dishes;
};

// clang-format off
const LevelSize kSizes[] = {
    { 1, { 7,  9,  7}, {11, 14, 13}},
    { 2, {10, 15, 14}, {11, 16, 16}},
    { 3, { 9,  9,  8}, {13, 14, 12}},
    { 4, {13, 16, 10}, {21, 22, 16}},
    { 5, {17, 15, 17}, {19, 17, 17}},
    { 6, {12,  9,  7}, {20, 22, 16}},
    { 7, { 9, 11,  9}, {16, 25, 15}},
    { 8, { 9, 10, 11}, {20, 20, 21}},
    { 9, {10,  8, 10}, {17, 15, 16}},
    {10, {14, 11, 12}, {22, 19, 25}},
    {11, {10, 15, 10}, {15, 20, 15}},
    {12, {16, 17, 20}, {32, 37, 45}},
    {13, {14, 16, 17}, {24, 33, 32}},
    {14, {13, 15, 14}, {20, 24, 20}},
    {15, {16, 16, 17}, {33, 29, 36}},
    {16, {12, 16, 16}, {24, 36, 34}},
    {17, {12, 13, 13}, {25, 23, 25}},
    {18, {11, 11, 11}, {17, 17, 15}},
    {19, {17, 19, 20}, {34, 40, 35}},
    {20, {14, 15, 16}, {27, 28, 32}},
    {21, {19, 23, 19}, {49, 55, 52}},
    {22, {20, 19, 20}, {40, 37, 43}},
    {23, {23, 21, 27}, {54, 53, 69}},
    {24, {17, 25, 20}, {35, 44, 38}},
    {25, {20, 20, 23}, {44, 40, 43}},
    {26, {17, 18, 22}, {42, 46, 54}},
    {27, {21, 20, 24}, {44, 41, 50}},
    {28, {20, 20, 20}, {54, 51, 52}},
    {29, {21, 17, 21}, {40, 37, 40}},
    {30, {22, 22, 18}, {48, 41, 29}},
    {31, {21, 26, 23}, {47, 44, 50}},
    {32, {20, 21, 24}, {50, 56, 57}},
    {33, {26, 36, 31}, {57, 66, 57}},
    {34, {27, 28, 28}, {65, 66, 71}},
    {35, {29, 39, 25}, {65, 67, 53}},
    {36, {27, 24, 29}, {57, 50, 60}},
    {37, {24, 23, 29}, {51, 52, 58}},
    {38, {25, 26, 25}, {65, 69, 64}},
    {39, {22, 27, 26}, {45, 55, 55}},
    {40, {28, 23, 27}, {60, 45, 58}},
};
// clang-format on

TEST_F(Restaurant45Test, EveryShiftKeepsItsCustomersAndDishes) {
    const T45_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 3 * std::size(kSizes));
    std::array<int, 3> orderSizes{};
    for (const LevelSize& size : kSizes) {
        for (int shift = 1; shift <= 3; ++shift) {
            SCOPED_TRACE(testing::Message() << size.level << "." << shift);
            const ShiftRow& row = shiftRow(config.tables(), size.level, shift);
            ASSERT_EQ(row.level, size.level);
            ASSERT_EQ(row.shift, shift);
            const auto orders = parseOrders(row.orders);
            int dishes = 0;
            for (const auto& order : orders) {
                ASSERT_GE(order.size(), 1u);
                ASSERT_LE(order.size(), 3u);
                ++orderSizes[order.size() - 1];
                dishes += static_cast<int>(order.size());
            }
            const auto index = static_cast<size_t>(shift - 1);
            EXPECT_EQ(static_cast<int>(orders.size()), size.customers[index]);
            EXPECT_EQ(dishes, size.dishes[index]);
        }
    }
    EXPECT_EQ(orderSizes, (std::array{646, 814, 718}));
}

// The tutorials' shifts open with the dish that they teach, alone.
TEST_F(Restaurant45Test, TheTutorialsShiftsOpenWithWhatTheyTeach) {
    const T45_Cfg config;
    for (const auto& [level, dish] : {std::pair{1, kShrimp}, {2, kPizzaBowl}, {3, kChicken}, {11, kSandwich}}) {
        EXPECT_THAT(parseOrders(shiftRow(config.tables(), level, 1).orders)[0], ElementsAre(dish)) << level;
    }
}

// Every coin goal is within what its customers pay at the top upgrades, dish and tips. The opening shift of the
// sandwich is written out as the design gives it and asks more than that: it is won with the combos of its orders,
// three dishes served in a row at a time.
TEST_F(Restaurant45Test, EveryCoinGoalFitsItsScript) {
    const T45_Cfg config;
    const RestaurantTables& tables = config.tables();
    constexpr int kDishesACombo = 3;
    constexpr int kComboCoins = 10;
    for (const ShiftRow& row : tables.shifts) {
        SCOPED_TRACE(testing::Message() << row.level << "." << row.shift);
        ShiftWorth worth = worthAtTopUpgrades(tables, row);
        if (row.level == 11 && row.shift == 1) {
            EXPECT_LT(worth.coins, row.goal.value);
            worth.coins += worth.dishes / kDishesACombo * static_cast<int>(kComboCoins * tables.comboMultiplier);
        }
        if (row.goal.kind == kGoalCoins) {
            EXPECT_GE(worth.coins, row.goal.value);
        }
    }
    std::map<int, int> kinds;
    for (const ShiftRow& row : config.tables().shifts) {
        ++kinds[row.goal.kind];
        ++kinds[row.limit.kind];
        ++kinds[row.special];
    }
    EXPECT_EQ(kinds[kGoalDishes], 42);
    EXPECT_EQ(kinds[kGoalCoins], 39);
    EXPECT_EQ(kinds[kGoalLikes], 39);
    EXPECT_EQ(kinds[kGoalCustomers], 72);
    EXPECT_EQ(kinds[kGoalTime], 48);
    EXPECT_EQ(kinds[goals::kNoBurn], 36);
    EXPECT_EQ(kinds[goals::kNoBin], 31);
    EXPECT_EQ(kinds[goals::kNoLoss], 18);
    EXPECT_EQ(kinds[goals::kFree], 35);
}

TEST_F(Restaurant45Test, SetsItsTargets) {
    T45_Cfg config;
    // Likes and times stand as the player is shown them: 8 likes are asked as 7, 63 s become 94 s, and the last
    // shift of level 19 has as many customers as its script.
    const ShiftTargets shifts[] = {
        {1, 1, {kGoalDishes, kGoalCustomers, kGoalNoDustbin}, {9, 7}, 23, 4.7f, 20},
        {3, 1, {kGoalLikes, kGoalCustomers}, {7, 9}, 20, 3.8f, 20},
        {4, 2, {kGoalDishes, kGoalTime}, {20, 94}, 19, 3.8f, 20},
        {19, 3, {kGoalLikes, kGoalCustomers, kGoalNoDustbin}, {18, 20}, 17, 2.6f, 20},
        {2, 1, {kGoalCoins, kGoalCustomers}, {145, 10}, 23, 4.7f, 0},
    };
    expectShiftTargets(config, shifts, 5, 5);
}

// The store keeps each item's planned upgrades one level after the ones the table names.
TEST_F(Restaurant45Test, StoresItsUnlockAndUpgradeLevels) {
    T45_Cfg config;
    config.CMNCfgOnLevelScreenT();
    const int base = config.levelBase();
    EXPECT_EQ(getItemUnlockLevel(45, kToaster), base + 11);
    EXPECT_EQ(getItemUnlockLevel(45, kShrimpKetchupOnionPeas), base + 25);
    EXPECT_EQ(getItemUpgradeLevel(45, kBakeOven, 1), base + 8);
    EXPECT_EQ(getItemUpgradeLevel(45, kBakeOven, 2), base + 20);
    EXPECT_EQ(getItemUpgradeLevel(45, kBakeOven, 3), base + 26);
}

TEST_F(Restaurant45Test, AnswersItsLookUps) {
    T45_Cfg config;
    config.CMNCfgOnLevelScreenT();
    EXPECT_EQ(config.getItemName(kBakeOven), config.getItemName(kSandwichOven));
    EXPECT_NE(config.getImageNameT(kBakeOven), config.getImageNameT(kSandwichOven));
    EXPECT_THAT(config.getIngredients(kChickenCombo, true), ElementsAre(kFoodPlate, kDip, kAsparagus, kPotato));
    EXPECT_THAT(config.getIngredients(kChickenCombo, false), ElementsAre(kFoodPlate, kDip, kAsparagus, kPotato));
    EXPECT_EQ(config.getHardLevelIndex(40), 3);
    EXPECT_EQ(config.ExtraShiftIndex(31), 1);
    EXPECT_EQ(config.getKeyIndex(34), 2);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30, 40));
    const auto cards = config.getUpgradePOST(1);
    ASSERT_EQ(cards.size(), 17u);
    EXPECT_EQ(cards[11].x, 180);
    EXPECT_EQ(cards[11].y, 52);
    // The pictures of the first row's second to fourth items stand a little to the right of their cards.
    EXPECT_EQ(cards[1], (engine::Vec2{335, 452}));
    EXPECT_EQ(cards[2], (engine::Vec2{495, 452}));
    EXPECT_EQ(cards[3], (engine::Vec2{640, 452}));
    EXPECT_EQ(cards[4], (engine::Vec2{780, 452}));
}

}  // namespace
