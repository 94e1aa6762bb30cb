/*
 * Builds the fixed tables of the Peking-duck restaurant and hands them to the shared
 * RestaurantConfig when a T21_Cfg is constructed. Items, recipes, key stations, hard levels and
 * card places are written out here, while the shift rows come from shifts(). After construction
 * the one thing decided here is the hard shift of a level: two levels are answered on the spot,
 * and the others go to the base class.
 */
#include "restaurants/r21/t21_cfg.h"

#include <algorithm>
#include <array>

using namespace r21;

namespace {

// The juice is priced by its glass. The fried duck alone lists nothing, and so pays what a dish of no value pays.
// clang-format off
RestaurantTables describeRestaurant() {
    // Item rows stand in the order of ItemId and recipe rows in the order of RecipeId, so a row
    // and its enumerator must move together: kRawRice is 1, and "Rice Raw" is the second row. A
    // recipe unlocks no earlier than the last of its listed items; "Rice Combo" takes 9 from the
    // cutlet, though its cabbage comes at 5. keyIndex has 30 entries, as many as kFacts gives
    // levels, and its values stay within 0 to 2. There are 13 cards, as many as items. The
    // designated fields must keep the order in which RestaurantTables declares them.
    return {
        .truck = r21::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Cabbage"),        "T21_S_RCCabbage.png",     5,  {0, 1002, 2999}, {3, 5, 7}},
            {phrase("Rice Raw"),       "T21_S_RiceRaw.png",       1,  {0, 1998, 3202}, {8, 10, 12}},
            {phrase("Duck Raw"),       "T21_S_DuckRaw.png",       1,  {0, 1502, 4499}, {8, 10, 12}},
            {phrase("Sauce"),          "T21_S_DuckSauce.png",     3,  {0, 2799},       {3, 5}},
            {phrase("Rice Cutlet"),    "T21_S_RCCutlet.png",      9,  {0, 1998, 3001}, {5, 7, 9}},
            {phrase("Asparagus"),      "T21_S_DCAsparagus.png",   12, {0, 1402, 2499}, {2, 4, 6}},
            {phrase("Bread Raw"),      "T21_S_BunRaw.png",        7,  {0, 1401, 2802}, {2, 4, 6}},
            {phrase("Juice Maker"),    "T21_M_JuiceMachine.png",  1,  {0, 2999, 7499}, {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Rice Boiler"),    "T21_M_RiceBoiler.png",    1,  {0, 2199, 8999}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Frypan"),         "T21_M_FryPan.png",        1,  {0, 2199, 8001}, {},          {7, 5, 3}, {20, 19, 18}, {2, 3, 4}},
            {phrase("Rice Plate"),     "T21_S_RicePlate.png",     1,  {0, 2201, 6501}, {},          {},        {},           {1, 2, 3}},
            {phrase("BBQ Duck Plate"), "T21_S_DuckPlate.png",     1,  {0, 1801, 5499}, {},          {},        {},           {1, 2, 3}},
            {phrase("Juice Glass"),    "T21_S_JuiceGlass.png",    1,  {0, 2099, 4499}, {6, 8, 10}},
        },
        .recipes = {
            {"Rice",                                  "T21_R_Rice.png",             1,  {kRawRice}},
            {"Rice With Cutlet",                      "T21_R_RiceCutlet.png",       9,  {kRawRice, kCutlet}},
            {"Rice With Cabbage",                     "T21_R_RiceCabbage.png",      5,  {kRawRice, kCabbage}},
            {"Rice Combo",                            "T21_R_RiceCombo.png",        9,  {kRawRice, kCutlet, kCabbage}},
            {"BBQ Duck With Sauce And Asparagus",     "T21_R_DuckAspSauce.png",     12, {kRawDuck, kAsparagus, kSauce}},
            {"BBQ Duck",                              "T21_R_Duck.png",             1,  {}},
            {"BBQ Duck With Sauce",                   "T21_R_DuckSauce.png",        3,  {kRawDuck, kSauce}},
            {"BBQ Duck With Asparagus",               "T21_R_DuckAsp.png",          12, {kRawDuck, kAsparagus}},
            {"BBQ Duck With Bread",                   "T21_R_DuckBun.png",          7,  {kRawDuck, kRawBun}},
            // The bread dishes hold no duck, and are named for their bread.
            {"Peking Bread With Sauce",               "T21_R_BunSauce.png",         7,  {kRawBun, kSauce}},
            {"Peking Bread With Asparagus",           "T21_R_BunAsp.png",           12, {kRawBun, kAsparagus}},
            {"Peking Bread With Asparagus And Sauce", "T21_R_BunAspSauce.png",      12, {kRawBun, kAsparagus, kSauce}},
            {"Fried Peking Bread",                    "T21_R_Bun.png",              7,  {kRawBun}},
            {"Fried Peking Duck",                     "T21_R_DuckBunAspSauce.png",  12, {kRawDuck, kRawBun, kAsparagus, kSauce}},
            {"BBQ Duck With Bread And Sauce",         "T21_R_DuckBunSauce.png",     7,  {kRawDuck, kRawBun, kSauce}},
            {"BBQ Duck With Bread And Asparagus",     "T21_R_DuckBunAsp.png",       12, {kRawDuck, kRawBun, kAsparagus}},
            {"Juice",                                 "T21_R_Juice.png",            1,  {kJuiceGlass}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 1, 0, 0, 2, 0, 1, 0, 1, 0,
                     1, 1, 2, 0, 1, 1, 0, 1, 1, 0,
                     0, 1, 1, 0, 0, 1, 2, 0, 1, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {4, 8, 9, 15, 23, 25},
        .extraShifts = {9, 13, 28},
        .cards = {{209, 432}, {434, 432}, {659, 432}, {884, 432},
                  {209, 232}, {434, 232}, {659, 232}, {884, 232},
                  {209, 32}, {384, 32}, {559, 32}, {734, 32}, {909, 32}},
    };
}
// clang-format on

constexpr std::array kSecondShiftHard{28, 29};
// Counted from 1, so the second shift is 2.
constexpr int kSecondShift = 2;

}  // namespace

// The tables come from a free function, so they are complete before the base is constructed and
// need nothing from this object.
T21_Cfg::T21_Cfg() : RestaurantConfig(describeRestaurant()) {}

// Levels 28 and 29 are not in hardLevels, so their answer is given here.
int T21_Cfg::getHardLevelIndex(int level) const {
    // A plain membership test: 28 gives 2, while 27 falls through to the base. The array's size
    // follows its list, so a level added there needs no other change.
    if (std::ranges::count(kSecondShiftHard, level) > 0) return kSecondShift;
    return RestaurantConfig::getHardLevelIndex(level);
}
