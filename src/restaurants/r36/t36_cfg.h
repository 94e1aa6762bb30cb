// Restaurant 36, a moonlit sweet shop: moon fills baked in three small ovens and topped with strawberry sauce, kiwi and
// a chocolate rose; mocktails from a jug that pours by itself; nachos fried in one pan with cheese, tomato sauce and
// olives; and chocolate bowls from an oven with cream, strawberries and blueberries.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r36 {

inline constexpr int kTruck = 36;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kStrawberry,
    kCheese,
    kOlive,
    kKiwi,
    kTomatoSauce,
    kBlueberry,
    kMoonFillRaw,
    kCream,
    kStrawberrySauce,
    kChocolateRose,
    kMoonFillOven,
    kChocoOven,
    kMocktailJug,
    kFryPan,
    kMoonFillPlate,
    kChocolateRaw,
    kNachosRaw,
    kGlass
};
enum RecipeId : int {
    kMoonFill = kFirstRecipe,
    kMoonFillSauce,
    kMoonFillSauceKiwi,
    kMoonFillSauceRose,
    kMoonFillCombo,
    kMoonFillKiwi,
    kMoonFillRose,
    kMoonFillRoseKiwi,
    kMocktail,
    kNachos,
    kNachosCheese,
    kNachosCheeseTomato,
    kNachosOlive,
    kNachosOliveCheese,
    kNachosCombo,
    kNachosOliveTomato,
    kNachosTomato,
    kChocoBowl,
    kChocoStrawberry,
    kChocoStrawberryBlueberry,
    kChocoBlueberry,
    kChocoCream,
    kChocoCreamStrawberry,
    kChocoCreamBlueberry,
    kChocoCombo
};

std::span<const ShiftRow> shifts();

}  // namespace r36

class T36_Cfg : public RestaurantConfig {
public:
    T36_Cfg();
};
