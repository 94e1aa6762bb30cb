/*
 * Builds the table that sets up restaurant 19: what its items cost and yield at each upgrade,
 * which items go into each dish, and how its levels and upgrade cards are laid out. One local
 * function fills the whole table, and the constructor hands it to RestaurantConfig, so no other
 * state is kept here. The shift rows come from shifts(), declared in the header. The kitchen code
 * names items and dishes by the header's enums, so the rows here keep the same order as ItemId and
 * RecipeId.
 */
#include "restaurants/r19/t19_cfg.h"

using namespace r19;

namespace {

// The juice is priced by its glass and the pastry by its plate, which carry those dishes' coins. The rice boiler's
// name has translations of its own, as other restaurants' boilers melt chocolate or boil curry.
// clang-format off
RestaurantTables describeRestaurant() {
    // Columns of one item row are read across by upgrade: the second griller costs 2198, cooks in
    // 5, burns after 19 and holds 2, so every list filled in a row has the same length. A new item
    // goes in at the same place here and in ItemId. A dish unlocks with the latest of its items:
    // meat (1), sauce (7) and rice (3) make a dish of level 7, so moving an item's level means
    // moving its dishes too. The fifteen card places match the fifteen priced items, in rows of
    // five, 175 apart across and 200 down.
    return {
        .truck = 19,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Griller"),            "T19_M_MeatGriller.png",  1,  {0, 2198, 7499}, {},          {6, 4, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Pan"),                "T19_M_CrabPan.png",      1,  {0, 2199, 7799}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Crab Plate"),         "T19_S_CrabPlate.png",    1,  {0, 2199, 5999}, {},          {},        {},           {1, 2, 3}},
            {phrase("Orange Juice Jug"),   "T19_M_JuiceJug.png",     3,  {0, 1999, 6998}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Meat Storage"),       "T19_S_MeatStorage.png",  1,  {0, 1498, 3998}, {8, 10, 12}},
            {phraseIn("the pot that boils rice", "Boiler"), "T19_M_RiceBoiler.png",   3,  {0, 2099, 5998}, {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Crab Raw"),           "T19_S_CrabRaw.png",      1,  {0, 1999, 3499}, {8, 10, 12}},
            {phrase("Orange Juice Glass"), "T19_S_JuiceGlass.png",   3,  {0, 1799, 4499}, {7, 9, 11}},
            {phrase("Oven"),               "T19_M_PastryOven.png",   15, {0, 1999, 6499}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Sauce"),              "T19_S_MeatSauce.png",    7,  {0, 1499, 2998}, {2, 4, 6}},
            {phrase("Spinach"),            "T19_S_CrabSpinach.png",  5,  {0, 3499},       {3, 5}},
            {phrase("Meat Bread"),         "T19_S_MeatBread.png",    12, {0, 1599},       {2, 4}},
            {phrase("Mustard"),            "T19_S_CrabMustard.png",  9,  {0, 2999},       {2, 4}},
            {phrase("Rice Storage"),       "T19_S_RiceStorage.png",  3,  {0, 1099, 3199}, {2, 4, 6}},
            {phrase("Pastry Plate"),       "T19_S_PastryPlate.png",  15, {0, 1998, 3999}, {6, 8, 10}},
            {phrase("Sizzler Plate"),      "T19_S_SizzlerPlate.png", 1},
        },
        .recipes = {
            {"Meat Sizzler",                           "T19_R_MeatSizzler.png",          1,  {kMeatStorage}},
            {"Meat Sizzler With Sauce",                "T19_R_MeatSizzlerSauce.png",     7,  {kMeatStorage, kSauce}},
            {"Meat Sizzler With Sauce And Bread",      "T19_R_MeatSizzlerSauceBread.png", 12, {kMeatStorage, kSauce, kBread}},
            {"Meat Sizzler With Sauce Bread And Rice", "T19_R_MeatSizzlerAll.png",       12, {kMeatStorage, kSauce, kBread, kRiceStorage}},
            {"Meat Sizzler With Sauce And Rice",       "T19_R_MeatSizzlerSauceRice.png", 7,  {kMeatStorage, kSauce, kRiceStorage}},
            {"Meat Sizzler With Rice",                 "T19_R_MeatSizzlerRice.png",      3,  {kMeatStorage, kRiceStorage}},
            {"Meat Sizzler With Bread",                "T19_R_MeatSizzlerBread.png",     12, {kMeatStorage, kBread}},
            {"Meat Sizzler With Rice And Bread",       "T19_R_MeatSizzlerRiceBread.png", 12, {kMeatStorage, kBread, kRiceStorage}},
            {"Crab",                                   "T19_R_Crab.png",                 1,  {kRawCrab}},
            {"Crab With Spinach",                      "T19_R_CrabSpinach.png",          5,  {kRawCrab, kSpinach}},
            {"Crab With Mustard",                      "T19_R_CrabMustard.png",          9,  {kRawCrab, kMustard}},
            {"Crab With Spinach And Mustard",          "T19_R_CrabSpinachMustard.png",   9,  {kRawCrab, kSpinach, kMustard}},
            {"Orange Juice",                           "T19_R_OrangeJuice.png",          3,  {kJuiceGlass}},
            {"Pastry",                                 "T19_R_Pastry.png",               15, {kPastryPlate}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 0, 2, 1, 1,
                     0, 1, 1, 0, 2, 0, 1, 0, 2, 2,
                     0, 1, 0, 2, 1, 0, 2, 1, 0, 1},
        .keyStations = {10, 20, 30},
        // Only a third shift can be played as a hard one.
        .hardLevels = {30},
        .extraShifts = {1, 17, 22},
        .cards = {{209, 432}, {384, 432}, {559, 432}, {734, 432}, {909, 432},
                  {209, 232}, {384, 232}, {559, 232}, {734, 232}, {909, 232},
                  {209, 32}, {384, 32}, {559, 32}, {734, 32}, {909, 32}},
    };
}
// clang-format on

}  // namespace

// The base is constructed before anything in T19_Cfg itself, so the table has to come from a free
// function and cannot lean on members of this class. Each construction builds the table afresh and
// calls shifts() again. That call returns a span, which does not own its rows, so they must
// outlive whatever holds on to it.
T19_Cfg::T19_Cfg() : RestaurantConfig(describeRestaurant()) {}
