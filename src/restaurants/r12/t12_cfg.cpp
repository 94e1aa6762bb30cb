/*
 * Builds the tables of restaurant 12, its items, recipes, shifts and card places, as one value and
 * hands it to the base class when a T12_Cfg is constructed. The rows carry no ids of their own:
 * items stand in the order of ItemId and recipes in the order of RecipeId, so a row and its
 * enumerator have to move together. Recipes name their ingredients by those same ids, and the
 * kitchen uses them to tie its stations to items and dishes.
 */
#include "restaurants/r12/t12_cfg.h"

using namespace r12;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // A recipe opens at the latest unlock level among its ingredients: Fish Fry Combo takes fish
    // (6), dip (10) and cucumber (8), so it stands at 10. The largest capacity of an item matches
    // the places the kitchen lays out for it, four pans and four plates but three buckets and
    // three bowls; a larger number here needs another slot there. The thirty entries of keyIndex
    // equal the levels in kFacts, and the thirteen cards equal the items.
    return {
        .truck = r12::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Chicken Plate"),  "T12_S_ChickenFishPlate.png", 1,  {0, 1999, 5499}, {},          {},        {},           {2, 3, 4}},
            {phrase("Fry Pan"),        "T12_M_FryPan.png",           1,  {0, 2499, 6999}, {},          {7, 5, 3}, {20, 19, 18}, {2, 3, 4}},
            {phrase("Popcorn Maker"),  "T12_M_PopcornMaker.png",     1,  {0, 1998, 5998}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Raw Chicken"),    "T12_S_ChickenRaw.png",       1,  {0, 1599, 4499}, {8, 10, 12}},
            {phrase("Raw Fish"),       "T12_S_FishRaw.png",          6,  {0, 1799, 4398}, {8, 10, 12}},
            {phrase("Soup Pot"),       "T12_M_SoupPot.png",          15, {0, 1998, 6499}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Rice"),           "T12_S_CKRice.png",           1,  {0, 1499, 3998}, {3, 5, 7}},
            {phrase("Onion"),          "T12_S_CKOnion.png",          3,  {0, 1098, 4399}, {2, 4, 6}},
            {phrase("Popcorn Bucket"), "T12_S_PopcornBucket.png",    1,  {0, 1999, 4498}, {8, 10, 12}},
            {phrase("Cucumber"),       "T12_S_FFCucumber.png",       8,  {0, 1599, 4498}, {3, 5, 7}},
            {phrase("Soup Bowl"),      "T12_S_SoupBowl.png",         15, {0, 1798, 4999}, {9, 11, 13}},
            {phrase("Dip"),            "T12_S_FFDip.png",            10, {0, 1198, 3498}, {2, 4, 6}},
            {phrase("Candy"),          "T12_S_PPCandy.png",          5,  {0, 2498},       {3, 5}},
        },
        .recipes = {
            {"Chicken",                "T12_R_Chicken.png",                1,  {kRawChicken}},
            {"Chicken With Rice",      "T12_R_ChickenRice.png",            1,  {kRawChicken, kRice}},
            {"Chicken With Onion",     "T12_R_ChickenOnion.png",           3,  {kRawChicken, kOnion}},
            {"Chicken Combo",          "T12_R_ChickenRiceOnion.png",       3,  {kRawChicken, kRice, kOnion}},
            {"Popcorn",                "T12_R_Popcorn.png",                1,  {kPopcornBucket}},
            {"Popcorn With Candy",     "T12_R_PopcornCandy.png",           5,  {kPopcornBucket, kCandy}},
            {"Fish Fry",               "T12_R_FishFry.png",                6,  {kRawFish}},
            {"Fish Fry With Dip",      "T12_R_FishFryDip.png",             10, {kRawFish, kDip}},
            {"Fish Fry With Cucumber", "T12_R_FishFryCucumber.png",        8,  {kRawFish, kCucumber}},
            {"Fish Fry Combo",         "T12_R_FishFryDipCucumber.png",     10, {kRawFish, kDip, kCucumber}},
            {"Carrot Soup",            "T12_R_CarrotSoup.png",             15, {kSoupBowl}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 1, 1, 2, 1, 2, 0, 2,
                     1, 1, 1, 1, 0, 2, 1, 0, 0, 2,
                     1, 0, 1, 1, 0, 2, 1, 1, 1, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {12, 14, 15, 20, 21, 27, 28},
        .extraShifts = {5, 20, 28},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {248, 232}, {458, 232}, {666, 232}, {876, 232},
                  {248, 32}, {458, 32}, {666, 32}, {876, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built before the base class is constructed, which works because
// describeRestaurant is a free function and touches no member of this object.
T12_Cfg::T12_Cfg() : RestaurantConfig(describeRestaurant()) {}
