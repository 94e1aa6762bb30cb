/*
 * Builds the fixed tables of restaurant 23 and hands them to the RestaurantConfig base, which is
 * given them once, as the config is constructed. Items, recipes and popup points are tied together
 * by position: an ItemId or RecipeId is the place of a row and not a value stored in it. The one
 * behaviour of its own is a correction to the upgrade popup, where the base works out the points
 * and two of them are then moved sideways for every variant but 0.
 */
#include "restaurants/r23/t23_cfg.h"

using namespace r23;

namespace {

// The juice is priced by its glass, which carries that dish's coins. A cake of two or three layers lists its base
// once, so the three sizes of one topping pay alike.
// clang-format off
RestaurantTables describeRestaurant() {
    // The item rows must stand in the order of ItemId and the recipe rows in that of RecipeId,
    // since no row carries its id: kPieOven is 1, so the oven is the second item row. A row put in
    // the middle of one list without the same change to its enum shifts the meaning of the rows
    // after it. Columns hold one value per upgrade level, and Pie Cream and Bread Pan have two
    // levels where the others have three. At the first level a double cake with beater counts 7
    // for kCakeBase and 2 for kCakeBeater, 9 in all, as a single one does. The shifts come as a
    // std::span, which owns nothing, so their rows must outlive it.
    return {
        .truck = r23::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Bread Plate"),          "T23_S_BreadPlate.png",     3,  {0, 2001, 10002}, {},          {},        {},           {1, 2, 3}},
            {phrase("Pie Oven"),             "T23_M_PieOven.png",        1,  {0, 2999, 12001}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Juice Pot"),            "T23_M_Juicer.png",         1,  {0, 3002, 14999}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Pie Plate"),            "T23_S_PiePlate.png",       1,  {0, 1999, 10998}, {},          {},        {},           {1, 2, 3}},
            {phrase("Bread Raw"),            "T23_S_BreadRaw.png",       3,  {0, 1998, 3998},  {5, 7, 9}},
            {phrase("Pie Raw"),              "T23_S_PieRaw.png",         1,  {0, 1501, 4498},  {7, 9, 11}},
            {phrase("Cake Beater Machine"),  "T23_M_BeaterMachine.png",  12, {0, 2998, 7998},  {},          {5, 3, 2}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Strawberry Cream"),     "T23_S_STRCream.png",       5,  {0, 1798, 3502},  {3, 5, 7}},
            {phrase("Cake Base"),            "T23_S_RoundCake.png",      9,  {0, 2502, 4002},  {7, 9, 11}},
            {phrase("Fruits"),               "T23_S_PieFruits.png",      10, {0, 1498, 2799},  {2, 4, 6}},
            {phrase("Lemon"),                "T23_S_BreadLemon.png",     7,  {0, 2002, 4001},  {2, 4, 6}},
            {phrase("Cake Beater"),          "T23_M_CakeBeater.png",     12, {0, 1799, 5001},  {2, 4, 6}},
            {phrase("Sauce"),                "T23_S_BreadSauce.png",     15, {0, 2201, 4498},  {3, 5, 7}},
            {phrase("Berry And Strawberry"), "T23_S_STrBerry.png",       19, {0, 1901, 5002},  {1, 3, 5}},
            {phrase("Pie Cream"),            "T23_S_PieCream.png",       17, {0, 1801},        {3, 5}},
            {phrase("Juice Glass"),          "T23_S_JuiceGlass.png",     1,  {0, 2499, 4999},  {7, 9, 11}},
            {phrase("Bread Pan"),            "T23_M_BreadPan.png",       3,  {0, 6002},        {},          {5, 3},    {20, 19},     {1, 2}},
        },
        .recipes = {
            {"Pie",                                       "T23_R_Pie.png",               1,  {kPieRaw}},
            {"Pie With Strawberry Cream",                 "T23_R_PieStrCream.png",       5,  {kPieRaw, kStrawberryCream}},
            {"Pie With Strawberry Cream and Fruits",      "T23_R_PieStrCreamFruits.png", 10, {kPieRaw, kStrawberryCream, kFruits}},
            // Its strawberry cream earns nothing: only the pie cream is counted.
            {"Pie With Strawberry Cream and Berry Cream", "T23_R_PieStrCreamBRCream.png", 17, {kPieRaw, kPieCream}},
            {"Watermelon Juice",                          "T23_R_WMJuice.png",           1,  {kJuiceGlass}},
            {"Christmas Bread",                           "T23_R_Bread.png",             3,  {kBreadRaw}},
            {"Christmas Bread with Lemon",                "T23_R_BreadLemon.png",        7,  {kBreadRaw, kLemon}},
            {"Christmas Bread with Sauce",                "T23_R_BreadSauce.png",        15, {kBreadRaw, kSauce}},
            {"Christmas Bread With Lemon and Sauce",      "T23_R_BreadLemonSauce.png",   15, {kBreadRaw, kLemon, kSauce}},
            {"Single Base Cake",                          "T23_R_1StepCake.png",         9,  {kCakeBase}},
            {"Single Base Cake with Beater",              "T23_R_1StepCakeBeater.png",   12, {kCakeBase, kCakeBeater}},
            {"Single Base Cake with Fruits",              "T23_R_1StepCakeFruits.png",   19, {kCakeBase, kBerries}},
            {"Single Base Cake with Beater and Fruits",   "T23_R_1StepCakeCombo.png",    19, {kCakeBase, kCakeBeater, kBerries}},
            {"Double Base Cake",                          "T23_R_2StepCake.png",         9,  {kCakeBase}},
            {"Double Base Cake with Beater",              "T23_R_2StepCakeBeater.png",   12, {kCakeBase, kCakeBeater}},
            {"Double Base Cake with Fruits",              "T23_R_2StepCakeFruits.png",   19, {kCakeBase, kBerries}},
            {"Double Base Cake with Beater and Fruits",   "T23_R_2StepCakeCombo.png",    19, {kCakeBase, kCakeBeater, kBerries}},
            {"Triple Base Cake",                          "T23_R_3StepCake.png",         9,  {kCakeBase}},
            {"Triple Base Cake with Beater",              "T23_R_3StepCakeBeater.png",   12, {kCakeBase, kCakeBeater}},
            {"Triple Base Cake with Fruits",              "T23_R_3StepCakeFruits.png",   19, {kCakeBase, kBerries}},
            {"Triple Base Cake with Beater and Fruits",   "T23_R_3StepCakeCombo.png",    19, {kCakeBase, kCakeBeater, kBerries}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 0, 1, 1, 0,
                     0, 1, 0, 1, 0, 0, 1, 0, 1, 0,
                     0, 0, 1, 0, 1, 0, 0, 1, 0, 1,
                     2, 0, 0, 2, 1, 0, 1, 1, 0, 2},
        .keyStations = {10, 20, 30, 40},
        // No shift here is hard.
        .hardLevels = {},
        .extraShifts = {5, 11, 30, 32},
        .cards = {{180, 432}, {330, 432}, {480, 432}, {630, 432}, {780, 432}, {930, 432},
                  {209, 232}, {384, 232}, {559, 232}, {734, 232}, {909, 232},
                  {180, 32}, {330, 32}, {480, 32}, {630, 32}, {780, 32}, {930, 32}},
    };
}
// clang-format on

struct Nudge {
    // An ItemId, used directly as the index of that item's point.
    int item;
    // Added to the point's x; its y stays as the base set it.
    float x;
};
// These reach points 0 and 14, the values of kBreadPlate and kPieCream, and follow the enum by
// themselves if it is reordered. An item listed twice would be moved by the sum of its two
// entries.
constexpr Nudge kPictureNudges[] = {{kBreadPlate, 10}, {kPieCream, 20}};

}  // namespace

// The tables are a temporary built for this call; the class adds no fields of its own.
T23_Cfg::T23_Cfg() : RestaurantConfig(describeRestaurant()) {}

// Variant 0 gives the base's points as they are, and any other value gives the nudged ones.
std::vector<engine::Vec2> T23_Cfg::getUpgradePOST(int variant) const {
    // The vector is this call's own, so the nudges start afresh from the base's points each time
    // and do not pile up over repeated calls.
    std::vector<engine::Vec2> points = RestaurantConfig::getUpgradePOST(variant);
    if (variant == 0) return points;
    // A point at x 480 for kPieCream would come out at 500. The checked at() throws
    // std::out_of_range if the base returns fewer than 15 points, where plain indexing would write
    // past the end.
    for (const Nudge& nudge : kPictureNudges) points.at(static_cast<size_t>(nudge.item)).x += nudge.x;
    return points;
}
