/*
 * Builds the tables that restaurant 29 runs on and hands them to the shared configuration base
 * when a T29_Cfg is constructed. Items carry their upgrade steps and times, and recipes are lists
 * of those items, so a dish's ingredients tie the two tables together. The kitchen in
 * t29_easter_bento.cpp refers to the same entries by ItemId and RecipeId: it takes its slots'
 * capacity from item ids and pairs each recipe with a set of layers on a plate, cup or tin. A new
 * dish therefore needs its recipe row, its id and its layers there.
 */
#include "restaurants/r29/t29_cfg.h"

using namespace r29;

namespace {

// A bento is priced by its fish and its toppings, the coffee by its cup, the cake by its dough and the toast by its
// plate. The griller and the oven burn what they hold; the coffee jug and the toaster never do.
// clang-format off
RestaurantTables describeRestaurant() {
    // Items stand in ItemId order and recipes in RecipeId order, so a row and its enumerator must
    // move together; kCakePlate is last though it unlocks at level 3. Each recipe unlocks at the
    // highest level among its ingredients: the bento combo needs items of levels 1, 5, 9 and 17,
    // hence 17. Lists hold one value per upgrade step, the first price being 0, and coins are as
    // long as prices. At first steps the combo's items carry 8, 2, 3 and 2 coins, 15 together.
    // Cups and toast plates have no capacity because the kitchen counts them by the jug's and the
    // toaster's.
    return {
        .truck = r29::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Easter Bento Plate"),   "KQ2T29_S_EBPlate.png",     1,  {0, 1998, 4998},  {},          {},        {},           {1, 2, 3}},
            {phrase("Griller"),              "KQ2T29_M_EBGriller.png",   1,  {0, 2001, 3999},  {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Fish Storage"),         "KQ2T29_S_FishRaw.png",     1,  {0, 1799, 4002},  {8, 10, 12}},
            {phrase("Coffee Jug"),           "KQ2T29_M_CoffeeJug.png",   1,  {0, 2002, 4002},  {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Coffee Cup"),           "KQ2T29_S_CoffeeCup.png",   1,  {0, 1502, 3999},  {8, 10, 12}},
            {phrase("Oven"),                 "KQ2T29_M_CakeOven.png",    3,  {0, 1999, 3999},  {},          {6, 4, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Toaster"),              "KQ2T29_M_Toaster.png",     7,  {0, 1998, 4001},  {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Omelette Toast Plate"), "KQ2T29_S_BreadPlate.png",  7,  {0, 1499, 3502},  {7, 9, 11}},
            {phrase("Dough"),                "KQ2T29_S_DonutRaw.png",    3,  {0, 1802, 3998},  {8, 10, 12}},
            {phrase("Cabbage"),              "KQ2T29_S_EBCabbage.png",   5,  {0, 2199, 3999},  {2, 4, 6}},
            {phrase("Cream"),                "KQ2T29_S_CKCream.png",     11, {0, 3502},        {5, 7}},
            {phrase("Green Sauce"),          "KQ2T29_S_BDDip.png",       13, {0, 3002},        {5, 7}},
            {phrase("Egg Storage"),          "KQ2T29_S_EBEgg.png",       9,  {0, 1799, 4001},  {3, 5, 7}},
            {phrase("Choco Storage"),        "KQ2T29_S_CKChoco.png",     15, {0, 3499},        {5, 7}},
            {phrase("Half Fry Storage"),     "KQ2T29_S_BDEgg.png",       19, {0, 3499},        {5, 7}},
            {phrase("Rice Storage"),         "KQ2T29_S_EBRice.png",      17, {0, 2001, 4002},  {2, 4, 6}},
            {phrase("Bundt Cake Plate"),     "KQ2T29_S_DonutPlate.png",  3,  {0, 1999, 4999},  {},          {},        {},           {1, 2, 3}},
        },
        // The toast combo lists its egg before its sauce.
        .recipes = {
            {"Easter Bento",                       "KQ2T29_R_EBento.png",            1,  {kFishStorage}},
            {"Easter Bento With Cabbage",          "KQ2T29_R_EBentoCabbage.png",     5,  {kFishStorage, kCabbage}},
            {"Easter Bento With Cabbage And Egg",  "KQ2T29_R_EBentoCabbageEgg.png",  9,  {kFishStorage, kCabbage, kEggStorage}},
            {"Easter Bento Combo",                 "KQ2T29_R_EBentoCombo.png",       17, {kFishStorage, kCabbage, kEggStorage, kRiceStorage}},
            {"Easter Bento With Cabbage And Rice", "KQ2T29_R_EBentoCabbageRice.png", 17, {kFishStorage, kCabbage, kRiceStorage}},
            {"Easter Bento With Egg",              "KQ2T29_R_EBentoEgg.png",         9,  {kFishStorage, kEggStorage}},
            {"Coffee",                             "KQ2T29_R_Coffee.png",            1,  {kCoffeeCup}},
            {"Bundt Cake",                         "KQ2T29_R_BundtCake.png",         3,  {kDough}},
            {"Bundt Cake With Cream",              "KQ2T29_R_BundtCakeCream.png",    11, {kDough, kCream}},
            {"Bundt Cake With Chocolate",          "KQ2T29_R_BundtCakeChoco.png",    15, {kDough, kChocoStorage}},
            {"Omelette Toast",                     "KQ2T29_R_Bread.png",             7,  {kToastPlate}},
            {"Omelette Toast With Green Sauce",    "KQ2T29_R_BreadDip.png",          13, {kToastPlate, kGreenSauce}},
            {"Omelette Toast With Egg",            "KQ2T29_R_BreadEgg.png",          19, {kToastPlate, kHalfFryStorage}},
            {"Omelette Toast Combo",               "KQ2T29_R_BreadCombo.png",        19, {kToastPlate, kHalfFryStorage, kGreenSauce}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 2, 2, 1, 1, 0, 2, 1,
                     0, 2, 0, 2, 1, 2, 1, 0, 1, 2,
                     0, 1, 2, 1, 0, 2, 0, 1, 2, 2},
        .keyStations = {10, 20, 30},
        .hardLevels = {7, 10, 12, 14, 20, 22, 23, 30},
        .extraShifts = {2, 17, 28},
        .cards = {{180, 432}, {330, 432}, {480, 432}, {630, 432}, {780, 432}, {930, 432},
                  {209, 232}, {384, 232}, {559, 232}, {734, 232}, {909, 232},
                  {180, 32}, {330, 32}, {480, 32}, {630, 32}, {780, 32}, {930, 32}},
    };
}
// clang-format on

}  // namespace

// The base is initialised before anything else in the object exists, so the tables come from a
// free function that touches no member. The shift rows arrive as a span, which does not own them:
// they must stay alive for as long as that span is read.
T29_Cfg::T29_Cfg() : RestaurantConfig(describeRestaurant()) {}
