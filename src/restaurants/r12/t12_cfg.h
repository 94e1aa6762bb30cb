// Restaurant 12, at a fairground at dusk: crispy chicken, fish fry, popcorn and carrot soup.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r12 {

inline constexpr int kTruck = 12;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kChickenPlate,
    kFryPan,
    kPopcornMaker,
    kRawChicken,
    kRawFish,
    kSoupPot,
    kRice,
    kOnion,
    kPopcornBucket,
    kCucumber,
    kSoupBowl,
    kDip,
    kCandy
};
enum RecipeId : int {
    kChicken = kFirstRecipe,
    kChickenRice,
    kChickenOnion,
    kChickenCombo,
    kPopcorn,
    kCandyPopcorn,
    kFishFry,
    kFishDip,
    kFishCucumber,
    kFishCombo,
    kCarrotSoup
};

std::span<const ShiftRow> shifts();

}  // namespace r12

class T12_Cfg : public RestaurantConfig {
public:
    T12_Cfg();
};
