// Restaurant 38, a fish sizzler by the harbour: rice or BBQ plates built up with fish, avocado and mayonnaise, coffee,
// cake, and tikki, sausage and French fries from one fryer whose oil runs down batch by batch.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r38 {

inline constexpr int kTruck = 38;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kRiceCooker,
    kFryPan,
    kFryer,
    kRiceStorage,
    kCoffeeMachine,
    kCoffeeGlass,
    kFishStorage,
    kGrill,
    kChipsPlate,
    kOven,
    kCakePlate,
    kBBQStorage,
    kTikkiPlate,
    kSausagePlate,
    kAvocado,
    kMayonnaise
};
enum RecipeId : int {
    kRiceFishAvocadoMayo = kFirstRecipe,
    kRiceFish,
    kRiceFishAvocado,
    kRice,
    kBBQFishAvocadoMayo,
    kBBQFishAvocado,
    kBBQFish,
    kBBQ,
    kCoffee,
    kCake,
    kTikki,
    kSausage,
    kFrenchFries
};

std::span<const ShiftRow> shifts();

}  // namespace r38

class T38_Cfg : public RestaurantConfig {
public:
    T38_Cfg();
};
