// Restaurant 2, the burger stand: burgers, bruschetta, juice and loaf cake.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r02 {

inline constexpr int kTruck = 2;
extern const RestaurantFacts kFacts;

// Numbered from 0 in the order of the item rows in t2_cfg.cpp: kBun is 5, the sixth row.
enum ItemId : int {
    kMeatFryer,
    kVegetablePan,
    kJuiceMixer,
    kBurgerPlate,
    kBruschettaPlate,
    kBun,
    kBaguette,
    kCakeFryer,
    kCakePlate,
    kMeat,
    kVegetable,
    kJuiceGlass,
    kCabbage,
    kCheese,
    kSausage,
};
// Follows the order of the recipe rows, counting on from kFirstRecipe, so kLoafCake is
// kFirstRecipe + 6.
enum RecipeId : int {
    kJuice = kFirstRecipe,
    kBruschetta,
    kSausageBruschetta,
    kBurger,
    kCabbageBurger,
    kCheeseBurger,
    kLoafCake,
};

std::span<const ShiftRow> shifts();

}  // namespace r02

class T2_Cfg : public RestaurantConfig {
public:
    T2_Cfg();
};
