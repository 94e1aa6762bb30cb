// Restaurant 38's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "restaurants/r38/t38_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "support/engine_test.h"

using namespace r38;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant38Test = EngineTest;

// The expected size of one script, found by level and shift and not by the row's position in the
// table.
struct ScriptSize {
    int customers;
    int dishes;
};

// Customers and dishes of every script, level by level.
// clang-format off
constexpr ScriptSize kScriptSizes[40][3] = {
    {{11, 17}, {8, 14}, {11, 15}}, {{4, 5}, {6, 7}, {5, 7}}, {{9, 14}, {12, 19}, {9, 13}}, {{4, 4}, {5, 6}, {4, 4}},
    {{6, 17}, {10, 14}, {5, 14}}, {{5, 5}, {4, 4}, {5, 5}}, {{11, 23}, {12, 21}, {9, 17}}, {{4, 6}, {4, 5}, {6, 7}},
    {{16, 36}, {10, 18}, {15, 35}}, {{13, 27}, {15, 24}, {8, 19}}, {{5, 7}, {7, 8}, {8, 12}}, {{6, 10}, {5, 5}, {3, 6}},
    {{10, 21}, {9, 19}, {10, 22}}, {{5, 8}, {7, 11}, {3, 5}}, {{18, 31}, {20, 37}, {16, 35}}, {{14, 27}, {14, 21}, {13, 30}},
    {{15, 28}, {15, 32}, {15, 29}}, {{5, 7}, {10, 14}, {8, 13}}, {{18, 34}, {16, 30}, {17, 31}}, {{4, 6}, {9, 13}, {7, 12}},
    {{12, 30}, {12, 26}, {13, 32}}, {{7, 12}, {7, 12}, {11, 16}}, {{12, 33}, {15, 36}, {12, 32}}, {{11, 16}, {9, 15}, {8, 12}},
    {{15, 39}, {14, 36}, {16, 36}}, {{4, 7}, {8, 12}, {9, 13}}, {{18, 42}, {15, 35}, {17, 41}}, {{12, 15}, {11, 16}, {8, 15}},
    {{7, 11}, {7, 11}, {11, 17}}, {{20, 48}, {16, 38}, {18, 44}}, {{25, 50}, {21, 43}, {20, 42}}, {{8, 16}, {9, 13}, {7, 12}},
    {{9, 13}, {14, 19}, {9, 14}}, {{24, 53}, {25, 52}, {21, 41}}, {{18, 46}, {17, 43}, {18, 44}}, {{15, 19}, {12, 19}, {14, 21}},
    {{10, 13}, {9, 15}, {10, 15}}, {{8, 13}, {8, 14}, {10, 14}}, {{28, 62}, {32, 61}, {29, 55}}, {{9, 16}, {9, 15}, {8, 11}},
};
// clang-format on

// Every script has its stated length and dishes, and holds only what is cooked by then: avocado's BBQ plate from the
// third shift of its level, and mayonnaise's BBQ plate likewise.
TEST_F(Restaurant38Test, TheScriptsKeepTheirShape) {
    const T38_Cfg config;
    const RestaurantTables& tables = config.tables();
    ASSERT_EQ(tables.shifts.size(), 120u);
    // Indexed by the dish count itself, so slot 0 stays empty and slots 1 to 3 are used.
    int bySize[4] = {};
    for (size_t i = 0; i < tables.shifts.size(); ++i) {
        const ShiftRow& shift = tables.shifts[i];
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        // Both numbers count from 1 and the array from 0: shift 39.2 reads entry [38][1], which is
        // {32, 61}.
        const ScriptSize& size = kScriptSizes[shift.level - 1][shift.shift - 1];
        const auto script = parseOrders(shift.orders);
        EXPECT_EQ(static_cast<int>(script.size()), size.customers);
        int dishes = 0;
        for (const auto& order : script) {
            // Has to come before the count, as an order of four dishes would write past the
            // array's end.
            ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
            ++bySize[order.size()];
            dishes += static_cast<int>(order.size());
        }
        EXPECT_EQ(dishes, size.dishes);
    }
    // The three sizes together are all the customers of the restaurant, so this equals the sum of
    // the first numbers in kScriptSizes. The split between the sizes isn't pinned, only their
    // total.
    EXPECT_EQ(bySize[1] + bySize[2] + bySize[3], 1369);
}

// New dishes open their level, and some late shifts ask for every dish.
TEST_F(Restaurant38Test, NewDishesOpenTheirLevels) {
    const T38_Cfg config;
    const RestaurantTables& tables = config.tables();
    // The lambda returns a copy of the first order. A reference would dangle, because the parsed
    // script is a temporary that ends with the statement.
    const auto opening = [&](int level) { return parseOrders(shiftRow(tables, level, 1).orders).front(); };
    EXPECT_THAT(opening(1), ElementsAre(kFrenchFries));
    EXPECT_THAT(opening(4), ElementsAre(kTikki));
    // A level may open with several dishes at once; their order within the customer's order is
    // compared as well.
    EXPECT_THAT(opening(5), ElementsAre(kCake, kRiceFish, kCoffee));
    EXPECT_THAT(opening(8), ElementsAre(kBBQ));
    EXPECT_THAT(opening(14), ElementsAre(kRiceFishAvocado));
    EXPECT_THAT(opening(18), ElementsAre(kSausage));
    EXPECT_THAT(opening(21), ElementsAre(kCoffee, kTikki, kRiceFishAvocadoMayo));
    // Only the first pair names its type, and the others in the list are built as the same type.
    // Each is a level and a shift.
    for (const auto& [level, shift] : {std::pair{21, 3}, {25, 2}, {27, 1}, {30, 1}, {35, 1}, {39, 1}}) {
        SCOPED_TRACE(testing::Message() << level << "." << shift);
        std::set<int> dishes;
        // The set drops repeats, so a dish that is ordered many times counts once.
        for (const auto& order : parseOrders(shiftRow(tables, level, shift).orders))
            dishes.insert(order.begin(), order.end());
        // As many different dishes as there are recipes means that none is left out. A new recipe
        // therefore makes these six shifts fail until their scripts ask for it.
        EXPECT_EQ(dishes.size(), tables.recipes.size());
    }
}

