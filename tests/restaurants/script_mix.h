// What a restaurant's levels and their order scripts promise, for the tests of its tables.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "restaurants/kit/restaurant_tables.h"
#include "state/dispatch.h"
#include "state/level_state.h"
#include "state/progress.h"

// What each level's three scripts hold between them: their lengths, how many orders have one, two and three dishes,
// and every dish that is ordered (as its id less 500).
struct LevelMix {
    int level;
    std::array<int, 3> lengths;
    std::array<int, 3> orderSizes;
    std::set<int> dishes;
};

inline const ShiftRow& shiftRow(const RestaurantTables& tables, int level, int shift) {
    return tables.shifts[static_cast<size_t>((level - 1) * 3 + shift - 1)];
}

// One shift's customers, dishes, orders of one, two and three dishes, and every dish that it orders (as its id less
// 500).
struct ShiftMix {
    int level;
    int shift;
    int customers;
    int dishes;
    std::array<int, 3> orderSizes;
    std::set<int> asked;
};

// Each script keeps its mix.
inline void expectShiftMixes(const RestaurantTables& tables, std::span<const ShiftMix> mixes) {
    ASSERT_EQ(tables.shifts.size(), mixes.size());
    for (const ShiftMix& mix : mixes) {
        SCOPED_TRACE(testing::Message() << mix.level << "." << mix.shift);
        const ShiftRow& row = shiftRow(tables, mix.level, mix.shift);
        ASSERT_EQ(row.level, mix.level);
        ASSERT_EQ(row.shift, mix.shift);
        const auto orders = parseOrders(row.orders);
        std::array<int, 3> sizes{};
        std::set<int> asked;
        int dishes = 0;
        for (const auto& order : orders) {
            ASSERT_GE(order.size(), 1u);
            ASSERT_LE(order.size(), 3u);
            ++sizes[order.size() - 1];
            dishes += static_cast<int>(order.size());
            for (const int dish : order) asked.insert(dish - kFirstRecipe + 1);
        }
        EXPECT_EQ(static_cast<int>(orders.size()), mix.customers);
        EXPECT_EQ(dishes, mix.dishes);
        EXPECT_EQ(sizes, mix.orderSizes);
        EXPECT_EQ(asked, mix.asked);
    }
}

// Each level's scripts keep their mix.
inline void expectLevelMixes(const RestaurantTables& tables, std::span<const LevelMix> mixes) {
    for (const LevelMix& mix : mixes) {
        SCOPED_TRACE(testing::Message() << "level " << mix.level);
        std::array<int, 3> sizes{};
        std::set<int> dishes;
        for (int shift = 1; shift <= 3; ++shift) {
            const ShiftRow& row = shiftRow(tables, mix.level, shift);
            EXPECT_EQ(row.level, mix.level);
            EXPECT_EQ(row.shift, shift);
            const auto orders = parseOrders(row.orders);
            EXPECT_EQ(static_cast<int>(orders.size()), mix.lengths[static_cast<size_t>(shift - 1)])
                << "shift " << shift;
            for (const auto& order : orders) {
                ASSERT_GE(order.size(), 1u);
                ASSERT_LE(order.size(), 3u);
                ++sizes[order.size() - 1];
                for (int recipe : order) dishes.insert(recipe - kFirstRecipe + 1);
            }
        }
        EXPECT_EQ(sizes, mix.orderSizes);
        EXPECT_EQ(dishes, mix.dishes);
    }
}

// By groups of ten levels: customers, and orders of one, two and three dishes.
struct TenLevels {
    int customers;
    std::array<int, 3> orderSizes;
};

// Each group of ten levels keeps its customers and order sizes;
// the scripts hold `dishes` dishes in all and none is longer than `longest`.
inline void expectTenLevelShapes(const RestaurantTables& tables, std::span<const TenLevels> expected, int dishes,
                                 int longest) {
    std::vector<TenLevels> found(expected.size());
    int allDishes = 0, longestFound = 0;
    for (size_t i = 0; i < tables.shifts.size(); ++i) {
        const ShiftRow& shift = tables.shifts[i];
        const auto script = parseOrders(shift.orders);
        const size_t group = static_cast<size_t>(shift.level - 1) / 10;
        ASSERT_LT(group, found.size());
        found[group].customers += static_cast<int>(script.size());
        longestFound = std::max(longestFound, static_cast<int>(script.size()));
        for (const auto& order : script) {
            ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
            ++found[group].orderSizes[order.size() - 1];
            allDishes += static_cast<int>(order.size());
        }
    }
    for (size_t group = 0; group < expected.size(); ++group) {
        SCOPED_TRACE(testing::Message() << "levels from " << group * 10 + 1);
        EXPECT_EQ(found[group].customers, expected[group].customers);
        EXPECT_EQ(found[group].orderSizes, expected[group].orderSizes);
    }
    EXPECT_EQ(allDishes, dishes);
    EXPECT_EQ(longestFound, longest);
}

