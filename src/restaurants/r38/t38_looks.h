// How restaurant 38 looks and moves: a fish sizzler on the harbour front, the parts of its stations and their
// animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/juice_corner.h"

namespace r38 {

enum Layer : int {
    kCoffeeLayer = 1010,
    kCakeLayer,
    kRiceLayer,
    kBBQLayer,
    kFishLayer,
    kAvocadoLayer,
    kMayoLayer,
    kTikkiLayer,
    kSausageLayer,
    kChipsLayer,
    // Raw food in the fryer's basket, one layer for each food.
    kTikkiInOil,
    kSausageInOil,
    kChipsInOil,
};
static_assert(clearOfFoundationTags({kCoffeeLayer, kCakeLayer, kRiceLayer, kBBQLayer, kFishLayer, kAvocadoLayer,
                                     kMayoLayer, kTikkiLayer, kSausageLayer, kChipsLayer, kTikkiInOil, kSausageInOil,
                                     kChipsInOil}));

// The rice drops on in two heaps 0.05 s apart, the BBQ slides on at a slant a moment after the tap, the fish slides on
// from higher and more turned, straight after a tenth of a second, the avocado drops in slices and the mayonnaise
// squirts with a wiggle. As the brew ends a coffee grows in its glass from nothing in 0.02 s, and its cream springs
// straight up 30 points in 0.05 s and straight back down in as long.
inline constexpr Entrance kRiceIn{.from = {0, 50}, .seconds = 0.1f, .stagger = 0.05f};
inline constexpr Entrance kSlantIn{.from = {0, 30}, .rotation = 30, .seconds = 0.15f, .wait = 0.05f};
inline constexpr Entrance kFishIn{.from = {0, 60}, .rotation = 40, .seconds = 0.15f, .stagger = 0.03f, .turnFor = 0.1f};
inline constexpr Entrance kSlicesIn{.from = {0, 50}, .seconds = 0.1f, .stagger = 0.05f};
inline constexpr Entrance kSquirtIn = rockingHop(40);
inline constexpr Entrance kCoffeeUp{.scale = {0, 0}, .seconds = 0.05f, .growFor = 0.02f, .rise = 30, .fallFor = 0.05f};
// A baked cake rises straight up 30 points in 0.08 s as it swells from nothing in 0.03 s, and comes straight back down
// in 0.06 s, each piece 0.05 s after the one before.
inline constexpr Entrance kCakeIn{
    .scale = {0, 0}, .seconds = 0.08f, .stagger = 0.05f, .growFor = 0.03f, .rise = 30, .fallFor = 0.06f};

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kCoffeeTopAt{110, 190};
inline constexpr engine::Vec2 kComboTopAt{415, 190};
inline constexpr engine::Vec2 kFryerTopAt{742, 190};
inline constexpr engine::Vec2 kPastryTopAt{1018, 190};

// Coffee: the machine brews into every empty glass.
void dressCoffeeMachine(Station& machine);
void brewCoffee(Station& machine, float seconds);
extern const PartRows kCoffeeMachineParts;
// Where coffee runs from its tap.
inline constexpr engine::Vec2 kCoffeeTap{65, 90};
extern const PartRows kCoffeeGlassParts;

// Cake: the oven glows while it bakes.
extern const PartRows kOvenParts;
void dressOven(Station& oven);
void bakeCake(Station& oven, float seconds);
void restOven(Station& oven);
extern const PartRows kCakePlateParts;

// The combo plate and what fills its storages: the rice cooker, the fish pan and the BBQ grill.
extern const PartRows kRiceCookerParts;
void dressRiceCooker(Station& cooker);
void boilRice(Station& cooker, float seconds);
void restRiceCooker(Station& cooker);
// Fish and skewers steam only while they cook, not while they wait, done, to be taken.
void stopSteaming(Station& cooker);
extern const PartRows kFishPanParts;
void dressFishPan(Station& pan);
void fryFish(Station& pan, float seconds);
void emptyFishPan(Station& pan);
extern const PartRows kGrillParts;
void dressGrill(Station& grill);
void grillSkewers(Station& grill, float seconds);
void restGrill(Station& grill);
extern const PartRows kComboPlateParts;

// The fryer: one basket for three foods, each with its own cooked and burnt look, and the round gauge of its oil beside
// it.
extern const PartRows kFryerParts;
void dressFryer(Station& fryer);
void fryStart(Station& fryer, float seconds);
void fryBurning(Station& fryer, float seconds);
void resetFryer(Station& fryer);
void plateHops(Station& plate);
// A plate served leaves its rack bouncing.
void rackBounces(Station& plate);
void showOilUsed(CookTimer& gauge, float share);
void refillOil(Station& fryer, float seconds);

}  // namespace r38
