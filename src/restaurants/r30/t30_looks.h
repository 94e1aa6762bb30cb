// How restaurant 30 looks and moves: its riverside market on a winter evening, the parts of its stations and their
// animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"

namespace r30 {

// A plate or glass squashes tall, then wide, as food lands on it, 0.15 s a step, unless it is moving already.
inline const Hook kLandingSquash = anim::landingSquash(0.15f);
// A glass that the pot has filled pops up from nothing, wide and then tall, 0.15 s a step.
// A filled glass pops up, and its straw and cream drop into it from 60 points up a fifth of a second later, in 0.15 s.
inline constexpr const char* kTopping = "Topping";
inline const Hook kGlassPop = anim::withPart(anim::landingPop(0.15f, {{1.2f, 0.8f}, {0.8f, 1.2f}}), kTopping,
                                             {.from = {0, 60}, .seconds = 0.15f, .wait = 0.2f});

enum Layer : int {
    kDrinkLayer = 1010,
    kRollLayer,
    kCreamLayer,
    kCoffeeLayer,
    kAmokLayer,
    kFishLayer,
    kRiceLayer,
    kRedSauceLayer,
    kSalmonLayer,
    kBroccoliLayer,
    kBrownSauceLayer,
};
static_assert(clearOfFoundationTags({kDrinkLayer, kRollLayer, kCreamLayer, kCoffeeLayer, kAmokLayer, kFishLayer,
                                     kRiceLayer, kRedSauceLayer, kSalmonLayer, kBroccoliLayer, kBrownSauceLayer}));

// The drink grows from nothing at the foot of its glass, the roll and the amok land rocking as they hop, the salmon and
// the fish slide on from above, broccoli and rice drop in, the red sauce and the cream spread from the middle, the
// coffee beans fall.
inline constexpr Entrance kDrinkIn{.scale = {0, 0}, .seconds = 0.15f};
inline constexpr Entrance kRollIn = rockingHop(30);
inline constexpr Entrance kAmokIn = rockingHop(40);
inline constexpr Entrance kSalmonIn{.from = {0, 50}, .rotation = 50, .seconds = 0.15f};
// The chunks of fish drop onto the amok one after another, the first 0.05 s after its garnish, which swells onto
// them once they are down.
inline constexpr const char* kGarnish = "Garnish";
inline constexpr Entrance kFishIn{.from = {0, 60}, .seconds = 0.15f, .wait = 0.05f, .stagger = 0.05f};
inline const Hook kFishOn =
    anim::withPart(kLandingSquash, kGarnish, {.scale = {0, 0}, .seconds = 0.15f, .wait = 0.15f});
inline constexpr Entrance kPiecesIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.05f};
inline constexpr Entrance kRiceIn{.scale = {0, 0}, .seconds = 0.15f};
// The red sauce swells onto the amok in 0.15 s; the brown sauce rocks onto the salmon as it hops 30 high.
inline constexpr Entrance kRedSauceIn{.scale = {0, 0}, .seconds = 0.15f};
inline constexpr Entrance kBrownSauceIn = rockingHop(30);
inline constexpr Entrance kCreamIn{.scale = {0, 0}, .seconds = 0.15f};
inline constexpr Entrance kCoffeeIn{.from = {0, 50}, .seconds = 0.15f};

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations, and the bodies of the stove and the fish grill.
inline constexpr engine::Vec2 kSalmonTopAt{190, 200};
inline constexpr engine::Vec2 kAmokTopAt{570, 200};
inline constexpr engine::Vec2 kRollTopAt{880, 200};
inline constexpr engine::Vec2 kDrinkTopAt{1040, 125};
inline constexpr engine::Vec2 kStoveAt{567, 296};
// The long grill stands by a point under the screen's edge; its bed, and the sparks over it, are drawn 47 points up
// and 13 to the left of it.
inline constexpr engine::Vec2 kFishGrillAt{568, -7};
inline constexpr engine::Vec2 kFishGrillSparks{-13, 47};
// The coals of the stove and of the fish grill glow brighter and dimmer by turns, each at its own slow pace, with
// sparks rising over them.
inline constexpr decor::Flicker kStoveCoals{.dim = {100, 150}, .bright = {250, 255}, .seconds = {1.5f, 2.0f}};
inline constexpr decor::Flicker kGrillCoals{.dim = {50, 60}, .bright = {250, 255}, .seconds = {1.5f, 2.0f}};
// The embers under the salmon grill blink steadily, to a dim glow and back, 0.3 s each way.
inline constexpr decor::Flicker kSalmonEmbers{.dim = {150, 150}, .bright = {255, 255}, .seconds = {0.3f, 0.3f}};
// The sparks rise from `sparks`, counted from the middle of the bed's picture.
void lightCoals(MSSprite& bed, const char* glow, const decor::Flicker& flicker, engine::Vec2 sparks = {});

// Frozen blue: the ladle stirs the swirling pot, and the glasses fill when it is done.
extern const PartRows kPotParts;
void dressPot(Station& pot);
void stirFrozenBlue(Station& pot, float seconds);
void restPot(Station& pot);
// The pot pours out over the second half of its time, until the drinks come in.
inline constexpr SoundMoment kPourStarts{.share = 0.49f};
extern const PartRows kGlassParts;

// Crescent rolls: the oven glows while the rolls turn golden behind its door.
extern const PartRows kOvenParts;
void dressOven(Station& oven);
void bakeRolls(Station& oven, float seconds);
extern const PartRows kRollPlateParts;

// Salmon: one fillet on the grill, which chars whole when left too long.
extern const PartRows kSalmonGrillParts;
void dressSalmonGrill(Station& grill);
void grillSalmon(Station& grill, float seconds);
void charSalmon(Station& grill, float seconds);
void burnSalmon(Station& grill);
void cleanSalmonGrill(Station& grill);
extern const PartRows kSalmonPlateParts;

// Amok: the curry simmers in its clay pot; the fish grills in pieces over the coals.
extern const PartRows kStovePotParts;
void dressStovePot(Station& pot);
void simmerAmok(Station& pot, float seconds);
extern const PartRows kFishGrillParts;
void dressFishGrill(Station& grill);
void grillFish(Station& grill, float seconds);
// Left to burn, the cooked amok or fish stops quivering, at its own size, and fades over the second half of the time
// as the burnt look comes over it.
void charQuivering(Station& cooker, float seconds);
extern const PartRows kAmokPlateParts;

}  // namespace r30
