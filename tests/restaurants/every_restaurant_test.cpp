// What every restaurant in the catalog has to get right.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <tuple>

#include "engine/core/format.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "restaurants/catalog_trucks.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/kit/restaurant_config.h"
#include "restaurants/script_mix.h"
#include "state/language.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "state/registry.h"
#include "widgets/kitchen_utils.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

class EveryRestaurant : public testing::TestWithParam<int> {
protected:
    EveryRestaurant() { playtest::launch(); }

    const RestaurantTables& tables() const {
        return dynamic_cast<const RestaurantConfig&>(restaurantConfig(truck)).tables();
    }

    Kitchen& open(int level) const {
        playtest::reach(truck, level);
        playtest::openShift(truck, level, 1);
        return playtest::kitchen();
    }

    playtest::Session session;
    const int truck = GetParam();
    const int lastLevel = shippedLevelCount(truck);
};

// Some group knows the dish, and an unlocked station gives each of its layers.
bool canMake(const KitchenPlan& plan, int recipe) {
    std::set<int> given;
    for (const GroupPlan& group : plan) {
        if (group.gives) given.insert(group.gives->layer);
        if (group.then) given.insert(group.then->layer);
        for (const Route& also : group.alsoGives) given.insert(also.layer);
    }
    for (const GroupPlan& group : plan) {
        for (const Dish& dish : group.dishes) {
            const bool supplied = std::ranges::all_of(dish.layers, [&](int layer) { return given.contains(layer); });
            if (dish.recipe == recipe && supplied) return true;
        }
    }
    return false;
}

// Why a dish is first ordered elsewhere than on the first shift of the level that unlocks it. The scripts are written
// so; a change that moves a dish's first order shows in the tests below.
enum Elsewhere {
    kLaterShift,        // On its own level, but not on its first shift.
    kALevelLater,       // The scripts of its own level leave it out.
    kOnTheLevelBefore,  // On a later shift of the level before, which is played with the next level open.
};

struct FirstOrderedElsewhere {
    int truck;
    int dish;  // As the scripts write it: its id less 500.
    const char* name;
    int level;
    int shift;
    Elsewhere why;
};

