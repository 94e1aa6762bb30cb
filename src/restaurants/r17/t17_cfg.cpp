/*
 * Fills in the tables of restaurant 17: what its items cost and earn, how long they cook, which of
 * them make up each dish, and where their cards stand. The constructor has describeRestaurant
 * build the tables and hands them to the base class. Item and recipe rows carry no ids; they stand
 * in the order of ItemId and RecipeId, the ids by which the ingredient lists and the kitchen's
 * stations name them. Ingredients are the foods alone, so a roll lists its dough but not its oven
 * or plate.
 */
#include "restaurants/r17/t17_cfg.h"

using namespace r17;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // The figures in braces run by upgrade level, the first at price 0: the oven cooks in 7, then
    // 5, then 3. Where a row has both prices and coins, it has as many of one as of the other.
    // Capacity stops at 3 because the kitchen lays out three places for each family that takes its
    // capacity from here. A recipe unlocks at the highest level among its ingredients: coffee 6,
    // cream 8 and egg 15 give 15. The machine and plate behind a food unlock with it, as pan,
    // sausage plate and storage do at 3. The 16 cards match the 16 items in number.
    return {
        .truck = r17::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Oven"),                "T17_M_CROven.png",   1,  {0, 2199, 6999}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Pan"),                 "T17_M_SSPan.png",    3,  {0, 2499, 5998}, {},          {6, 4, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Crescent Roll Plate"), "T17_S_CRPlate.png",  1,  {0, 1799, 4498}, {},          {},        {},           {1, 2, 3}},
            {phrase("Mixture"),             "T17_M_KMMixer.png",  1,  {0, 1999, 6998}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Cookie Oven"),         "T17_M_CKOven.png",   13, {0, 1998, 6999}, {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Sausage Plate"),       "T17_S_SSPlate.png",  3,  {0, 2198, 4998}, {},          {},        {},           {1, 2, 3}},
            {phrase("Kiwi Mojito"),         "T17_S_KMPlate.png",  1,  {0, 2399, 2998}, {6, 8, 10}},
            {phrase("Roll Dough"),          "T17_S_CRRaw.png",    1,  {0, 1499, 3998}, {8, 10, 12}},
            {phrase("Sausage Storage"),     "T17_S_SSStorage.png", 3, {0, 1999, 3499}, {8, 10, 12}},
            {phrase("Yellow Sauce"),        "T17_S_SSYSauce.png", 10, {0, 3499},       {2, 4}},
            {phrase("Cookie Bowl"),         "T17_S_CKPlate.png",  13, {0, 2798},       {2, 4}},
            {phrase("Cream"),               "T17_S_CRCream.png",  8,  {0, 1499, 3199}, {1, 3, 5}},
            {phrase("Coffee"),              "T17_S_CRCoffee.png", 6,  {0, 1298, 2999}, {2, 4, 6}},
            {phrase("Red Sauce"),           "T17_S_SSRSauce.png", 5,  {0, 2498},       {2, 4}},
            {phrase("Kiwi"),                "T17_S_CRKiwi.png",   1,  {0, 1998},       {2, 4}},
            {phrase("Egg"),                 "T17_S_CREgg.png",    15, {0, 1699, 3399}, {1, 3, 5}},
        },
        .recipes = {
            {"Kiwi Mojito",                              "T17_R_KiwiMojito.png",            1,  {kMojitoGlass}},
            {"Blueberry Cookies",                        "T17_R_Cookies.png",               13, {kCookieBowl}},
            {"Crescent Roll",                            "T17_R_CRoll.png",                 1,  {kRollDough}},
            {"Crescent Roll With Cream",                 "T17_R_CRollCream.png",            8,  {kRollDough, kCream}},
            {"Crescent Roll With Cream And Kiwi",        "T17_R_CRollCreamKiwi.png",        8,  {kRollDough, kCream, kKiwi}},
            {"Crescent Roll With Cream And Egg",         "T17_R_CRollCreamEgg.png",         15, {kRollDough, kCream, kEgg}},
            {"Crescent Roll With Coffee",                "T17_R_CRollCoffee.png",           6,  {kRollDough, kCoffee}},
            {"Crescent Roll With Coffee And Cream",      "T17_R_CRollCoffeeCream.png",      8,  {kRollDough, kCoffee, kCream}},
            {"Crescent Roll With Coffee Cream And Kiwi", "T17_R_CRollCoffeeCreamKiwi.png",  8,  {kRollDough, kCoffee, kCream, kKiwi}},
            {"Crescent Roll With Coffee Cream And Egg",  "T17_R_CRollCoffeeCreamEgg.png",   15, {kRollDough, kCoffee, kCream, kEgg}},
            {"Crescent Roll With Coffee And Kiwi",       "T17_R_CRollCoffeeKiwi.png",       6,  {kRollDough, kCoffee, kKiwi}},
            {"Crescent Roll With Coffee And Egg",        "T17_R_CRollCoffeeEgg.png",        15, {kRollDough, kCoffee, kEgg}},
            {"Crescent Roll With Kiwi",                  "T17_R_CRollKiwi.png",             1,  {kRollDough, kKiwi}},
            {"Crescent Roll With Egg",                   "T17_R_CRollEgg.png",              15, {kRollDough, kEgg}},
            {"Sausage",                                  "T17_R_Sausage.png",               3,  {kSausageStorage}},
            {"Sausage With Yellow Sauce",                "T17_R_SausageYSauce.png",         10, {kSausageStorage, kYellowSauce}},
            {"Sausage With Red Sauce",                   "T17_R_SausageRSauce.png",         5,  {kSausageStorage, kRedSauce}},
            {"Sausage With Yellow And Red Sauce",        "T17_R_SausageRYSauce.png",        10, {kSausageStorage, kYellowSauce, kRedSauce}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 2, 1, 0, 1, 2, 1,
                     1, 1, 0, 2, 0, 1, 1, 1, 0, 0,
                     2, 1, 0, 1, 0, 2, 1, 2, 1, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {10, 13, 30},
        .extraShifts = {10, 12, 26},
        .cards = {{209, 432}, {384, 432}, {559, 432}, {734, 432}, {909, 432},
                  {180, 232}, {330, 232}, {480, 232}, {630, 232}, {780, 232}, {930, 232},
                  {209, 32}, {384, 32}, {559, 32}, {734, 32}, {909, 32}},
    };
}
// clang-format on

}  // namespace

// The tables come from a free function that runs before the base class is constructed, so they
// can't depend on the state of this object. The class adds no members or overrides, which leaves
// that one argument to set this restaurant apart. Each construction builds the tables afresh and
// calls shifts() again.
T17_Cfg::T17_Cfg() : RestaurantConfig(describeRestaurant()) {}
