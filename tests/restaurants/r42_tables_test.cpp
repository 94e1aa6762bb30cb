// Restaurant 42's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "foundation/level_state.h"
#include "foundation/progress.h"
#include "restaurants/r42/t42_cfg.h"
#include "script_mix.h"
#include "support/engine_test.h"

using namespace r42;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant42Test = EngineTest;

// clang-format off
const ShiftMix kMixes[] = {
    {1, 1, 8, 13, {3, 5, 0}, {1, 2, 10, 12}},
    {1, 2, 8, 11, {5, 3, 0}, {1, 2, 5, 10, 12}},
    {1, 3, 13, 18, {8, 5, 0}, {1, 2, 5, 10, 12}},
    {2, 1, 9, 15, {3, 6, 0}, {1, 2, 5, 10, 12}},
    {2, 2, 11, 19, {3, 8, 0}, {1, 2, 5, 10, 12}},
    {2, 3, 9, 14, {4, 5, 0}, {1, 2, 5, 12}},
    {3, 1, 4, 7, {1, 3, 0}, {2, 5, 11, 16}},
    {3, 2, 6, 11, {1, 5, 0}, {1, 2, 5, 10, 12, 16}},
    {3, 3, 10, 13, {7, 3, 0}, {1, 2, 5, 11, 12, 16}},
    {4, 1, 10, 16, {4, 6, 0}, {1, 2, 5, 10, 11, 12, 16}},
    {4, 2, 12, 21, {3, 9, 0}, {1, 2, 5, 10, 11, 12, 16}},
    {4, 3, 12, 17, {7, 5, 0}, {1, 2, 5, 11, 12, 16}},
    {5, 1, 14, 25, {5, 7, 2}, {1, 2, 5, 10, 11, 12, 16}},
    {5, 2, 10, 18, {4, 4, 2}, {1, 2, 5, 10, 11}},
    {5, 3, 10, 22, {3, 2, 5}, {1, 2, 5, 11, 12, 16}},
    {6, 1, 11, 20, {5, 3, 3}, {1, 2, 4, 5, 7, 10, 11, 12, 16}},
    {6, 2, 12, 30, {1, 4, 7}, {1, 2, 4, 5, 7, 10, 11, 12}},
    {6, 3, 10, 20, {3, 4, 3}, {1, 2, 4, 5, 7, 10, 11, 12, 16}},
    {7, 1, 8, 16, {4, 0, 4}, {1, 2, 4, 5, 7, 10, 11, 16}},
    {7, 2, 5, 12, {1, 1, 3}, {1, 2, 4, 5, 7, 10, 11}},
    {7, 3, 9, 18, {3, 3, 3}, {1, 2, 4, 7, 11, 12, 16}},
    {8, 1, 5, 11, {1, 2, 2}, {1, 4, 5, 7, 10, 11, 12}},
    {8, 2, 6, 12, {1, 4, 1}, {1, 2, 4, 5, 11, 16}},
    {8, 3, 5, 12, {1, 1, 3}, {1, 2, 4, 5, 7, 10, 11, 16}},
    {9, 1, 10, 20, {4, 2, 4}, {1, 2, 4, 5, 11, 12, 16}},
    {9, 2, 11, 16, {7, 3, 1}, {1, 4, 5, 7, 11, 12, 16}},
    {9, 3, 11, 19, {6, 2, 3}, {1, 2, 5, 7, 11, 12, 16}},
    {10, 1, 11, 22, {4, 3, 4}, {1, 2, 4, 5, 7, 10, 12, 16}},
    {10, 2, 14, 25, {7, 3, 4}, {1, 2, 4, 5, 7, 10, 11, 12, 16}},
    {10, 3, 14, 28, {4, 6, 4}, {1, 2, 4, 5, 7, 11, 12, 16}},
    {11, 1, 9, 17, {2, 6, 1}, {1, 2, 4, 7, 10, 12, 16, 18}},
    {11, 2, 10, 18, {4, 4, 2}, {1, 2, 5, 7, 11, 12, 16, 18}},
    {11, 3, 10, 19, {4, 3, 3}, {1, 2, 4, 5, 7, 10, 12, 16, 18}},
    {12, 1, 9, 17, {4, 2, 3}, {1, 2, 4, 5, 7, 11, 12, 16, 18}},
    {12, 2, 11, 20, {6, 1, 4}, {1, 2, 4, 5, 7, 10, 12, 16}},
    {12, 3, 9, 20, {3, 1, 5}, {1, 2, 4, 5, 7, 10, 11, 12, 16, 18}},
    {13, 1, 14, 24, {7, 4, 3}, {1, 2, 4, 5, 7, 11, 12, 16, 18}},
    {13, 2, 13, 28, {2, 7, 4}, {1, 2, 4, 5, 7, 10, 11, 12, 16, 18}},
    {13, 3, 15, 33, {1, 10, 4}, {1, 2, 4, 5, 7, 10, 11, 16, 18}},
    {14, 1, 13, 24, {5, 5, 3}, {1, 2, 4, 5, 10, 11, 12, 16}},
    {14, 2, 18, 39, {5, 5, 8}, {1, 2, 4, 5, 7, 10, 11, 12, 16, 18}},
    {14, 3, 15, 30, {6, 3, 6}, {1, 2, 4, 5, 7, 11, 12, 16, 18}},
    {15, 1, 8, 20, {0, 4, 4}, {1, 2, 4, 7, 10, 11, 13, 14, 15, 17}},
    {15, 2, 10, 22, {3, 2, 5}, {1, 2, 4, 5, 7, 11, 12, 13, 14, 16, 18}},
    {15, 3, 10, 21, {2, 5, 3}, {1, 2, 5, 10, 14, 15, 16, 17, 18}},
    {16, 1, 11, 22, {4, 3, 4}, {1, 2, 4, 5, 7, 11, 13, 15, 16, 17, 18}},
    {16, 2, 12, 24, {4, 4, 4}, {1, 2, 4, 7, 11, 15, 17, 18}},
    {16, 3, 15, 23, {9, 4, 2}, {1, 2, 4, 5, 7, 10, 11, 12, 13, 14, 15, 16, 18}},
    {17, 1, 21, 40, {9, 5, 7}, {1, 2, 4, 5, 7, 10, 11, 13, 14, 15, 16, 17, 18}},
    {17, 2, 16, 40, {2, 4, 10}, {1, 2, 4, 5, 7, 10, 11, 12, 13, 14, 15, 17, 18}},
    {17, 3, 23, 47, {8, 6, 9}, {1, 2, 4, 5, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {18, 1, 13, 28, {2, 7, 4}, {1, 2, 4, 5, 7, 10, 11, 12, 13, 14, 15, 16, 18}},
    {18, 2, 14, 27, {5, 5, 4}, {1, 2, 4, 5, 10, 12, 13, 15, 16, 17, 18}},
    {18, 3, 15, 28, {6, 5, 4}, {1, 2, 4, 5, 7, 10, 11, 13, 15, 17, 18}},
    {19, 1, 15, 32, {4, 5, 6}, {1, 2, 3, 4, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18}},
    {19, 2, 20, 40, {7, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {19, 3, 21, 41, {8, 6, 7}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {20, 1, 11, 21, {4, 4, 3}, {1, 2, 5, 6, 8, 9, 11, 12, 14, 15, 16, 17, 18}},
    {20, 2, 8, 18, {1, 4, 3}, {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 18}},
    {20, 3, 13, 26, {4, 5, 4}, {2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {21, 1, 20, 40, {7, 6, 7}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18}},
    {21, 2, 18, 35, {8, 3, 7}, {1, 2, 3, 6, 7, 8, 9, 11, 12, 13, 15, 17, 18}},
    {21, 3, 21, 40, {8, 7, 6}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17}},
    {22, 1, 14, 25, {8, 1, 5}, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18}},
    {22, 2, 10, 21, {3, 3, 4}, {1, 2, 3, 6, 8, 11, 13, 14, 15, 16, 17, 18}},
    {22, 3, 15, 29, {7, 2, 6}, {2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {23, 1, 18, 36, {5, 8, 5}, {1, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18}},
    {23, 2, 21, 42, {6, 9, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}},
    {23, 3, 20, 43, {4, 9, 7}, {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {24, 1, 15, 39, {0, 6, 9}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18}},
    {24, 2, 19, 45, {0, 12, 7}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {24, 3, 19, 49, {0, 8, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {25, 1, 20, 40, {6, 8, 6}, {1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18}},
    {25, 2, 24, 45, {10, 7, 7}, {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18}},
    {25, 3, 21, 41, {6, 10, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18}},
    {26, 1, 16, 34, {5, 4, 7}, {1, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18}},
    {26, 2, 15, 32, {4, 5, 6}, {1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {26, 3, 18, 40, {5, 4, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {27, 1, 21, 35, {11, 6, 4}, {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {27, 2, 17, 34, {6, 5, 6}, {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18}},
    {27, 3, 20, 42, {4, 10, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18}},
    {28, 1, 23, 38, {12, 7, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18}},
    {28, 2, 21, 43, {8, 4, 9}, {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18}},
    {28, 3, 21, 46, {5, 7, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18}},
    {29, 1, 25, 39, {17, 2, 6}, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {29, 2, 20, 44, {4, 8, 8}, {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {29, 3, 28, 52, {10, 12, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {30, 1, 18, 45, {0, 9, 9}, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {30, 2, 16, 42, {0, 6, 10}, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16, 17, 18}},
    {30, 3, 20, 51, {0, 9, 11}, {1, 2, 3, 4, 5, 8, 10, 11, 12, 13, 14, 16, 17, 18}},
    {31, 1, 29, 60, {8, 11, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {31, 2, 27, 52, {9, 11, 7}, {1, 2, 3, 4, 5, 6, 8, 11, 12, 13, 14, 15, 17, 18}},
    {31, 3, 30, 61, {11, 7, 12}, {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {32, 1, 20, 44, {0, 16, 4}, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18}},
    {32, 2, 16, 43, {0, 5, 11}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}},
    {32, 3, 20, 49, {0, 11, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {33, 1, 29, 73, {0, 14, 15}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18}},
    {33, 2, 33, 83, {0, 16, 17}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {33, 3, 25, 62, {0, 13, 12}, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {34, 1, 25, 57, {5, 8, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18}},
    {34, 2, 27, 55, {8, 10, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18}},
    {34, 3, 26, 54, {8, 8, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {35, 1, 17, 44, {0, 7, 10}, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {35, 2, 19, 45, {0, 12, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17}},
    {35, 3, 18, 46, {0, 8, 10}, {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {36, 1, 24, 58, {0, 14, 10}, {1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18}},
    {36, 2, 24, 58, {0, 14, 10}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}},
    {36, 3, 27, 66, {0, 15, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {37, 1, 20, 49, {0, 11, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {37, 2, 23, 62, {0, 7, 16}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {37, 3, 26, 66, {0, 12, 14}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {38, 1, 27, 53, {13, 2, 12}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18}},
    {38, 2, 25, 51, {8, 8, 9}, {1, 2, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18}},
    {38, 3, 26, 53, {8, 9, 9}, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {39, 1, 23, 60, {0, 9, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {39, 2, 26, 61, {0, 17, 9}, {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18}},
    {39, 3, 24, 63, {0, 9, 15}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {40, 1, 27, 49, {11, 10, 6}, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18}},
    {40, 2, 22, 44, {7, 8, 7}, {1, 2, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {40, 3, 29, 48, {16, 7, 6}, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
};
// clang-format on

TEST_F(Restaurant42Test, EveryShiftKeepsItsCustomersDishesSizesAndDishSet) {
    const T42_Cfg config;
    // Each row of kMixes gives level, shift, customers, dishes, the number of orders with one, two
    // and three dishes, and the numbers of the dishes that occur. The sizes must agree with both
    // totals. In {5, 1, 14, 25, {5, 7, 2}, ...} the customers are 5 + 7 + 2 = 14 and the dishes
    // are 5 * 1 + 7 * 2 + 2 * 3 = 25. A change to one order in the configuration's script
    // therefore usually touches several columns of its row here, and the row has to be edited as a
    // whole.
    expectShiftMixes(config.tables(), kMixes);
}

// The tutorials' shifts open with the orders that they teach: soup with cheese and a juice, then a plain meat; and a
// cheese bun. Each dish is first ordered on the level that unlocks it, two of them on its second shift.
TEST_F(Restaurant42Test, TheTutorialsOpenTheirShiftsAndEachDishComesWithItsLevel) {
    const T42_Cfg config;
    // shiftRow takes the restaurant's own level number, from 1 to 40, and parseOrders turns the
    // row's order text into one list of dishes per customer, so level1[0] is what the first
    // customer asks for.
    const auto level1 = parseOrders(shiftRow(config.tables(), 1, 1).orders);
    // ElementsAre compares order as well as content, so the soup has to stand before the juice in
    // the script.
    EXPECT_THAT(level1[0], ElementsAre(kSoupCheese, kCherryJuice));
    EXPECT_THAT(level1[1], ElementsAre(kPlainMeat));
    EXPECT_THAT(parseOrders(shiftRow(config.tables(), 11, 1).orders)[0], ElementsAre(kCheeseBun));
    // The loop counts from one dish constant to another, so it relies on their values being
    // consecutive. A dish added after kCheeseBun is not checked until the upper bound moves with
    // it.
    for (int recipe = kCherryJuice; recipe <= kCheeseBun; ++recipe) {
        // All dishes go through the same few expectations, so the trace adds the dish's number to
        // a failure message, which would otherwise not tell which one failed.
        SCOPED_TRACE(testing::Message() << "dish " << recipe);
        const ShiftRow* at = firstShiftOrdering(config.tables(), recipe);
        // The next lines read through this pointer, so a dish that no shift orders has to stop the
        // test here. The dishes after it are then not looked at in that run.
        ASSERT_NE(at, nullptr);
        // The recipes are stored from index 0, while dish constants start at kFirstRecipe, so the
        // constant is shifted down before it is used as an index. The cast makes the difference
        // unsigned, which requires that the dish is not below kFirstRecipe.
        EXPECT_EQ(at->level, config.tables().recipes[static_cast<size_t>(recipe - kFirstRecipe)].unlock);
        // The rows of kMixes show the same two exceptions: dish 5 first occurs in level 1, shift
        // 2, and dish 6 in level 19, shift 2, while the other sixteen first occur in a shift 1.
        // Moving a dish's first order to another shift breaks this line as well as the rows above.
        EXPECT_EQ(at->shift, recipe == kMeatCabbage || recipe == kMeatTomatoSauce ? 2 : 1);
    }
}

// Goals and order scripts can be edited apart from each other, and a goal that asks for more than
// its script holds could not be met. The margin can be nil: level 1, shift 1 has 8 customers in
// its script, and its customer goal asks for all 8. Taking one customer out of such a script means
// lowering the goal too.
TEST_F(Restaurant42Test, EveryGoalFitsItsScript) {
    const T42_Cfg config;
    expectEveryGoalFitsItsScript(config.tables());
}

// Installing a shift writes to global level state, so this test covers the path from the tables to
// what a running level reads: first the targets, then the order slots that generateOrders fills.
TEST_F(Restaurant42Test, InstallsItsShiftsAndGoals) {
    T42_Cfg config;
    // The installing calls take a level number that counts across restaurants, so the restaurant's
    // own level is added to this base. The tables and the look-ups such as getKeyIndex take the
    // bare number from 1 to 40.
    const int base = config.levelBase();
    // Likes and times stand as the player is shown them: 10 likes in 57 s are asked as 9 in 62 s.
    const ShiftTargets shifts[] = {
        {1, 1, {kGoalDishes, kGoalCustomers}, {9, 8}, 23, 4.7f, 20},
        {4, 2, {kGoalLikes, kGoalTime, kGoalNoDustbin}, {9, 62}, 20, 3.8f, 20},
        {26, 1, {kGoalCoins, kGoalCustomers}, {1080, 16}, 21, 4.1f, 0},
    };
    // The goal lists may differ in length: kGoalNoDustbin in level 4, shift 2 has no number of its
    // own, so three goal types stand beside two values. The shown figures fit a tenth off the
    // likes and a tenth onto the time, cut to whole numbers: 10 * 0.9 = 9, and 57 * 1.1 = 62.7,
    // which gives 62.
    expectShiftTargets(config, shifts, 3, 2);

    // Level 33, shift 2 has the longest script of this restaurant, 33 customers, so its last order
    // lands in slot 32.
    config.generateOrders(base + 33, 2);
    EXPECT_THAT(CustOrder[32], ElementsAre(kSoup, kCheeseBun, kCheeseBun));
    // Slot 33 is the first one past the script. It must be empty, or a customer would be added to
    // the shift.
    EXPECT_THAT(CustOrder[33], IsEmpty());
    // One level past the end, one before the start, and a fourth shift on a valid level. The first
    // element names std::pair so that the bare braces after it are read as the same type.
    for (const auto& [level, shift] : {std::pair{41, 1}, {0, 2}, {1, 4}}) {
        config.generateOrders(base + level, shift);
        // The slots were still full from level 33 when the first of these calls ran, so that call
        // also proves that an unknown level clears old orders instead of keeping them. The other
        // two start from empty slots and prove that nothing is added.
        EXPECT_TRUE(std::ranges::all_of(CustOrder, [](const auto& slot) { return slot.empty(); }));
    }
}

// Whatever an earlier run left in the store, the items' unlock levels are the table's again whenever their levels are
// read; a dish's waits for the next start of the game.
TEST_F(Restaurant42Test, StoresItsItemsUnlockLevelsAgainOnEveryUpdate) {
    T42_Cfg config;
    // This fills the store from the tables and has to come before the two overwrites below, which
    // stand for values left by an earlier run.
    config.CMNCfgOnLevelScreenT();
    const int base = config.levelBase();
    setItemUnlockLevel(42, kOven, base + 3);
    // The cheese bun opens at level 11 in the tables, so 3 is a value that a rewrite would visibly
    // change. The same holds for the oven.
    setItemUnlockLevel(42, kCheeseBun, base + 3);
    config.updateItemLevel();
    EXPECT_EQ(getItemUnlockLevel(42, kOven), base + 11);
    // The dish keeps the planted level because updateItemLevel writes the items only.
    EXPECT_EQ(getItemUnlockLevel(42, kCheeseBun), base + 3);
}

// The look-ups are answered straight from the tables, while the upgrade plan is read back from the
// store and so needs the level screen call first. That is why the two upgrade checks come last.
TEST_F(Restaurant42Test, AnswersItsLookUpsAndStoresItsUpgradePlan) {
    T42_Cfg config;
    EXPECT_THAT(config.getIngredients(kMeatCombo, true), ElementsAre(kMeat, kTomato, kCabbage, kSauce));
    EXPECT_THAT(config.getIngredients(kCheeseBun, false), ElementsAre(kBunRaw, kBunPlate));
    // The number just below the first dish is no dish, and the answer is an empty list rather than
    // a neighbour's ingredients.
    EXPECT_THAT(config.getIngredients(kFirstRecipe - 1, true), IsEmpty());
    EXPECT_EQ(config.getItemName(kMeatTomatoSauce), "Meat With Tomato And Sauce");
    // These lie just outside the levels 1 to 40 on both sides, with a negative number added.
    expectNoLevelIndices(config, {0, 41, -1});
    EXPECT_EQ(config.getKeyIndex(40), 2);
    EXPECT_EQ(config.getKeyIndex(6), 2);
    EXPECT_EQ(config.getHardLevelIndex(36), 3);
    // Level 37 directly follows level 36, so the pair of checks fails if the hard levels slip by
    // one.
    EXPECT_EQ(config.getHardLevelIndex(37), 0);
    EXPECT_EQ(config.ExtraShiftIndex(39), 1);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30, 40));
    const auto cards = config.getUpgradePOST(0);
    // The test stops here on a wrong count, because cards[17] below would otherwise read past the
    // end.
    ASSERT_EQ(cards.size(), 18u);
    EXPECT_EQ(cards[0].x, 180);
    EXPECT_EQ(cards[0].y, 432);
    EXPECT_EQ(cards[17].x, 930);
    // The argument shifts the layout: the first card stands at y 432 for 0 and at 452 for 5.
    EXPECT_EQ(config.getUpgradePOST(5)[0].y, 452);
    // Items are indexed by their constant directly, unlike the recipes, which are counted from
    // kFirstRecipe. Each of these statistics holds three numbers.
    EXPECT_THAT(config.tables().items[kJuicePot].burn, ElementsAre(0, 0, 0));
    EXPECT_THAT(config.tables().items[kOven].capacity, ElementsAre(1, 2, 3));
    EXPECT_THAT(config.tables().items[kSoupPan].cook, ElementsAre(3, 2, 1));
    config.CMNCfgOnLevelScreenT();
    const int base = config.levelBase();
    // The plan counts from the restaurant's first level, base + 1. An entry of 4 therefore means
    // level 5, and the lemon's 39 below means level 40, the last one; a larger entry would point
    // past this restaurant's levels.
    EXPECT_EQ(getItemUpgradeLevel(42, kSoupPan, 1), base + 1 + 4);
    EXPECT_EQ(getItemUpgradeLevel(42, kLemon, 3), base + 1 + 39);
}

}  // namespace
