// Restaurant 42, the bean soup kitchen: bean soup with sausage under cheese, couve and lemon, grilled meat with
// cabbage, sauce and tomato, cheese buns pressed and baked, and cherry juice.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r42 {

inline constexpr int kTruck = 42;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kSoupPan,
    kSoupPlate,
    kGrill,
    kMeatPlate,
    kSausage,
    kJuicePot,
    kCabbage,
    kCheese,
    kBunPlate,
    kOven,
    kBeans,
    kMeat,
    kJuiceGlass,
    kBunRaw,
    kSauce,
    kCouve,
    kTomato,
    kLemon
};
enum RecipeId : int {
    kCherryJuice = kFirstRecipe,
    kPlainMeat,
    kMeatTomato,
    kMeatSauce,
    kMeatCabbage,
    kMeatTomatoSauce,
    kMeatCabbageSauce,
    kMeatTomatoCabbage,
    kMeatCombo,
    kSoup,
    kSoupCouve,
    kSoupCheese,
    kSoupLemon,
    kSoupCouveLemon,
    kSoupCheeseLemon,
    kSoupCheeseCouve,
    kSoupCombo,
    kCheeseBun
};

std::span<const ShiftRow> shifts();

}  // namespace r42

class T42_Cfg : public RestaurantConfig {
public:
    T42_Cfg();

    // The kitchen items' unlock levels are stored again whenever the items' levels are read, so that the store
    // always holds the table's, whatever an earlier run left there.
    void updateItemLevel() override;
};
