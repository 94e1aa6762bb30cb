/*
 * Builds the tables of restaurant 25, from items, recipes and shifts to the places of the upgrade
 * cards, and hands them to the base class on construction. The class adds no data of its own.
 * Table rows carry no id, so their position alone ties them to the enums in the header, and the
 * card layout counts on the same order. The one question answered here is which shift is the hard
 * one on a listed level; other levels are left to the base class.
 */
#include "restaurants/r25/t25_cfg.h"

#include <algorithm>

using namespace r25;

namespace {

constexpr int kSecondShift = 2;
// Level 8 is not among the hardLevels of the table below. An array lets further levels join it
// without a change to the lookup.
constexpr int kSecondShiftHard[] = {8};

// Upgrade cards stand in three rows of five, item by item.
constexpr float kCardLeft = 215;
constexpr float kCardStep = 180;
// Since y grows upwards, 440 is the top row. Three rows of five hold exactly the fifteen items; a
// sixteenth would need a fourth height here, or the row lookup would read past the end.
constexpr float kCardRows[] = {440, 242, 39};
constexpr int kCardsPerRow = 5;
// This holds only while kHerbDip is the last ItemId: its value 14 gives 15. An item added behind
// it would get no card.
constexpr int kItemCount = kHerbDip + 1;

std::vector<engine::Vec2> cardPositions() {
    std::vector<engine::Vec2> cards;
    // The remainder picks the column and the whole quotient the row: item 7 falls in column 2 of
    // row 1, at {575, 242}.
    for (int item = 0; item < kItemCount; ++item)
        cards.push_back(
            {kCardLeft + kCardStep * static_cast<float>(item % kCardsPerRow), kCardRows[item / kCardsPerRow]});
    return cards;
}

// The soup is priced by its pot's portion and the toast by its storage; the plates carry no coins.
// clang-format off
RestaurantTables describeRestaurant() {
    // Item rows follow ItemId and recipe rows follow RecipeId, so a row moved or inserted here
    // must move in its enum too. Within an item row, each filled list after the unlock level has
    // one entry per upgrade step: the oven has two prices, two cooking times, two burning times
    // and two capacities.
    return {
        .truck = r25::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("French Bread Plate"), "T25_I_FBBreadPlate.png",  1,  {0, 1999, 7998},  {},          {},        {},           {1, 2, 3}},
            {phrase("Griller"),            "T25_I_Grill.png",         1,  {0, 2998, 10001}, {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Soup Plate"),         "T25_I_SoupPlate.png",     1,  {0, 2201, 7499},  {},          {},        {},           {1, 2, 3}},
            {phrase("Soup Pot"),           "T25_I_SoupPot.png",       1,  {0, 2499, 8502},  {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("French Bread Raw"),   "T25_I_FBRaw.png",         1,  {0, 1801, 5001},  {8, 10, 12}},
            {phrase("Soup"),               "T25_I_SoupBowl.png",      1,  {0, 3499},        {9, 11}},
            {phrase("Toaster"),            "T25_I_Toaster.png",       5,  {0, 2399, 5999},  {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Bread Storage"),      "T25_I_ToastBread.png",    5,  {0, 2801, 4499},  {5, 7, 9}},
            {phrase("Corn Dog Raw"),       "T25_I_CornRaw.png",       7,  {0, 3501},        {6, 8}},
            {phrase("Oven"),               "T25_I_Oven.png",          7,  {0, 6001},        {},          {6, 4},    {0, 0},       {1, 2}},
            {phrase("Sausage Raw"),        "T25_I_SausageRaw.png",    14, {0, 3001},        {6, 8}},
            {phrase("Mustard Sauce"),      "T25_I_MustardSauce.png",  3,  {0, 2199},        {2, 4}},
            {phrase("Cucumber"),           "T25_I_Cucumber.png",      9,  {0, 3801},        {4, 6}},
            {phrase("Tomato"),             "T25_I_Tomato.png",        11, {0, 4001},        {5, 7}},
            {phrase("Herb Dip"),           "T25_I_HerbDip.png",       16, {0, 2499, 5001},  {2, 4, 6}},
        },
        .recipes = {
            {"French Bread",                                 "T25_R_FrenchBread.png",        1,  {kBreadRaw}},
            {"French Bread With Mustard Sauce",              "T25_R_FBMustard.png",          3,  {kBreadRaw, kMustard}},
            {"French Bread With Mustard Sauce And Cucumber", "T25_R_FBMustardCucumber.png",  9,  {kBreadRaw, kMustard, kCucumber}},
            {"French Bread With Mustard Sauce And Tomato",   "T25_R_FBMustardTomato.png",    11, {kBreadRaw, kMustard, kTomato}},
            {"French Bread Combo",                           "T25_R_FBMustardCombo.png",     11, {kBreadRaw, kMustard, kCucumber, kTomato}},
            {"Soup",                                         "T25_R_Soup.png",               1,  {kSoup}},
            {"Soup With Bread",                              "T25_R_SoupBread.png",          5,  {kSoup, kToastBread}},
            {"Corn Dog",                                     "T25_R_CornDog.png",            7,  {kCornDogRaw}},
            {"Corn Dog With Herb Dip",                       "T25_R_CornDogHerb.png",        16, {kCornDogRaw, kHerbDip}},
            {"Sausage",                                      "T25_R_Sausage.png",            14, {kSausageRaw}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 1, 0, 0, 1, 1, 0, 2, 1, 0,
                     1, 0, 2, 2, 0, 1, 0, 0, 2, 1,
                     0, 2, 1, 1, 0, 2, 1, 1, 1, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {12, 14, 16, 18, 20, 21, 23, 25, 28, 30},
        .extraShifts = {4, 12, 27},
        .cards = cardPositions(),
    };
}
// clang-format on

}  // namespace

T25_Cfg::T25_Cfg() : RestaurantConfig(describeRestaurant()) {}

int T25_Cfg::getHardLevelIndex(int level) const {
    // This test comes first, so level 8 gives 2 whatever the base class would answer.
    if (std::ranges::count(kSecondShiftHard, level) > 0) return kSecondShift;
    return RestaurantConfig::getHardLevelIndex(level);
}
