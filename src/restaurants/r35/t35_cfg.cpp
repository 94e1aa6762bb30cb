/*
 * Gathers the tables that set restaurant 35's economy and progress: upgrade prices, coins, cooking
 * and burning times, capacities, unlock levels and the ingredients of its recipes. One function
 * builds them as a single value, and the constructor hands that to the base class. The kitchen
 * code reaches the same rows through the ItemId and RecipeId enums, using them for the capacity of
 * its plates, the machine behind a station and the dish a set of layers makes. Rows and enums
 * therefore have to change together.
 */
#include "restaurants/r35/t35_cfg.h"

using namespace r35;

namespace {

// A steak is priced by its meat and toppings, an omelette by its batter and toppings, the juice by its glass and the
// muffin by its plate. Only the grills and the pans burn: the mortar, the rice cooker and the oven never do.
// clang-format off
RestaurantTables describeRestaurant() {
    // Item rows stand in ItemId order and recipe rows in RecipeId order, counted from
    // kFirstRecipe; a row inserted or moved alone would shift the meaning of those after it.
    // Within an item, the price, coins, times and capacity lists run by upgrade tier and are
    // equally long wherever filled, the first tier costing 0. Steak With Rice and GreenDip thus
    // brings 8 + 5 + 3 = 16 coins at first and 12 + 7 + 5 = 24 fully upgraded. A recipe unlocks
    // with its latest ingredient: levels 1, 9 and 5 give 9. Capacities stop at 3, as the kitchen
    // lays out three slots per group.
    return {
        .truck = r35::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Grill"),             "T35_M_Grill.png",         1,  {0, 2602, 10002}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Mortar and pestle"), "T35_M_Mortar.png",        1,  {0, 2302, 6999},  {},          {6, 5, 4}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Fry Pan"),           "T35_M_FryPan.png",        3,  {0, 2499, 8998},  {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Meat Raw"),          "T35_S_MeatRaw.png",       1,  {0, 1698, 4499},  {8, 10, 12}},
            {phrase("Glass"),             "T35_S_Glass.png",         1,  {0, 1801, 3998},  {6, 8, 10}},
            {phrase("Cooker"),            "T35_M_Cooker.png",        5,  {0, 2499, 5502},  {},          {5, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Omelette Raw"),      "T35_S_OmeletteRaw.png",   3,  {0, 2698, 4499},  {8, 10, 12}},
            {phrase("Oven"),              "T35_M_Oven.png",          11, {0, 2002, 8002},  {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Rice Bowl"),         "T35_S_RiceBowl.png",      5,  {0, 1799},        {5, 7}},
            {phrase("Muffin Plate"),      "T35_S_MuffinPlate.png",   11, {0, 1802, 4499},  {6, 8, 10}},
            {phrase("Green Dip"),         "T35_S_GreenDip.png",      9,  {0, 3399},        {3, 5}},
            {phrase("Fig"),               "T35_S_Fig.png",           15, {0, 2499},        {2, 4}},
            {phrase("Cream"),             "T35_S_Cream.png",         13, {0, 2602},        {2, 4}},
            {phrase("Strawberry"),        "T35_S_Strawberry.png",    7,  {0, 2599},        {3, 5}},
            {phrase("Omelette Plate"),    "T35_S_OmelettePlate.png", 3,  {0, 1501, 6002},  {},          {},        {},           {1, 2, 3}},
            {phrase("Steak Plate"),       "T35_S_SteakPlate.png",    1,  {0, 1798, 5998},  {},          {},        {},           {1, 2, 3}},
        },
        .recipes = {
            {"Omelette",                           "T35_R_Omelette.png",           3,  {kOmeletteRaw}},
            {"Omelette With Strawberry",           "T35_R_OmeletteStrawberry.png", 7,  {kOmeletteRaw, kStrawberry}},
            {"Omelette With Cream",                "T35_R_OmeletteCream.png",      13, {kOmeletteRaw, kCream}},
            {"Omelette With Strawberry and Cream", "T35_R_OmeletteCombo.png",      13, {kOmeletteRaw, kCream, kStrawberry}},
            {"Steak",                              "T35_R_Steak.png",              1,  {kMeatRaw}},
            {"Steak With Rice",                    "T35_R_SteakRice.png",          5,  {kMeatRaw, kRiceBowl}},
            {"Steak With GreenDip",                "T35_R_SteakDip.png",           9,  {kMeatRaw, kGreenDip}},
            {"Steak With Fig",                     "T35_R_SteakFig.png",           15, {kMeatRaw, kFig}},
            {"Steak With Rice and GreenDip",       "T35_R_SteakRiceDip.png",       9,  {kMeatRaw, kGreenDip, kRiceBowl}},
            {"Steak With Fig and GreenDip",        "T35_R_SteakFigDip.png",        15, {kMeatRaw, kGreenDip, kFig}},
            {"Steak With Rice and Fig",            "T35_R_SteakRiceFig.png",       15, {kMeatRaw, kFig, kRiceBowl}},
            {"Cucumber Juice",                     "T35_R_CucumberJuice.png",      1,  {kGlass}},
            {"Pizza Muffin",                       "T35_R_PizzaMuffin.png",        11, {kMuffinPlate}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 1, 2, 2, 1, 1, 2, 0, 2, 1,
                     1, 2, 1, 2, 1, 2, 1, 0, 1, 2,
                     1, 2, 2, 1, 1, 2, 1, 1, 2, 2},
        .keyStations = {10, 20, 30},
        // Level 8 carries a 2 in the table of hard shifts, which marks none of its shifts.
        .hardLevels = {14, 17, 20, 24, 25, 27, 30},
        .extraShifts = {3, 20, 24},
        .cards = {{190, 440}, {380, 440}, {570, 440}, {760, 440}, {950, 440},
                  {190, 242}, {380, 242}, {570, 242}, {760, 242}, {950, 242},
                  {190, 39},  {350, 39},  {510, 39},  {670, 39},  {830, 39},  {990, 39}},
    };
}
// clang-format on

}  // namespace

// The tables are built before the base class is constructed, so describeRestaurant() is a free
// function that needs nothing from the object. It runs again for each T35_Cfg created.
T35_Cfg::T35_Cfg() : RestaurantConfig(describeRestaurant()) {}
