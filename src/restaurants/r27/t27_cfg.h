// Restaurant 27, at a fairground: hot dogs with cabbage, onion and cheese, waffles with ice cream and strawberry,
// jellies of kiwi, orange and berry, and cherry juice from a jug.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r27 {

inline constexpr int kTruck = 27;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kHotDogPlate,
    kDrinkJug,
    kMeatGriller,
    kMeatRaw,
    kWafflePlate,
    kWaffleMachine,
    kWaffleRaw,
    kJuiceGlass,
    kHotDogBread,
    kCabbage,
    kIceCream,
    kKiwiJelly,
    kOrangeJelly,
    kStrawberry,
    kCheese,
    kBerryJelly,
    kOnion
};
enum RecipeId : int {
    kHotDog = kFirstRecipe,
    kHotDogCabbage,
    kHotDogOnion,
    kHotDogCabbageCheese,
    kCherryJuice,
    kWaffle,
    kWaffleIceCream,
    kWaffleStrawberry,
    kWaffleIceCreamStrawberry,
    kKiwi,
    kOrange,
    kKiwiOrange,
    kBerry,
    kBerryOrange,
    kBerryKiwi,
    kJellyCombo
};

std::span<const ShiftRow> shifts();

}  // namespace r27

class T27_Cfg : public RestaurantConfig {
public:
    T27_Cfg();
};
