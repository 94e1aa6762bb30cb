// Restaurant 23, a Christmas market: fruit pies with creams, watermelon juice, Christmas bread with lemon and sauce,
// and cakes of one, two or three layers, creamed from the beater and crowned with berries.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r23 {

inline constexpr int kTruck = 23;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kBreadPlate,
    kPieOven,
    kJuicePot,
    kPiePlate,
    kBreadRaw,
    kPieRaw,
    kBeaterMachine,
    kStrawberryCream,
    kCakeBase,
    kFruits,
    kLemon,
    kCakeBeater,
    kSauce,
    kBerries,
    kPieCream,
    kJuiceGlass,
    kBreadPan
};
enum RecipeId : int {
    kPie = kFirstRecipe,
    kPieStrawberry,
    kPieStrawberryFruits,
    kPieBerryCream,
    kWatermelonJuice,
    kBread,
    kBreadLemon,
    kBreadSauce,
    kBreadLemonSauce,
    kCake1,
    kCake1Cream,
    kCake1Berries,
    kCake1Both,
    kCake2,
    kCake2Cream,
    kCake2Berries,
    kCake2Both,
    kCake3,
    kCake3Cream,
    kCake3Berries,
    kCake3Both
};

std::span<const ShiftRow> shifts();

}  // namespace r23

class T23_Cfg : public RestaurantConfig {
public:
    T23_Cfg();

    // The popup sets two pictures a little sideways as well as up.
    std::vector<engine::Vec2> getUpgradePOST(int variant) const override;
};
