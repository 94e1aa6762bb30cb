// How restaurant 40 looks and moves: its riverside grill, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r40 {

// Where the jug pours from, as its picture has it.
// It leans in from its place behind the row and fills the far glass first, behind the glasses still to fill.
// The jug swings home from its last glass in half the time it takes to come over one. Once the first glass is full it
// rocks over each glass still to fill, a second up by 4 points and 3 degrees back, a second down again.
inline constexpr Spout kJugSpout{.at = {3, 92},
                                 .tip = -90,
                                 .stream = "T40_JuiceStream.png",
                                 .clearance = 15,
                                 .swingHome = 0.1f,
                                 .farEndFirst = true,
                                 .rock = {.seconds = 1, .lift = 4, .turn = 3}};

enum Layer : int {
    kJuiceLayer = 1010,
    // A glass's toppings stay off while it fills and drop in once it is full; no dish asks for them.
    kGlassToppingLayer,
    kBreadLayer = 1013,
    kCabbageLayer,
    kTomatoLayer,
    kSoupLayer,
    kSteakLayer = 1018,
    kOnionLayer,
    kEggplantLayer,
    kDipLayer,
    kCucumberLayer = 1032,
    kCornLayer,
    kMeatLayer,
    kStockLayer,
};
static_assert(clearOfFoundationTags({kJuiceLayer, kGlassToppingLayer, kBreadLayer, kCabbageLayer, kTomatoLayer,
                                     kSoupLayer, kSteakLayer, kOnionLayer, kEggplantLayer, kDipLayer, kCucumberLayer,
                                     kCornLayer, kMeatLayer, kStockLayer}));

// Steak flops onto its plate whole, turned; toast bounces up 30 points onto its plate, swelling to 1.2, and down again,
// 0.15 s each way; the stock shows at once and rises as it pours.
// Soup ingredients, eggplant and onion drop in piece by piece, the dip hops on rocking and growing past its size, and
// the sandwich fillings and the soup grow in place.
// What food lands on, a bowl, a plate or the pot, squashes tall, wide and back, 0.15 s a step, unless it is moving
// already.
inline const Hook kSquashesTall = anim::landingSquash(0.15f);
inline constexpr Entrance kFlopIn{.from = {0, 30}, .rotation = -50, .seconds = 0.15f};
inline constexpr Entrance kIngredientIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.05f};
inline constexpr Entrance kEggplantIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.07f};
inline constexpr Entrance kOnionIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.06f};
// The first eggplant half and the first onion ring grow in place on the steak, after a tenth and a fifth of a second,
// while the others drop in.
inline constexpr const char* kEggplantGrows = "EggplantGrows";
inline constexpr const char* kOnionGrows = "OnionGrows";
inline const Hook kEggplantLands =
    anim::withPart(kSquashesTall, kEggplantGrows, {.scale = {0, 0}, .seconds = 0.15f, .wait = 0.1f});
// The first piece of meat grows in place in the pot as the others drop in.
inline constexpr const char* kMeatGrows = "MeatGrows";
inline const Hook kMeatLands = anim::withPart(kSquashesTall, kMeatGrows, {.scale = {0, 0}, .seconds = 0.15f});
inline const Hook kOnionLands =
    anim::withPart(kSquashesTall, kOnionGrows, {.scale = {0, 0}, .seconds = 0.15f, .wait = 0.2f});
inline constexpr Entrance kDipIn = rockingHop(30);
inline constexpr Entrance kFillingIn{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.04f};
inline constexpr Entrance kSoupIn{.scale = {0, 0}, .seconds = 0.15f};
inline constexpr Entrance kToastIn = bounceOn(30);
inline constexpr Entrance kPourIn{};

void addRoom(Kitchen& kitchen);
void addSoupTop(Kitchen& kitchen);
void addSteakTop(Kitchen& kitchen);
// The griller's fire box behind its three grates.
void addGriller(Kitchen& kitchen);
// Under the sandwiches and the juice.
void addSandwichTop(Kitchen& kitchen);

// Soup
extern const PartRows kBowlParts;
extern const PartRows kPotParts;
void dressPot(Station& pot);
// The stock runs into the soup pot from this long into its pour, once the pot on the shelf leans over it.
inline constexpr float kStockStreamAfter = 0.5f;
void pourStock(Station& pot, float seconds);
void simmer(Station& pot, float seconds);
void soupReady(Station& pot);
void ladle(Station& pot, float share);
void emptyPot(Station& pot);
extern const PartRows kStockPotParts;
void dressStockPot(Station& stockPot);
void ladleOutStock(Station& stockPot);

// Steak
extern const PartRows kSteakPlateParts;
extern const PartRows kPanParts;
void dressPan(Station& pan);
void fryInOil(Station& pan, float seconds);
extern const PartRows kGrillParts;
void dressGrill(Station& grill);
void grillEggplant(Station& grill, float seconds);

// Sandwich
extern const PartRows kSandwichPlateParts;
void dressToaster(Station& toaster);
void toast(Station& toaster, float seconds);
void restToaster(Station& toaster);

// Cherry juice
extern const PartRows kGlassParts;
// For onArrive: a glass that the jug has filled squashes tall first, with its juice and cherry, the glasses of the row
// in turn.
extern const Hook kFilledGlassSquash;
// Cherries and ice float in the jug's juice all the while, each stirring every half second.
void dressJug(Station& jug);
void tipJug(Station& jug, float seconds);
void restJug(Station& jug);

}  // namespace r40
