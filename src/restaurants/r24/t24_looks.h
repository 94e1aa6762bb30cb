// How restaurant 24 looks and moves: its seaside room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r24 {

enum Layer : int {
    kMuffinLayer = 1010,
    kJuiceLayer,
    kCutletLayer,
    kRiceLayer,
    kEggLayer,
    kHashBrownLayer,
    kSauceLayer,
    kBroccoliLayer,
};
static_assert(clearOfFoundationTags({kMuffinLayer, kJuiceLayer, kCutletLayer, kRiceLayer, kEggLayer, kHashBrownLayer,
                                     kSauceLayer, kBroccoliLayer}));

// The cutlet slides in from the pan, the hash brown bounces on its plate, rice, egg and sauce are spooned on
// rocking either way as they hop, and the broccoli drops in.
inline constexpr Entrance kSlideIn{.from = {0, 65}, .seconds = 0.12f, .stagger = 0.04f};
inline constexpr Entrance kBounceIn{.scale = {0, 0}, .seconds = 0.22f, .jump = 40, .stagger = 0.04f};
inline constexpr Entrance kSpoonOn = rockingHop(35, 0, {-15, 15});
// The florets are full size 0.04 s into their 0.22 s hop.
inline constexpr Entrance kFloretsIn{
    .scale = {0, 0}, .seconds = 0.22f, .jump = 40, .stagger = 0.018f, .growFor = 0.04f};
inline constexpr Entrance kMuffinIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 40, .ease = engine::Ease::BackOut};

void addRoom(Kitchen& kitchen);

// Hash browns
// The potato is patted into shape after each helping.
extern const PartRows kHashBrownTrayParts;
void shapeHashBrown(Station& tray);
extern const PartRows kHashBrownPanParts;
void dressHashBrownPan(Station& pan);
void fryHashBrown(Station& pan, float seconds);
extern const PartRows kHashBrownPlateParts;

// Cutlets
extern const PartRows kCutletPanParts;
void dressCutletPan(Station& pan);
void fryCutlet(Station& pan, float seconds);
extern const PartRows kCutletPlateParts;

// Muffins: the batter bakes in the maker's window.
void dressMuffinMaker(Station& maker);
void bakeMuffin(Station& maker, float seconds);
void restMuffinMaker(Station& maker);
extern const PartRows kMuffinBasketParts;

// Orange juice: the machine pours into the glass below it, which fills while it pours.
void dressJuiceMachine(Station& machine);
void pourJuice(Station& machine, float seconds);
void fillGlass(Station& machine, const std::vector<Station*>& glasses, float seconds);
extern const PartRows kGlassParts;
void dressGlass(Station& glass);

}  // namespace r24
