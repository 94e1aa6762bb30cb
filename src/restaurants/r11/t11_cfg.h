// Restaurant 11, on a sunny plaza: filled bread bowls, churros and kiwi mocktails.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r11 {

inline constexpr int kTruck = 11;
// This declaration gives the constexpr definition external linkage; without it the constant would
// be private to its source file.
extern const RestaurantFacts kFacts;

// Same order as the item rows in describeRestaurant; insert in both places.
enum ItemId : int {
    kMocktailGlass,
    kMixer,
    kBowlPlate,
    kOven,
    kFryer,
    kOnion,
    kCupcake,
    kBeans,
    kGravy,
    kKiwiIceCream,
    kChocolate,
    kPineapple,
    kBread,
    kChurrosPlate
};
// Counts from kFirstRecipe, so kBeanBowl, four past it, belongs to the fifth recipe row.
enum RecipeId : int {
    kBowl = kFirstRecipe,
    kGravyBowl,
    kPineappleBowl,
    kGravyPineappleBowl,
    kBeanBowl,
    kOnionBowl,
    kBeanOnionBowl,
    kKiwiChurros,
    kChocolateChurros,
    kMocktail,
    kCupcakeMocktail
};

std::span<const ShiftRow> shifts();

}  // namespace r11

class T11_Cfg : public RestaurantConfig {
public:
    T11_Cfg();
};
