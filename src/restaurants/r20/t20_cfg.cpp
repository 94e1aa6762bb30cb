/*
 * Builds the tables that set up restaurant 20 and hands them to the shared RestaurantConfig, which
 * answers for them from then on. One free function gathers the items, recipes, shifts, keys, hard
 * levels and card positions into a single value, and the constructor passes that value to the
 * base. Item rows carry no id, so their order has to follow ItemId, just as recipe rows follow
 * RecipeId from kFirstRecipe. The one answer changed here is the hard shift of a single level.
 */
#include "restaurants/r20/t20_cfg.h"

using namespace r20;

namespace {

constexpr int kLevelWithHardFirstShift = 29;

// The mocktail is priced by its glass and the waffle by its bucket, which carry those dishes' coins.
// clang-format off
RestaurantTables describeRestaurant() {
    // A new item needs its row at the same place as its name in ItemId, and a card too, since
    // there are 14 of each. A recipe unlocks with its latest ingredient: tikki and raw rice come
    // at 1, dip at 5 and spinach at 9, so the cutlet with both waits until 9. Capacity ends at the
    // number of slots the kitchen lays out, as with the griller's 4 for its four sticks, so
    // raising it calls for another slot there.
    return {
        .truck = r20::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Rice Boiler"),   "T20_M_RiceBoiler.png",     1,  {0, 2199, 8002}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Cutlet Plate"),  "T20_S_CutletPlate.png",    1,  {0, 2199, 6501}, {},          {},        {},           {1, 2, 3}},
            {phrase("Griller"),       "T20_M_KebabGriller.png",   3,  {0, 2199, 9002}, {},          {7, 5, 3}, {20, 19, 18}, {2, 3, 4}},
            {phrase("Kebab Plate"),   "T20_S_KebabPlate.png",     3,  {0, 1802, 5999}, {},          {},        {},           {1, 2, 3}},
            {phrase("Juice Mixer"),   "T20_M_JuiceMixer.png",     1,  {0, 2202, 7499}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Rice Raw"),      "T20_S_RiceRaw.png",        1,  {0, 1799, 3301}, {2, 4, 6}},
            {phrase("Waffle Oven"),   "T20_M_WaffleOven.png",     15, {0, 2202, 5999}, {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Paneer"),        "T20_S_KebabPaneerRaw.png", 3,  {0, 1501, 3499}, {8, 10, 12}},
            {phrase("Meat"),          "T20_S_KebabChickenRaw.png", 7, {0, 1299, 2998}, {7, 9, 11}},
            {phrase("Tikki"),         "T20_S_RCTikki.png",        1,  {0, 2499},       {7, 9}},
            {phrase("Dip"),           "T20_S_RCDip.png",          5,  {0, 1998, 3001}, {5, 7, 9}},
            {phrase("Waffle Bucket"), "T20_S_WaffleBucket.png",   15, {0, 2401},       {7, 9}},
            {phrase("Spinach"),       "T20_S_RCSpinach.png",      9,  {0, 1999, 3201}, {5, 7, 9}},
            {phrase("Juice Glass"),   "T20_S_MocktailGlass.png",  1,  {0, 2201, 3998}, {6, 8, 10}},
        },
        .recipes = {
            {"Rice Cutlet",                      "T20_R_Cutlet.png",            1,  {kTikki, kRawRice}},
            {"Rice Cutlet With Spinach",         "T20_R_CutletSpinach.png",     9,  {kTikki, kRawRice, kSpinach}},
            {"Rice Cutlet With Dip",             "T20_R_CutletDip.png",         5,  {kTikki, kRawRice, kDip}},
            {"Rice Cutlet With Spinach and Dip", "T20_R_CutletSpinachDip.png",  9,  {kTikki, kRawRice, kSpinach, kDip}},
            {"Raspberry Mocktail",               "T20_R_Mocktail.png",          1,  {kJuiceGlass}},
            {"Paneer Kebab BBQ",                 "T20_R_PaneerKebab.png",       3,  {kPaneer}},
            {"Chicken Kebab BBQ",                "T20_R_ChickenKebab.png",      7,  {kMeat}},
            {"Waffle",                           "T20_R_Waffle.png",            15, {kWaffleBucket}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 1, 0, 1, 0, 2, 0, 1, 0, 2,
                     1, 0, 0, 2, 1, 2, 2, 0, 2, 0,
                     1, 2, 1, 2, 0, 1, 2, 1, 1, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {8, 9, 11, 13, 15, 18, 21, 23, 25, 30},
        .extraShifts = {5, 15, 21},
        .cards = {{209, 432}, {384, 432}, {559, 432}, {734, 432}, {909, 432},
                  {220, 232}, {445, 232}, {670, 232}, {895, 232},
                  {209, 32}, {384, 32}, {559, 32}, {734, 32}, {909, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built before the base exists, which works because describeRestaurant is a free
// function and touches no member.
T20_Cfg::T20_Cfg() : RestaurantConfig(describeRestaurant()) {}

// Level 29 gets 1 without the base being asked, so editing hardLevels can't change its answer
// here; level 30, like the others, goes to the base.
int T20_Cfg::getHardLevelIndex(int level) const {
    return level == kLevelWithHardFirstShift ? 1 : RestaurantConfig::getHardLevelIndex(level);
}
