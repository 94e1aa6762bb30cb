/*
 * Holds the tables that restaurant 9 is built from: what each item costs, earns and takes to cook,
 * which items make up a recipe, and where the item cards lie. One function fills the whole
 * structure and the constructor hands it to the base class, so nothing here runs later or keeps
 * state. Rows carry no id of their own: their order stands for the enum values in the header, and
 * the two must change together.
 */
#include "restaurants/r09/t9_cfg.h"

using namespace r09;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // Items follow ItemId and recipes follow RecipeId, row for row, and there are fourteen cards
    // for the fourteen items. The columns in braces hold one value per upgrade step: the soup pan
    // costs 0, 2199, then 5499, while its cooking time falls from 7 to 5 to 3 and its capacity
    // grows from 1 to 2 to 3. A recipe's unlock level equals the highest one among its items: soup
    // with bread and sausage opens at 7, from 1, 3 and 7. Raising an item's level therefore means
    // raising its recipes too.
    return {
        .truck = r09::kTruck,
        .items = {
            // name, picture, unlock, price, coins, cook, burn, capacity
            {phrase("Soup Pan"),         "T9CL_M_SoupPan.png",        1, {0, 2199, 5499}, {}, {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Cutlet Pan"),       "T9CL_M_CrabCakePan.png",    1, {0, 2499, 5799}, {}, {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Juice Machine"),    "T9CL_M_JuiceMaker.png",     1, {0, 2998, 5599}, {}, {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Soup Plate"),       "T9CL_M_SoupPlate.png",      1, {0, 1998, 4799}, {}, {},        {},           {1, 2, 3}},
            {phrase("Cutlet Plate"),     "T9CL_M_CrabCakePlate.png",  1, {0, 2199, 5198}, {}, {},        {},           {1, 2, 3}},
            {phrase("Soup Raw"),         "T9CL_M_SoupRaw.png",        1, {0, 1499, 3398}, {6, 8, 10}},
            {phrase("Cutlet Raw"),       "T9CL_M_CrabCakeRaw.png",    1, {0, 1498, 3598}, {6, 8, 10}},
            {phrase("Soup Bread"),       "T9CL_M_SoupBun.png",        3, {0, 1399, 3498}, {4, 6, 8}},
            {phrase("Pastry Oven"),      "T9CL_M_PestiOven.png",     15, {0, 2499, 4999}, {}, {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Juice"),            "T9CL_M_Juice.png",          1, {0, 1598, 3499}, {8, 10, 12}},
            {phrase("Cutlet Sause"),     "T9CL_M_CrabCakeJam.png",    5, {0, 1099, 3498}, {4, 6, 8}},
            {phrase("Pastry"),           "T9CL_M_Pesti.png",         15, {0, 2499, 3499}, {10, 12, 14}},
            {phrase("Soup Sausage"),     "T9CL_M_SoupSausage.png",    7, {0, 998, 2998},  {2, 4, 6}},
            {phrase("Cutlet Asparagus"), "T9CL_M_CrabCakeVeggi.png",  9, {0, 1198, 2998}, {2, 4, 6}},
        },
        .recipes = {
            {"Soup",                            "T9CL_R_Soup.png",              1, {kRawSoup},                       kSoupPlate},
            {"Soup with Bread",                 "T9CL_R_SoupBun.png",           3, {kRawSoup, kBread},               kSoupPlate},
            {"Soup with Bread and Sausage",     "T9CL_R_SoupBunSausage.png",    7, {kRawSoup, kBread, kSausage},     kSoupPlate},
            {"Cutlet",                          "T9CL_R_CrabCake.png",          1, {kRawCutlet},                     kCutletPlate},
            {"Cutlet with Sauce",               "T9CL_R_CrabCakeJam.png",       5, {kRawCutlet, kSauce},             kCutletPlate},
            {"Cutlet with Sauce and Asparagus", "T9CL_R_CrabCakeJamVeggi.png",  9, {kRawCutlet, kSauce, kAsparagus}, kCutletPlate},
            {"Juice",                           "T9CL_R_Juice.png",             1, {kGlass}},
            {"Pastry",                          "T9CL_R_Pesti.png",            15, {kPastrySlice}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 1, 1, 0, 1, 2, 0, 2,
                     1, 1, 0, 1, 1, 1, 1, 0, 2, 1,
                     1, 0, 1, 2, 0, 1, 2, 2, 2, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {10, 12, 16, 20, 25, 28, 29},
        .extraShifts = {6, 16, 30},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {209, 232}, {385, 232}, {563, 232}, {739, 232}, {914, 232},
                  {248, 32}, {458, 32}, {666, 32}, {876, 32}},
        .pictureLifts = {{kCutletPan, -20}, {kGlass, 35}, {kAsparagus, 5}},
    };
}
// clang-format on

}  // namespace

// The tables are complete before the base constructor starts, because its argument is evaluated
// first.
T9_Cfg::T9_Cfg() : RestaurantConfig(describeRestaurant()) {}
