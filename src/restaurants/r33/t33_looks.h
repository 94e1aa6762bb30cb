// How restaurant 33 looks and moves: its souk at dusk, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/first_glass_pour.h"
#include "restaurants/kit/juice_corner.h"

namespace r33 {

// A plate or glass squashes tall, then wide, as food lands on it, 0.15 s a step, unless it is moving already.
inline const Hook kLandingSquash = anim::landingSquash(0.15f);

enum Layer : int {
    kCoffeeLayer = 1010,
    kPastryLayer,
    kRollLayer,
    kSauceLayer,
    kMayoLayer,
    kLambLayer,
    kTomatoLayer,
    kKuboosLayer,
};
static_assert(clearOfFoundationTags({kCoffeeLayer, kPastryLayer, kRollLayer, kSauceLayer, kMayoLayer, kLambLayer,
                                     kTomatoLayer, kKuboosLayer}));

// The lamb and the pastry rise from nothing 30 points over their plates in 0.15 s, swelling to 1.2 of their size, and
// settle back down in 0.15 s; tomato, kuboos and rolls drop on from 60 points up in 0.15 s, piece after piece; the
// sauces rock either way as they hop 30 high.
inline constexpr Entrance kLambIn = riseAndSettle(30, 0.15f, 0.15f, 1.2f, 0.15f, 0.15f, 0.05f);
inline constexpr Entrance kPiecesIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.05f};
// Of the tomato's three slices the first grows in place in 0.15 s a tenth of a second after the tap, while the other
// two drop in beside it from 60 points up, 0.05 s and a tenth after the tap.
inline constexpr const char* kFirstSlice = "FirstSlice";
inline constexpr Entrance kSlicesIn{.from = {0, 60}, .seconds = 0.15f, .wait = 0.05f, .stagger = 0.05f};
inline constexpr Entrance kFirstSliceIn{.scale = {0, 0}, .seconds = 0.15f, .wait = 0.1f};
inline constexpr Entrance kKuboosIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.1f};
// The four halves of the rolls drop on 0.05 s apart from 0.05 s, and the lettuce leaf under them grows in place in
// 0.15 s from 0.15 s.
inline constexpr const char* kRollBed = "Lettuce";
inline constexpr Entrance kRollIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.05f};
inline constexpr Entrance kRollBedIn{.scale = {0, 0}, .seconds = 0.15f, .wait = 0.15f};
inline constexpr Entrance kSauceIn = rockingHop(30);
inline constexpr Entrance kPastryIn = riseAndSettle(30, 0.15f, 0.15f, 1.2f, 0.15f, 0.15f, 0.04f);
// The four cubes of mango on the pastry drop on from 60 points up in 0.15 s each, 0.08 s apart from 0.16 s.
inline constexpr const char* kMangoCubes = "Mango";
inline constexpr Entrance kMangoCubesIn{.from = {0, 60}, .seconds = 0.15f, .wait = 0.16f, .stagger = 0.08f};

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kPastryTopAt{185, 178};
inline constexpr engine::Vec2 kCoffeeTopAt{185, 320};
inline constexpr engine::Vec2 kTagineTopAt{545, 236};
inline constexpr engine::Vec2 kRollTopAt{935, 236};
// The dish whose places hold the baked kuboos.
inline constexpr engine::Vec2 kKuboosDishAt{690, 178};

// Coffee: the jug is shaken on its spot, swings over the first cup and pours into it while the coffee rises there, if
// it is empty; as the run ends every empty cup comes in full.
void dressJug(Station& jug);
void shakeJug(Station& jug, float seconds);
// How long the jug is shaken before it pours.
inline constexpr float kJugShakeSeconds = 1.6f;
// Where the cezve pours from, on its canvas, upright. After the shake it swings in 0.2 s 112 points to the right and 3
// down, leaning 25 degrees, so that its lip stands over the first cup; it pours on there, 2 points up and 10 degrees
// more, until 0.2 s before the end, when it comes back upright.
inline constexpr engine::Vec2 kJugLip{100, 69};
inline constexpr anim::TiltPour kOverTheFirstCup{.to = {112, -3}, .tip = 25, .by = {0, 2}, .tipBy = 10};
// What drops onto a full cup: the crema onto the coffee, and a cube of lokum onto the saucer.
inline constexpr const char* kGarnish = "Garnish";
extern const PartRows kCupParts;

// Tagine: the lid closes over the simmering lamb and lifts when it is done.
extern const PartRows kTagineParts;
void dressTagine(Station& tagine);
void simmerLamb(Station& tagine, float seconds);
void restLid(Station& tagine);
extern const PartRows kTaginePlateParts;

// Kuboos: the dough bakes flat in the pan and is tossed.
extern const PartRows kKuboosPanParts;
void dressKuboosPan(Station& pan);
void bakeKuboos(Station& pan, float seconds);
// A baked kuboos lands on its place in the dish, which squashes under it; the dish squashes too as one is taken.
Hook landKuboos(MSSprite& dish);
Hook takeKuboos(MSSprite& dish);

// Cheese rolls fry in bubbling oil.
extern const PartRows kRollPanParts;
void dressRollPan(Station& pan);
void fryRolls(Station& pan, float seconds);
extern const PartRows kRollPlateParts;

// Pastry: the chiller's door shuts while the pastry sets behind it.
extern const PartRows kChillerParts;
void dressChiller(Station& chiller);
void chillPastry(Station& chiller, float seconds);
void pastrySet(Station& chiller);
void openChiller(Station& chiller);
extern const PartRows kPastryPlateParts;
// A plate squashes as the pastry rises onto it and its mango drops on.
void landPastry(Station& plate);

}  // namespace r33
