// Restaurant 8, a diner on a desert highway: crispy chicken, noodles, a fizzy drink and ice cream.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r08 {

inline constexpr int kTruck = 8;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kRawChicken,
    kBoiler,
    kFryer,
    kDrinkMachine,
    kNoodlePlate,
    kBucket,
    kRawNoodles,
    kSauce,
    kVegetables,
    kKetchup,
    kIceCreamMachine,
    kSprinkle,
    kCheese,
    kCup,
    kGlass,
};

enum RecipeId : int {
    kNoodles = kFirstRecipe,
    kKetchupNoodles,
    kCheeseNoodles,
    kKetchupCheeseNoodles,
    kChicken,
    kVegChicken,
    kSprinkleChicken,
    kVegSprinkleChicken,
    kDrink,
    kIceCream,
};

std::span<const ShiftRow> shifts();

}  // namespace r08

class T8_Cfg : public RestaurantConfig {
public:
    T8_Cfg();
};
