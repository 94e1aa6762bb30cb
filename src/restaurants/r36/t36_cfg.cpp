/*
 * Builds the fixed tables of restaurant 36, its items, recipes, shifts, key table and card places,
 * and hands them to the shared RestaurantConfig base. One free function assembles them as a single
 * value, and the constructor passes that value on, so nothing here changes once the object is
 * made. Recipes name their ingredients by the ItemId constants of the header, which tie a recipe
 * to its item rows. The shift rows come from shifts(), and the truck number from the constant that
 * kFacts uses too.
 */
#include "restaurants/r36/t36_cfg.h"

using namespace r36;

namespace {

// A moon fill is priced by its dough and its toppings, nachos by their chips and toppings, a chocolate bowl by its
// chocolate and fruit, and a mocktail by its glass. The ovens and the pan burn; the jug never does.
// clang-format off
RestaurantTables describeRestaurant() {
    // Item rows stand in ItemId order and recipe rows in RecipeId order, so a row added or moved
    // here needs the same change in its enum; kFacts repeats the counts, 18 and 25. Within a row,
    // lists that aren't empty run in step by upgrade, the first costing 0: the pan's second costs
    // 2100, cooks in 5, burns in 19 and holds 2. A recipe's level is the highest among its
    // ingredients: the Moon Fill Combo needs 1, 5, 11 and 16, so 16. Three bases with every mix of
    // three toppings give 3 x 8 recipes, and the mocktail makes 25.
    return {
        .truck = r36::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Strawberry"),       "T36_S_Strawberry.png",  21, {0, 2300},       {2, 4}},
            {phrase("Cheese"),           "T36_S_Cheese.png",      7,  {0, 1800, 4400}, {4, 5, 6}},
            {phrase("Olive"),            "T36_S_Olive.png",       20, {0, 2800},       {3, 4}},
            {phrase("Kiwi"),             "T36_S_Kiwi.png",        16, {0, 2300},       {2, 3}},
            {phrase("Tomato Sauce"),     "T36_S_TomatoSauce.png", 15, {0, 1800, 4300}, {3, 4, 5}},
            {phrase("Blueberry"),        "T36_S_Blueberry.png",   18, {0, 2500},       {3, 4}},
            {phrase("MoonFill Raw"),     "T36_S_MoonFillRaw.png", 1,  {0, 1800, 4500}, {7, 8, 9}},
            {phrase("Cream"),            "T36_S_Cream.png",       13, {0, 2100, 3800}, {4, 5, 6}},
            {phrase("Strawberry Sauce"), "T36_S_SauceBottle.png", 5,  {0, 1800, 4200}, {3, 4, 5}},
            {phrase("Chocolate Rose"),   "T36_S_Rose.png",        11, {0, 2400},       {2, 3}},
            {phrase("MoonFill Oven"),    "T36_M_MoonFillOven.png", 1, {0, 2300, 6000}, {},        {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Oven"),             "T36_M_ChocoOven.png",   9,  {0, 2200, 5300}, {},        {5, 4, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Mocktail Container"), "T36_M_Jug.png",       1,  {0, 1800, 5800}, {},        {6, 5, 4}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Fry Pan"),          "T36_M_NachoPan.png",    3,  {0, 2100, 7000}, {},        {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("MoonFill Plate"),   "T36_S_MoonFillPlate.png", 1, {0, 1800, 5000}, {},       {},        {},           {1, 2, 3}},
            {phrase("Chocolate Raw"),    "T36_S_ChocoRaw.png",    9,  {0, 2100, 4400}, {7, 8, 9}},
            {phrase("Nachos Raw"),       "T36_S_NachosRaw.png",   3,  {0, 2200, 4200}, {5, 6, 7}},
            {phrase("Glass"),            "T36_S_Glass.png",       1,  {0, 2200, 5200}, {6, 8, 10}},
        },
        .recipes = {
            {"Moon Fill",                                "T36_R_MoonFill.png",          1,  {kMoonFillRaw}},
            {"Moon Fill With Strawberry Sauce",          "T36_R_MoonFillSauce.png",     5,  {kMoonFillRaw, kStrawberrySauce}},
            {"Moon Fill With Strawberry Sauce And Kiwi", "T36_R_MoonFillSauceKiwi.png", 16, {kMoonFillRaw, kStrawberrySauce, kKiwi}},
            {"Moon Fill With Strawberry Sauce And Rose", "T36_R_MoonFillSauceRose.png", 11, {kMoonFillRaw, kStrawberrySauce, kChocolateRose}},
            {"Moon Fill Combo",                          "T36_R_MoonFillCombo.png",     16, {kMoonFillRaw, kStrawberrySauce, kChocolateRose, kKiwi}},
            {"Moon Fill With Kiwi",                      "T36_R_MoonFillKiwi.png",      16, {kMoonFillRaw, kKiwi}},
            {"Moon Fill With Rose",                      "T36_R_MoonFillRose.png",      11, {kMoonFillRaw, kChocolateRose}},
            {"Moon Fill With Rose And Kiwi",             "T36_R_MoonFillRoseKiwi.png",  16, {kMoonFillRaw, kChocolateRose, kKiwi}},
            {"Mocktail",                                 "T36_R_Mocktail.png",          1,  {kGlass}},
            {"Nachos",                                   "T36_R_Nachos.png",            3,  {kNachosRaw}},
            {"Nachos With Cheese",                       "T36_R_NachosCheese.png",      7,  {kNachosRaw, kCheese}},
            {"Nachos With Cheese And Tomato Sauce",      "T36_R_NachosCheeseTomato.png", 15, {kNachosRaw, kCheese, kTomatoSauce}},
            {"Nachos With Olive",                        "T36_R_NachosOlive.png",       20, {kNachosRaw, kOlive}},
            {"Nachos With Olive And Cheese",             "T36_R_NachosOliveCheese.png", 20, {kNachosRaw, kOlive, kCheese}},
            {"Nachos Combo",                             "T36_R_NachosCombo.png",       20, {kNachosRaw, kOlive, kCheese, kTomatoSauce}},
            {"Nachos With Olive And Tomato Sauce",       "T36_R_NachosOliveTomato.png", 20, {kNachosRaw, kOlive, kTomatoSauce}},
            {"Nachos With Tomato Sauce",                 "T36_R_NachosTomato.png",      15, {kNachosRaw, kTomatoSauce}},
            {"Choco Bowl",                               "T36_R_Choco.png",             9,  {kChocolateRaw}},
            {"Choco Bowl With Strawberry",               "T36_R_ChocoStrawberry.png",   21, {kChocolateRaw, kStrawberry}},
            {"Choco Bowl With Strawberry And Blueberry", "T36_R_ChocoStrawberryBlueberry.png", 21, {kChocolateRaw, kStrawberry, kBlueberry}},
            {"Choco Bowl With Blueberry",                "T36_R_ChocoBlueberry.png",    18, {kChocolateRaw, kBlueberry}},
            {"Choco Bowl With Cream",                    "T36_R_ChocoCream.png",        13, {kChocolateRaw, kCream}},
            {"Choco Bowl With Cream And Strawberry",     "T36_R_ChocoCreamStrawberry.png", 21, {kChocolateRaw, kCream, kStrawberry}},
            {"Choco Bowl With Cream And Blueberry",      "T36_R_ChocoCreamBlueberry.png", 18, {kChocolateRaw, kCream, kBlueberry}},
            {"Choco Bowl Combo",                         "T36_R_ChocoCombo.png",        21, {kChocolateRaw, kCream, kStrawberry, kBlueberry}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 1, 2, 2, 1, 1, 2, 1, 2, 0,
                     2, 1, 1, 2, 1, 2, 1, 0, 2, 2,
                     1, 2, 2, 1, 1, 2, 1, 2, 1, 2},
        .keyStations = {10, 20, 30},
        // The hard table repeats the key table, whose values never mark a third shift, so no shift is hard; and
        // there are no extra shifts.
        .hardLevels = {},
        .extraShifts = {},
        .cards = {{190, 440}, {350, 440}, {510, 440}, {670, 440}, {830, 440}, {990, 440},
                  {190, 242}, {350, 242}, {510, 242}, {670, 242}, {830, 242}, {990, 242},
                  {190, 39}, {350, 39}, {510, 39}, {670, 39}, {830, 39}, {990, 39}},
    };
}
// clang-format on

}  // namespace

// The tables are built before the base constructor runs, while no part of this object exists yet.
// That works because describeRestaurant is a free function that reads only constants and shifts();
// it must not come to depend on members of this class or its base. The class adds no fields or
// overrides, so whatever sets this restaurant apart in its configuration has to go through the
// returned tables. Each T36_Cfg made builds them afresh, so keep one rather than making it again
// for every lookup.
T36_Cfg::T36_Cfg() : RestaurantConfig(describeRestaurant()) {}
