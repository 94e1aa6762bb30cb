// Restaurant 33's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "restaurants/r33/t33_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r33;
using testing::ElementsAre;

namespace {

using Restaurant33Test = EngineTest;

// Both numbers count from 1. The result is a reference obtained from the config's tables, so the
// config has to outlive it.
const ShiftRow& row(const T33_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// Over all 90 scripts and by groups of five levels: how many customers there are and how many orders of one, two and
// three dishes. Two scripts are built only of orders that repeat one dish.
TEST_F(Restaurant33Test, TheScriptsKeepTheirShape) {
    const T33_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    // std::array compares by content, which lets a whole group of sizes be checked with one
    // EXPECT_EQ below.
    struct Group {
        int customers;
        std::array<int, 3> sizes;
    };
    // In each group the sizes add up to the customers, for example 91 + 76 + 1 = 168. Together
    // they give 239 + 2 * 602 + 3 * 589 = 3210 dishes, the total checked at the end, so an edited
    // script changes several of these numbers at once.
    const Group expected[6] = {{168, {91, 76, 1}},    {229, {63, 95, 71}},  {268, {48, 157, 63}},
                               {266, {11, 144, 111}}, {279, {15, 89, 175}}, {220, {11, 41, 168}}};
    Group found[6] = {};
    int dishes = 0;
    for (size_t i = 0; i < config.tables().shifts.size(); ++i) {
        const ShiftRow& shift = config.tables().shifts[i];
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        // The integer division puts levels 1 to 5 into group 0 and 6 to 10 into group 1. Without
        // the subtraction level 5 would slip into the next group and level 30 would index past the
        // last one.
        Group& group = found[(shift.level - 1) / 5];
        bool onlyRepeats = true;
        for (const auto& order : parseOrders(shift.orders)) {
            // This guards the index below and the call of front(), neither of which may see an
            // empty order.
            ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
            ++group.customers;
            ++group.sizes[order.size() - 1];
            dishes += static_cast<int>(order.size());
            // One order is enough to clear the flag: either a single dish, which is no repeat, or
            // a dish that differs from the first. An order of three stays a repeat only if the
            // count of its first dish is 3.
            onlyRepeats =
                onlyRepeats && order.size() > 1 && std::ranges::count(order, order.front()) == std::ssize(order);
        }
        // The comparison works both ways. It fails when 22.1 or 28.1 gets a mixed order, and also
        // when another script consists only of repeats or is empty.
        EXPECT_EQ(onlyRepeats, (shift.level == 22 || shift.level == 28) && shift.shift == 1);
    }
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(testing::Message() << "levels from " << k * 5 + 1);
        EXPECT_EQ(found[k].customers, expected[k].customers);
        EXPECT_EQ(found[k].sizes, expected[k].sizes);
    }
    // Levels 1 to 5 hold just one order of three dishes, as their sizes above say, and the next
    // check fixes its place.
    EXPECT_EQ(dishes, 3210);
    // The first order of three dishes is the fifth of level 5's third shift.
    EXPECT_THAT(parseOrders(row(config, 5, 3).orders)[4], ElementsAre(kLambKuboos, kCheeseRoll, kTurkishCoffee));
}

// 76 shifts count their customers; 20.3 cuts its 18 orders to 14.
TEST_F(Restaurant33Test, SeventySixShiftsCountTheirCustomers) {
    const T33_Cfg config;
    int limitedByCustomers = 0;
    for (const ShiftRow& shift : config.tables().shifts) {
        if (shift.limit.kind != kGoalCustomers) continue;
        ++limitedByCustomers;
    }
    EXPECT_EQ(limitedByCustomers, 76);
    // With 14 customers for 18 orders, the last four orders of this script are not reached. The
    // coin test below allows for that.
    EXPECT_EQ(row(config, 20, 3).limit.value, 14);
    EXPECT_EQ(parseOrders(row(config, 20, 3).orders).size(), 18u);
    EXPECT_EQ(parseOrders(row(config, 24, 1).orders).size(), 30u);
}

// How many orders of its first shift ask for each new dish, and every tutorial's shift opens with its dish.
TEST_F(Restaurant33Test, EachNewDishIsOrderedSoOftenOnItsFirstShift) {
    const T33_Cfg config;
    const std::pair<int, int> firstOrders[] = {
        {kTagineLamb, 6},  {kTurkishCoffee, 7}, {kCheeseRoll, 6},       {kLambKuboos, 4}, {kRollSauce, 7},
        {kMangoPastry, 7}, {kLambTomato, 5},    {kLambKuboosTomato, 5}, {kRollMayo, 3},   {kRollSauceMayo, 3}};
    for (const auto& [recipe, orders] : firstOrders) {
        SCOPED_TRACE(testing::Message() << "dish " << recipe);
        // The shift to count in is found through the recipe's row, so moving a dish to another
        // level also moves the shift that its number here describes.
        const auto& unlock = config.tables().recipes[static_cast<size_t>(recipe - kFirstRecipe)].unlock;
        EXPECT_EQ(countOrdersWith(row(config, unlock, 1), recipe), orders);
    }
    // The first customer of the game's first shift wants both dishes at once, unlike the single
    // dishes that open levels 3 and 5.
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders).front(), ElementsAre(kTagineLamb, kTurkishCoffee));
    EXPECT_THAT(parseOrders(row(config, 3, 1).orders).front(), ElementsAre(kCheeseRoll));
    EXPECT_THAT(parseOrders(row(config, 5, 1).orders).front(), ElementsAre(kLambKuboos));
    EXPECT_THAT(parseOrders(row(config, 11, 1).orders).front(), ElementsAre(kLambKuboos, kMangoPastry));
}

