/*
 * Supplies restaurant 43's whole rule set as data: items with their three upgrade tiers, recipes
 * built from those items, the level plan and the scoring factors. One function assembles it and
 * the constructor passes it to RestaurantConfig, so changing the balance of this restaurant means
 * editing table rows and not logic. Recipes refer to items by id, which ties the two tables
 * together: an ingredient's unlock level limits when its dishes can appear, and its coins bear on
 * what they earn. The function sits in an unnamed namespace because restaurant 42 has one of the
 * same name and signature, and the two would otherwise clash when linked.
 */
#include "restaurants/r43/t43_cfg.h"

using namespace r43;

namespace {

// A noodle dish is priced by its noodles, meat and sausage, an egg dish by its egg and what lies on it, a pastry by
// its plate and a drink by its glass and its orange. The pans and the cooker burn; the drink pot and the cake never do.
// A plain "Cooker" reads as a rice cooker in the other languages, so this one's translations are its own.
// clang-format off
RestaurantTables describeRestaurant() {
    // Each recipe's level equals the highest unlock level among its ingredients, so moving an
    // item's level means revisiting its dishes: egg with tikki, tomato and lemon needs 1, 4, 18
    // and 1, hence 18. Stations and the noodle plate carry no coins. Noodles 10, meat 20 and
    // sausage 10 add up to 40 at the first tier and to 80 at the last, while a pastry has just its
    // plate's 16 to 32, as the cake is a station. Ingredient rows stop after the coins, leaving
    // cook, burn and capacity empty. The 17 items need 17 upgradePlan rows and 17 cards, laid out
    // five, six and six.
    return {
        .truck = 43,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Egg Pan"),       "T43_I_EggPan.png",       1,  {0, 8000, 17500}, {},           {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phraseIn("the pot that boils noodles", "Cooker"), "T43_I_NoodleCooker.png", 1,  {0, 8200, 18000}, {},           {3, 2, 1}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Noodle Plate"),  "T43_I_NoodlePlate.png",  1,  {0, 5000, 8000},  {},           {},        {},           {1, 2, 3}},
            {phrase("Tikki Pan"),     "T43_I_TikkiPan.png",     4,  {0, 8500, 19000}, {},           {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Meat Raw"),      "T43_I_MeatRaw.png",      1,  {0, 5200, 8200},  {20, 30, 40}},
            {phrase("Drink Pot"),     "T43_I_DrinkPot.png",     1,  {0, 8600, 20000}, {},           {6, 4, 2}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Egg Storage"),   "T43_I_EggStorage.png",   1,  {0, 6400, 8400},  {10, 20, 30}},
            {phrase("Lemon"),         "T43_I_Lemon.png",        1,  {0, 4400, 6400},  {9, 12, 15}},
            {phrase("Cake"),          "T43_I_Cake.png",         8,  {0, 9000, 21000}, {},           {6, 4, 2}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Noodle Raw"),    "T43_I_NoodleRaw.png",    1,  {0, 4500, 6500},  {10, 15, 20}},
            {phrase("Tikki Storage"), "T43_I_TikkiStorage.png", 4,  {0, 5600, 8600},  {12, 16, 20}},
            {phrase("Glass"),         "T43_I_DrinkGlass.png",   1,  {0, 5800, 8800},  {10, 15, 20}},
            {phrase("Pastry Plate"),  "T43_I_PastryPlate.png",  8,  {0, 6000, 9000},  {16, 24, 32}},
            {phrase("Beans"),         "T43_I_Beans.png",        10, {0, 5200, 7200},  {7, 10, 13}},
            {phrase("Sausage"),       "T43_I_Sausage.png",      12, {0, 4800, 6800},  {10, 15, 20}},
            {phrase("Orange"),        "T43_I_Orange.png",       16, {0, 5600, 7600},  {9, 12, 15}},
            {phrase("Tomato"),        "T43_I_Tomato.png",       18, {0, 5500, 7500},  {8, 11, 14}},
        },
        .upgradePlan = {
            {4, 20, 28},  {6, 18, 26},  {7, 18, 25},  {9, 21, 30},  {10, 26, 33}, {11, 22, 29},
            {12, 21, 29}, {12, 30, 37}, {13, 24, 33}, {14, 31, 36}, {14, 23, 31}, {15, 25, 32},
            {16, 26, 35}, {27, 32, 37}, {27, 32, 37}, {28, 33, 38}, {29, 34, 39},
        },
        .recipes = {
            {"Cherry Juice",                    "T43_R_Drink.png",               1,  {kGlass}},
            {"Orange",                          "T43_R_DrinkOrange.png",         16, {kOrange, kGlass}},
            {"Noodle",                          "T43_R_Noodle.png",              1,  {kNoodleRaw, kMeatRaw}},
            {"Noodle With Sausage",             "T43_R_NoodleSausage.png",       12, {kNoodleRaw, kMeatRaw, kSausage}},
            {"Pastry",                          "T43_R_Pastry.png",              8,  {kPastryPlate}},
            {"Egg With Tomato",                 "T43_R_EggTomato.png",           18, {kEggStorage, kTomato}},
            {"Egg With Tikki And Tomato",       "T43_R_EggTikkiTomato.png",      18, {kEggStorage, kTikkiStorage, kTomato}},
            {"Egg With Tikki Tomato And Lemon", "T43_R_EggTikkiTomatoLemon.png", 18, {kEggStorage, kTikkiStorage, kTomato, kLemon}},
            {"Egg With Beans",                  "T43_R_EggBeans.png",            10, {kEggStorage, kBeans}},
            {"Egg With Lemon",                  "T43_R_EggLemon.png",            1,  {kEggStorage, kLemon}},
            {"Egg With Beans And Lemon",        "T43_R_EggBeanLemon.png",        10, {kEggStorage, kBeans, kLemon}},
            {"Egg With Tikki",                  "T43_R_EggTikki.png",            4,  {kEggStorage, kTikkiStorage}},
            {"Egg With Tikki And Lemon",        "T43_R_EggTikkiLemon.png",       4,  {kEggStorage, kTikkiStorage, kLemon}},
            {"Egg With Tikki And Beans",        "T43_R_EggTikkiBean.png",        10, {kEggStorage, kTikkiStorage, kBeans}},
            {"Egg With Tikki Beans And Lemon",  "T43_R_EggTikkiBeanLemon.png",   10, {kEggStorage, kTikkiStorage, kBeans, kLemon}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 0, 1, 1, 0,
                     0, 1, 0, 1, 0, 0, 1, 0, 1, 0,
                     0, 0, 1, 0, 1, 0, 0, 1, 0, 1,
                     2, 0, 0, 2, 1, 0, 1, 1, 0, 2},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {10, 12, 27, 28, 30, 36, 38},
        .extraShifts = {9, 18, 27, 39},
        .cards = {{209, 432}, {384, 432}, {559, 432}, {734, 432}, {909, 432},
                  {180, 232}, {330, 232}, {480, 232}, {630, 232}, {780, 232}, {930, 232},
                  {180, 32}, {330, 32}, {480, 32}, {630, 32}, {780, 32}, {930, 32}},
        .tipsMultiplier = 5,
        .comboMultiplier = 4,
        .likeGoalScale = 0.9,
        .timeLimitScale = 1.1,
        .dishCoins = 50,
        .customerLimitFromOrders = true,
        .firstDelayDrawn = {{2.5f, 3}},
    };
}
// clang-format on

}  // namespace

// Runs describeRestaurant() once per object and gives the result to the base as a temporary. The
// work happens in the base's initialiser, before any member of T43_Cfg itself exists, which is why
// the tables come from a free function that needs no object.
T43_Cfg::T43_Cfg() : RestaurantConfig(describeRestaurant()) {}
