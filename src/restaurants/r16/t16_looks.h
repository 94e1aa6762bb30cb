// How restaurant 16 looks and moves: its room among the vineyards, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r16 {

enum Layer : int {
    kPunchLayer = 1010,
    kToastLayer,
    kChocoCreamLayer,
    kFruitLayer,
    kPieLayer,
    kIcingLayer,
    kRaspberryLayer,
    kConfitLayer,
    kPickleLayer,
    kSauceLayer,
    kFriesLayer,
};
static_assert(clearOfFoundationTags({kPunchLayer, kToastLayer, kChocoCreamLayer, kFruitLayer, kPieLayer, kIcingLayer,
                                     kRaspberryLayer, kConfitLayer, kPickleLayer, kSauceLayer, kFriesLayer}));

// Confit slides on from the pan turned 45 degrees, a spread grows in place, the first raspberries drop in one after
// another.
inline constexpr Entrance kSlideIn{.from = {0, 40}, .rotation = 45, .seconds = 0.1f};
inline constexpr Entrance kSpreadIn{.scale = {0, 0}, .seconds = 0.15f};
inline constexpr Entrance kBerriesIn{.from = {0, 40}, .seconds = 0.1f, .stagger = 0.02f};

// Toast, pies and sauce flip onto their plate: the food grows from nothing past its size to 1.1 and back, turning from
// -30 degrees over to 30 and back to 0, as it hops 50 points, or as high as the plate's headroom lets it, 0.3 s in
// all. The plate squashes.
Hook flipOnto(int layer);
// Fries grow from nothing to 1.2 of their size and back as they hop 30 points, 0.2 s in all, and the boat they stand
// in grows in place with them.
Hook friesOnto(int layer);

void addRoom(Kitchen& kitchen);

// Kiwi punch
void dressJuicer(Station& juicer);
void startJuicer(Station& juicer, float seconds);
void stopJuicer(Station& juicer);
// A glass stays empty while its timer runs; full, its punch pops up from nothing past its size and settles, and its
// garnish drops on from 30 points up 0.05 s later.
void topUpPunch(Station& glass);
extern const PartRows kGlassParts;

// Pies
void dressOven(Station& oven);
// The door shuts, the lamp glows and steam rises until the pies are done.
void bake(Station& oven, float seconds);
void openOven(Station& oven);
// Eight raspberries drop onto the pie one after another; the rest appear among them once those have landed.
void strewBerries(Station& plate);
extern const PartRows kPiePlateParts;
extern const PartRows kIcingPotParts;
extern const PartRows kRaspberryBowlParts;

// Slices
void dressToaster(Station& toaster);
// The toaster starts to hum, and to sound, a tenth of the way through its time.
inline constexpr float kToasterHumsFrom = 0.1f;
// The lever goes down, and the toast browns and pops up when it is ready.
void toast(Station& toaster, float seconds);
void popUp(Station& toaster);
void raiseLever(Station& toaster);
extern const PartRows kToasterParts;
extern const PartRows kSlicePlateParts;
extern const PartRows kBreadBoxParts;
extern const PartRows kChocoCreamParts;
extern const PartRows kFruitBowlParts;

// Confit fries
void dressPan(Station& pan);
// The confit sizzles in its fat as it browns.
void fryConfit(Station& pan, float seconds);
void confitDone(Station& pan);
void scorchConfit(Station& pan, float seconds);
void dressFryer(Station& fryer);
// The basket goes down into the oil, and the fries turn golden in it.
void fryFries(Station& fryer, float seconds);
void liftBasket(Station& fryer);
// A box pops up from nothing past its size and back, and its fries spring up into it, swelling to 1.2 as they hop 30.
void fillBox(Station& box);
extern const PartRows kFriesBoxParts;
extern const PartRows kPanParts;
extern const PartRows kConfitPlateParts;
extern const PartRows kConfitTrayParts;
extern const PartRows kPickleJarParts;
extern const PartRows kSauceBoatParts;

}  // namespace r16
