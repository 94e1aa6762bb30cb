/*
 * Builds the one table of restaurant 14: what its stations and ingredients cost, earn and take in
 * time, which ingredients make each dish, and how its levels and item cards are laid out. T14_Cfg
 * keeps no data of its own; it passes the finished table to RestaurantConfig. The kitchen names
 * the same rows through ItemId and RecipeId, so the order of the rows here and of those enums must
 * change together.
 */
#include "restaurants/r14/t14_cfg.h"

using namespace r14;

namespace {

// The chocolate bowl's name has translations of its own, as other restaurants' "Boiler"s are pots.
// clang-format off
RestaurantTables describeRestaurant() {
    // Item rows follow ItemId from kGriller to kChocolate, and recipe rows follow RecipeId from
    // kRoll to kVegSoup; a row put in the middle of one needs its enumerator at the same place. A
    // braced triple holds one value per upgrade: the griller cooks in 7, then 5, then 3 s, and
    // holds 1, then 2, then 3. A recipe unlocks with the latest of its ingredients: the roll combo
    // needs kRawRoll (1), kChocolate (3) and kCream (7), so it opens at 7. The fifteen cards match
    // the fifteen item rows.
    return {
        .truck = r14::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Griller"),             "T14_M_Grill.png",       1,  {0, 1999, 5999}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Pan"),                 "T14_M_Pan.png",         1,  {0, 1898, 5999}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Mixture"),             "T14_M_Mixture.png",     1,  {0, 1998, 5499}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phraseIn("the bowl that melts chocolate", "Boiler"), "T14_M_ChocoBowl.png",   3,  {0, 1798, 5498}, {},          {6, 4, 2}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Cream Roll Plate"),    "T14_M_RollPlate.png",   1,  {0, 1799, 3998}, {},          {},        {},           {1, 2, 3}},
            {phrase("Potato Spiral Plate"), "T14_M_SpiralPlate.png", 1,  {0, 1999, 4499}, {},          {},        {},           {1, 2, 3}},
            {phrase("Roll Raw"),            "T14_M_RollRaw.png",     1,  {0, 1499, 3999}, {6, 8, 10}},
            {phrase("Spiral Raw"),          "T14_M_SpiralRaw.png",   1,  {0, 1598, 4199}, {6, 8, 10}},
            {phrase("Tomato Sauce"),        "T14_M_SpiralSauce.png", 5,  {0, 1299, 3499}, {4, 6, 8}},
            {phrase("Soup Bowl"),           "T14_M_SoupBowl.png",    14, {0, 2098, 5498}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Glass"),               "T14_M_Glass.png",       1,  {0, 1599, 4499}, {7, 9, 11}},
            {phrase("Whipped Cream"),       "T14_M_Cream.png",       7,  {0, 1198, 2998}, {2, 4, 6}},
            {phrase("Green Dip"),           "T14_M_GreenDip.png",    9,  {0, 1198, 2499}, {2, 4, 6}},
            {phrase("Soup Plate"),          "T14_M_SoupPlate.png",   14, {0, 2199, 4498}, {6, 8, 10}},
            {phrase("Chocolate Dip"),       "T14_M_Choco.png",       3,  {0, 1398, 3499}, {4, 6, 8}},
        },
        .recipes = {
            {"Chun Chun Sweet Powai",                  "T14_R_Roll.png",             1,  {kRawRoll}},
            {"Chun Chun Sweet Powai With Chocolate",   "T14_R_RollChoco.png",        3,  {kRawRoll, kChocolate}},
            {"Chun Chun Sweet Powai Combo",            "T14_R_RollChocoCream.png",   7,  {kRawRoll, kChocolate, kCream}},
            {"Cranberry Punch",                        "T14_R_Juice.png",            1,  {kPunchGlass}},
            {"Potato Spiral",                          "T14_R_Spiral.png",           1,  {kRawSpiral}},
            {"Potato Spiral With Green Dip",           "T14_R_SpiralGreen.png",      9,  {kRawSpiral, kGreenDip}},
            {"Potato Spiral With Green Dip And Sauce", "T14_R_SpiralCombo.png",      9,  {kRawSpiral, kGreenDip, kSauce}},
            {"Potato Spiral With Sauce",               "T14_R_SpiralSauce.png",      5,  {kRawSpiral, kSauce}},
            {"Veg Soup",                               "T14_R_Soup.png",             14, {kSoupPlate}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 1, 1, 0, 2, 0, 0, 1,
                     2, 2, 1, 1, 1, 1, 2, 1, 2, 0,
                     2, 1, 1, 1, 1, 2, 0, 1, 2, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {7, 11, 17, 21, 26, 28, 30},
        .extraShifts = {1, 19, 23},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {209, 232}, {385, 232}, {563, 232}, {739, 232}, {914, 232},
                  {209, 32}, {385, 32}, {563, 32}, {739, 32}, {914, 32}},
        .pictureLifts = {{kGriller, 0}, {kPunchMachine, 0}},
    };
}
// clang-format on

}  // namespace

// The table comes from a free function that reads no member, so it can be built before the base
// class exists.
T14_Cfg::T14_Cfg() : RestaurantConfig(describeRestaurant()) {}
