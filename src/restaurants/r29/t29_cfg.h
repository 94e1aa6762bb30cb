// Restaurant 29, an Easter bento bar: grilled fish bento with cabbage, egg and rice, coffee that pours itself, bundt
// cake with cream or chocolate, and omelette toast with green sauce and a half-fried egg.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r29 {

inline constexpr int kTruck = 29;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kBentoPlate,
    kGriller,
    kFishStorage,
    kCoffeeJug,
    kCoffeeCup,
    kOven,
    kToaster,
    kToastPlate,
    kDough,
    kCabbage,
    kCream,
    kGreenSauce,
    kEggStorage,
    kChocoStorage,
    kHalfFryStorage,
    kRiceStorage,
    kCakePlate
};
enum RecipeId : int {
    kBento = kFirstRecipe,
    kBentoCabbage,
    kBentoCabbageEgg,
    kBentoCombo,
    kBentoCabbageRice,
    kBentoEgg,
    kCoffee,
    kBundtCake,
    kBundtCakeCream,
    kBundtCakeChoco,
    kToast,
    kToastSauce,
    kToastEgg,
    kToastCombo
};

std::span<const ShiftRow> shifts();

}  // namespace r29

class T29_Cfg : public RestaurantConfig {
public:
    T29_Cfg();
};