// clang-format off
const FirstOrderedElsewhere kFirstOrderedElsewhere[] = {
    {4,           3,   "Chicken With Lemon",                                14,  2, kALevelLater},
    {4,           8,   "Pancake With Jam",                                  13,  3, kLaterShift},
    {5,           7,   "Puff Pastry With Cream and Strawberry",             8,   3, kLaterShift},
    {5,           8,   "Puff Pastry With Cream and Kiwi",                   5,   3, kLaterShift},
    {6,           4,   "Waffle With Chocolate and IceCream",                10,  1, kALevelLater},
    {6,           7,   "Sizzler",                                           2,   3, kOnTheLevelBefore},
    {6,           10,  "Sizzler With Rice and Vegetable",                   11,  2, kLaterShift},
    {7,           5,   "Omelette With Bread And Cheese",                    9,   2, kALevelLater},
    {7,           7,   "Sausage With Bun",                                  10,  2, kOnTheLevelBefore},
    {7,           9,   "Sausage With Bun And Garlic Paste",                 11,  2, kLaterShift},
    {17,          9,   "Crescent Roll With Coffee Cream And Kiwi",          8,   3, kLaterShift},
    {17,          12,  "Crescent Roll With Coffee And Egg",                 15,  3, kLaterShift},
    {18,          5,   "Icli Kofta With Cucumber And Cherry",               5,   2, kLaterShift},
    {18,          10,  "Kebab With Tomato Gravy",                           6,   2, kOnTheLevelBefore},
    {19,          3,   "Meat Sizzler With Sauce And Bread",                 12,  2, kLaterShift},
    {19,          4,   "Meat Sizzler With Sauce Bread And Rice",            13,  2, kALevelLater},
    {19,          12,  "Crab With Spinach And Mustard",                     9,   2, kLaterShift},
    {21,          10,  "Peking Bread With Sauce",                           8,   2, kALevelLater},
    {21,          11,  "Peking Bread With Asparagus",                       12,  2, kLaterShift},
    {21,          12,  "Peking Bread With Asparagus And Sauce",             12,  2, kLaterShift},
    {21,          15,  "BBQ Duck With Bread And Sauce",                     7,   2, kLaterShift},
    {21,          16,  "BBQ Duck With Bread And Asparagus",                 12,  3, kLaterShift},
    {23,          17,  "Double Base Cake with Beater and Fruits",           19,  2, kLaterShift},
    {23,          18,  "Triple Base Cake",                                  9,   2, kLaterShift},
    {23,          20,  "Triple Base Cake with Fruits",                      19,  3, kLaterShift},
    {23,          21,  "Triple Base Cake with Beater and Fruits",           21,  1, kALevelLater},
    {24,          6,   "Puppy-Paw Hash Brown",                              2,   3, kOnTheLevelBefore},
    {24,          8,   "Puppy-Paw Hash Brown With Broccoli",                14,  3, kOnTheLevelBefore},
    {24,          9,   "Puppy-Paw Hash Brown With Sauce And Broccoli",      14,  3, kOnTheLevelBefore},
    {26,          2,   "Steak With Dip",                                    10,  3, kOnTheLevelBefore},
    {27,          9,   "Waffle With IceCream And Strawberry",               14,  2, kLaterShift},
    {29,          10,  "Bundt Cake With Chocolate",                         14,  3, kOnTheLevelBefore},
    {31,          14,  "Strawberry Sauce with Potato Nest And Golden Corn", 15,  2, kLaterShift},
    {31,          15,  "Combo Dish",                                        15,  2, kLaterShift},
    {36,          13,  "Nachos With Olive",                                 20,  3, kLaterShift},
    {36,          19,  "Choco Bowl With Strawberry",                        22,  2, kALevelLater},
    {36,          20,  "Choco Bowl With Strawberry And Blueberry",          22,  2, kALevelLater},
    {37,          2,   "Toast Bread With Chocolate And Banana",             3,   3, kLaterShift},
    {37,          10,  "Salmon Fish With Pineapple And Cheese",             21,  3, kLaterShift},
    {38,          5,   "BBQ With Fish Avocado And Mayonnaise",              21,  3, kLaterShift},
    {38,          6,   "BBQ With Fish And Avocado",                         14,  3, kLaterShift},
    {39,          13,  "Crab With Asparagus Lemon And Brinjal",             19,  2, kLaterShift},
    {39,          16,  "Crab With Asparagus",                               11,  2, kLaterShift},
    {41,          5,   "Noodle With Veg",                                   13,  2, kLaterShift},
    {42,          5,   "Meat With Cabbage",                                 1,   2, kLaterShift},
    {42,          6,   "Meat With Tomato And Sauce",                        19,  2, kLaterShift},
    {43,          8,   "Egg With Tikki Tomato And Lemon",                   18,  2, kLaterShift},
    {45,          4,   "Shrimp With Ketchup And Onion",                     16,  2, kLaterShift},
    {45,          8,   "Shrimp With Ketchup Onion And Peas",                25,  3, kLaterShift},
    {45,          10,  "Chicken With Potato",                               8,   3, kLaterShift},
    {45,          19,  "Pizza Bowl With Dip",                               2,   2, kLaterShift},
    {45,          20,  "Pizza Bowl With Asparagus",                         21,  2, kLaterShift},
    {45,          21,  "Pizza Bowl With Potato And Dip",                    8,   3, kLaterShift},
    {45,          22,  "Pizza Bowl With Potato And Asparagus",              21,  2, kLaterShift},
    {45,          23,  "Pizza Bowl With Dip And Asparagus",                 21,  3, kLaterShift},
    {45,          24,  "Pizza Bowl With Dip Asparagus And Potato",          21,  3, kLaterShift},
    {45,          29,  "Fish With Potato And Dip",                          8,   3, kLaterShift},
    {45,          31,  "Fish With Dip And Asparagus",                       21,  3, kLaterShift},
    {45,          32,  "Fish With Dip Asparagus And Potato",                21,  2, kLaterShift},
    {46,          8,   "Green Forest Cake",                                 8,   2, kLaterShift},
    {46,          11,  "Green Forest Cake With Cream",                      8,   2, kLaterShift},
    {46,          16,  "Green Forest Cake With Cream And Strawberry",       16,  2, kLaterShift},
    {46,          17,  "Green Forest Cake With Cream And Strawberry",       16,  2, kLaterShift},
    {kEventTruck, 3,   "Burger Combo",                                      10,  1, kALevelLater},
    {kEventTruck, 7,   "Milk Shake",                                        2,   3, kOnTheLevelBefore},
    {kEventTruck, 10,  "MilkShake Combo",                                   11,  2, kLaterShift},
};
// clang-format on

