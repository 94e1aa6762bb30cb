// Restaurant 19, on a harbour: meat sizzlers with sauce, bread and rice, crab with spinach and mustard, orange juice
// from a jug, and pastry from the oven.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r19 {

inline constexpr int kTruck = 19;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kGriller,
    kCrabPan,
    kCrabPlate,
    kJuiceJug,
    kMeatStorage,
    kRiceBoiler,
    kRawCrab,
    kJuiceGlass,
    kPastryOven,
    kSauce,
    kSpinach,
    kBread,
    kMustard,
    kRiceStorage,
    kPastryPlate,
    // Named and unlocked with the restaurant, but never upgraded.
    kSizzlerPlate
};
enum RecipeId : int {
    kMeatSizzler = kFirstRecipe,
    kSizzlerSauce,
    kSizzlerSauceBread,
    kSizzlerAll,
    kSizzlerSauceRice,
    kSizzlerRice,
    kSizzlerBread,
    kSizzlerRiceBread,
    kCrab,
    kCrabSpinach,
    kCrabMustard,
    kCrabSpinachMustard,
    kOrangeJuice,
    kPastry
};

std::span<const ShiftRow> shifts();

}  // namespace r19

class T19_Cfg : public RestaurantConfig {
public:
    T19_Cfg();
};
