// Restaurant 37, an ice-cream parlour by the fjord: toast with chocolate, banana and kiwi; salmon with pineapple,
// green chutney and cheese; cherry juice; and ice cream.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r37 {

inline constexpr int kTruck = 37;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kBreadPlate,
    kToaster,
    kChocoMaker,
    kFryPan,
    kSalmonPlate,
    kPineappleCutter,
    kJuiceJug,
    kBreadRaw,
    kChocoStorage,
    kSalmonRaw,
    kBanana,
    kFridge,
    kJuiceGlass,
    kGreenChutney,
    kIceCreamPlate,
    kPineappleStorage,
    kKiwi,
    kCheese
};
enum RecipeId : int {
    kToastChocoKiwi = kFirstRecipe,
    kToastChocoBanana,
    kToastCombo,
    kToastChoco,
    kSalmon,
    kSalmonPineapple,
    kSalmonChutney,
    kSalmonCheese,
    kSalmonPineappleChutney,
    kSalmonPineappleCheese,
    kSalmonChutneyCheese,
    kCherryJuice,
    kIceCream
};

std::span<const ShiftRow> shifts();

}  // namespace r37

class T37_Cfg : public RestaurantConfig {
public:
    T37_Cfg();
};
