/*
 * Builds the whole description of restaurant 24 as one value and hands it to the base class when
 * the config is constructed. Items come first, and the recipes then refer to them through
 * constants such as kCutletStorage, so the two tables have to agree. The shifts come from a call
 * to shifts(), while the key, hard-level and card tables are written out in place.
 */
#include "restaurants/r24/t24_cfg.h"

using namespace r24;

namespace {

// The juice is priced by its glass and the muffin by its bowl, which carry those dishes' coins.
// clang-format off
RestaurantTables describeRestaurant() {
    // Columns go by position: a row that takes no coins but has later columns holds the place with
    // {}, and trailing columns left out stay empty. Coins stand just on the rows that recipes
    // name. A recipe unlocks with the latest of its ingredients: cutlet 1, egg 12 and rice 5 give
    // 12, so moving an item's level means checking its recipes. Rows don't state their constant,
    // so check the constants before reordering. Egg has two steps of price and coins where the
    // other rows have three. The cards number 14, as many as the items, and keyIndex has 30
    // entries, matching the last key station.
    return {
        .truck = r24::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Cutlet Pan"),                 "T24_M_CutletPan.png",      1,  {0, 3499, 10001}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Cutlet Plate"),               "T24_S_CutletPlate.png",    1,  {0, 2801, 7999},  {},          {},        {},           {1, 2, 3}},
            {phrase("Puppy-Paw Hash Brown Pan"),   "T24_M_HashBrownPan.png",   3,  {0, 3001, 15001}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Juice Machine"),              "T24_M_JuiceMachine.png",   1,  {0, 2801, 9001},  {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Puppy-Paw Hash Brown Plate"), "T24_S_HashBrownPlate.png", 3,  {0, 2499, 6998},  {},          {},        {},           {1, 2, 3}},
            {phrase("Sauce"),                      "T24_S_Sauce.png",          7,  {0, 1501, 3001},  {2, 4, 6}},
            {phrase("Puppy-Paw Hash Brown Raw"),   "T24_S_HashBrownRaw.png",   3,  {0, 1801, 4501},  {6, 8, 10}},
            {phrase("Cutlet Storage"),             "T24_S_CutletRaw.png",      1,  {0, 2199, 3799},  {7, 9, 11}},
            {phrase("Muffin Maker"),               "T24_M_MuffinMaker.png",    10, {0, 3501, 7999},  {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Muffin Bowl"),                "T24_S_MuffinBowl.png",     10, {0, 2199, 4501},  {7, 9, 11}},
            {phrase("Glass"),                      "T24_S_JuiceGlass.png",     1,  {0, 1998, 4999},  {6, 8, 10}},
            {phrase("Rice Storage"),               "T24_S_Rice.png",           5,  {0, 2499, 3999},  {2, 4, 6}},
            {phrase("Broccoli"),                   "T24_S_Broccoli.png",       15, {0, 2502, 5001},  {4, 6, 8}},
            {phrase("Egg"),                        "T24_S_Egg.png",            12, {0, 4499},        {3, 5}},
        },
        .recipes = {
            {"Cutlet",                                       "T24_R_Cutlet.png",            1,  {kCutletStorage}},
            {"Cutlet With Rice",                             "T24_R_CutletRice.png",        5,  {kCutletStorage, kRiceStorage}},
            {"Cutlet With Egg",                              "T24_R_CutletEgg.png",         12, {kCutletStorage, kEgg}},
            {"Cutlet With Rice And Egg",                     "T24_R_CutletBoth.png",        12, {kCutletStorage, kEgg, kRiceStorage}},
            {"Orange Juice",                                 "T24_R_Juice.png",             1,  {kGlass}},
            {"Puppy-Paw Hash Brown",                         "T24_R_HashBrown.png",         3,  {kRawHashBrown}},
            {"Puppy-Paw Hash Brown With Sauce",              "T24_R_HashBrownSauce.png",    7,  {kRawHashBrown, kSauce}},
            {"Puppy-Paw Hash Brown With Broccoli",           "T24_R_HashBrownBroccoli.png", 15, {kRawHashBrown, kBroccoli}},
            {"Puppy-Paw Hash Brown With Sauce And Broccoli", "T24_R_HashBrownBoth.png",     15, {kRawHashBrown, kSauce, kBroccoli}},
            {"Muffin",                                       "T24_R_Muffin.png",            10, {kMuffinBowl}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 0, 1, 2, 0, 1, 0, 2, 2,
                     0, 1, 0, 2, 0, 1, 0, 2, 1, 1,
                     1, 1, 0, 1, 2, 0, 1, 0, 1, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {8, 11, 14, 16, 19, 21, 23, 25, 27, 30},
        .extraShifts = {3, 11, 22},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {248, 232}, {458, 232}, {666, 232}, {876, 232},
                  {209, 32}, {385, 32}, {563, 32}, {739, 32}, {914, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built before any part of this object exists, so describeRestaurant stays a free
// function that needs no member. It runs again, calling shifts() too, for each config constructed.
T24_Cfg::T24_Cfg() : RestaurantConfig(describeRestaurant()) {}
