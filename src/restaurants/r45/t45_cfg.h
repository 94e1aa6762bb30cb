// Restaurant 45, the shrimp kitchen: fried shrimp under ketchup or avocado dip, onion rings and peas; fish, pizza
// bowls and chicken baked by the tray and plated with potato, dip and asparagus; three floats that mix themselves;
// and toasted sandwiches finished in a little oven.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r45 {

inline constexpr int kTruck = 45;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kBakeOven,
    kShrimpPlate,
    kFryer,
    kFloatMixer,
    kToaster,
    kSandwichOven,
    kFoodPlate,
    kPotato,
    kDip,
    kAsparagus,
    kShrimpRaw,
    kPeas,
    kAvocadoDip,
    kKetchup,
    kOnionRing,
    kFloatGlass,
    kSandwichPlate
};
enum RecipeId : int {
    kShrimp = kFirstRecipe,
    kShrimpKetchup,
    kShrimpOnion,
    kShrimpKetchupOnion,
    kShrimpDip,
    kShrimpDipOnion,
    kShrimpDipOnionPeas,
    kShrimpKetchupOnionPeas,
    kChicken,
    kChickenPotato,
    kChickenDip,
    kChickenAsparagus,
    kChickenPotatoDip,
    kChickenPotatoAsparagus,
    kChickenDipAsparagus,
    kChickenCombo,
    kPizzaBowl,
    kPizzaPotato,
    kPizzaDip,
    kPizzaAsparagus,
    kPizzaPotatoDip,
    kPizzaPotatoAsparagus,
    kPizzaDipAsparagus,
    kPizzaCombo,
    kFish,
    kFishPotato,
    kFishDip,
    kFishAsparagus,
    kFishPotatoDip,
    kFishPotatoAsparagus,
    kFishDipAsparagus,
    kFishCombo,
    kChocolateFloat,
    kStrawberryFloat,
    kBlueberryFloat,
    kSandwich
};

std::span<const ShiftRow> shifts();

}  // namespace r45

class T45_Cfg : public RestaurantConfig {
public:
    T45_Cfg();
};
