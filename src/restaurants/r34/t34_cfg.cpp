/*
 * Builds the data that sets restaurant 34 apart: what its items cost and earn, which items make up
 * each recipe, and which levels are special. One function returns it all as a single value, and
 * the constructor of T34_Cfg hands that value to RestaurantConfig. Rows of items and recipes carry
 * no id, so their position ties them to ItemId and RecipeId, and a row must move, come or go
 * together with its enumerator. The counts in kFacts.cloud, 19 items and 14 recipes, match these
 * tables too.
 */
#include "restaurants/r34/t34_cfg.h"

using namespace r34;

namespace {

// A zaatar roll is priced by its khir, its roll and its toppings, a pakora by its batter and toppings, the tea by its
// cup and the cupcake by its plate. Only the khir pans and the fryers burn: the ovens and the tea pot never do.
// clang-format off
RestaurantTables describeRestaurant() {
    // Lists inside an item row run by upgrade level and keep one length: Khir Pan costs 0, 2502
    // and 8099, cooks in 7, 5 and 3, and holds 1, 2 and 3. The columns are positional, so a plate
    // needs its empty braces to keep {1, 2, 3} under capacity. A recipe's unlock level is the
    // highest among its ingredients: roll with pistachio and syrup takes the largest of 1, 1, 5
    // and 13, which is 13. Change an item's level and its recipes must follow. keyIndex has thirty
    // entries, as many as kFacts.levels, and cards has nineteen, as many as the items.
    return {
        .truck = r34::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Cabbage"),            "T34_S_PakoraCabbage.png",    7,  {0, 3299},       {2, 4}},
            {phrase("Roll Raw"),           "T34_S_ZatarRollRaw.png",     1,  {0, 2999},       {4, 6}},
            {phrase("Khir Raw"),           "T34_S_ZatarRollRiceRaw.png", 1,  {0, 1701, 4499}, {5, 7, 9}},
            {phrase("Pistachio"),          "T34_S_ZatarRollPista.png",   5,  {0, 3399},       {3, 5}},
            {phrase("Chocolate Syrup"),    "T34_S_ZatarRollChoco.png",   13, {0, 2502},       {2, 4}},
            {phrase("Tomato Sauce"),       "T34_S_PakoraSauce.png",      15, {0, 3099},       {2, 4}},
            {phrase("Pakora Raw"),         "T34_S_PakoraRaw.png",        3,  {0, 2699, 4501}, {5, 7, 9}},
            {phrase("Roll Oven"),          "T34_M_ZTOven.png",           1,  {0, 2499, 7999}, {}, {6, 5, 4}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Tea Pot"),            "T34_M_Teapot.png",           11, {0, 1999, 6401}, {}, {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Khir Pan"),           "T34_M_RiceBoiler.png",       1,  {0, 2502, 8099}, {}, {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Pakora Fryer"),       "T34_M_PakoraFryer.png",      3,  {0, 2199, 6799}, {}, {7, 5, 3}, {20, 19, 17}, {1, 2, 3}},
            {phrase("Cupcake Oven"),       "T34_M_CKOven.png",           1,  {0, 2402, 7199}, {}, {6, 5, 4}, {20, 19, 17}, {1, 2, 3}},
            {phrase("Pakora Plate"),       "T34_S_PakoraPlate.png",      3,  {0, 1699, 5501}, {}, {},        {},           {1, 2, 3}},
            {phrase("Zaatar Rolls Plate"), "T34_S_ZTPlate.png",          1,  {0, 1799, 6001}, {}, {},        {},           {1, 2, 3}},
            {phrase("Tea Cup"),            "T34_S_TeaCup.png",           11, {0, 1701, 4199}, {5, 7, 9}},
            {phrase("Cupcake Plate"),      "T34_S_CKPlate.png",          1,  {0, 1799, 4502}, {6, 8, 10}},
            {phrase("Strawberry"),         "T34_S_CKStrawberry.png",     19, {0, 2599},       {5, 6}},
            {phrase("Chocolate Dates"),    "T34_S_TeaChoco.png",         17, {0, 2802},       {4, 6}},
            {phrase("Sour Cream"),         "T34_S_CKCream.png",          9,  {0, 2302},       {4, 5}},
        },
        .recipes = {
            {"Pakora",                                         "T34_R_Pakora.png",                   3,  {kPakoraRaw}},
            {"Pakora With Cabbage",                            "T34_R_PakoraCabbage.png",            7,  {kPakoraRaw, kCabbage}},
            {"Pakora With Cabbage And Sauce",                  "T34_R_PakoraCabbageSauce.png",       15, {kPakoraRaw, kTomatoSauce, kCabbage}},
            {"Pakora With Sauce",                              "T34_R_PakoraSauce.png",              15, {kPakoraRaw, kTomatoSauce}},
            {"Zaatar Roll",                                    "T34_R_ZatarRoll.png",                1,  {kKhirRaw, kRollRaw}},
            {"Zaatar Roll With Pistachio",                     "T34_R_ZatarRollPista.png",           5,  {kKhirRaw, kRollRaw, kPistachio}},
            {"Zaatar Roll With Chocolate Syrup",               "T34_R_ZatarRollChoco.png",           13, {kKhirRaw, kRollRaw, kChocoSyrup}},
            {"Zaatar Roll With Pistachio And Chocolate Syrup", "T34_R_ZatarRollPistaChoco.png",      13, {kKhirRaw, kRollRaw, kPistachio, kChocoSyrup}},
            {"Arabic Tea",                                     "T34_R_Tea.png",                      11, {kTeaCup}},
            {"Arabic Tea With Dates",                          "T34_R_TeaDates.png",                 17, {kTeaCup, kChocoDates}},
            {"Cupcake",                                        "T34_R_Cupcake.png",                  1,  {kCupcakePlate}},
            {"Cupcake With Strawberry",                        "T34_R_CupcakeStrawberry.png",        19, {kCupcakePlate, kStrawberry}},
            {"Cupcake With Strawberry And Sour Cream",         "T34_R_CupcakeCreamStrawberry.png",   19, {kCupcakePlate, kSourCream, kStrawberry}},
            {"Cupcake With Sour Cream",                        "T34_R_CupcakeCream.png",             9,  {kCupcakePlate, kSourCream}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 1, 2, 2, 1, 1, 2, 0, 2, 1,
                     1, 2, 1, 2, 1, 2, 1, 0, 1, 2,
                     1, 2, 2, 1, 1, 2, 1, 1, 2, 2},
        .keyStations = {10, 20, 30},
        // Level 8 carries a 2 in the table of hard shifts, which marks none of its shifts.
        .hardLevels = {14, 17, 20, 24, 25, 27, 30},
        .extraShifts = {2, 14, 30},
        .cards = {{180, 432}, {310, 432}, {440, 432}, {570, 432}, {700, 432}, {830, 432}, {960, 432},
                  {180, 232}, {330, 232}, {480, 232}, {630, 232}, {780, 232}, {930, 232},
                  {180, 32},  {330, 32},  {480, 32},  {630, 32},  {780, 32},  {930, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built before the base class is constructed, which works because
// describeRestaurant is a free function and touches no member of the object. T34_Cfg adds no state
// or overrides of its own, so a change to this restaurant's numbers belongs in the tables. The
// shifts come from shifts() as a std::span, which owns no rows: the array behind it must outlive
// whatever keeps that view.
T34_Cfg::T34_Cfg() : RestaurantConfig(describeRestaurant()) {}
