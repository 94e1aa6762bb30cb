// How restaurant 19 looks and moves: its island room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r19 {

enum Layer : int {
    kJuiceLayer = 1010,
    kMeatLayer,
    kRiceLayer,
    kSauceLayer,
    kBreadLayer,
    kCrabLayer = 1017,
    kSpinachLayer,
    kMustardLayer,
    kPastryLayer = 1023,
};
static_assert(clearOfFoundationTags({kJuiceLayer, kMeatLayer, kRiceLayer, kSauceLayer, kBreadLayer, kCrabLayer,
                                     kSpinachLayer, kMustardLayer, kPastryLayer}));

// Meat and crab spring onto their plates rocking to either side, and the sauce a tenth of a second after the tap;
// spinach grows in place; the mustard, the rice and the bread drop in from 50 points up, the bread a tenth of a
// second after the tap.
inline constexpr Entrance kWobbleIn = rockingHop(40, 0.03f);
// The crab plates stand in one row near the ledge, so the crab hops only 28 points, or it would rise into the ledge
// where the customers stand.
inline constexpr Entrance kCrabIn = rockingHop(28, 0.03f);
inline constexpr Entrance kSauceIn = [] {
    Entrance sauce = rockingHop(40, 0.02f);
    sauce.wait = 0.1f;
    return sauce;
}();
inline constexpr Entrance kSpinachIn{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.01f};
inline constexpr Entrance kDropOn{.from = {0, 50}, .seconds = 0.15f, .stagger = 0.01f};
inline constexpr Entrance kMustardIn{.from = {0, 50}, .seconds = 0.15f, .stagger = 0.05f};
inline constexpr Entrance kBreadIn{.from = {0, 50}, .seconds = 0.15f, .wait = 0.1f, .stagger = 0.02f};
// The griller's portions spring up onto their tray rocking 15 degrees to either side, the boiler's rise 40 points
// and settle, each 0.05 s after the one before.
inline constexpr Entrance kMeatPortionIn = rockingHop(40, 0.05f, {-15, 15});
inline constexpr Entrance kRicePortionIn{
    .scale = {0, 0}, .seconds = 0.14f, .stagger = 0.05f, .growFor = 0.07f, .rise = 40, .fallFor = 0.12f};
// For a portion's onArrive: it comes in so, and the tray that holds it squashes, `secondsEach` a step, unless it moves
// already.
Hook portionOnTray(const Entrance& entrance, float secondsEach);

void addRoom(Kitchen& kitchen);

// Orange juice: the jug pours into a glass of its own that stands in front of it, and every empty glass comes in
// full as it ends.
void dressJug(Station& jug);
// The jug is drawn at seven tenths of the size of its pieces; its bubbles rise at that size too.
inline constexpr float kJugDrawn = 0.7f;
// The glass of its own, which shows only while it pours: where its middle stands, how large it is drawn, its depth.
inline constexpr engine::Vec2 kOwnGlassAt{1027, 61};
inline constexpr float kOwnGlassScale = 0.9f;
inline constexpr int kOwnGlassZ = 11;
Part& addOwnGlass(Kitchen& kitchen);
// In a fifth of a second it goes 2 points left and 20 down, leaning -40 degrees with its spout over the glass of its
// own; over the pour it rises 30 points, leaning 10 more, as the juice rises in that glass from a fifth of a second in
// to a fifth before the end; and in the last fifth it comes back upright to its stand.
void pourJuice(Station& jug, Part& ownGlass, float seconds);
void emptyOwnGlass(Part& ownGlass);
// A glass stands by a point low on its foot, a little left of its middle.
inline constexpr engine::Vec2 kGlassFoot{0.35, 0.2};
extern const PartRows kGlassParts;
void garnishJuice(Station& glass);

// Pastry
// The oven stands by a point a little under its middle, low at the front of the counter, so that it stands whole on
// the screen.
inline constexpr engine::Vec2 kOvenStand{0.5, 0.4375};
void dressOven(Station& oven);
void bakePastry(Station& oven, float seconds);
void restOven(Station& oven);
extern const PartRows kPastryPlateParts;
void jamOnPastry(Station& plate);

// Crab
extern const PartRows kCrabPanParts;
void dressCrabPan(Station& pan);
void fryCrab(Station& pan, float seconds);
void scorchCrab(Station& pan, float seconds);
void restCrabPan(Station& pan);
// The mustard bottle is squeezed twice as it gives, 0.93 s a squeeze.
extern const PartRows kMustardParts;
void squeezeMustard(Station& bottle);
extern const PartRows kCrabPlateParts;

// Meat sizzler
// The griller stands by its foot, and the crab basket by a point 30 points up from its foot, low at the front of the
// counter, so that each stands whole on the screen.
inline constexpr engine::Vec2 kCrabBasketStand{0.5, 0.375};
inline constexpr engine::Vec2 kGrillerStand{0.5, 0};
// The boiler stands by a point just above its foot, low at the front of the counter.
inline constexpr engine::Vec2 kBoilerFoot{0.5, 0.1};
void dressGriller(Station& griller);
void grillMeat(Station& griller, float seconds);
void restGriller(Station& griller);
void dressBoiler(Station& boiler);
void boilRice(Station& boiler, float seconds);
void restBoiler(Station& boiler);
extern const PartRows kSizzlerParts;

}  // namespace r19
