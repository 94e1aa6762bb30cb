// How restaurant 23 looks and moves: its Christmas market, the parts of its stations and their animations.
#pragma once

#include <vector>

#include "restaurants/kit/animations.h"
#include "restaurants/kit/first_glass_pour.h"
#include "restaurants/kit/juice_corner.h"

namespace r23 {

// Where the jug's stream leaves it, as its picture has it.
inline constexpr engine::Vec2 kJugSpout{7, 100};

enum Layer : int {
    kJuiceLayer = 1010,
    kBreadLayer = 1016,
    kLemonLayer,
    kSauceLayer,
    kPieLayer = 1020,
    kStrawberryLayer,
    kBerryCreamLayer,
    kFruitLayer,
    // A cake's nth layer and its cream show the parts tagged these + n - 1.
    kCakeLayer = 1024,
    kCakeCreamLayer = 1027,
    kBerriesLayer = 1030,
    // The melon wedge on a glass, which it takes once the jug has filled every glass.
    kGarnish,
};
static_assert(clearOfFoundationTags({kJuiceLayer, kBreadLayer, kLemonLayer, kSauceLayer, kPieLayer, kStrawberryLayer,
                                     kBerryCreamLayer, kFruitLayer, kCakeLayer, kCakeLayer + 1, kCakeLayer + 2,
                                     kCakeCreamLayer, kCakeCreamLayer + 1, kCakeCreamLayer + 2, kBerriesLayer,
                                     kGarnish}));

// Bread and pie spring onto their plates rocking to -20 degrees, 20 and back as they hop 40 points.
inline constexpr Entrance kWobbleIn = rockingHop(40);
// The lemon rises from its place as it swells to 1.2 of its size and settles back, 0.15 s each way, piece after
// piece; a sponge rises 40 points as it swells to 1.15 and settles the same way. The lemon rises 40 points, not 50,
// and the third sponge 20: any higher, swollen at the top of the rise, they would stand in the ledge where the
// customers are.
inline constexpr Entrance kLemonIn = riseAndSettle(40, 0.15f, 0.15f, 1.2f, 0.15f, 0.15f, 0.03f);
// The zest on the bread grows in place after the lemon slices have risen.
void zestBread(Station& plate);
void fruitOnPie(Station& plate);
void pipeBerryCream(Station& plate);
inline constexpr Entrance kLandOn = riseAndSettle(40, 0.15f, 0.15f, 1.15f, 0.15f, 0.15f);
inline constexpr Entrance kTopSpongeOn = riseAndSettle(20, 0.15f, 0.15f, 1.15f, 0.15f, 0.15f);
// The second sponge rests 5 points down into the first and the third 8 into the second, until the cream that the beater
// spreads on them hops them up into their places.
inline const std::vector<engine::Vec2> kSpongeRests{{0, 0}, {0, -5}, {0, -8}};
// The stand squashes as a sponge lands, and the third sponge comes in lower.
void stackSponge(Station& plate);
// Sauce and fruit drop on from 60 points above in 0.15 s, the fruit piece by piece.
inline constexpr Entrance kSauceOn{.from = {0, 60}, .seconds = 0.15f};
inline constexpr Entrance kDropOn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.035f};
inline constexpr Entrance kBerriesOn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.03f};
// Strawberry cream grows onto the pie in 0.15 s; the beater's cream hops 30 points onto the sponges in 0.15 s.
inline constexpr Entrance kCreamIn{.scale = {0, 0}, .seconds = 0.15f};
inline constexpr Entrance kCreamHop{.seconds = 0.15f, .jump = 30};
// The board of raw pies, with the pastry brush that glazes them as a pie goes into the oven.
extern const PartRows kRawPieParts;
void glazeRawPie(Station& board);
// The bowl of strawberry cream, whose loose berries hop after the cream as it gives.
extern const PartRows kStrawberryCreamParts;
void hopStrawberryCream(Station& bowl);
// The stand squashes as the cream lands, and the sponges under it hop with it.
void creamCake(Station& plate);

void addRoom(Kitchen& kitchen);
void addBreadTop(Kitchen& kitchen);
void addPieTop(Kitchen& kitchen);
void addCakeTop(Kitchen& kitchen);
void addJuiceTop(Kitchen& kitchen);

// Christmas bread
extern const PartRows kBreadPlateParts;
extern const PartRows kBreadPanParts;
void dressPan(Station& pan);
void fryBread(Station& pan, float seconds);

// Pie
extern const PartRows kPiePlateParts;
// An oven stands by a point 25 points up from its foot, so that it stands whole close to the bottom of the screen.
inline constexpr engine::Vec2 kOvenStand{0.5, 0.25};
extern const PartRows kOvenParts;
void dressOven(Station& oven);
void bake(Station& oven, float seconds);
void restOven(Station& oven);

// Cake
extern const PartRows kCakePlateParts;
void crownCake(Station& plate);
void dressBeater(Station& beater);
void mix(Station& beater, float seconds, int batch);
void showPortions(Station& beater, int portions);

// Watermelon juice
// The juice's top swirls and seeds float in it all the while.
void dressJug(Station& jug);
extern const PartRows kGlassParts;
void garnish(Station& glass);

}  // namespace r23
