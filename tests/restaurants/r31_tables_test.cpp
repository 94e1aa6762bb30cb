// Restaurant 31's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "restaurants/r31/t31_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r31;
using testing::ElementsAre;

namespace {

using Restaurant31Test = EngineTest;

// Level and shift both count from 1, as in the scripts' own numbering. The row comes back as a
// reference obtained from the config's tables, so each test keeps its config in a local that
// outlives the row.
const ShiftRow& row(const T31_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// Each level's lengths, its orders of one, two and three dishes, and the dishes it asks for.
// clang-format off
const LevelMix kMixes[] = {
    {1, {10, 8, 8}, {17, 9, 0}, {2, 16}},
    {2, {8, 10, 8}, {10, 16, 0}, {2, 16}},
    {3, {12, 12, 12}, {2, 30, 4}, {2, 16, 20}},
    {4, {12, 14, 12}, {1, 27, 10}, {2, 16, 20}},
    {5, {12, 14, 12}, {1, 26, 11}, {2, 16, 20}},
    {6, {14, 15, 12}, {1, 22, 18}, {1, 2, 5, 16, 20}},
    {7, {16, 11, 15}, {1, 21, 20}, {1, 2, 5, 16, 20}},
    {8, {16, 15, 12}, {0, 25, 18}, {1, 2, 5, 16, 20}},
    {9, {15, 17, 12}, {1, 22, 21}, {1, 2, 5, 16, 20}},
    {10, {15, 10, 15}, {1, 20, 19}, {1, 2, 5, 16, 20}},
    {11, {12, 10, 16}, {1, 19, 18}, {1, 2, 3, 5, 9, 10, 13, 16, 20}},
    {12, {12, 18, 15}, {1, 23, 21}, {1, 2, 3, 5, 9, 10, 13, 16, 20}},
    {13, {18, 18, 15}, {1, 26, 24}, {1, 2, 3, 5, 9, 10, 13, 16, 20, 21}},
    {14, {15, 11, 20}, {1, 24, 21}, {1, 2, 3, 5, 9, 10, 13, 16, 20, 21}},
    {15, {15, 20, 12}, {0, 25, 22}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21}},
    {16, {26, 15, 20}, {0, 32, 29}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21}},
    {17, {12, 12, 12}, {1, 18, 17}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 18, 20, 21}},
    {18, {16, 14, 20}, {1, 39, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
    {19, {16, 18, 15}, {0, 26, 23}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    {20, {14, 20, 14}, {0, 1, 47}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    {21, {15, 16, 21}, {1, 26, 25}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    {22, {25, 15, 20}, {1, 31, 28}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    {23, {15, 16, 10}, {1, 21, 19}, {1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    {24, {20, 16, 14}, {1, 25, 24}, {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    {25, {16, 24, 15}, {1, 28, 26}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    {26, {17, 24, 10}, {2, 25, 24}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    {27, {10, 12, 20}, {1, 21, 20}, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    {28, {10, 12, 20}, {1, 9, 32}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    {29, {10, 25, 10}, {1, 9, 35}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    {30, {15, 16, 15}, {0, 11, 35}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
};
// clang-format on

int line(int dish) {
    // The two comparisons split the dish ids into three runs: up to kComboDish, from there up to
    // kMousseCreamBerry, and the rest. This holds only while the ids of one line stay together, so
    // a dish inserted out of order would be counted in the wrong line below.
    if (dish <= kComboDish) return 0;
    return dish <= kMousseCreamBerry ? 1 : 2;
}

// Each row of kMixes can be checked against itself, because its lengths and its order sizes count
// the same customers: level 1 has 10 + 8 + 8 = 26 and 17 + 9 + 0 = 26. Whoever lengthens a script
// has to change both groups of numbers.
TEST_F(Restaurant31Test, EveryLevelKeepsItsLengthsSizesAndDishes) {
    const T31_Cfg config;
    // Thirty levels of three shifts. The ASSERT ends the test here on another count, before the
    // levels are looked up one by one.
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    expectLevelMixes(config.tables(), kMixes);
}

// Over all 90 scripts: how often each of the most and least asked dishes is ordered, how many customers ask for one
// dish twice, and how many order from all three lines at once.
TEST_F(Restaurant31Test, TheScriptsKeepTheirTotals) {
    const T31_Cfg config;
    // A dish that no script asks for has no entry, and reading it with [] gives 0, so the
    // expectations below fail with a plain number.
    std::map<int, int> asked;
    int customers = 0, dishes = 0, repeats = 0, allLines = 0;
    // The key is level * 10 + shift, which stays unique because shifts run from 1 to 3: 9.2
    // becomes 92 and 30.1 becomes 301.
    std::map<int, int> repeatsOf;
    for (const ShiftRow& shift : config.tables().shifts) {
        for (const auto& order : parseOrders(shift.orders)) {
            ++customers;
            dishes += static_cast<int>(order.size());
            for (int dish : order) ++asked[dish];
            // The set drops duplicates, so an order of three dishes with one pair leaves a set of
            // two, and 2 != 3 marks it. An order that holds one dish three times also counts once.
            const bool twice = std::set<int>(order.begin(), order.end()).size() != order.size();
            repeats += twice;
            // Adding false still creates the entry with 0, so every shift gets a key and the loop
            // over repeatsOf at the end sees them all.
            repeatsOf[shift.level * 10 + shift.shift] += twice;
            std::set<int> lines;
            for (int dish : order) lines.insert(line(dish));
            // Three different lines need at least three dishes, so no order of one or two dishes
            // can count here.
            allLines += lines.size() == 3;
        }
    }
    // The totals follow from kMixes as well: its sizes add up to 51 + 657 + 621 = 1329 customers,
    // and 51 + 2 * 657 + 3 * 621 = 3228 dishes. A changed script therefore usually shows in both
    // tests.
    EXPECT_EQ(customers, 1329);
    EXPECT_EQ(dishes, 3228);
    EXPECT_EQ(asked[kMousse], 525);
    EXPECT_EQ(asked[kDonut], 424);
    EXPECT_EQ(asked[kGoldenCorn], 284);
    EXPECT_EQ(asked[kDonutBerryCream], 218);
    EXPECT_EQ(asked[kStrawberrySauce], 41);
    // The strict comparison makes kStrawberrySauce the one least asked dish. A second dish with 41
    // orders would fail.
    for (const auto& [dish, count] : asked) {
        if (dish != kStrawberrySauce) {
            EXPECT_GT(count, 41) << dish;
        }
    }
    EXPECT_EQ(repeats, 161);
    EXPECT_EQ(allLines, 235);
    // The scripts that repeat a dish most often.
    EXPECT_EQ(repeatsOf[92], 8);
    EXPECT_EQ(repeatsOf[301], 7);
    // The bound is the count of 30.1, so no other script may even tie with the second highest.
    for (const auto& [shift, count] : repeatsOf) {
        if (shift != 92 && shift != 301) {
            EXPECT_LT(count, 7) << shift;
        }
    }
}

// The first customers of the shifts that bring new dishes ask for them.
TEST_F(Restaurant31Test, EachNewLevelOpensWithItsOwnFirstOrder) {
    // The orders are compared as whole vectors, in sequence: level 15 has to open with the sauce
    // and then the mousse, and the same two dishes the other way round would not match.
    const T31_Cfg config;
    const std::pair<int, std::vector<int>> firstOrders[] = {
        {1, {kGoldenCorn}},
        {3, {kDonut}},
        {6, {kCreamRoll}},
        {11, {kPotatoNest}},
        {13, {kDonutBerryCream}},
        {15, {kStrawberrySauce, kMousse}},
        {18, {kDonut, kMousseCream}},
        {19, {kDonutBerryCream, kDonutChoco}},
    };
    for (const auto& [level, order] : firstOrders) {
        EXPECT_EQ(parseOrders(row(config, level, 1).orders).front(), order) << level;
    }
    // Level 17 is left out of the list above because its first customer does not ask for
    // kMousseBerry. The second one does, exactly once.
    const auto level17 = parseOrders(row(config, 17, 1).orders);
    EXPECT_EQ(std::ranges::count(level17[0], kMousseBerry), 0);
    EXPECT_EQ(std::ranges::count(level17[1], kMousseBerry), 1);
    // The tutorials' second customer of the first shift wants a shake.
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[1], ElementsAre(kMousse));
}

// What a script can pay at the top upgrades, dish and tip (one coin for each ingredient), covers every coin goal
// limited by customers but the first level's second shift, which needs its combos.
TEST_F(Restaurant31Test, EveryCoinGoalFitsItsScript) {
    const T31_Cfg config;
    const auto& tables = config.tables();
    for (const ShiftRow& shift : tables.shifts) {
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        // The sum starts again for each shift and runs through the whole script once, whatever the
        // shift's limit is.
        int coins = 0;
        for (const auto& order : parseOrders(shift.orders)) {
            for (const int dish : order) {
                // Dish ids begin at kFirstRecipe while the recipes are stored from index 0, hence
                // the subtraction. Item ids index their table directly.
                for (const int item : tables.recipes[static_cast<size_t>(dish - kFirstRecipe)].ingredients) {
                    // The last entry of coins belongs to the highest upgrade, and the 1 is the
                    // tip. An item that ends at 5 coins would add 6 for each time it is used.
                    coins += tables.items[static_cast<size_t>(item)].coins.back() + 1;
                }
            }
        }
        // The condition looks at the goal alone, so coin goals under a time limit are held to the
        // same sum. Only 1.2 is exempt.
        if (shift.goal.kind == kGoalCoins && !(shift.level == 1 && shift.shift == 2)) {
            EXPECT_GE(coins, shift.goal.value);
        }
    }
}

// setLevelTarget answers through the shared level state, and each call has to replace what the one
// before it left there. That is why one test makes several calls in a row and why the matchers fix
// the full length of both lists.
TEST_F(Restaurant31Test, SetsItsTargets) {
    T31_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 4, 3);
    // The extra rule adds a third type but no value of its own, so the values stop after the goal
    // and the limit.
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalTime, kGoalNoBurn));
    EXPECT_THAT(LevelGoalValue, ElementsAre(21, 80));
    EXPECT_FLOAT_EQ(CustWaitTime, 22);
    EXPECT_FLOAT_EQ(NextCustTime, 5);
    EXPECT_FLOAT_EQ(FCustSpawn, 2.5);
    EXPECT_EQ(Multiplier, 10);

    config.setLevelTarget(base + 28, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoDustbin));
    EXPECT_THAT(LevelGoalValue, ElementsAre(899, 20));
    // The dish goal above left 10 here, so this also shows that a coin goal sets the multiplier
    // back.
    EXPECT_EQ(Multiplier, 0);

    config.setLevelTarget(base + 22, 2);
    EXPECT_THAT(LevelGoalValue, ElementsAre(684, 80));
    EXPECT_FLOAT_EQ(FCustSpawn, 1);

    // Two limits differ from their scripts: one wraps its 24 customers to 25, the other cuts 25 to 22.
    EXPECT_EQ(row(config, 26, 2).limit.value, 25);
    // kMixes holds the script lengths, 24 and 25, and not these limits. Changing a limit touches
    // only this test, while changing a script's length touches both.
    EXPECT_EQ(parseOrders(row(config, 26, 2).orders).size(), 24u);
    EXPECT_EQ(row(config, 29, 2).limit.value, 22);
    EXPECT_EQ(parseOrders(row(config, 29, 2).orders).size(), 25u);
}

TEST_F(Restaurant31Test, AnswersItsLookUps) {
    const T31_Cfg config;
    // The flag makes no difference for this dish: both calls must give the same four items in the
    // same sequence.
    EXPECT_THAT(config.getIngredients(kComboDish, true), ElementsAre(kPotatoRaw, kStrawberryRaw, kConeRaw, kCornRaw));
    EXPECT_THAT(config.getIngredients(kComboDish, false), ElementsAre(kPotatoRaw, kStrawberryRaw, kConeRaw, kCornRaw));
    EXPECT_THAT(config.getIngredients(kMousseCreamBerry, false), ElementsAre(kShakeGlass, kShakeCream, kBlueberry));
    EXPECT_EQ(config.getHardLevelIndex(9), 3);
    EXPECT_EQ(config.ExtraShiftIndex(24), 1);
    EXPECT_EQ(config.getKeyIndex(18), 0);
    EXPECT_EQ(config.getKeyIndex(30), 2);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    const auto cards = config.getUpgradePOST(0);
    // The cards are read up to index 16, the last of 17, so a shorter list has to end the test
    // here.
    ASSERT_EQ(cards.size(), 17u);
    EXPECT_EQ(cards[16].x, 930);
    EXPECT_EQ(cards[16].y, 32);
    EXPECT_EQ(config.getUpgradePOST(1)[6].x, 180);
    EXPECT_EQ(config.getUpgradePOST(1)[6].y, 252);
    EXPECT_EQ(config.getUpgradePOST(1)[10].x, 900);
    // These five have two price entries where kFryer below has three, so code that walks the
    // upgrades has to take the number of levels from the row.
    for (const int item : {kBerryCream, kChocoSyrup, kShakeCream, kBlueberry, kDonutRaw}) {
        EXPECT_EQ(config.tables().items[static_cast<size_t>(item)].price.size(), 2u) << item;
    }
    EXPECT_THAT(config.tables().items[kFryer].price, ElementsAre(0, 1999, 6999));
    // The row keeps one zero for each of the mixer's three levels instead of being empty, which
    // lets the same level index serve burn and capacity.
    EXPECT_THAT(config.tables().items[kMixer].burn, ElementsAre(0, 0, 0));
    EXPECT_THAT(config.tables().items[kMixer].capacity, ElementsAre(1, 2, 3));
    EXPECT_THAT(config.tables().items[kCornGriller].burn, ElementsAre(20, 19, 18));
    // The raw donut keeps its name's second word.
    EXPECT_EQ(config.getItemName(kDonutRaw), "Donut Raw");
}

}  // namespace
