// Restaurant 26, a steakhouse on the ranch: grilled steak with cheese and dip, tacos with onion, pastry from the
// cold cabinet, pie with cream, and orange juice from a jug.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r26 {

inline constexpr int kTruck = 26;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kMeatGriller,
    kSteakRaw,
    kTacosPan,
    kJuiceJug,
    kJuiceGlass,
    kTacosFilling,
    kFridge,
    kPastryPlate,
    kPieOven,
    kPiePlate,
    kCheese,
    kOnion,
    kDip,
    kCream,
    kTacosPlate,
    kSteakPlate
};
enum RecipeId : int {
    kSteak = kFirstRecipe,
    kSteakDip,
    kSteakCheese,
    kSteakCheeseDip,
    kOrangeJuice,
    kTacos,
    kTacosOnion,
    kPastry,
    kPie,
    kPieCream
};

std::span<const ShiftRow> shifts();

}  // namespace r26

class T26_Cfg : public RestaurantConfig {
public:
    T26_Cfg();

    // The wide popup nudges three cards sideways as well as up.
    std::vector<engine::Vec2> getUpgradePOST(int variant) const override;
};
