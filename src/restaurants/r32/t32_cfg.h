// Restaurant 32, a spice-road roadside kitchen: chicken cheese balls with red and green sauce, roots coffee from a
// jug, fenugreek cake from the oven, egg curry with roti, and tar halwa with rose.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r32 {

inline constexpr int kTruck = 32;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kCheeseBallRaw,
    kFryPan,
    kEggRaw,
    kBoiler,
    kCheeseBallPlate,
    kEggCurryPlate,
    kCoffeeJug,
    kCakeOven,
    kCoffeeGlass,
    kCakePlate,
    kHalwaPan,
    kHalwaBowl,
    kRedSauce,
    kRotiStorage,
    kGreenSauce,
    kRose
};
enum RecipeId : int {
    kCheeseBall = kFirstRecipe,
    kCheeseBallRed,
    kCheeseBallGreen,
    kCheeseBallRedGreen,
    kRootsCoffee,
    kFenugreekCake,
    kEggCurry,
    kEggCurryRoti,
    kTarHalwa,
    kTarHalwaRose
};

std::span<const ShiftRow> shifts();

}  // namespace r32

class T32_Cfg : public RestaurantConfig {
public:
    T32_Cfg();
};
