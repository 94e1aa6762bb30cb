// How restaurant 11 looks and moves: its room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r11 {

enum Layer : int {
    kDrinkLayer = 1010,
    kCupcakeLayer = 1013,
    kBowlLayer,
    kGravyLayer,
    kPineappleLayer,
    kBeanLayer,
    kOnionLayer,
    kChurrosLayer,
    kKiwiLayer,
    kChocolateLayer,
};
static_assert(clearOfFoundationTags({kDrinkLayer, kCupcakeLayer, kBowlLayer, kGravyLayer, kPineappleLayer, kBeanLayer,
                                     kOnionLayer, kChurrosLayer, kKiwiLayer, kChocolateLayer}));

void addRoom(Kitchen& kitchen);
// A station that has taken or given something.
void squash(Station& station);

// Mocktails
void dressDrinkMachine(Station& machine);
void DrinkAction(Station& machine, float seconds);
void stopDrinkMachine(Station& machine);
extern const PartRows kGlassParts;

// Churros
void dressFryer(Station& fryer);
void fryChurros(Station& fryer, float seconds);
void stopFrying(Station& fryer);
extern const PartRows kChurrosPlateParts;
void plateChurros(Station& plate);
void dressKiwiTub(Station& tub);
void scoopKiwi(Station& tub);
void dressChocolatePot(Station& pot);
void meltChocolate(Station& pot);

// The oven, which is the parent of its slots. Its door shuts once the bowl has popped in, and the oven hums from then.
inline constexpr const char* kSoundOvenDoor = "OVEN DOOR 2_TRUCK 6.mp3";
inline constexpr SoundMoment kDoorShuts{.seconds = 0.15f};
engine::Node& addOven(Kitchen& kitchen);
void dressOvenSlot(Station& slot);
void bakeBowl(Station& slot, float seconds);
void finishBaking(Station& slot);
void openDoor(Station& slot);

// Bread bowls
void dressBreadBasket(Station& basket);
void tossLoaves(Station& basket);
void dressBowlPlate(Station& plate);
void hollowLoaf(Station& plate);
// How a filling's pictures come into the bowl, numbered from 1: the pool that wells up there, and those that simply
// lie there at once; the others fall in. The plate squashes as each filling lands, as it does for the bowl.
struct Settling {
    int wellsUp = 0;
    std::vector<int> lie;
};
Hook settleFilling(int layer, const Settling& settling);
void dressGravyPot(Station& pot);
void dressPineappleBox(Station& box);
void dressBeanPot(Station& pot);
// A filling's station squashes, and each of its pictures that stands still is tossed and turned by `degrees`, if it
// is loose, or hops: one after another, `stagger` apart, or after the given waits, in the order of the pictures.
// Those that lie fixed in it never move.
Hook stir(float degrees, const anim::Hop& hop, std::vector<float> waits = {});

}  // namespace r11
