// Restaurant 41's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <set>

#include "restaurants/r41/t41_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "support/engine_test.h"

using namespace r41;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant41Test = EngineTest;

const ShiftRow& row(const T41_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// All 120 scripts are given: their customers, dishes and order sizes, the orders that repeat a dish, and the shortest
// and longest scripts.
TEST_F(Restaurant41Test, TheScriptsKeepTheirShape) {
    const T41_Cfg config;
    // Forty levels of three shifts each.
    ASSERT_EQ(config.tables().shifts.size(), 120u);
    int customers = 0, dishes = 0, repeating = 0;
    std::array<int, 3> sizes{};
    for (const ShiftRow& shift : config.tables().shifts) {
        const auto orders = parseOrders(shift.orders);
        customers += static_cast<int>(orders.size());
        for (const auto& order : orders) {
            // Stops at an empty or oversized order, whose size less one would index outside the
            // three counters.
            ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
            ++sizes[order.size() - 1];
            dishes += static_cast<int>(order.size());
            // Adds one for an order in which a dish comes more than once, however often: the three
            // kiwi juices checked at the end count once.
            repeating += std::set(order.begin(), order.end()).size() < order.size();
        }
    }
    // The sizes below agree with both totals: 468 + 849 + 856 orders, and 468 + 1698 + 2568
    // dishes.
    EXPECT_EQ(customers, 2173);
    EXPECT_EQ(dishes, 4734);
    EXPECT_EQ(sizes, (std::array{468, 849, 856}));
    EXPECT_EQ(repeating, 228);
    EXPECT_EQ(parseOrders(row(config, 8, 1).orders).size(), 4u);
    EXPECT_EQ(parseOrders(row(config, 39, 3).orders).size(), 37u);
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[0], ElementsAre(kNoodleBbq, kRaspberryJuice));
    EXPECT_THAT(parseOrders(row(config, 6, 3).orders)[5], ElementsAre(kKiwiJuice, kKiwiJuice, kKiwiJuice));
}

// The last number of each row is the pay of a dish: 10 for goals of dishes or likes, 0 for coins,
// where the goal itself counts the money.
TEST_F(Restaurant41Test, ScalesLikesAndSecondsAndPaysTenCoinsADishOnOtherGoals) {
    T41_Cfg config;
    const int base = config.levelBase();
    const ShiftTargets shifts[] = {
        {1, 1, {kGoalDishes, kGoalCustomers}, {12, 9}, 22, 5, 10},
        {3, 1, {kGoalCoins, kGoalCustomers}, {105, 6}, 23, 4.7f, 0},
        {4, 1, {kGoalDishes, kGoalTime, kGoalNoDustbin}, {18, 67}, 20, 3.8f, 10},
        {6, 1, {kGoalLikes, kGoalCustomers}, {7, 8}, 22, 4.4f, 10},
        {11, 3, {kGoalLikes, kGoalTime, kGoalNoBurn}, {14, 77}, 17, 3.5f, 10},
        {39, 3, {kGoalDishes, kGoalTime, kGoalNoBurn}, {84, 112}, 18, 2.8f, 10},
    };
    expectShiftTargets(config, shifts, 1, 1);
    // Neither a level past the fortieth nor a shift past the third has a row, and both must leave
    // no goals behind from the shifts checked before.
    for (const auto& [level, shift] : {std::pair{41, 1}, {1, 4}}) {
        config.setLevelTarget(base + level, shift);
        EXPECT_THAT(LevelGoalType, IsEmpty());
    }
}

TEST_F(Restaurant41Test, AnswersItsLookUpsAndWritesWhenItsUpgradesAreOffered) {
    T41_Cfg config;
    // Must precede the two checks at the end, which read the stored upgrade plan by restaurant
    // number.
    config.CMNCfgOnLevelScreenT();
    EXPECT_THAT(config.getIngredients(kRaspberryJuice, true), ElementsAre(kFruit, kJuiceGlass));
    EXPECT_THAT(config.getIngredients(kFishRiceChips, false), ElementsAre(kFishMeatStorage, kRiceStorage, kChips));
    // An id without a recipe gives an empty list.
    EXPECT_THAT(config.getIngredients(515, false), IsEmpty());
    EXPECT_EQ(config.getItemName(kBbqGrill), "BBQ Grill");
    EXPECT_EQ(config.getKeyIndex(6), 2);
    EXPECT_EQ(config.getHardLevelIndex(10), 3);
    EXPECT_EQ(config.ExtraShiftIndex(39), 1);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30, 40));
    const auto cards = config.getUpgradePOST(0);
    ASSERT_EQ(cards.size(), 15u);
    EXPECT_EQ(cards[0].x, 209);
    EXPECT_EQ(cards[0].y, 432);
    EXPECT_EQ(cards[14].x, 909);
    EXPECT_EQ(cards[14].y, 32);
    // For an argument of 0 this card stands at 32, so 2 moves it by 20 in y.
    EXPECT_EQ(config.getUpgradePOST(2)[14].y, 52);
    const int base = config.levelBase();
    // Level 1 is base + 1, so this upgrade is offered at level 5 and the one below at level 40,
    // the last.
    EXPECT_EQ(getItemUpgradeLevel(41, kBbqGrill, 1), base + 1 + 4);
    EXPECT_EQ(getItemUpgradeLevel(41, kRiceStorage, 3), base + 1 + 39);
}

// The juice storage's icon follows its upgrade level.
TEST_F(Restaurant41Test, TheJuiceStorageIconFollowsItsLevel) {
    T41_Cfg config;
    config.CMNCfgOnLevelScreenT();
    for (const auto& [level, icon] :
         {std::pair{1, "T41_S_JuiceStorage1.png"}, {2, "T41_S_JuiceStorage2.png"}, {3, "T41_S_JuiceStorage3.png"}}) {
        // The level is set outside the config, which takes it in with updateItemLevel; the icon is
        // asked for after both, or it could still be that of the level before.
        setItemLevel(41, kJuiceStorage, level);
        config.updateItemLevel();
        EXPECT_EQ(config.getImageNameT(kJuiceStorage), icon);
    }
}

}  // namespace
