/*
 * Fills one table with the items, recipes, level settings and card positions of the restaurant and
 * hands it to the base class, which is all the constructor does. The rows carry no ids of their
 * own: items and recipes are known by their place, which must agree with ItemId and RecipeId in
 * the header. The shifts come from a function declared there.
 */
#include "restaurants/r05/t5_cfg.h"

using namespace r05;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // Three values in braces are for the three grades of an item: the oven cooks in 7, 5, then 3
    // seconds and holds 2, 3, then 4 pastries. It alone has burn times above zero. The Chicken
    // Plate has no prices, which leaves ten priced items, as many as there are card positions. A
    // recipe unlocks with the last of its ingredients: cream comes at level 3 and strawberry at 8,
    // so the pastry with both comes at 8. Keep this true when an unlock level changes.
    return {
        .truck = r05::kTruck,
        .items = {
            // name, picture, unlock, price, coins, cook, burn, capacity
            {phrase("Puff Pastry Oven"),       "T5PP_M_PuffPastryOven.png",        1, {0, 2199, 5198}, {},          {7, 5, 3}, {20, 19, 18}, {2, 3, 4}},
            {phrase("Christmas Punch Pot"),    "T5PP_M_ChristmasPunchPot.png",     1, {0, 2498, 5499}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Puff Pastry Plate"),      "T5PP_M_PuffPastryPlate.png",       1, {0, 1998, 4799}, {},          {},        {},           {2, 3, 4}},
            {phrase("Puff Pastry Raw"),        "T5PP_S_PuffPastryRaw.png",         1, {0, 2199, 4799}, {5, 7, 9}},
            {phrase("Puff Pastry Cream"),      "T5PP_S_PuffPastryCream.png",       3, {0, 1498, 4399}, {4, 6, 8}},
            {phrase("Puff Pastry Strawberry"), "T5PP_S_PuffPastryStrawberry.png",  8, {0, 1597, 4997}, {5, 7, 9}},
            {phrase("Chicken Pan"),            "T5PP_M_ChickenPan.png",           15, {0, 2298, 4698}, {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Puff Pastry Kiwi"),       "T5PP_S_PuffPastryKiwi.png",        5, {0, 1198, 4799}, {5, 7, 9}},
            {phrase("Chicken Raw"),            "T5PP_S_ChickenRaw.png",           15, {0, 1997, 3998}, {7, 9, 11}},
            {phrase("Christmas Punch Glass"),  "T5PP_M_ChristmasPunchGlass.png",   1, {0, 1499, 4198}, {8, 10, 12}},
            {phrase("Chicken Plate"),          "T5PP_M_ChickenPlate.png",         15},
        },
        .recipes = {
            {"Christmas Punch",                       "T5PP_R_ChristmasPunch.png",       1, {kGlass}},
            {"Chicken",                               "T5PP_R_Chicken.png",             15, {kRawChicken},                   kChickenPlate},
            {"Puff Pastry",                           "T5PP_R_Puff.png",                 1, {kRawPuff},                      kPuffPlate},
            {"Puff Pastry With Cream",                "T5PP_R_PuffCream.png",            3, {kRawPuff, kCream},              kPuffPlate},
            {"Puff Pastry With Strawberry",           "T5PP_R_PuffStrawberry.png",       8, {kRawPuff, kStrawberry},         kPuffPlate},
            {"Puff Pastry With Kiwi",                 "T5PP_R_PuffKiwi.png",             5, {kRawPuff, kKiwi},               kPuffPlate},
            {"Puff Pastry With Cream and Strawberry", "T5PP_R_PuffCreamStrawberry.png",  8, {kRawPuff, kCream, kStrawberry}, kPuffPlate},
            {"Puff Pastry With Cream and Kiwi",       "T5PP_R_PuffCreamKiwi.png",        5, {kRawPuff, kCream, kKiwi},       kPuffPlate},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 1, 1, 0, 1, 2, 2, 2,
                     1, 1, 2, 2, 1, 1, 2, 2, 0, 1,
                     2, 1, 0, 0, 2, 2, 1, 1, 2, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {10, 12, 13, 22, 24, 27, 29},
        .extraShifts = {9, 17, 27},
        .cards = {{248, 432}, {458, 432}, {666, 432}, {876, 432},
                  {275, 232}, {572, 232}, {868, 232},
                  {275, 32},  {572, 32},  {868, 32}},
        .pictureLifts = {{kRawPuff, 0}, {kPan, -10}, {kGlass, 30}},
    };
}
// clang-format on

}  // namespace

// The table is built anew for each object and passed on as a temporary, so nothing here keeps a
// copy.
T5_Cfg::T5_Cfg() : RestaurantConfig(describeRestaurant()) {}
