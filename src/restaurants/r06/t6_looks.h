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
void dressJuiceMachine(Station& machine);
void JuiceAction(Station& machine, float seconds);
void dressGlass(Station& glass);

// Waffles
void dressBatter(Station& bowl);
void dressWaffleMachine(Station& machine);
void bakeWaffle(Station& machine, float seconds);
void openWaffleMachine(Station& machine);
void dressWafflePlate(Station& plate);
void dressChocolatePan(Station& stove);
void ChocolateAction(Station& stove);

// Jelly
void dressJellyOven(Station& oven);
void JellyAction(Station& oven, float seconds);
void dressJellyPlate(Station& plate);

// Sizzlers
void dressFishTray(Station& tray);
void flipFish(Station& tray);
void addGrill(Kitchen& kitchen);
void dressGrill(Station& grill);
void grillFish(Station& grill, float seconds);
void dressSizzlerPlate(Station& plate);
void scatterVegetables(Station& plate);

// Rice
void dressRiceMaker(Station& maker);
void RiceMachineAction(Station& maker, float seconds);
void dropPortion(Station& portion);
void hopPortions(Station& tray);

}  // namespace r06
