/*
 * Holds the balance of the restaurant in one table: items with their upgrades, recipes with their
 * ingredients, and the settings of the levels. describeRestaurant builds it and the constructor
 * hands it to RestaurantConfig, which does the rest. Rows carry no id, so their order has to agree
 * with ItemId and RecipeId.
 */
#include "restaurants/r11/t11_cfg.h"

using namespace r11;

namespace {

// clang-format off
RestaurantTables describeRestaurant() {
    // Values in braces run by upgrade step: the oven starts with one slot and a cook time of 6,
    // and its second step has two slots, a cook time of 4 and a burn time of 19. It is the only
    // item with burn times above zero. Recipes list just the items that earn coins, so kiwi
    // churros names the ice cream and not the fryer or plate. The 30 entries of keyIndex match the
    // level count in kFacts, and the 13 cards match the items with prices, which leaves out
    // kChurrosPlate.
    return {
        .truck = r11::kTruck,
        .items = {
            // name, picture, unlock level, price, coins, cook, burn, capacity
            {phrase("Kiwi Mocktail"),   "T11_M_DrinkGlass.png",         12, {0, 1599, 5498}, {10, 12, 14}},
            {phrase("Mixture"),         "T11_M_Mixture.png",            12, {0, 2199, 6498}, {}, {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Bread Bowl"),      "T11_M_BreadBowlPlate.png",     1,  {0, 1798, 5998}, {}, {},        {},           {1, 2, 3}},
            {phrase("Oven"),            "T11_M_BreadBowlOven.png",      1,  {0, 1999, 6998}, {}, {6, 4, 2}, {20, 19, 18}, {1, 2, 3}},
            {phrase("Fryer"),           "T11_M_ChurrosFryer.png",       1,  {0, 2199, 6499}, {}, {6, 4, 3}, {0, 0, 0},    {1, 2, 3}},
            {phrase("Spring Onion"),    "T11_M_BreadBowlOnion.png",     8,  {0, 999, 3998},  {4, 6, 8}},
            {phrase("Cupcake"),         "T11_M_DrinkCupcake.png",       16, {0, 2499},       {3, 5}},
            {phrase("Beans"),           "T11_M_BreadBowlBean.png",      5,  {0, 799, 4499},  {3, 5, 7}},
            {phrase("Mix Gravy"),       "T11_M_BreadBowlMixGravy.png",  1,  {0, 1198, 4699}, {4, 6, 8}},
            {phrase("Kiwi Icecream"),   "T11_M_KiwiIceCream.png",       1,  {0, 1398, 4799}, {9, 11, 13}},
            {phrase("Chocolate Sauce"), "T11_M_ChocoSauce.png",         6,  {0, 1599, 4798}, {9, 11, 13}},
            {phrase("Pineapple"),       "T11_M_BreadBowlPineApple.png", 3,  {0, 999, 4198},  {2, 4, 6}},
            {phrase("Bread Storage"),   "T11_M_BreadBowlRaw.png",       1,  {0, 1498, 5499}, {8, 10, 12}},
            {phrase("Churros Plate"),   "T11_M_ChurrosPlate.png",       1},
        },
        .recipes = {
            {"Bread Bowl",                              "T11_R_BreadBowl.png",                  1,  {kBread}},
            {"Bread Bowl with Mix Gravy",               "T11_R_BreadBowlMixGravy.png",          1,  {kBread, kGravy}},
            {"Bread Bowl with Pineapple",               "T11_R_BreadBowlPineApple.png",         3,  {kBread, kPineapple}},
            {"Bread Bowl with Mix Gravy and Pineapple", "T11_R_BreadBowlMixGravyPineApple.png", 3,  {kBread, kGravy, kPineapple}},
            {"Bread Bowl with Beans",                   "T11_R_BreadBowlBean.png",              5,  {kBread, kBeans}},
            {"Bread Bowl with Onion",                   "T11_R_BreadBowlOnion.png",             8,  {kBread, kOnion}},
            {"Bread Bowl with Beans and Onion",         "T11_R_BreadBowlBeanOnion.png",         8,  {kBread, kBeans, kOnion}},
            {"Bread Bowl with Kiwi icecream",           "T11_R_ChurrosKiwiIceCream.png",        1,  {kKiwiIceCream}},
            {"Bread Bowl with Chocolate Sauce",         "T11_R_ChurrosChocoSauce.png",          6,  {kChocolate}},
            {"Kiwi Mocktail",                           "T11_R_Drink.png",                      12, {kMocktailGlass}},
            {"Kiwi Mocktail Cupcake",                   "T11_R_DrinkCupCake.png",               16, {kMocktailGlass, kCupcake}},
        },
        .shifts = shifts(),
        .keyIndex = {0, 0, 1, 1, 0, 1, 1, 1, 0, 1,
                     0, 1, 0, 2, 0, 0, 1, 1, 2, 0,
                     2, 0, 1, 2, 0, 1, 2, 1, 0, 1},
        .keyStations = {10, 20, 30},
        .hardLevels = {7, 15, 16, 19, 23, 27, 29},
        .extraShifts = {10, 11, 26},
        .cards = {{209, 432}, {385, 432}, {563, 432}, {739, 432}, {914, 432},
                  {248, 232}, {458, 232}, {666, 232}, {876, 232},
                  {248, 32}, {458, 32}, {666, 32}, {876, 32}},
    };
}
// clang-format on

}  // namespace

// The tables are built once per construction and passed straight to the base, so this class keeps
// no state of its own.
T11_Cfg::T11_Cfg() : RestaurantConfig(describeRestaurant()) {}
