// Restaurant 6, a beach bar: waffles, fish sizzlers, cherry pop and jelly.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r06 {

inline constexpr int kTruck = 6;
// This extern declaration gives the constexpr definition external linkage; without it other
// sources could not link to it.
extern const RestaurantFacts kFacts;

// The order is that of the item rows in the tables.
enum ItemId : int {
    kWaffleMachine,
    kGriller,
    kPopMaker,
    kWafflePlate,
    kSizzlerPlate,
    kRawWaffle,
    kRawFish,
    kChocolate,
    kRice,
    kPopGlass,
    kVegetable,
    kJellyOven,
    kIceCream,
    kJellyPlate,
    kRiceMaker
};
// Follows the recipe rows: the fifth, kCherryPop, is kFirstRecipe + 4.
enum RecipeId : int {
    kWaffle = kFirstRecipe,
    kChocolateWaffle,
    kIceCreamWaffle,
    kFullWaffle,
    kCherryPop,
    kJelly,
    kSizzler,
    kRiceSizzler,
    kVegetableSizzler,
    kFullSizzler
};

// A view without ownership: the rows must outlive its readers.
std::span<const ShiftRow> shifts();

}  // namespace r06

class T6_Cfg : public RestaurantConfig {
public:
    T6_Cfg();
};
