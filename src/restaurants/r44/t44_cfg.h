// Restaurant 44, the waffle house: waffles baked in irons under chocolate syrup and berries, fried chicken with sauce
// from a pot, toast from the toaster and coriander dip, and cherry juice.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r44 {

inline constexpr int kTruck = 44;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kWaffleIron,
    kWafflePlate,
    kPan,
    kChickenPlate,
    kJuicer,
    kJuiceGlass,
    kBreadStorage,
    kBatter,
    kSauceMaker,
    kRawChicken,
    kToaster,
    kSauce,
    kChocolate,
    kBerries,
    kCorianderDip
};
enum RecipeId : int {
    kWaffle = kFirstRecipe,
    kWaffleChocolate,
    kWaffleBerries,
    kWaffleChocolateBerries,
    kCherryJuice,
    kChicken,
    kChickenSauce,
    kChickenToast,
    kChickenSauceToast,
    kChickenCombo,
    kChickenToastDip
};

std::span<const ShiftRow> shifts();

}  // namespace r44

class T44_Cfg : public RestaurantConfig {
public:
    T44_Cfg();
};
