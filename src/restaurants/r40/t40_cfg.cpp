/*
 * Builds the whole data set of the restaurant in one function and hands it to RestaurantConfig:
 * items with their levels of price, coins, times and capacity, the recipes made from them, and the
 * settings of the levels. The rows carry no ids, so a row's place in its list is its identity: the
 * items follow ItemId and the recipes follow RecipeId, which starts at kFirstRecipe. A row that is
 * inserted, removed or moved needs the same change in the enum. The counts also stand in kFacts as
 * 17 items and 11 recipes. The shift rows come from shifts(), which is only declared in the
 * header.
 */
#include "restaurants/r40/t40_cfg.h"

using namespace r40;

namespace {

// A soup is priced by its meat and its stock, a steak by its meat and its toppings, a sandwich by its bread and its
// filling, the juice by its glass. Only the steak pans and the griller burn.
// clang-format off
RestaurantTables describeRestaurant() {
    // Each braced triple in an item row holds one value per upgrade level, so the Steak Pan cooks
    // in 7, 5 and then 3 seconds and has room for 1, 2 and then 3 steaks. A recipe's unlock level
    // equals the highest one among its items: steak with eggplant and onion needs items of levels
    // 1, 9 and 18 and opens at 18. Move an item's level and its recipes must move too, or a dish
    // can be ordered before its ingredient is there. The upgrade plan and the cards have 17
    // entries each, as many as the items, and keyIndex has 40, one per level.
    return {
        .truck = r40::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Soup Pot"),           "T40_M_SoupPot.png",          1,  {0, 3900, 11000}, {},           {7, 5, 3}, {0, 0, 0},    {2, 4, 6}},
            {phrase("Soup Bowl"),          "T40_S_SoupBowl.png",         1,  {0, 5000, 9500},  {},           {},        {},           {1, 2, 3}},
            {phrase("Soup Meat"),          "T40_S_SoupBase.png",         1,  {0, 3500, 7500},  {20, 30, 40}},
            {phrase("Steak Pan"),          "T40_M_SteakPan.png",         1,  {0, 4650, 9900},  {},           {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Steak Plate"),        "T40_S_SteakPlate.png",       1,  {0, 5100, 9750},  {},           {},        {},           {1, 2, 3}},
            {phrase("Soup Raw Liquid"),    "T40_S_SoupLiqRaw.png",       1,  {0, 3800, 8000},  {15, 20, 30}},
            {phrase("Sandwich Bread"),     "T40_M_SandwichMachine.png",  4,  {0, 5600, 14000}, {},           {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Steak Raw"),          "T40_S_SteakRaw.png",         1,  {0, 3900, 7000},  {20, 30, 40}},
            {phrase("Juice Jug"),          "T40_M_Juicer.png",           1,  {0, 6150, 14000}, {},           {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Cherry Juice Glass"), "T40_S_JuiceGlass.png",       1,  {0, 4500, 8500},  {10, 20, 30}},
            {phrase("Griller"),            "T40_M_Griller.png",          9,  {0, 6750, 12900}, {},           {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Sandwich Plate"),     "T40_S_SandwichPlate.png",    4,  {0, 3950, 8000},  {10, 18, 25}},
            {phrase("EggPlantRaw"),        "T40_S_EggPlantRaw.png",      9,  {0, 4700, 7000},  {5, 10, 15}},
            {phrase("Dip"),                "T40_S_SteakDip.png",         2,  {0, 4850, 7000},  {5, 7, 9}},
            {phrase("Onion"),              "T40_S_Onion.png",            18, {0, 5350, 7000},  {4, 6, 8}},
            {phrase("Cabbage"),            "T40_S_Cabbage.png",          12, {0, 5550, 8500},  {6, 8, 10}},
            {phrase("Tomato"),             "T40_S_Tomato.png",           23, {0, 5950, 8500},  {6, 8, 10}},
        },
        .upgradePlan = {
            {4, 18, 25},  {5, 18, 25},  {6, 16, 23},  {7, 21, 30},  {7, 21, 30},  {9, 17, 24},
            {10, 24, 32}, {11, 19, 28}, {12, 26, 32}, {13, 27, 33}, {14, 29, 36}, {15, 20, 25},
            {22, 25, 31}, {23, 31, 38}, {28, 35, 38}, {30, 33, 37}, {32, 34, 39},
        },
        .recipes = {
            {"Cherry Juice",                          "T40_R_CherryJuice.png",        1,  {kJuiceGlass}},
            {"Grilled Steak",                         "T40_R_Steak.png",              1,  {kSteakRaw}},
            {"Grilled Steak With Onion",              "T40_R_SteakOnion.png",         18, {kSteakRaw, kOnion}},
            {"Grilled Steak With Dip",                "T40_R_SteakDip.png",           2,  {kSteakRaw, kDip}},
            {"Grilled Steak With EggPlant",           "T40_R_SteakEggPlant.png",      9,  {kSteakRaw, kEggplantRaw}},
            {"Grilled Steak With EggPlant And Dip",   "T40_R_SteakEggPlantDip.png",   9,  {kSteakRaw, kEggplantRaw, kDip}},
            {"Grilled Steak With EggPlant And Onion", "T40_R_SteakEggPlantOnion.png", 18, {kSteakRaw, kEggplantRaw, kOnion}},
            {"Sandwich",                              "T40_R_Sandwich.png",           4,  {kSandwichBread}},
            {"Cabbage Sandwich",                      "T40_R_SandwichCabbage.png",    12, {kCabbage, kSandwichBread}},
            {"Tomato Sandwich",                       "T40_R_SandwichTomato.png",     23, {kTomato, kSandwichBread}},
            {"Soup",                                  "T40_R_Soup.png",               1,  {kSoupLiquid, kSoupMeat}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 0, 1, 1, 0,
                     0, 1, 0, 1, 0, 0, 1, 0, 1, 0,
                     0, 0, 1, 0, 1, 0, 0, 1, 0, 1,
                     2, 0, 0, 2, 1, 0, 1, 1, 0, 2},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {10, 12, 27, 28, 30, 36, 38},
        .extraShifts = {9, 18, 27, 39},
        .cards = {{180, 432}, {330, 432}, {480, 432}, {630, 432}, {780, 432}, {930, 432},
                  {180, 232}, {330, 232}, {480, 232}, {630, 232}, {780, 232}, {930, 232},
                  {209, 32},  {384, 32},  {559, 32},  {734, 32},  {909, 32}},
        .tipsMultiplier = 5,
        .comboMultiplier = 4,
        .likeGoalScale = 0.9,
        .timeLimitScale = 1.1,
        .dishCoins = 50,
        .customerLimitFromOrders = true,
        .firstDelayDrawn = {{2.5f, 3}},
    };
}

// clang-format on

}  // namespace

// The tables are built as a temporary while the base is being constructed, so describeRestaurant()
// is a free function that touches no member. The class adds no state of its own: a change to the
// restaurant's numbers belongs in the tables, and this line stays as it is.
T40_Cfg::T40_Cfg() : RestaurantConfig(describeRestaurant()) {}
