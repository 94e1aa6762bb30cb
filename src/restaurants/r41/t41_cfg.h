// Restaurant 41, a barbecue noodle stall in the woods: boiled noodles with grilled barbecue or vegetables, meat and
// fish from an oven that fills its storages by itself, with chips and rice, and three fruit juices pressed from a
// basket that a deer refills when the bell rings.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r41 {

inline constexpr int kTruck = 41;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kBbqGrill,
    kOven,
    kNoodlePlate,
    kNoodleBoiler,
    kJuicer,
    kJuiceStorage,
    kRiceCooker,
    kFruit,
    kBbqStorage,
    kVegGrill,
    kJuiceGlass,
    kChips,
    kFishMeatStorage,
    kVegStorage,
    kRiceStorage
};
enum RecipeId : int {
    kRaspberryJuice = kFirstRecipe,
    kOrangeJuice,
    kKiwiJuice,
    kNoodle,
    kNoodleVeg,
    kNoodleBbq,
    kMeat,
    kMeatChips,
    kMeatRice,
    kMeatRiceChips,
    kFish,
    kFishChips,
    kFishRice,
    kFishRiceChips
};

std::span<const ShiftRow> shifts();

}  // namespace r41

class T41_Cfg : public RestaurantConfig {
public:
    T41_Cfg();
};
