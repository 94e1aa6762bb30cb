// Restaurant 17, among tulip fields by the sea: crescent rolls, sausages, blueberry cookies and kiwi mojitos.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r17 {

// The tables and the kitchen's style both take this number, which keeps the two in step.
inline constexpr int kTruck = 17;
extern const RestaurantFacts kFacts;

// Each value is the position of the item's row in the tables, from 0: kKiwi is 14, the fifteenth
// row.
enum ItemId : int {
    kRollOven,
    kSausagePan,
    kRollPlate,
    kMojitoMixer,
    kCookieOven,
    kSausagePlate,
    kMojitoGlass,
    kRollDough,
    kSausageStorage,
    kYellowSauce,
    kCookieBowl,
    kCream,
    kCoffee,
    kRedSauce,
    kKiwi,
    kEgg
};
// Same order as the recipe rows: kCoffeeRoll is kFirstRecipe + 6, the seventh row.
enum RecipeId : int {
    kMojito = kFirstRecipe,
    kCookies,
    kRoll,
    kCreamRoll,
    kCreamKiwiRoll,
    kCreamEggRoll,
    kCoffeeRoll,
    kCoffeeCreamRoll,
    kCoffeeCreamKiwiRoll,
    kCoffeeCreamEggRoll,
    kCoffeeKiwiRoll,
    kCoffeeEggRoll,
    kKiwiRoll,
    kEggRoll,
    kSausage,
    kYellowSausage,
    kRedSausage,
    kRedYellowSausage
};

// The span only views the rows, which must outlive its use.
std::span<const ShiftRow> shifts();

}  // namespace r17

class T17_Cfg : public RestaurantConfig {
public:
    T17_Cfg();
};
