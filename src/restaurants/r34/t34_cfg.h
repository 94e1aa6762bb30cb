// Restaurant 34, a tea house of the souk: zaatar rolls filled with khir, with pistachio and chocolate syrup; pakora
// with tomato sauce and cabbage; Arabic tea with chocolate dates; and cupcakes with strawberry and sour cream.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r34 {

inline constexpr int kTruck = 34;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kCabbage,
    kRollRaw,
    kKhirRaw,
    kPistachio,
    kChocoSyrup,
    kTomatoSauce,
    kPakoraRaw,
    kRollOven,
    kTeaPot,
    kKhirPan,
    kPakoraFryer,
    kCupcakeOven,
    kPakoraPlate,
    kRollPlate,
    kTeaCup,
    kCupcakePlate,
    kStrawberry,
    kChocoDates,
    kSourCream
};
enum RecipeId : int {
    kPakora = kFirstRecipe,
    kPakoraCabbage,
    kPakoraCabbageSauce,
    kPakoraSauce,
    kZaatarRoll,
    kZaatarRollPista,
    kZaatarRollChoco,
    kZaatarRollPistaChoco,
    kArabicTea,
    kArabicTeaDates,
    kCupcake,
    kCupcakeStrawberry,
    kCupcakeStrawberryCream,
    kCupcakeCream
};

std::span<const ShiftRow> shifts();

}  // namespace r34

class T34_Cfg : public RestaurantConfig {
public:
    T34_Cfg();
};
