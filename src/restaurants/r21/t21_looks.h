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
};
static_assert(clearOfFoundationTags({kJuiceLayer, kRiceLayer, kCabbageLayer, kCutletLayer, kDuckLayer, kBunLayer,
                                     kAsparagusLayer, kSauceLayer, kDuckInPan, kBunInPan}));

// Rice drops from the ladle, a duck lands with a wobble, asparagus falls stalk by stalk.
inline constexpr Entrance kScoopIn{.from = {0, 40}, .scale = {0.6f, 0.6f}, .seconds = 0.15f};
inline constexpr Entrance kLandIn{
    .scale = {0.2f, 0.2f}, .rotation = -20, .seconds = 0.3f, .jump = 40, .ease = engine::Ease::BackOut};
inline constexpr Entrance kStalksIn{.from = {0, 40}, .rotation = 10, .seconds = 0.15f, .wait = 0.05f, .stagger = 0.03f};
inline constexpr Entrance kSlideIn{.from = {0, 50}, .rotation = -50, .seconds = 0.1f};

void addRoom(Kitchen& kitchen);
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
// The sauce in its bowl swirls without end.
void swirlSauce(Station& bowl);
void dressPan(Station& pan);
// The raw duck or buns that the pan holds turn golden, and later dark.
void fry(Station& pan, float seconds);
void scorchFried(Station& pan, float seconds);
extern const PartRows kDuckPlateParts;

}  // namespace r21
