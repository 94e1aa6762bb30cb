/*
 * Builds all of restaurant 45's data as one RestaurantTables value: what its items cost and earn,
 * which items make up each dish, where the upgrade cards stand, and the rules and multipliers of
 * play. The tables flow one way, from describeRestaurant() through the T45_Cfg constructor into
 * the RestaurantConfig base, and nothing here changes them afterwards. Rows carry no ids of their
 * own, so the enums in t45_cfg.h name them by position, and a row moved here needs its enumerator
 * moved too. The counts in t45_facts.cpp, 17 items, 36 recipes and 40 levels, have to agree with
 * what is listed here.
 */
#include "restaurants/r45/t45_cfg.h"

using namespace r45;

namespace {

// A shrimp dish is priced by its shrimp and toppings, a baked dish by its plate and sides, a float by its glass and a
// sandwich by its plate. The fryers, the baking ovens and the toaster burn; the mixers and the sandwich oven never do.
// clang-format off
RestaurantTables describeRestaurant() {
    // Item rows follow ItemId: kShrimpRaw is 10, the eleventh row. The 17 rows of upgradePlan and
    // the 17 cards match them in number, so a new item needs one of each. Recipe rows follow
    // RecipeId from kFirstRecipe: kChicken is eight past it, the ninth row. Plain chicken, pizza
    // bowl and fish all list just kFoodPlate, so only the row tells them apart, as with the three
    // floats. No recipe unlocks before its items: ketchup opens at 16, and so do its shrimp
    // dishes. keyIndex holds 40 entries, as many as there are levels. The designated fields must
    // keep their declared order to compile.
    return {
        .truck = r45::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Oven"),           "T45_M_BakedOven.png",    1,  {0, 3500, 8600}, {},           {10, 8, 6}, {20, 19, 18}},
            {phrase("Shrimp Plate"),   "T45_S_ShrimpPlate.png",  1,  {0, 4000, 7200}, {},           {},         {},           {1, 2, 3}},
            {phrase("Fryer"),          "T45_M_Fryer.png",        1,  {0, 3600, 8500}, {},           {6, 4, 2},  {20, 19, 18}, {1, 2, 3}},
            {phrase("Mixer"),          "T45_M_FloatMixer.png",   1,  {0, 4000, 9000}, {},           {6, 4, 2}},
            {phrase("Toaster"),        "T45_M_Toaster.png",      11, {0, 2400, 6000}, {},           {3, 2, 1},  {20, 19, 18}, {1, 2, 3}},
            {phrase("Oven"),           "T45_M_SandwichOven.png", 11, {0, 2400, 6000}, {},           {3, 2, 1},  {20, 19, 18}, {1, 2, 3}},
            {phrase("Food Plate"),     "T45_S_BakedPlate.png",   1,  {0, 2000, 6300}, {9, 12, 15}},
            {phrase("Potato"),         "T45_S_Potato.png",       8,  {0, 3800, 6300}, {16, 18, 20}},
            {phrase("Dip"),            "T45_S_Avdip.png",        1,  {0, 3800, 6200}, {16, 18, 21}},
            {phrase("Asparagus"),      "T45_S_Asparagus.png",    21, {0, 4000, 7300}, {17, 19, 21}},
            {phrase("Shrimp Raw"),     "T45_S_ShrimpRaw.png",    1,  {0, 2500, 6000}, {8, 9, 10}},
            {phrase("Peas"),           "T45_S_ShrimpPeas.png",   25, {0, 4100, 7700}, {32, 36, 40}},
            {phrase("Avocado Dip"),    "T45_S_ShrimpDip.png",    1,  {0, 3200, 6500}, {21, 24, 27}},
            {phrase("Ketchup"),        "T45_S_ShrimpKetchup.png", 16, {0, 2700, 6200}, {20, 23, 26}},
            {phrase("Onion Ring"),     "T45_S_ShrimpOnion.png",  3,  {0, 3500, 7700}, {12, 14, 16}},
            {phrase("Float Glass"),    "T45_S_FloatGlass.png",   1,  {0, 3600, 7700}, {8, 10, 20}},
            {phrase("Sandwich Plate"), "T45_S_SanwichPlate.png", 11, {0, 4400, 8000}, {5, 6, 7}},
        },
        .upgradePlan = {
            {7, 19, 25},  {3, 16, 28},  {3, 16, 27},  {11, 25, 35}, {13, 23, 30}, {14, 24, 32},
            {9, 21, 30},  {34, 36, 38}, {2, 20, 29},  {31, 37, 38}, {5, 17, 23},  {32, 35, 37},
            {18, 22, 31}, {29, 33, 36}, {28, 30, 34}, {12, 27, 32}, {15, 26, 31},
        },
        .recipes = {
            {"Shrimp",                                  "T45_R_Shrimp.png",                    1,  {kShrimpRaw}},
            {"Shrimp With Ketchup",                     "T45_R_ShrimpKetchup.png",             16, {kShrimpRaw, kKetchup}},
            {"Shrimp With Onion",                       "T45_R_ShrimpOnion.png",               3,  {kShrimpRaw, kOnionRing}},
            {"Shrimp With Ketchup And Onion",           "T45_R_ShrimpOnionKetchup.png",        16, {kShrimpRaw, kKetchup, kOnionRing}},
            {"Shrimp With Dip",                         "T45_R_ShrimpDip.png",                 1,  {kShrimpRaw, kAvocadoDip}},
            {"Shrimp With Dip And Onion",               "T45_R_ShrimpDipOnion.png",            3,  {kShrimpRaw, kAvocadoDip, kOnionRing}},
            {"Shrimp With Dip Onion And Peas",          "T45_R_ShrimpDipOnionPeas.png",        25, {kShrimpRaw, kAvocadoDip, kOnionRing, kPeas}},
            {"Shrimp With Ketchup Onion And Peas",      "T45_R_ShrimpKetchupOnionPeas.png",    25, {kShrimpRaw, kKetchup, kOnionRing, kPeas}},
            {"Chicken",                                 "T45_R_Chicken.png",                   3,  {kFoodPlate}},
            {"Chicken With Potato",                     "T45_R_ChickenPotato.png",             8,  {kFoodPlate, kPotato}},
            {"Chicken With Dip",                        "T45_R_ChickenDip.png",                3,  {kFoodPlate, kDip}},
            {"Chicken With Asparagus",                  "T45_R_ChickenAsparagus.png",          21, {kFoodPlate, kAsparagus}},
            {"Chicken With Potato And Dip",             "T45_R_ChickenPotatoDip.png",          8,  {kFoodPlate, kPotato, kDip}},
            {"Chicken With Potato And Asparagus",       "T45_R_ChickenPotatoAsparagus.png",    21, {kFoodPlate, kPotato, kAsparagus}},
            {"Chicken With Dip And Asparagus",          "T45_R_ChickenDipAsparagus.png",       21, {kFoodPlate, kDip, kAsparagus}},
            {"Chicken With Dip Asparagus And Potato",   "T45_R_ChickenDipAsparagusPotato.png", 21, {kFoodPlate, kDip, kAsparagus, kPotato}},
            {"Pizza Bowl",                               "T45_R_Pizza.png",                     2,  {kFoodPlate}},
            {"Pizza Bowl With Potato",                   "T45_R_PizzaPotato.png",               8,  {kFoodPlate, kPotato}},
            {"Pizza Bowl With Dip",                      "T45_R_PizzaDip.png",                  2,  {kFoodPlate, kDip}},
            {"Pizza Bowl With Asparagus",                "T45_R_PizzaAsparagus.png",            21, {kFoodPlate, kAsparagus}},
            {"Pizza Bowl With Potato And Dip",           "T45_R_PizzaPotatoDip.png",            8,  {kFoodPlate, kPotato, kDip}},
            {"Pizza Bowl With Potato And Asparagus",     "T45_R_PizzaPotatAsparagus.png",       21, {kFoodPlate, kPotato, kAsparagus}},
            {"Pizza Bowl With Dip And Asparagus",        "T45_R_PizzaDipAsparagus.png",         21, {kFoodPlate, kDip, kAsparagus}},
            {"Pizza Bowl With Dip Asparagus And Potato", "T45_R_PizzaPotatAsparagusDip.png",    21, {kFoodPlate, kDip, kAsparagus, kPotato}},
            {"Fish",                                    "T45_R_Fish.png",                      1,  {kFoodPlate}},
            {"Fish With Potato",                        "T45_R_FishPotato.png",                8,  {kFoodPlate, kPotato}},
            {"Fish With Dip",                           "T45_R_FishDip.png",                   1,  {kFoodPlate, kDip}},
            {"Fish With Asparagus",                     "T45_R_FishAsparagus.png",             21, {kFoodPlate, kAsparagus}},
            {"Fish With Potato And Dip",                "T45_R_FishPotatoDip.png",             8,  {kFoodPlate, kPotato, kDip}},
            {"Fish With Potato And Asparagus",          "T45_R_FishPotatoAsparagus.png",       21, {kFoodPlate, kPotato, kAsparagus}},
            {"Fish With Dip And Asparagus",             "T45_R_FishDipAsparagus.png",          21, {kFoodPlate, kDip, kAsparagus}},
            {"Fish With Dip Asparagus And Potato",      "T45_R_FishPotatoDipAsparagus.png",    21, {kFoodPlate, kDip, kAsparagus, kPotato}},
            {"Chocolate Float",                         "T45_R_ChocolateFloat.png",            1,  {kFloatGlass}},
            {"Strawberry Float",                        "T45_R_StrawberryFloat.png",           1,  {kFloatGlass}},
            {"Blueberry Float",                         "T45_R_BlueberryFloat.png",            1,  {kFloatGlass}},
            {"Sandwich",                                "T45_R_Sandwich.png",                  11, {kSandwichPlate}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 0, 1, 1, 0,
                     0, 1, 0, 1, 0, 0, 1, 0, 1, 0,
                     0, 0, 1, 0, 1, 0, 0, 1, 0, 1,
                     2, 0, 0, 2, 1, 0, 1, 1, 0, 2},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {6, 10, 23, 34, 36, 38, 40},
        .extraShifts = {5, 19, 22, 31},
        .cards = {{180, 432}, {330, 432}, {480, 432}, {630, 432}, {780, 432}, {930, 432},
                  {180, 232}, {360, 232}, {540, 232}, {720, 232}, {900, 232},
                  {180, 32}, {330, 32}, {480, 32}, {630, 32}, {780, 32}, {930, 32}},
        .pictureLifts = {{kShrimpPlate, 20, 5}, {kFryer, 20, 15}, {kFloatMixer, 20, 10}},
        .rules = {.keepsStartBalance = true, .combosWithoutCoin = true},
        .tipsMultiplier = 5,
        .comboMultiplier = 5,
        .likeGoalScale = 0.9,
        .timeLimitScale = 1.5,
        .dishCoins = 20,
        .customerLimitFromOrders = true,
        .firstDelayDrawn = {{2.5f, 3}},
    };
}
// clang-format on

}  // namespace

// The base is initialised before anything else in the object, so the tables come from a free
// function that needs no T45_Cfg to exist yet. Every construction builds the whole set again,
// calling shifts() and phrase() as it goes, so both must already be usable when a T45_Cfg is made,
// which matters if one is ever created as a global. The span that shifts() returns owns nothing,
// so the rows behind it must outlive whatever goes on reading them through it. The class adds no
// state of its own, so a change to this restaurant's numbers belongs in the tables above.
T45_Cfg::T45_Cfg() : RestaurantConfig(describeRestaurant()) {}
