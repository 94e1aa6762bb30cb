// Restaurant 30's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "restaurants/r30/t30_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r30;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant30Test = EngineTest;

bool repeatsADish(const std::vector<int>& order) {
    return std::set<int>(order.begin(), order.end()).size() != order.size();
}

// Over all 90 scripts: how many orders of one, two and three dishes there are, how many ask for one dish more than
// once, how often the most wanted dishes are asked for, and where one-dish orders stand after level 9.
TEST_F(Restaurant30Test, TheScriptsKeepTheirShape) {
    const T30_Cfg config;
    const auto& tables = config.tables();
    ASSERT_EQ(tables.shifts.size(), 90u);
    int bySize[4] = {}, repeats = 0, dishes = 0;
    std::map<int, int> asked;
    std::set<int> lateSingles;
    for (size_t i = 0; i < tables.shifts.size(); ++i) {
        const ShiftRow& shift = tables.shifts[i];
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        for (const auto& order : parseOrders(shift.orders)) {
            ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
            ++bySize[order.size()];
            repeats += repeatsADish(order);
            dishes += static_cast<int>(order.size());
            for (int dish : order) ++asked[dish];
            if (order.size() == 1 && shift.level > 9) lateSingles.insert(shift.level * 10 + shift.shift);
            if (order.size() == 3 && shift.level <= 4) {
                EXPECT_EQ(shift.level * 10 + shift.shift, 42);
            }
        }
    }
    EXPECT_EQ(bySize[1], 80);
    EXPECT_EQ(bySize[2], 497);
    EXPECT_EQ(bySize[3], 789);
    EXPECT_EQ(dishes, 3441);
    EXPECT_EQ(repeats, 184);
    EXPECT_THAT(lateSingles, ElementsAre(232));
    // The drink is asked for most and amok with fish and sauce least; the others come close to their shares.
    const auto [least, most] = std::ranges::minmax_element(asked, {}, [](const auto& each) { return each.second; });
    EXPECT_EQ(most->first, kFrozenBlue);
    EXPECT_EQ(least->first, kAmokFishSauce);
    for (const auto& [dish, share] : std::map<int, int>{{kFrozenBlue, 846},
                                                        {kAmokFishRice, 372},
                                                        {kGrilledSalmon, 262},
                                                        {kAmokRice, 247},
                                                        {kRollCombo, 230},
                                                        {kCrescentRoll, 226}}) {
        EXPECT_NEAR(asked[dish], share, share / 20) << dish;
    }
}

// Each script has the length that the table gives, and 76 shifts count their customers.
TEST_F(Restaurant30Test, EachScriptHasItsLength) {
    const T30_Cfg config;
    const int lengths[30][3] = {{10, 8, 8},   {10, 10, 10}, {12, 12, 12}, {12, 14, 12}, {12, 14, 14}, {14, 15, 12},
                                {16, 12, 15}, {16, 15, 12}, {15, 10, 15}, {12, 14, 16}, {15, 17, 12}, {12, 18, 15},
                                {15, 15, 20}, {18, 18, 15}, {15, 20, 12}, {26, 15, 20}, {15, 12, 16}, {16, 14, 20},
                                {15, 15, 21}, {16, 18, 15}, {15, 16, 10}, {15, 20, 14}, {16, 24, 15}, {25, 16, 20},
                                {10, 12, 20}, {30, 16, 14}, {15, 16, 15}, {17, 25, 10}, {10, 25, 10}, {10, 15, 20}};
    int limitedByCustomers = 0;
    for (const ShiftRow& shift : config.tables().shifts) {
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        const int length = static_cast<int>(parseOrders(shift.orders).size());
        EXPECT_EQ(length, lengths[shift.level - 1][shift.shift - 1]);
        limitedByCustomers += shift.limit.kind == kGoalCustomers;
    }
    EXPECT_EQ(limitedByCustomers, 76);
}

// The first shift as the game sets it up from its row: ten customers, who want amok, the Frozen Blue or both, come
// every five seconds and wait 25, and the shift asks for 99 coins from those ten.
TEST_F(Restaurant30Test, TheFirstShiftServesTenOrdersForNinetyNineCoins) {
    openNextShift(kTruck);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(99, 10));
    EXPECT_FLOAT_EQ(CustWaitTime, 25);
    EXPECT_FLOAT_EQ(NextCustTime, 5);
    const auto amok = ElementsAre(kAmok);
    const auto drink = ElementsAre(kFrozenBlue);
    EXPECT_THAT(std::vector(CustOrder.begin(), CustOrder.begin() + 11),
                ElementsAre(amok, drink, drink, ElementsAre(kAmok, kFrozenBlue), amok, drink, amok, drink, amok,
                            ElementsAre(kFrozenBlue, kFrozenBlue), IsEmpty()));
}

