// Restaurant 9, a harbour tavern: soup, cutlets, juice and pastry.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r09 {

inline constexpr int kTruck = 9;
// The extern declaration gives the constant external linkage; a constexpr definition alone would
// stay private to its own source file.
extern const RestaurantFacts kFacts;

// Values index the item rows of the tables, so a new item goes at the same place in both.
enum ItemId : int {
    kSoupPan,
    kCutletPan,
    kJuicer,
    kSoupPlate,
    kCutletPlate,
    kRawSoup,
    kRawCutlet,
    kBread,
    kOven,
    kGlass,
    kSauce,
    kPastrySlice,
    kSausage,
    kAsparagus,
};

// Numbering starts at kFirstRecipe and follows the order of the recipe rows.
enum RecipeId : int {
    kSoup = kFirstRecipe,
    kBreadSoup,
    kBreadSausageSoup,
    kCutlet,
    kSauceCutlet,
    kSauceAsparagusCutlet,
    kJuice,
    kPastry,
};

std::span<const ShiftRow> shifts();

}  // namespace r09

class T9_Cfg : public RestaurantConfig {
public:
    T9_Cfg();
};
