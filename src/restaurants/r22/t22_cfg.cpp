/*
 * Builds the whole data set of restaurant 22 as one value and hands it to the base configuration
 * when a T22_Cfg is constructed. Items come first, with their prices, coins and times; recipes
 * then name the items they are made of, so what a dish needs follows from the item rows. The
 * shifts come from a call to shifts(), while the level lists and card positions are written out
 * here. Nothing is computed or changed afterwards: a change to the restaurant's balance is an edit
 * to a row.
 */
#include "restaurants/r22/t22_cfg.h"

using namespace r22;

namespace {

// The pie is priced by its crust and jam, the shake by its glass, the soup by its bowl. One fruit item stands for
// both pancake toppings, so the strawberry and the kiwi pancake cost the same.
// clang-format off
RestaurantTables describeRestaurant() {
    // Item columns go by position, so an empty {} must hold the place of a column that a row
    // skips, as the Oven does for coins before its times; columns left off the end take their
    // defaults. Inner lists run step by step and start at price 0. The fruit has two steps, {0,
    // 1499} with {4, 6}, where other rows have three. A row carries either coins or a capacity,
    // which tells the two "Pancake Plate" rows apart. The cards form three rows of six, 160 across
    // and 200 down, one for each of the 18 items.
    return {
        .truck = r22::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Pancake Plate"),   "T22_I_PancakePlate.png",      3,  {0, 1799, 5999}, {},          {},        {},           {1, 2, 3}},
            {phrase("Oven"),            "T22_I_PJPieOven.png",         1,  {0, 2001, 6998}, {},          {6, 4, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Jam Maker"),       "T22_I_PJJamMaker.png",        1,  {0, 1901, 6499}, {},          {6, 4, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Mixture"),         "T22_I_JuiceMachine.png",      1,  {0, 3002, 7999}, {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Pancake Plate"),   "T22_I_PancakeOnPlate.png",    3,  {0, 1498, 4498}, {8, 10, 12}},
            {phrase("Pie Plate"),       "T22_I_PJPlate.png",           1,  {0, 2198, 7001}, {},          {},        {},           {1, 2, 3}},
            {phrase("Chocolate Plate"), "T22_I_PancakeChocoPlate.png", 5,  {0, 1302, 3002}, {2, 4, 6}},
            {phrase("Chocolate Maker"), "T22_I_PancakeChocoPan.png",   5,  {0, 1998, 5999}, {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Glass"),           "T22_I_JuiceGlass.png",        1,  {0, 2101, 4499}, {6, 8, 10}},
            {phrase("Churros Fryer"),   "T22_I_FFPan.png",             10, {0, 2199, 5001}, {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Kiwi"),            "T22_I_PancakeTopping.png",    7,  {0, 1499},       {4, 6}},
            {phrase("Jam"),             "T22_I_PJJamOnPlate.png",      1,  {0, 1998, 4002}, {5, 7, 9}},
            {phrase("Dip"),             "T22_I_FFDip.png",             16, {0, 2001, 3998}, {1, 3, 5}},
            {phrase("Churros Plate"),   "T22_I_FFPlate.png",           10, {0, 1802, 3601}, {6, 8, 10}},
            {phrase("Soup Bowl"),       "T22_I_SoupBowl.png",          14, {0, 2401, 4801}, {7, 9, 10}},
            {phrase("Pie Raw"),         "T22_I_PJPieRaw.png",          1,  {0, 1798, 2798}, {8, 10, 12}},
            {phrase("Soup Pot"),        "T22_I_SoupPot.png",           14, {0, 3501, 6499}, {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Pancake Maker"),   "T22_I_PancakeMaker.png",      3,  {0, 3002, 8502}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
        },
        .recipes = {
            {"Pie",                                   "T22_R_PieJam.png",            1,  {kPieRaw, kJam}},
            {"Chocolate Shake",                       "T22_R_Juice.png",             1,  {kShakeGlass}},
            {"Pancake",                               "T22_R_Pancake.png",           3,  {kPancake}},
            {"Pancake With Chocolate",                "T22_R_PancakeChoco.png",      5,  {kPancake, kChocolate}},
            {"Pancake With Chocolate And Strawberry", "T22_R_PancakeChocoStra.png",  7,  {kPancake, kChocolate, kFruit}},
            {"Pancake With Chocolate And Kiwi",       "T22_R_PancakeChocoKiwi.png",  7,  {kPancake, kChocolate, kFruit}},
            {"Churros",                               "T22_R_FF.png",                10, {kChurrosPlate}},
            {"Churros With Dip",                      "T22_R_FFDip.png",             16, {kChurrosPlate, kDip}},
            {"Soup",                                  "T22_R_Soup.png",              14, {kSoupBowl}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 0, 1, 1, 0, 0,
                     2, 1, 0, 1, 0, 2, 0, 1, 2, 2,
                     1, 0, 0, 2, 1, 0, 1, 0, 1, 2},
        .keyStations = {10, 20, 30},
        .hardLevels = {7, 8, 11, 13, 19, 21, 23, 25, 27, 28, 30},
        .extraShifts = {2, 15, 23},
        .cards = {{180, 432}, {340, 432}, {500, 432}, {660, 432}, {820, 432}, {980, 432},
                  {180, 232}, {340, 232}, {500, 232}, {660, 232}, {820, 232}, {980, 232},
                  {180, 32},  {340, 32},  {500, 32},  {660, 32},  {820, 32},  {980, 32}},
    };
}
// clang-format on

}  // namespace

// The table is built before the base constructor runs, so describeRestaurant() has to stay a free
// function that needs no T22_Cfg: no member may be called at that point. The temporary it returns
// lasts only until the base constructor is done.
T22_Cfg::T22_Cfg() : RestaurantConfig(describeRestaurant()) {}
