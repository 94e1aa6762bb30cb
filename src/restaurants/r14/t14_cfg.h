// Restaurant 14, by a lake in a city of the tropics: grilled sweet rolls with chocolate and cream, fried potato spirals
// with dips, a cranberry punch and a vegetable soup.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r14 {

inline constexpr int kTruck = 14;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kGriller,
    kSpiralPan,
    kPunchMachine,
    kChocolateBowl,
    kRollPlate,
    kSpiralPlate,
    kRawRoll,
    kRawSpiral,
    kSauce,
    kSoupPot,
    kPunchGlass,
    kCream,
    kGreenDip,
    kSoupPlate,
    kChocolate
};
enum RecipeId : int {
    kRoll = kFirstRecipe,
    kChocolateRoll,
    kRollCombo,
    kPunch,
    kSpiral,
    kGreenDipSpiral,
    kSpiralCombo,
    kSauceSpiral,
    kVegSoup
};

std::span<const ShiftRow> shifts();

}  // namespace r14

class T14_Cfg : public RestaurantConfig {
public:
    T14_Cfg();
};
