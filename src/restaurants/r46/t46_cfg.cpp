/*
 * Fills in the tables that restaurant 46 is played from, covering items, upgrades, recipes and
 * level rules, and passes them to the shared config base as one value. Nothing here cooks: the
 * kitchen class asks by the same constants whether a dish is unlocked and how much a station
 * holds, so a changed row alters play without a change there. Item rows carry no constant of their
 * own, so their order has to stay in step with the constants that the recipes use. Each recipe
 * opens at the highest unlock level among its ingredients; moving an ingredient's level means
 * moving its recipes too.
 */
#include "restaurants/r46/t46_cfg.h"

using namespace r46;

namespace {

// A sour pork is priced by its pork and its rest in the storage, a beaver tail by its dough and toppings, a cake by its
// layers, cream and fruit, a soup by its bowl. The maker, the griller, the ovens and the soup pot burn; the cream maker
// never does. Upgrades cost half their listed prices.
// clang-format off
RestaurantTables describeRestaurant() {
    // Three-value columns run from the first upgrade level to the last, and the first price is 0,
    // so the price factor leaves it free: the griller's 7000 and 17000 become 3500 and 8500. An
    // empty brace keeps a column's place; without it the griller's cook times would land under
    // coins. Recipes count ingredients, not plate layers: cream is listed once even for three
    // sponges, though the kitchen lays three cream layers from one portion. At first level that
    // cake with strawberries comes to 3 x 8 + 30 + 20 = 74 coins of ingredients. The cream maker
    // has no capacity, as the kitchen fixes its run at three.
    return {
        .truck = r46::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Seasoned Liquid"),   "T46_I_Porkmaker.png",              1,  {0, 7500, 17500}, {},           {2, 2, 2}, {20, 19, 18}},
            {phrase("Griller"),           "T46_I_PorkRawReadyGriller.png",    1,  {0, 7000, 17000}, {},           {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Sour Pork Plate"),   "T46_I_PorkPlate.png",              1,  {0, 6500, 15000}, {},           {},        {},           {1, 2, 3}},
            {phrase("Oven"),              "T46_I_BeavertailsOven.png",        1,  {0, 8500, 20000}, {},           {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Beavertails Plate"), "T46_I_BeavertailsPlate.png",       1,  {0, 8000, 17000}, {},           {},        {},           {1, 2, 3}},
            {phrase("Soup Pot"),          "T46_I_SoupPot.png",                1,  {0, 8700, 18500}, {},           {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Soup Bowl"),         "T46_I_SoupCup.png",                1,  {0, 6000, 13000}, {15, 20, 25}},
            {phrase("Cake Cream Maker"),  "T46_I_GreenCakeCreamMaker.png",    8,  {0, 8900, 18000}, {30, 40, 50}, {6, 4, 2}, {0, 0, 0}},
            {phrase("Beavertails Raw"),   "T46_I_BeavertailsRaw.png",         1,  {0, 6500, 10000}, {15, 20, 25}},
            {phrase("Greeny Bread"),      "T46_I_GreenCakeRaw.png",           8,  {0, 7000, 12000}, {8, 10, 12}},
            {phrase("Pork"),              "T46_I_PorkRaw.png",                1,  {0, 6800, 14000}, {5, 7, 9}},
            {phrase("Marshmallow"),       "T46_I_BeavertailsMarshmellow.png", 3,  {0, 8000, 14000}, {27, 36, 45}},
            {phrase("Mixed Fruit"),       "T46_I_GreenCakeStrawberry.png",    16, {0, 7000, 14000}, {20, 30, 40}},
            {phrase("Raw Storage"),       "T46_I_PorkRawreadyPlate.png",      1,  {0, 6500, 15000}, {12, 15, 18}},
            {phrase("Banana"),            "T46_I_BeavertailsBanana.png",      26, {0, 8000, 14000}, {50, 70, 90}},
        },
        .upgradePlan = {{3, 16, 29}, {4, 17, 35}, {5, 17, 32}, {8, 19, 26}, {8, 19, 32}, {10, 21, 28}, {11, 23, 29},
                        {12, 24, 33}, {14, 27, 36}, {15, 31, 38}, {18, 29, 37}, {20, 32, 38}, {26, 33, 39},
                        {25, 28, 38}, {30, 34, 39}},
        .recipes = {
            {"Beavertails With Marshmallow and Banana",      "T46_R_BeavertailsBoth.png",       26, {kTailDough, kMarshmallow, kBanana}},
            {"Beavertails With Marshmallow",                 "T46_R_BeavertailsMarshmello.png", 3,  {kTailDough, kMarshmallow}},
            {"Beavertails With Banana",                      "T46_R_BeavertailsBanana.png",     26, {kTailDough, kBanana}},
            {"Beavertails",                                  "T46_R_Beavertails.png",           1,  {kTailDough}},
            {"Sour Pork",                                    "T46_R_Pork.png",                  1,  {kPork, kRawStorage}},
            {"Green Forest Cake",                            "T46_R_Cake1.png",                 8,  {kGreenBread}},
            {"Green Forest Cake",                            "T46_R_Cake2.png",                 8,  {kGreenBread, kGreenBread}},
            {"Green Forest Cake",                            "T46_R_Cake3.png",                 8,  {kGreenBread, kGreenBread, kGreenBread}},
            {"Green Forest Cake With Cream",                 "T46_R_Cake1Cream.png",            8,  {kGreenBread, kCreamMaker}},
            {"Green Forest Cake With Cream",                 "T46_R_Cake2Cream.png",            8,  {kGreenBread, kGreenBread, kCreamMaker}},
            {"Green Forest Cake With Cream",                 "T46_R_Cake3Cream.png",            8,  {kGreenBread, kGreenBread, kGreenBread, kCreamMaker}},
            {"Green Forest Cake With Strawberry",            "T46_R_Cake1Strawberry.png",       16, {kGreenBread, kFruit}},
            {"Green Forest Cake With Strawberry",            "T46_R_Cake2Strawberry.png",       16, {kGreenBread, kGreenBread, kFruit}},
            {"Green Forest Cake With Strawberry",            "T46_R_Cake3Strawberry.png",       16, {kGreenBread, kGreenBread, kGreenBread, kFruit}},
            {"Green Forest Cake With Cream And Strawberry",  "T46_R_Cake1Both.png",             16, {kGreenBread, kCreamMaker, kFruit}},
            {"Green Forest Cake With Cream And Strawberry",  "T46_R_Cake2Both.png",             16, {kGreenBread, kGreenBread, kCreamMaker, kFruit}},
            {"Green Forest Cake With Cream And Strawberry",  "T46_R_Cake3Both.png",             16, {kGreenBread, kGreenBread, kGreenBread, kCreamMaker, kFruit}},
            {"Chicken Veg Soup",                             "T46_R_Soup.png",                  1,  {kSoupBowl}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 0, 1, 1, 0,
                     0, 1, 0, 1, 0, 0, 1, 0, 1, 0,
                     0, 0, 1, 0, 1, 0, 0, 1, 0, 1,
                     2, 0, 0, 2, 1, 0, 1, 1, 0, 2},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {6, 10, 23, 34, 36, 38, 40},
        .extraShifts = {5, 19, 22, 31},
        .cards = {{200, 432}, {380, 432}, {560, 432}, {740, 432}, {920, 432},
                  {200, 232}, {380, 232}, {560, 232}, {740, 232}, {920, 232},
                  {200, 32}, {380, 32}, {560, 32}, {740, 32}, {920, 32}},
        .rules = {.keepsStartBalance = true, .combosWithoutCoin = true},
        .upgradePriceFactor = 0.5f,
        .tipsMultiplier = 3,
        .comboMultiplier = 2,
        .dishCoins = 20,
        .customerLimitFromOrders = true,
        .firstDelayDrawn = {{2.5f, 3}},
        .unlockLevelsOnce = true,
    };
}
// clang-format on

}  // namespace

// The tables are complete before the base class is constructed, because its argument is evaluated
// first. The function that builds them is a free one and touches no member of this object, which
// does not exist yet at that point; keep it so if a table ever needs a computed value. Each
// construction builds the tables afresh, and the empty body adds nothing afterwards, so every
// setting passed here comes from that one function. The item rows, the upgrade plan and the card
// positions have fifteen entries each; a new item calls for a look at all three.
T46_Cfg::T46_Cfg() : RestaurantConfig(describeRestaurant()) {}
