// How restaurant 27 looks and moves: its pier at the fair, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/first_glass_pour.h"
#include "restaurants/kit/juice_corner.h"

namespace r27 {

// A plate or glass squashes tall, then wide, as food lands on it, 0.15 s a step, unless it is moving already.
inline const Hook kLandingSquash = anim::landingSquash(0.15f);
// Ice cream lands quicker: the plate squashes tall in 0.1 s, then wide and back, 0.15 s each.
inline const Hook kScoopSquash = anim::landingSquash(0.15f, true, engine::Ease::Linear, 0.1f);

// Where the jug's stream leaves it, as its picture has it.
inline constexpr engine::Vec2 kJugSpout{88, 109};

enum Layer : int {
    kWaffleLayer = 1010,
    kIceCreamLayer,
    kStrawberryLayer,
    kJuiceLayer,
    kBunLayer = 1016,
    kSausageLayer,
    kCabbageLayer,
    kCheeseLayer,
    kOnionLayer,
    kKiwiLayer,
    kOrangeLayer,
    kBerryLayer,
    // The fruit on a glass's rim, once the glass is full.
    kGarnish = 1014,
};
static_assert(clearOfFoundationTags({kWaffleLayer, kIceCreamLayer, kStrawberryLayer, kJuiceLayer, kBunLayer,
                                     kSausageLayer, kCabbageLayer, kCheeseLayer, kOnionLayer, kKiwiLayer, kOrangeLayer,
                                     kBerryLayer, kGarnish}));
// A glass that the jug has filled squashes, and its straw, cherries, lime and mint drop in from 50 points up, 0.01 s
// apart, counting on from one glass to the next.
inline const Hook kGarnishOnceFull = anim::garnishOnceFull(kLandingSquash, kGarnish, 50, 0.15f, 0.01f);

// The bun rocks onto its plate, the waffle drops in with a turn in two halves, 0.05 and 0.15 s after the tap, the
// sausage and the toppings grow in place, and the strawberries drop on.
inline constexpr Entrance kBunIn = rockingHop(30);
inline constexpr Entrance kSausageIn{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.02f};
inline constexpr Entrance kToppingIn{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.03f};
inline constexpr Entrance kWaffleIn{.from = {0, 50}, .rotation = -30, .seconds = 0.15f, .wait = 0.05f, .stagger = 0.1f};
inline constexpr Entrance kDropOn{.from = {0, 50}, .seconds = 0.15f, .stagger = 0.05f};
// The ice cream and the jellies rise 30 points from nothing as they grow to their size in 0.15 s, and settle back in
// 0.15 s.
inline constexpr Entrance kScoopOn = riseAndSettle(30, 0.15f, 0.15f, 0, 0.15f, 0);
inline constexpr Entrance kJellyIn = kScoopOn;

// Where the griddle that carries the three grillers stands.
inline constexpr engine::Vec2 kGriddleAt{434, 59};

void addRoom(Kitchen& kitchen);

// Cherry juice: the jug tips over the glasses, which fill while it pours.
void dressJug(Station& jug);
// The first pour stills the swirl and the cherries for good; the ice floats on.
void calmJug(Station& jug, float seconds);
extern const PartRows kGlassParts;

// Waffles: every tap on the batter bowl squashes it wide, then tall, in place of the bounce of other stations. The lid
// comes down over the batter and goes up when the waffle is baked.
void squashBowl(Station& bowl);
// The batter bowl's ladle and the batter that turns over under it as a helping is poured.
extern const PartRows kBatterBowlParts;
void pourBatter(Station& bowl);
// The ice cream tub's spoon scoops a ball of its own at each helping.
extern const PartRows kTubParts;
void dressTub(Station& tub);
void scoopIceCream(Station& tub);
extern const PartRows kIronParts;
void dressIron(Station& iron);
void bakeWaffle(Station& iron, float seconds);
void openIron(Station& iron);
extern const PartRows kWafflePlateParts;

// Hot dogs
extern const PartRows kGrillerParts;
void dressGriller(Station& griller);
void grillSausage(Station& griller, float seconds);
extern const PartRows kHotDogPlateParts;

// Jellies
extern const PartRows kJellyPlateParts;
// A jelly's fruit, drawn apart from it: as the jelly rises onto the plate and settles, the pieces drop onto it from 60
// points above in 0.15 s each, the first after `wait` and each further one `stagger` later.
inline constexpr const char* kFruitPiece = "FruitPiece";
// Under the kiwi's fruit a pool of syrup, and under the orange's a swirl of cream, come `at` seconds after the jelly,
// growing from nothing in `growFor` seconds (at once with none); the berries have none.
inline constexpr const char* kJellyCrown = "JellyCrown";
struct Crown {
    float at = 0;
    float growFor = 0;
};
Hook fruitDropsOn(int layer, float wait, float stagger, Crown crown = {});

}  // namespace r27
