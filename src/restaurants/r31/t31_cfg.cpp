/*
 * Builds the tables of restaurant 31 in a single function and hands them to the shared
 * RestaurantConfig, which the kitchen's stations refer to by item and recipe id. The tables tie
 * the rest together by order: the item rows stand in the order of ItemId, from kBerryCream at 0 to
 * kShakeGlass at 16, and the recipe rows in the order of RecipeId, from kCreamRoll on. A row
 * added, dropped or moved needs the same change in its enum, and a new count also touches the 17
 * items and 23 recipes that kFacts states. Recipes name their foods by ItemId, so they follow a
 * renumbered enum by themselves.
 */
#include "restaurants/r31/t31_cfg.h"

using namespace r31;

namespace {

// A mix plate is priced by the foods on it, a shake by its glass and toppings, a donut by its dough and toppings. The
// four cookers of the mix plate and the fryer burn; the mixer never does. The sauce boiler's name has translations
// of its own, as other restaurants' boilers melt chocolate or boil curry.
// clang-format off
RestaurantTables describeRestaurant() {
    // The item columns go by position, so an empty {} holds the place of a column that does not
    // apply: without it, the pan's cook times 7, 5, 3 would land under coins. Values at the same
    // place in a row's lists belong together, so the fryer's third price, 6999, goes with 3 s to
    // cook, 18 to burn and room for 3. The glass row has no capacity because the glasses take
    // theirs from the mixer. A recipe unlocks at the highest level among its foods: the mousse
    // with cream and berry needs 1, 18 and 17, hence 18. The 17 cards match the 17 items, and
    // keyIndex has one entry for each of the 30 levels.
    return {
        .truck = 31,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Berry Cream"),             "T31_S_BeagleCream.png",   13, {0, 3502},        {3, 5}},
            {phrase("Chocolate Syrup"),         "T31_S_BeagleChoco.png",   19, {0, 3501},        {5, 7}},
            {phrase("Strawberry Cream"),        "T31_S_ShakeCream.png",    18, {0, 2498},        {3, 5}},
            {phrase("Blueberry"),               "T31_S_ShakeBerry.png",    17, {0, 3499},        {5, 7}},
            {phrase("Potato Raw"),              "T31_S_PotatoRaw.png",     11, {0, 1802, 3999},  {5, 7, 10}},
            {phrase("Cream Roll Raw"),          "T31_S_ConeRaw.png",       6,  {0, 1798, 4002},  {5, 7, 10}},
            {phrase("Strawberry Raw"),          "T31_S_StrRaw.png",        15, {0, 1798, 3998},  {5, 7, 10}},
            {phrase("Corn Raw"),                "T31_S_CornRaw.png",       1,  {0, 1802, 4001},  {5, 7, 10}},
            {phrase("Donut Raw"),             "T31_S_BeagleRaw.png",     3,  {0, 2498},        {2, 4}},
            {phrase("Pan"),                     "T31_M_PotatoPan.png",     11, {0, 2502, 5998},  {},          {7, 5, 3}, {20, 19, 18}, {1, 1, 1}},
            {phrase("Roll Griller"),            "T31_M_ConeGriller.png",   6,  {0, 2501, 6002},  {},          {7, 5, 3}, {20, 19, 18}, {1, 1, 1}},
            {phrase("Mixer"),                   "T31_M_Mixer.png",         1,  {0, 1802, 6002},  {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phraseIn("the pot that boils strawberry sauce", "Boiler"), "T31_M_Boiler.png",        15, {0, 2498, 6001},  {},          {7, 5, 3}, {20, 19, 18}, {1, 1, 1}},
            {phrase("Corn Griller"),            "T31_M_CornGriller.png",   1,  {0, 2499, 5998},  {},          {7, 5, 3}, {20, 19, 18}, {1, 1, 1}},
            {phrase("Fryer"),                   "T31_M_BeagleFryer.png",   3,  {0, 1999, 6999},  {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Donut Plate"),             "T31_S_BeaglePlate.png",   3,  {0, 1802, 4001},  {},          {},        {},           {1, 2, 3}},
            {phrase("Strawberry Mousse Glass"), "T31_S_ShakeGlass.png",    1,  {0, 1799, 3998},  {5, 7, 10}},
        },
        .recipes = {
            {"Cream Roll",                                  "T31_R_MFCreamRoll.png",              6,  {kConeRaw}},
            {"Golden Corn",                                 "T31_R_MFCorn.png",                   1,  {kCornRaw}},
            {"Potato Nest",                                 "T31_R_MFPotatoNest.png",             11, {kPotatoRaw}},
            {"Strawberry Sauce",                            "T31_R_MFStrawberry.png",             15, {kStrawberryRaw}},
            {"Cream Roll And Golden Corn",                  "T31_R_MFConeCorn.png",               6,  {kConeRaw, kCornRaw}},
            {"Strawberry Sauce And Golden Corn",            "T31_R_MFSTRCorn.png",                15, {kStrawberryRaw, kCornRaw}},
            {"Strawberry Sauce And Potato Nest",            "T31_R_MFSTRPotatoNest.png",          15, {kStrawberryRaw, kPotatoRaw}},
            {"Strawberry Sauce And Cream Roll",             "T31_R_MFSTRCone.png",                15, {kStrawberryRaw, kConeRaw}},
            {"Potato Nest And Golden Corn",                 "T31_R_MFPotatoNestCorn.png",         11, {kPotatoRaw, kCornRaw}},
            {"Cream Roll And Potato Nest",                  "T31_R_MFConePotatoNest.png",         11, {kConeRaw, kPotatoRaw}},
            {"Strawberry Sauce with Cream Roll And Golden Corn", "T31_R_MFSTRCornCone.png",       15, {kStrawberryRaw, kConeRaw, kCornRaw}},
            {"Potato Nest with Strawberry Sauce And Cream Roll", "T31_R_MFPotatoNestSTRCone.png", 15, {kPotatoRaw, kStrawberryRaw, kConeRaw}},
            {"Potato Nest with Cream Roll And Golden Corn", "T31_R_MFPotatoNestCornCone.png",     11, {kPotatoRaw, kConeRaw, kCornRaw}},
            {"Strawberry Sauce with Potato Nest And Golden Corn", "T31_R_MFSTRPotatoNestCorn.png", 15, {kStrawberryRaw, kPotatoRaw, kCornRaw}},
            {"Combo Dish",                                  "T31_R_MFSTRPotatoNestConeCorn.png",  15, {kPotatoRaw, kStrawberryRaw, kConeRaw, kCornRaw}},
            {"Strawberry Mousse",                           "T31_R_Shake.png",                    1,  {kShakeGlass}},
            {"Strawberry Mousse With Cream",                "T31_R_ShakeCream.png",               18, {kShakeGlass, kShakeCream}},
            {"Strawberry Mousse With Berry",                "T31_R_ShakeBerry.png",               17, {kShakeGlass, kBlueberry}},
            {"Strawberry Mousse With Cream And Berry",      "T31_R_ShakeCreamBerry.png",          18, {kShakeGlass, kShakeCream, kBlueberry}},
            {"Donut",                                       "T31_R_Beagle.png",                   3,  {kDonutRaw}},
            {"Donut With Berry Cream",                      "T31_R_BeagleCream.png",              13, {kDonutRaw, kBerryCream}},
            {"Donut With Choco Syrup",                      "T31_R_BeagleChoco.png",              19, {kDonutRaw, kChocoSyrup}},
            {"Donut With Berry Cream And Chocolate Syrup",  "T31_R_BeagleCreamChoco.png",         19, {kDonutRaw, kBerryCream, kChocoSyrup}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 1, 2, 2, 1, 1, 2, 0, 2, 1,
                     1, 2, 1, 2, 1, 2, 1, 0, 1, 2,
                     1, 2, 2, 1, 1, 2, 1, 1, 2, 2},
        .keyStations = {10, 20, 30},
        .hardLevels = {4, 9, 11, 13, 16, 19, 22, 28, 30},
        .extraShifts = {7, 15, 24},
        .cards = {{180, 432}, {330, 432}, {480, 432}, {630, 432}, {780, 432}, {930, 432},
                  {180, 232}, {360, 232}, {540, 232}, {720, 232}, {900, 232},
                  {180, 32}, {330, 32}, {480, 32}, {630, 32}, {780, 32}, {930, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built afresh for each T31_Cfg and are complete before the base constructor's body
// runs, so describeRestaurant must stay a free function that needs nothing from the object. The
// class adds no fields of its own; a change to prices, times or recipes belongs in the tables, not
// here. The shift rows come from shifts() during the same call, so that function has to be ready
// to use whenever a T31_Cfg is made.
T31_Cfg::T31_Cfg() : RestaurantConfig(describeRestaurant()) {}
