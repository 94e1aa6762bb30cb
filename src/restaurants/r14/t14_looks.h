// How restaurant 14 looks and moves: its lakeside room, the parts of its stations and their animations.
#pragma once

#include <array>

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r14 {

enum Layer : int {
    kPunchLayer = 1010,
    kSoupLayer,
    kSpiralLayer,
    kGreenDipLayer,
    kSauceLayer,
    kRollLayer,
    kChocolateLayer,
    kCreamLayer,
    // The straw and the lime, which the glass takes once it is full.
    kGarnish,
    // The ends of the steel mould the roll is wound on, over it in every look until it leaves the grill.
    kMould,
};
static_assert(clearOfFoundationTags({kPunchLayer, kSoupLayer, kSpiralLayer, kGreenDipLayer, kSauceLayer, kRollLayer,
                                     kChocolateLayer, kCreamLayer, kGarnish, kMould}));

// A spiral drops and unwinds onto its plate, a roll slides off the grill, a dip or cream is dolloped a tenth of a
// second after the tap, the sauce drops on as long after it, and a cup's chocolate spreads over the roll at once.
inline constexpr Entrance kSpiralIn{.from = {0, 25}, .rotation = -90, .seconds = 0.1f, .wait = 0.1f, .stagger = 0.02f};
inline constexpr Entrance kRollIn{.from = {0, 40}, .rotation = 35, .seconds = 0.1f, .wait = 0.1f};
inline constexpr Entrance kDollop{.scale = {0, 0}, .seconds = 0.1f, .wait = 0.1f, .stagger = 0.03f};
inline constexpr Entrance kSauceIn{.from = {0, 30}, .seconds = 0.1f, .wait = 0.1f};
inline constexpr Entrance kGrowIn{.scale = {0, 0}, .seconds = 0.1f};

void addRoom(Kitchen& kitchen);

// Punch
void dressPunchMachine(Station& machine);
void pourPunch(Station& machine, float seconds);
// Where the punch leaves the dispenser's tap, on its canvas.
inline constexpr engine::Vec2 kPunchTap{45, 31};
// A glass stands on its foot, a tenth of the way up.
inline constexpr engine::Vec2 kGlassFoot{0.4f, 0.1f};
extern const PartRows kGlassParts;
void garnish(Station& glass);

// Potato spirals
extern const PartRows kPanParts;
void dressPan(Station& pan);
void fry(Station& pan, float seconds);
extern const PartRows kSpiralPlateParts;

// Sweet rolls
extern const PartRows kGrillParts;
void dressGrill(Station& grill);
void grill(Station& grill, float seconds);
void rollDone(Station& grill);
void scorchRoll(Station& grill, float seconds);
extern const PartRows kRollPlateParts;

// The chocolate: a bowl over a flame, and the tray of cups that it fills.
engine::Node& addTray(Kitchen& kitchen);
inline constexpr std::array<engine::Vec2, 3> kCupsOnTray{{{37, 46}, {83, 60}, {127, 46}}};
extern const PartRows kCupParts;
void fillCup(Station& cup);
void squashTray(Station& cup);
void dressChocolateBowl(Station& bowl);
void meltChocolate(Station& bowl, float seconds);
void restChocolate(Station& bowl);

// Vegetable soup
void dressSoupPot(Station& pot);
void ladleSoup(Station& pot, float seconds);
void restSoup(Station& pot);
extern const PartRows kSoupPlateParts;
void pourSoup(Station& plate);

}  // namespace r14
