/*
 * Builds the complete rule set of restaurant 42 as one value and hands it to the generic
 * RestaurantConfig, which does the rest of the work. The tables lean on each other by position:
 * item rows stand in the order of ItemId and recipe rows in the order of RecipeId, so a row
 * inserted or moved here needs the same change in the enum. Unlock levels take a second path as
 * well, from the item table into the stored progress, each time updateItemLevel() runs.
 */
#include "restaurants/r42/t42_cfg.h"

#include "state/progress.h"

using namespace r42;

namespace {

// A soup is priced by its beans, sausage and toppings, a meat by its cut and toppings, a bun by its dough and its
// plate, a juice by its glass. The pots, the grill and the oven burn; the juice pot never does.
// clang-format off
RestaurantTables describeRestaurant() {
    // Designated initialisers must follow the order in which RestaurantTables declares its fields,
    // and a field left out keeps its default. The 18 items are matched by 18 upgradePlan rows and
    // 18 cards, and kFacts repeats the counts of items and recipes, so a new item touches them
    // all. A recipe's level is the highest unlock level among its ingredients: soup with couve and
    // lemon takes 15 from the lemon, not 3 from the couve. Coins sit on ingredients, not on
    // stations: beans 10, sausage 6 and cheese 3 make 19 at the first tier, and 16, 12 and 7 make
    // 35 at the last.
    return {
        .truck = r42::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Soup Pan"), "T42_I_SoupPan.png", 1, {0, 3500, 7600}, {}, {3, 2, 1}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Soup Plate"), "T42_I_SoupPlate.png", 1, {0, 4800, 6500}, {}, {}, {}, {1, 2, 3}},
            {phrase("Grill"), "T42_I_Grill.png", 1, {0, 3700, 7500}, {}, {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Meat Plate"), "T42_I_MeatPlate.png", 1, {0, 3800, 5300}, {}, {}, {}, {1, 2, 3}},
            {phrase("Sausage Raw"), "T42_I_SausageRaw.png", 1, {0, 1500, 2800}, {6, 8, 12}, {}, {}, {}},
            {phrase("Juice Pot"), "T42_I_JuicePot.png", 1, {0, 4500, 7700}, {}, {6, 4, 2}, {0, 0, 0}, {1, 2, 3}},
            {phrase("Cabbage"), "T42_I_Cabbage.png", 1, {0, 1600, 2800}, {3, 5, 7}, {}, {}, {}},
            {phrase("Cheese"), "T42_I_Cheese.png", 1, {0, 1700, 3300}, {3, 5, 7}, {}, {}, {}},
            {phrase("Cheese Bun Plate"), "T42_I_BunPlate.png", 11, {0, 3700, 4700}, {6, 7, 9}, {}, {}, {}},
            {phrase("Oven"), "T42_I_Oven.png", 11, {0, 5000, 7800}, {}, {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Bean Storage"), "T42_I_BeanStorage.png", 1, {0, 2700, 4100}, {10, 13, 16}, {}, {}, {}},
            {phrase("Meat Raw"), "T42_I_MeatRaw.png", 1, {0, 2800, 4100}, {14, 16, 18}, {}, {}, {}},
            {phrase("Juice Glass"), "T42_I_JuiceGlass.png", 1, {0, 3000, 4500}, {14, 18, 22}, {}, {}, {}},
            {phrase("Bun Raw"), "T42_I_BunRaw.png", 11, {0, 3100, 3800}, {10, 12, 14}, {}, {}, {}},
            {phrase("Sauce"), "T42_I_Sauce.png", 6, {0, 1700, 2900}, {3, 5, 7}, {}, {}, {}},
            {phrase("Couve"), "T42_I_Couve.png", 3, {0, 1800, 3500}, {3, 5, 7}, {}, {}, {}},
            {phrase("Tomato"), "T42_I_Tomato.png", 19, {0, 1800, 3100}, {3, 5, 7}, {}, {}, {}},
            {phrase("Lemon"), "T42_I_Lemon.png", 15, {0, 1900, 3900}, {3, 5, 7}, {}, {}, {}},
        },
        .upgradePlan = {
            {4, 18, 25},   {5, 18, 24},   {7, 20, 27},   {8, 20, 28},   {9, 28, 35},   {11, 22, 29},
            {12, 32, 38},  {13, 31, 37},  {14, 24, 32},  {14, 24, 31},  {15, 25, 32},  {16, 26, 33},
            {17, 27, 34},  {19, 30, 37},  {21, 34, 39},  {23, 33, 39},  {25, 36, 39},  {29, 35, 39},
        },
        .recipes = {
            {"Cherry Juice",                          "T42_R_Juice.png",  1, {kJuiceGlass}},
            {"Meat",                                  "T42_R_Meat.png",  1, {kMeat}},
            {"Meat With Tomato",                      "T42_R_MeatTomato.png", 19, {kMeat, kTomato}},
            {"Meat With Sauce",                       "T42_R_MeatSauce.png",  6, {kMeat, kSauce}},
            {"Meat With Cabbage",                     "T42_R_MeatCabbage.png",  1, {kMeat, kCabbage}},
            {"Meat With Tomato And Sauce",            "T42_R_MeatTomatoSauce.png", 19, {kMeat, kTomato, kSauce}},
            {"Meat With Cabbage And Sauce",           "T42_R_MeatCabbageSauce.png",  6, {kMeat, kCabbage, kSauce}},
            {"Meat With Tomato And Cabbage",          "T42_R_MeatTomatoCabbage.png", 19, {kMeat, kTomato, kCabbage}},
            {"Meat With Tomato Cabbage And Sauce",    "T42_R_MeatCombo.png", 19, {kMeat, kTomato, kCabbage, kSauce}},
            {"Soup",                                  "T42_R_Soup.png",  1, {kBeans, kSausage}},
            {"Soup With Couve",                       "T42_R_SoupCouve.png",  3, {kBeans, kSausage, kCouve}},
            {"Soup With Cheese",                      "T42_R_SoupCheese.png",  1, {kBeans, kSausage, kCheese}},
            {"Soup With Lemon",                       "T42_R_SoupLemon.png", 15, {kBeans, kSausage, kLemon}},
            {"Soup With Couve And Lemon",             "T42_R_SoupCouveLemon.png", 15, {kBeans, kSausage, kCouve, kLemon}},
            {"Soup With Cheese And Lemon",            "T42_R_SoupCheeseLemon.png", 15, {kBeans, kSausage, kCheese, kLemon}},
            {"Soup With Cheese And Couve",            "T42_R_SoupCheeseCouve.png",  3, {kBeans, kSausage, kCheese, kCouve}},
            {"Soup With Cheese Couve And Lemon",      "T42_R_SoupCombo.png", 15, {kBeans, kSausage, kCheese, kCouve, kLemon}},
            {"Cheese Bun",                            "T42_R_CheeseBun.png", 11, {kBunRaw, kBunPlate}},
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
                  {180, 32}, {330, 32}, {480, 32}, {630, 32}, {780, 32}, {930, 32}},
        .tipsMultiplier = 3,
        .comboMultiplier = 2,
        .customerLimitFromOrders = true,
        .firstDelayDrawn = {{2.5f, 3}},
    };
}
// clang-format on

}  // namespace

// The tables are built afresh for each T42_Cfg and passed straight to the base, so nothing in this
// class keeps a second copy that could drift from them.
T42_Cfg::T42_Cfg() : RestaurantConfig(describeRestaurant()) {}

// Writes first and delegates second: the loop overwrites the stored level of each item, then the
// base does its own update. Running it again is harmless, since the same table values are written
// each time.
void T42_Cfg::updateItemLevel() {
    // The bound is inclusive because lastItem() is itself an item id and not a count. Ids start at
    // 0 with kSoupPan and, with 18 rows, end at 17 with kLemon; using < would leave the lemon's
    // level unwritten.
    for (int item = 0; item <= lastItem(); ++item) {
        // The value comes from the item's own row, so kCouve, id 15, is stored with level 3.
        setItemUnlockLevel(truck(), item, getItemDetails(item).unlockLevel);
    }
    // Has to stay after the loop, so that any stored level the base reads is already the table's.
    RestaurantConfig::updateItemLevel();
}
