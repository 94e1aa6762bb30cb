// How restaurant 39 looks and moves: a seafood grill by the harbour, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r39 {

enum Layer : int {
    kMeatEggLayer = 1010,
    kEggLayer,
    kCoffeeLayer,
    kSausageLayer,
    kFriesLayer,
    kSauceLayer,
    kSpringLayer,
    kMeatLayer,
    kCrabLayer,
    kAsparagusLayer,
    kLemonLayer,
    kBrinjalLayer,
};
static_assert(clearOfFoundationTags({kMeatEggLayer, kEggLayer, kCoffeeLayer, kSausageLayer, kFriesLayer, kSauceLayer,
                                     kSpringLayer, kMeatLayer, kCrabLayer, kAsparagusLayer, kLemonLayer,
                                     kBrinjalLayer}));

// Seafood drops onto the sizzling plate and the greens are scattered on it; fries tumble beside the sausage.
inline constexpr Entrance kDropOn{.from = {0, 40}, .seconds = 0.15f, .stagger = 0.04f};
inline constexpr Entrance kScatter{.scale = {0, 0}, .seconds = 0.2f, .ease = engine::Ease::BackOut, .stagger = 0.03f};

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kSizzlerTopAt{265, 230};
inline constexpr engine::Vec2 kGrillTopAt{640, 230};
inline constexpr engine::Vec2 kSausageTopAt{950, 158};
inline constexpr engine::Vec2 kCoffeeTopAt{1010, 316};

// The stove: a pot that boils the seafood over a blue flame while the heat is right.
extern const PartRows kBoilerParts;
void dressBoiler(Station& boiler);
void boil(Station& boiler, float seconds);
void restBoiler(Station& boiler);
// Above the band a red flame licks the pot, which burns unless the heat is turned down.
inline constexpr const char* kBurntPot = "BurntPot";
void overheat(Station& boiler);
void coolOff(Station& boiler);
void scorchPot(Station& boiler);
extern const PartRows kSizzlerPlateParts;

// Grillers: the meat sizzles, the egg is cracked on it and sets.
extern const PartRows kGrillerParts;
void dressGriller(Station& griller);
void sizzleGriller(Station& griller, float seconds);
void spitFat(Station& griller, float seconds);
void calmGriller(Station& griller);
extern const PartRows kMeatEggPlateParts;

// The fryer: fries shake in bubbling oil.
extern const PartRows kFryerParts;
void dressFryer(Station& fryer);
void fry(Station& fryer, float seconds);
extern const PartRows kSausagePlateParts;

// Coffee: the machine brews, and each free glass in turn is held up under its tap.
void brew(Station& maker, float seconds);
inline constexpr Spout kCoffeeTap{
    .at = {60, 48}, .tip = 0, .stream = "T39_CoffeeStream.png", .clearance = 6, .staysPut = true};
extern const PartRows kGlassParts;

}  // namespace r39
