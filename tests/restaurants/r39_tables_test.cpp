// Restaurant 39's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "restaurants/r39/t39_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "support/engine_test.h"

using namespace r39;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant39Test = EngineTest;

// Levels and shifts count from 1 here. The result is a reference, so each test keeps its config in
// a local that outlives the reading.
const ShiftRow& row(const T39_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// Counts the orders of exactly this many dishes. std::ssize gives a signed size, which compares
// with the int without a sign mismatch.
int ordersWith(const std::vector<std::vector<int>>& script, int dishes) {
    return static_cast<int>(
        std::ranges::count_if(script, [&](const auto& order) { return std::ssize(order) == dishes; }));
}

// By groups of ten levels: customers, and orders of one, two and three dishes; and the levels where every customer
// asks for two dishes at least.
TEST_F(Restaurant39Test, TheScriptsKeepTheirShape) {
    const T39_Cfg config;
    // Forty levels of three shifts each.
    ASSERT_EQ(config.tables().shifts.size(), 120u);
    const std::array<int, 3> expected[4] = {{95, 121, 58}, {139, 143, 164}, {137, 198, 209}, {39, 289, 288}};
    std::array<int, 3> found[4] = {};
    int customers = 0, dishes = 0;
    for (size_t i = 0; i < config.tables().shifts.size(); ++i) {
        const ShiftRow& shift = config.tables().shifts[i];
        for (const auto& order : parseOrders(shift.orders)) {
            // An empty order has to stop the test here: its size less one, taken as an index
            // below, would wrap round to a huge number.
            ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
            // Level 10 gives 9 / 10, row 0, and level 11 opens row 1; level 40 gives 39 / 10, row
            // 3, the last. The column is the order's size less one.
            ++found[(shift.level - 1) / 10][order.size() - 1];
            ++customers;
            dishes += static_cast<int>(order.size());
        }
    }
    for (int group = 0; group < 4; ++group)
        EXPECT_EQ(found[group], expected[group]) << "levels from " << group * 10 + 1;
    // The four rows expected above add up to this: 274 + 446 + 544 + 616.
    EXPECT_EQ(customers, 1880);
    // 410 orders of one dish, 751 of two and 719 of three make 410 + 1502 + 2157.
    EXPECT_EQ(dishes, 4069);
    // Of the last ten levels 34 and 39 are missing here, so the 39 single-dish orders expected of
    // that group must all be theirs.
    for (int level : {20, 25, 30, 31, 32, 33, 35, 36, 37, 38, 40}) {
        for (int shift = 1; shift <= 3; ++shift) {
            EXPECT_EQ(ordersWith(parseOrders(row(config, level, shift).orders), 1), 0) << level << "." << shift;
        }
    }
    for (int level = 1; level <= 4; ++level) {
        for (int shift = 1; shift <= 3; ++shift)
            EXPECT_EQ(ordersWith(parseOrders(row(config, level, shift).orders), 3), 0);
    }
    // The same 30 is the customer limit that SetsItsTargets expects of this shift.
    EXPECT_EQ(parseOrders(row(config, 37, 3).orders).size(), 30u);
}

TEST_F(Restaurant39Test, TheTutorialsShiftsOpenWithWhatTheyTeach) {
    const T39_Cfg config;
    // The tutorials' shifts open with what they teach.
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[1], ElementsAre(kMeatEgg, kCoffee));
    EXPECT_THAT(parseOrders(row(config, 7, 1).orders)[0], ElementsAre(kSausage, kMeatEgg));
    EXPECT_THAT(parseOrders(row(config, 40, 1).orders)[5], ElementsAre(kMeatLemon, kMeatLemon, kMeatLemon));
}

// What top upgrades, tips and customers who come in time pay is above each coin goal, but for the last level's
// first shift, whose script leaves its goal to the combos.
TEST_F(Restaurant39Test, EveryCoinGoalIsWithinWhatItsCustomersPay) {
    const T39_Cfg config;
    const RestaurantTables& tables = config.tables();
    for (const ShiftRow& shift : tables.shifts) {
        if (shift.goal.kind != kGoalCoins) continue;
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        const auto orders = parseOrders(shift.orders);
        // A customer limit serves the script once through. A time limit serves whoever arrives
        // within it: with 60 seconds, a first delay of 2 and an interval of 4, 58 / 4 is cut to
        // 14, and the customer who comes at the delay itself makes 15.
        const size_t customers = shift.limit.kind == kGoalCustomers
                                     ? orders.size()
                                     : static_cast<size_t>((shift.limit.value - shift.firstDelay) / shift.interval) + 1;
        int coins = 0, dishes = 0;
        for (size_t customer = 0; customer < customers; ++customer) {
            // A time limit can bring more customers than the script has orders, so the script
            // starts over; it must hold at least one order for the remainder to exist.
            for (const int dish : orders[customer % orders.size()]) {
                ++dishes;
                for (const int item : tables.recipes[static_cast<size_t>(dish - kFirstRecipe)].ingredients) {
                    // The last entry of the coins is the price at the top upgrade. The tip is cut
                    // to whole coins and added for each ingredient, not once a dish, so a dish of
                    // three ingredients brings three tips.
                    coins +=
                        tables.items[static_cast<size_t>(item)].coins.back() + static_cast<int>(tables.tipsMultiplier);
                }
            }
        }
        // The product comes before the division, as 9 / 10 alone is 0 in whole numbers.
        if (shift.level == 40 && shift.shift == 1) {
            EXPECT_GE(coins, shift.goal.value * 9 / 10);
        } else {
            EXPECT_GE(coins, shift.goal.value);
        }
        // The quotient is cut, which changes nothing here: it reaches 46 exactly when the coins
        // reach 46 times the dishes.
        if (shift.level == 26 && shift.shift == 3) {
            EXPECT_GE(coins / dishes, 46);
        }
    }
}

