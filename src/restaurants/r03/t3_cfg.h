// Restaurant 3, the cake shop: cakes, ribs, coffee and smiley potatoes.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r03 {

inline constexpr int kTruck = 3;
// Declaring it extern here gives the constexpr definition external linkage, which it would
// otherwise lack.
extern const RestaurantFacts kFacts;

// The order is that of the item rows in the tables, so a new item needs its row at the same place.
enum ItemId : int {
    kMeatPan,
    kCakeOven,
    kCoffeeMachine,
    kMeatPlate,
    kCakePlate,
    kMeat,
    kDough,
    kCream,
    kChutney,
    kPotatoFryer,
    kStrawberry,
    kFrenchFries,
    kPotato,
    kCoffeeCup,
};
// Numbered on from kFirstRecipe in the order of the recipe rows.
enum RecipeId : int {
    kRibs = kFirstRecipe,
    kChutneyRibs,
    kFriesRibs,
    kFullRibs,
    kCoffee,
    kSmileyPotato,
    kCharlotteCake,
    kCreamCake,
    kStrawberryCake,
};

std::span<const ShiftRow> shifts();

}  // namespace r03

class T3_Cfg : public RestaurantConfig {
public:
    T3_Cfg();
};
