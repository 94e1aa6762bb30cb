// Restaurant 21, a Peking-duck house: rice with cabbage and cutlet, fried duck and bread with sauce and asparagus, and
// juice.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r21 {

inline constexpr int kTruck = 21;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kCabbage,
    kRawRice,
    kRawDuck,
    kSauce,
    kCutlet,
    kAsparagus,
    kRawBun,
    kJuiceMaker,
    kRiceBoiler,
    kFrypan,
    kRicePlate,
    kDuckPlate,
    kJuiceGlass
};
enum RecipeId : int {
    kRice = kFirstRecipe,
    kRiceCutlet,
    kRiceCabbage,
    kRiceCombo,
    kDuckAsparagusSauce,
    kDuck,
    kDuckSauce,
    kDuckAsparagus,
    kDuckBun,
    kBunSauce,
    kBunAsparagus,
    kBunAsparagusSauce,
    kBun,
    kPekingDuck,
    kDuckBunSauce,
    kDuckBunAsparagus,
    kJuice
};

std::span<const ShiftRow> shifts();

}  // namespace r21

class T21_Cfg : public RestaurantConfig {
public:
    T21_Cfg();

    // Two levels play their second shift as the hard one.
    int getHardLevelIndex(int level) const override;
};
