/*
 * Holds the figures of restaurant 7 and hands them to the shared RestaurantConfig. One function
 * fills a RestaurantTables value with items, recipes, shifts, key settings and card places, and
 * the constructor passes it on. The recipes and picture lifts refer to items by the ids in
 * t7_cfg.h, so the rows here and the enums there have to be kept in step. The shifts come from a
 * function of their own.
 */
#include "restaurants/r07/t7_cfg.h"

using namespace r07;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // The item rows stand in the order of ItemId and the recipe rows in that of RecipeId; a row
    // put in the middle needs its id in the same place. There are 14 items, 14 cards and 10
    // recipes, and the cloud counts in t7_facts.cpp repeat the 14 and the 10. Figures in threes go
    // step by step: the fry pan's prices run 0, 1999, 4399 while its cooking time falls 7, 5, 3.
    // The named members must keep the order in which RestaurantTables declares them, or this does
    // not compile.
    return {
        .truck = r07::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Omelette FryPan"), "T7SG_M_OmletFryPan.png",        1,  {0, 1999, 4399}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Sausage Grill"),   "T7SG_M_SousageGrill.png",       3,  {0, 2198, 4798}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Soup Pot"),        "T7SG_M_SoupPot.png",            1,  {0, 2498, 4999}, {},         {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Omelette Plate"),  "T7SG_M_OmletPlate.png",         1,  {0, 1998, 3999}, {},         {},        {},           {1, 2, 3}},
            {phrase("Sausage Plate"),   "T7SG_M_SousagePlate.png",       3,  {0, 2199, 4399}, {},         {},        {},           {1, 2, 3}},
            {phrase("Egg"),             "T7SG_S_EggRaw.png",             1,  {0, 1798, 3798}, {6, 8, 10}},
            {phrase("Sausage Raw"),     "T7SG_S_SousageRaw.png",         3,  {0, 2398, 4399}, {6, 8, 10}},
            {phrase("Bun"),             "T7SG_S_SousageBun.png",         11, {0, 1599, 3798}, {3, 5, 7}},
            {phrase("Cheese"),          "T7SG_S_EggCheese.png",          5,  {0, 1599, 3499}, {3, 5, 7}},
            {phrase("Juice Mixer"),     "T7SG_M_JuiceMixer.png",         20, {0, 2498, 4999}, {},         {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Garlic Paste"),    "T7SG_S_SousageGralicPaste.png", 7,  {0, 1499, 3198}, {2, 4, 6}},
            {phrase("Bread"),           "T7SG_S_EggBread.png",           9,  {0, 1698, 3699}, {2, 4, 6}},
            {phrase("Juice"),           "T7SG_M_JuiceGlass.png",         20, {0, 1399, 4199}, {6, 8, 10}},
            {phrase("Soup Bowl"),       "T7SG_M_SoupPlate.png",          1,  {0, 1399, 3998}, {7, 9, 11}},
        },
        .recipes = {
            {"Juice",                             "T7SG_R_Juice.png",                 20, {kJuiceGlass}},
            {"Omelette",                          "T7SG_R_Omlet.png",                 1,  {kEgg},                            kOmelettePlate},
            {"Omelette With Bread",               "T7SG_R_OmletBread.png",            9,  {kEgg, kBread},                    kOmelettePlate},
            {"Omelette With Cheese",              "T7SG_R_OmletCheese.png",           5,  {kEgg, kCheese},                   kOmelettePlate},
            {"Omelette With Bread And Cheese",    "T7SG_R_OmletBreadCheese.png",      5,  {kEgg, kBread, kCheese},           kOmelettePlate},
            {"Sausage",                           "T7SG_R_Sousage.png",               3,  {kRawSausage},                     kSausagePlate},
            {"Sausage With Bun",                  "T7SG_R_SousageBun.png",            11, {kRawSausage, kBun},               kSausagePlate},
            {"Sausage With Garlic Paste",         "T7SG_R_SousageGarlicPaste.png",    7,  {kRawSausage, kGarlicPaste},       kSausagePlate},
            {"Sausage With Bun And Garlic Paste", "T7SG_R_SousageBunGarlicPaste.png", 11, {kRawSausage, kBun, kGarlicPaste}, kSausagePlate},
            {"Soup",                              "T7SG_R_Soup.png",                  1,  {kSoupBowl}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 2, 0, 1, 1, 0, 1, 0, 1,
                     0, 1, 1, 0, 1, 1, 0, 2, 0, 1,
                     1, 0, 1, 0, 2, 1, 0, 1, 0, 1,
                     0, 1, 0, 1, 0, 1, 0, 1, 1, 0},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {10, 12, 27, 28, 30, 36, 38},
        .extraShifts = {9, 18, 27, 39},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {209, 232}, {385, 232}, {563, 232}, {739, 232}, {914, 232},
                  {248, 32}, {458, 32}, {666, 32}, {876, 32}},
        .pictureLifts = {{kFryPan, -10}, {kJuiceGlass, 30}},
    };
}
// clang-format on

}  // namespace

// The tables are built as a temporary and given straight to the base class, which leaves nothing
// to do in the body.
T7_Cfg::T7_Cfg() : RestaurantConfig(describeRestaurant()) {}
