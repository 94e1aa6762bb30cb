/*
 * Holds the event restaurant's balance as plain tables and hands them to RestaurantConfig. Items,
 * schedules and recipes are tied to ItemId and RecipeId by position alone, so a row's place in its
 * list is its identity. describeTables lays out the rows and fetches the shifts,
 * describeRestaurant then adds each item's upgrade schedule, and the constructor passes the
 * finished result to the base class. The kitchen picks up cook values, capacities and dishes
 * through the same ids.
 */
#include "event_restaurant/kitchen/bue_t1_cfg.h"

using namespace engine;
using namespace bue;

namespace {

// No screen shows this restaurant's items, so they have no pictures of their own.
constexpr const char* kIcon = "BUE_T1_R_Burger.png";

// For each item, the levels from which it has its second and its third upgrade level.
constexpr ItemRow::Schedule kSchedules[] = {
    {7, 10},   // kFridge
    {4, 7},    // kGrill
    {5, 8},    // kDrinkPot
    {11, 14},  // kChocolateMaker
    {7, 10},   // kShakeGlass
    {4, 7},    // kBurgerPlate
    {8, 11},   // kMilk
    {5, 8},    // kTikki
    {9, 12},   // kFries
    {24, 27},  // kCandyMaker
    {5, 8},    // kDrinkGlass
    {15, 18},  // kSprinkles
    {13, 16},  // kSauce
    {25, 28},  // kCandyPlate
    {12, 15},  // kChocolate
};

// clang-format off
RestaurantTables describeTables() {
    // The item rows follow ItemId and the recipe rows follow RecipeId, so a new row goes in at the
    // same place in the enum, and a new item also needs its row in kSchedules. The counts recur in
    // kFacts: 15 items, 10 recipes, and 40 levels to match the 40 entries of keyIndex. A dish
    // opens with the last of its ingredients: the Burger Combo at 9, the later of the fries' 5 and
    // the sauce's 9, so moving an ingredient's unlock level means moving its dishes too.
    return {
        .truck = kEventTruck,
        .items = {
            // name                     picture unlock  price        coins       cook       burn          capacity
            {phrase("Fridge"),          kIcon,  3, {0, 1798, 4498}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Grill"),           kIcon,  1, {0, 1999, 4799}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Drink Pot"),       kIcon,  1, {0, 2499, 5199}, {},         {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Chocolate Maker"), kIcon,  7, {0, 1198, 2998}, {},         {6, 4, 3}, {},           {1, 2, 3}},
            {phrase("MilkShake Glass"), kIcon,  3, {0, 1599, 3998}, {},         {},        {},           {1, 2, 3}},
            {phrase("Burger Plate"),    kIcon,  1, {0, 1799, 4399}, {},         {},        {},           {1, 2, 3}},
            {phrase("Milk"),            kIcon,  3, {0, 1599, 3998}, {6, 8, 10}},
            {phrase("Tikki Raw"),       kIcon,  1, {0, 1598, 4198}, {6, 8, 10}},
            {phrase("FrechFries"),      kIcon,  5, {0, 1198, 3299}, {3, 5, 7}},
            {phrase("Candy Maker"),     kIcon, 20, {0, 2199, 4799}, {},         {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Drink Glass"),     kIcon,  1, {0, 2198, 4399}, {7, 9, 11}},
            {phrase("Sprinkles"),       kIcon, 11, {0, 1398, 3198}, {2, 4, 6}},
            {phrase("Sauce"),           kIcon,  9, {0, 1398, 3099}, {2, 4, 6}},
            {phrase("Candy Plate"),     kIcon, 20, {0, 1999, 3998}, {6, 8, 10}},
            {phrase("Chocolate"),       kIcon,  7, {0, 1199, 3398}, {3, 5, 7}},
        },
        .recipes = {
            {"Burger",                   "BUE_T1_R_Burger.png",            1, {kTikki}, kBurgerPlate},
            {"Burger With Sauce",        "BUE_T1_R_BurgerSauce.png",       9, {kTikki, kSauce}, kBurgerPlate},
            {"Burger Combo",             "BUE_T1_R_BurgerFriesSauce.png",  9, {kTikki, kFries, kSauce}, kBurgerPlate},
            {"Burger With FrechFries",   "BUE_T1_R_BurgerFries.png",       5, {kTikki, kFries}, kBurgerPlate},
            {"Drink",                    "BUE_T1_R_Drink.png",             1, {kDrinkGlass}},
            {"Candy",                    "BUE_T1_R_Candy.png",            20, {kCandyPlate}},
            {"Milk Shake",               "BUE_T1_R_MilkShake.png",         3, {kMilk}, kShakeGlass},
            {"MilkShake With Chocolate", "BUE_T1_R_MSChoco.png",           7, {kMilk, kChocolate}, kShakeGlass},
            {"MilkShake With Sprinkle",  "BUE_T1_R_MSTopping.png",        11, {kMilk, kSprinkles}, kShakeGlass},
            {"MilkShake Combo",          "BUE_T1_R_MSCombo.png",          11, {kMilk, kChocolate, kSprinkles}, kShakeGlass},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 0, 1, 0, 1, 0, 2, 2, 2, 1, 0, 0, 1, 0, 2, 0, 1,
                     1, 1, 1, 0, 2, 1, 0, 1, 0, 1, 1, 1, 0, 1, 2, 0, 1, 2, 2, 0},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {6, 10, 23, 34, 36, 38, 40},
        .extraShifts = {5, 19, 22, 31},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {209, 232}, {385, 232}, {563, 232}, {739, 232}, {914, 232},
                  {209, 32},  {385, 32},  {563, 32},  {739, 32},  {914, 32}},
        .rules = {.keepsStartBalance = true, .combosWithoutCoin = true},
    };
}
// clang-format on

RestaurantTables describeRestaurant() {
    RestaurantTables tables = describeTables();
    // Schedules are joined to items by index, so both lists must keep the same order, and
    // kSchedules must not outgrow the items or the write runs past their end. For the first row,
    // the fridge, this gives cook 7 and capacity 1 at first, 5 and 2 from level 7, and 3 and 3
    // from level 10.
    for (std::size_t item = 0; item < std::size(kSchedules); ++item) tables.items[item].upgradesAt = kSchedules[item];
    return tables;
}

}  // namespace

BUE_T1_Cfg::BUE_T1_Cfg() : RestaurantConfig(describeRestaurant()) {}
