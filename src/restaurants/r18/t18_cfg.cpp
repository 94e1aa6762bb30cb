/*
 * Holds the tables that describe restaurant 18 to the shared configuration class: items with their
 * upgrade prices, dishes with their ingredients, the shifts and the layout of the item cards. One
 * function builds them all as a single value, and the constructor passes that value to its base.
 * The rows carry no ids of their own, so their place in the list has to agree with the ItemId and
 * RecipeId enums in the header. The kitchen uses the same ids when it adds stations and asks which
 * dishes are unlocked, so a row moved here without its enumerator would mix up both.
 */
#include "restaurants/r18/t18_cfg.h"

using namespace r18;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // A list column holds one value per upgrade step, the first at price 0: the kofta pan costs 0,
    // 2199 and 6999 and cooks in 7, 5 and 3. Rows with two prices have two coin values. A dish's
    // unlock level is the highest among its ingredients: Kebab Combo takes kebab (3), gravy (7)
    // and lemon (11), so it opens at 11. If an item's level rises, the dishes that use it have to
    // follow, or a dish opens before it can be made. There is one card position per item, 16 in
    // all, and t18_facts.cpp repeats the counts of 16 items and 18 recipes.
    return {
        .truck = r18::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Kofta Fry Pan"),    "T18_M_KoftaPan.png",        1,  {0, 2199, 6999}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Kebab Fry Pan"),    "T18_M_KebabPan.png",        3,  {0, 2499, 7499}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Tea Jug"),          "T18_M_TeaJug.png",          1,  {0, 1999, 6499}, {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Icli Kofta Plate"), "T18_S_KoftaPlate.png",      1,  {0, 1799, 5000}, {},          {},        {},           {1, 2, 3}},
            {phrase("Kebab Plate"),      "T18_S_KebabPlate.png",      3,  {0, 1998, 5499}, {},          {},        {},           {1, 2, 3}},
            {phrase("Kofta"),            "T18_S_KoftaRaw.png",        1,  {0, 1498, 3498}, {8, 10, 12}},
            {phrase("Pink Macarons"),    "T18_S_PinkMacarons.png",    1,  {0, 2499},       {2, 4}},
            {phrase("Glass"),            "T18_S_TeaGlass.png",        1,  {0, 2399, 4399}, {7, 9, 11}},
            {phrase("Kebab"),            "T18_S_KebabRaw.png",        3,  {0, 1499, 3498}, {7, 9, 11}},
            {phrase("Cherry"),           "T18_S_Cherry.png",          1,  {0, 999, 2999},  {3, 5, 7}},
            {phrase("Tomato Gravy"),     "T18_S_TomatoGravy.png",     7,  {0, 2199},       {3, 5}},
            {phrase("Cucumber"),         "T18_S_Cucumber.png",        5,  {0, 1198},       {1, 3}},
            {phrase("Cream"),            "T18_S_Cream.png",           9,  {0, 1799},       {2, 4}},
            {phrase("Lemon"),            "T18_S_Lemon.png",           11, {0, 1999},       {2, 4}},
            {phrase("Yellow Macarons"),  "T18_S_YellowMacarons.png",  6,  {0, 1999},       {2, 4}},
            {phrase("Green Macarons"),   "T18_S_GreenMacarons.png",   13, {0, 1999},       {2, 4}},
        },
        .recipes = {
            {"Icli Kofta",                          "T18_R_Kofta.png",               1,  {kRawKofta}},
            {"Icli Kofta With Cucumber",            "T18_R_KoftaCucumber.png",       5,  {kRawKofta, kCucumber}},
            {"Icli Kofta With Cherry",              "T18_R_KoftaCherry.png",         1,  {kRawKofta, kCherry}},
            {"Icli Kofta With Cucumber And Cream",  "T18_R_KoftaCucumberCream.png",  9,  {kRawKofta, kCream, kCucumber}},
            {"Icli Kofta With Cucumber And Cherry", "T18_R_KoftaCucumberCherry.png", 5,  {kRawKofta, kCherry, kCucumber}},
            {"Icli Kofta With Cherry And Cream",    "T18_R_KoftaCherryCream.png",    9,  {kRawKofta, kCherry, kCream}},
            {"Icli Kofta Combo",                    "T18_R_KoftaCombo.png",          9,  {kRawKofta, kCherry, kCream, kCucumber}},
            {"Christmas Hot Tea",                   "T18_R_HotTea.png",              1,  {kTeaGlass}},
            {"Kebab",                               "T18_R_Kebab.png",               3,  {kRawKebab}},
            {"Kebab With Tomato Gravy",             "T18_R_KebabGravy.png",          7,  {kRawKebab, kTomatoGravy}},
            {"Kebab Combo",                         "T18_R_KebabCombo.png",          11, {kRawKebab, kTomatoGravy, kLemon}},
            {"Yellow Macarons",                     "T18_R_YellowMacarons.png",      6,  {kYellowMacarons}},
            {"Green Macarons",                      "T18_R_GreenMacarons.png",       13, {kGreenMacarons}},
            {"Pink Macarons",                       "T18_R_PinkMacarons.png",        1,  {kPinkMacarons}},
            {"Pink And Green Macarons",             "T18_R_PinkGreenMacarons.png",   13, {kPinkMacarons, kGreenMacarons}},
            {"Pink And Yellow Macarons",            "T18_R_PinkYellowMacarons.png",  6,  {kPinkMacarons, kYellowMacarons}},
            {"Green And Yellow Macarons",           "T18_R_GreenYellowMacarons.png", 13, {kGreenMacarons, kYellowMacarons}},
            {"Pink And Green And Yellow Macarons",  "T18_R_MacaronTrio.png",         13, {kPinkMacarons, kGreenMacarons, kYellowMacarons}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 1, 1, 0, 0, 2, 0, 0,
                     1, 2, 2, 1, 1, 1, 1, 2, 1, 2,
                     0, 0, 0, 1, 1, 1, 2, 1, 1, 1},
        .keyStations = {10, 20, 30},
        // Only a hard third shift is marked on the map; the other hard values of the design mark nothing.
        .hardLevels = {7, 11, 18, 27},
        .extraShifts = {4, 13, 22},
        .cards = {{226, 442}, {405, 442}, {568, 442}, {744, 442}, {922, 442},
                  {216, 239}, {411, 239}, {558, 239}, {750, 239}, {933, 239},
                  {203, 34}, {368, 34}, {519, 34}, {675, 34}, {813, 34}, {969, 34}},
    };
}
// clang-format on

}  // namespace

// The tables are built before the object has any state, which works because describeRestaurant is
// a free function that needs no member. shifts() returns a span, which does not own its rows, so
// the rows behind it must outlive that call.
T18_Cfg::T18_Cfg() : RestaurantConfig(describeRestaurant()) {}
