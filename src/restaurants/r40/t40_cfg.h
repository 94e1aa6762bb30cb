// Restaurant 40, a steak grill by the river: grilled steak with grilled eggplant, dip and onion, a soup of meat,
// cucumber and corn simmered in one big pot, toasted sandwiches with cabbage or tomato, and cherry juice from a jug
// that pours by itself.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r40 {

inline constexpr int kTruck = 40;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kSoupPot,
    kSoupBowl,
    kSoupMeat,
    kSteakPan,
    kSteakPlate,
    kSoupLiquid,
    kSandwichMaker,
    kSteakRaw,
    kJuiceJug,
    kJuiceGlass,
    kGriller,
    kSandwichBread,
    kEggplantRaw,
    kDip,
    kOnion,
    kCabbage,
    kTomato
};
enum RecipeId : int {
    kCherryJuice = kFirstRecipe,
    kSteak,
    kSteakOnion,
    kSteakDip,
    kSteakEggplant,
    kSteakEggplantDip,
    kSteakEggplantOnion,
    kSandwich,
    kCabbageSandwich,
    kTomatoSandwich,
    kSoup
};

std::span<const ShiftRow> shifts();

}  // namespace r40

class T40_Cfg : public RestaurantConfig {
public:
    T40_Cfg();
};
