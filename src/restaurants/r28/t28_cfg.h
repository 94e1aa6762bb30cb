// Restaurant 28, at a spring festival of colours: thepla from the griddle with dal, chilly and curd, thandai with rose
// petals, khichdi with cucumber or gatta, and malpua with rabdi.
#pragma once

#include "restaurants/kit/restaurant_config.h"
#include "state/restaurant_facts.h"

namespace r28 {

inline constexpr int kTruck = 28;
extern const RestaurantFacts kFacts;

enum ItemId : int {
    kTheplaPlate,
    kTheplaTawa,
    kTheplaRaw,
    kThandaiMaker,
    kKhichdiPan,
    kDalMaker,
    kThandaiGlass,
    kMalpuaKadai,
    kKhichdiPlate,
    kDal,
    kChilly,
    kCucumber,
    kRosePetals,
    kCurd,
    kGatta,
    kRabdi,
    kMalpuaPlate
};
enum RecipeId : int {
    kThepla = kFirstRecipe,
    kTheplaDal,
    kTheplaChilly,
    kTheplaChillyDal,
    kTheplaCurdDal,
    kTheplaCurdChilly,
    kTheplaCombo,
    kThandai,
    kThandaiRose,
    kKhichdiCucumber,
    kKhichdiGatta,
    kMalpua,
    kMalpuaRabdi
};

std::span<const ShiftRow> shifts();

}  // namespace r28

class T28_Cfg : public RestaurantConfig {
public:
    T28_Cfg();
};
