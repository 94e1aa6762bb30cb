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
void dressMixer(Station& mixer);
void juiceProcess(Station& mixer, float seconds);
void dressGlass(Station& glass);

// Omelettes
void dressPan(Station& pan);
void omletPanProcess(Station& pan, float seconds);
void stopBubbling(Station& pan);
void dressOmelettePlate(Station& plate);

// Sausages
void addGrill(Kitchen& kitchen);
void dressGrill(Station& grill);
void sausageProcess(Station& grill, float seconds);
void dressSausagePlate(Station& plate);
void layIntoBun(Station& plate);
void spreadPaste(Station& plate);

// Soup
void dressSoupPot(Station& pot);
void dressBowl(Station& bowl);

}  // namespace r07