std::optional<Elsewhere> whyElsewhere(int unlock, int level, int shift) {
    if (level == unlock && shift > 1) return kLaterShift;
    if (level > unlock) return kALevelLater;
    if (level == unlock - 1 && shift > 1) return kOnTheLevelBefore;
    return std::nullopt;
}

const FirstOrderedElsewhere* firstOrderedElsewhere(int truck, int dish) {
    const auto at = std::ranges::find_if(kFirstOrderedElsewhere, [&](const FirstOrderedElsewhere& row) {
        return row.truck == truck && row.dish == dish;
    });
    return at == std::end(kFirstOrderedElsewhere) ? nullptr : &*at;
}

// Shifts whose dish goal asks for more dishes than the customers who come in their time order: only the second
// chance's extra time brings the rest.
struct ShortOfCustomers {
    int truck;
    int level;
    int shift;
};
const ShortOfCustomers kNeedTheSecondChance[] = {{44, 11, 3}, {46, 35, 2}, {46, 35, 3}};

bool needsTheSecondChance(int truck, const ShiftRow& row) {
    return std::ranges::any_of(kNeedTheSecondChance, [&](const ShortOfCustomers& listed) {
        return std::tuple(listed.truck, listed.level, listed.shift) == std::tuple(truck, row.level, row.shift);
    });
}

// How a counted shift whose script is not as long as its limit plays: a shorter script starts again from its first
// order, and the orders of a longer one past the limit never come. The scripts and limits are written so.
enum AgainstTheLimit {
    kStartsAgain,
    kCut,
};

struct LimitApart {
    int truck;
    int level;
    int shift;
    AgainstTheLimit how;
};

// clang-format off
const LimitApart kLimitsApart[] = {
    {1,           2,  3, kStartsAgain},
    {1,           8,  1, kCut},
    {5,           18, 1, kStartsAgain},
    {5,           18, 3, kStartsAgain},
    {5,           24, 2, kStartsAgain},
    {7,           17, 3, kStartsAgain},
    {9,           22, 2, kStartsAgain},
    {11,          19, 3, kStartsAgain},
    {11,          25, 2, kCut},
    {12,          30, 1, kCut},
    {13,          11, 3, kStartsAgain},
    {13,          29, 2, kCut},
    {15,          28, 2, kStartsAgain},
    {17,          16, 2, kStartsAgain},
    {17,          30, 2, kStartsAgain},
    {18,          2,  2, kCut},
    {18,          16, 1, kCut},
    {18,          22, 3, kStartsAgain},
    {19,          14, 3, kStartsAgain},
    {21,          20, 2, kStartsAgain},
    {24,          13, 3, kCut},
    {24,          14, 3, kStartsAgain},
    {25,          13, 3, kStartsAgain},
    {25,          27, 1, kCut},
    {26,          20, 3, kCut},
    {28,          3,  2, kStartsAgain},
    {28,          22, 3, kCut},
    {31,          26, 2, kStartsAgain},
    {31,          29, 2, kCut},
    {32,          1,  3, kCut},
    {32,          4,  1, kCut},
    {32,          4,  2, kStartsAgain},
    {32,          4,  3, kCut},
    {32,          5,  1, kCut},
    {32,          5,  3, kCut},
    {32,          6,  3, kCut},
    {32,          9,  2, kStartsAgain},
    {32,          10, 3, kCut},
    {32,          11, 1, kCut},
    {32,          23, 1, kCut},
    {33,          20, 3, kCut},
    {36,          25, 1, kStartsAgain},
};
// clang-format on

