// Restaurant 13, in a mountain village: steamed momos with fried meat, grilled noodles with their toppings, a drink
// from a mixer that runs by itself, and momo soup.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r13 {

inline constexpr int kTruck = 13;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kMomoPlate,
    kSteamer,
    kDeepPan,
    kRawMomos,
    kNoodleGriller,
    kNoodlePlate,
    kMixer,
    kSoupPot,
    kRawNoodles,
    kMomoMeat,
    kCabbage,
    kNoodleBalls,
    kDrinkGlass,
    kSoupCup,
    kNoodleChutney,
    kGreenChutney
};
enum RecipeId : int {
    kMomos = kFirstRecipe,
    kMomosMeat,
    kMomosCombo,
    kDrink,
    kNoodles,
    kNoodlesCabbage,
    kNoodlesCabbageChutney,
    kNoodlesCabbageBalls,
    kNoodlesCombo,
    kMomoSoup
};

std::span<const ShiftRow> shifts();

}  // namespace r13

class T13_Cfg : public RestaurantConfig {
public:
    T13_Cfg();
};
