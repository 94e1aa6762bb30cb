// Restaurant 4, a farm kitchen: grilled chicken, pancakes and juice.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r04 {

inline constexpr int kTruck = 4;
extern const RestaurantFacts kFacts;

// Recipes refer to items by these values, so the order has to stay that of the item rows.
enum ItemId : int {
    kGrill,
    kPan,
    kChickenPlate,
    kCakePlate,
    kCherry,
    kBlueberry,
    kRawChicken,
    kBatter,
    kJuicer,
    kLemon,
    kJam,
    kGlass,
};

// Follows the recipe rows: kLemonChicken is kFirstRecipe + 2 and its row is the third.
enum RecipeId : int {
    kChicken = kFirstRecipe,
    kCherryChicken,
    kLemonChicken,
    kCherryLemonChicken,
    kJuice,
    kPancake,
    kBerryPancake,
    kJamPancake,
    kBerryJamPancake,
};

std::span<const ShiftRow> shifts();

}  // namespace r04

class T4_Cfg : public RestaurantConfig {
public:
    T4_Cfg();
};
