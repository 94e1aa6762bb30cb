/*
 * Builds the tables by which the restaurant is stocked, priced, timed and unlocked, and hands them
 * to the base class in one piece. The rows carry no id: an item's place in its list stands for its
 * ItemId, and a recipe's place for its RecipeId counted from kFirstRecipe, so a row moved or
 * inserted here needs the same change in the enums. Recipes name their ingredients by those ids,
 * and the kitchen asks for capacities and unlocks by them too. The list sizes, 17 items and 16
 * recipes, are repeated in kFacts.cloud and have to stay equal to it.
 */
#include "restaurants/r30/t30_cfg.h"

using namespace r30;

namespace {

// A dish is priced by its base and its toppings; the stove, the pot, the grills and the oven earn nothing themselves.
// The stove and both grills burn; the pot and the oven never do. The salmon plates come with the salmon grill, so
// their number is the grill's capacity.
// clang-format off
RestaurantTables describeRestaurant() {
    // An item has as many levels as prices, and its filled columns match that count: rice has {0,
    // 3502} and coins {3, 5}. Amok, fish and rice add up to 8 + 5 + 3 = 16 coins at their first
    // level and 12 + 7 + 5 = 24 at their last. A recipe's unlock level is the highest among its
    // ingredients: those three have 1, 5 and 3, so the dish has 5. Moving an item's level
    // therefore means moving its recipes. keyIndex has 30 entries, as many as kFacts.levels, and
    // cards has 17 positions, as many as there are items.
    return {
        .truck = r30::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Fish Amok Raw"),      "KQ2T30_S_AMKRaw.png",          1,  {0, 1801, 4999}, {8, 10, 12}},
            {phrase("Frozen Blue Glass"),  "KQ2T30_S_FrozenGlass.png",     1,  {0, 1799, 5001}, {8, 10, 12}},
            {phrase("Stove"),              "KQ2T30_M_AMKGriller.png",      1,  {0, 2199, 8001}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Frozen Blue Pot"),    "KQ2T30_M_FRNPot.png",          1,  {0, 2499, 9001}, {},         {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Rice"),               "KQ2T30_S_AMKRice.png",         3,  {0, 3502},       {3, 5}},
            {phrase("Amok Plate"),         "KQ2T30_S_AMKPlate.png",        1,  {0, 2002, 6001}, {},         {},        {},           {1, 2, 3}},
            {phrase("Salmon Fish Raw"),    "KQ2T30_S_GSRaw.png",           6,  {0, 3501},       {8, 10}},
            {phrase("Salmon Fish Grill"),  "KQ2T30_M_GSGrill.png",         6,  {0, 2499, 7999}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Crescent Roll Raw"),  "KQ2T30_S_CRRaw.png",           9,  {0, 3499},       {5, 7}},
            {phrase("Broccoli"),           "KQ2T30_S_GSBroccoli.png",      12, {0, 2501, 4498}, {2, 4, 6}},
            {phrase("Brown Sauce"),        "KQ2T30_S_GSSauce.png",         16, {0, 3499},       {3, 5}},
            {phrase("Strawberry Cream"),   "KQ2T30_S_CRCream.png",         18, {0, 3501},       {3, 5}},
            {phrase("Fish Raw"),           "KQ2T30_S_AMKFishRaw.png",      5,  {0, 3998},       {5, 7}},
            {phrase("Crescent Roll Oven"), "KQ2T30_M_CROven.png",          9,  {0, 2999, 8002}, {},         {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Red Sauce"),          "KQ2T30_S_AMKSauce.png",        15, {0, 3999, 5001}, {2, 4, 6}},
            {phrase("Coffee"),             "KQ2T30_S_CRCoffee.png",        15, {0, 3499},       {5, 7}},
            {phrase("Fish Griller"),       "KQ2T30_M_AMKFishGriller.png",  5,  {0, 2201, 7999}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
        },
        .recipes = {
            {"Amok",                         "KQ2T30_R_Amok.png",                    1,  {kAmokRaw}},
            {"Amok With Fish",               "KQ2T30_R_AmokFish.png",                5,  {kAmokRaw, kFishRaw}},
            {"Amok With Fish And Sauce",     "KQ2T30_R_AmokFishSauce.png",           15, {kAmokRaw, kFishRaw, kRedSauce}},
            {"Amok With Fish And Rice",      "KQ2T30_R_AmokFishRice.png",            5,  {kAmokRaw, kFishRaw, kRice}},
            {"Amok With Sauce",              "KQ2T30_R_AmokSauce.png",               15, {kAmokRaw, kRedSauce}},
            {"Amok With Rice",               "KQ2T30_R_AmokRice.png",                3,  {kAmokRaw, kRice}},
            {"Amok Combo",                   "KQ2T30_R_AmokFishRiceSauce.png",       15, {kAmokRaw, kFishRaw, kRice, kRedSauce}},
            {"Frozen Blue",                  "KQ2T30_R_FrozenBlue.png",              1,  {kFrozenGlass}},
            {"Grilled Salmon",               "KQ2T30_R_GrilledSalmon.png",           6,  {kSalmonRaw}},
            {"Grilled Salmon With Sauce",    "KQ2T30_R_GrilledSalmonSauce.png",      16, {kSalmonRaw, kBrownSauce}},
            {"Grilled Salmon With Broccoli", "KQ2T30_R_GrilledSalmonBroccolli.png",  12, {kSalmonRaw, kBroccoli}},
            {"Grilled Salmon Combo",         "KQ2T30_R_GrilledSalmonCombo.png",      16, {kSalmonRaw, kBrownSauce, kBroccoli}},
            {"Crescent Roll",                "KQ2T30_R_CresentRoll.png",             9,  {kRollRaw}},
            {"Crescent Roll With Cream",     "KQ2T30_R_CresentRollCream.png",        18, {kRollRaw, kStrawberryCream}},
            {"Crescent Roll With Coffee",    "KQ2T30_R_CresentRollCoffee.png",       15, {kRollRaw, kCoffee}},
            {"Crescent Roll Combo",          "KQ2T30_R_CresentRollCombo.png",        18, {kRollRaw, kStrawberryCream, kCoffee}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 2, 2, 1, 1, 0, 2, 1,
                     1, 2, 1, 2, 1, 2, 1, 0, 1, 2,
                     1, 1, 2, 1, 1, 2, 1, 1, 2, 2},
        .keyStations = {10, 20, 30},
        .hardLevels = {5, 8, 10, 12, 14, 16, 17, 21, 23, 25, 27},
        .extraShifts = {10, 19, 21},
        .cards = {{180, 432}, {330, 432}, {480, 432}, {630, 432}, {780, 432}, {930, 432},
                  {209, 232}, {384, 232}, {559, 232}, {734, 232}, {909, 232},
                  {180, 32}, {330, 32}, {480, 32}, {630, 32}, {780, 32}, {930, 32}},
    };
}
// clang-format on

}  // namespace

// The tables come from a free function because the base is initialised first: a member function
// called here would run on an object whose base is not yet built. The class adds no state of its
// own, so a change of numbers belongs in the tables. Building them also calls shifts(), once for
// each config constructed.
T30_Cfg::T30_Cfg() : RestaurantConfig(describeRestaurant()) {}
