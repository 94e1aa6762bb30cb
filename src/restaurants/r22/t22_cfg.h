// Restaurant 22, a pie shop: pies with jam, chocolate shakes, pancakes with chocolate and fruit, churros with dip,
// and soup.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r22 {

inline constexpr int kTruck = 22;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kPancakePlate,
    kPieOven,
    kJamMaker,
    kShakeMixer,
    kPancake,
    kPiePlate,
    kChocolate,
    kChocolateMaker,
    kShakeGlass,
    kChurrosFryer,
    kFruit,
    kJam,
    kDip,
    kChurrosPlate,
    kSoupBowl,
    kPieRaw,
    kSoupPot,
    kPancakeMaker
};
enum RecipeId : int {
    kPie = kFirstRecipe,
    kChocolateShake,
    kPlainPancake,
    kPancakeChocolate,
    kPancakeStrawberry,
    kPancakeKiwi,
    kChurros,
    kChurrosDip,
    kSoup
};

std::span<const ShiftRow> shifts();

}  // namespace r22

class T22_Cfg : public RestaurantConfig {
public:
    T22_Cfg();
};
