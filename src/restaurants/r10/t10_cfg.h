// Restaurant 10, a forest lodge at the first snow: pork steaks, toasted sandwiches, caramel apples and smoothies.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r10 {

inline constexpr int kTruck = 10;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kPan,
    kGriller,
    kSteakPlate,
    kBlender,
    kSandwichPlate,
    kPorkChop,
    kBread,
    kAppleMachine,
    kPineapple,
    kSmoothieGlass,
    kEgg,
    kSage,
    kChutney,
    kApplePlate,
    kGems
};
enum RecipeId : int {
    kSmoothie = kFirstRecipe,
    kSandwich,
    kEggSandwich,
    kChutneySandwich,
    kFullSandwich,
    kSteak,
    kSageSteak,
    kPineappleSteak,
    kFullSteak,
    kApple,
    kGemApple
};

std::span<const ShiftRow> shifts();

}  // namespace r10

class T10_Cfg : public RestaurantConfig {
public:
    T10_Cfg();
};
