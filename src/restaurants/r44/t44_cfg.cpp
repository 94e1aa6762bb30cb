/*
 * Builds the fixed tables of restaurant 44 (stations, ingredients, recipes, upgrades and level
 * settings) and hands them to the shared RestaurantConfig. One local function returns them all as
 * a single value, and the T44_Cfg constructor passes that value straight to its base, so the class
 * adds no state or behaviour of its own. Items are tied to the rest of the restaurant by position:
 * the ItemId and RecipeId enums number the rows, and recipes and picture lifts refer to items
 * through those ids. The level rows come from shifts().
 */
#include "restaurants/r44/t44_cfg.h"

using namespace r44;

namespace {

// A waffle is priced by its batter and toppings, a chicken dish by its piece, toast, sauce and dip, a juice by its
// glass. The irons, the pans and the sauce pot burn; the juicer and the toaster never do. Upgrades here cost half as
// much again as the prices stored.
// clang-format off
RestaurantTables describeRestaurant() {
    // Item rows must stay in ItemId order and recipe rows in RecipeId order: a row put in the
    // middle of one without its enum entry would shift every id after it. The triples run from the
    // free first grade up, so the pan cooks in 6, 4, then 2, and its stored 1100 becomes 1650
    // under the factor of 1.5. Each recipe's level is the highest among its ingredients: batter at
    // 1, chocolate at 3 and berries at 16 give 16. Change an ingredient's level and its recipes
    // must follow. keyIndex has forty entries, as many as the levels in kFacts, whose cloud counts
    // also match the 15 items and 11 recipes here.
    return {
        .truck = r44::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Waffle Machine"), "T44_M_WaffleMachine.png", 1, {0, 1000, 3500}, {}, {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Waffle Plate"), "T44_S_WafflePlate.png", 1, {0, 1000, 3300}, {}, {}, {}, {1, 2, 3}},
            {phrase("Pan"), "T44_M_ChickenPan.png", 1, {0, 1100, 3700}, {}, {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Chicken Plate"), "T44_S_ChickenPlate.png", 1, {0, 1100, 3000}, {}, {}, {}, {1, 2, 3}},
            {phrase("Juicer"), "T44_M_Juicer.png", 1, {0, 1300, 3800}, {}, {6, 4, 2}, {0, 0, 0}, {1, 2, 3}},
            {phrase("Cherry Juice Glass"), "T44_S_JuiceGlass.png", 1, {0, 2600, 3400}, {4, 5, 6}, {}, {}, {}},
            {phrase("Bread Storage"), "T44_S_BreadStorage.png", 1, {0, 1100, 2500}, {7, 9, 11}, {}, {}, {}},
            {phrase("Waffle Raw"), "T44_S_WaffleRaw.png", 1, {0, 1200, 2500}, {6, 7, 8}, {}, {}, {}},
            {phrase("Sauce Maker"), "T44_M_SauceMaker.png", 11, {0, 1800, 3000}, {}, {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Chicken Raw"), "T44_S_ChickenRaw.png", 1, {0, 1000, 2200}, {5, 6, 7}, {}, {}, {}},
            {phrase("Toaster"), "T44_M_Toaster.png", 1, {0, 1700, 4200}, {}, {6, 4, 2}, {0, 0, 0}, {1, 2, 3}},
            {phrase("Sauce Storage"), "T44_S_SauceStorage.png", 11, {0, 1800, 3200}, {10, 12, 14}, {}, {}, {}},
            {phrase("Chocolate Syrup"), "T44_S_WaffleChoco.png", 3, {0, 2400, 3600}, {11, 13, 16}, {}, {}, {}},
            {phrase("Strawberry And Berries"), "T44_S_WaffleFruits.png", 16, {0, 2100, 3800}, {11, 13, 16}, {}, {}, {}},
            {phrase("Coriander Dip"), "T44_S_CorrianderDip.png", 21, {0, 2300, 3900}, {15, 18, 21}, {}, {}, {}},
        },
        .upgradePlan = {{3, 17, 24}, {3, 17, 23}, {5, 21, 30}, {5, 21, 28}, {7, 23, 35},
                        {8, 24, 32}, {15, 30, 39}, {10, 18, 25}, {12, 27, 31}, {13, 28, 31},
                        {9, 26, 35}, {19, 33, 36}, {22, 32, 35}, {29, 34, 36}, {31, 35, 38}},
        .recipes = {
            {"Waffle",                                  "T44_R_Waffle.png",               1, {kBatter}},
            {"Waffle With Choco Syrup",                 "T44_R_WaffleSyrup.png",          3, {kBatter, kChocolate}},
            {"Waffle With Strawberry And Berries",      "T44_R_WaffleFruits.png",        16, {kBatter, kBerries}},
            {"Waffle With Choco Syrup And Fruits",      "T44_R_WaffleChocoFruits.png",   16, {kBatter, kChocolate, kBerries}},
            {"Cherry Juice",                            "T44_R_CherryJuice.png",          1, {kJuiceGlass}},
            {"Chicken Fried",                           "T44_R_Chicken.png",              1, {kRawChicken}},
            {"Chicken Fried With Sauce",                "T44_R_ChickenSauce.png",        11, {kRawChicken, kSauce}},
            {"Chicken Fried With Toast",                "T44_R_ChickenToast.png",         1, {kRawChicken, kBreadStorage}},
            {"Chicken Fried With Sauce And Toast",      "T44_R_ChickenToastSauce.png",   11, {kRawChicken, kBreadStorage, kSauce}},
            {"Chicken Fried With Sauce Toast And Dip",  "T44_R_ChickenToastSauceDip.png", 21, {kRawChicken, kBreadStorage, kSauce, kCorianderDip}},
            {"Chicken Fried With Toast And Dip",        "T44_R_ChickenToastDip.png",     21, {kRawChicken, kBreadStorage, kCorianderDip}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 0, 1, 2, 0, 1, 1, 0,
                     0, 1, 0, 1, 0, 0, 1, 0, 1, 0,
                     0, 0, 1, 0, 1, 0, 0, 1, 0, 1,
                     2, 0, 0, 2, 1, 0, 1, 1, 0, 2},
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {10, 12, 27, 28, 30, 36, 38},
        .extraShifts = {9, 18, 27, 39},
        .cards = {{209, 432}, {384, 432}, {559, 432}, {734, 432}, {909, 432},
                  {209, 232}, {384, 232}, {559, 232}, {734, 232}, {909, 232},
                  {209, 32}, {384, 32}, {559, 32}, {734, 32}, {909, 32}},
        .pictureLifts = {{kWafflePlate, 30}, {kPan, 0, 10}, {kJuicer, 30}, {kJuiceGlass, 35}, {kToaster, 30}},
        .rules = {.keepsStartBalance = true, .combosWithoutCoin = true},
        .upgradePriceFactor = 1.5f,
        .customerLimitFromOrders = true,
        .firstDelayDrawn = {{2.5f, 3}},
    };
}
// clang-format on

}  // namespace

// The tables are built before the base class exists, which works because describeRestaurant is a
// free function and touches no member of the object. Its result is a temporary that lasts only
// until the base constructor returns, so whatever is needed later has to be copied or moved out of
// it there.
T44_Cfg::T44_Cfg() : RestaurantConfig(describeRestaurant()) {}
