// Restaurant 7, a mountain inn: omelettes, sausages, soup and juice.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r07 {

inline constexpr int kTruck = 7;
extern const RestaurantFacts kFacts;

// Same order as the item rows in t7_cfg.cpp, from kFryPan = 0 to kSoupBowl = 13.
enum ItemId : int {
    kFryPan,
    kGrill,
    kSoupPot,
    kOmelettePlate,
    kSausagePlate,
    kEgg,
    kRawSausage,
    kBun,
    kCheese,
    kMixer,
    kGarlicPaste,
    kBread,
    kJuiceGlass,
    kSoupBowl
};
// Same order as the recipe rows, but counted from kFirstRecipe, so kSoup is kFirstRecipe + 9.
enum RecipeId : int {
    kJuice = kFirstRecipe,
    kOmelette,
    kBreadOmelette,
    kCheeseOmelette,
    kFullOmelette,
    kSausage,
    kBunSausage,
    kGarlicSausage,
    kFullSausage,
    kSoup
};

std::span<const ShiftRow> shifts();

}  // namespace r07

class T7_Cfg : public RestaurantConfig {
public:
    T7_Cfg();
};
