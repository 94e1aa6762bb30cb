// How restaurant 18 looks and moves: its oasis room at nightfall, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r18 {

enum Layer : int {
    kTeaLayer = 1010,
    kKoftaLayer,
    kCreamLayer,
    kCherryLayer,
    kCucumberLayer,
    kPinkLayer,
    kYellowLayer,
    kGreenLayer,
    kKebabLayer,
    kGravyLayer,
    kLemonLayer = 1023,
};
static_assert(clearOfFoundationTags({kTeaLayer, kKoftaLayer, kCreamLayer, kCherryLayer, kCucumberLayer, kPinkLayer,
                                     kYellowLayer, kGreenLayer, kKebabLayer, kGravyLayer, kLemonLayer}));

// Kofta rolls onto the plate, macarons hop into place, the gravy is ladled on.
inline constexpr Entrance kRollIn{.from = {0, 30}, .rotation = 40, .seconds = 0.15f};
inline constexpr Entrance kHopIn{.scale = {0.3f, 0.3f}, .seconds = 0.2f, .jump = 40, .stagger = 0.03f};
inline constexpr Entrance kLadleOn{.scale = {0, 0}, .rotation = -20, .seconds = 0.15f, .jump = 30};

void addRoom(Kitchen& kitchen);

// Kofta and kebab
extern const PartRows kKoftaPanParts;
extern const PartRows kKebabPanParts;
Hook dressPan(const char* lockedBurner);
void fryInPan(Station& pan, float seconds);
extern const PartRows kKoftaPlateParts;
extern const PartRows kKebabPlateParts;

// Macarons
extern const PartRows kMacaronPlateParts;

// The tea jug walks from glass to glass, filling each in turn, and goes back to its stand. Its steam curls.
void dressTeaJug(Station& jug);
inline constexpr Spout kJugSpout{.at = {8, 74}, .tip = -75, .stream = "T18_TeaStream.png"};
extern const PartRows kGlassParts;

}  // namespace r18
