// How restaurant 7 looks and moves: its room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/station_kinds.h"

namespace r07 {

enum Layer : int {
    kJuiceLayer = 1010,
    kOmeletteLayer,
    kCheeseLayer,
    kBreadLayer,
    kSausageLayer,
    kBunLayer,
    kGarlicLayer,
    kSoupLayer,
};
static_assert(clearOfFoundationTags({kJuiceLayer, kOmeletteLayer, kCheeseLayer, kBreadLayer, kSausageLayer, kBunLayer,
                                     kGarlicLayer, kSoupLayer}));

void addRoom(Kitchen& kitchen);

// Juice
extern const PartRows kMixerParts;
void juiceProcess(Station& mixer, float seconds);
extern const PartRows kGlassParts;

// Omelettes
void dressPan(Station& pan);
void omletPanProcess(Station& pan, float seconds);
void stopBubbling(Station& pan);
extern const PartRows kOmelettePlateParts;

// Sausages
void addGrill(Kitchen& kitchen);
void dressGrill(Station& grill);
void sausageProcess(Station& grill, float seconds);
extern const PartRows kSausagePlateParts;
void layIntoBun(Station& plate);
void spreadPaste(Station& plate);

// Soup
void dressSoupPot(Station& pot);
extern const PartRows kBowlParts;

}  // namespace r07
