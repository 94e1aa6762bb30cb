// How restaurant 1 looks and moves: its room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/station.h"

namespace r01 {

enum Layer : int { kJuice = 1011, kDonut = 1019, kChoco, kKiwi, kBowLayer, kPearlLayer };
static_assert(clearOfFoundationTags({kJuice, kDonut, kChoco, kKiwi, kBowLayer, kPearlLayer}));

void addRoom(Kitchen& kitchen);

void dressPan(Station& pan);
void fryDonut(Station& pan, float seconds);
void scorchDonut(Station& pan, float seconds);

void dressPlate(Station& plate);
void putPlateBack(Station& plate);

void dressChocoBowl(Station& bowl);
void dressKiwiBowl(Station& bowl);
void shakeTray(Station& tray);

extern const PartRows kMixerParts;
void runMixer(Station& mixer, float seconds);
void dressGlass(Station& glass);
void showFilledGlass(Station& glass);

}  // namespace r01
