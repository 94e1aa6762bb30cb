// How restaurant 9 looks and moves: its room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/station.h"

namespace r09 {

enum Layer : int {
    kCutletLayer = 1010,
    kSauceLayer,
    kAsparagusLayer,
    kSoupLayer,
    kBreadLayer,
    kSausageLayer,
    kPastryLayer,
    kJuiceLayer,
};
static_assert(clearOfFoundationTags({kCutletLayer, kSauceLayer, kAsparagusLayer, kSoupLayer, kBreadLayer, kSausageLayer,
                                     kPastryLayer, kJuiceLayer}));

void addRoom(Kitchen& kitchen);

void dressOven(Station& oven);
void bake(Station& oven, float seconds);
void openOven(Station& oven);
extern const PartRows kPastryPlateParts;

void dressCutletPan(Station& pan);
void fryCutlets(Station& pan, float seconds);
extern const PartRows kCutletPlateParts;

extern const PartRows kSoupCrateParts;
void tossVegetables(Station& crate);
void dressSoupPan(Station& pan);
void boilSoup(Station& pan, float seconds);
extern const PartRows kSoupPlateParts;

extern const PartRows kGlassParts;
void garnishGlass(Station& glass);
extern const PartRows kJuicerParts;
void runJuicer(Station& juicer, Station& glass, float seconds);

}  // namespace r09
