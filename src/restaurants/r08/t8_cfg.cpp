/*
 * Holds the balance tables of one restaurant as a single constant description, which the
 * constructor passes to RestaurantConfig. Items and recipes are found by position, with the enums
 * in t8_cfg.h as their index, and recipes refer back to items through those ids. The shift rows
 * come from shifts().
 */
#include "restaurants/r08/t8_cfg.h"

using namespace r08;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // Rows must keep the order of ItemId and RecipeId: the fourth item row is kDrinkMachine, and
    // swapping two rows would swap their prices and times. Lists of three hold one value per
    // upgrade level, so the fryer goes from 7 s, 20 s and one slot to 3 s, 18 s and three. A
    // recipe unlocks with the latest of its ingredients: noodles at 3, ketchup at 11 and cheese at
    // 7 give 11. The 15 items and 10 recipes are also counted in kFacts.cloud, and keyIndex has 30
    // entries, as many as kFacts.levels.
    return {
        .truck = r08::kTruck,
        .items = {
            // name, picture, unlock, price, coins, cook, burn, capacity
            {phrase("Chicken Raw"),      "T8CC_M_ChiRaw.png",           1, {0, 1399, 2899}, {3, 5, 7}},
            {phrase("Deep Pan"),         "T8CC_M_NBoiler.png",          3, {0, 1999, 4999}, {}, {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Fryer"),            "T8CC_M_ChiFryer.png",         1, {0, 1798, 4498}, {}, {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Coke Machine"),     "T8CC_M_CokeMachine.png",      1, {0, 2499, 4799}, {}, {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Noodle Plate"),     "T8CC_M_NPlate.png",           3, {0, 1799, 4199}, {}, {},        {},           {1, 2, 3}},
            {phrase("Chicken Bucket"),   "T8CC_M_ChiBucket.png",        1, {0, 1598, 3799}, {}, {},        {},           {1, 2, 3}},
            {phrase("Noodle Raw"),       "T8CC_M_NRaw.png",             3, {0, 1198, 3199}, {7, 9, 11}},
            {phrase("Sauce"),            "T8CC_M_ChiSauce.png",         1, {0, 1398, 3598}, {7, 9, 11}},
            {phrase("Vegetables"),       "T8CC_M_ChiVeg.png",           9, {0, 1198, 3799}, {3, 5, 7}},
            {phrase("Tomato Ketchup"),   "T8CC_M_NSauce.png",          11, {0, 1099, 3198}, {2, 4, 6}},
            {phrase("Icecream Machine"), "T8CC_M_IcecreamMachine.png", 16, {0, 1499, 4399}, {}, {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Chicken Topping"),  "T8CC_M_ChiSprinkle.png",      5, {0, 1599, 2718}, {2, 4, 6}},
            {phrase("Cheese"),           "T8CC_M_NCheese.png",          7, {0, 998, 3499},  {2, 4, 6}},
            {phrase("Icecream"),         "T8CC_M_IcecreamCup.png",     16, {0, 1599, 3598}, {8, 10, 12}},
            {phrase("Jingle Juice"),     "T8CC_M_CokeGlass.png",        1, {0, 1698, 3398}, {10, 12, 14}},
        },
        .recipes = {
            {"Noodles",                             "T8CC_R_Noodle.png",          3, {kRawNoodles},                                 kNoodlePlate},
            {"Noodle With Sauce",                   "T8CC_R_NSauce.png",         11, {kRawNoodles, kKetchup},                       kNoodlePlate},
            {"Noodle With Cheese",                  "T8CC_R_NCheese.png",         7, {kRawNoodles, kCheese},                        kNoodlePlate},
            {"Noodle With Sauce And Cheese",        "T8CC_R_NSauceCheese.png",   11, {kRawNoodles, kKetchup, kCheese},              kNoodlePlate},
            {"Chicken With Sauce",                  "T8CC_R_ChiSauce.png",        1, {kRawChicken, kSauce},                         kBucket},
            {"Chicken With Sauce And Veg",          "T8CC_R_ChiSauceVeg.png",     9, {kRawChicken, kSauce, kVegetables},            kBucket},
            {"Chicken With Sauce And Topping",      "T8CC_R_ChiSauceTop.png",     5, {kRawChicken, kSauce, kSprinkle},              kBucket},
            {"Chicken With Sauce Veg And Topping ", "T8CC_R_ChiSauceVegTop.png",  9, {kRawChicken, kSauce, kVegetables, kSprinkle}, kBucket},
            {"Jingle Juice",                        "T8CC_R_Coke.png",            1, {kGlass}},
            {"Icecream",                            "T8CC_R_IceCream.png",       16, {kCup}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 1, 0, 1, 1,
                     0, 2, 1, 2, 1, 1, 1, 0, 1, 1,
                     0, 1, 1, 0, 0, 1, 2, 0, 2, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {5, 10, 11, 18, 19, 25, 29},
        .extraShifts = {6, 11, 21},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {209, 232}, {385, 232}, {563, 232}, {739, 232}, {914, 232},
                  {209, 32}, {385, 32}, {563, 32}, {739, 32}, {914, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built anew for each object. An added item needs a row, an enum entry in the same
// place, a card position and a higher count in kFacts; nothing here checks that these agree.
T8_Cfg::T8_Cfg() : RestaurantConfig(describeRestaurant()) {}
