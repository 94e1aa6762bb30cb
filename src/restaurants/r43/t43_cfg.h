// Restaurant 43, the egg kebab stall: noodles boiled and cooked with meat under sausage, eggs and tikkis fried into
// one combo plate under lemon, tomato or beans, cake cut into pastries, and cherry juice garnished with orange.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r43 {

inline constexpr int kTruck = 43;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kEggPan,
    kCooker,
    kNoodlePlate,
    kTikkiPan,
    kMeatRaw,
    kDrinkPot,
    kEggStorage,
    kLemon,
    kCake,
    kNoodleRaw,
    kTikkiStorage,
    kGlass,
    kPastryPlate,
    kBeans,
    kSausage,
    kOrange,
    kTomato
};
enum RecipeId : int {
    kCherryJuice = kFirstRecipe,
    kOrangeJuice,
    kNoodle,
    kNoodleSausage,
    kPastry,
    kEggTomato,
    kEggTikkiTomato,
    kEggTikkiTomatoLemon,
    kEggBeans,
    kEggLemon,
    kEggBeansLemon,
    kEggTikki,
    kEggTikkiLemon,
    kEggTikkiBeans,
    kEggTikkiBeansLemon
};

std::span<const ShiftRow> shifts();

}  // namespace r43

class T43_Cfg : public RestaurantConfig {
public:
    T43_Cfg();
};
