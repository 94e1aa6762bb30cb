/*
 * Builds the tables that set restaurant 28 apart and hands them to the shared configuration base,
 * which is all that the constructor does. One function returns the truck, items, recipes, shifts,
 * key and level lists and card places as a single value, so the numbers of the restaurant can be
 * tuned here without touching any logic. The tables lean on one another: recipes are put together
 * from item constants, and each item has its place among the cards. A change to one table
 * therefore often needs a matching change in another.
 */
#include "restaurants/r28/t28_cfg.h"

using namespace r28;

namespace {

// A thepla is priced by its dough and its toppings, the thandai by its glass, the khichdi and the malpua by their
// plates. Only the griddle burns; the makers and pans of the other families never do.
// clang-format off
RestaurantTables describeRestaurant() {
    // The lists in an item's row run side by side, one entry for each grade: the Thepla Tawa at
    // its third costs 9999, cooks in 3, burns at 18 and holds 3, while Dal has two grades and so
    // two prices and two coin values. Every first price is 0. Stations leave coins empty, and food
    // leaves cook, burn and capacity out. A recipe unlocks at the highest level among its items:
    // Thepla With Curd And Dal takes 1, 15 and 2, hence 15. Keep that when moving an item's level.
    // Seventeen items need seventeen cards, here in rows of six, six and five.
    return {
        .truck = r28::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Thepla Plate"),  "T28_S_TheplaPlate.png",   1,  {0, 2199, 7999},  {},          {},        {},           {1, 2, 3}},
            {phrase("Thepla Tawa"),   "T28_M_TheplaTawa.png",    1,  {0, 2499, 9999},  {},          {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Thepla Raw"),    "T28_S_TheplaRaw.png",     1,  {0, 1799, 4001},  {7, 9, 11}},
            {phrase("Thandai Maker"), "T28_M_ThandaiMaker.png",  1,  {0, 1502, 6999},  {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Khichdi Pan"),   "T28_M_KhichdiPan.png",    4,  {0, 2502, 7001},  {},          {7, 5, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Dal Maker"),     "T28_M_DalMaker.png",      2,  {0, 1998, 6999},  {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Thandai Glass"), "T28_S_ThandaiGlass.png",  1,  {0, 1802, 4001},  {7, 9, 11}},
            {phrase("Malpua Kadai"),  "T28_M_MalpuaKadai.png",   8,  {0, 3002, 7001},  {},          {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Khichdi Plate"), "T28_S_KhichdiPlate.png",  4,  {0, 1799, 3001},  {6, 8, 10}},
            {phrase("Dal"),           "T28_S_Dal.png",           2,  {0, 2501},        {5, 7}},
            {phrase("Chilly"),        "T28_S_Chilly.png",        6,  {0, 1799},        {2, 4}},
            {phrase("Cucumber"),      "T28_S_Cucumber.png",      4,  {0, 2999},        {4, 6}},
            {phrase("Rose Petals"),   "T28_S_RosePetals.png",    10, {0, 3501},        {5, 7}},
            {phrase("Curd"),          "T28_S_Curd.png",          15, {0, 1999},        {2, 4}},
            {phrase("Gatta"),         "T28_S_Gatta.png",         12, {0, 3001},        {5, 7}},
            {phrase("Rabdi"),         "T28_S_Rabdi.png",         18, {0, 2499},        {3, 5}},
            {phrase("Malpua Plate"),  "T28_S_MalpuaPlate.png",   8,  {0, 1799, 4498},  {7, 9, 11}},
        },
        .recipes = {
            {"Thepla",                      "T28_R_Thepla.png",            1,  {kTheplaRaw}},
            {"Thepla With Dal",             "T28_R_TheplaDal.png",         2,  {kTheplaRaw, kDal}},
            {"Thepla With Chilly",          "T28_R_TheplaChilly.png",      6,  {kTheplaRaw, kChilly}},
            {"Thepla With Chilly And Dal",  "T28_R_TheplaChillyDal.png",   6,  {kTheplaRaw, kChilly, kDal}},
            {"Thepla With Curd And Dal",    "T28_R_TheplaCurdDal.png",     15, {kTheplaRaw, kCurd, kDal}},
            {"Thepla With Curd And Chilly", "T28_R_TheplaCurdChilly.png",  15, {kTheplaRaw, kCurd, kChilly}},
            {"Thepla Combo",                "T28_R_TheplaCombo.png",       15, {kTheplaRaw, kCurd, kChilly, kDal}},
            {"Thandai",                     "T28_R_Thandai.png",           1,  {kThandaiGlass}},
            {"Thandai Rose",                "T28_R_ThandaiRose.png",       10, {kThandaiGlass, kRosePetals}},
            {"Khichdi With Cucumber",       "T28_R_KhichdiCucumber.png",   4,  {kKhichdiPlate, kCucumber}},
            {"Khichdi With Gatta",          "T28_R_KhichdiGatta.png",      12, {kKhichdiPlate, kGatta}},
            {"Malpua",                      "T28_R_Malpua.png",            8,  {kMalpuaPlate}},
            {"Malpua With Rabdi",           "T28_R_MalpuaRabdi.png",       18, {kMalpuaPlate, kRabdi}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 2, 2, 1, 1, 0, 2, 1,
                     1, 2, 0, 2, 1, 2, 1, 0, 1, 2,
                     0, 1, 2, 1, 0, 2, 1, 1, 2, 2},
        .keyStations = {10, 20, 30},
        .hardLevels = {5, 7, 10, 12, 14, 17, 21, 24, 26, 28, 30},
        .extraShifts = {6, 14, 24},
        .cards = {{185, 440}, {340, 440}, {495, 440}, {650, 440}, {805, 440}, {960, 440},
                  {185, 242}, {340, 242}, {495, 242}, {650, 242}, {805, 242}, {960, 242},
                  {214, 36}, {389, 36}, {564, 36}, {739, 36}, {914, 36}},
        // The curd pot stands lower on its card than the other pictures.
        .pictureLifts = {{kCurd, 5}},
    };
}
// clang-format on

}  // namespace

// The tables are built afresh for each object, inside the initializer, before the base is
// constructed. They are a temporary that ends with that initializer, so no reference into them may
// be kept past it. The body stays empty because nothing is left to set afterwards.
T28_Cfg::T28_Cfg() : RestaurantConfig(describeRestaurant()) {}
