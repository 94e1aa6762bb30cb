// How restaurant 10 looks and moves: its room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/station_kinds.h"

namespace r10 {

enum Layer : int {
    kSmoothieLayer = 1010,
    kSandwichLayer,
    kEggLayer,
    kChutneyLayer,
    kAppleLayer,
    kGemLayer,
    kSteakLayer,
    kSageLayer,
    kPineappleLayer,
};
static_assert(clearOfFoundationTags({kSmoothieLayer, kSandwichLayer, kEggLayer, kChutneyLayer, kAppleLayer, kGemLayer,
                                     kSteakLayer, kSageLayer, kPineappleLayer}));

void addRoom(Kitchen& kitchen);

// Smoothies
extern const PartRows kMixerParts;
void faludaMixerProcess(Station& mixer, float seconds);
extern const PartRows kGlassParts;
void fillGlass(Station& glass);

// Sandwiches
void dressToaster(Station& toaster);
void sandwichToasterProcess(Station& toaster, float seconds);
void popToast(Station& toaster);
void scorchToast(Station& toaster, float seconds);
void charToast(Station& toaster);
void releaseLever(Station& toaster);
extern const PartRows kSandwichPlateParts;
void spreadChutney(Station& plate);
// Sage or pineapple falls onto a steak piece by piece, and the heap under them shows once they are down.
Hook scatter(int layer, float stagger);

// Caramel apples
void dressAppleMaker(Station& maker);
void appleProcess(Station& maker, float seconds);
void stopDipping(Station& maker);
void dressApplePlate(Station& plate);

// Steaks
void dressPan(Station& pan);
void meatPanProcess(Station& pan, float seconds);
void stopFrying(Station& pan);
void burnMeat(Station& pan, float seconds);
extern const PartRows kMeatPlateParts;

}  // namespace r10
