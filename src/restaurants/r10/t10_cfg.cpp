#include "restaurants/r10/t10_cfg.h"

using namespace r10;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    return {
        .truck = r10::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Pork Steaks Pan"),               "T10_M_MeatPan.png",         1,  {0, 1499, 5999}, {}, {7, 5, 3}, {20, 18, 19}, {1, 2, 3}},
            {phrase("Bread Griller"),                 "T10_M_SandwichToaster.png", 2,  {0, 1798, 6498}, {}, {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Pork Steaks Plate"),             "T10_M_MeatPlate.png",       1,  {0, 1399, 4498}, {}, {},        {},           {1, 2, 3}},
            {phrase("Christmas Smoothie Blender"),    "T10_M_FaludaMixer.png",     1,  {0, 1599, 6499}, {}, {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Christmas Bento Lamon Plate"),   "T10_M_SandwichPlate.png",   2,  {0, 1598, 4998}, {}, {},        {},           {1, 2, 3}},
            {phrase("Pork Chop"),                     "T10_S_MeatRaw.png",         1,  {0, 1099, 3299}, {8, 10, 12}},
            {phrase("Bread"),                         "T10_S_SandwichBread.png",   2,  {0, 799, 3798},  {8, 10, 12}},
            {phrase("Chocolate Syrup With Apple"),    "T10_M_AppleMaker.png",      9,  {0, 1498, 3999}, {}, {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Pineapple and Barry"),           "T10_S_MeatPineapple.png",   4,  {0, 899, 3198},  {3, 5, 7}},
            {phrase("Christmas Smoothie Glass"),      "T10_M_FaludaGlass.png",     1,  {0, 1298, 3199}, {10, 12, 14}},
            {phrase("Egg"),                           "T10_S_SandwichEgg.png",     6,  {0, 1199, 2798}, {3, 5, 7}},
            {phrase("Chopped Sage"),                  "T10_S_MeatVeg.png",         11, {0, 999, 2999},  {2, 4, 6}},
            {phrase("Green Chutney"),                 "T10_S_SandwichGSauce.png",  13, {0, 799, 2498},  {3, 4, 6}},
            {phrase("Christmas Caramel Apple Plate"), "T10_M_ApplePlate.png",      9,  {0, 1598, 3598}, {9, 11, 13}},
            {phrase("Gems"),                          "T10_S_AppleTopping.png",    16, {0, 1799},       {2, 4}},
        },
        .recipes = {
            {"Christmas Smoothie",                                    "T10_R_Faluda.png",            1,  {kSmoothieGlass}},
            {"Christmas Bento Lamon",                                 "T10_R_Sandwich.png",          2,  {kBread},                       kSandwichPlate},
            {"Christmas Bento Lamon With Egg",                        "T10_R_SandwichEgg.png",       6,  {kBread, kEgg},                 kSandwichPlate},
            {"Christmas Bento Lamon With Chutney",                    "T10_R_SandwichGSauce.png",    13, {kBread, kChutney},             kSandwichPlate},
            {"Christmas Bento Lamon With Egg And Chutney",            "T10_R_SandwichEggGSauce.png", 13, {kBread, kEgg, kChutney},       kSandwichPlate},
            {"Pork Steaks",                                           "T10_R_Meat.png",              1,  {kPorkChop},                    kSteakPlate},
            {"Pork Steaks With Chopped Sage",                         "T10_R_MeatVeg.png",           11, {kPorkChop, kSage},             kSteakPlate},
            {"Pork Steaks With Pineapple and Barry",                  "T10_R_MeatPineapple.png",     4,  {kPorkChop, kPineapple},        kSteakPlate},
            {"Pork Steaks With Chopped Sage And Pineapple and Barry", "T10_R_MeatVegPineapple.png",  11, {kPorkChop, kSage, kPineapple}, kSteakPlate},
            {"Christmas Caramel Apple",                               "T10_R_Apple.png",             9,  {kApplePlate}},
            {"Christmas Caramel Apple With Gems",                     "T10_R_AppleTopping.png",      16, {kApplePlate, kGems}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 1, 0, 1, 1, 1, 0, 1,
                     0, 1, 0, 2, 0, 0, 1, 1, 2, 0,
                     2, 0, 1, 2, 0, 1, 2, 1, 0, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {8, 11, 15, 16, 19, 23, 28},
        .extraShifts = {1, 19, 24},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {209, 232}, {385, 232}, {563, 232}, {739, 232}, {914, 232},
                  {209, 32}, {385, 32}, {563, 32}, {739, 32}, {914, 32}},
        .pictureLifts = {{kPan, -10}},
    };
}
// clang-format on

}  // namespace

T10_Cfg::T10_Cfg() : RestaurantConfig(describeRestaurant()) {}
