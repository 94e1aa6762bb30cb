// Restaurant 46, the beaver-tail kitchen: sour pork cut, fried, rested and grilled; a green forest cake of one to three
// sponge layers under cream and fruit; a chicken soup that fills its own bowls; and beaver tails under marshmallow and
// banana.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r46 {

inline constexpr int kTruck = 46;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kPorkMaker,
    kGriller,
    kPorkPlate,
    kOven,
    kTailPlate,
    kSoupPot,
    kSoupBowl,
    kCreamMaker,
    kTailDough,
    kGreenBread,
    kPork,
    kMarshmallow,
    kFruit,
    kRawStorage,
    kBanana
};
enum RecipeId : int {
    kTailBoth = kFirstRecipe,
    kTailMarshmallow,
    kTailBanana,
    kTail,
    kSourPork,
    kCake1,
    kCake2,
    kCake3,
    kCake1Cream,
    kCake2Cream,
    kCake3Cream,
    kCake1Fruit,
    kCake2Fruit,
    kCake3Fruit,
    kCake1Both,
    kCake2Both,
    kCake3Both,
    kSoup
};

std::span<const ShiftRow> shifts();

}  // namespace r46

class T46_Cfg : public RestaurantConfig {
public:
    T46_Cfg();
};