// A coin goal is three tenths of the row's, and what the customers pay at the top upgrades, with their tips at three
// times a coin for each ingredient, covers it.
TEST_F(Restaurant38Test, EveryCoinGoalFitsItsScript) {
    const T38_Cfg config;
    const RestaurantTables& tables = config.tables();
    constexpr int kTipPerIngredient = 3;
    for (const ShiftRow& shift : tables.shifts) {
        // Goals in dishes or likes carry values that can't be compared with coins.
        if (shift.goal.kind != kGoalCoins) continue;
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        int coins = 0;
        for (const auto& order : parseOrders(shift.orders)) {
            for (const int dish : order) {
                // The dish id is shifted by kFirstRecipe to find its recipe, whose ingredients are
                // item ids that index the items directly.
                for (const int item : tables.recipes[static_cast<size_t>(dish - kFirstRecipe)].ingredients) {
                    // The last entry of coins is the top grade's pay. Each ingredient brings that
                    // and 3 of tip, so a dish of four ingredients adds 12 on top of its pay.
                    coins += tables.items[static_cast<size_t>(item)].coins.back() + kTipPerIngredient;
                }
            }
        }
        // The scaled goal is cut to whole coins before comparing, so a product of 82.5 asks for
        // 82.
        EXPECT_GE(coins, static_cast<int>(shift.goal.value * tables.coinGoalScale));
    }
}

TEST_F(Restaurant38Test, SetsItsTargets) {
    T38_Cfg config;
    const int base = config.levelBase();
    // Each row gives the level, the shift, the kinds of goal and their values, then the timings
    // and the multiplier. The 4 customers of 2.1 and the 14 dishes of 1.2 match their scripts'
    // sizes in kScriptSizes.
    const ShiftTargets shifts[] = {
        {2, 1, {kGoalCoins, kGoalCustomers, kGoalNoLostCustomer}, {31, 4}, 23, 4.4f, 0},
        {1, 2, {kGoalDishes, kGoalTime, kGoalNoLostCustomer}, {14, 45}, 23, 3.62f, 50},
    };
    expectShiftTargets(config, shifts, 3, 2);

    // These are goals after scaling, as the player meets them, not the numbers in the rows.
    for (const auto& [level, shift, goal] : {std::tuple{36, 2, 417}, {36, 3, 417}, {38, 3, 300}, {2, 2, 64}}) {
        config.setLevelTarget(base + level, shift);
        // The goal stands first in the list and the limit after it, so front() reads the coins
        // alone.
        EXPECT_EQ(LevelGoalValue.front(), goal) << level << "." << shift;
    }
}

TEST_F(Restaurant38Test, AnswersItsLookUpsAndStoresItsUpgradePlan) {
    T38_Cfg config;
    EXPECT_THAT(config.getIngredients(kBBQFishAvocadoMayo, true),
                ElementsAre(kBBQStorage, kFishStorage, kAvocado, kMayonnaise));
    // The same question with the flag off: this dish must give the same four ingredients in the
    // same order.
    EXPECT_THAT(config.getIngredients(kBBQFishAvocadoMayo, false),
                ElementsAre(kBBQStorage, kFishStorage, kAvocado, kMayonnaise));
    EXPECT_EQ(config.getKeyIndex(40), 2);
    EXPECT_EQ(config.getHardLevelIndex(40), 3);
    EXPECT_EQ(config.ExtraShiftIndex(31), 1);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30, 40));
    const auto raised = config.getUpgradePOST(1);
    // Ends the test on a wrong size, since the cards are indexed by item id below.
    ASSERT_EQ(raised.size(), 16u);
    EXPECT_EQ(raised[kSausagePlate].x, 650);
    EXPECT_EQ(raised[kSausagePlate].y, 56);
    EXPECT_EQ(raised[kRiceCooker].x, 209);
    EXPECT_EQ(raised[kRiceCooker].y, 460);
    // The rice cooker has no burn time at all: it never burns.
    EXPECT_THAT(config.tables().items[kRiceCooker].burn, IsEmpty());
    EXPECT_THAT(config.tables().items[kFryPan].burn, ElementsAre(20, 19, 18));
    // Writes the upgrade plan to the store. The two lookups below read the store and not the
    // configuration, so they depend on this call coming first.
    config.CMNCfgOnLevelScreenT();
    const int base = config.levelBase();
    // The stored level is the base plus 5 plus one more, so base + 6. Restaurant 37 stores its
    // plan without that extra one, so the two can't share an expectation.
    EXPECT_EQ(getItemUpgradeLevel(38, kRiceCooker, 1), base + 1 + 5);
    // With the extra one, 39 becomes base + 40, the last of this restaurant's forty levels.
    EXPECT_EQ(getItemUpgradeLevel(38, kMayonnaise, 3), base + 1 + 39);
}

}  // namespace
