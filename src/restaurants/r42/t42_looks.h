// How restaurant 42 looks and moves: its cabin kitchen, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r42 {

enum Layer : int {
    kSoupLayer = 1010,
    kCheeseLayer,
    kCouveLayer,
    kLemonLayer,
    kMeatLayer,
    kCabbageLayer,
    kTomatoLayer,
    kSauceLayer,
    kBunLayer,
    kJuiceLayer,
    kSausageLayer,
    // The slices sunk into the finished soup, which no delivery brings.
    kSunkSausageLayer,
    // The beans that bob in the soup as it boils with the sausage.
    kSimmerLayer,
};
static_assert(clearOfFoundationTags({kSoupLayer, kCheeseLayer, kCouveLayer, kLemonLayer, kMeatLayer, kCabbageLayer,
                                     kTomatoLayer, kSauceLayer, kBunLayer, kJuiceLayer, kSausageLayer,
                                     kSunkSausageLayer, kSimmerLayer}));

// The soup pours into its plate with a hop and toppings hop on it all at once, full size in a tenth of a second; the
// meat lands, full size in 0.08 s, the cabbage grows on it, the tomato hops on as the soup's toppings do and the sauce
// slides down over it; the bun drops from the oven's peel, full size in 0.08 s. The meat and bun plates squash tall,
// wide and back, a tenth of a second a step, as each lands.
inline const Hook kPlateSquash = anim::landingSquash(0.1f, false);
inline constexpr Entrance kPourIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .growFor = 0.1f};
inline constexpr Entrance kToppingIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .growFor = 0.1f};
inline constexpr Entrance kCabbageIn{.scale = {0, 0}, .seconds = 0.1f};
inline constexpr Entrance kMeatIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 40, .growFor = 0.08f};
inline constexpr Entrance kSauceIn{.from = {0, 50}, .rotation = -30, .seconds = 0.15f};
inline constexpr Entrance kBunIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 40, .growFor = 0.08f};
// The big bun hops on; the six small ones drop on from 30 points in 0.08 s, the first of them a third of a second after
// it and each further one 0.02 s later (the first bun takes the first place in the row, as it comes its own way).
inline constexpr const char* kFirstBun = "FirstBun";
inline constexpr Entrance kBunsIn{.from = {0, 30}, .seconds = 0.08f, .wait = 0.31f, .stagger = 0.02f};
extern const Hook kBunsLand;

// The sausage slices drop into the beans from 35 points, 0.05 s apart, in 0.08 s each.
inline constexpr Entrance kSausageIn{.from = {0, 35}, .seconds = 0.08f, .stagger = 0.05f};

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kSoupTopAt{280, 200};
inline constexpr engine::Vec2 kMeatTopAt{665, 200};
inline constexpr engine::Vec2 kBunTopAt{945, 200};

// Soup: beans simmer in the pot, sausage goes in and it bubbles into soup; the sausage's slices sink as it boils.
extern const PartRows kPotParts;
void dressCooker(Station& cooker);
void dressOven(Station& oven);
void dressGrill(Station& grill);
void grillMeat(Station& grill, float seconds);
void dressPot(Station& pot);
void boilBeans(Station& pot, float seconds);
void boilSoup(Station& pot, float seconds);
void settlePot(Station& pot);
extern const PartRows kSoupPlateParts;

// Meat: the cut sizzles over the embers of the grill.
extern const PartRows kGrillParts;
extern const PartRows kMeatPlateParts;

// Buns: the press flattens the dough, the oven bakes it golden.
extern const PartRows kPressParts;
void press(Station& maker, float seconds);
void pressAtRest(Station& maker);
extern const PartRows kOvenParts;
void bakeBun(Station& oven, float seconds);
void bunBaked(Station& oven);
extern const PartRows kBunPlateParts;

// Juice: each glass fills from a small jug of its own, which shows over it while it pours.
extern const PartRows kGlassParts;
void dressGlass(Station& glass);
void fillGlass(Station& glass, float seconds);

}  // namespace r42
