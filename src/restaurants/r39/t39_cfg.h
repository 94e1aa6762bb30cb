// Restaurant 39, a seafood grill: meat with egg off the griller, sausages from the fryer with tomato sauce, coffee,
// and sizzler plates of spring meat, meat or crab, boiled over a stove whose heat the player steers, with asparagus,
// lemon and brinjal.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r39 {

inline constexpr int kTruck = 39;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kGriller,
    kMeatEggPlate,
    kMeatRaw,
    kEggRaw,
    kMeatStorage,
    kBoiler,
    kSpringMeatStorage,
    kCoffeeMachine,
    kCoffeeGlass,
    kCrabStorage,
    kFryer,
    kSausagePlate,
    kSausageRaw,
    kAsparagus,
    kBrinjal,
    kLemon,
    kTomatoSauce
};
enum RecipeId : int {
    kMeatEgg = kFirstRecipe,
    kCoffee,
    kSausage,
    kSausageSauce,
    kSpringMeatAsparagusLemonBrinjal,
    kSpringMeatAsparagusLemon,
    kSpringMeatAsparagus,
    kSpringMeat,
    kMeatLemonBrinjal,
    kMeatAsparagus,
    kMeatLemon,
    kMeat,
    kCrabAsparagusLemonBrinjal,
    kCrabAsparagusBrinjal,
    kCrabBrinjal,
    kCrabAsparagus
};

std::span<const ShiftRow> shifts();

}  // namespace r39

class T39_Cfg : public RestaurantConfig {
public:
    T39_Cfg();
};
