// How restaurant 5 looks and moves: its room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/station.h"

namespace r05 {

enum Layer : int { kPunchLayer = 1010, kChickenLayer, kPuffLayer, kCreamLayer, kStrawberryLayer, kKiwiLayer };
static_assert(clearOfFoundationTags({kPunchLayer, kChickenLayer, kPuffLayer, kCreamLayer, kStrawberryLayer,
                                     kKiwiLayer}));

void addRoom(Kitchen& kitchen);

void dressPot(Station& pot);
void dressGlass(Station& glass);
void ladlePunch(Station& glass, float seconds);
void finishPunch(Station& glass);

void dressPan(Station& pan);
void fryChicken(Station& pan, float seconds);
extern const PartRows kChickenPlateParts;

// An oven has two trays, which are its children: the first on the right, the second on the left.
engine::Node& addOven(Kitchen& kitchen, engine::Vec2 at, float scale);
// The share of the baking after which the tray is in and the door shut.
inline constexpr float kDoorShuts = 0.05f;
void dressTray(Station& tray);
void bakePuff(Station& tray, float seconds);
void switchLightOff(Station& tray);
void openOven(Station& tray);

extern const PartRows kPuffPlateParts;
void placeTopStrawberry(Station& plate);
void popMiddleKiwi(Station& plate);

// What stands on the shelf
void dressChickenBox(Station& box);
void dressPuffStack(Station& stack);
void dressCreamTub(Station& tub);
void dressStrawberryTub(Station& tub);
void dressKiwiTub(Station& tub);
void hopTub(Station& tub);

}  // namespace r05
