// Restaurant 24, in a seaside town: cutlets with rice and egg, puppy-paw hash browns with sauce and broccoli, orange
// juice from a machine over each glass, and muffins from the makers.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r24 {

inline constexpr int kTruck = 24;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kCutletPan,
    kCutletPlate,
    kHashBrownPan,
    kJuiceMachine,
    kHashBrownPlate,
    kSauce,
    kRawHashBrown,
    kCutletStorage,
    kMuffinMaker,
    kMuffinBowl,
    kGlass,
    kRiceStorage,
    kBroccoli,
    kEgg
};
enum RecipeId : int {
    kCutlet = kFirstRecipe,
    kCutletRice,
    kCutletEgg,
    kCutletRiceEgg,
    kOrangeJuice,
    kHashBrown,
    kHashBrownSauce,
    kHashBrownBroccoli,
    kHashBrownBoth,
    kMuffin
};

std::span<const ShiftRow> shifts();

}  // namespace r24

class T24_Cfg : public RestaurantConfig {
public:
    T24_Cfg();
};
