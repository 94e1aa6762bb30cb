/*
 * Builds the tables the restaurant runs on and hands them to the shared base class in one go. Item
 * rows say when something unlocks, what it costs and how it cooks, and recipe rows combine those
 * items by number. Row order therefore matters: a row that is moved or inserted needs the same
 * change in the enums of the header. The level lists and card places stand in the same structure,
 * while the shifts come from a function of their own.
 */
#include "restaurants/r02/t2_cfg.h"

using namespace r02;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // Lists with three numbers hold one value for each grade, so the meat fryer cooks in 5, 4 or 3
    // and holds 1, 2 or 3. Rows that stop early leave the last columns empty, and an empty list in
    // the middle keeps the later columns in place. A recipe unlocks with the latest of its
    // ingredients: the cheese burger needs items from 1, 1, 4 and 9, so it stands at 9. Keep that
    // in step when an unlock changes.
    return {
        .truck = r02::kTruck,
        .items = {
            // name, picture, unlock, price, coins, cook, burn, capacity
            {phrase("Meat Fryer"),        "T2Burger_M_MeatFryer.png",         1,  {0, 598, 1499}, {}, {5, 4, 3}, {20, 20, 20}, {1, 2, 3}},
            {phrase("Vegetable Pan"),     "T2Burger_M_Pen.png",               2,  {0, 697, 1799}, {}, {5, 4, 3}, {20, 20, 20}, {1, 2, 3}},
            {phrase("Juice Mixer"),       "T2Burger_M_Juice.png",             1,  {0, 699, 1799}, {}, {5, 4, 3}, {},           {1, 2, 3}},
            {phrase("Burger Plates"),     "T2Burger_M_BurgerPlate.png",       1,  {0, 498, 799},  {}, {},        {},           {1, 2, 3}},
            {phrase("Bruschetta Plates"), "T2Burger_M_GarlickBreadPlate.png", 2,  {0, 599, 898},  {}, {},        {},           {1, 2, 3}},
            {phrase("Burger Raw"),        "T2Burger_M_BurgerBox.png",         1,  {0, 497, 698},  {3, 4, 5}},
            {phrase("Baguette Raw"),      "T2Burger_M_BreadBox.png",          2,  {0, 599, 798},  {3, 4, 5}},
            {phrase("Cake Fryer"),        "T2Burger_M_CakeFryer.png",         12, {0, 798, 1998}, {}, {5, 4, 3}, {},           {1, 2, 3}},
            {phrase("Cake Plate"),        "T2Burger_M_CakePlate.png",         12, {0, 499, 898},  {5, 7, 9}},
            {phrase("Raw Meat"),          "T2Burger_M_RawMeat.png",           1,  {0, 497, 798},  {5, 7, 9}},
            {phrase("Vegetable"),         "T2Burger_M_Veggi.png",             2,  {0, 597, 899},  {5, 7, 9}},
            {phrase("Juice"),             "T2Burger_M_Glass.png",             1,  {0, 298, 798},  {5, 7, 9}},
            {phrase("Cabbage"),           "T2Burger_M_Cabbage.png",           4,  {0, 199, 499},  {2, 3, 5}},
            {phrase("Cheese"),            "T2Burger_M_Cheese.png",            9,  {0, 399, 598},  {2, 3, 5}},
            {phrase("Sausage"),           "T2Burger_M_Sausage.png",           7,  {0, 399, 598},  {2, 3, 5}},
        },
        .recipes = {
            {"Juice",               "T2Burger_R_Juice.png",          1,  {kJuiceGlass}},
            {"Bruschetta",          "T2Burger_R_GBVeggi.png",        2,  {kVegetable, kBaguette},           kBruschettaPlate},
            {"Sausage Bruschetta",  "T2Burger_R_GBVeggiSau.png",     7,  {kVegetable, kBaguette, kSausage}, kBruschettaPlate},
            {"Hum Burger",          "T2Burger_R_BR.png",             1,  {kMeat, kBun},                     kBurgerPlate},
            {"Burger with Cabbage", "T2Burger_R_BRCabNew.png",       4,  {kMeat, kBun, kCabbage},           kBurgerPlate},
            {"Burger with Cheese",  "T2Burger_R_BRCabCheeseNew.png", 9,  {kMeat, kBun, kCabbage, kCheese},  kBurgerPlate},
            {"Loaf Cake",           "T2Burger_R_Cake.png",           12, {kCakePlate}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 1, 1, 1, 2, 1, 1, 2, 0, 1,
                     2, 0, 1, 1, 2, 1, 1, 2, 1, 1},
        .keyStations = {10, 20},
        .hardLevels = {5, 8, 10, 13, 14, 16, 17},
        .extraShifts = {9, 18},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {209, 232}, {385, 232}, {563, 232}, {739, 232}, {914, 232},
                  {209, 32},  {385, 32},  {563, 32},  {739, 32},  {914, 32}},
        .rules = {.gentleStart = true},
    };
}
// clang-format on

}  // namespace

// The tables are made before the base is constructed, so describeRestaurant has to be a free
// function that uses no member of this object.
T2_Cfg::T2_Cfg() : RestaurantConfig(describeRestaurant()) {}
