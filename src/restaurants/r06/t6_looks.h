// How restaurant 6 looks and moves: its room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/station.h"

namespace r06 {

enum Layer : int {
    kDrinkLayer = 1010,
    kJellyLayer = 1012,
    kWaffleLayer,
    kIceCreamLayer,
    kChocolateLayer,
    kFishLayer,
    kVegetableLayer,
    kRiceLayer,
};
static_assert(clearOfFoundationTags({kDrinkLayer, kJellyLayer, kWaffleLayer, kIceCreamLayer, kChocolateLayer,
                                     kFishLayer, kVegetableLayer, kRiceLayer}));

void addRoom(Kitchen& kitchen);

// Cherry pop
extern const PartRows kJuiceMachineParts;
void dressJuiceMachine(Station& machine);
void JuiceAction(Station& machine, float seconds);
void stopJuiceMachine(Station& machine);
void dressGlass(Station& glass);

// Waffles
void dressBatter(Station& bowl);
void dressWaffleMachine(Station& machine);
void bakeWaffle(Station& machine, float seconds);
void openWaffleMachine(Station& machine);
extern const PartRows kWafflePlateParts;
void dressChocolatePan(Station& stove);
void ChocolateAction(Station& stove);

// Jelly
void dressJellyOven(Station& oven);
void JellyAction(Station& oven, float seconds);
extern const PartRows kJellyPlateParts;

// Sizzlers
extern const PartRows kFishTrayParts;
void flipFish(Station& tray);
void addGrill(Kitchen& kitchen);
void dressGrill(Station& grill);
void grillFish(Station& grill, float seconds);
// Fish that is left to burn stops sizzling as it is done.
void scorchFish(Station& grill, float seconds);
extern const PartRows kSizzlerPlateParts;
void scatterVegetables(Station& plate);

// Rice
void dressRiceMaker(Station& maker);
void RiceMachineAction(Station& maker, float seconds);
void dropPortion(Station& portion);
void hopPortions(Station& tray);

}  // namespace r06