TEST_F(Restaurant39Test, SetsItsTargets) {
    T39_Cfg config;
    const int base = config.levelBase();
    // Likes and limits of seconds are cut after scaling; a customer limit is the script's length.
    const ShiftTargets shifts[] = {
        {1, 2, {kGoalCoins, kGoalTime, kGoalNoDustbin}, {145, 66}, 21, 4.1f, 0},
        {2, 1, {kGoalLikes, kGoalCustomers}, {9, 10}, 23, 5, 20},
        {4, 1, {kGoalLikes, kGoalCustomers}, {9, 11}, 19, 3, 20},
        {4, 2, {kGoalLikes, kGoalTime}, {7, 66}, 18, 6, 20},
        {4, 3, {kGoalLikes, kGoalTime, kGoalNoBurn}, {8, 72}, 17, 6, 20},
        {39, 2, {kGoalLikes, kGoalTime}, {22, 92}, 18, 3, 20},
        {39, 3, {kGoalLikes, kGoalTime, kGoalNoDustbin}, {24, 99}, 19, 3, 20},
        {37, 3, {kGoalCoins, kGoalCustomers, kGoalNoBurn}, {2440, 30}, 15, 2, 0},
    };
    // This has to run before the check of the missing row, which expects the patience of 15 and
    // the interval of 2 that the last entry, 37.3, leaves behind. Another entry at the end would
    // change both numbers.
    expectShiftTargets(config, shifts, 3, 2);

    // A shift without a row keeps the last patience and interval.
    config.setLevelTarget(base + 41, 1);
    // The goals are emptied even though the two times below stay.
    EXPECT_THAT(LevelGoalType, IsEmpty());
    EXPECT_FLOAT_EQ(CustWaitTime, 15);
    EXPECT_FLOAT_EQ(NextCustTime, 2);
}

TEST_F(Restaurant39Test, AnswersItsLookUpsAndStoresItsUpgradePlan) {
    T39_Cfg config;
    EXPECT_THAT(config.getIngredients(kSausageSauce, true), ElementsAre(kSausageRaw, kTomatoSauce, kSausagePlate));
    EXPECT_THAT(config.getIngredients(kSausageSauce, false), ElementsAre(kSausageRaw, kTomatoSauce, kSausagePlate));
    // An id without a recipe answers with an empty list, not a failure.
    EXPECT_THAT(config.getIngredients(600, false), IsEmpty());
    EXPECT_EQ(config.getKeyIndex(6), 2);
    EXPECT_EQ(config.getHardLevelIndex(27), 3);
    EXPECT_EQ(config.ExtraShiftIndex(27), 1);
    EXPECT_EQ(config.getHardLevelIndex(26), 0);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30, 40));
    const auto cards = config.getUpgradePOST(0);
    // Asserted, not expected, because the cards are indexed by item id right after.
    ASSERT_EQ(cards.size(), 17u);
    EXPECT_EQ(cards[kSausageRaw].x, 209);
    EXPECT_EQ(cards[kTomatoSauce].x, 909);
    EXPECT_EQ(cards[kTomatoSauce].y, 32);
    EXPECT_EQ(config.getUpgradePOST(1)[kSpringMeatStorage].y, 252);
    EXPECT_THAT(config.tables().items[kCoffeeMachine].burn, ElementsAre(0, 0, 0));
    EXPECT_THAT(config.tables().items[kBoiler].burn, ElementsAre(10, 10, 10));
    // What each dish pays with every ingredient at level 1.
    const std::pair<int, int> prices[] = {
        {kMeatEgg, 10},    {kCoffee, 8}, {kSausage, 16},       {kSausageSauce, 19},
        {kSpringMeat, 12}, {kMeat, 14},  {kCrabAsparagus, 15}, {kCrabAsparagusLemonBrinjal, 27}};
    // A dish is worth the sum of its ingredients: the raw sausage, tomato sauce and plate of
    // kSausageSauce must come to 19 together. Changing the first price of one item therefore moves
    // each dish that uses it.
    for (const auto& [recipe, coins] : prices) {
        int sum = 0;
        for (int item : config.getIngredients(recipe, false)) sum += config.tables().items[item].coins.front();
        EXPECT_EQ(sum, coins) << recipe;
    }
    // Has to come before the two checks at the end, which read the upgrade plan by restaurant
    // number and not through the config.
    config.CMNCfgOnLevelScreenT();
    const int base = config.levelBase();
    // Level 1 is base + 1, so an offset of 5 offers this upgrade at level 6, and the 36 below
    // means level 37.
    EXPECT_EQ(getItemUpgradeLevel(39, kGriller, 1), base + 1 + 5);
    EXPECT_EQ(getItemUpgradeLevel(39, kTomatoSauce, 3), base + 1 + 36);
}

}  // namespace