// What a script's served customers pay at the top upgrades, dish and tip (one coin for each ingredient), covers its
// coin goal but on sixteen shifts, which need combo coins as well.
TEST_F(Restaurant33Test, EveryCoinGoalFitsItsScriptOrNamesTheCombosItNeeds) {
    const T33_Cfg config;
    const auto& tables = config.tables();
    // The entries are level * 10 + shift, so 12 is 1.2 and 293 is 29.3.
    const std::set<int> needCombos{12, 42, 61, 63, 103, 121, 132, 153, 161, 201, 203, 233, 242, 263, 283, 293};
    std::set<int> found;
    for (const ShiftRow& shift : tables.shifts) {
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        auto orders = parseOrders(shift.orders);
        // Only customers who come can pay, so the script is cut to the limit before the sum: 20.3
        // counts 14 of its 18 orders. The minimum keeps resize from padding a script shorter than
        // its limit with empty orders. Its type is given because the length and the limit differ
        // in theirs.
        if (shift.limit.kind == kGoalCustomers) orders.resize(std::min<size_t>(orders.size(), shift.limit.value));
        int coins = 0;
        for (const auto& order : orders) {
            for (const int dish : order) {
                for (const int item : tables.recipes[static_cast<size_t>(dish - kFirstRecipe)].ingredients) {
                    // The last coin entry is the top upgrade's, and the 1 is the tip for this
                    // ingredient.
                    coins += tables.items[static_cast<size_t>(item)].coins.back() + 1;
                }
            }
        }
        // Timed shifts stay out, as no number of customers is fixed for them. A sum equal to the
        // goal counts as enough.
        if (shift.goal.kind == kGoalCoins && shift.limit.kind == kGoalCustomers && coins < shift.goal.value) {
            found.insert(shift.level * 10 + shift.shift);
        }
    }
    // Both sets have to be equal, so a shift that no longer needs its combos fails here just like
    // one that newly does. After a change of prices, goals or scripts the list has to be brought
    // in line.
    EXPECT_EQ(found, needCombos);
}

// Every call overwrites the same shared level state, so the expectations belong directly behind
// the call they describe.
TEST_F(Restaurant33Test, SetsItsTargets) {
    T33_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(74, 10));
    EXPECT_FLOAT_EQ(CustWaitTime, 25);
    EXPECT_FLOAT_EQ(NextCustTime, 5);
    EXPECT_FLOAT_EQ(FCustSpawn, 2.5);
    EXPECT_EQ(Multiplier, 0);

    config.setLevelTarget(base + 2, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalTime, kGoalNoLostCustomer));
    // 89 is the coin goal and 60 the time limit. The third type is a bare rule and adds no value.
    EXPECT_THAT(LevelGoalValue, ElementsAre(89, 60));

    config.setLevelTarget(base + 23, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoBurn));
    EXPECT_THAT(LevelGoalValue, ElementsAre(574, 13));

    config.setLevelTarget(base + 17, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalTime, kGoalNoDustbin));
    EXPECT_THAT(LevelGoalValue, ElementsAre(39, 80));
    // 4.3 has no exact binary form, so the comparison has to allow for rounding.
    EXPECT_FLOAT_EQ(NextCustTime, 4.3f);
    EXPECT_EQ(Multiplier, 10);
}

TEST_F(Restaurant33Test, AnswersItsLookUps) {
    const T33_Cfg config;
    // The matcher also fixes the sequence, and here the mayonnaise comes before the green sauce
    // although the dish's name has them the other way round.
    EXPECT_THAT(config.getIngredients(kRollSauceMayo, true), ElementsAre(kRollRaw, kMayonnaise, kGreenSauce));
    EXPECT_THAT(config.getIngredients(kLambKuboosTomato, false), ElementsAre(kLambRaw, kTomato, kKuboosRaw));
    EXPECT_EQ(config.getKeyIndex(2), 1);
    // Level 7's mark is no hard shift.
    EXPECT_EQ(config.getHardLevelIndex(7), 0);
    EXPECT_EQ(config.getHardLevelIndex(27), 3);
    // Levels 16 and 17 are asked as a pair to show that the extra shift belongs to one level only.
    EXPECT_EQ(config.ExtraShiftIndex(16), 1);
    EXPECT_EQ(config.ExtraShiftIndex(17), 0);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    const auto cards = config.getUpgradePOST(0);
    // The cards are indexed by item id, so their number has to be right before any of them is
    // read.
    ASSERT_EQ(cards.size(), 15u);
    EXPECT_EQ(cards[kLambRaw].x, 209);
    EXPECT_EQ(cards[kLambRaw].y, 432);
    // With argument 1 this card lies 20 further along y than with argument 0, at 452 instead of
    // 432.
    EXPECT_EQ(config.getUpgradePOST(1)[kLambRaw].y, 452);
    EXPECT_EQ(config.getUpgradePOST(1)[kMayonnaise].y, 52);
    // The last step is 2 and not 1, so these values cannot be derived from the first one and have
    // to be listed.
    EXPECT_THAT(config.tables().items[kKuboosPan].burn, ElementsAre(20, 19, 17));
    EXPECT_THAT(config.tables().items[kCoffeeJug].burn, ElementsAre(0, 0, 0));
    EXPECT_THAT(config.tables().items[kKuboosRaw].price, ElementsAre(0, 3399));
}

}  // namespace
