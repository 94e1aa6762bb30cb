// Restaurant 44's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include "restaurants/r44/t44_cfg.h"
#include "script_mix.h"
#include "state/dispatch.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "support/engine_test.h"

using namespace r44;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant44Test = EngineTest;

// clang-format off
const ShiftMix kMixes[] = {
    {1, 1, 11, 16, {6, 5, 0}, {1, 5, 6, 8}},
    {1, 2, 10, 17, {3, 7, 0}, {1, 5, 6, 8}},
    {1, 3, 15, 18, {12, 3, 0}, {1, 5, 6, 8}},
    {2, 1, 10, 14, {6, 4, 0}, {1, 5, 6, 8}},
    {2, 2, 12, 21, {3, 9, 0}, {1, 5, 6, 8}},
    {2, 3, 8, 13, {3, 5, 0}, {1, 5, 6, 8}},
    {3, 1, 5, 6, {4, 1, 0}, {2, 5, 6, 8}},
    {3, 2, 7, 10, {4, 3, 0}, {1, 2, 5, 6}},
    {3, 3, 7, 10, {4, 3, 0}, {1, 2, 5, 8}},
    {4, 1, 15, 20, {10, 5, 0}, {1, 2, 5, 6, 8}},
    {4, 2, 13, 19, {7, 6, 0}, {1, 2, 5, 6, 8}},
    {4, 3, 13, 19, {7, 6, 0}, {1, 2, 5, 6, 8}},
    {5, 1, 7, 12, {3, 3, 1}, {1, 2, 5, 6, 8}},
    {5, 2, 10, 15, {6, 3, 1}, {1, 2, 5, 6, 8}},
    {5, 3, 7, 15, {1, 4, 2}, {1, 2, 5, 6, 8}},
    {6, 1, 9, 20, {2, 3, 4}, {1, 2, 5, 6, 8}},
    {6, 2, 11, 20, {5, 3, 3}, {1, 2, 5, 6, 8}},
    {6, 3, 8, 17, {3, 1, 4}, {1, 2, 5, 6, 8}},
    {7, 1, 10, 20, {4, 2, 4}, {1, 2, 5, 6, 8}},
    {7, 2, 12, 31, {1, 3, 8}, {1, 2, 5, 6, 8}},
    {7, 3, 9, 18, {4, 1, 4}, {1, 2, 5, 6, 8}},
    {8, 1, 5, 11, {1, 2, 2}, {1, 2, 5, 6, 8}},
    {8, 2, 8, 15, {4, 1, 3}, {1, 2, 5, 6, 8}},
    {8, 3, 6, 14, {1, 2, 3}, {1, 2, 5, 6, 8}},
    {9, 1, 10, 26, {0, 4, 6}, {1, 2, 5, 6, 8}},
    {9, 2, 11, 25, {2, 4, 5}, {1, 2, 5, 6, 8}},
    {9, 3, 11, 24, {3, 3, 5}, {1, 2, 5, 6, 8}},
    {10, 1, 7, 15, {1, 4, 2}, {1, 2, 5, 6, 8}},
    {10, 2, 8, 14, {4, 2, 2}, {1, 2, 5, 6, 8}},
    {10, 3, 9, 21, {1, 4, 4}, {1, 2, 5, 6, 8}},
    {11, 1, 17, 36, {3, 9, 5}, {1, 2, 5, 6, 7, 8, 9}},
    {11, 2, 18, 38, {4, 8, 6}, {1, 2, 5, 6, 7, 8, 9}},
    {11, 3, 23, 40, {10, 9, 4}, {1, 2, 5, 6, 7, 8, 9}},
    {12, 1, 10, 19, {5, 1, 4}, {1, 2, 5, 6, 8, 9}},
    {12, 2, 10, 19, {3, 5, 2}, {1, 2, 5, 6, 7, 8, 9}},
    {12, 3, 8, 21, {1, 1, 6}, {1, 2, 5, 6, 7, 8, 9}},
    {13, 1, 10, 21, {4, 1, 5}, {1, 2, 5, 6, 7, 8, 9}},
    {13, 2, 10, 22, {4, 0, 6}, {2, 5, 6, 7, 8, 9}},
    {13, 3, 9, 19, {1, 6, 2}, {1, 2, 5, 6, 7, 8, 9}},
    {14, 1, 11, 21, {5, 2, 4}, {1, 2, 5, 6, 7, 8, 9}},
    {14, 2, 13, 24, {5, 5, 3}, {1, 2, 5, 6, 7, 8, 9}},
    {14, 3, 8, 18, {2, 2, 4}, {1, 2, 5, 6, 7, 8, 9}},
    {15, 1, 15, 29, {5, 6, 4}, {1, 2, 5, 6, 7, 8, 9}},
    {15, 2, 15, 28, {6, 5, 4}, {1, 2, 5, 6, 7, 8, 9}},
    {15, 3, 14, 30, {3, 6, 5}, {1, 2, 5, 6, 7, 8, 9}},
    {16, 1, 11, 28, {1, 3, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {16, 2, 12, 26, {1, 8, 3}, {1, 2, 3, 4, 5, 7, 8, 9}},
    {16, 3, 14, 30, {3, 6, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {17, 1, 10, 22, {3, 2, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {17, 2, 12, 29, {2, 3, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {17, 3, 13, 26, {5, 3, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {18, 1, 9, 23, {1, 2, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {18, 2, 10, 23, {2, 3, 5}, {1, 3, 4, 5, 7, 8, 9}},
    {18, 3, 17, 27, {9, 6, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {19, 1, 15, 33, {3, 6, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {19, 2, 13, 26, {5, 3, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {19, 3, 15, 29, {5, 6, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {20, 1, 16, 41, {0, 7, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {20, 2, 17, 44, {0, 7, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {20, 3, 16, 41, {0, 7, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {21, 1, 21, 40, {8, 7, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {21, 2, 23, 44, {10, 5, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {21, 3, 20, 42, {5, 8, 7}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11}},
    {22, 1, 7, 16, {1, 3, 3}, {1, 2, 4, 5, 9, 10, 11}},
    {22, 2, 13, 26, {5, 3, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {22, 3, 10, 20, {3, 4, 3}, {2, 3, 4, 5, 6, 7, 8, 9, 11}},
    {23, 1, 18, 35, {7, 5, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}},
    {23, 2, 22, 42, {8, 8, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {23, 3, 25, 52, {8, 7, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {24, 1, 20, 52, {0, 8, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {24, 2, 22, 59, {0, 7, 15}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {24, 3, 26, 61, {0, 17, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {25, 1, 21, 44, {7, 5, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {25, 2, 23, 41, {10, 8, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {25, 3, 23, 43, {8, 10, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {26, 1, 21, 38, {9, 7, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {26, 2, 19, 39, {5, 8, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}},
    {26, 3, 20, 39, {7, 7, 6}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11}},
    {27, 1, 20, 38, {8, 6, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {27, 2, 20, 40, {7, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11}},
    {27, 3, 18, 40, {4, 6, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {28, 1, 20, 37, {9, 5, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {28, 2, 22, 41, {7, 11, 4}, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11}},
    {28, 3, 21, 42, {9, 3, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {29, 1, 18, 40, {3, 8, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}},
    {29, 2, 21, 44, {6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {29, 3, 23, 42, {10, 7, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {30, 1, 22, 53, {0, 13, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {30, 2, 24, 61, {0, 11, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {30, 3, 20, 51, {0, 9, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {31, 1, 26, 55, {6, 11, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {31, 2, 27, 55, {7, 12, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {31, 3, 28, 55, {10, 9, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {32, 1, 15, 40, {0, 5, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {32, 2, 15, 38, {0, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {32, 3, 19, 43, {0, 14, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {33, 1, 24, 49, {6, 11, 7}, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11}},
    {33, 2, 24, 47, {9, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {33, 3, 23, 49, {7, 6, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {34, 1, 26, 65, {0, 13, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {34, 2, 25, 65, {0, 10, 15}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {34, 3, 28, 70, {0, 14, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {35, 1, 22, 58, {0, 8, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {35, 2, 24, 65, {0, 7, 17}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {35, 3, 27, 67, {0, 14, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {36, 1, 28, 51, {13, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {36, 2, 24, 41, {11, 9, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {36, 3, 27, 53, {8, 12, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {37, 1, 21, 44, {7, 5, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {37, 2, 21, 39, {7, 10, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {37, 3, 21, 52, {2, 7, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {38, 1, 21, 50, {0, 13, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {38, 2, 22, 61, {0, 5, 17}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {38, 3, 22, 54, {0, 12, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {39, 1, 25, 61, {0, 14, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {39, 2, 24, 58, {0, 14, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {39, 3, 21, 52, {0, 11, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {40, 1, 21, 55, {0, 8, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {40, 2, 24, 60, {0, 12, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {40, 3, 22, 53, {0, 13, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
};
// clang-format on

TEST_F(Restaurant44Test, EveryShiftKeepsItsCustomersDishesSizesAndDishSet) {
    const T44_Cfg config;
    // A row lists the order sizes between the totals and the dish numbers, and the totals follow
    // from them. In {34, 3, 28, 70, {0, 14, 14}, ...} nobody orders a single dish, so there are 14
    // + 14 = 28 customers and 14 * 2 + 14 * 3 = 70 dishes. Swapping one dish for another inside an
    // order leaves these numbers alone and shows only if a dish enters or leaves the shift's set,
    // which is why some scripts are also checked order by order below.
    expectShiftMixes(config.tables(), kMixes);
}

// The tutorial teaches a waffle, a chicken with toast and a juice to the first three customers, who order them in that
// order; the longest script stands as written.
TEST_F(Restaurant44Test, TheTutorialsShiftOpensWithTheOrdersItTeaches) {
    const T44_Cfg config;
    // The position in the parsed list is the customer's place in the queue, so the tutorial
    // depends on the first three entries staying where they are.
    const auto level1 = parseOrders(shiftRow(config.tables(), 1, 1).orders);
    EXPECT_THAT(level1[0], ElementsAre(kWaffle));
    EXPECT_THAT(level1[1], ElementsAre(kChickenToast));
    // The juice comes with a second chicken toast, so the third customer repeats the dish just
    // taught and adds one new one.
    EXPECT_THAT(level1[2], ElementsAre(kCherryJuice, kChickenToast));
    // With 28 customers and 70 dishes, no other shift of this restaurant has more of either.
    const auto longest = parseOrders(shiftRow(config.tables(), 34, 3).orders);
    // The size is asserted before index 27 is read, so a shortened script stops the test instead
    // of reading past its end.
    ASSERT_EQ(longest.size(), 28u);
    EXPECT_THAT(longest[0], ElementsAre(kCherryJuice, kWaffleChocolateBerries));
    // Checking both ends of the script catches an order that was lost or added at either side. The
    // sizes agree with the row in kMixes, where the shift has only orders of two and three dishes.
    EXPECT_THAT(longest[27], ElementsAre(kWaffleBerries, kChickenCombo, kCherryJuice));
}

// Only the coin goals are compared with the scripts here. Goals for dishes and customers are not
// covered by this test, so after a script is shortened they have to be checked by hand against its
// row in kMixes. For level 3, shift 3, for example, the customer goal is 7 and the row has exactly
// 7 customers.
TEST_F(Restaurant44Test, EveryCoinGoalFitsItsScript) {
    const T44_Cfg config;
    expectEveryCoinGoalFitsItsScript(config.tables());
}

// The three shifts are chosen to cover different kinds of goal: dishes, likes with time, and
// coins. The last two also carry a goal without a number, so they list three goal types but two
// values.
TEST_F(Restaurant44Test, SetsItsTargets) {
    T44_Cfg config;
    // Likes and times stand as the player is shown them: 15 likes in 88 s are asked as 13 in 96 s.
    const ShiftTargets shifts[] = {
        {1, 1, {kGoalDishes, kGoalCustomers}, {12, 11}, 22, 4.4f, 10},
        {19, 1, {kGoalLikes, kGoalTime, kGoalNoDustbin}, {13, 96}, 22, 2.4f, 10},
        {3, 3, {kGoalCoins, kGoalCustomers, kGoalNoBurn}, {155, 7}, 21, 4.1f, 0},
    };
    // The first shift asks for 12 of its 16 dishes and all 11 customers. In the second, the
    // figures fit nine tenths and eleven tenths, cut to whole numbers: 15 * 0.9 = 13.5 gives 13,
    // and 88 * 1.1 = 96.8 gives 96. Rounding to the nearest number would give 97 for the time, so
    // the cut matters.
    expectShiftTargets(config, shifts, 1, 1);
}

// Upgrades cost half as much again as the prices that the tables store.
TEST_F(Restaurant44Test, ChargesUpgradesAtOneAndAHalfTimesTheirPrices) {
    T44_Cfg config;
    // The prices are read back from the store, and this call puts them there, so it has to run
    // before the expectations.
    config.CMNCfgOnLevelScreenT();
    // A stored price of 1000 becomes 1500. In the same way 3300 becomes 4950 and 3900 becomes 5850
    // below. Raising a price in the tables by 100 therefore raises what the player pays by 150.
    // The restaurant's number is the last argument of this getter, after the item and the upgrade.
    EXPECT_EQ(getUpgradePriceOfItem(kWaffleIron, 1, 44), 1500);
    EXPECT_EQ(getUpgradePriceOfItem(kWafflePlate, 2, 44), 4950);
    EXPECT_EQ(getUpgradePriceOfItem(kCorianderDip, 2, 44), 5850);
}

// These answers need nothing but the tables, so the configuration is const and no shift is
// installed. Levels are given as the restaurant's own numbers, without the level base.
TEST_F(Restaurant44Test, AnswersItsLookUps) {
    const T44_Cfg config;
    // The list has to match in order, from the raw chicken to the dip, and not just as a set.
    EXPECT_THAT(config.getIngredients(kChickenCombo, true),
                ElementsAre(kRawChicken, kBreadStorage, kSauce, kCorianderDip));
    // One past the end: kMixes uses eleven dishes, so counted from kFirstRecipe the last one is
    // kFirstRecipe + 10. The answer for the next number has to be an empty list.
    EXPECT_THAT(config.getIngredients(kFirstRecipe + 11, false), IsEmpty());
    EXPECT_EQ(config.getItemName(kCorianderDip), "Coriander Dip");
    EXPECT_EQ(config.getKeyIndex(40), 2);
    EXPECT_EQ(config.getHardLevelIndex(27), 3);
    // Zero is the answer for a level without an index, so 29 must not inherit the 3 that level 27
    // gives.
    EXPECT_EQ(config.getHardLevelIndex(29), 0);
    EXPECT_EQ(config.ExtraShiftIndex(18), 1);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30, 40));
    const auto cards = config.getUpgradePOST(0);
    // This guards the read of cards[14]; a missing card ends the test here.
    ASSERT_EQ(cards.size(), 15u);
    EXPECT_EQ(cards[0], (engine::Vec2{209, 432}));
    // The cards stand 175 apart and five to a row: 209 + 4 * 175 = 909, the x of the last card.
    EXPECT_EQ(cards[14], (engine::Vec2{909, 32}));
    // The pan's picture stands a little to the right of its card, and some others higher than usual.
    const auto pictures = config.getUpgradePOST(1);
    EXPECT_EQ(pictures[1], (engine::Vec2{384, 462}));
    // The third place in the row would be 209 + 2 * 175 = 559, so the picture stands 10 to the
    // right of it. The second one above keeps the plain 209 + 175 = 384.
    EXPECT_EQ(pictures[2], (engine::Vec2{569, 432}));
    // Index 5 starts the second row, so its x is again 209, and index 6 shares 384 with index 1. A
    // new item put in front of these shifts the indices and moves the special positions to the
    // wrong pictures.
    EXPECT_EQ(pictures[5], (engine::Vec2{209, 267}));
    EXPECT_EQ(pictures[6], (engine::Vec2{384, 252}));
}

}  // namespace
