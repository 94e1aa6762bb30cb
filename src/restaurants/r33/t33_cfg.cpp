/*
 * Builds the tables that make up restaurant 33's configuration: what can be bought and upgraded,
 * which items each dish needs, and how the levels are set up. Constructing a T33_Cfg runs
 * describeRestaurant, which fills one RestaurantTables value, taking the shifts from shifts(), and
 * hands it to the RestaurantConfig base. Rows carry no id of their own, so the tables and the
 * enums in the header are tied together by position alone. Recipes name their ingredients through
 * those same ItemId values.
 */
#include "restaurants/r33/t33_cfg.h"

using namespace r33;

namespace {

// A tagine is priced by its lamb and its toppings, a cheese roll by its roll and its sauces, the coffee by its cup and
// the pastry by its dough. The pans, the kuboos pan and the pastry oven burn; the coffee jug never does.
// clang-format off
RestaurantTables describeRestaurant() {
    // Item rows stand in the order of ItemId and recipe rows in that of RecipeId, so a row added,
    // moved or removed needs the same change in its enum; kTomato, for instance, is 13 and its row
    // is the fourteenth. The row counts, 15 and 10, also match the cloud counts in kFacts. A
    // recipe opens at the highest unlock level among its ingredients: lamb at 1, kuboos at 5 and
    // tomato at 14 give 14. Item fields go by position too, so an empty {} holds the coins' place
    // before a pan's cook times. keyIndex has thirty entries, as many as kFacts has levels.
    return {
        .truck = r33::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Lamb Raw"),          "T33_S_LambRaw.png",         1,  {0, 1799, 4501}, {5, 7, 10}},
            {phrase("Tagine Lamb Pan"),   "T33_S_LambPan.png",         1,  {0, 2601, 7998}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("CheeseRoll Raw"),    "T33_S_RollRaw.png",         3,  {0, 1698, 4501}, {5, 7, 9}},
            {phrase("FryPan"),            "T33_M_RollPan.png",         3,  {0, 2501, 7998}, {},         {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Coffee Jug"),        "T33_M_CoffeeJug.png",       1,  {0, 1999, 8499}, {},         {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Cheese Roll Plate"), "T33_S_CheeseRollPlate.png", 3,  {0, 1799, 5999}, {},         {},        {},           {1, 2, 3}},
            {phrase("Tagine Lamb Plate"), "T33_S_LambPlate.png",       1,  {0, 1701, 5502}, {},         {},        {},           {1, 2, 3}},
            {phrase("Coffee Cup"),        "T33_S_CoffeeCup.png",       1,  {0, 1801, 4501}, {6, 8, 10}},
            {phrase("Kuboos Pan"),        "T33_M_KuboosPan.png",       5,  {0, 2202, 5702}, {},         {5, 4, 3}, {20, 19, 17}, {1, 2, 3}},
            {phrase("Kuboos Raw"),        "T33_S_KuboosRaw.png",       5,  {0, 3399},       {3, 5}},
            {phrase("Green Sauce"),       "T33_S_GreenSauce.png",      8,  {0, 2601},       {2, 4}},
            {phrase("Mango Pastry Raw"),  "T33_S_PastryRaw.png",       11, {0, 1701, 4198}, {5, 7, 9}},
            {phrase("Pastry Oven"),       "T33_M_PastryPan.png",       11, {0, 2301, 7001}, {},         {6, 5, 4}, {20, 19, 17}, {1, 2, 3}},
            {phrase("Tomato"),            "T33_S_Tomato.png",          14, {0, 2498},       {2, 4}},
            {phrase("Mayonnaise"),        "T33_S_Mayonnaise.png",      17, {0, 2699},       {2, 4}},
        },
        .recipes = {
            {"Tagine Lamb",                                 "T33_R_Lamb.png",                1,  {kLambRaw}},
            {"Tagine Lamb With Kuboos",                     "T33_R_LambKuboos.png",          5,  {kLambRaw, kKuboosRaw}},
            {"Tagine Lamb With Tomato",                     "T33_R_LambTomato.png",          14, {kLambRaw, kTomato}},
            {"Tagine Lamb With Kuboos And Tomato",          "T33_R_LambKuboosTomato.png",    14, {kLambRaw, kTomato, kKuboosRaw}},
            {"Turkish Coffee",                              "T33_R_TurkishCoffee.png",       1,  {kCoffeeCup}},
            {"Cheese Roll",                                 "T33_R_CheeseRoll.png",          3,  {kRollRaw}},
            {"Cheese Roll With Green Sauce",                "T33_R_CheeseRollSauce.png",     8,  {kRollRaw, kGreenSauce}},
            {"Cheese Roll With Mayonnaise",                 "T33_R_CheeseRollMayo.png",      17, {kRollRaw, kMayonnaise}},
            {"Cheese Roll With Green Sauce And Mayonnaise", "T33_R_CheeseRollSauceMayo.png", 17, {kRollRaw, kMayonnaise, kGreenSauce}},
            {"Mango Pastry",                                "T33_R_MangoPastry.png",         11, {kPastryRaw}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 1, 2, 2, 1, 1, 2, 0, 2, 1,
                     1, 2, 1, 2, 1, 2, 1, 0, 1, 2,
                     1, 2, 2, 1, 1, 2, 1, 1, 2, 2},
        .keyStations = {10, 20, 30},
        // Level 7's table marks its shift with a 2, which makes no shift hard.
        .hardLevels = {10, 12, 14, 16, 18, 20, 22, 24, 26, 27, 30},
        .extraShifts = {9, 16, 28},
        .cards = {{209, 432}, {384, 432}, {559, 432}, {734, 432}, {909, 432},
                  {209, 232}, {384, 232}, {559, 232}, {734, 232}, {909, 232},
                  {209, 32}, {384, 32}, {559, 32}, {734, 32}, {909, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built afresh for each object and passed straight to the base, since this class
// adds no fields of its own to keep them in. They are complete before the base constructor's body
// starts.
T33_Cfg::T33_Cfg() : RestaurantConfig(describeRestaurant()) {}
