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
// The front pans stand by a point 6 of their 90 points under their middles, so that their burners' feet meet the
// screen's edge rather than run under it.
inline constexpr engine::Vec2 kKoftaPanStand{0.5f, 39.0f / 90};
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

// The tea jug rocks on its stand for the first two seconds of a pot that takes longer, then goes over the first glass
// and pours into it where it stands, and goes back to its stand; a shorter pot, a lesson's, pours at once. Its steam
// curls.
void dressTeaJug(Station& jug);
void pourTea(Station& jug, Station& firstGlass, float seconds);
inline constexpr float kJugRocks = 2;
// Where the stream leaves the jug, on its canvas.
inline constexpr engine::Vec2 kJugSpout{8, 74};
// It goes up and to the left over the first glass in a tenth of the pour that follows its rocking, leaning -50
// degrees, its spout just over the brim; over the pour it leans on to -60 and rises with the stream, as far as the
// ledge lets it, and it comes home in the last tenth.
inline constexpr float kJugSwingShare = 0.1f;
inline constexpr anim::TiltPour kTeaPour{.to = {-132, 30}, .tip = -50, .by = {0, 5}, .tipBy = -10};
// Behind the glasses, which stand at 7 to 9.
inline constexpr int kTeaPourZ = 6;
// The stream runs for this share of the whole pot, and the tea rises in the glass over this share of the pour.
inline constexpr float kTeaStreamShare = 0.45f;
inline constexpr float kTeaRiseShare = 0.6f;
extern const PartRows kGlassParts;
// Only the first glass stands on the tray at first; the others pop in, full, at the end of the first pot.
void holdBackGlasses(const StationGroup& glasses);
// A served glass other than the first leaves the tray until the next pot brings it back.
void takeOffTray(Station& glass);
void bringInGlass(Station& glass);

}  // namespace r18
