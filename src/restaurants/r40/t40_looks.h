// How restaurant 40 looks and moves: its riverside grill, the parts of its stations and their animations.
#pragma once

#include <optional>
#include <utility>

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r40 {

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
// As a glass of the row is full its juice, froth and shine grow in it from nothing in 0.15 s, about a point low and
// left of its middle.
inline constexpr Entrance kJuiceIn{.scale = {0, 0}, .seconds = 0.15f};
// The place where the jug and the glass it pours into stand, its machine: the jug rests at the top of it. Cherries and
// ice float in the jug's juice all the while, each stirring every half second.
void dressJugStand(Station& stand);

// The jug pours where it stands, into a glass of its own that shows below it while it pours: in 0.2 s it goes right
// and down from its place leaning to -40 degrees, and over the run less 0.4 s it leans 15 degrees more, its stream
// hanging from its spout into the juice that rises in that glass. Its own juice swells 15 % taller as it tips. While
// glasses of the row are still to fill once the first is full it rocks where it stands, up 4 points and 3 degrees back
// over a second and down again over the next; as the last is full it comes home upright in a tenth of a second.
class JugPour {
public:
    void start(Station& stand, float seconds);
    // For each glass of the row as it is full: it squashes, the glasses of the row in turn, and its toppings drop in.
    void glassFull(Station& glass);
    void finish(Station& stand);

private:
    Station* stand_ = nullptr;
    // Where the jug stood as the last glass was full, to come home from.
    std::optional<std::pair<engine::Vec2, float>> leftFrom_;
};

}  // namespace r40
