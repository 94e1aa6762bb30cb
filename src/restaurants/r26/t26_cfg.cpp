/*
 * Builds all the tables of restaurant 26 as one value and hands them to the base class when a
 * T26_Cfg is constructed. Item rows stand in ItemId order and recipe rows in RecipeId order,
 * because recipes, picture lifts and nudges refer to items by those numbers. After construction
 * the one thing changed here is the list of upgrade points: the base works it out, and for a
 * nonzero variant three of its entries are shifted sideways.
 */
#include "restaurants/r26/t26_cfg.h"

using namespace r26;

namespace {

// The juice is priced by its glass, the pastry and the pie by their plates.
// clang-format off
RestaurantTables describeRestaurant() {
    // A new item needs its row here, its ItemId at the same place and a card of its own; the 16
    // items and 10 recipes are also counted in kFacts, and keyIndex has one entry for each of its
    // 30 levels. Where a row lists coins, it has as many as prices. A recipe unlocks at the
    // highest level among its items: steak 1, dip 11 and cheese 5 give 11.
    return {
        .truck = r26::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Meat Griller"), "T26_M_MeatGriller.png",  1,  {0, 1002, 9001}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Steak Raw"),    "T26_S_MeatRaw.png",      1,  {0, 1198, 3001}, {8, 10, 12}},
            {phrase("Tacos Pan"),    "T26_M_TacosPan.png",     3,  {0, 1499, 8001}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Juice Jug"),    "T26_M_JuiceJug.png",     1,  {0, 1201, 7499}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Juice Glass"),  "T26_S_JuiceGlass.png",   1,  {0, 1799, 5001}, {8, 10, 12}},
            {phrase("Meat Storage"), "T26_S_TacosRaw.png",     3,  {0, 998, 2999},  {8, 10, 12}},
            {phrase("Fridge"),       "T26_M_PastryFridge.png", 9,  {0, 1799, 5999}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Pastry Plate"), "T26_S_PastryPlate.png",  9,  {0, 1801, 5001}, {8, 10, 12}},
            {phrase("Pie Oven"),     "T26_M_PieOven.png",      15, {0, 1999, 5499}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Pie Plate"),    "T26_S_PiePlate.png",     15, {0, 1801},       {8, 10}},
            {phrase("Cheese"),       "T26_S_SteakCheese.png",  5,  {0, 901, 2499},  {2, 4, 8}},
            {phrase("Onion"),        "T26_S_TacosOnion.png",   7,  {0, 799, 1799},  {5, 7, 8}},
            {phrase("Dip"),          "T26_S_SteakDip.png",     11, {0, 1099},       {4, 6}},
            {phrase("Cream"),        "T26_S_PieCream.png",     18, {0, 2499},       {5, 7}},
            {phrase("Tacos Plate"),  "T26_S_TacosPlate.png",   3,  {0, 2002, 5001}, {},          {},        {},           {1, 2, 3}},
            {phrase("Steak Plate"),  "T26_S_SteakPlate.png",   1,  {0, 1802, 5499}, {},          {},        {},           {1, 2, 3}},
        },
        .recipes = {
            {"Steak",                     "T26_R_Steak.png",          1,  {kSteakRaw}},
            {"Steak With Dip",            "T26_R_SteakDip.png",       11, {kSteakRaw, kDip}},
            {"Steak With Cheese",         "T26_R_SteakCheese.png",    5,  {kSteakRaw, kCheese}},
            {"Steak With Cheese and Dip", "T26_R_SteakCheeseDip.png", 11, {kSteakRaw, kDip, kCheese}},
            {"Orange Juice",              "T26_R_OrangeJuice.png",    1,  {kJuiceGlass}},
            {"Tacos",                     "T26_R_Tacos.png",          3,  {kTacosFilling}},
            {"Tacos With Onion",          "T26_R_TacosOnion.png",     7,  {kTacosFilling, kOnion}},
            {"Pastry",                    "T26_R_Pastry.png",         9,  {kPastryPlate}},
            {"Pie",                       "T26_R_Pie.png",            15, {kPiePlate}},
            {"Pie With Cream",            "T26_R_PieCream.png",       18, {kPiePlate, kCream}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 2, 1, 0, 1, 0, 1, 0,
                     0, 1, 1, 0, 0, 2, 0, 1, 2, 0,
                     0, 1, 2, 0, 1, 0, 2, 1, 1, 0},
        .keyStations = {10, 20, 30},
        .hardLevels = {5, 13, 16, 19, 21, 23, 25, 27, 29},
        .extraShifts = {6, 20, 28},
        .cards = {{209, 432}, {384, 432}, {559, 432}, {734, 432}, {330, 232}, {180, 232}, {909, 432}, {480, 232},
                  {630, 232}, {780, 232}, {930, 232}, {209, 32},  {384, 32},  {559, 32},  {734, 32},  {909, 32}},
        .pictureLifts = {{kMeatGriller, 35}},
    };
}
// clang-format on

struct Nudge {
    // An ItemId, used as the index into the list of points.
    int item;
    float x;
};
// Amounts are added, so an x of 480 for kPastryPlate would become 465; a second row for the same
// item would add to the first.
constexpr Nudge kWideNudges[] = {{kMeatGriller, 10}, {kTacosFilling, 10}, {kPastryPlate, -15}};

}  // namespace

// The tables are built before the base exists, which works because describeRestaurant is a free
// function and touches no member.
T26_Cfg::T26_Cfg() : RestaurantConfig(describeRestaurant()) {}

std::vector<engine::Vec2> T26_Cfg::getUpgradePOST(int variant) const {
    // The qualified name matters: a plain call would come back to this override and recurse
    // without end. The vector is a local copy, free to edit.
    std::vector<engine::Vec2> points = RestaurantConfig::getUpgradePOST(variant);
    if (variant == 0) return points;
    // The highest index used is kPastryPlate, 7, so the base must give at least eight points, or
    // at() throws std::out_of_range.
    for (const Nudge& nudge : kWideNudges) points.at(static_cast<size_t>(nudge.item)).x += nudge.x;
    return points;
}
