// The event restaurant: burgers, milk shakes, candy and a drink. Nothing in its kitchen is bought; every item rises to
// its next level when the player has come far enough.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace bue {

extern const RestaurantFacts kFacts;

enum ItemId : int {
    kFridge,
    kGrill,
    kDrinkPot,
    kChocolateMaker,
    kShakeGlass,
    kBurgerPlate,
    kMilk,
    kTikki,
    kFries,
    kCandyMaker,
    kDrinkGlass,
    kSprinkles,
    kSauce,
    kCandyPlate,
    kChocolate,
};
enum RecipeId : int {
    kBurger = kFirstRecipe,
    kSauceBurger,
    kBurgerCombo,
    kFriesBurger,
    kDrink,
    kCandy,
    kShake,
    kChocolateShake,
    kSprinkleShake,
    kShakeCombo,
};

std::span<const ShiftRow> shifts();

}  // namespace bue

class BUE_T1_Cfg : public RestaurantConfig {
public:
    BUE_T1_Cfg();
};
