/*
 * Holds the tables of restaurant 6, its items, recipes, level lists and card positions, and hands
 * them to the base class when the configuration is constructed. The rows carry no identifiers:
 * their position is what ties them to ItemId and RecipeId, and the kitchen then asks for
 * capacities and unlocked recipes by those names. The shift rows come from shifts(), so they are
 * not part of the literal here.
 */
#include "restaurants/r06/t6_cfg.h"

using namespace r06;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // Rows must stay in the order of the enums: the row for the griller is second because kGriller
    // is 1. A list of three goes by upgrade level, so the griller costs nothing at first, then
    // 1798 for a cooking time of 5 and room for two. An item with an empty capacity cannot size a
    // group of stations. A recipe opens with the last of its ingredients: the sizzler with rice
    // and vegetable needs 3, 7 and 11, so it opens at 11. The fifteen cards match the fifteen
    // items, the forty values of keyIndex the forty levels, and kFacts repeats the counts of items
    // and recipes, so change them together.
    return {
        .truck = r06::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Waffle Machine"),         "T6Ice_M_WaffleMachine.png",   1,  {0, 1999, 4799}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Griller"),                "T6Ice_M_FishGrill.png",       3,  {0, 1798, 4498}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Boozy Cherry Pop Maker"), "T6Ice_M_JuiceMachine.png",    1,  {0, 2499, 5199}, {},         {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Waffle Plate"),           "T6Ice_M_WafflePlate.png",     1,  {0, 1799, 4399}, {},         {},        {},           {1, 2, 3}},
            {phrase("Sizzler Plate"),          "T6Ice_M_FishPlate.png",       3,  {0, 1599, 3998}, {},         {},        {},           {1, 2, 3}},
            {phrase("Waffle Raw"),             "T6Ice_M_WaffleStorage.png",   1,  {0, 1598, 4198}, {6, 8, 10}},
            {phrase("Fish Raw"),               "T6Ice_M_FishStorage.png",     3,  {0, 1599, 3998}, {6, 8, 10}},
            {phrase("Chocolate"),              "T6Ice_M_WaffleChocolate.png", 5,  {0, 1198, 3299}, {3, 5, 7}},
            {phrase("Rice"),                   "T6Ice_M_FishRice.png",        7,  {0, 1199, 3398}, {3, 5, 7}},
            {phrase("Boozy Cherry Pop Glass"), "T6Ice_M_JuiceGlass.png",      1,  {0, 2198, 4399}, {7, 9, 11}},
            {phrase("Vegetable"),              "T6Ice_M_FishVeggi.png",       11, {0, 1398, 3198}, {2, 4, 6}},
            {phrase("Jelly Oven"),             "T6Ice_M_JellyOven.png",       20, {0, 2199, 4799}, {},         {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Vanila IceCream"),        "T6Ice_M_WaffleIceCream.png",  9,  {0, 1398, 3099}, {2, 4, 6}},
            {phrase("Jelly Plate"),            "T6Ice_M_JellyPlate.png",      20, {0, 1999, 3998}, {6, 8, 10}},
            {phrase("Rice Maker"),             "T6Ice_M_FishRiceMaker.png",   7,  {0, 1198, 2998}, {},         {6, 4, 3}, {},           {1, 2, 3}},
        },
        .recipes = {
            {"Waffle",                             "T6Ice_R_Waffle.png",          1,  {kRawWaffle},                        kWafflePlate},
            {"Waffle With Chocolate",              "T6Ice_R_WaffleChocklate.png", 5,  {kRawWaffle, kChocolate},            kWafflePlate},
            {"Waffle With Vanila IceCream",        "T6Ice_R_WaffleIcecream.png",  9,  {kRawWaffle, kIceCream},             kWafflePlate},
            {"Waffle With Chocolate and IceCream", "T6Ice_R_WaffleChocoIce.png",  9,  {kRawWaffle, kChocolate, kIceCream}, kWafflePlate},
            {"Boozy Cherry Pop",                   "T6Ice_R_Juice.png",           1,  {kPopGlass}},
            {"Jelly",                              "T6Ice_R_Jelly.png",           20, {kJellyPlate}},
            {"Sizzler",                            "T6Ice_R_Fish.png",            3,  {kRawFish},                          kSizzlerPlate},
            {"Sizzler With Rice",                  "T6Ice_R_FishRice.png",        7,  {kRawFish, kRice},                   kSizzlerPlate},
            {"Sizzler With Vegetable",             "T6Ice_R_FishVeggi.png",       11, {kRawFish, kVegetable},              kSizzlerPlate},
            {"Sizzler With Rice and Vegetable",    "T6Ice_R_FishVeggiRice.png",   11, {kRawFish, kRice, kVegetable},       kSizzlerPlate},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 0, 1, 0, 1, 0, 2,
                     2, 2, 1, 0, 0, 1, 0, 2, 0, 1,
                     1, 1, 1, 0, 2, 1, 0, 1, 0, 1,
                     1, 1, 0, 1, 2, 0, 1, 2, 2, 0},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {6, 10, 23, 34, 36, 38, 40},
        .extraShifts = {5, 19, 22, 31},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {209, 232}, {385, 232}, {563, 232}, {739, 232}, {914, 232},
                  {209, 32}, {385, 32}, {563, 32}, {739, 32}, {914, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built once as a temporary and passed on; the class adds no state or behaviour of
// its own in this constructor.
T6_Cfg::T6_Cfg() : RestaurantConfig(describeRestaurant()) {}
