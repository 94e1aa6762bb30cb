/*
 * Fills in the balance sheet of restaurant 37 as one aggregate: what can be bought, what the
 * dishes are made of, when things unlock and how levels pay. One function in the unnamed namespace
 * builds it all, and the config's constructor hands the result to its base class, so the class
 * adds no state or behaviour of its own. The item and recipe rows carry no id; their place in the
 * list is their only tie to ItemId and RecipeId in the header. The shift rows come from shifts(),
 * and everything else is written out here as literals.
 */
#include "restaurants/r37/t37_cfg.h"

using namespace r37;

namespace {

// A toast is priced by its bread, its chocolate and its fruit, a salmon by its fish and its toppings, the juice by its
// glass and the ice cream by its plate. Only the pans and the toasters burn.
// clang-format off
RestaurantTables describeRestaurant() {
    // The fields are designated initializers, which C++ requires in the order the struct declares
    // them. A new item or recipe needs its row at the same place as its enumerator, and the 18
    // items and 13 recipes are counted again in kFacts; upgradePlan and cards have 18 entries too,
    // and keyIndex has 40, one for each level. Where an item has three figures, they belong to its
    // three upgrade steps, the first costing 0. A recipe unlocks with its latest ingredient: the
    // toast combo needs bread (1), chocolate (1), banana (3) and kiwi (17), hence 17. Cheese,
    // planned at {32, 35, 38}, is bought up at 33, 36 and 39.
    return {
        .truck = r37::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Bread Plate"),       "T37_I_BreadPlate.png",     1,  {0, 4000, 10000}, {},           {},        {},           {1, 2, 3}},
            {phrase("Toaster"),           "T37_I_Toaster.png",        1,  {0, 4000, 14000}, {},           {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Choco Maker"),       "T37_I_ChocoMaker.png",     1,  {0, 5500, 9000},  {},           {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Fry Pan"),           "T37_I_FryPan.png",         1,  {0, 6000, 14000}, {},           {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Salmon Plate"),      "T37_I_SalmonPlate.png",    1,  {0, 5300, 9000},  {},           {},        {},           {1, 2, 3}},
            {phrase("Pineapple Cutter"),  "T37_I_PineappleCut.png",   6,  {0, 5200, 15000}, {},           {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Juice Jug"),         "T37_I_JuiceJug.png",       1,  {0, 5000, 18000}, {},           {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Bread Raw"),         "T37_I_BreadRaw.png",       1,  {0, 4500, 8000},  {25, 35, 45}},
            {phrase("ChocoBowl Storage"), "T37_I_ChocoStorage.png",   1,  {0, 4300, 7300},  {6, 10, 14}},
            {phrase("SalmonRaw"),         "T37_I_SalmonRaw.png",      1,  {0, 4400, 7800},  {15, 27, 39}},
            {phrase("Banana"),            "T37_I_Banana.png",         3,  {0, 3000, 6000},  {7, 9, 11}},
            {phrase("Fridge"),            "T37_I_Fridge.png",         10, {0, 4600, 19000}, {},           {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Juice Glass"),       "T37_I_JuiceGlass.png",     1,  {0, 4000, 7000},  {10, 15, 20}},
            {phrase("Green Chutney"),     "T37_I_GreenChutney.png",   8,  {0, 4000, 6000},  {4, 6, 8}},
            {phrase("IceCream Plate"),    "T37_I_IceCreamPlate.png",  10, {0, 4700, 7900},  {15, 20, 25}},
            {phrase("Pineapple Storage"), "T37_I_PineappleStore.png", 6,  {0, 3000, 5500},  {8, 15, 22}},
            {phrase("Kiwi"),              "T37_I_Kiwi.png",           17, {0, 4000, 6000},  {6, 8, 10}},
            {phrase("Cheese"),            "T37_I_Cheese.png",         21, {0, 4000, 6000},  {5, 7, 9}},
        },
        // Each item is planned to be bought up at local levels one past these, as the store keeps them.
        .upgradePlan = {
            {3, 18, 29},   {4, 17, 28},   {6, 17, 26},   {7, 21, 32},   {8, 22, 36},   {10, 23, 38},
            {11, 25, 39},  {13, 27, 37},  {13, 27, 39},  {14, 28, 38},  {14, 36, 39},  {15, 27, 36},
            {16, 26, 35},  {19, 33, 39},  {19, 29, 34},  {20, 30, 38},  {31, 34, 37},  {32, 35, 38},
        },
        .recipes = {
            {"Toast Bread With Chocolate And kiwi",           "T37_R_BreadChocoKiwi.png",          17, {kBreadRaw, kChocoStorage, kKiwi}},
            {"Toast Bread With Chocolate And Banana",         "T37_R_BreadChocoBanana.png",        3,  {kBreadRaw, kChocoStorage, kBanana}},
            {"Toast Bread Combo",                             "T37_R_BreadCombo.png",              17, {kBreadRaw, kChocoStorage, kKiwi, kBanana}},
            {"Toast Bread With Chocolate",                    "T37_R_BreadChoco.png",              1,  {kBreadRaw, kChocoStorage}},
            {"Salmon Fish",                                   "T37_R_Salmon.png",                  1,  {kSalmonRaw}},
            {"Salmon Fish With Pineapple",                    "T37_R_SalmonPineapple.png",         6,  {kSalmonRaw, kPineappleStorage}},
            {"Salmon Fish With Green Chutney",                "T37_R_SalmonGreen.png",             8,  {kSalmonRaw, kGreenChutney}},
            {"Salmon Fish With Cheese",                       "T37_R_SalmonCheese.png",            21, {kSalmonRaw, kCheese}},
            {"Salmon Fish With Pineapple And Green Chutney",  "T37_R_SalmonPineappleGreen.png",    8,  {kSalmonRaw, kPineappleStorage, kGreenChutney}},
            {"Salmon Fish With Pineapple And Cheese",         "T37_R_SalmonPineappleCheese.png",   21, {kSalmonRaw, kPineappleStorage, kCheese}},
            {"Salmon Fish With Green Chutney And Cheese",     "T37_R_SalmonGreenCheese.png",       21, {kSalmonRaw, kGreenChutney, kCheese}},
            {"Cherry Juice",                                  "T37_R_Juice.png",                   1,  {kJuiceGlass}},
            {"Ice Cream",                                     "T37_R_IceCream.png",                10, {kIceCreamPlate}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 0, 1, 1, 0,
                     0, 1, 0, 1, 0, 0, 1, 0, 1, 0,
                     0, 0, 1, 0, 1, 0, 0, 1, 0, 1,
                     2, 0, 0, 2, 1, 0, 1, 1, 0, 2},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {6, 10, 23, 34, 36, 38, 40},
        .extraShifts = {5, 19, 22, 31},
        .cards = {{185, 440}, {340, 440}, {495, 440}, {650, 440}, {805, 440}, {960, 440},
                  {185, 242}, {340, 242}, {495, 242}, {650, 242}, {805, 242}, {960, 242},
                  {185, 36},  {340, 36},  {495, 36},  {650, 36},  {805, 36},  {960, 36}},
        // Coin goals are set high and scaled down; every other goal pays a fixed sum a dish, and tips and combos
        // pay more than elsewhere.
        .tipsMultiplier = 3,
        .comboMultiplier = 2,
        .coinGoalScale = 0.3,
        .dishCoins = 50,
        .customerLimitFromOrders = true,
        .firstDelayDrawn = {{2.5f, 3}},
        .patienceKept = {{5, 45, 25}},
        .intervalKept = {{1, 7, 3}},
    };
}
// clang-format on

}  // namespace

// The tables are built while the base class is being constructed, before any member of this class
// could be used; that works because describeRestaurant() is a free function that needs no object.
// Keep it so: a member function called here would run on a base that does not exist yet. Each
// construction builds the tables afresh. The shift rows arrive as a span, which only points at
// them, so they must outlive whatever reads them through it.
T37_Cfg::T37_Cfg() : RestaurantConfig(describeRestaurant()) {}
