#include "restaurants/r32/t32_cfg.h"

using namespace r32;

namespace {

// The cheese balls are priced by the raw balls and their sauces, the egg curry by its raw eggs and roti, the coffee
// by its glass, the cake and the halwa by their plate and bowl. Only the fry pans and the boilers burn. The boiler's
// name has translations of its own, as another "Boiler" melts chocolate.
// clang-format off
RestaurantTables describeRestaurant() {
    return {
        .truck = 32,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Cheese Ball Raw"),          "T32_S_CheeseBallRaw.png",   1,  {0, 1802, 5002}, {6, 8, 10}},
            {phrase("FryPan"),                   "T32_M_CheeseBallFryPan.png", 1, {0, 2498, 7998}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Egg And Veg Raw"),          "T32_S_EggRaw.png",          3,  {0, 1799, 4498}, {5, 7, 9}},
            {phraseIn("the pot that boils egg curry", "Boiler"), "T32_M_EggBoiler.png",       3,  {0, 2501, 8001}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Chicken CheeseBall Plate"), "T32_S_CheeseBallPlate.png", 1,  {0, 1798, 5999}, {},         {},        {},           {1, 2, 3}},
            {phrase("Egg Curry Plate"),          "T32_S_EggCurryPlate.png",   3,  {0, 1699, 5502}, {},         {},        {},           {1, 2, 3}},
            {phrase("Coffee Jug"),               "T32_M_CoffeeJug.png",       1,  {0, 2002, 9002}, {},         {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Cake Oven"),                "T32_M_CakeOven.png",        1,  {0, 2299, 6198}, {},         {6, 5, 4}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Coffee Glass"),             "T32_S_CoffeeGlass.png",     1,  {0, 1799, 4502}, {6, 8, 10}},
            {phrase("Cake Plate"),               "T32_S_CakePlate.png",       1,  {0, 1801, 5001}, {7, 9, 11}},
            {phrase("Halwa Pan"),                "T32_M_HalwaPan.png",        14, {0, 2199, 5999}, {},         {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Halwa Bowl"),               "T32_S_HalwaBowl.png",       14, {0, 1702, 4498}, {7, 8, 9}},
            {phrase("Red Sauce"),                "T32_S_RedSauce.png",        3,  {0, 3501},       {3, 5}},
            {phrase("Roti Storage"),             "T32_S_RotiStorage.png",     8,  {0, 3399},       {3, 5}},
            {phrase("Green Sauce"),              "T32_S_GreenSauce.png",      11, {0, 2699},       {2, 4}},
            {phrase("Rose"),                     "T32_S_HalwaRose.png",       18, {0, 2502},       {2, 4}},
        },
        .recipes = {
            {"Chicken Cheese Ball",                                "T32_R_CCBall.png",              1,  {kCheeseBallRaw}},
            {"Chicken Cheese Ball With Red Sauce",                 "T32_R_CCBallRedSauce.png",      3,  {kCheeseBallRaw, kRedSauce}},
            {"Chicken Cheese Ball With Green Sauce",               "T32_R_CCBallGreenSauce.png",    11, {kCheeseBallRaw, kGreenSauce}},
            {"Chicken Cheese Ball With Red Sauce And Green Sauce", "T32_R_CCBallRedGreenSauce.png", 11, {kCheeseBallRaw, kRedSauce, kGreenSauce}},
            {"Roots Coffee",                                       "T32_R_RootsCoffee.png",         1,  {kCoffeeGlass}},
            {"Fenugreek Cake",                                     "T32_R_FenugreekCake.png",       1,  {kCakePlate}},
            {"Egg Curry",                                          "T32_R_EggCurry.png",            3,  {kEggRaw}},
            {"Egg Curry With Roti",                                "T32_R_EggCurryRoti.png",        8,  {kEggRaw, kRotiStorage}},
            {"Tar Halwa",                                          "T32_R_TarHalwa.png",            14, {kHalwaBowl}},
            {"Tar Halwa With Rose",                                "T32_R_TarHalwaRose.png",        18, {kHalwaBowl, kRose}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 1, 2, 1, 1, 1, 2, 1, 2, 1,
                     1, 2, 1, 2, 1, 2, 0, 1, 1, 2,
                     1, 2, 2, 1, 1, 2, 1, 1, 1, 2},
        .keyStations = {10, 20, 30},
        .hardLevels = {6, 10, 12, 14, 16, 21, 23, 24, 26, 27},
        .extraShifts = {1, 13, 23},
        .cards = {{209, 432}, {384, 432}, {559, 432}, {734, 432}, {909, 432},
                  {209, 238}, {384, 238}, {559, 238}, {734, 238}, {909, 238},
                  {180, 32}, {330, 32}, {480, 32}, {630, 32}, {780, 32}, {930, 32}},
        // The raw balls and the roti basket stand lower on their cards than the rest.
        .pictureLifts = {{kCheeseBallRaw, -10}, {kRotiStorage, -10}},
    };
}
// clang-format on

}  // namespace

T32_Cfg::T32_Cfg() : RestaurantConfig(describeRestaurant()) {}
