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

// A crust and a dip spring up onto what holds them, rocking to -15 degrees, 15 and back as they hop 35 points; the
// soup does the same in its bowl in 0.25 s, to -10 and 10, hopping 30.
inline constexpr Entrance kCrustIn = rockingHop(35, 0, {-15, 15});
inline constexpr Entrance kSoupIn = rockingHop(30, 0, {-10, 10}, 0.25f);
// Jam grows onto the crust in 0.16 s; fruit grows onto the pancake in 0.15 s, piece after piece.
inline constexpr Entrance kJamIn{.scale = {0, 0}, .seconds = 0.16f};
inline constexpr Entrance kFruitIn{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.01f};
// The chocolate runs down the pancake from its top in 0.15 s.
inline constexpr Entrance kChocolateIn{.scale = {1, 0}, .seconds = 0.15f};
// The pancakes slide onto their plate from the lower left after 0.06 s, one by one.
inline constexpr Entrance kSlideIn{.from = {-100, -50}, .seconds = 0.2f, .wait = 0.06f, .stagger = 0.01f};
// The churros are full size in 0.08 s, in the first part of a hop of 0.2 s, 10 points high.
inline constexpr Entrance kChurrosIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 10, .growFor = 0.08f};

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
void shadePancake(Station& plate);
extern const PartRows kPancakePanParts;
void dressPancakePan(Station& pan);
// A ladle pours the batter in three pours when the pancake takes longer than the pours; it browns after them.
void cookPancake(Station& pan, float seconds);
void dressChocolatePan(Station& pan);
void meltChocolate(Station& pan, float seconds);
// Done, it stands still and stops steaming.
void restChocolatePan(Station& pan);
extern const PartRows kCupParts;
// Each cup that the pan fills springs up full, one 0.1 s after another, and the tray squashes under them.
void fillCup(Station& cup);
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
