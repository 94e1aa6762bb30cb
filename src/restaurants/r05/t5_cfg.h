// Restaurant 5, a Christmas patisserie: puff pastries, fried chicken and punch.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r05 {

inline constexpr int kTruck = 5;
extern const RestaurantFacts kFacts;

// Each value is the place of the item's row in t5_cfg.cpp, from kOven at 0 to kChickenPlate at 10;
// insert new items at the same place in both.
enum ItemId : int {
    kOven,
    kPunchPot,
    kPuffPlate,
    kRawPuff,
    kCream,
    kStrawberry,
    kPan,
    kKiwi,
    kRawChicken,
    kGlass,
    kChickenPlate,
};

// Follows the order of the recipe rows, counted from kFirstRecipe.
enum RecipeId : int {
    kPunch = kFirstRecipe,
    kChicken,
    kPuff,
    kCreamPuff,
    kStrawberryPuff,
    kKiwiPuff,
    kCreamStrawberryPuff,
    kCreamKiwiPuff,
};

std::span<const ShiftRow> shifts();

}  // namespace r05

class T5_Cfg : public RestaurantConfig {
public:
    T5_Cfg();
};
