// Restaurant 18, in a snowy market town at year's end: icli kofta with its toppings, kebab with gravy and lemon,
// plates of macarons in three colours, and a hot tea that a jug pours by itself.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r18 {

inline constexpr int kTruck = 18;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kKoftaPan,
    kKebabPan,
    kTeaJug,
    kKoftaPlate,
    kKebabPlate,
    kRawKofta,
    kPinkMacarons,
    kTeaGlass,
    kRawKebab,
    kCherry,
    kTomatoGravy,
    kCucumber,
    kCream,
    kLemon,
    kYellowMacarons,
    kGreenMacarons
};
enum RecipeId : int {
    kKofta = kFirstRecipe,
    kKoftaCucumber,
    kKoftaCherry,
    kKoftaCucumberCream,
    kKoftaCucumberCherry,
    kKoftaCherryCream,
    kKoftaCombo,
    kHotTea,
    kKebab,
    kKebabGravy,
    kKebabCombo,
    kYellowPlate,
    kGreenPlate,
    kPinkPlate,
    kPinkGreenPlate,
    kPinkYellowPlate,
    kGreenYellowPlate,
    kMacaronTrio
};

std::span<const ShiftRow> shifts();

}  // namespace r18

class T18_Cfg : public RestaurantConfig {
public:
    T18_Cfg();
};
