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

// The cutlet slides in from the pan, and rice, egg and sauce are spooned on rocking either way as they hop. The hash
// brown and the broccoli florets rise straight up 40 points in 0.12 s, full size in 0.04 s, and drop back in 0.1 s,
// one after another; a muffin rises 40 in 0.1 s as it swells to 1.2 of its size in 0.06 s, and comes back down to
// its size in 0.1 s.
inline constexpr Entrance kSlideIn{.from = {0, 65}, .seconds = 0.12f, .stagger = 0.04f};
inline constexpr Entrance kBounceIn = riseAndSettle(40, 0.12f, 0.1f, 0, 0.04f, 0, 0.04f);
inline constexpr Entrance kSpoonOn = rockingHop(35, 0, {-15, 15});
inline constexpr Entrance kFloretsIn = riseAndSettle(40, 0.12f, 0.1f, 0, 0.04f, 0, 0.018f);
inline constexpr Entrance kMuffinIn = riseAndSettle(40, 0.1f, 0.1f, 1.2f, 0.06f, 0.1f);

void addRoom(Kitchen& kitchen);

// Hash browns
// The potato is patted into shape after each helping.
extern const PartRows kHashBrownTrayParts;
void dressHashBrownTray(Station& tray);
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
void shadeCutlet(Station& plate);

// Muffins: the batter bakes in the maker's window.
void dressMuffinMaker(Station& maker);
void bakeMuffin(Station& maker, float seconds);
void restMuffinMaker(Station& maker);
extern const PartRows kMuffinBasketParts;

// Orange juice: the machine pours into the glass below it, which fills while it pours.
void dressJuiceMachine(Station& machine);
void pourJuice(Station& machine, float seconds);
void fillGlass(Station& machine, const std::vector<Station*>& glasses, float seconds);
void dropSlice(Station& glass);
extern const PartRows kGlassParts;
void dressGlass(Station& glass);

}  // namespace r24
