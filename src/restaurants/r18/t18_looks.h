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
// The gravy simmers and steams without end.
void dressGravyPot(Station& pot);
// Its oil, a pattern of frames, shimmers from the start.
Hook dressPan(const char* oil);
// A pan that an upgrade brings leaves its burner on the counter, with a lock on it.
extern const LockLook kKoftaPanLock;
extern const LockLook kKebabPanLock;
void fryKofta(Station& pan, float seconds);
void fryKebab(Station& pan, float seconds);
extern const PartRows kKoftaPlateParts;
extern const PartRows kKebabPlateParts;

// Macarons
extern const PartRows kMacaronPlateParts;

// The tea jug rocks on its stand for the first third of a pot, then walks from glass to glass, filling each in turn,
// and goes back to its stand. Its steam curls.
void dressTeaJug(Station& jug);
void rockJug(Station& jug, float seconds);
inline constexpr float kJugRocks = 1.f / 3;
// It leans far over, so that it stays low and clear of the glass beside the one it fills.
inline constexpr Spout kJugSpout{.at = {8, 74}, .tip = -75, .stream = "T18_TeaStream.png", .swing = 0.4f};
extern const PartRows kGlassParts;
// Only the first glass stands on the tray at first; the others pop in, full, at the end of the first pot.
void holdBackGlasses(const StationGroup& glasses);
void bringInGlass(Station& glass);

}  // namespace r18
