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

// Toast and sauce turn over onto the plate, confit slides on from the pan.
inline constexpr Entrance kFlipIn{.from = {0, 20}, .scale = {1, 0}, .seconds = 0.15f, .ease = engine::Ease::BackOut};
inline constexpr Entrance kSlideIn{.from = {30, 20}, .scale = {0.7f, 0.7f}, .seconds = 0.15f};

void addRoom(Kitchen& kitchen);

// Kiwi punch
void dressJuicer(Station& juicer);
// The punch rises in the glass while its timer runs.
void pourPunch(Station& glass, float seconds);
extern const PartRows kGlassParts;

// Pies
void dressOven(Station& oven);
// The door shuts, the lamp glows and steam rises until the pies are done.
void bake(Station& oven, float seconds);
void openOven(Station& oven);
extern const PartRows kPiePlateParts;
extern const PartRows kIcingPotParts;
extern const PartRows kRaspberryBowlParts;

// Slices
void dressToaster(Station& toaster);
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
void dressFryer(Station& fryer);
// The basket goes down into the oil, and the fries turn golden in it.
void fryFries(Station& fryer, float seconds);
void liftBasket(Station& fryer);
extern const PartRows kPanParts;
extern const PartRows kConfitPlateParts;
extern const PartRows kConfitTrayParts;
extern const PartRows kPickleJarParts;
extern const PartRows kSauceBoatParts;

}  // namespace r16
