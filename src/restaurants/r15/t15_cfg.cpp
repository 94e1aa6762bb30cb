/*
 * Builds the tables for restaurant 15 in one function and hands them to the base class as it is
 * constructed; T15_Cfg adds nothing after that. Item and recipe rows stand in the order of ItemId
 * and RecipeId, and recipes name their ingredients by item id, so a row and its enumerator must
 * move together. The shift rows come from shifts(), called while the tables are being built.
 */
#include "restaurants/r15/t15_cfg.h"

using namespace r15;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // The filled lists in an item row run in step and have equal lengths: the grill's second
    // entries are price 2244, cook 5, burn 19 and capacity 2. A recipe unlocks at the highest
    // level among its ingredients, so spring onion 3, ketchup 7 and avocado 15 give 15. The
    // parentheses of keyIndex matter: they make 40 zeros, as many as the levels in kFacts, where
    // braces would make just two ints, 40 and 0. The cards, in rows of six, six and five, number
    // 17 like the items.
    return {
        .truck = r15::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Juice Maker"), "T15_I_JuiceMachine.png", 1, {0, 1836, 8160}, {}, {7, 5, 3}, {0, 0, 0}, {1, 2, 3}},
            {phrase("Grill"), "T15_I_OnionGrill.png", 3, {0, 2244, 8670}, {}, {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Taiyaki Maker"), "T15_I_TaiyakiMaker.png", 1, {0, 2040, 9180}, {}, {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Ketchup Pan"), "T15_I_OnionketchupPan.png", 7, {0, 2244, 6630}, {}, {7, 5, 3}, {0, 0, 0}, {1, 2, 3}},
            {phrase("Grapes"), "T15_I_FruitGrapes.png", 19, {0, 4080}, {3, 5}},
            {phrase("Jelly"), "T15_I_FruitJelly.png", 1, {0, 3570}, {3, 5}},
            {phrase("Vegetable Curry"), "T15_I_TaiyakiCurry.png", 13, {0, 4080}, {4, 6}},
            {phrase("Spring Onion"), "T15_I_OnionRaw.png", 3, {0, 1428, 4080}, {7, 9, 11}},
            {phrase("Pineapple"), "T15_I_FruitPineapple.png", 10, {0, 3060}, {3, 5}},
            {phrase("Nutella Taiyaki Raw"), "T15_I_TaiyakiRaw.png", 1, {0, 1836, 4896}, {7, 9, 11}},
            {phrase("Chilli"), "T15_I_TaiyakiChilly.png", 5, {0, 3570}, {4, 6}},
            {phrase("Avocado"), "T15_I_OnionAvocado.png", 15, {0, 1224, 3366}, {3, 5, 7}},
            {phrase("Ketchup Plate"), "T15_I_OnionKetchup.png", 7, {0, 1530, 3570}, {2, 4, 6}},
            {phrase("Cheese"), "T15_I_TaiyakiCheese.png", 1, {0, 2550}, {10, 12}},
            {phrase("Onion Plate"), "T15_I_OnionPlate.png", 3, {0, 2040, 6630}, {}, {}, {}, {1, 2, 3}},
            {phrase("Taiyaki Plate"), "T15_I_TaiyakiPlate.png", 1, {0, 2040, 6120}, {}, {}, {}, {1, 2, 3}},
            {phrase("Juice Glass"), "T15_I_JuiceGlass.png", 1, {0, 2448, 5610}, {7, 9, 11}},
        },
        .recipes = {
            {"Nutella Taiyaki", "T15_R_Taiyaki.png", 1, {kRawTaiyaki}},
            {"Nutella Taiyaki With Chilly", "T15_R_TaiyakiChilly.png", 5, {kRawTaiyaki, kChilly}},
            {"Nutella Taiyaki With Cheese", "T15_R_TaiyakiCheese.png", 1, {kRawTaiyaki, kCheese}},
            {"Nutella Taiyaki With Chilly And Curry", "T15_R_TaiyakiChillyCurry.png", 13, {kRawTaiyaki, kChilly, kCurry}},
            {"Nutella Taiyaki With Cheese And Curry", "T15_R_TaiyakiCheeseCurry.png", 13, {kRawTaiyaki, kCheese, kCurry}},
            {"Kiwi Juice", "T15_R_Juice.png", 1, {kJuiceGlass}},
            {"Grilled Spring Onion", "T15_R_Onion.png", 3, {kSpringOnion}},
            {"Onion With Ketchup", "T15_R_OnionKetchup.png", 7, {kSpringOnion, kKetchup}},
            {"Onion With Ketchup And Avocado", "T15_R_OnionBoth.png", 15, {kSpringOnion, kKetchup, kAvocado}},
            {"Grapes", "T15_R_FruitGrapes.png", 19, {kGrapes}},
            {"Jelly", "T15_R_FruitJelly.png", 1, {kJelly}},
            {"Pineapple", "T15_R_FruitPine.png", 10, {kPineapple}},
            {"Jelly And Grapes", "T15_R_FruitJellyGrapes.png", 19, {kJelly, kGrapes}},
            {"Pineapple And Grapes", "T15_R_FruitPineGrapes.png", 19, {kPineapple, kGrapes}},
            {"Jelly And Pineapple", "T15_R_FruitJellyPine.png", 10, {kJelly, kPineapple}},
            {"Jelly And Pineapple And Grapes", "T15_R_FruitAll.png", 19, {kJelly, kPineapple, kGrapes}},
        },
        .shifts = shifts(),
        .keyIndex = std::vector<int>(40, 0),
        .keyStations = {10, 20, 30, 40},
        .hardLevels = {8, 11, 16, 26, 32, 36, 39},
        .extraShifts = {3, 12, 24, 33},
        .cards = {{180, 432}, {340, 432}, {500, 432}, {660, 432}, {820, 432}, {980, 432},
                  {180, 232}, {340, 232}, {500, 232}, {660, 232}, {820, 232}, {980, 232},
                  {209, 32}, {385, 32}, {563, 32}, {739, 32}, {914, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built before the base class is constructed, which works because
// describeRestaurant() is a free function and touches no member of this object.
T15_Cfg::T15_Cfg() : RestaurantConfig(describeRestaurant()) {}
