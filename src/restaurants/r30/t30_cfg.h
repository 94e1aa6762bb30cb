// Restaurant 30, at a riverside winter market: fish amok from the stove with grilled fish, rice and red sauce, grilled
// salmon with broccoli and brown sauce, crescent rolls with strawberry cream and coffee, and a frozen blue drink.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r30 {

inline constexpr int kTruck = 30;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kAmokRaw,
    kFrozenGlass,
    kStove,
    kFrozenPot,
    kRice,
    kAmokPlate,
    kSalmonRaw,
    kSalmonGrill,
    kRollRaw,
    kBroccoli,
    kBrownSauce,
    kStrawberryCream,
    kFishRaw,
    kRollOven,
    kRedSauce,
    kCoffee,
    kFishGriller
};
enum RecipeId : int {
    kAmok = kFirstRecipe,
    kAmokFish,
    kAmokFishSauce,
    kAmokFishRice,
    kAmokSauce,
    kAmokRice,
    kAmokCombo,
    kFrozenBlue,
    kGrilledSalmon,
    kSalmonSauce,
    kSalmonBroccoli,
    kSalmonCombo,
    kCrescentRoll,
    kRollCream,
    kRollCoffee,
    kRollCombo
};

std::span<const ShiftRow> shifts();

}  // namespace r30

class T30_Cfg : public RestaurantConfig {
public:
    T30_Cfg();
};
