// How restaurant 21 looks and moves: its lantern-lit room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r21 {

enum Layer : int {
    kJuiceLayer = 1010,
    kRiceLayer,
    kCabbageLayer,
    kCutletLayer,
    kDuckLayer,
    kBunLayer,
    kAsparagusLayer,
    kSauceLayer,
    // What a frypan fries.
    kDuckInPan = 1031,
    kBunInPan,
    // The oil that the buns fry in, a pool under each.
    kBunOil,
};
static_assert(clearOfFoundationTags({kJuiceLayer, kRiceLayer, kCabbageLayer, kCutletLayer, kDuckLayer, kBunLayer,
                                     kAsparagusLayer, kSauceLayer, kDuckInPan, kBunInPan, kBunOil}));

// Rice and cabbage drop on from above, asparagus falls stalk by stalk.
inline constexpr Entrance kScoopIn{.from = {0, 50}, .seconds = 0.15f, .stagger = 0.03f};
inline constexpr Entrance kCabbageIn{.from = {0, 40}, .seconds = 0.15f, .stagger = 0.03f};
inline constexpr Entrance kGrowIn{.scale = {0, 0}, .seconds = 0.15f};
inline constexpr Entrance kStalksIn{.from = {0, 40}, .rotation = 10, .seconds = 0.15f, .wait = 0.05f, .stagger = 0.03f};
inline constexpr Entrance kSlideIn{.from = {0, 50}, .rotation = -50, .seconds = 0.1f};

void addRoom(Kitchen& kitchen);

// A plate that takes food squashes to (0.8, 1.2) of its size, to (1.2, 0.8) and back, 0.15 s each.
void squashPlate(Station& plate);
// A cutlet or a bun rises 50 points off its plate as it grows to 1.2 of its size, and comes down to its size on it,
// 0.15 s each way, the pieces 0.05 s apart; the plate squashes.
Hook tossOnto(int layer);
// A duck grows onto its plate with a spring as it hops 40 points and rocks -20 and 20 degrees, over 0.3 s.
void landDuck(Station& plate);
// The range under the pans.
void addStove(Kitchen& kitchen);

// Juice
void dressJuicer(Station& juicer);
void pressJuice(Station& juicer, float seconds);
void fillGlasses(Station& juicer, const std::vector<Station*>& glasses, float seconds);
void restJuicer(Station& juicer);
extern const PartRows kGlassParts;

// Rice
extern const PartRows kBoilerParts;
void dressBoiler(Station& boiler);
void boilRice(Station& boiler, float seconds);
void restBoiler(Station& boiler);
extern const PartRows kRicePlateParts;

// Duck and bread
// The drop of sauce that stands in the bowl's spoon.
inline constexpr const char* kSauceDrop = "Drop";
// The sauce in its bowl swirls without end, and the drop in its spoon trembles.
void swirlSauce(Station& bowl);
void dressPan(Station& pan);
// The raw duck or buns that the pan holds turn golden, and later dark.
void fry(Station& pan, float seconds);
void scorchFried(Station& pan, float seconds);
// The steam stops as the food is done.
void stopSteaming(Station& pan);
// An emptied pan no longer seethes.
void restPan(Station& pan);
// A full glass pops up from nothing, its juice grows in, and its straw, slice and mint drop on from 50 points above
// after 0.2 s, one 0.05 s after another.
void popGlass(Station& glass);
extern const PartRows kDuckPlateParts;

}  // namespace r21
