// Restaurant 16, among the vineyards: duck confit with fries, pies from the oven, toast slices and kiwi punch.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r16 {

inline constexpr int kTruck = 16;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kIcingChoco,
    kSweetPickle,
    kFruits,
    kBread,
    kRawConfit,
    kRaspberry,
    kSauce,
    kChocoCream,
    kFries,
    kToaster,
    kConfitFryer,
    kFriesFryer,
    kOven,
    kJuicer,
    kSlicePlate,
    kConfitPlate,
    kPiePlate,
    kPunchGlass
};
enum RecipeId : int {
    kKiwiPunch = kFirstRecipe,
    kPie,
    kPieChoco,
    kPieBerry,
    kPieChocoBerry,
    kSlice,
    kSliceChoco,
    kSliceBerry,
    kSliceChocoBerry,
    kConfitFries,
    kConfitFriesPickle,
    kConfitFriesSauce,
    kConfitFriesSauceVeg
};

std::span<const ShiftRow> shifts();

}  // namespace r16

class T16_Cfg : public RestaurantConfig {
public:
    T16_Cfg();
};