// The first order of a level that unlocks a dish holds a new one, and the tutorials' shifts open with what they teach.
TEST_F(Restaurant30Test, EachLevelThatBringsADishOpensWithIt) {
    const T30_Cfg config;
    const auto& tables = config.tables();
    std::set<int> newLevels;
    for (const RecipeRow& recipe : tables.recipes) newLevels.insert(recipe.unlock);
    for (int level : newLevels) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const auto first = parseOrders(shiftRow(tables, level, 1).orders).front();
        EXPECT_TRUE(std::ranges::any_of(
            first, [&](int dish) { return tables.recipes[static_cast<size_t>(dish - kFirstRecipe)].unlock == level; }));
    }
    EXPECT_THAT(parseOrders(shiftRow(tables, 1, 1).orders).front(), ElementsAre(kAmok));
    EXPECT_THAT(parseOrders(shiftRow(tables, 1, 1).orders)[1], ElementsAre(kFrozenBlue));
    EXPECT_THAT(parseOrders(shiftRow(tables, 6, 1).orders).front(), ElementsAre(kGrilledSalmon));
    EXPECT_THAT(parseOrders(shiftRow(tables, 9, 1).orders).front(), ElementsAre(kCrescentRoll));
}

// What a script pays at the top upgrades, dish and tip (one coin for each ingredient), covers every coin goal.
TEST_F(Restaurant30Test, EveryCoinGoalFitsItsScript) {
    const T30_Cfg config;
    const auto& tables = config.tables();
    for (const ShiftRow& shift : tables.shifts) {
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        int coins = 0;
        for (const auto& order : parseOrders(shift.orders)) {
            for (const int dish : order) {
                for (const int item : tables.recipes[static_cast<size_t>(dish - kFirstRecipe)].ingredients) {
                    coins += tables.items[static_cast<size_t>(item)].coins.back() + 1;
                }
            }
        }
        if (shift.goal.kind == kGoalCoins) {
            EXPECT_GE(coins, shift.goal.value);
        }
    }
}

TEST_F(Restaurant30Test, SetsItsTargets) {
    T30_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 5, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalTime, kGoalNoBurn));
    EXPECT_THAT(LevelGoalValue, ElementsAre(19, 80));
    EXPECT_FLOAT_EQ(CustWaitTime, 24);
    EXPECT_FLOAT_EQ(NextCustTime, 5.5);
    EXPECT_FLOAT_EQ(FCustSpawn, 2.5);
    EXPECT_EQ(Multiplier, 10);

    config.setLevelTarget(base + 28, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoBurn));
    EXPECT_THAT(LevelGoalValue, ElementsAre(1299, 25));
    EXPECT_FLOAT_EQ(CustWaitTime, 19);
    EXPECT_FLOAT_EQ(NextCustTime, 3);
    EXPECT_FLOAT_EQ(FCustSpawn, 1);
    EXPECT_EQ(Multiplier, 0);
}

TEST_F(Restaurant30Test, AnswersItsLookUps) {
    const T30_Cfg config;
    EXPECT_THAT(config.getIngredients(kAmokCombo, true), ElementsAre(kAmokRaw, kFishRaw, kRice, kRedSauce));
    EXPECT_THAT(config.getIngredients(kAmokCombo, false), ElementsAre(kAmokRaw, kFishRaw, kRice, kRedSauce));
    EXPECT_EQ(config.getHardLevelIndex(17), 3);
    EXPECT_EQ(config.ExtraShiftIndex(19), 1);
    EXPECT_EQ(config.getKeyIndex(30), 2);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    const auto cards = config.getUpgradePOST(0);
    const auto raised = config.getUpgradePOST(1);
    ASSERT_EQ(cards.size(), 17u);
    EXPECT_EQ(cards[kSalmonRaw].x, 209);
    EXPECT_EQ(cards[kSalmonRaw].y, 232);
    EXPECT_EQ(raised[kSalmonRaw].y, 252);
    EXPECT_EQ(raised[kFishGriller].y, 52);
    // Seven items have two upgrade levels, the others three.
    int twoLevels = 0;
    for (const ItemRow& item : config.tables().items) twoLevels += item.price.size() == 2;
    EXPECT_EQ(twoLevels, 7);
    EXPECT_THAT(config.tables().items[kFrozenPot].price, ElementsAre(0, 2499, 9001));
    EXPECT_THAT(config.tables().items[kRollOven].burn, ElementsAre(0, 0, 0));
}

}  // namespace
