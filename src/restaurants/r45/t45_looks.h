// How restaurant 45 looks and moves: its harbour kitchen, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r45 {

enum Layer : int {
    kShrimpLayer = 1010,
    kKetchupLayer,
    kOnionLayer,
    kAvocadoLayer,
    kPeasLayer,
    kFishLayer,
    kPizzaLayer,
    kChickenLayer,
    kPotatoLayer,
    kSideDipLayer,
    kAsparagusLayer,
    kChocolateLayer,
    kStrawberryLayer,
    kBlueberryLayer,
    kSandwichLayer,
};
static_assert(clearOfFoundationTags({kShrimpLayer, kKetchupLayer, kOnionLayer, kAvocadoLayer, kPeasLayer, kFishLayer,
                                     kPizzaLayer, kChickenLayer, kPotatoLayer, kSideDipLayer, kAsparagusLayer,
                                     kChocolateLayer, kStrawberryLayer, kBlueberryLayer, kSandwichLayer}));

// The shrimp hop onto their plate rocking, the sauces bounce up 40 points and down as they grow, a tenth of a second
// each way, and the onion rings and peas fall from above; a baked portion hops onto the platter rocking and its sides
// bounce up 30 beside it; a float's drink grows in its glass in 0.15 s, and its scoop drops in from 40 points above
// 0.06 s later; the sandwich bounces up 30 on its board, swelling to 1.2, and the baked portions 30 on their storage.
inline constexpr Entrance kShrimpIn = rockingHop(30, 0.03f);
inline constexpr Entrance kSauceIn = bounceOn(40, 1, 0.2f, 0.02f);
inline constexpr Entrance kFallIn{.from = {0, 55}, .seconds = 0.15f, .stagger = 0.02f};
inline constexpr Entrance kPeasIn{.from = {0, 55}, .seconds = 0.15f, .stagger = 0.01f};
inline constexpr Entrance kPortionIn = rockingHop(40, 0.02f);
inline constexpr Entrance kSideIn = bounceOn(30, 1, 0.2f, 0.03f);
inline constexpr Entrance kPotatoesIn = bounceOn(30, 1, 0.2f, 0.02f);
inline constexpr const char* kPotatoGrows = "PotatoGrows";
void spreadPotatoes(Station& plate);
inline constexpr const char* kDrink = "Drink";
inline constexpr Entrance kSandwichIn = bounceOn(30, 1.2f, 0.2f, 0.05f);
inline constexpr const char* kSandwichTop = "SandwichTop";
void topSandwich(Station& plate);
inline constexpr Entrance kStoreIn = bounceOn(30, 1, 0.2f, 0.02f);

void addRoom(Kitchen& kitchen);

// A plate that an upgrade brings leaves this marked place on the worktop until then.
inline constexpr const char* kShrimpPlatePlace = "T45_ShrimpPlatePlace.png";
inline constexpr const char* kSandwichPlatePlace = "T45_SandwichPlatePlace.png";

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kBakedTopAt{200, 191};
inline constexpr engine::Vec2 kShrimpTopAt{596, 191};
inline constexpr engine::Vec2 kFloatTopAt{900, 280};
inline constexpr engine::Vec2 kSandwichTopAt{932, 95};

// Shrimp: the fryer's oil bubbles while a basket of shrimp turns golden in it.
extern const PartRows kFryerParts;
void dressFryer(Station& fryer);
void stirOil(Station& fryer);
void fryShrimp(Station& fryer, float seconds);
// The raw shrimp: one is lifted from the tray and dipped in batter for each basket that it fills.
void dressRawShrimp(Station& tray);
void dipShrimp(Station& tray);
extern const PartRows kShrimpPlateParts;

// Baked dishes: each oven glows while its tray bakes, and a ready tray fills the shelf above it.
extern const PartRows kFishOvenParts;
extern const PartRows kPizzaOvenParts;
extern const PartRows kChickenOvenParts;
void dressOven(Station& oven);
void bake(Station& oven, float seconds);
void doneBaking(Station& oven);
// An idle oven holds its raw tray, ready to bake, from the set-up and after each emptying.
void trayAtRest(Station& oven);
extern const PartRows kBakedPlateParts;

// Floats: each mixer whirls its flavour and drops a scoop into its glass.
extern const PartRows kChocolateMixerParts;
extern const PartRows kStrawberryMixerParts;
extern const PartRows kBlueberryMixerParts;
// `swirlFrames` is the pattern of the mixer's drink frames.
TimedHook mixFloat(const char* swirlFrames);
extern const PartRows kChocolateGlassParts;
extern const PartRows kStrawberryGlassParts;
extern const PartRows kBlueberryGlassParts;
// What comes into a glass of that layer as its float is poured.
Hook floatIn(int layer);

// Sandwiches: the toaster pops its bread, and the little oven presses it into a sandwich.
extern const PartRows kToasterParts;
void dressToaster(Station& toaster);
void toast(Station& toaster, float seconds);
extern const PartRows kSandwichOvenParts;
void dressSandwichOven(Station& oven);
void pressSandwich(Station& oven, float seconds);
void sandwichPressed(Station& oven);
extern const PartRows kSandwichPlateParts;

}  // namespace r45
