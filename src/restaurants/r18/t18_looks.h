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

// Kofta rolls onto the plate, macarons hop into place; a kebab, cucumber and cherries jump onto it full size, and the
// lemon grows there.
inline constexpr Entrance kHopIn{.scale = {0.3f, 0.3f}, .seconds = 0.2f, .jump = 40, .stagger = 0.03f};
inline constexpr Entrance kKebabIn{.seconds = 0.2f, .jump = 30, .stagger = 0.02f};
inline constexpr Entrance kCucumberIn{.seconds = 0.2f, .jump = 30, .stagger = 0.05f};
inline constexpr Entrance kCherryIn{.seconds = 0.2f, .jump = 20, .stagger = 0.05f};
inline constexpr Entrance kLemonIn{.scale = {0, 0}, .seconds = 0.2f, .stagger = 0.03f};

// A plate that takes food squashes to (a, b) of its size, to (b, a) and back, `step` seconds each.
Hook squashPlate(float step, float a, float b);
// The skewers and the lemon slices cast a shadow of their own on the kebab plate, a part of their layer by that name,
// which shows where it lies `after` seconds after its food sets off.
struct Shade {
    int layer;
    Entrance entrance;
    const char* name;
    float after;
};
inline constexpr Shade kKebabShade{kKebabLayer, kKebabIn, "KebabShadow", 0.1f};
inline constexpr Shade kLemonShade{kLemonLayer, kLemonIn, "LemonShadow", 0.15f};
// The plate squashes as squashPlate has it, and the food's shadow shows.
Hook squashAndShade(float step, float a, float b, const Shade& shade);
void rollOnKoftas(Station& plate);
// The gravy is ladled on: it grows in 0.08 s as it jumps 30 points in 0.2 s, rocking -20 and 20 degrees; cream swells
// to 1.5 of its size and back, 0.1 s each. The plate squashes as the toppings' plates do.
void ladleGravy(Station& plate);
void dabCream(Station& plate);

void addRoom(Kitchen& kitchen);

// Kofta and kebab
extern const PartRows kKoftaPanParts;
extern const PartRows kKebabPanParts;
// The gravy simmers and steams without end.
void dressGravyPot(Station& pot);
// Its oil, a pattern of frames, shimmers from the start.
Hook dressPan(const char* oil, float steamScale, int steamZ = EmitterStyle{}.z);
Hook dressKoftaPan();
// A pan that an upgrade brings leaves its burner on the counter, with a lock on it.
extern const LockLook kKoftaPanLock;
extern const LockLook kKebabPanLock;
void fryKofta(Station& pan, float seconds);
void scorchKoftas(Station& pan, float seconds);
void fryKebab(Station& pan, float seconds);
extern const PartRows kKoftaPlateParts;
extern const PartRows kKebabPlateParts;

// Macarons
extern const PartRows kMacaronPlateParts;

// The tea jug rocks on its stand for the first two seconds of a pot that takes longer, then walks from glass to glass,
// filling each in turn, and goes back to its stand; a shorter pot, a lesson's, pours at once. Its steam curls.
void dressTeaJug(Station& jug);
void rockJug(Station& jug, float seconds);
inline constexpr float kJugRocks = 2;
// It leans far over, so that it stays low and clear of the glass beside the one it fills, its spout a point over the
// brim, so that it stays under the ledge as it pours into the first glass.
// The jug swings over a glass, and home, in a tenth of the pour that follows its rocking.
inline constexpr float kJugSwingShare = 0.1f;
inline constexpr Spout kJugSpout{
    .at = {8, 74}, .tip = -75, .stream = "T18_TeaStream.png", .clearance = 1, .swingShare = kJugSwingShare};
extern const PartRows kGlassParts;
// Only the first glass stands on the tray at first; the others pop in, full, at the end of the first pot.
void holdBackGlasses(const StationGroup& glasses);
// A served glass other than the first leaves the tray until the next pot brings it back.
void takeOffTray(Station& glass);
void bringInGlass(Station& glass);

}  // namespace r18
