/*
 * Supplies everything restaurant 38 is configured with as one table, built in a single function
 * and handed to the base class when the configuration object is constructed. Rows of items and
 * recipes carry no id, so their place in the list is what ties them to the enums in the header.
 * The kitchen code uses those same enum names for its stations, capacities, unlock checks and
 * dishes. A row moved here without its enumerator would therefore give a station another item's
 * numbers.
 */
#include "restaurants/r38/t38_cfg.h"

using namespace r38;

namespace {

// A combo plate is priced by its base and what lies on it; coffee, cake and the fried foods by their glass or plate.
// The rice cooker has no burn time at all, and the coffee machine and the oven burn nothing.
// clang-format off
RestaurantTables describeRestaurant() {
    // Items follow ItemId, and recipes follow RecipeId, which counts on from kFirstRecipe; a new
    // row needs its enumerator at the same place. A recipe's unlock level is the highest among its
    // items: rice, fish, avocado and mayonnaise unlock at 1, 1, 14 and 21, so that plate comes at
    // 21. Raise an item's level and its recipes must follow. The coins of those four items add up
    // to 8 + 4 + 3 + 2 = 17 at the first tier and 12 + 6 + 5 + 4 = 27 at the last. Capacities end
    // at 3 because the kitchen lays out three slots for each group sized by them.
    return {
        .truck = r38::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Rice Cooker"),    "T38_I_RiceCooker.png",    1,  {0, 1150, 3200}, {},           {7, 5, 3}, {},           {1, 2, 3}},
            {phrase("Fry Pan"),        "T38_I_FryPan.png",        1,  {0, 1250, 3000}, {},           {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Fryer"),          "T38_I_Fryer.png",         1,  {0, 1350, 3000}, {},           {3, 3, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Rice Storage"),   "T38_I_RiceStorage.png",   1,  {0, 600, 1700},  {8, 10, 12}},
            {phrase("Coffee Machine"), "T38_I_CoffeeMachine.png", 1,  {0, 1450, 3500}, {},           {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Coffee Glass"),   "T38_I_CoffeeCup.png",     1,  {0, 500, 1900},  {5, 7, 9}},
            {phrase("Fish Storage"),   "T38_I_FishStorage.png",   1,  {0, 850, 2100},  {4, 5, 6}},
            {phrase("Grill"),          "T38_I_Grill.png",         8,  {0, 1550, 3000}, {},           {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Chips Plate"),    "T38_I_ChipsPlate.png",    1,  {0, 650, 2350},  {5, 7, 9}},
            {phrase("Oven"),           "T38_I_Oven.png",          5,  {0, 1700, 3200}, {},           {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Cake Plate"),     "T38_I_CakePlate.png",     5,  {0, 750, 1900},  {10, 12, 14}},
            {phrase("BBQ Storage"),    "T38_I_BBQStorage.png",    8,  {0, 850, 2100},  {8, 10, 12}},
            {phrase("Tikki Plate"),    "T38_I_TikkiStorage.png",  4,  {0, 1050, 3200}, {6, 8, 10}},
            {phrase("Sausage Plate"),  "T38_I_SausagePlate.png",  18, {0, 1350, 3550}, {5, 7, 9}},
            {phrase("Avocado"),        "T38_I_Avocado.png",       14, {0, 1900, 2600}, {3, 4, 5}},
            {phrase("Mayonnaise"),     "T38_I_Mayo.png",          21, {0, 2900, 3950}, {2, 3, 4}},
        },
        .upgradePlan = {
            {5, 16, 23},   {6, 22, 32},   {8, 20, 30},   {9, 21, 36},   {10, 28, 37},  {11, 18, 26},
            {12, 25, 31},  {13, 26, 30},  {14, 31, 39},  {15, 24, 33},  {15, 27, 37},  {17, 30, 38},
            {19, 34, 38},  {23, 35, 39},  {29, 32, 35},  {33, 36, 39},
        },
        .recipes = {
            {"Rice With Fish Avocado And Mayonnaise",  "T38_R_RiceFishAvoMayo.png", 21, {kRiceStorage, kFishStorage, kAvocado, kMayonnaise}},
            {"Rice With Fish",                         "T38_R_RiceFish.png",        1,  {kRiceStorage, kFishStorage}},
            {"Rice With Fish And Avocado",             "T38_R_RiceFishAvo.png",     14, {kRiceStorage, kFishStorage, kAvocado}},
            {"Rice",                                   "T38_R_Rice.png",            1,  {kRiceStorage}},
            {"BBQ With Fish Avocado And Mayonnaise",   "T38_R_BBQFishAvoMayo.png",  21, {kBBQStorage, kFishStorage, kAvocado, kMayonnaise}},
            {"BBQ With Fish And Avocado",              "T38_R_BBQFishAvo.png",      14, {kBBQStorage, kFishStorage, kAvocado}},
            {"BBQ With Fish",                          "T38_R_BBQFish.png",         8,  {kBBQStorage, kFishStorage}},
            {"BBQ",                                    "T38_R_BBQ.png",             8,  {kBBQStorage}},
            {"Coffee",                                 "T38_R_Coffee.png",          1,  {kCoffeeGlass}},
            {"Cake",                                   "T38_R_Cake.png",            5,  {kCakePlate}},
            {"Tikki",                                  "T38_R_Tikki.png",           4,  {kTikkiPlate}},
            {"Sausage",                                "T38_R_Sausage.png",         18, {kSausagePlate}},
            {"French Fries",                           "T38_R_Chips.png",           1,  {kChipsPlate}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 0, 1, 1, 0,
                     0, 1, 0, 1, 0, 0, 1, 0, 1, 0,
                     0, 0, 1, 0, 1, 0, 0, 1, 0, 1,
                     2, 0, 0, 2, 1, 0, 1, 1, 0, 2},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {6, 10, 23, 34, 36, 38, 40},
        .extraShifts = {5, 19, 22, 31},
        .cards = {{209, 440}, {389, 440}, {569, 440}, {749, 440}, {929, 440},
                  {209, 242}, {389, 242}, {569, 242}, {749, 242}, {929, 242},
                  {185, 36}, {340, 36}, {495, 36}, {650, 36}, {805, 36}, {960, 36}},
        // Coins count three tenths of a row's goal; every other goal pays a dish 50, and tips and combos are paid at
        // three and two times.
        .tipsMultiplier = 3,
        .comboMultiplier = 2,
        .coinGoalScale = 0.3,
        .dishCoins = 50,
        .customerLimitFromOrders = true,
        .firstDelayDrawn = {{2.5f, 3}},
        .patienceKept = {{5, 45, 25}},
        .intervalKept = {{1, 7, 3}},
    };
}
// clang-format on

}  // namespace

// The table comes from a free function, not a member, so it can be built before the base class
// exists. Each construction builds it afresh, and its phrase() calls run then too. The shifts come
// from shifts() as a span, which owns nothing, so the rows behind it must outlive whatever holds
// on to it. The class adds no state of its own: a change to the restaurant's numbers belongs in
// the table above. The item and recipe counts there, 16 and 13, are repeated in kFacts and must
// change together.
T38_Cfg::T38_Cfg() : RestaurantConfig(describeRestaurant()) {}
