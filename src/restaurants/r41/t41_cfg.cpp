/*
 * Gathers the tables of restaurant 41 into one value, from which the config's base class is
 * constructed. Item and recipe rows stand in the same order as the ItemId and RecipeId enums, so a
 * row added, removed or moved here needs the same change in the header. Recipes name their
 * ingredients by those ids. The 15 item rows and 14 recipe rows also match the counts that kFacts
 * gives, and keyIndex has 40 entries, as many as its levels.
 */
#include "restaurants/r41/t41_cfg.h"

using namespace r41;

namespace {

// A juice is priced by its fruit and its glass, a noodle dish by its noodles and its topping, a combo by its meat or
// fish and its sides. The grills and the rice cooker burn; the oven never does, and the boiler's burn time is how long
// its noodles stay fresh.
// clang-format off
RestaurantTables describeRestaurant() {
    // A triple holds an item's values at its three upgrade stages: the grills cook in 6 seconds,
    // then 4, then 2. Their burn time shrinks from 20 to 18 while the boiler's grows from 10 to
    // 14, since there it is freshness. The oven's zeros mean that its food never burns. A recipe
    // unlocks with the latest of its ingredients: meat with rice and chips needs levels 2, 9 and
    // 6, so it stands at 9; moving an item's unlock level means checking each recipe that uses it.
    // Meat and fish dishes list the same ingredients, so only their recipe ids tell them apart.
    return {
        .truck = r41::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("BBQ Grill"),         "T41_M_BbqGrill.png",         1,  {0, 1350, 3550}, {},          {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Oven"),              "T41_M_Oven.png",             2,  {0, 1450, 3500}, {},          {6, 4, 2}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Noodle Plate"),      "T41_S_NoodlePlate.png",      1,  {0, 1250, 3000}, {},          {},        {},           {1, 2, 3}},
            {phrase("Noodle Boiler"),     "T41_M_NoodleBoiler.png",     1,  {0, 1150, 3700}, {4, 6, 8},   {6, 4, 2}, {10, 12, 14}},
            {phrase("Juicer"),            "T41_M_Juicer.png",           1,  {0, 1550, 3500}, {},          {6, 4, 2}},
            {phrase("Juice Storage"),     "T41_S_JuiceStorage3.png",    1,  {0, 1350, 3000}, {},          {},        {},           {1, 2, 3},
             {}, {"T41_S_JuiceStorage1.png", "T41_S_JuiceStorage2.png", "T41_S_JuiceStorage3.png"}},
            {phrase("Rice Cooker"),       "T41_M_RiceCooker.png",       9,  {0, 2900, 3950}, {},          {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Fruit"),             "T41_S_Fruit.png",            1,  {0, 1050, 2800}, {5, 7, 9},   {},        {},           {9, 12, 15}},
            {phrase("BBQ Storage"),       "T41_S_BbqStorage.png",       1,  {0, 1900, 3000}, {6, 8, 10}},
            {phrase("Veg Grill"),         "T41_M_VegGrill.png",         13, {0, 1700, 3800}, {},          {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Juice Glass"),       "T41_S_JuiceGlass.png",       1,  {0, 1850, 2900}, {4, 6, 8}},
            {phrase("Chips"),             "T41_S_Chips.png",            6,  {0, 1750, 2900}, {2, 3, 4}},
            {phrase("Fish Meat Storage"), "T41_S_FishMeatStorage.png",  2,  {0, 1650, 2800}, {6, 8, 10}},
            {phrase("Veg Storage"),       "T41_S_VegStorage.png",       13, {0, 1900, 3000}, {6, 8, 10}},
            {phrase("Rice Storage"),      "T41_S_RiceStorage.png",      9,  {0, 1800, 2900}, {2, 4, 6}},
        },
        .upgradePlan = {
            {4, 20, 27},  {6, 18, 24},  {7, 17, 23},  {9, 28, 33},  {11, 24, 31},
            {13, 25, 32}, {13, 26, 32}, {14, 33, 38}, {14, 27, 34}, {15, 22, 28},
            {16, 29, 35}, {16, 31, 36}, {17, 30, 35}, {19, 32, 37}, {23, 35, 39},
        },
        .recipes = {
            {"Raspberry Juice",          "T41_R_RaspberryJuice.png", 1,  {kFruit, kJuiceGlass}},
            {"Orange Juice",             "T41_R_OrangeJuice.png",    1,  {kFruit, kJuiceGlass}},
            {"Kiwi Juice",               "T41_R_KiwiJuice.png",      1,  {kFruit, kJuiceGlass}},
            {"Noodle",                   "T41_R_Noodle.png",         1,  {kNoodleBoiler}},
            {"Noodle With Veg",          "T41_R_NoodleVeg.png",      13, {kNoodleBoiler, kVegStorage}},
            {"Noodle With BBQ",          "T41_R_NoodleBbq.png",      1,  {kNoodleBoiler, kBbqStorage}},
            {"Meat",                     "T41_R_Meat.png",           2,  {kFishMeatStorage}},
            {"Meat With Chips",          "T41_R_MeatChips.png",      6,  {kFishMeatStorage, kChips}},
            {"Meat With Rice",           "T41_R_MeatRice.png",       9,  {kFishMeatStorage, kRiceStorage}},
            {"Meat With Rice And Chips", "T41_R_MeatRiceChips.png",  9,  {kFishMeatStorage, kRiceStorage, kChips}},
            {"Fish",                     "T41_R_Fish.png",           2,  {kFishMeatStorage}},
            {"Fish With Chips",          "T41_R_FishChips.png",      6,  {kFishMeatStorage, kChips}},
            {"Fish With Rice",           "T41_R_FishRice.png",       9,  {kFishMeatStorage, kRiceStorage}},
            {"Fish With Rice And Chips", "T41_R_FishRiceChips.png",  9,  {kFishMeatStorage, kRiceStorage, kChips}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 0, 1, 1, 0,
                     0, 1, 0, 1, 0, 0, 1, 0, 1, 0,
                     0, 0, 1, 0, 1, 0, 0, 1, 0, 1,
                     2, 0, 0, 2, 1, 0, 1, 1, 0, 2},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {10, 12, 27, 28, 30, 36, 38},
        .extraShifts = {9, 18, 27, 39},
        .cards = {{209, 432}, {384, 432}, {559, 432}, {734, 432}, {909, 432},
                  {209, 232}, {384, 232}, {559, 232}, {734, 232}, {909, 232},
                  {209, 32},  {384, 32},  {559, 32},  {734, 32},  {909, 32}},
        .likeGoalScale = 0.9,
        .timeLimitScale = 1.1,
        .customerLimitFromOrders = true,
        .firstDelayDrawn = {{2.5f, 3}},
    };
}

// clang-format on

}  // namespace

// The tables are built by a free function before the base class is constructed, so nothing in them
// can depend on this object. Each construction builds them anew. The shift rows come from shifts()
// as a span, which views rows it does not own, so those rows must outlive every use of that span.
T41_Cfg::T41_Cfg() : RestaurantConfig(describeRestaurant()) {}
