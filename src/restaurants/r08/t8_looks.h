// How restaurant 8 looks and moves: its room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/station.h"

namespace r08 {

enum Layer : int {
    kDrinkLayer = 1010,
    kIceCreamLayer = 1018,
    kNoodleLayer = 1021,
    kKetchupLayer,
    kCheeseLayer,
    kChickenLayer = 1025,
    kSauceLayer,
    kVegLayer,
    kSprinkleLayer,
};
static_assert(clearOfFoundationTags({kDrinkLayer, kIceCreamLayer, kNoodleLayer, kKetchupLayer, kCheeseLayer,
                                     kChickenLayer, kSauceLayer, kVegLayer, kSprinkleLayer}));

void addRoom(Kitchen& kitchen);

void dressGlass(Station& glass);
void dressFountain(Station& fountain);
void runFountain(Station& fountain, float seconds);
void stopFountain(Station& fountain);

extern const PartRows kCupParts;
void presentCup(Station& cup);
void dressFreezer(Station& freezer);
void runFreezer(Station& freezer, float seconds);
void stopFreezer(Station& freezer);

void dressBoiler(Station& boiler);
void boilNoodles(Station& boiler, float seconds);
void boilDry(Station& boiler, float seconds);
// The water that boiled is poured away with the noodles: the pot shows none until it is filled again, and then the
// water stands still.
void emptyBoiler(Station& boiler);
extern const PartRows kNoodlePlateParts;

void dressFryer(Station& fryer);
void fryChicken(Station& fryer, float seconds);
void liftBasket(Station& fryer);
void burnChicken(Station& fryer, float seconds);
void dressBucket(Station& bucket);

}  // namespace r08
