// Restaurant 43's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>

#include "foundation/level_state.h"
#include "restaurants/r43/t43_cfg.h"
#include "script_mix.h"
#include "support/engine_test.h"

using namespace r43;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant43Test = EngineTest;

// clang-format off
const ShiftMix kMixes[] = {
    {1, 1, 13, 19, {7, 6, 0}, {1, 3, 10}},
    {1, 2, 16, 20, {12, 4, 0}, {1, 3, 10}},
    {1, 3, 13, 21, {5, 8, 0}, {1, 3, 10}},
    {2, 1, 11, 13, {9, 2, 0}, {1, 3, 10}},
    {2, 2, 12, 15, {9, 3, 0}, {1, 3, 10}},
    {2, 3, 9, 14, {4, 5, 0}, {1, 3, 10}},
    {3, 1, 13, 22, {4, 9, 0}, {1, 3, 10}},
    {3, 2, 13, 21, {5, 8, 0}, {1, 3, 10}},
    {3, 3, 18, 26, {10, 8, 0}, {1, 3, 10}},
    {4, 1, 4, 8, {0, 4, 0}, {1, 3, 10, 12, 13}},
    {4, 2, 7, 11, {3, 4, 0}, {1, 3, 10, 12, 13}},
    {4, 3, 8, 14, {2, 6, 0}, {1, 3, 10, 12, 13}},
    {5, 1, 9, 18, {4, 1, 4}, {1, 3, 10, 12, 13}},
    {5, 2, 9, 17, {3, 4, 2}, {1, 3, 10, 12, 13}},
    {5, 3, 12, 25, {4, 3, 5}, {1, 3, 10, 12, 13}},
    {6, 1, 9, 16, {4, 3, 2}, {1, 3, 10, 12, 13}},
    {6, 2, 9, 15, {4, 4, 1}, {1, 3, 10, 12, 13}},
    {6, 3, 8, 15, {3, 3, 2}, {1, 3, 10, 12, 13}},
    {7, 1, 9, 18, {2, 5, 2}, {1, 3, 10, 12, 13}},
    {7, 2, 7, 15, {2, 2, 3}, {1, 3, 10, 12, 13}},
    {7, 3, 8, 16, {3, 2, 3}, {3, 10, 12, 13}},
    {8, 1, 12, 21, {6, 3, 3}, {1, 3, 5, 10, 12, 13}},
    {8, 2, 9, 16, {4, 3, 2}, {1, 3, 5, 10, 12, 13}},
    {8, 3, 12, 23, {4, 5, 3}, {1, 3, 5, 10, 12, 13}},
    {9, 1, 7, 15, {1, 4, 2}, {1, 3, 5, 10, 12, 13}},
    {9, 2, 13, 21, {7, 4, 2}, {1, 3, 5, 10, 12, 13}},
    {9, 3, 12, 21, {7, 1, 4}, {1, 3, 5, 10, 12, 13}},
    {10, 1, 10, 21, {2, 5, 3}, {1, 3, 5, 9, 10, 11, 12, 13, 14, 15}},
    {10, 2, 9, 22, {1, 3, 5}, {1, 3, 5, 9, 10, 11, 12, 14, 15}},
    {10, 3, 12, 23, {3, 7, 2}, {1, 3, 5, 9, 10, 11, 13, 14, 15}},
    {11, 1, 13, 32, {1, 5, 7}, {1, 3, 5, 9, 10, 11, 12, 13, 14, 15}},
    {11, 2, 16, 33, {4, 7, 5}, {1, 3, 5, 9, 10, 11, 12, 13, 14, 15}},
    {11, 3, 16, 39, {2, 5, 9}, {1, 3, 5, 9, 10, 11, 12, 13, 14, 15}},
    {12, 1, 20, 39, {8, 5, 7}, {1, 3, 4, 9, 10, 11, 12, 13, 14, 15}},
    {12, 2, 21, 43, {6, 8, 7}, {1, 3, 4, 5, 9, 10, 11, 12, 13, 15}},
    {12, 3, 22, 45, {8, 5, 9}, {1, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15}},
    {13, 1, 10, 22, {3, 2, 5}, {1, 3, 4, 5, 9, 10, 12, 13, 14, 15}},
    {13, 2, 15, 28, {7, 3, 5}, {1, 3, 4, 5, 9, 10, 12, 13, 14, 15}},
    {13, 3, 17, 32, {8, 3, 6}, {1, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15}},
    {14, 1, 17, 32, {7, 5, 5}, {1, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15}},
    {14, 2, 14, 28, {5, 4, 5}, {1, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15}},
    {14, 3, 16, 33, {5, 5, 6}, {1, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15}},
    {15, 1, 12, 23, {5, 3, 4}, {1, 3, 5, 9, 11, 12, 13, 14, 15}},
    {15, 2, 17, 31, {5, 10, 2}, {1, 3, 4, 5, 9, 10, 11, 12, 13, 14}},
    {15, 3, 14, 26, {5, 6, 3}, {1, 3, 4, 5, 10, 11, 12, 13, 14, 15}},
    {16, 1, 14, 29, {3, 7, 4}, {1, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15}},
    {16, 2, 16, 34, {5, 4, 7}, {1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15}},
    {16, 3, 17, 40, {3, 5, 9}, {1, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15}},
    {17, 1, 10, 25, {1, 3, 6}, {1, 2, 3, 4, 5, 9, 10, 11, 12, 14}},
    {17, 2, 15, 30, {4, 7, 4}, {1, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15}},
    {17, 3, 15, 30, {5, 5, 5}, {1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15}},
    {18, 1, 13, 30, {2, 5, 6}, {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}},
    {18, 2, 16, 31, {7, 3, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {18, 3, 17, 32, {6, 7, 4}, {1, 2, 3, 5, 6, 7, 8, 10, 12, 13, 15}},
    {19, 1, 11, 25, {2, 4, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}},
    {19, 2, 16, 33, {5, 5, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}},
    {19, 3, 19, 33, {9, 6, 4}, {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 14, 15}},
    {20, 1, 12, 24, {3, 6, 3}, {1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 15}},
    {20, 2, 12, 24, {5, 2, 5}, {1, 2, 3, 4, 6, 8, 9, 10, 11, 13, 15}},
    {20, 3, 13, 22, {6, 5, 2}, {1, 2, 3, 4, 5, 7, 8, 10, 12, 13, 14}},
    {21, 1, 18, 45, {0, 9, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {21, 2, 21, 50, {0, 13, 8}, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {21, 3, 22, 57, {0, 9, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {22, 1, 15, 29, {5, 6, 4}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15}},
    {22, 2, 18, 31, {8, 7, 3}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}},
    {22, 3, 14, 30, {3, 6, 5}, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}},
    {23, 1, 20, 48, {0, 12, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {23, 2, 20, 52, {0, 8, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {23, 3, 22, 52, {0, 14, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {24, 1, 22, 45, {8, 5, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {24, 2, 25, 49, {10, 6, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {24, 3, 25, 49, {9, 8, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {25, 1, 21, 47, {4, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {25, 2, 23, 47, {7, 8, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {25, 3, 26, 52, {8, 10, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {26, 1, 19, 39, {5, 8, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {26, 2, 21, 43, {8, 4, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {26, 3, 22, 47, {6, 7, 9}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {27, 1, 17, 45, {0, 6, 11}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {27, 2, 20, 50, {0, 10, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {27, 3, 20, 50, {0, 10, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {28, 1, 29, 52, {12, 11, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {28, 2, 28, 60, {8, 8, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {28, 3, 27, 53, {10, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {29, 1, 19, 41, {3, 10, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {29, 2, 21, 45, {6, 6, 9}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {29, 3, 23, 45, {8, 8, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {30, 1, 21, 55, {0, 8, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {30, 2, 25, 63, {0, 12, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {30, 3, 23, 57, {0, 12, 11}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {31, 1, 26, 51, {8, 11, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {31, 2, 25, 45, {11, 8, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {31, 3, 25, 47, {9, 10, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {32, 1, 20, 48, {0, 12, 8}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {32, 2, 23, 56, {0, 13, 10}, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}},
    {32, 3, 20, 52, {0, 8, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15}},
    {33, 1, 23, 58, {0, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {33, 2, 26, 64, {0, 14, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {33, 3, 25, 64, {0, 11, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {34, 1, 22, 55, {0, 11, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {34, 2, 21, 53, {0, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {34, 3, 28, 68, {0, 16, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {35, 1, 21, 55, {0, 8, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {35, 2, 21, 54, {0, 9, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15}},
    {35, 3, 23, 57, {0, 12, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {36, 1, 19, 50, {0, 7, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}},
    {36, 2, 21, 51, {0, 12, 9}, {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {36, 3, 25, 56, {0, 19, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {37, 1, 29, 52, {14, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {37, 2, 26, 46, {11, 10, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {37, 3, 27, 46, {11, 13, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15}},
    {38, 1, 21, 51, {0, 12, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {38, 2, 20, 50, {0, 10, 10}, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}},
    {38, 3, 23, 53, {0, 16, 7}, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {39, 1, 28, 47, {14, 9, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {39, 2, 28, 52, {11, 10, 7}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {39, 3, 27, 54, {9, 9, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {40, 1, 20, 54, {0, 6, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {40, 2, 20, 49, {0, 11, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {40, 3, 21, 55, {0, 8, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
};
// clang-format on

TEST_F(Restaurant43Test, EveryShiftKeepsItsCustomersDishesSizesAndDishSet) {
    const T43_Cfg config;
    // The rows cover three shifts for each of the 40 levels, and their columns check one another.
    // For {12, 3, 22, 45, {8, 5, 9}, ...} the order sizes give 8 + 5 + 9 = 22 customers and 8 * 1
    // + 5 * 2 + 9 * 3 = 45 dishes. Splitting one order of two dishes into two single orders would
    // keep the dishes at 45 but raise the customers to 23 and change the sizes to {10, 4, 9}.
    expectShiftMixes(config.tables(), kMixes);
}

// The tutorials' shifts open with the orders that they teach: noodles and a juice, then an egg with lemon; and a
// pastry. Each dish is first ordered on the level that unlocks it, the egg with tikki, tomato and lemon on its second
// shift.
TEST_F(Restaurant43Test, TheTutorialsOpenTheirShiftsAndEachDishComesWithItsLevel) {
    const T43_Cfg config;
    // The script is read straight from the tables here, without installing the shift, so the
    // restaurant's own level number is used and no base is added.
    const auto level1 = parseOrders(shiftRow(config.tables(), 1, 1).orders);
    EXPECT_THAT(level1[0], ElementsAre(kNoodle, kCherryJuice));
    // The second customer must ask for the egg alone, because ElementsAre also fails on an extra
    // dish.
    EXPECT_THAT(level1[1], ElementsAre(kEggLemon));
    // Only the first customer's order is fixed for this shift. It is also the first shift whose
    // row in kMixes contains dish 5.
    EXPECT_THAT(parseOrders(shiftRow(config.tables(), 8, 1).orders)[0], ElementsAre(kPastry));
    // Both bounds are dish constants, and the loop visits every value between them, so the
    // constants have to stay consecutive and in this order. A dish placed outside the two bounds
    // would go unchecked.
    for (int recipe = kCherryJuice; recipe <= kEggTikkiBeansLemon; ++recipe) {
        SCOPED_TRACE(testing::Message() << "dish " << recipe);
        // The search goes through the scripts themselves, not through kMixes, so it ties the
        // unlock level of a recipe to the orders that customers really place.
        const ShiftRow* at = firstShiftOrdering(config.tables(), recipe);
        // A dish that no customer orders gives null, and the lines below would read through it.
        // ASSERT ends the whole test at that point, not just this round of the loop.
        ASSERT_NE(at, nullptr);
        // If a dish were ordered before its unlock level, customers would ask for something the
        // player cannot serve yet; if later, the unlock would bring nothing new. Equality rules
        // out both.
        EXPECT_EQ(at->level, config.tables().recipes[static_cast<size_t>(recipe - kFirstRecipe)].unlock);
        // In kMixes the exception is dish 8: it is absent from level 18, shift 1 and first occurs
        // in shift 2. The other fourteen dishes start in a first shift.
        EXPECT_EQ(at->shift, recipe == kEggTikkiTomatoLemon ? 2 : 1);
    }
}

// A script that is shortened can leave its goal out of reach, and kMixes alone would not show it,
// since it holds no goals. Level 12, shift 3 is close to the edge: it asks for 44 of the 45 dishes
// in its script and for all 22 customers.
TEST_F(Restaurant43Test, EveryGoalFitsItsScript) {
    const T43_Cfg config;
    expectEveryGoalFitsItsScript(config.tables());
}

// Each setLevelTarget call overwrites the same global level state, so the expectations have to
// follow their own call before the next one is made. Running several shifts through one
// configuration also shows that nothing is left over: ElementsAre checks the length, so a third
// goal kept from an earlier shift would fail.
TEST_F(Restaurant43Test, InstallsItsShiftsAndGoals) {
    T43_Cfg config;
    const int base = config.levelBase();
    // The level passed in counts across restaurants, hence the base; the shift is a plain 1 to 3.
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers));
    // The values stand in the order of the goal types: 15 of the script's 19 dishes, then all 13
    // of its customers.
    EXPECT_THAT(LevelGoalValue, ElementsAre(15, 13));
    EXPECT_FLOAT_EQ(CustWaitTime, 22);
    EXPECT_FLOAT_EQ(NextCustTime, 4.4f);
    EXPECT_EQ(Multiplier, 50);
    EXPECT_FLOAT_EQ(TipsMultiper, 5);
    EXPECT_FLOAT_EQ(ComboMultiper, 4);
    // The spawn time is held to a range, both ends included, and not to one number. Replacing the
    // two checks by an exact comparison would demand more than this test promises.
    EXPECT_GE(FCustSpawn, 2.5f);
    EXPECT_LE(FCustSpawn, 3);

    // Likes and times stand as the player is shown them: 10 likes in 56 s are asked as 9 in 61 s.
    config.setLevelTarget(base + 5, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalLikes, kGoalTime, kGoalNoBurn));
    // Two values answer three goal types, since kGoalNoBurn carries no number. The figures fit a
    // tenth less and a tenth more, cut to whole numbers: 10 * 0.9 = 9, and 56 * 1.1 = 61.6, which
    // gives 61.
    EXPECT_THAT(LevelGoalValue, ElementsAre(9, 61));
    config.setLevelTarget(base + 4, 1);
    // The second value is the customer count of this short shift, whose script has just 4 orders.
    EXPECT_THAT(LevelGoalValue, ElementsAre(275, 4));
    // The first shift set this to 50, so the check also proves that a zero in the tables is
    // written and does not leave the former value standing.
    EXPECT_EQ(Multiplier, 0);
    config.setLevelTarget(base + 12, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers, kGoalNoDustbin));
    // Here too the goal without a number comes last and adds no value.
    EXPECT_THAT(LevelGoalValue, ElementsAre(44, 22));

    // This script has 29 customers, as many as any other in this restaurant, so the last order is
    // in slot 28 and slot 29 has to be empty.
    config.generateOrders(base + 28, 1);
    EXPECT_THAT(CustOrder[28], ElementsAre(kEggLemon, kNoodle));
    EXPECT_THAT(CustOrder[29], IsEmpty());
    // Level 41 comes straight after the full script, so it is the case that shows old orders being
    // cleared. Level 0 and shift 4 follow on slots that are already empty and show that no orders
    // are made up for them.
    for (const auto& [level, shift] : {std::pair{41, 1}, {0, 2}, {1, 4}}) {
        config.generateOrders(base + level, shift);
        // Every slot is examined, not just those that the last script used, because a single order
        // left behind would still bring a customer.
        EXPECT_TRUE(std::ranges::all_of(CustOrder, [](const auto& slot) { return slot.empty(); }));
    }
}

// The configuration can be const because these answers come from the tables and install nothing,
// so the test needs no level screen call and no base.
TEST_F(Restaurant43Test, AnswersItsLookUps) {
    const T43_Cfg config;
    EXPECT_THAT(config.getIngredients(kOrangeJuice, true), ElementsAre(kOrange, kGlass));
    // The flag is asked both ways, true above and false here. The list is compared in order, so
    // rearranging a recipe's ingredients in the tables fails this check even when the set is the
    // same.
    EXPECT_THAT(config.getIngredients(kEggTikkiTomatoLemon, false),
                ElementsAre(kEggStorage, kTikkiStorage, kTomato, kLemon));
    // A number one below the first dish must not wrap to some other recipe when kFirstRecipe is
    // subtracted from it.
    EXPECT_THAT(config.getIngredients(kFirstRecipe - 1, true), IsEmpty());
    EXPECT_EQ(config.getItemName(kOrange), "Orange");
    // Levels outside 1 to 40 must get no index at all, whether zero, negative or one too high.
    expectNoLevelIndices(config, {0, 41, -3});
    EXPECT_EQ(config.getKeyIndex(40), 2);
    EXPECT_EQ(config.getKeyIndex(3), 1);
    EXPECT_EQ(config.getHardLevelIndex(38), 3);
    // The neighbour of hard level 38 answers 0, which guards against a table that is shifted by
    // one level.
    EXPECT_EQ(config.getHardLevelIndex(39), 0);
    EXPECT_EQ(config.ExtraShiftIndex(27), 1);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30, 40));
    const auto cards = config.getUpgradePOST(1);
    // The last card is read by its index 16 below, so the count has to be settled first.
    ASSERT_EQ(cards.size(), 17u);
    EXPECT_EQ(cards[0].x, 209);
    // With the argument 1 the first card stands at y 452 and the last, checked below, at 52, so
    // the layout spans 400 in height.
    EXPECT_EQ(cards[0].y, 452);
    EXPECT_EQ(cards[16].x, 930);
    EXPECT_EQ(cards[16].y, 52);
    // The pot's three zeros stand for all of its levels, so a single non-zero entry fails the
    // check.
    EXPECT_THAT(config.tables().items[kDrinkPot].burn, ElementsAre(0, 0, 0));
    EXPECT_THAT(config.tables().items[kCake].capacity, ElementsAre(1, 2, 3));
    // The three numbers follow the item's levels: the cook value falls from 3 to 1, while the
    // cake's capacity above rises from 1 to 3.
    EXPECT_THAT(config.tables().items[kCooker].cook, ElementsAre(3, 2, 1));
}

}  // namespace
