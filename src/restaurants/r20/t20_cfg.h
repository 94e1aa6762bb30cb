// Restaurant 20, the cutlet-rice stall: rice cutlets with spinach and dip, paneer and chicken kebabs from the griller,
// raspberry mocktails from the mixer, and waffles from the oven.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r20 {

inline constexpr int kTruck = 20;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kRiceBoiler,
    kCutletPlate,
    kGriller,
    kKebabPlate,
    kJuiceMixer,
    kRawRice,
    kWaffleOven,
    kPaneer,
    kMeat,
    kTikki,
    kDip,
    kWaffleBucket,
    kSpinach,
    kJuiceGlass,
};
enum RecipeId : int {
    kRiceCutlet = kFirstRecipe,
    kCutletSpinach,
    kCutletDip,
    kCutletSpinachDip,
    kMocktail,
    kPaneerKebab,
    kChickenKebab,
    kWaffle,
};

std::span<const ShiftRow> shifts();

}  // namespace r20

class T20_Cfg : public RestaurantConfig {
public:
    T20_Cfg();

    // Level 29 names its first shift as the hard one, which the map never draws as hard: only a third shift is.
    int getHardLevelIndex(int level) const override;
};
