// Restaurant 15, in a cherry garden: Nutella taiyaki, grilled spring onion, plates of fruit and kiwi juice.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r15 {

inline constexpr int kTruck = 15;
extern const RestaurantFacts kFacts;

// Values count from 0 in the order of the item rows, so kRawTaiyaki is 9, the tenth row.
enum ItemId : int {
    kJuiceMaker,
    kGrill,
    kTaiyakiMaker,
    kKetchupPan,
    kGrapes,
    kJelly,
    kCurry,
    kSpringOnion,
    kPineapple,
    kRawTaiyaki,
    kChilly,
    kAvocado,
    kKetchup,
    kCheese,
    kOnionPlate,
    kTaiyakiPlate,
    kJuiceGlass
};
// Numbering carries on from kFirstRecipe in the order of the recipe rows: kKiwiJuice, the sixth,
// is kFirstRecipe + 5.
enum RecipeId : int {
    kTaiyaki = kFirstRecipe,
    kTaiyakiChilly,
    kTaiyakiCheese,
    kTaiyakiChillyCurry,
    kTaiyakiCheeseCurry,
    kKiwiJuice,
    kOnion,
    kOnionKetchup,
    kOnionFull,
    kGrapesPlate,
    kJellyPlate,
    kPineapplePlate,
    kJellyGrapes,
    kPineappleGrapes,
    kJellyPineapple,
    kFruitPlate
};

// The span owns nothing, so the rows behind it must outlive its use.
std::span<const ShiftRow> shifts();

}  // namespace r15

class T15_Cfg : public RestaurantConfig {
public:
    T15_Cfg();
};
