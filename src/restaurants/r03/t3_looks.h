// How restaurant 3 looks and moves: its room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/station.h"

namespace r03 {

enum Layer : int { kCoffeeLayer = 1010, kSmileys, kRibsLayer, kFries, kChutneyLayer, kCake, kCreamLayer, kBerries };
static_assert(clearOfFoundationTags({kCoffeeLayer, kSmileys, kRibsLayer, kFries, kChutneyLayer, kCake, kCreamLayer,
                                     kBerries}));

void addRoom(Kitchen& kitchen);

void dressCoffeePot(Station& pot);
void brewCoffee(Station& pot, float seconds);
void switchOff(Station& pot);
extern const PartRows kCupParts;
void topCoffee(Station& cup);

void dressFryer(Station& fryer);
void frySmileys(Station& fryer, float seconds);
extern const PartRows kPotatoPlateParts;

void dressDoughBowl(Station& bowl);
void dressOven(Station& oven);
void bakeCake(Station& oven, float seconds);
void openOven(Station& oven);
extern const PartRows kCakePlateParts;
extern const PartRows kStrawberryBasketParts;
void tossStrawberries(Station& basket);

void dressPan(Station& pan);
void fryRibs(Station& pan, float seconds);
void scorchRibs(Station& pan, float seconds);
extern const PartRows kMeatPlateParts;

// The fat in a pan or in the fryer.
void stopBubbling(Station& station);

}  // namespace r03
