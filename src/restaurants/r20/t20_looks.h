// How restaurant 20 looks and moves: its riverside room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r20 {

enum Layer : int {
    kJuiceLayer = 1010,
    kWaffleLayer,
    kTikkiLayer = 1015,
    kRiceLayer,
    kSpinachLayer,
    kDipLayer,
    kPaneerLayer = 1021,
    kChickenLayer,
    // What a stick grills, as the box that loaded it says.
    kPaneerOnStick = 1031,
    kChickenOnStick,
};
static_assert(clearOfFoundationTags({kJuiceLayer, kWaffleLayer, kTikkiLayer, kRiceLayer, kSpinachLayer, kDipLayer,
                                     kPaneerLayer, kChickenLayer, kPaneerOnStick, kChickenOnStick}));

// The kebab and the dip wobble onto their plates, tikki and rice drop on, the waffle slides out of the oven, the
// mocktail rises in its glass and the raw pieces are pushed onto the stick.
inline constexpr Entrance kDropOn{.from = {0, 50}, .seconds = 0.15f, .stagger = 0.05f};
inline constexpr Entrance kTikkiOn{.from = {0, 65}, .seconds = 0.15f, .stagger = 0.05f};
inline constexpr Entrance kGrowOn{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.05f};
inline constexpr Entrance kSlideOn{.from = {0, 55}, .rotation = -30, .seconds = 0.15f, .wait = 0.1f, .stagger = 0.03f};
inline constexpr Entrance kPourIn{.scale = {0, 0}, .seconds = 0.15f};

// A plate or glass that takes something squashes to (a, b) of its size, to (b, a) and back, 0.15 s each.
Hook squashBy(float a, float b);
void layTikkis(Station& plate);
// A full glass squashes, and its nine garnishes drop onto it from 40 points above, or from its headroom, in 0.15 s
// each, from 0.05 s and 0.03 s apart.
void garnishGlass(Station& glass);
// A kebab rocks -10 and 10 degrees as it hops 30 points onto its plate and grows with a spring, over 0.4 s, its
// pieces 0.01 s apart; the dip rocks -20 and 20 degrees as it hops 36 points, over 0.3 s.
void wobbleKebab(Station& plate);
void wobbleDip(Station& plate);
inline constexpr Entrance kSkewerOn{.scale = {0, 0}, .seconds = 0.1f, .ease = engine::Ease::BackOut};

// Where the worktops and the grill's coal bed stand, at the centres of their pictures.
inline constexpr engine::Vec2 kCutletTopAt{238, 236};
inline constexpr engine::Vec2 kKebabTopAt{664, 236};
inline constexpr engine::Vec2 kDrinkTopAt{996, 236};
inline constexpr engine::Vec2 kGrillBedAt{614, 176};

void addRoom(Kitchen& kitchen);
void lightCoals(MSSprite& bed);

// Mocktail
void dressMixer(Station& mixer);
void whirlMixer(Station& mixer, float seconds);
void restMixer(Station& mixer);
extern const PartRows kGlassParts;

// Waffle
void dressOven(Station& oven);
void bakeWaffle(Station& oven, float seconds);
void restOven(Station& oven);
extern const PartRows kWafflePlateParts;

// Kebab
void dressStick(Station& stick);
void grillKebab(Station& stick, float seconds);
void scorchKebab(Station& stick, float seconds);
void layStick(Station& stick);
extern const PartRows kKebabPlateParts;

// Rice cutlet
extern const PartRows kBoilerParts;
void dressBoiler(Station& boiler);
void boilRice(Station& boiler, float seconds);
// The water goes as the rice is done.
void drainBoiler(Station& boiler);
void restBoiler(Station& boiler);
extern const PartRows kCutletPlateParts;

}  // namespace r20
