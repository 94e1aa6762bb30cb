/*
 * Builds the fixed data of restaurant 16 in one value and hands it to the base class: items with
 * their upgrade steps, recipes, shifts, key levels and card positions. An item or recipe row
 * carries no id, so its place in the list is what ties it to ItemId or RecipeId in the header.
 * Recipes name their ingredients by those ids, and the kitchen's stations use the same ids to pick
 * their item. The shift rows come from shifts(), which is called while the value is being built.
 */
#include "restaurants/r16/t16_cfg.h"

using namespace r16;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // Keep the 18 item rows in ItemId order and the 13 recipe rows in RecipeId order: a row put in
    // the middle needs its enumerator at the same place, and both counts stand again in
    // kFacts.cloud. A recipe unlocks at the highest level among its ingredients, so Pie With Choco
    // And Berry, from 1, 19 and 23, opens at 23. Zero burn times belong to the fryer, oven and
    // juicer, which the kitchen runs as machines without a burning step. The pie plate and punch
    // glass rows give no capacity, since the kitchen takes theirs from the oven and the juicer.
    // keyIndex has 40 entries, as many as kFacts.levels.
    return {
        .truck = r16::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Icing Choco"),      "T16_S_PieChoco.png",           19, {0, 2499},       {2, 4}},
            {phrase("Sweet Pickle"),     "T16_S_ConfitVeg.png",          15, {0, 3498},       {2, 4}},
            {phrase("Fruits"),           "T16_S_BreadBerry.png",         13, {0, 1498, 2998}, {1, 3, 5}},
            {phrase("Bread"),            "T16_S_BreadRaw.png",           1,  {0, 1498, 5499}, {8, 10, 12}},
            {phrase("Raw Confit"),       "T16_S_ConfitRaw.png",          3,  {0, 1698, 4399}, {7, 9, 11}},
            {phrase("Raspberry"),        "T16_S_PieBerry.png",           23, {0, 1998},       {2, 3}},
            {phrase("Sauce"),            "T16_S_ConfitSauce.png",        8,  {0, 3999},       {2, 4}},
            {phrase("Choco Cream"),      "T16_S_BreadChoco.png",         5,  {0, 1199, 2998}, {2, 4, 6}},
            // Its third coin value is never reached.
            {phrase("Fries"),            "T16_S_ConfitFriesStorage.png", 3,  {0, 1999},       {3, 5, 7}},
            {phrase("Toaster"),          "T16_M_BreadToaster.png",       1,  {0, 1998, 8999}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Confit Fryer"),     "T16_M_ConfitPan.png",          3,  {0, 2198, 9499}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Fries Fryer"),      "T16_M_ConfitFriesFryer.png",   3,  {0, 1798, 7498}, {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Oven"),             "T16_M_PieOven.png",            1,  {0, 2199, 8160}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Juicer"),           "T16_M_DrinkMachine.png",       10, {0, 2199, 7698}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Slice Plate"),      "T16_M_BreadPlate.png",         1,  {0, 1999, 5998}, {},          {},        {},           {1, 2, 3}},
            {phrase("Confit Plate"),     "T16_M_ConfitPlate.png",        3,  {0, 1998, 6499}, {},          {},        {},           {1, 2, 3}},
            {phrase("Pie Plate"),        "T16_M_PiePlate.png",           1,  {0, 2099, 6998}, {6, 8, 10}},
            {phrase("Kiwi Punch Glass"), "T16_M_DrinkGlass.png",         10, {0, 2098, 5998}, {5, 7, 9}},
        },
        .recipes = {
            {"Kiwi Punch",                      "T16_R_Drink.png",                10, {kPunchGlass}},
            {"Pie",                             "T16_R_Pie.png",                  1,  {kPiePlate}},
            {"Pie With Choco",                  "T16_R_PieChoco.png",             19, {kPiePlate, kIcingChoco}},
            {"Pie With Berry",                  "T16_R_PieBerry.png",             23, {kPiePlate, kRaspberry}},
            {"Pie With Choco And Berry",        "T16_R_PieChocoBerry.png",        23, {kPiePlate, kIcingChoco, kRaspberry}},
            {"Slice",                           "T16_R_Bread.png",                1,  {kBread}},
            {"Slice With Choco",                "T16_R_BreadChoco.png",           5,  {kBread, kChocoCream}},
            {"Slice With Berry",                "T16_R_BreadBerry.png",           13, {kBread, kFruits}},
            {"Slice With Choco And Berry",      "T16_R_BreadChocoBerry.png",      13, {kBread, kChocoCream, kFruits}},
            {"Confit Fries",                    "T16_R_ConfitFries.png",          3,  {kRawConfit, kFries}},
            {"Confit Fries With Pickle",        "T16_R_ConfitFriesVeg.png",       15, {kRawConfit, kFries, kSweetPickle}},
            {"Confit Fries With Sauce",         "T16_R_ConfitFriesSauce.png",     8,  {kRawConfit, kFries, kSauce}},
            {"Confit Fries With Sauce And Veg", "T16_R_ConfitFriesSauceVeg.png",  15, {kRawConfit, kFries, kSweetPickle, kSauce}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 2, 1, 0, 1, 1, 1, 2, 0,
                     1, 0, 2, 0, 1, 1, 1, 0, 2, 0,
                     1, 0, 1, 1, 0, 1, 0, 2, 1, 1,
                     0, 1, 0, 2, 0, 1, 2, 2, 0, 2},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {7, 11, 13, 15, 27, 30, 34},
        .extraShifts = {3, 13, 29, 37},
        .cards = {{180, 432}, {330, 432}, {480, 432}, {630, 432}, {780, 432}, {940, 432},
                  {180, 232}, {330, 232}, {480, 232}, {630, 232}, {780, 232}, {930, 232},
                  {180, 32}, {390, 32}, {540, 32}, {690, 32}, {830, 32}, {950, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built before the base constructor runs, by a free function that touches no part
// of the object, so nothing is read from it before it exists. Each construction builds them anew,
// and the class adds no state of its own.
T16_Cfg::T16_Cfg() : RestaurantConfig(describeRestaurant()) {}
