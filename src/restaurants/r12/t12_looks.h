// How restaurant 12 looks and moves: its fairground room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r12 {

enum Layer : int {
    kPopcornLayer = 1010,
    kCandyLayer,
    kSoupLayer,
    kChickenLayer,
    kFishLayer,
    kDipLayer,
    kCucumberLayer,
    kRiceLayer,
    kOnionLayer,
    // What a pan fries.
    kChickenInPan = 1031,
    kFishInPan,
};
static_assert(clearOfFoundationTags({kPopcornLayer, kCandyLayer, kSoupLayer, kChickenLayer, kFishLayer, kDipLayer,
                                     kCucumberLayer, kRiceLayer, kOnionLayer, kChickenInPan, kFishInPan}));

// What a machine, the pot or a pan hands over rises 30 points out of its container as it grows and settles.
inline constexpr Entrance kFromThePan = riseAndSettle(30, 0.1f, 0.1f, 0, 0.1f, 0, 0.05f);

void addRoom(Kitchen& kitchen);

// Popcorn
void dressPopcornMachine(Station& machine);
void popCorn(Station& machine, float seconds);
void stopPopcorn(Station& machine);
extern const PartRows kBucketParts;

// Carrot soup
void dressSoupPot(Station& pot);
void stirSoup(Station& pot, float seconds);
void restSoup(Station& pot);
extern const PartRows kBowlParts;

// Chicken and fish
void dressPan(Station& pan);
// The raw pieces of whatever the pan holds turn golden, and later dark.
void fry(Station& pan, float seconds);
void scorchFried(Station& pan, float seconds);
void stopFrying(Station& pan);
extern const PartRows kPlateParts;

}  // namespace r12