// Restaurants whose limits were written apart from their scripts throughout: about half their counted shifts are
// longer than their limits, and half shorter.
constexpr int kAllLimitsApart[] = {3, 10};

bool needsTaps(const GroupPlan& group) {
    if (group.kind == StationKind::Machine) return group.startsBy == StartsBy::Tap;
    return group.kind != StationKind::Stock || group.gives;
}

TEST_P(EveryRestaurant, HasARowForEveryShiftLevelAndItem) {
    ASSERT_EQ(std::ssize(tables().shifts), lastLevel * kShiftsPerLevel);
    for (int index = 0; const ShiftRow& row : tables().shifts) {
        EXPECT_EQ(std::pair(row.level, row.shift), std::pair(index / kShiftsPerLevel + 1, index % kShiftsPerLevel + 1));
        ++index;
    }
    for (const ItemRow& item : tables().items) {
        const std::string_view name = item.name;
        EXPECT_TRUE(item.price.empty() || (!name.empty() && name != "Item")) << item.picture << " has no name";
        // A player reads words, never an identifier such as "FryPan".
        static const std::regex kInnerCapital("[a-z][A-Z]");
        EXPECT_FALSE(std::regex_search(MultiLanguage(name), kInnerCapital)) << MultiLanguage(name);
    }
    EXPECT_EQ(std::ssize(tables().keyIndex), lastLevel);
    EXPECT_EQ(tables().keyStations.back(), lastLevel);
    EXPECT_EQ(std::ssize(tables().cards),
              std::ranges::count_if(tables().items, [](const ItemRow& item) { return !item.price.empty(); }));
}

// What the game knows of a restaurant before it reads its tables agrees with them, and with its kitchen and its map.
TEST_P(EveryRestaurant, StatesItsFactsAsItsTablesHaveThem) {
    const RestaurantFacts& facts = *findFacts(truck);
    EXPECT_EQ(facts.truck, tables().truck);
    EXPECT_EQ(open(1).style().truck, truck);
    EXPECT_EQ(std::ssize(tables().shifts), facts.levels * kShiftsPerLevel);
    // An item that is never bought may stay out of it, as it is unlocked again from the tables.
    ASSERT_LE(facts.cloud.items, std::ssize(tables().items));
    for (const ItemRow& left : std::span(tables().items).subspan(facts.cloud.items)) {
        EXPECT_TRUE(left.price.empty()) << left.picture << " would not be saved";
    }
    EXPECT_EQ(facts.cloud.recipes, std::ssize(tables().recipes));
    if (facts.map) {
        EXPECT_EQ(facts.map->worldNumber, truck);
        EXPECT_EQ(facts.map->levelCount(), facts.levels);
    } else {
        EXPECT_EQ(truck, kEventTruck) << "only the event has a screen of its own for a map";
    }
    EXPECT_STRNE(facts.name, "");
    EXPECT_TRUE(std::string_view(facts.welcome).starts_with("Welcome Chef! Let's ")) << facts.welcome;
}

// No dish is left out of every script.
TEST_P(EveryRestaurant, OrdersEveryDishSomewhere) {
    for (int id = kFirstRecipe; id < kFirstRecipe + std::ssize(tables().recipes); ++id) {
        EXPECT_NE(firstShiftOrdering(tables(), id), nullptr) << "dish " << id;
    }
}

TEST_P(EveryRestaurant, OrdersOnlyWhatTheKitchenCanMakeByThen) {
    KitchenPlan plan;
    int planLevel = 0;
    for (const ShiftRow& row : tables().shifts) {
        // Winning a level's first shift opens the next level, and with it that level's dishes.
        const int reached = std::min(row.level + (row.shift > 1 ? 1 : 0), lastLevel);
        if (std::exchange(planLevel, reached) != reached) plan = open(reached).describe();
        SCOPED_TRACE(format("shift %d.%d", row.level, row.shift));
        const auto orders = parseOrders(row.orders);
        EXPECT_TRUE(!orders.empty() && orders.size() <= CustOrder.size());
        for (const auto& order : orders) {
            EXPECT_LE(order.size(), 3u);
            for (int recipe : order) EXPECT_TRUE(getItemLevel(truck, recipe) > 0 && canMake(plan, recipe)) << recipe;
        }
    }
}

