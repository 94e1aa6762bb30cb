// How restaurant 31 looks and moves: its harvest fair, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r31 {

// A plate or glass squashes tall, then wide, as food lands on it, 0.15 s a step, unless it is moving already.
inline const Hook kLandingSquash = anim::landingSquash(0.15f);
// The mix plate eases each step of its squash in and out.
inline const Hook kMixPlateSquash = anim::landingSquash(0.15f, true, engine::Ease::SineInOut);

enum Layer : int {
    kShakeLayer = 1010,
    kCreamLayer,
    kBerryLayer,
    kDonutLayer,
    kChocoLayer,
    kBerryCreamLayer,
    kRollLayer,
    kCornLayer,
    kNestLayer,
    kSauceLayer,
};
static_assert(clearOfFoundationTags({kShakeLayer, kCreamLayer, kBerryLayer, kDonutLayer, kChocoLayer, kBerryCreamLayer,
                                     kRollLayer, kCornLayer, kNestLayer, kSauceLayer}));

// The shake swells up in its glass, cream drops on, berries bounce in; the donut lands rocking and its syrup
// spreads; each food of the mix plate drops onto it. A cooked cone or corn rises from nothing 30 points over its place
// in the storage, swelling to 1.2 of its size, and comes back down onto it as it settles to its size; the sauce and
// the nest rock in.
inline constexpr Entrance kShakeIn{.scale = {0, 0}, .seconds = 0.15f};
inline constexpr Entrance kCreamIn{.scale = {0, 0}, .seconds = 0.15f};
inline constexpr Entrance kBerriesIn{.from = {-20, 40}, .seconds = 0.15f, .ease = engine::Ease::BounceOut};
inline constexpr Entrance kDonutIn = rockingHop(30);
inline constexpr Entrance kSyrupIn{.scale = {0, 0}, .seconds = 0.15f};
inline constexpr Entrance kBerryCreamIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.05f};
// A cream roll swells onto the mix plate from nothing in 0.15 s, and its chocolate chips drop onto its cream from 60
// points up, 0.025 s apart from a tenth of a second, each in 0.15 s; a golden corn comes whole from 10 points to the
// left and 50 up, turned -50 degrees, a tenth of a second after the tap, and turns flat as it lands in 0.15 s.
inline constexpr const char* kRollCone = "RollCone";
inline constexpr Entrance kRollChipsIn{.from = {0, 60}, .seconds = 0.15f, .wait = 0.075f, .stagger = 0.025f};
inline constexpr Entrance kCornIn{.from = {-10, 50}, .rotation = -50, .seconds = 0.15f, .wait = 0.1f};
inline constexpr Entrance kSauceIn = rockingHop(50);
// A potato nest lands in pieces: its bed and its hollow swell from nothing in 0.15 s, its five bunches of strands rise
// 30 points, swelling to 1.2 of their size, and settle, 0.02 s apart from 0.02 s, and its sprig of parsley drops in
// from 60 points up at 0.28 s.
inline constexpr const char* kNestBed = "NestBed";
inline constexpr const char* kNestHollow = "NestHollow";
inline constexpr const char* kNestSprig = "NestSprig";
inline constexpr Entrance kNestStrandsIn = riseAndSettle(30, 0.15f, 0.15f, 1.2f, 0.15f, 0.15f, 0.02f);
inline constexpr Entrance kSwellIn{.scale = {0, 0}, .seconds = 0.15f};
inline const Hook kRollOn = anim::withPart(kMixPlateSquash, kRollCone, kSwellIn);
// The corn's husk leaf and its pat of butter swell in place as the cob drops on.
inline constexpr const char* kCornLeaf = "CornLeaf";
inline constexpr const char* kCornButter = "CornButter";
inline const Hook kCornOn = anim::withPart(anim::withPart(kMixPlateSquash, kCornLeaf, kSwellIn), kCornButter, kSwellIn);
inline const Hook kNestOn =
    anim::withPart(anim::withPart(anim::withPart(kMixPlateSquash, kNestBed, kSwellIn), kNestHollow, kSwellIn),
                   kNestSprig, {.from = {0, 60}, .seconds = 0.15f, .wait = 0.28f});
inline constexpr Entrance kPieceIn = riseAndSettle(30, 0.15f, 0.15f, 1.2f, 0.15f, 0.15f);
inline constexpr Entrance kRockingPieceIn = rockingHop(30);

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kShakeTopAt{190, 236};
inline constexpr engine::Vec2 kMixTopAt{565, 236};
inline constexpr engine::Vec2 kDonutTopAt{960, 236};
inline constexpr engine::Vec2 kFryerAt{1011, 47};
inline constexpr engine::Vec2 kFryerFrontAt{1011, 21};

// A still life in a locked station's place, so that an early shift's worktops are not bare.
inline constexpr const char* kRestCloth = "T31_RestCloth.png";
inline constexpr const char* kRestBoard = "T31_RestBoard.png";
inline constexpr const char* kRestJar = "T31_RestJar.png";
void restWhileLocked(Kitchen& kitchen, int item, const char* picture, engine::Vec2 at, int z);

// Shake: the mixer whirls the mousse; the glasses fill at the end of its run. It stands by a point near its right
// end, a little up from its foot, so that it stands whole close to the bottom of the screen.
inline constexpr engine::Vec2 kMixerStand{0.75, 0.0625};
extern const PartRows kMixerParts;
void mixShake(Station& mixer, float seconds);
extern const PartRows kGlassParts;

// Donut: three baskets in one fryer of bubbling oil.
void addFryerBody(Kitchen& kitchen);
void addFryerFront(Kitchen& kitchen);
extern const PartRows kBasketParts;
void dressBasket(Station& basket);
void fryDonut(Station& basket, float seconds);
void burnDonut(Station& basket, float seconds);
// Left to burn, cooked food stops its wobble and lies still at its place while it chars over the second half of the
// time.
void scorchStill(Station& cooker, float seconds);
extern const PartRows kDonutPlateParts;

// Mix plate: the cone and the corn on their grills, potato nests in hot oil, strawberries simmering into sauce.
extern const PartRows kMixPlateParts;
extern const PartRows kConeGrillerParts;
extern const PartRows kCornGrillerParts;
void dressGriller(Station& griller);
// The bed of coals under a grill glows brighter and dimmer by turns, at a slow pace of its own, with sparks over it.
inline constexpr const char* kGrillerBase = "T31_GrillerBase.png";
void lightCoals(MSSprite& base);
extern const PartRows kPotatoPanParts;
void dressPotatoPan(Station& pan);
void fryNest(Station& pan, float seconds);
void grillCone(Station& griller, float seconds);
void grillCorn(Station& griller, float seconds);
extern const PartRows kStrawberryPanParts;
void dressStrawberryPan(Station& pan);
void simmerSauce(Station& pan, float seconds);

}  // namespace r31
