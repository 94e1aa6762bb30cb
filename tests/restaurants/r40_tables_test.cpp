// Restaurant 40's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>

#include "restaurants/r40/t40_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "support/engine_test.h"

using namespace r40;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant40Test = EngineTest;

const ShiftRow& row(const T40_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// All 120 scripts are given: their customers, dishes and order sizes, the orders that repeat a dish, the customers who
// order what the one before them did, and the shortest and longest scripts.
TEST_F(Restaurant40Test, TheScriptsKeepTheirShape) {
    const T40_Cfg config;
    // Forty levels of three shifts each.
    ASSERT_EQ(config.tables().shifts.size(), 120u);
    int customers = 0, dishes = 0, repeating = 0, sameAsBefore = 0;
    std::array<int, 3> sizes{};
    for (const ShiftRow& shift : config.tables().shifts) {
        const auto orders = parseOrders(shift.orders);
        customers += static_cast<int>(orders.size());
        for (size_t i = 0; i < orders.size(); ++i) {
            const auto& order = orders[i];
            // Keeps the index below within the three sizes; for an empty order it would wrap
            // round.
            ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
            ++sizes[order.size() - 1];
            dishes += static_cast<int>(order.size());
            // The set drops repeated dishes, so it is smaller than the order if a dish comes
            // twice. An order of three alike still adds one, not two.
            repeating += std::set(order.begin(), order.end()).size() < order.size();
            // The test of i comes first, as the first customer of a shift has nobody before them.
            // The same dishes in another sequence don't count as the same order.
            sameAsBefore += i > 0 && orders[i - 1] == order;
        }
    }
    // The sizes below agree with both totals: 516 + 820 + 757 orders, and 516 + 1640 + 2271
    // dishes.
    EXPECT_EQ(customers, 2093);
    EXPECT_EQ(dishes, 4427);
    EXPECT_EQ(sizes, (std::array{516, 820, 757}));
    EXPECT_EQ(repeating, 290);
    EXPECT_EQ(sameAsBefore, 24);
    // These two lengths, 4 and 41, are also the customer limits expected of 6.1 and 23.2 in the
    // targets' test.
    EXPECT_EQ(parseOrders(row(config, 6, 1).orders).size(), 4u);
    EXPECT_EQ(parseOrders(row(config, 23, 2).orders).size(), 41u);
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[1], ElementsAre(kSteak, kCherryJuice));
}

// Both tutorials' shifts open with theirs.
TEST_F(Restaurant40Test, TheTutorialsShiftsOpenWithWhatTheyTeach) {
    const T40_Cfg config;
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders).front(), ElementsAre(kSoup));
    EXPECT_THAT(parseOrders(row(config, 4, 1).orders).front(), ElementsAre(kSandwich));
}

// The last number of each row is what a dish pays: 50 where the goal is dishes or likes, 0 where
// it is coins.
TEST_F(Restaurant40Test, ScalesLikesAndSecondsAndPaysEveryDishAlikeOnOtherGoals) {
    T40_Cfg config;
    const int base = config.levelBase();
    const ShiftTargets shifts[] = {
        {1, 1, {kGoalDishes, kGoalCustomers}, {8, 7}, 23, 5, 50},
        {1, 2, {kGoalLikes, kGoalTime, kGoalNoDustbin}, {8, 72}, 21, 6, 50},
        {2, 1, {kGoalCoins, kGoalTime}, {625, 66}, 23, 5, 0},
        {10, 3, {kGoalLikes, kGoalTime, kGoalNoBurn}, {12, 105}, 17, 6, 50},
        {35, 1, {kGoalLikes, kGoalTime}, {18, 115}, 19, 3, 50},
        {23, 2, {kGoalCoins, kGoalCustomers, kGoalNoDustbin}, {3550, 41}, 18, 3, 0},
        {6, 1, {kGoalCoins, kGoalCustomers, kGoalNoDustbin}, {415, 4}, 19, 3, 0},
        {40, 3, {kGoalCoins, kGoalTime, kGoalNoBurn}, {3750, 88}, 11, 3.6f, 0},
    };
    expectShiftTargets(config, shifts, 5, 4);
    // A row can be missing in two ways, by a level past the fortieth or by a shift past the third.
    // Both empty the goals, while the multipliers stay at the 5 and 4 handed to the check above.
    for (const auto& [level, shift] : {std::pair{41, 1}, {1, 4}}) {
        config.setLevelTarget(base + level, shift);
        EXPECT_THAT(LevelGoalType, IsEmpty());
        EXPECT_FLOAT_EQ(TipsMultiper, 5);
        EXPECT_FLOAT_EQ(ComboMultiper, 4);
    }
}

TEST_F(Restaurant40Test, AnswersItsLookUpsAndWritesWhenItsUpgradesAreOffered) {
    T40_Cfg config;
    // Comes first because the upgrade levels read at the end are looked up by restaurant number,
    // outside the config.
    config.CMNCfgOnLevelScreenT();
    EXPECT_THAT(config.getIngredients(kSteakEggplantDip, true), ElementsAre(kSteakRaw, kEggplantRaw, kDip));
    EXPECT_THAT(config.getIngredients(kSoup, false), ElementsAre(kSoupLiquid, kSoupMeat));
    EXPECT_EQ(config.getImageNameT(kTomato), "T40_S_Tomato.png");
    EXPECT_EQ(config.getKeyIndex(40), 2);
    EXPECT_EQ(config.getHardLevelIndex(10), 3);
    EXPECT_EQ(config.ExtraShiftIndex(39), 1);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30, 40));
    const auto cards = config.getUpgradePOST(0);
    ASSERT_EQ(cards.size(), 17u);
    EXPECT_EQ(cards[2].x, 480);
    EXPECT_EQ(cards[2].y, 432);
    // The same card stands at 432 for an argument of 0, so 7 puts it 20 higher in y.
    EXPECT_EQ(config.getUpgradePOST(7)[2].y, 452);
    const int base = config.levelBase();
    // Counted from level 1, which is base + 1: an offset of 4 is level 5, and the 39 below is
    // level 40, the last.
    EXPECT_EQ(getItemUpgradeLevel(40, kSoupPot, 1), base + 1 + 4);
    EXPECT_EQ(getItemUpgradeLevel(40, kTomato, 3), base + 1 + 39);
}

}  // namespace
