// Restaurant 46's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "restaurants/r46/t46_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "state/stored.h"
#include "support/engine_test.h"

using namespace r46;
using testing::ElementsAre;

namespace {

using Restaurant46Test = EngineTest;

// The customers of each level's three shifts.
// clang-format off
constexpr std::array<int, 3> kLengths[] = {
    {11, 12, 11}, {13, 7, 12}, {11, 11, 11}, {11, 9, 10}, {9, 7, 8}, {11, 8, 13}, {11, 9, 11}, {9, 12, 12},
    {7, 9, 6}, {10, 12, 11}, {10, 5, 7}, {20, 19, 19}, {8, 8, 8}, {21, 18, 22}, {18, 17, 17}, {22, 14, 21},
    {11, 14, 13}, {16, 17, 15}, {10, 12, 8}, {20, 17, 16}, {12, 13, 15}, {15, 11, 8}, {21, 21, 23}, {21, 24, 26},
    {21, 24, 29}, {13, 12, 8}, {19, 19, 23}, {11, 11, 9}, {20, 22, 21}, {9, 9, 12}, {21, 22, 25}, {11, 10, 7},
    {20, 19, 22}, {10, 12, 12}, {32, 32, 29}, {31, 32, 26}, {22, 17, 19}, {28, 27, 32}, {11, 15, 18}, {27, 27, 32},
};
// clang-format on

TEST_F(Restaurant46Test, EveryShiftKeepsItsCustomers) {
    const T46_Cfg config;
    const RestaurantTables& tables = config.tables();
    ASSERT_EQ(tables.shifts.size(), 3 * std::size(kLengths));
    std::array<int, 3> sizes{};
    int customers = 0;
    for (const ShiftRow& row : tables.shifts) {
        SCOPED_TRACE(testing::Message() << row.level << "." << row.shift);
        const auto orders = parseOrders(row.orders);
        EXPECT_EQ(std::ssize(orders), kLengths[row.level - 1][static_cast<size_t>(row.shift - 1)]);
        customers += static_cast<int>(orders.size());
        for (const auto& order : orders) ++sizes.at(order.size() - 1);
    }
    EXPECT_EQ(customers, 1897);
    // Close to the 591, 750 and 556 orders of one, two and three dishes that the restaurant is meant to have.
    EXPECT_NEAR(sizes[0], 591, 20);
    EXPECT_NEAR(sizes[1], 750, 20);
    EXPECT_NEAR(sizes[2], 556, 20);
}

// The first shift as the game sets it up from its row, which its lesson opens: eleven customers who want the sweet and
// sour pork, the tail and the soup, alone and in pairs.
TEST_F(Restaurant46Test, TheFirstShiftServesElevenOrdersOfPorkTailAndSoup) {
    openNextShift(kTruck);
    using testing::ElementsAre;
    const auto pork = ElementsAre(kSourPork);
    const auto tail = ElementsAre(kTail);
    const auto soup = ElementsAre(kSoup);
    EXPECT_THAT(std::vector(CustOrder.begin(), CustOrder.begin() + 12),
                ElementsAre(pork, ElementsAre(kSoup, kTail), ElementsAre(kSoup, kSourPork), ElementsAre(kTail, kTail),
                            ElementsAre(kSoup, kSourPork), ElementsAre(kSoup, kSoup), tail, pork, soup,
                            ElementsAre(kTail, kSoup), ElementsAre(kSoup, kSourPork), testing::IsEmpty()));
}

// The first two levels know only the first three dishes.
TEST_F(Restaurant46Test, TheFirstTwoLevelsAskOnlyForTailSourPorkAndSoup) {
    const T46_Cfg config;
    const RestaurantTables& tables = config.tables();
    for (const ShiftRow& row : tables.shifts.first(6)) {
        for (const auto& order : parseOrders(row.orders)) {
            for (int dish : order) {
                EXPECT_THAT((std::array{kTail, kSourPork, kSoup}), testing::Contains(dish));
            }
        }
    }
}

// Levels 35.2 and 35.3 ask for 75 dishes in 70 s, when at most 22 and 24 customers come and each orders three: they
// are won with the second chance's extra time.
TEST_F(Restaurant46Test, EveryCoinGoalFitsItsScriptAndLevel35AsksForMoreDishesThanCome) {
    const T46_Cfg config;
    const RestaurantTables& tables = config.tables();
    expectEveryCoinGoalFitsItsScript(tables);
    for (const int shift : {2, 3}) {
        EXPECT_EQ(worthAtTopUpgrades(tables, shiftRow(tables, 35, shift)).dishes, shift == 2 ? 66 : 72);
        EXPECT_EQ(shiftRow(tables, 35, shift).goal.value, 75);
    }
}

TEST_F(Restaurant46Test, SetsItsTargets) {
    T46_Cfg config;
    const ShiftTargets shifts[] = {
        {1, 1, {kGoalLikes, kGoalCustomers, kGoalNoLostCustomer}, {10, 11}, 22, 4.4f, 20},
        {3, 2, {kGoalCoins, kGoalCustomers, kGoalNoLostCustomer}, {337, 11}, 20, 3.8f, 0},
        {4, 3, {kGoalLikes, kGoalTime, kGoalNoDustbin}, {10, 56}, 21, 3.8f, 20},
    };
    expectShiftTargets(config, shifts, 3, 2);
    EXPECT_FLOAT_EQ(config.upgradePriceFactor(), 0.5f);
}

TEST_F(Restaurant46Test, AnswersItsMapAndItsCards) {
    const T46_Cfg config;
    EXPECT_EQ(config.getKeyIndex(6), 2);
    EXPECT_EQ(config.getHardLevelIndex(40), 3);
    EXPECT_EQ(config.ExtraShiftIndex(19), 1);
    EXPECT_EQ(config.getUpgradePOST(0).front(), (engine::Vec2{200, 432}));
    EXPECT_EQ(config.getUpgradePOST(1).back(), (engine::Vec2{920, 52}));
    EXPECT_THAT(config.getIngredients(kCake3Cream, true),
                ElementsAre(kGreenBread, kGreenBread, kGreenBread, kCreamMaker));
}

// The unlock levels are written with the first progress of the installation and never again, whatever a later run
// finds in the store.
TEST_F(Restaurant46Test, StoresItsUnlockLevelsOnceForAllRuns) {
    T46_Cfg config;
    config.CMNCfgOnLevelScreenT();
    const int base = config.levelBase();
    EXPECT_EQ(getItemUnlockLevel(46, kBanana), base + 26);
    setItemUnlockLevel(46, kBanana, base + 2);
    saveBool(engine::format("TruckItemUnlock_%d_InitOnce", 46), false);
    config.CMNCfgOnLevelScreenT();
    EXPECT_EQ(getItemUnlockLevel(46, kBanana), base + 2);
}

}  // namespace
