/*
 * Gathers the tables of restaurant 1 into one RestaurantTables value, which the constructor hands
 * to RestaurantConfig. The rows are tied together by position: item rows stand in the order of
 * ItemId and recipe rows in that of RecipeId, so a recipe can name its ingredients by enum value.
 * The shift rows are kept apart and come in through shifts().
 */
#include "restaurants/r01/t1_cfg.h"

using namespace r01;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // The lists within an item row run in step, one entry per upgrade: the Mixer costs {0, 599,
    // 898}, cooks in {5, 4, 3} and holds {1, 2, 3}, so a new price needs a new entry in the others
    // too. A recipe must not unlock before its last ingredient: Pearls Choco Cake waits for level
    // 5 because the pearls do, though its syrup is there from 3.
    return {
        .truck = r01::kTruck,
        .items = {
            // name                    picture                 unlock  price          coins       cook       burn      capacity
            {phrase("Dough"),          "T1DN_S_DonutRaw.png",   1, {0, 198},      {5, 7}},
            {phrase("Cake Plate"),     "T1DN_M_DonutPlate.png", 1, {0, 298},      {},         {},        {},       {2, 4}},
            {phrase("Fryer"),          "T1DN_M_FryPan.png",     1, {0, 397},      {},         {5, 3},    {20, 20}, {2, 4}},
            {phrase("Mixer"),          "T1DN_M_Juicer.png",     1, {0, 599, 898}, {},         {5, 4, 3}, {},       {1, 2, 3}},
            {phrase("Juice Glass"),    "T1DN_M_Glass.png",      1, {0, 498, 899}, {6, 8, 10}},
            {phrase("Choco Syrup"),    "T1DN_S_CreamChoco.png", 3, {0, 497},      {3, 5}},
            {phrase("Pearls Topping"), "T1DN_S_Topping1.png",   5, {0, 698},      {2, 3}},
            {phrase("Kiwi Syrup"),     "T1DN_S_CreamGreen.png", 7, {0, 497},      {3, 5}},
            {phrase("Bow Topping"),    "T1DN_S_Topping2.png",   8, {0, 598},      {2, 3}},
        },
        .recipes = {
            {"Raspberry Thick Shake", "T1DN_R_Juice.png",         1, {kGlass}},
            {"Sweet Cake",            "T1DN_R_Donut.png",         1, {kDough},                       kPlate},
            {"Choco Cake",            "T1DN_R_DonutChoco.png",    3, {kDough, kChocoSyrup},          kPlate},
            {"Pearls Choco Cake",     "T1DN_R_DonutChocoTp1.png", 5, {kDough, kChocoSyrup, kPearls}, kPlate},
            {"Kiwi Cake",             "T1DN_R_DonutGreen.png",    7, {kDough, kKiwiSyrup},           kPlate},
            {"Bow Kiwi Cake",         "T1DN_R_DonutGreenTp2.png", 8, {kDough, kKiwiSyrup, kBows},    kPlate},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 0, 0, 0, 1, 1, 1, 2, 2},
        .keyStations = {3, 10},
        .cards = {{275, 432}, {572, 432}, {868, 432},
                  {275, 232}, {572, 232}, {868, 232},
                  {275, 32},  {572, 32},  {868, 32}},
        .pictureLifts = {{kDough, 0}},
        // The first restaurant teaches the game.
        .rules = {.forgivingCustomers = true, .doublingHintEveryShift = true, .gentleStart = true},
    };
}
// clang-format on

}  // namespace

T1_Cfg::T1_Cfg() : RestaurantConfig(describeRestaurant()) {}
