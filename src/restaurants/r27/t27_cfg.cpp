/*
 * Hands the base class one set of tables with the restaurant's items, recipes and level settings.
 * The rows carry no identifiers, so position is what links them to the enums in the header: the
 * items follow ItemId from kHotDogPlate to kOnion, and the recipes follow RecipeId from kHotDog to
 * kJellyCombo. Inserting, removing or moving a row means changing the enum in step, or
 * ingredients, prices and capacities will be read from the wrong row. The counts in the
 * restaurant's facts, 17 items and 16 recipes, have to change with them.
 */
#include "restaurants/r27/t27_cfg.h"

using namespace r27;

namespace {

// The juice is priced by its glass and each jelly by its own bowl. The hot dog with cabbage and cheese pays for its
// sausage, bun and cheese; its cabbage is not counted.
// clang-format off
RestaurantTables describeRestaurant() {
    // The lists in an item row run by upgrade step, and trailing columns are left out where an
    // item has none. By the coins column, a hot dog with cabbage and cheese brings 8 + 2 + 5 = 15
    // at first and 12 + 6 + 7 = 25 fully upgraded. A recipe's level equals the highest unlock
    // level among its listed ingredients, such as 14 for waffle with ice cream (7) and strawberry
    // (14), so the two must move together. keyIndex has 30 entries, one for each level, and cards
    // has 17 places, as many as there are items.
    return {
        .truck = r27::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Hotdog Plate"),      "T27_S_HotDogPlate.png",     1,  {0, 1799, 5999},  {},          {},        {},           {1, 2, 3}},
            {phrase("Drink Jug"),         "T27_M_Juicer.png",          1,  {0, 2499, 8999},  {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Meat Griller"),      "T27_M_Griller.png",         1,  {0, 2002, 9999},  {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Meat Raw"),          "T27_S_MeatRaw.png",         1,  {0, 1801, 3001},  {8, 10, 12}},
            {phrase("Waffle Plate"),      "T27_S_WafflePlate.png",     3,  {0, 1802, 6999},  {},          {},        {},           {1, 2, 3}},
            {phrase("Waffle Machine"),    "T27_M_WaffleMachine.png",   3,  {0, 1999, 11001}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Waffle Raw"),        "T27_S_WaffleRaw.png",       3,  {0, 2001, 2999},  {5, 7, 8}},
            {phrase("Cherry Tang Glass"), "T27_S_JuiceGlass.png",      1,  {0, 1799, 5001},  {8, 10, 12}},
            {phrase("HotDog Bread"),      "T27_S_HDRaw.png",           1,  {0, 1499, 3499},  {2, 4, 6}},
            {phrase("Cabbage"),           "T27_S_HDCabbage.png",       5,  {0, 1501, 3501},  {4, 6, 8}},
            {phrase("IceCream Scoop"),    "T27_S_WFScoop.png",         7,  {0, 2501},        {5, 7}},
            {phrase("KiwiJelly"),         "T27_S_KiwiJelly.png",       10, {0, 2999},        {5, 7}},
            {phrase("OrangeJelly"),       "T27_S_OrangeJelly.png",     12, {0, 3001},        {5, 7}},
            {phrase("Strawberry"),        "T27_S_WFStrawberry.png",    14, {0, 3499},        {5, 7}},
            {phrase("Cheese"),            "T27_S_HDCheese.png",        15, {0, 1999},        {5, 7}},
            {phrase("BerryJelly"),        "T27_S_BlueBerryJelly.png",  17, {0, 3499},        {5, 7}},
            {phrase("Onion"),             "T27_S_HDOnion.png",         9,  {0, 998, 2502},   {8, 10, 12}},
        },
        .recipes = {
            {"HotDog",                              "T27_R_HotDog.png",                  1,  {kMeatRaw, kHotDogBread}},
            {"HotDog With Cabbage",                 "T27_R_HotDogCabbage.png",           5,  {kMeatRaw, kHotDogBread, kCabbage}},
            {"HotDog With Onion",                   "T27_R_HotDogOnion.png",             9,  {kMeatRaw, kHotDogBread, kOnion}},
            {"HotDog With Cabbage And Cheese",      "T27_R_HotDogCabbageCheese.png",     15, {kMeatRaw, kHotDogBread, kCheese}},
            {"Cherry Tang Juice",                   "T27_R_CherryJuice.png",             1,  {kJuiceGlass}},
            {"Waffle",                              "T27_R_Waffle.png",                  3,  {kWaffleRaw}},
            {"Waffle With IceCream",                "T27_R_WaffleScoop.png",             7,  {kWaffleRaw, kIceCream}},
            {"Waffle With Strawberry",              "T27_R_WaffleStrawberry.png",        14, {kWaffleRaw, kStrawberry}},
            {"Waffle With IceCream And Strawberry", "T27_R_WaffleScoopStrawberry.png",   14, {kWaffleRaw, kStrawberry, kIceCream}},
            {"KiwiJelly",                           "T27_R_KiwiJelly.png",               10, {kKiwiJelly}},
            {"OrangeJelly",                         "T27_R_OrangeJelly.png",             12, {kOrangeJelly}},
            {"KiwiJelly And OrangeJelly",           "T27_R_KiwiOrangeJelly.png",         12, {kKiwiJelly, kOrangeJelly}},
            {"BerryJelly",                          "T27_R_BerryJelly.png",              17, {kBerryJelly}},
            {"BerryJelly And OrangeJelly",          "T27_R_BerryOrangeJelly.png",        17, {kBerryJelly, kOrangeJelly}},
            {"BerryJelly And KiwiJelly",            "T27_R_BerryKiwiJelly.png",          17, {kBerryJelly, kKiwiJelly}},
            {"Jelly Combo",                         "T27_R_BerryKiwiOrangeJelly.png",    17, {kBerryJelly, kKiwiJelly, kOrangeJelly}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 2, 2, 1, 1, 0, 2, 1,
                     1, 2, 0, 2, 1, 2, 1, 0, 1, 2,
                     0, 1, 2, 1, 0, 2, 1, 1, 2, 2},
        .keyStations = {10, 20, 30},
        .hardLevels = {9, 12, 14, 16, 18, 20, 23, 25, 27, 30},
        .extraShifts = {3, 19, 29},
        .cards = {{180, 432}, {330, 432}, {480, 432}, {630, 432}, {384, 232}, {930, 432},
                  {209, 232}, {780, 432}, {559, 232}, {734, 232}, {909, 232},
                  {180, 32}, {330, 32}, {480, 32}, {630, 32}, {780, 32}, {930, 32}},
    };
}
// clang-format on

}  // namespace

// Only passes the tables on; the class adds no state or behaviour of its own. describeRestaurant()
// is a free function, so it can run before the base class exists. The span that shifts() returns
// does not own its rows.
T27_Cfg::T27_Cfg() : RestaurantConfig(describeRestaurant()) {}
