// How restaurant 22 looks and moves: its orchard bakery, the parts of its stations and their animations.
#pragma once

#include <array>

#include "restaurants/kit/animations.h"

namespace r22 {

enum Layer : int {
    kShakeLayer = 1010,
    kCrustLayer,
    kJamLayer,
    kSoupLayer = 1014,
    kPancakeLayer,
    kChocolateLayer,
    kStrawberryLayer,
    kKiwiLayer,
    kChurrosLayer = 1020,
    kDipLayer,
};
static_assert(clearOfFoundationTags({kShakeLayer, kCrustLayer, kJamLayer, kSoupLayer, kPancakeLayer, kChocolateLayer,
                                     kStrawberryLayer, kKiwiLayer, kChurrosLayer, kDipLayer}));

// A crust wobbles onto its plate; jam, chocolate and dip drop on; fruit pops up on the pancake.
inline constexpr Entrance kWobbleIn{
    .scale = {0, 0}, .rotation = -15, .seconds = 0.3f, .jump = 35, .ease = engine::Ease::BackOut, .stagger = 0.01f};
inline constexpr Entrance kDropOn{.from = {0, 40}, .seconds = 0.15f, .stagger = 0.01f};
inline constexpr Entrance kSlideIn{.from = {-60, 30}, .seconds = 0.2f, .stagger = 0.01f};
// The shake jumps into its glass as the mixer stops.
inline constexpr Entrance kShakeIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 20, .ease = engine::Ease::BackOut};

void addRoom(Kitchen& kitchen);
void addSoupTop(Kitchen& kitchen);
void addChurrosTop(Kitchen& kitchen);
void addPancakeTop(Kitchen& kitchen);
void addPieTop(Kitchen& kitchen);
void addShakeTop(Kitchen& kitchen);
// The chocolate cups stand in a row on their tray, placed from its lower left corner.
engine::Node& addCupTray(Kitchen& kitchen);
inline constexpr std::array<engine::Vec2, 3> kCupsOnTray{{{23, 30}, {63, 30}, {103, 30}}};

// Pie
extern const PartRows kPiePlateParts;
extern const PartRows kOvenParts;
void dressOven(Station& oven);
void bakePie(Station& oven, float seconds);
void ovenDone(Station& oven);
extern const PartRows kJamMakerParts;
void dressJamMaker(Station& jamMaker);
void stirJam(Station& jamMaker, float seconds);

// Chocolate shake
extern const PartRows kGlassParts;
void dressMixer(Station& mixer);
void mix(Station& mixer, float seconds);
// A glass that takes its shake squashes down and up.
void squashGlass(Station& glass);

// Pancake
extern const PartRows kPancakePlateParts;
extern const PartRows kPancakePanParts;
void dressPancakePan(Station& pan);
void dressChocolatePan(Station& pan);
void meltChocolate(Station& pan, float seconds);
extern const PartRows kCupParts;
void hopCups(Station& cup);

// Churros
extern const PartRows kChurrosPlateParts;
void dressFryer(Station& fryer);
void fry(Station& fryer, float seconds);
void restFryer(Station& fryer);

// Soup
extern const PartRows kBowlParts;
void dressSoupPot(Station& pot);
void boilSoup(Station& pot, float seconds);

}  // namespace r22
