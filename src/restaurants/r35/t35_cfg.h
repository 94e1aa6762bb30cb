// Restaurant 35, a Korean street grill: omelettes with strawberry and cream from the pans, steak from the grill with
// rice, green dip and fig, cucumber juice pounded in a mortar, and pizza muffins from the oven.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r35 {

inline constexpr int kTruck = 35;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kGrill,
    kMortar,
    kFryPan,
    kMeatRaw,
    kGlass,
    kCooker,
    kOmeletteRaw,
    kOven,
    kRiceBowl,
    kMuffinPlate,
    kGreenDip,
    kFig,
    kCream,
    kStrawberry,
    kOmelettePlate,
    kSteakPlate
};
enum RecipeId : int {
    kOmelette = kFirstRecipe,
    kOmeletteStrawberry,
    kOmeletteCream,
    kOmeletteCombo,
    kSteak,
    kSteakRice,
    kSteakDip,
    kSteakFig,
    kSteakRiceDip,
    kSteakFigDip,
    kSteakRiceFig,
    kCucumberJuice,
    kPizzaMuffin
};

std::span<const ShiftRow> shifts();

}  // namespace r35

class T35_Cfg : public RestaurantConfig {
public:
    T35_Cfg();
};