// A new dish is first ordered on the first shift of the level that unlocks it, where the scripts do not say otherwise.
TEST_P(EveryRestaurant, FirstOrdersEachDishOnTheFirstShiftOfItsLevel) {
    for (int index = 0; const RecipeRow& recipe : tables().recipes) {
        const int dish = ++index;
        const ShiftRow* at = firstShiftOrdering(tables(), kFirstRecipe + dish - 1);
        if (!at) continue;  // OrdersEveryDishSomewhere tells of it.
        const std::pair first{at->level, at->shift};
        const FirstOrderedElsewhere* elsewhere = firstOrderedElsewhere(truck, dish);
        if (!elsewhere) {
            EXPECT_EQ(first, std::pair(recipe.unlock, 1)) << recipe.name;
            continue;
        }
        EXPECT_STREQ(elsewhere->name, recipe.name) << "dish " << dish;
        EXPECT_EQ(first, std::pair(elsewhere->level, elsewhere->shift)) << recipe.name;
        EXPECT_EQ(whyElsewhere(recipe.unlock, first.first, first.second), elsewhere->why) << recipe.name;
    }
    for (const FirstOrderedElsewhere& row : kFirstOrderedElsewhere) {
        if (row.truck == truck) {
            EXPECT_LE(row.dish, std::ssize(tables().recipes)) << row.name;
        }
    }
}

// Only the later shifts of the level before, which are played with the next level open, order a dish early, and only
// a dish that is first ordered there.
TEST_P(EveryRestaurant, OrdersNoDishBeforeTheLevelThatUnlocksIt) {
    for (const ShiftRow& row : tables().shifts) {
        for (const auto& order : parseOrders(row.orders)) {
            for (const int recipe : order) {
                const int dish = recipe - kFirstRecipe + 1;
                const int unlock = tables().recipes[static_cast<size_t>(dish - 1)].unlock;
                if (unlock <= row.level) continue;
                const FirstOrderedElsewhere* elsewhere = firstOrderedElsewhere(truck, dish);
                EXPECT_TRUE(elsewhere && elsewhere->why == kOnTheLevelBefore && row.level == unlock - 1 &&
                            row.shift > 1)
                    << "dish " << dish << " on " << row.level << "." << row.shift;
            }
        }
    }
}

// A shift installs its whole script as the customers' orders, whatever a longer one left, and a shift that is not
// there installs no orders and no goals.
TEST_P(EveryRestaurant, InstallsEachScriptAndNothingOfTheOneBefore) {
    Restaurant& config = restaurantConfig(truck);
    const int base = dynamic_cast<const RestaurantConfig&>(config).levelBase();
    const auto installs = [&](int level, int shift) {
        setCustOrders(std::vector<std::vector<int>>(kScriptedCustomers, {kFirstRecipe, kFirstRecipe}));
        config.generateOrders(base + level, shift);
        return std::vector(CustOrder.begin(), CustOrder.end());
    };
    for (const ShiftRow& row : tables().shifts) {
        auto script = parseOrders(row.orders);
        script.resize(CustOrder.size());
        EXPECT_EQ(installs(row.level, row.shift), script) << row.level << "." << row.shift;
    }
    const std::vector<std::vector<int>> none(CustOrder.size());
    for (const auto& [level, shift] : {std::pair{0, 1}, {1, 0}, {1, kShiftsPerLevel + 1}, {lastLevel + 1, 1}}) {
        EXPECT_EQ(installs(level, shift), none) << level << "." << shift;
        config.setLevelTarget(base + 1, 1);
        config.setLevelTarget(base + level, shift);
        EXPECT_TRUE(LevelGoalType.empty() && LevelGoalValue.empty() && Multiplier == 0) << level << "." << shift;
    }
}

