/*
 * Supplies the tables of restaurant 13 to the RestaurantConfig base: what its items cost and do at
 * each upgrade, which items its recipes use, and the level and card layout. The item and recipe
 * rows carry no identifier, so they are matched to ItemId and RecipeId by position, recipes
 * counting from kFirstRecipe. The kitchen names the same identifiers for its stations and dishes,
 * so a row that is moved, added or removed here needs the same change in the enums.
 */
#include "restaurants/r13/t13_cfg.h"

using namespace r13;

namespace {

// A plain grilled noodle is priced as the meat that it is tossed with.
// clang-format off
RestaurantTables describeRestaurant() {
    // Inner lists run by upgrade step, the first one free. The steamer goes from 7 to 5 to 3 in
    // cooking, from 20 to 18 in burning and from 1 to 3 in capacity, for 2498 and then 6999. Empty
    // braces mark a column that doesn't apply, and the mixer and the pot have zeros for burning. A
    // capacity of 3 matches the three slots the kitchen lays out. The lists also have to agree in
    // length: 40 key entries for the 40 levels, and 5 + 6 + 5 = 16 cards for the 16 items.
    return {
        .truck = r13::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Momos Plate"),    "T13N_M_MomosPlate.png",       1,  {0, 1598, 5199}, {},          {},        {},           {1, 2, 3}},
            {phrase("Grillers"),       "T13N_M_MomoCooker.png",       1,  {0, 2498, 6999}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Deep Pan"),       "T13N_M_MomoMeatPan.png",      1,  {0, 1798, 5499}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Momos Raw"),      "T13N_M_MomoRaw.png",          1,  {0, 1798, 3999}, {7, 9, 11}},
            {phrase("Noodle Griller"), "T13N_M_NoodlePan.png",        3,  {0, 1798, 7999}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Noodle Plate"),   "T13N_M_NoodlePlate.png",      3,  {0, 1799, 5199}, {},          {},        {},           {1, 2, 3}},
            {phrase("Mixer"),          "T13N_M_Juicer.png",           1,  {0, 1498, 7499}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Soup Pot"),       "T13N_M_SoupMaker.png",        16, {0, 1799, 5999}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Noodle Raw"),     "T13N_M_NoodleRaw.png",        3,  {0, 1398, 4199}, {7, 9, 11}},
            {phrase("Momo Meat"),      "T13N_M_MomoMeatRaw.png",      1,  {0, 1599, 3799}, {10, 12, 14}},
            {phrase("Cabbage"),        "T13N_M_NoodleCabbage.png",    5,  {0, 1599, 3499}, {2, 4, 6}},
            {phrase("Noodle Balls"),   "T13N_M_NoodleBall.png",       10, {0, 1199, 3299}, {3, 5, 7}},
            {phrase("Drink Glass"),    "T13N_M_Drink.png",            1,  {0, 2198, 4499}, {6, 8, 10}},
            {phrase("Soup Cup"),       "T13N_M_SoupBowl.png",         16, {0, 2999},       {6, 8}},
            {phrase("Noodle Chutney"), "T13N_M_NoodleChutney.png",    20, {0, 2198},       {3, 5}},
            {phrase("Green Chutney"),  "T13N_M_MomoGreenChutney.png", 8,  {0, 1199, 3798}, {4, 6, 8}},
        },
        .recipes = {
            {"Momos Roll",                             "T13N_R_Momos.png",                   1,  {kRawMomos}},
            {"Momos Roll With Meat",                   "T13N_R_MomosMeat.png",               1,  {kRawMomos, kMomoMeat}},
            {"Momos Roll Combo",                       "T13N_R_MomosMeatChutney.png",        8,  {kRawMomos, kMomoMeat, kGreenChutney}},
            {"Drink",                                  "T13N_R_Drink.png",                   1,  {kDrinkGlass}},
            {"Grilled Noodle",                         "T13N_R_Noodle.png",                  3,  {kMomoMeat}},
            {"Grilled Noodle With Cabbage",            "T13N_R_NoodleCabbage.png",           5,  {kRawNoodles, kCabbage}},
            {"Grilled Noodle With Cabbage And Chutney", "T13N_R_NoodleCabbageChutney.png",   20, {kRawNoodles, kCabbage, kNoodleChutney}},
            {"Grilled Noodle With Cabbage And Balls",  "T13N_R_NoodleCabbageBall.png",       10, {kRawNoodles, kCabbage, kNoodleBalls}},
            {"Grilled Noodle Combo",                   "T13N_R_NoodleCabbageBallChutney.png", 20, {kRawNoodles, kCabbage, kNoodleChutney, kNoodleBalls}},
            {"Momos Soup",                             "T13N_R_Soup.png",                    16, {kSoupCup}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 1, 2, 0, 0, 1, 1, 0,
                     1, 0, 2, 0, 1, 0, 0, 1, 2, 2,
                     0, 0, 1, 1, 1, 0, 0, 1, 0, 1,
                     1, 0, 1, 1, 0, 1, 0, 2, 1, 1},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {15, 19, 22, 26, 32, 38, 40},
        .extraShifts = {5, 11, 27, 33},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {180, 232}, {340, 232}, {500, 232}, {660, 232}, {820, 232}, {980, 232},
                  {209, 32}, {385, 32}, {563, 32}, {739, 32}, {914, 32}},
        .pictureLifts = {{kMomoMeat, 15}},
    };
}
// clang-format on

}  // namespace

// The tables are built before the base exists, so describeRestaurant is a free function that can't
// lean on any member of the object.
T13_Cfg::T13_Cfg() : RestaurantConfig(describeRestaurant()) {}