// Sets the restaurant's next shift up as the map and the level start do: its goals, its timing and, in `CustOrder`,
// the orders its customers bring.
inline void openNextShift(int truck) {
    selectRunningTruck(truck);
    CMNCfgOnLevelScreen(truck);
    selectWhichLevel(getLevelNumPref(truck) + 1);
    selectWhichSubLevel(1);
    CMNSetLevelTarget(WhichLevel, WhichSubLevel);
    OrderGenerate(truck);
}

// The first shift whose script orders the dish, or null.
inline const ShiftRow* firstShiftOrdering(const RestaurantTables& tables, int recipe) {
    const auto at = std::ranges::find_if(tables.shifts, [&](const ShiftRow& shift) {
        return std::ranges::any_of(parseOrders(shift.orders),
                                   [&](const auto& order) { return std::ranges::count(order, recipe) > 0; });
    });
    return at == tables.shifts.end() ? nullptr : &*at;
}

// How many of the shift's orders ask for the dish.
inline int countOrdersWith(const ShiftRow& shift, int recipe) {
    return static_cast<int>(std::ranges::count_if(
        parseOrders(shift.orders), [&](const auto& order) { return std::ranges::count(order, recipe) > 0; }));
}

// What the customers of a shift pay at the top upgrades, dish and tip (the restaurant's tips for each ingredient), and
// how many dishes and customers there are. Against the clock, as the player is shown it, as many come as the interval
// lets in, and the script wraps round.
struct ShiftWorth {
    int coins = 0;
    int dishes = 0;
    int customers = 0;
};

inline ShiftWorth worthAtTopUpgrades(const RestaurantTables& tables, const ShiftRow& shift) {
    const auto orders = parseOrders(shift.orders);
    const auto seconds = static_cast<float>(static_cast<int>(shift.limit.value * tables.timeLimitScale));
    const size_t customers = shift.limit.kind == kGoalCustomers
                                 ? orders.size()
                                 : static_cast<size_t>((seconds - shift.firstDelay) / shift.interval) + 1;
    ShiftWorth worth{.customers = static_cast<int>(customers)};
    for (size_t customer = 0; customer < customers && !orders.empty(); ++customer) {
        for (const int dish : orders[customer % orders.size()]) {
            ++worth.dishes;
            const auto& ingredients = tables.recipes[static_cast<size_t>(dish - kFirstRecipe)].ingredients;
            for (const int item : ingredients) worth.coins += tables.items[static_cast<size_t>(item)].coins.back();
            worth.coins += static_cast<int>(tables.tipsMultiplier * static_cast<float>(ingredients.size()));
        }
    }
    return worth;
}

// Every coin goal, as the restaurant scales it, is within what its customers pay. The shifts listed in `pastTheLimit`
// (level, shift) ask for more than the customers who can come in their time, which only the second chance's extra time
// brings: those stay short of their goal, as listed.
inline void expectEveryCoinGoalFitsItsScript(const RestaurantTables& tables,
                                             std::initializer_list<std::pair<int, int>> pastTheLimit = {}) {
    for (const ShiftRow& shift : tables.shifts) {
        if (shift.goal.kind != kGoalCoins) continue;
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        const int coins = worthAtTopUpgrades(tables, shift).coins;
        const int goal = static_cast<int>(shift.goal.value * tables.coinGoalScale);
        if (std::ranges::count(pastTheLimit, std::pair{shift.level, shift.shift}) > 0) {
            EXPECT_LT(coins, goal);
        } else {
            EXPECT_GE(coins, goal);
        }
    }
}

// What one shift's targets install: its goals and their values, the patience and interval, and what a dish pays on a
// goal that is not coins.
struct ShiftTargets {
    int level;
    int shift;
    std::vector<int> types;
    std::vector<int> values;
    float patience;
    float interval;
    int multiplier;
};

// Each shift installs its targets, with tips and combos paid at `tips` and `combos` times and the first customer due
// between `firstDelay` and half a second later.
template <class Config>
void expectShiftTargets(Config& config, std::span<const ShiftTargets> shifts, float tips, float combos,
                        float firstDelay = 2.5f) {
    for (const ShiftTargets& expected : shifts) {
        SCOPED_TRACE(testing::Message() << expected.level << "." << expected.shift);
        config.setLevelTarget(config.levelBase() + expected.level, expected.shift);
        EXPECT_EQ(LevelGoalType, expected.types);
        EXPECT_EQ(LevelGoalValue, expected.values);
        EXPECT_FLOAT_EQ(CustWaitTime, expected.patience);
        EXPECT_FLOAT_EQ(NextCustTime, expected.interval);
        EXPECT_EQ(Multiplier, expected.multiplier);
        EXPECT_FLOAT_EQ(TipsMultiper, tips);
        EXPECT_FLOAT_EQ(ComboMultiper, combos);
        EXPECT_GE(FCustSpawn, firstDelay);
        EXPECT_LT(FCustSpawn, firstDelay + 0.5f);
    }
}
