// How restaurant 4 looks and moves: its room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/station.h"

namespace r04 {

// Tags of the parts that belong to one food or topping. The values left out, 1011 and 1015 to
// 1017, are taken by private tags in t4_looks.cpp, so a new layer should not fill them.
enum Layer : int {
    kJuiceLayer = 1010,
    kCakeLayer = 1012,
    kBerryLayer,
    kJamLayer,
    kChickenLayer = 1018,
    kCherryLayer,
    kLemonLayer,
};
// The check sees just the tags listed here, so a new layer must be added to the list as well.
static_assert(clearOfFoundationTags({kJuiceLayer, kCakeLayer, kBerryLayer, kJamLayer, kChickenLayer, kCherryLayer,
                                     kLemonLayer}));

void addRoom(Kitchen& kitchen);

void dressGlass(Station& glass);
void dressJuicer(Station& juicer);
void runJuicer(Station& juicer, float seconds);
void stopJuicer(Station& juicer);

void addWhisk(Station& bowl);
void dressPan(Station& pan);
void fryPancake(Station& pan, float seconds);
void stackPancakes(Station& plate);
extern const PartRows kCakePlateParts;

void dressChickenPot(Station& pot);
void liftChicken(Station& pot);
void dressGrill(Station& grill);
void grillChicken(Station& grill, float seconds);
extern const PartRows kChickenPlateParts;

}  // namespace r04
