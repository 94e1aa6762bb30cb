/*
 * Supplies restaurant 3's tables, with prices, times, recipes and card places, to the
 * RestaurantConfig base, and holds no logic of its own. The tables are tied together by position:
 * recipes name their ingredients and plate by ItemId, so the item rows stand in the order of that
 * enum and the recipe rows in the order of RecipeId. The shift rows are not written here but
 * fetched through shifts().
 */
#include "restaurants/r03/t3_cfg.h"

using namespace r03;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // Meat Raw is the sixth item row because kMeat is 5; a row moved without the same change to
    // the enum would give its values to another item. A recipe unlocks with the latest of its
    // ingredients: dough at 1, cream at 3 and strawberry at 8 give 8 for the strawberry cake. The
    // Coffee Machine and the Smiley Potato Maker have cook times but an empty burn list. There are
    // 14 cards, as many as item rows, and 30 key indexes, as many as kFacts has levels.
    return {
        .truck = r03::kTruck,
        .items = {
            // name, picture, unlock, price, coins, cook, burn, capacity
            {phrase("Meat Pan"),            "T3Cake_M_MeatPan.png",      1,  {0, 898, 3898},  {}, {5, 4, 3}, {18, 18, 15}, {1, 2, 3}},
            {phrase("Cake Oven"),           "T3Cake_M_CakeOwn.png",      1,  {0, 998, 3799},  {}, {5, 4, 3}, {18, 18, 15}, {1, 2, 3}},
            {phrase("Coffee Machine"),      "T3Cake_M_CoffeMachine.png", 1,  {0, 1399, 3498}, {}, {6, 4, 3}, {},           {1, 2, 3}},
            {phrase("Meat Plate"),          "T3Cake_M_MeatPlate.png",    1,  {0, 898, 3198},  {}, {},        {},           {1, 2, 3}},
            {phrase("Cake Plate"),          "T3Cake_M_CakePlate.png",    1,  {0, 799, 2998},  {}, {},        {},           {1, 2, 3}},
            {phrase("Meat Raw"),            "T3Cake_M_MeatRaw.png",      1,  {0, 898, 2699},  {7, 9, 11}},
            {phrase("Cake Raw"),            "T3Cake_M_CakeRaw.png",      1,  {0, 797, 2497},  {7, 9, 11}},
            {phrase("Cake Cream"),          "T3Cake_M_CakeCream.png",    3,  {0, 798, 2398},  {5, 7, 9}},
            {phrase("Chutney"),             "T3Cake_M_MeatChutney.png",  5,  {0, 899, 2199},  {5, 7, 9}},
            {phrase("Smiley Potato Maker"), "T3Cake_M_PotatoFryer.png",  18, {0, 998, 3497},  {}, {5, 4, 3}, {},           {1, 2, 3}},
            {phrase("Strawberry"),          "T3Cake_M_CakeBerry.png",    8,  {0, 899, 2198},  {4, 6, 8}},
            {phrase("French Fries"),        "T3Cake_M_MeatChips.png",    10, {0, 998, 2197},  {4, 6, 8}},
            {phrase("Smiley Potato"),       "T3Cake_M_PotatoPlate.png",  18, {0, 997, 2499},  {8, 10, 12}},
            {phrase("Coffee"),              "T3Cake_M_CoffeCup.png",     1,  {0, 898, 2598},  {8, 10, 12}},
        },
        .recipes = {
            {"Ribs",                               "T3Cake_R_Meat.png",             1,  {kMeat},                         kMeatPlate},
            {"Ribs With Chutney",                  "T3Cake_R_MeatChutney.png",      5,  {kMeat, kChutney},               kMeatPlate},
            {"Ribs With French Fries",             "T3Cake_R_MeatChips.png",        10, {kMeat, kFrenchFries},           kMeatPlate},
            {"Ribs With Chutney and French Fries", "T3Cake_R_MeatChipsChutney.png", 10, {kMeat, kChutney, kFrenchFries}, kMeatPlate},
            {"Coffe",                              "T3Cake_R_Coffe.png",            1,  {kCoffeeCup}},
            {"Smiley Potato",                      "T3Cake_R_PotatoChips.png",      18, {kPotato}},
            {"Charlotte Cake",                     "T3Cake_R_Cake.png",             1,  {kDough},                        kCakePlate},
            {"Cake With Cream",                    "T3Cake_R_CakeCream.png",        3,  {kDough, kCream},                kCakePlate},
            {"Cake With Cream and StrawBerry",     "T3Cake_R_CakeCreamBerry.png",   8,  {kDough, kCream, kStrawberry},   kCakePlate},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 0, 1, 1, 0, 1, 2, 1, 2,
                     0, 1, 1, 1, 0, 2, 0, 1, 2, 0,
                     1, 1, 1, 1, 0, 1, 2, 1, 2, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {7, 8, 10, 15, 27, 28, 29},
        .extraShifts = {7, 12, 21},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {209, 232}, {385, 232}, {563, 232}, {739, 232}, {914, 232},
                  {248, 32},  {458, 32},  {666, 32},  {876, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built anew for each T3_Cfg and handed straight to the base. The unnamed namespace
// keeps describeRestaurant() from clashing with restaurant 4's function of the same name.
T3_Cfg::T3_Cfg() : RestaurantConfig(describeRestaurant()) {}
