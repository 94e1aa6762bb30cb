// Restaurant 20's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>

#include "restaurants/r20/t20_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r20;
using testing::ElementsAre;

namespace {

using Restaurant20Test = EngineTest;

// clang-format off
const LevelMix kMixes[] = {
    { 1, {8, 8, 9}, {17, 8, 0}, {1, 5}},
    { 2, {8, 9, 9}, {13, 13, 0}, {1, 5}},
    { 3, {9, 10, 10}, {10, 19, 0}, {1, 5, 6}},
    { 4, {10, 11, 12}, {12, 20, 1}, {1, 5, 6}},
    { 5, {12, 12, 12}, {10, 22, 4}, {1, 3, 5, 6}},
    { 6, {13, 12, 12}, {2, 30, 5}, {1, 3, 5, 6}},
    { 7, {12, 13, 13}, {3, 28, 7}, {1, 3, 5, 6, 7}},
    { 8, {13, 14, 15}, {1, 33, 8}, {1, 3, 5, 6, 7}},
    { 9, {15, 16, 15}, {1, 35, 10}, {1, 2, 3, 4, 5, 6, 7}},
    {10, {16, 18, 15}, {0, 36, 13}, {1, 2, 3, 4, 5, 6, 7}},
    {11, {15, 16, 16}, {1, 36, 10}, {1, 2, 3, 4, 5, 6, 7}},
    {12, {17, 18, 15}, {0, 29, 21}, {1, 2, 3, 4, 5, 6, 7}},
    {13, {17, 17, 16}, {0, 27, 23}, {1, 2, 3, 4, 5, 6, 7}},
    {14, {18, 18, 19}, {0, 34, 21}, {1, 2, 3, 4, 5, 6, 7}},
    {15, {19, 19, 20}, {0, 33, 25}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {16, {22, 22, 22}, {0, 37, 29}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {17, {20, 19, 20}, {0, 39, 20}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {18, {12, 25, 18}, {1, 27, 27}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {19, {24, 24, 18}, {0, 34, 32}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {20, {16, 27, 15}, {0, 29, 29}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {21, {25, 21, 18}, {0, 35, 29}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {22, {24, 25, 12}, {0, 32, 29}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {23, {16, 24, 14}, {0, 32, 22}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {24, {16, 13, 15}, {0, 26, 18}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {25, {20, 13, 14}, {0, 24, 23}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {26, {14, 13, 23}, {0, 27, 23}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {27, {18, 15, 10}, {0, 23, 20}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {28, {11, 25, 10}, {0, 26, 20}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {29, {10, 18, 30}, {0, 27, 31}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {30, {12, 11, 12}, {0, 18, 17}, {1, 2, 3, 4, 5, 6, 7, 8}},
};
// clang-format on

// Which customer of its first shift first orders each dish.
struct FirstOrder {
    int recipe;
    int level;
    // Counts from 0, as an offset into the parsed script: the 5 of kCutletSpinachDip is the sixth
    // customer.
    int customer;
};
// The levels match the rows of kMixes that gain a dish, which are 3, 5, 7, 9 and 15 after the two
// dishes of level 1. Moving a dish's first order to another level means changing both tables.
const FirstOrder kFirstOrders[] = {
    {kRiceCutlet, 1, 0},   {kMocktail, 1, 1},      {kPaneerKebab, 3, 0},      {kCutletDip, 5, 0},
    {kChickenKebab, 7, 0}, {kCutletSpinach, 9, 0}, {kCutletSpinachDip, 9, 5}, {kWaffle, 15, 0},
};

TEST_F(Restaurant20Test, EachLevelKeepsItsLengthsOrderSizesAndDishes) {
    const T20_Cfg config;
    // The mixes cover thirty levels of three shifts, so a table of another size stops the test
    // here.
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    expectLevelMixes(config.tables(), kMixes);
    size_t customers = 0;
    for (const ShiftRow& shift : config.tables().shifts) {
        const size_t length = parseOrders(shift.orders).size();
        customers += length;
    }
    // This is the sum of all the shift lengths in kMixes, beginning with level 1's 8 + 8 + 9 = 25
    // and level 2's 26. Adding or removing one customer changes both that table and this total.
    EXPECT_EQ(customers, 1427u);
}

// The tutorial's dish is ordered by the first customer of its shift, so that every tutorial can begin.
TEST_F(Restaurant20Test, EachDishIsFirstOrderedByItsCustomer) {
    const T20_Cfg config;
    for (const FirstOrder& first : kFirstOrders) {
        SCOPED_TRACE(testing::Message() << "dish " << first.recipe);
        // Only the level's first shift is searched; that no earlier level orders the dish follows
        // from the dish lists in kMixes.
        const auto orders = parseOrders(shiftRow(config.tables(), first.level, 1).orders);
        const auto customer = std::ranges::find_if(
            orders, [&](const auto& order) { return std::ranges::count(order, first.recipe) > 0; });
        // When no order holds the dish, find_if gives the end and the difference is the script's
        // length. Level 9's first shift would then give 15 instead of 5, so the check fails
        // without reading past the script.
        EXPECT_EQ(customer - orders.begin(), first.customer);
    }
}

TEST_F(Restaurant20Test, SetsItsTargets) {
    T20_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers));
    // The 8 is also the length of level 1's first script in kMixes, so the goal of customers and
    // the script have to change together.
    EXPECT_THAT(LevelGoalValue, ElementsAre(10, 8));
    EXPECT_FLOAT_EQ(CustWaitTime, 22);
    EXPECT_FLOAT_EQ(NextCustTime, 4.5);
    EXPECT_FLOAT_EQ(FCustSpawn, 3);
    EXPECT_EQ(Multiplier, 10);

    config.setLevelTarget(base + 15, 3);
    // Here the second goal is a time instead of a number of customers, and kGoalNoBurn adds a kind
    // without adding a value.
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalTime, kGoalNoBurn));
    EXPECT_THAT(LevelGoalValue, ElementsAre(1160, 90));

    config.setLevelTarget(base + 22, 3);
    // Customers wait longer here than at level 1, 24 against 22, while FCustSpawn stays at 3.
    EXPECT_FLOAT_EQ(CustWaitTime, 24);
    EXPECT_FLOAT_EQ(FCustSpawn, 3);
}

TEST_F(Restaurant20Test, AnswersItsLookUps) {
    const T20_Cfg config;
    EXPECT_THAT(config.getIngredients(kRiceCutlet, true), ElementsAre(kTikki, kRawRice));
    // The fullest cutlet has the two ingredients of the plain one, in the same order, followed by
    // its two extras.
    EXPECT_THAT(config.getIngredients(kCutletSpinachDip, false), ElementsAre(kTikki, kRawRice, kSpinach, kDip));
    EXPECT_THAT(config.getIngredients(kMocktail, false), ElementsAre(kJuiceGlass));
    EXPECT_EQ(config.getKeyIndex(6), 2);
    EXPECT_EQ(config.getHardLevelIndex(30), 3);
    // The answer is a number and not a yes or no: level 29 gives 1 where level 30 gives 3, and 0
    // is the answer for level 10.
    EXPECT_EQ(config.getHardLevelIndex(29), 1);
    EXPECT_EQ(config.getHardLevelIndex(10), 0);
    // Levels 21 and 22 are neighbours, so the two checks pin where the answer changes.
    EXPECT_EQ(config.ExtraShiftIndex(21), 1);
    EXPECT_EQ(config.ExtraShiftIndex(22), 0);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    const auto cards = config.getUpgradePOST(0);
    // The size is asserted first because front, back and the index 5 below need a list that long.
    ASSERT_EQ(cards.size(), 14u);
    EXPECT_EQ(cards.front().x, 209);
    EXPECT_EQ(cards.front().y, 432);
    EXPECT_EQ(cards[5].x, 220);
    EXPECT_EQ(cards.back().x, 909);
    EXPECT_EQ(cards.back().y, 32);
    // The last card lies 20 lower in number for argument 0, with y 32 against 52 here.
    EXPECT_EQ(config.getUpgradePOST(5).back().y, 52);
    EXPECT_THAT(config.tables().items[kGriller].capacity, ElementsAre(2, 3, 4));
    EXPECT_THAT(config.tables().items[kTikki].price, ElementsAre(0, 2499));
    // The list keeps its three entries even though they are zero, unlike an empty list, so it can
    // still be indexed.
    EXPECT_THAT(config.tables().items[kWaffleOven].burn, ElementsAre(0, 0, 0));
}

}  // namespace
