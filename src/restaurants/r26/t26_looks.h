// How restaurant 26 looks and moves: its ranch room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/first_glass_pour.h"
#include "restaurants/kit/juice_corner.h"

namespace r26 {

// A plate or glass squashes tall, then wide, as food lands on it, 0.15 s a step, unless it is moving already.
inline const Hook kLandingSquash = anim::landingSquash(0.15f);

// Where the jug's stream leaves it, as its picture has it.
inline constexpr engine::Vec2 kJugSpout{7, 100};

enum Layer : int {
    kSteakLayer = 1026,
    kCheeseLayer,
    kDipLayer,
    kTacosLayer = 1033,
    kOnionLayer,
    kPieLayer = 1041,
    kCreamLayer,
    kPastryLayer = 1019,
    kJuiceLayer = 1010,
    // The hot oil in a tacos pan while it fries.
    kOilLayer = 1025,
    // The pieces that drop into a glass once it is full: a straw, ice, orange, a cherry and mint.
    kGarnish = 1011,
};
static_assert(clearOfFoundationTags({kSteakLayer, kCheeseLayer, kDipLayer, kTacosLayer, kOnionLayer, kPieLayer,
                                     kCreamLayer, kPastryLayer, kJuiceLayer, kOilLayer, kGarnish}));

// Steak and dip hop onto their plate rocking -20, 20 and back as they swell past their size.
inline constexpr Entrance kHopIn = rockingHop(40);
// The steak hops 4 points lower than the dip: on the back plate, swollen and turned at the top of its hop, it would
// rise into the ledge where the customers stand.
inline constexpr Entrance kWobbleIn = [] {
    Entrance steak = kHopIn;
    steak.jump = 36;
    steak.stagger = 0.03f;
    return steak;
}();
// Pie and pastry rise 30 points off their plates from nothing as they swell to 1.2 of their size in 0.15 s, and
// settle back in 0.15 s; they shrink to their size as they settle, since the pictures are drawn at the size they
// reach.
inline constexpr Entrance kRiseOn = riseAndSettle(30, 0.15f, 0.15f, 1.2f, 0.15f, 0.15f);
// Cream drops on from 60 points above, cheese from 50 turned -30 degrees, in 0.15 s, one piece after another; tacos
// and onion grow in place in 0.15 s.
inline constexpr Entrance kCreamOn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.035f};
inline constexpr Entrance kCheeseOn{.from = {0, 50}, .rotation = -30, .seconds = 0.15f, .stagger = 0.05f};
inline constexpr Entrance kTacosIn{.scale = {0, 0}, .seconds = 0.15f};
inline constexpr Entrance kOnionIn{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.035f};
// The cream's swirl swells in place in 0.2 s from the moment it is put on, while its dabs drop round it: from 60
// points up, and from 30 onto the back plate, whose top stands too near the ledge for more.
inline constexpr const char* kCreamSwirl = "CreamSwirl";
inline constexpr const char* kCreamDab = "CreamDab";
void creamOnPie(Station& plate);

void addRoom(Kitchen& kitchen);
void addPieTop(Kitchen& kitchen);
void addSteakTop(Kitchen& kitchen);
void addTacosTop(Kitchen& kitchen);
// Under the juice and the pastry.
void addDrinksTop(Kitchen& kitchen);

// Pie
void dressRawPie(Station& dough);
void takePie(Station& dough);
extern const PartRows kPiePlateParts;
void dressOven(Station& oven);
void bake(Station& oven, float seconds);
void bakeDone(Station& oven);

// Steak
extern const PartRows kSteakPlateParts;
inline constexpr const char* kButter = "Butter";
inline constexpr const char* kSteakGarnish = "SteakGarnish";
inline constexpr const char* kMeltedCheese = "MeltedCheese";
inline constexpr const char* kCheeseSlice = "CheeseSlice";
// The steak hops on whole; its butter grows on it from nothing from 0.24 s in 0.15 s, and its four garnishes drop round
// it from 60 points up, each in 0.15 s, from 0.18 s and 0.06 s apart, so that the last lies still at 0.51 s.
inline constexpr Entrance kButterIn{.scale = {0, 0}, .seconds = 0.15f, .wait = 0.24f};
inline constexpr Entrance kGarnishOn{.from = {0, 60}, .seconds = 0.15f, .wait = 0.18f, .stagger = 0.06f};
inline const Hook kSteakLands =
    anim::withParts(anim::withParts(kLandingSquash, kButter, kButterIn), kSteakGarnish, kGarnishOn);
// The cheese melts over the steak from nothing from 0.04 s in 0.15 s, as its two slices drop on turning.
inline constexpr Entrance kMeltIn{.scale = {0, 0}, .seconds = 0.15f, .wait = 0.04f};
inline const Hook kCheeseLands =
    anim::withParts(anim::withParts(kLandingSquash, kCheeseSlice, kCheeseOn), kMeltedCheese, kMeltIn);
extern const PartRows kGrillParts;
void dressGrill(Station& grill);
void grillSteak(Station& grill, float seconds);
// The cheese is cut as it comes, and again a little after each helping of it has gone onto a plate.
extern const PartRows kCheeseParts;
void cutCheese(Station& cheese);
void dressCheese(Station& cheese);
void cutAfterTopping(Station& cheese);
// The dip's spoon and the cream's whisk, which go round their bowls after each helping.
inline constexpr const char* kUtensilPart = "Utensil";
// The cream's swirl, which turns round as it is stirred.
inline constexpr const char* kSwirlPart = "Swirl";
void stirTwice(Station& bowl);

// Tacos
extern const PartRows kTacosPlateParts;
extern const PartRows kPanParts;
inline constexpr const char* kOilPart = "Oil";
inline constexpr const char* kOilLine = "OilLine";
void dressPan(Station& pan);
void fryTacos(Station& pan, float seconds);

// Pastry
extern const PartRows kPastryPlateParts;
void dressFridge(Station& fridge);
void chill(Station& fridge, float seconds);

// Orange juice
// The juice's top swirls and orange pieces float in it all the while.
void dressJug(Station& jug);
extern const PartRows kGlassParts;
// A full glass squashes, and its eight pieces drop in one after another, a hundredth of a second apart, counting on
// from the glass before.
inline const Hook kGarnishOnceFull = anim::garnishOnceFull(kLandingSquash, kGarnish, 50, 0.15f, 0.01f);

}  // namespace r26
