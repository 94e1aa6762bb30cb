// How restaurant 2 looks and moves: its room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/station_kinds.h"

namespace r02 {

// Tags for the layers that go onto plates and into glasses. The numbers skipped here, 1011 to 1014
// and 1016 to 1020, leave room for the parts private to t2_looks.cpp, and 1028 after the last one
// is its spatula.
enum Layer : int {
    kJuiceLayer = 1010,
    kCake = 1015,
    kBread = 1021,
    kSausages,
    kVegetables,
    kPatty,
    kBuns,
    kLeaves,
    kCheeseSlice,
};
static_assert(clearOfFoundationTags({kJuiceLayer, kCake, kBread, kSausages, kVegetables, kPatty, kBuns, kLeaves,
                                     kCheeseSlice}));

void addRoom(Kitchen& kitchen);

void dressMixer(Station& mixer);
void runMixer(Station& mixer, float seconds);
void dressGlass(Station& glass);

// The extern is needed because a const object at namespace scope is otherwise private to its
// source file.
extern const PartRows kOvenParts;
void bakeCake(Station& oven, float seconds);
void openOven(Station& oven);
extern const PartRows kCakePlateParts;

extern const PartRows kVegetableBasketParts;
void tossVegetables(Station& basket);
void dressPan(Station& pan);
void fryVegetables(Station& pan, float seconds);
extern const PartRows kBruschettaPlateParts;

void hopBaguettes(Station& box);
void dressBunBox(Station& box);
void sliceBun(Station& box);
void dressMeatTray(Station& tray);
void takePatty(Station& tray);
void dressGrill(Station& grill);
// The seconds are the whole cooking time; below 1 second the patty starts out brown and is not
// flipped.
void grillPatty(Station& grill, float seconds);
void scorchPatty(Station& grill, float seconds);
extern const PartRows kBurgerPlateParts;
// For a filling that is this thick.
Hook raiseTopBun(float points);

}  // namespace r02