// Off the map there is no key, hard level or extra shift, and an id that is neither item nor dish has no name,
// picture or ingredient.
TEST_P(EveryRestaurant, AnswersNothingOffItsMapOrPastItsItemsAndDishes) {
    const Restaurant& config = restaurantConfig(truck);
    for (const int level : {-1, 0, lastLevel + 1}) {
        EXPECT_EQ(config.getKeyIndex(level), 0) << level;
        EXPECT_EQ(config.getHardLevelIndex(level), 0) << level;
        EXPECT_EQ(config.ExtraShiftIndex(level), 0) << level;
    }
    const int pastTheDishes = kFirstRecipe + static_cast<int>(std::ssize(tables().recipes));
    for (const int id : {-1, static_cast<int>(std::ssize(tables().items)), kFirstRecipe - 1, pastTheDishes}) {
        EXPECT_EQ(config.getItemName(id), "Item") << id;
        EXPECT_EQ(config.getImageNameT(id), "") << id;
        for (const bool withContainer : {false, true}) {
            EXPECT_TRUE(config.getIngredients(id, withContainer).empty()) << id;
        }
    }
}

// A dish goal, as the shift installs it, asks for no more dishes than the customers who come order, and a likes goal
// for no more likes than customers come: the customers counted, or as many as the clock lets in, with the script
// starting again when it runs out.
TEST_P(EveryRestaurant, DishAndLikeGoalsAskNoMoreThanTheCustomersBring) {
    Restaurant& config = restaurantConfig(truck);
    const int base = dynamic_cast<const RestaurantConfig&>(config).levelBase();
    for (const ShiftRow& row : tables().shifts) {
        if (row.goal.kind != kGoalDishes && row.goal.kind != kGoalLikes) continue;
        SCOPED_TRACE(format("shift %d.%d", row.level, row.shift));
        config.setLevelTarget(base + row.level, row.shift);
        const auto orders = parseOrders(row.orders);
        const int customers =
            row.limit.kind == kGoalCustomers ? LevelGoalValue[1] : worthAtTopUpgrades(tables(), row).customers;
        int dishes = 0;
        for (int customer = 0; customer < customers && !orders.empty(); ++customer) {
            dishes += static_cast<int>(orders[static_cast<size_t>(customer) % orders.size()].size());
        }
        const int reached = row.goal.kind == kGoalDishes ? dishes : customers;
        EXPECT_EQ(reached < LevelGoalValue[0], needsTheSecondChance(truck, row))
            << reached << " of " << LevelGoalValue[0];
    }
}

// A counted shift's script has an order for each customer who comes, but where the scripts say otherwise.
TEST_P(EveryRestaurant, ACountedShiftHasAnOrderForEachCustomer) {
    if (std::ranges::count(kAllLimitsApart, truck) > 0)
        GTEST_SKIP() << "its limits were written apart from its scripts";
    Restaurant& config = restaurantConfig(truck);
    const int base = dynamic_cast<const RestaurantConfig&>(config).levelBase();
    int apart = 0;
    for (const ShiftRow& row : tables().shifts) {
        if (row.limit.kind != kGoalCustomers) continue;
        SCOPED_TRACE(format("shift %d.%d", row.level, row.shift));
        config.setLevelTarget(base + row.level, row.shift);
        const int customers = LevelGoalValue[1];
        const int length = static_cast<int>(parseOrders(row.orders).size());
        const auto listed = std::ranges::find_if(kLimitsApart, [&](const LimitApart& limit) {
            return std::tuple(limit.truck, limit.level, limit.shift) == std::tuple(truck, row.level, row.shift);
        });
        if (listed == std::end(kLimitsApart)) {
            EXPECT_EQ(length, customers);
            continue;
        }
        ++apart;
        EXPECT_NE(length, customers);
        EXPECT_EQ(listed->how, length < customers ? kStartsAgain : kCut);
    }
    EXPECT_EQ(apart, std::ranges::count(kLimitsApart, truck, &LimitApart::truck)) << "a listed shift is not counted";
}

