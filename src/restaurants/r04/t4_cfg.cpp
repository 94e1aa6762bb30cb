/*
 * Supplies the tables of restaurant 4 to the RestaurantConfig base, which gets them whole at
 * construction. Items and recipes are matched with the enums in the header by position, and
 * recipes point back to item rows through ItemId for their ingredients and their plate. Changing
 * the order of a table therefore means changing the enum with it. The shift rows come from
 * shifts().
 */
#include "restaurants/r04/t4_cfg.h"

using namespace r04;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // Lemon is the tenth item row because kLemon is 9. A recipe's unlock is the highest among its
    // ingredients: chicken at 1, cherry at 3 and lemon at 11 make 11 for the dish with both, so
    // moving an ingredient's unlock means moving its recipes too. Juice names no plate, as it is
    // served in its glass; the Juice row has no capacity of its own, and the kitchen takes the
    // number of glasses from the Juice Machine's 1, 2, 3. That machine has cook times but no burn
    // times. The 12 cards, three rows of four, match the 12 item rows.
    return {
        .truck = r04::kTruck,
        .items = {
            // name, picture, unlock, price, coins, cook, burn, capacity
            {phrase("Chicken Grill"), "T4Chi_M_ChickenGriller.png",  1, {0, 1198, 4598}, {},           {5, 4, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Cake Pan"),      "T4Chi_M_CakePan.png",         1, {0, 1498, 4799}, {},           {5, 4, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Chicken Plate"), "T4Chi_M_ChickenLate.png",     1, {0, 1499, 4199}, {},           {},        {},           {1, 2, 3}},
            {phrase("Pancake Plate"), "T4Chi_M_CakePlate.png",       1, {0, 1197, 3999}, {},           {},        {},           {1, 2, 3}},
            {phrase("Cherry"),        "T4Chi_M_ChickenCherry.png",   3, {0, 1098, 3297}, {5, 7, 9}},
            {phrase("Blue Berry"),    "T4Chi_M_CakeBerry.png",       5, {0, 1397, 3897}, {5, 7, 9}},
            {phrase("Chicken Raw"),   "T4Chi_M_ChickenRaw.png",      1, {0, 1198, 3499}, {8, 10, 12}},
            {phrase("Pancake Raw"),   "T4Chi_M_CakeRaw.png",         1, {0, 1399, 3697}, {8, 10, 12}},
            {phrase("Juice Machine"), "T4Chi_M_JuiceMachine.png",    8, {0, 1397, 4098}, {},           {7, 5, 3}, {},           {1, 2, 3}},
            {phrase("Lemon"),         "T4Chi_M_ChickenLemon.png",   11, {0, 1196, 3198}, {4, 6, 8}},
            {phrase("Jam"),           "T4Chi_M_CakeJam.png",        13, {0, 1199, 3499}, {5, 7, 9}},
            {phrase("Juice"),         "T4Chi_M_JuiceGlass.png",      8, {0, 1499, 2998}, {10, 12, 14}},
        },
        .recipes = {
            {"Chicken",                        "T4Chi_R_Chicken.png",              1, {kRawChicken},                  kChickenPlate},
            {"Chicken With Cherry",            "T4Chi_R_ChickenCherry.png",        3, {kRawChicken, kCherry},         kChickenPlate},
            {"Chicken With Lemon",             "T4Chi_R_ChickenLemmon.png",       11, {kRawChicken, kLemon},          kChickenPlate},
            {"Chicken With Lemon and Cherry",  "T4Chi_R_ChickenCherryLemmon.png", 11, {kRawChicken, kCherry, kLemon}, kChickenPlate},
            {"Juice",                          "T4Chi_R_Juice.png",                8, {kGlass}},
            {"Pancake",                        "T4Chi_R_Cake.png",                 1, {kBatter},                      kCakePlate},
            {"Pancake With BlueBerry",         "T4Chi_R_CakeBerry.png",            5, {kBatter, kBlueberry},          kCakePlate},
            {"Pancake With Jam",               "T4Chi_R_CakeJam.png",             13, {kBatter, kJam},                kCakePlate},
            {"Pancake With BlueBerry and Jam", "T4Chi_R_CakeJamBerry.png",        13, {kBatter, kBlueberry, kJam},    kCakePlate},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 1, 2, 1, 2,
                     1, 1, 2, 2, 1, 2, 2, 2, 1, 1,
                     0, 1, 1, 2, 2, 1, 2, 2, 1, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {6, 9, 15, 17, 18, 20, 28},
        .extraShifts = {2, 17, 21},
        .cards = {{248, 432}, {458, 432}, {666, 432}, {876, 432},
                  {248, 232}, {458, 232}, {666, 232}, {876, 232},
                  {248, 32},  {458, 32},  {666, 32},  {876, 32}},
    };
}
// clang-format on

}  // namespace

// The base receives a temporary built for this object, so two T4_Cfg objects do not share the
// tables made here.
T4_Cfg::T4_Cfg() : RestaurantConfig(describeRestaurant()) {}
