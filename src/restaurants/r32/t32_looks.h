// How restaurant 32 looks and moves: its roadside stall on the spice road at dusk, the parts of its stations and
// their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/first_glass_pour.h"
#include "restaurants/kit/juice_corner.h"

namespace r32 {

// A plate or glass squashes tall, then wide, as food lands on it, 0.15 s a step, unless it is moving already.
inline const Hook kLandingSquash = anim::landingSquash(0.15f);

enum Layer : int {
    kCoffeeLayer = 1010,
    kCakeLayer,
    kHalwaLayer,
    kRoseLayer,
    kBallsLayer = 1017,
    kGreenSauceLayer,
    kRedSauceLayer,
    kCurryLayer,
    kRotiLayer,
};
static_assert(clearOfFoundationTags({kCoffeeLayer, kCakeLayer, kHalwaLayer, kRoseLayer, kBallsLayer, kGreenSauceLayer,
                                     kRedSauceLayer, kCurryLayer, kRotiLayer}));

// The balls drop onto their plate one after another, the sauces and the curry rock as they spring up; the halwa, the
// cake and the roti rise from nothing 30 points straight up off their plates in 0.15 s and come straight back down in
// 0.15 s, the halwa full size in a tenth of a second and the cake's slices swelling to 1.2 of their size, from 0.03 s
// and 0.03 s apart, after the glaze that comes first; rose petals drop in.
inline constexpr Entrance kBallsIn{.from = {0, 50}, .seconds = 0.14f, .stagger = 0.05f};
inline constexpr Entrance kSauceIn = rockingHop(30);
inline constexpr Entrance kCurryIn = rockingHop(30);
inline constexpr Entrance kRotiIn = riseAndSettle(30, 0.15f, 0.15f, 1, 0.15f, 0);
inline constexpr Entrance kHalwaIn = riseAndSettle(30, 0.15f, 0.15f, 1, 0.1f, 0, 0.02f);
inline constexpr Entrance kCakeIn = [] {
    Entrance in = riseAndSettle(30, 0.15f, 0.15f, 1.2f, 0.15f, 0.15f, 0.03f);
    in.wait = 0.03f;
    return in;
}();
inline constexpr const char* kCakeTopping = "Topping";
inline constexpr const char* kFoam = "Foam";
inline constexpr Entrance kPetalsIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.04f};

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kLeftTopAt{162, 236};
inline constexpr engine::Vec2 kBallsTopAt{496, 236};
inline constexpr engine::Vec2 kCurryTopAt{833, 236};
inline constexpr engine::Vec2 kCakeTopAt{1020, 236};

// Roots coffee: the jug leans over the first glass and pours into it, if it is empty, while the coffee rises there; as
// the run ends every empty glass comes in full, the coffee of the others springing up from the glass's floor. The jug
// pours from its lip, here on its canvas, upright: in 0.2 s it goes 49 points to the right and 8 down, leaning 40
// degrees, so that its lip stands over the first glass; it pours on there, 2 points up and 10 degrees more, until 0.2 s
// before the end, when it comes back upright.
void dressCoffeeJug(Station& jug);
inline constexpr engine::Vec2 kJugLip{85, 105};
inline constexpr anim::TiltPour kOverTheFirstGlass{.to = {49, -8}, .tip = 40, .by = {0, 2}, .tipBy = 10};
extern const PartRows kGlassParts;

// Fenugreek cake: the oven glows and its door light pulses while the cake bakes.
extern const PartRows kOvenParts;
void dressOven(Station& oven);
void bakeCake(Station& oven, float seconds);
void restOven(Station& oven);
extern const PartRows kCakePlateParts;

// Tar halwa: the spoon stirs the pan while the halwa thickens.
extern const PartRows kHalwaPanParts;
void dressHalwaPan(Station& pan);
void stirHalwa(Station& pan, float seconds);
// Done, the pan stands still and the spoon goes back to its place, upright, in a tenth of a second.
void restHalwaPan(Station& pan);
extern const PartRows kHalwaPlateParts;

// Chicken cheese balls: the balls fry in bubbling oil. The pan stands, and bounces, by the middle of its oil, 7 points
// left of its canvas's middle, as its handle takes the right.
inline constexpr engine::Vec2 kFryPanPivot{52.f / 118, 0.5};
extern const PartRows kFryPanParts;
void dressFryPan(Station& pan);
void fryBalls(Station& pan, float seconds);
extern const PartRows kBallPlateParts;

// Egg curry: the eggs and vegetables simmer in the boiler. It stands, and bounces, by the middle of its rim's height,
// 11 points above its canvas's middle, as the canvas runs down past its round bottom.
inline constexpr engine::Vec2 kBoilerPivot{0.5, 53.f / 84};
extern const PartRows kBoilerParts;
void dressBoiler(Station& boiler);
void boilCurry(Station& boiler, float seconds);
extern const PartRows kCurryPlateParts;

}  // namespace r32