TEST_P(EveryRestaurant, ATapOnTheCentreOfAStationHitsIt) {
    playtest::reach(truck, lastLevel);
    playtest::upgradeKitchen(truck);
    playtest::openShift(truck, lastLevel, 1);
    const Kitchen& kitchen = playtest::kitchen();

    // With everything full and showing, the stations are most in each other's way.
    std::set<int> identities;
    for (const auto& group : kitchen.groups()) {
        for (Station* station : group->stations()) {
            EXPECT_TRUE(identities.insert(station->getIdentity()).second) << station->getIdentity() << " is used twice";
            station->setVisible(!station->isLocked());
            station->setIsItemReady(true);
        }
    }
    for (const GroupPlan& group : kitchen.describe()) {
        if (!needsTaps(group)) continue;
        for (const SlotPlan& slot : group.slots) {
            Station& own = *kitchen.station(slot.identity);
            const Vec2 centre = own.worldCenter();
            // A tap acts on what its group aims it at: a tap on any of some glasses serves the first one filled, so
            // a glass whose centre lies under the one before it is still served as its own tap would serve it.
            Station* hit = kitchen.stationAt(centre);
            EXPECT_EQ(hit ? hit->group().aim(*hit) : nullptr, own.group().aim(own)) << slot.identity;
            EXPECT_TRUE((Rect{{}, kDesignSize}.contains(centre))) << slot.identity;
        }
    }
}

// The kit tells food, emitters and the kitchen's own layers apart by their tags, so those are the kitchen's only where
// it uses them as the kit means them.
TEST_P(EveryRestaurant, KeepsItsOwnTagsClearOfTheFoundations) {
    playtest::reach(truck, lastLevel);
    playtest::upgradeKitchen(truck);
    playtest::openShift(truck, lastLevel, 1);
    const Kitchen& kitchen = playtest::kitchen();

    for (const GroupPlan& group : kitchen.describe()) {
        Layers layers{group.secondStage};
        for (const std::optional<Route>& route : {group.gives, group.then}) {
            if (route) layers.push_back(route->layer);
        }
        for (const Dish& dish : group.dishes) layers.insert(layers.end(), dish.layers.begin(), dish.layers.end());
        for (int layer : layers) EXPECT_FALSE(isFoundationTag(layer)) << "layer " << layer << " of " << group.identity;
    }
    const std::set<int> partTags{kTagEmptyLayer, kTagRunningLayer, kTagFixedLayer, kTagRaw, kTagCooked, kTagBurnt};
    kitchen.playLayer().walk([&](Node& node) {
        const int tag = node.tag();
        if (!isFoundationTag(tag) || tag == kTagGlitter) return;
        if (partTags.contains(tag)) {
            EXPECT_TRUE(dynamic_cast<Part*>(&node)) << "a node tagged " << tag << " that is no part";
        } else if (tag == kTagSteam || tag == kTagSmoke) {
            EXPECT_TRUE(dynamic_cast<ParticleSystem*>(&node)) << "a node tagged " << tag << " that is no emitter";
        } else {
            ADD_FAILURE() << "a node in the play layer tagged " << tag;
        }
    });
}

TEST_P(EveryRestaurant, EveryDishAndItemHasAPictureOfItsOwn) {
    playtest::reach(truck, 1);
    std::vector<std::string> pictures;
    for (const RecipeRow& recipe : tables().recipes) pictures.push_back(recipe.picture);
    EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), pictures.size());
    for (const ItemRow& item : tables().items) {
        if (!item.price.empty()) pictures.push_back(item.picture);
    }
    for (const std::string& picture : pictures) EXPECT_EQ(getSpriteFrame(picture).name, picture);
}

// The combo pictures of the last three restaurants, like those of the event kitchen, show no coin.
TEST_P(EveryRestaurant, ShowsACoinOnItsCombosBeforeTheLastThree) {
    selectRunningTruck(truck);
    const bool coin = truck < 44;
    for (int dishes : {3, 4, 5}) {
        EXPECT_EQ(getComboImage(dishes),
                  format(coin ? "CMNServeCombo_%d.png" : "CMNServeComboWithoutCoin_%d.png", dishes));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalog, EveryRestaurant, testing::ValuesIn(catalogTrucks()),
                         [](const auto& info) { return truckTestName(info.param); });

}  // namespace
