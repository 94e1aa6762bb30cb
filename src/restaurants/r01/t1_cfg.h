// Restaurant 1, the tutorial restaurant: donuts and juice.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r01 {

inline constexpr int kTruck = 1;
extern const RestaurantFacts kFacts;

// Each value is the position of an item row: kDough is 0, so a row put in the middle shifts those
// after it.
enum ItemId : int { kDough, kPlate, kFryer, kMixer, kGlass, kChocoSyrup, kPearls, kKiwiSyrup, kBows };
// Follows the recipe rows in the same way, but counts from kFirstRecipe.
enum RecipeId : int { kShake = kFirstRecipe, kSweetCake, kChocoCake, kPearlsCake, kKiwiCake, kBowCake };

std::span<const ShiftRow> shifts();

}  // namespace r01

class T1_Cfg : public RestaurantConfig {
public:
    T1_Cfg();
};
