// How restaurant 46 looks and moves: its maple-lodge kitchen, the parts of its stations and their animations.
#pragma once

#include <vector>

#include "restaurants/kit/animations.h"

namespace r46 {

enum Layer : int {
    kPorkLayer = 1010,
    kStoredPorkLayer,
    kTailLayer,
    kMarshmallowLayer,
    kBananaLayer,
    kSoupLayer,
    kFruitLayer,
    // The nth sponge of a stack and its cream are tagged one after the other.
    kSpongeLayer = 1020,
    kCreamLayer = 1030,
};
static_assert(clearOfFoundationTags({kPorkLayer, kStoredPorkLayer, kTailLayer, kMarshmallowLayer, kBananaLayer,
                                     kSoupLayer, kFruitLayer, kSpongeLayer, kSpongeLayer + 1, kSpongeLayer + 2,
                                     kCreamLayer, kCreamLayer + 1, kCreamLayer + 2}));

// The sour pork pops up 40 points onto its plate and into the storage bowl, full size in 0.025 s, and is down again
// 0.17 s in; the beaver tail turns down onto its plate from 45 degrees in 0.14 s, 0.05 s after the tap, full size in
// 0.02 s; toppings fall on it, full size in 0.025 s; sponges grow one on the other in a tenth of a second, and the
// cream hops on 20 points whole; the strawberries tumble on top.
inline constexpr Entrance kPorkIn = popsUp(40, 0.17f, 0.025f);
inline constexpr Entrance kTailIn{.scale = {0, 0}, .rotation = 45, .seconds = 0.14f, .wait = 0.05f, .growFor = 0.02f};
inline constexpr Entrance kToppingIn{
    .from = {0, 35}, .scale = {0, 0}, .seconds = 0.12f, .stagger = 0.02f, .growFor = 0.025f};
inline constexpr Entrance kSpongeIn{.scale = {0, 0}, .seconds = 0.1f};
// The second sponge rests 7 points down into the first and the third 12 into the second, until the cream that covers
// them hops them up into their places.
inline const std::vector<engine::Vec2> kSpongeRests{{0, 0}, {0, -7}, {0, -12}};
inline constexpr Entrance kCreamIn{.seconds = 0.15f, .jump = 20};
inline constexpr Entrance kFruitIn{.from = {0, 30}, .seconds = 0.1f, .stagger = 0.008f};
inline constexpr Entrance kStoreIn = popsUp(40, 0.17f, 0.025f, 0.007f);

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kPorkTopAt{240, 200};
inline constexpr engine::Vec2 kTailTopAt{587, 200};
inline constexpr engine::Vec2 kCakeTopAt{890, 200};
// The soup's tiles stand at the back of the counter's right end, on the cake board once it is there.
inline constexpr engine::Vec2 kSoupTopAt{941, 280};
// The storage bowl, over the wok, from which the fried pork goes onto the carrying plate.
inline constexpr engine::Vec2 kStorageAt{346, 153};

// Sour pork: the knife cuts the pork on its board, the pieces fry in seasoned oil, rest in the storage bowl, ride the
// plate to the griller and char on its pans, one portion for each pan.
extern const PartRows kPorkTrayParts;
void cutPork(Station& tray);
extern const PartRows kMakerParts;
void dressMaker(Station& maker);
void fryPork(Station& maker, float seconds);
void burnPork(Station& maker, float seconds);
// The oil stands still once the pork has burnt in it, and simmers again when the wok is emptied.
void stillOil(Station& maker);
void simmerOil(Station& maker);
extern const PartRows kStorageParts;
void tipIntoPlate(Station& storage);
extern const PartRows kCarrierParts;
void carryPork(Station& carrier, float seconds);
void liftOntoGriller(Station& carrier);
extern const PartRows kGrillerParts;
void dressGriller(Station& griller);
void grillPork(Station& griller, float seconds);
void charPork(Station& griller, float seconds);
// One pan's portion leaves the griller for the plate that took it.
Hook takePortionFrom(int griller);
extern const PartRows kPorkPlateParts;

// Beaver tails: the dough goes onto the oven's peel and bakes golden; a topping that goes on second shows its smaller
// set of pieces.
extern const PartRows kDoughParts;
void shapeDough(Station& tray);
extern const PartRows kOvenParts;
void dressOven(Station& oven);
void bake(Station& oven, float seconds);
void restOven(Station& oven);
extern const PartRows kTailPlateParts;
Hook toppingOn(int layer, int other);

// Green forest cake: sponges stack up to three, one batch of cream covers every sponge of one cake, and the
// strawberries crown the stack.
extern const PartRows kBreadParts;
extern const PartRows kFruitBowlParts;
void dressCreamMaker(Station& maker);
void whip(Station& maker, float seconds);
void showCream(Station& maker, int portions);
extern const PartRows kCakePlateParts;
void crownCake(Station& plate);
void hopUnderCream(Station& plate);

// Soup: the broth simmers under a trembling lid, and the ladle fills each bowl that is empty.
void dressSoupPot(Station& pot);
void ladle(Station& pot, float seconds);
void fillBowl(Station& bowl, float seconds);
void garnishBowl(Station& bowl);
extern const PartRows kSoupBowlParts;

}  // namespace r46
