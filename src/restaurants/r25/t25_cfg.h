// Restaurant 25, a bakery café: French bread from the grill with mustard, cucumber and tomato, soup from the pot with
// toast, corn dogs with herb dip and sausages from one oven.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r25 {

inline constexpr int kTruck = 25;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kBreadPlate,
    kGriller,
    kSoupPlate,
    kSoupPot,
    kBreadRaw,
    kSoup,
    kToaster,
    kToastBread,
    kCornDogRaw,
    kOven,
    kSausageRaw,
    kMustard,
    kCucumber,
    kTomato,
    kHerbDip
};
enum RecipeId : int {
    kFrenchBread = kFirstRecipe,
    kBreadMustard,
    kBreadCucumber,
    kBreadTomato,
    kBreadCombo,
    kSoupBowl,
    kSoupToast,
    kCornDog,
    kCornDogDip,
    kSausage
};

std::span<const ShiftRow> shifts();

}  // namespace r25

class T25_Cfg : public RestaurantConfig {
public:
    T25_Cfg();

    // One level plays its second shift as the hard one.
    int getHardLevelIndex(int level) const override;
};
