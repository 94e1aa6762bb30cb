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

// The sausage and its sauce hop onto the plate from nothing, rocking and growing past their size, and the seafood
// hops higher onto the sizzling plate; the meat-egg and the asparagus bounce on, 30 up as they swell to 1.2 and down
// again, 0.15 s each way; fries drop in beside the sausage, and lemon and brinjal onto the seafood, one piece after
// another.
inline constexpr Entrance kHopOn = rockingHop(30);
inline constexpr Entrance kHopHighOn = rockingHop(50);
inline constexpr Entrance kBounceOn = bounceOn(30);
inline constexpr Entrance kFriesIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.03f};
inline constexpr Entrance kPiecesIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.06f};
// Of the four pieces of lemon and of brinjal the first grows in place a tenth of a second after the tap, while the
// others drop in.
inline constexpr const char* kLemonGrows = "LemonGrows";
inline constexpr const char* kBrinjalGrows = "BrinjalGrows";
// What food lands on, a plate or a glass, squashes tall, wide and back, 0.15 s a step, unless it is moving already.
inline const Hook kSquashesTall = anim::landingSquash(0.15f);
// The sizzling plate eases into each step of its squash and out of it.
inline const Hook kSizzlerSquash = anim::landingSquash(0.15f, true, engine::Ease::SineInOut);
// The hop of a source's pieces as it gives.
inline constexpr anim::Hop kSourceHop{.height = 25, .seconds = 0.2f, .stagger = 0.02f};

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kSizzlerTopAt{265, 230};
inline constexpr engine::Vec2 kGrillTopAt{640, 230};
inline constexpr engine::Vec2 kSausageTopAt{860, 229};
inline constexpr engine::Vec2 kCoffeeTopAt{1008, 244};

// The stove: a pot that boils the seafood over a blue flame while the heat is right.
extern const PartRows kBoilerParts;
void dressBoiler(Station& boiler);
void boil(Station& boiler, float seconds);
void restBoiler(Station& boiler);
// The flame burns at its full, the water steams and the content jiggles, as after a boil.
void keepOnTheBoil(Station& boiler);
// Above the band a red flame licks the pot, which burns unless the heat is turned down.
inline constexpr const char* kBurntPot = "BurntPot";
void overheat(Station& boiler);
void coolOff(Station& boiler);
void scorchPot(Station& boiler);
// A portion that the pot boiled pops into its storage, wobbling as it hops, and the storage squashes under it.
void portionHopsIn(Station& portion);
extern const PartRows kSizzlerPlateParts;

// Grillers: the meat sizzles, the egg is cracked on it and sets.
extern const PartRows kGrillerParts;
void dressGriller(Station& griller);
void sizzleGriller(Station& griller, float seconds);
void spitFat(Station& griller, float seconds);
void crackEgg(Station& griller, float seconds);
void scorchGriller(Station& griller, float seconds);
void calmGriller(Station& griller);
extern const PartRows kMeatEggPlateParts;

// The fryer: fries shake in bubbling oil.
extern const PartRows kFryerParts;
void dressFryer(Station& fryer);
void fry(Station& fryer, float seconds);
void burnFries(Station& fryer, float seconds);
extern const PartRows kSausagePlateParts;

// Coffee: the machine brews, and every free glass comes in full where it stands as the brew ends.
extern const PartRows kCoffeeMakerParts;
void brew(Station& maker, float seconds);
void restCoffeeMaker(Station& maker);
extern const PartRows kGlassParts;
// A glass that the brew has filled squashes tall, wide and back, as its coffee grows from nothing to a tenth and a
// fifth taller than its size in 0.15 s and settles to its size in 0.1 s.
void coffeeArrives(Station& glass);

}  // namespace r39
