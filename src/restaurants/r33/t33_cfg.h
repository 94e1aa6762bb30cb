// Restaurant 33, in a souk at dusk: lamb tagine with kuboos and tomato, fried cheese rolls with green sauce and
// mayonnaise, Turkish coffee from a jug that pours by itself, and chilled mango pastry.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r33 {

inline constexpr int kTruck = 33;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kLambRaw,
    kTaginePan,
    kRollRaw,
    kFryPan,
    kCoffeeJug,
    kRollPlate,
    kTaginePlate,
    kCoffeeCup,
    kKuboosPan,
    kKuboosRaw,
    kGreenSauce,
    kPastryRaw,
    kPastryOven,
    kTomato,
    kMayonnaise
};
enum RecipeId : int {
    kTagineLamb = kFirstRecipe,
    kLambKuboos,
    kLambTomato,
    kLambKuboosTomato,
    kTurkishCoffee,
    kCheeseRoll,
    kRollSauce,
    kRollMayo,
    kRollSauceMayo,
    kMangoPastry
};

std::span<const ShiftRow> shifts();

}  // namespace r33

class T33_Cfg : public RestaurantConfig {
public:
    T33_Cfg();
};
