// Restaurant 31, the golden corn fair: a mix plate of cream rolls, potato nests, strawberry sauce and golden corn,
// strawberry mousse shakes with cream and blueberries, and donuts with berry cream and chocolate syrup.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r31 {

inline constexpr int kTruck = 31;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kBerryCream,
    kChocoSyrup,
    kShakeCream,
    kBlueberry,
    kPotatoRaw,
    kConeRaw,
    kStrawberryRaw,
    kCornRaw,
    kDonutRaw,
    kPotatoPan,
    kRollGriller,
    kMixer,
    kBoiler,
    kCornGriller,
    kFryer,
    kDonutPlate,
    kShakeGlass
};
enum RecipeId : int {
    kCreamRoll = kFirstRecipe,
    kGoldenCorn,
    kPotatoNest,
    kStrawberrySauce,
    kRollCorn,
    kSauceCorn,
    kSauceNest,
    kSauceRoll,
    kNestCorn,
    kRollNest,
    kSauceRollCorn,
    kNestSauceRoll,
    kNestRollCorn,
    kSauceNestCorn,
    kComboDish,
    kMousse,
    kMousseCream,
    kMousseBerry,
    kMousseCreamBerry,
    kDonut,
    kDonutBerryCream,
    kDonutChoco,
    kDonutCreamChoco
};

std::span<const ShiftRow> shifts();

}  // namespace r31

class T31_Cfg : public RestaurantConfig {
public:
    T31_Cfg();
};
