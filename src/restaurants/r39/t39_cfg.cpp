/*
 * Describes one restaurant purely as data and hands it to the shared RestaurantConfig base. A
 * single function fills one RestaurantTables aggregate with the items, recipes, upgrade plan, key
 * levels, card positions and tuning factors, and the constructor passes the result on. Recipes
 * name their ingredients by the ItemId enumerators from the header, which count up from 0 in the
 * same order as the item rows, so the enum and the rows have to change together. The totals, 17
 * items and 16 recipes, are stated again in kFacts and have to follow too. The shift rows come in
 * through shifts(), a std::span that views its rows without owning them.
 */
#include "restaurants/r39/t39_cfg.h"

using namespace r39;

namespace {

// The sizzler's dishes are priced by their storage and toppings, the meat-egg by its meat and egg, the sausage by its
// sausage and its plate and the coffee by its glass. The coffee machine never burns; the boiler's food burns only when
// the stove overheats. The boiler's name has translations of its own, as other restaurants' "Boiler"s hold other
// things.
// clang-format off
RestaurantTables describeRestaurant() {
    // Designated initializers must follow the member order of RestaurantTables, so a moved table
    // fails to compile, but two swapped rows inside a table compile and silently shift meaning.
    // Recipe rows run in RecipeId order, and a recipe's level is the highest among its
    // ingredients: SpringMeat With Asparagus Lemon And Brinjal needs items of levels 1, 11, 19 and
    // 15, so it opens at 19. Raising an item's level means raising its recipes as well. The
    // upgrade plan and the cards have 17 rows, like the items. Plan rows rise from left to right
    // and start above the level of the item in the same place, as Tomato Sauce with 21 against 26.
    return {
        .truck = r39::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Griller"),             "T39_M_MeatGriller.png",        1,  {0, 1900, 5900}, {},          {3, 2, 1}, {20, 19, 18}, {1, 2, 3}},
            {phrase("EggMeat Plate"),       "T39_S_MeatPlate.png",          1,  {0, 2250, 5500}, {},          {},        {},           {1, 2, 3}},
            {phrase("Meat Raw"),            "T39_S_MeatRaw.png",            1,  {0, 1650, 4000}, {6, 8, 12}},
            {phrase("Egg Raw"),             "T39_S_EggRaw.png",             1,  {0, 1700, 3500}, {4, 6, 8}},
            {phrase("Meat Storage"),        "T39_S_MeatStorage.png",        1,  {0, 1800, 3850}, {14, 19, 24}},
            {phraseIn("the pot that boils seafood", "Boiler"), "T39_M_BoilerPot.png",          1,  {0, 2700, 5450}, {},          {7, 5, 3}, {10, 10, 10}, {1, 2, 3}},
            {phrase("Spring Meat Storage"), "T39_S_SpringMeatStorage.png",  1,  {0, 1900, 3700}, {12, 17, 22}},
            {phrase("Coffee Machine"),      "T39_M_CoffeeMachine.png",      1,  {0, 3200, 6500}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Coffee Glass"),        "T39_S_CoffeeGlass.png",        1,  {0, 2000, 3500}, {8, 12, 16}},
            {phrase("Crab Storage"),        "T39_S_CrabStorage.png",        11, {0, 2100, 4000}, {10, 15, 20}},
            {phrase("Fryer"),               "T39_M_FFFryer.png",            7,  {0, 2200, 6000}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Sausage Plate"),       "T39_S_SausagePlate.png",       7,  {0, 2300, 3500}, {12, 14, 18}},
            {phrase("Sausage Raw"),         "T39_S_SausageRaw.png",         7,  {0, 2400, 3500}, {4, 6, 8}},
            {phrase("Asparagus"),           "T39_S_SZAsparagus.png",        11, {0, 2700, 4150}, {5, 6, 7}},
            {phrase("Brinjal"),             "T39_S_Brinjal.png",            15, {0, 2800, 4100}, {6, 7, 8}},
            {phrase("Lemon"),               "T39_S_Lemon.png",              19, {0, 3000, 4300}, {6, 7, 8}},
            {phrase("Tomato Sauce"),        "T39_S_TomatoSauce.png",        21, {0, 3100, 3800}, {3, 5, 7}},
        },
        .upgradePlan = {
            {5, 17, 23},   {5, 17, 23},   {7, 19, 25},   {8, 20, 26},   {9, 33, 38},   {10, 21, 29},
            {11, 32, 37},  {12, 29, 34},  {13, 27, 32},  {14, 34, 39},  {15, 24, 30},  {16, 28, 35},
            {18, 30, 36},  {22, 35, 38},  {23, 36, 39},  {25, 35, 38},  {26, 31, 36},
        },
        .recipes = {
            {"MeatEgg",                                     "T39_R_MeatEgg.png",                   1,  {kMeatRaw, kEggRaw}},
            {"Coffee",                                      "T39_R_Coffee.png",                    1,  {kCoffeeGlass}},
            {"Sausage",                                     "T39_R_Sausage.png",                   7,  {kSausageRaw, kSausagePlate}},
            {"Sausage With Sauce",                          "T39_R_SausageSauce.png",              21, {kSausageRaw, kTomatoSauce, kSausagePlate}},
            {"SpringMeat With Asparagus Lemon And Brinjal", "T39_R_SMAsparagusLemonBrinjal.png",   19, {kSpringMeatStorage, kAsparagus, kLemon, kBrinjal}},
            {"SpringMeat With Asparagus And Lemon",         "T39_R_SMAsparagusLemon.png",          19, {kSpringMeatStorage, kAsparagus, kLemon}},
            {"SpringMeat With Asparagus",                   "T39_R_SpringMeatAsparagus.png",       11, {kSpringMeatStorage, kAsparagus}},
            {"SpringMeat",                                  "T39_R_SpringMeat.png",                1,  {kSpringMeatStorage}},
            {"Meat With Lemon And Brinjal",                 "T39_R_MeatLemonBrinjal.png",          19, {kMeatStorage, kLemon, kBrinjal}},
            {"Meat With Asparagus",                         "T39_R_MeatAsparagus.png",             11, {kMeatStorage, kAsparagus}},
            {"Meat With Lemon",                             "T39_R_MeatLemon.png",                 19, {kMeatStorage, kLemon}},
            {"Meat",                                        "T39_R_Meat.png",                      1,  {kMeatStorage}},
            {"Crab With Asparagus Lemon And Brinjal",       "T39_R_CrabAsparagusLemonBrinjal.png", 19, {kCrabStorage, kAsparagus, kLemon, kBrinjal}},
            {"Crab With Asparagus And Brinjal",             "T39_R_CrabAsparagusBrinjal.png",      15, {kCrabStorage, kAsparagus, kBrinjal}},
            {"Crab With Brinjal",                           "T39_R_CrabBrinjal.png",               15, {kCrabStorage, kBrinjal}},
            {"Crab With Asparagus",                         "T39_R_CrabAsparagus.png",             11, {kCrabStorage, kAsparagus}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 0, 1, 1, 0,
                     0, 1, 0, 1, 0, 0, 1, 0, 1, 0,
                     0, 0, 1, 0, 1, 0, 0, 1, 0, 1,
                     2, 0, 0, 2, 1, 0, 1, 1, 0, 2},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {10, 12, 27, 28, 30, 36, 38},
        .extraShifts = {9, 18, 27, 39},
        .cards = {{180, 432}, {330, 432}, {480, 432}, {630, 432}, {780, 432}, {930, 432},
                  {180, 232}, {330, 232}, {480, 232}, {630, 232}, {780, 232}, {930, 232},
                  {209, 32},  {384, 32},  {559, 32},  {734, 32},  {909, 32}},
        .tipsMultiplier = 3,
        .comboMultiplier = 2,
        .likeGoalScale = 0.9,
        .timeLimitScale = 1.1,
        .dishCoins = 20,
        .customerLimitFromOrders = true,
        .firstDelayDrawn = {{2.5f, 3}},
    };
}
// clang-format on

}  // namespace

// The tables are built while the base is being initialized, before any part of T39_Cfg itself
// exists. That works because describeRestaurant() is a free function that touches no member;
// turned into a member function that reads fields of this class, it would read them before their
// lifetime begins. The class adds no fields or overrides of its own, so whatever sets this
// restaurant apart in its configuration has to go through the tables. Each construction calls the
// function again and builds a fresh set, and shared state is not changed here.
T39_Cfg::T39_Cfg() : RestaurantConfig(describeRestaurant()) {}
