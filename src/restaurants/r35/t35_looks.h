// How restaurant 35 looks and moves: a street grill at night under paper lanterns, the parts of its stations and
// their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r35 {

enum Layer : int {
    kJuiceLayer = 1010,
    kMuffinLayer,
    kSteakLayer,
    kRiceLayer,
    kDipLayer,
    kFigLayer,
    kOmeletteLayer,
    kStrawberryLayer,
    kCreamLayer,
};
static_assert(clearOfFoundationTags({kJuiceLayer, kMuffinLayer, kSteakLayer, kRiceLayer, kDipLayer, kFigLayer,
                                     kOmeletteLayer, kStrawberryLayer, kCreamLayer}));

// What lands on a steak plate, the steak, the rice, the dip and the fig, hops on from nothing, full size in a tenth
// of a second, and rocks as it lands (anim::twistIn); the omelette folds down onto its plate, full size in 0.08 s, and
// strawberries hop in as fast; the cream springs up. Muffins pop up from nothing 30 points over their plates, swelling
// to 1.2 of their size, and settle back down, 0.05 s apart by plate.
inline constexpr Entrance kPlaceOn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .growFor = 0.1f};
inline constexpr Entrance kFoldIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 20, .growFor = 0.08f};
inline constexpr Entrance kBerriesIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .growFor = 0.08f};
inline constexpr Entrance kCreamIn{.scale = {0, 0}, .seconds = 0.1f, .ease = engine::Ease::BackOut};
inline constexpr Entrance kMuffinIn = [] {
    Entrance entrance = riseAndSettle(30, 0.1f, 0.1f, 1.2f, 0.1f, 0.1f);
    entrance.staggerBySlot = 0.05f;
    return entrance;
}();

// The cucumber round on a glass's rim drops onto it in 0.08 s from 40 points up, a tenth of a second after the glass
// starts to pop in, 0.06 s later for each glass before it.
inline constexpr const char* kGarnish = "Garnish";
// The juice grows from nothing to its size in its glass over a tenth of a second, springing past it.
inline constexpr Entrance kJuicePops{
    .scale = {0, 0}, .seconds = 0.1f, .ease = engine::Ease::BackOut, .staggerBySlot = 0.06f};
inline constexpr Entrance kGarnishIn{.from = {0, 40}, .seconds = 0.08f, .wait = 0.1f, .staggerBySlot = 0.06f};

void addRoom(Kitchen& kitchen);
// Each family's worktop, added with the family; the muffins and the juice share one stone.
void addJuiceTop(Kitchen& kitchen);
void addOmeletteTop(Kitchen& kitchen);
void addSteakTop(Kitchen& kitchen);

// Pizza muffins
extern const PartRows kMuffinPlateParts;
void dressOven(Station& oven);
void bakeMuffins(Station& oven, float seconds);
// The muffins are out: the oven stands still, its window left dark for the next bake.
void muffinsOut(Station& oven);

// Cucumber juice
extern const PartRows kGlassParts;
void dressMortar(Station& mortar);
void pound(Station& mortar, float seconds);
void restMortar(Station& mortar);

// Omelettes
extern const PartRows kOmelettePlateParts;
extern const PartRows kPanParts;
void dressPan(Station& pan);
void fryOmelette(Station& pan, float seconds);

// Steak
extern const PartRows kSteakPlateParts;
extern const PartRows kGrillParts;
void dressGrill(Station& grill);
void searSteak(Station& grill, float seconds);
void dressCooker(Station& cooker);
void boilRice(Station& cooker, float seconds);
void restCooker(Station& cooker);
// Each bowl that the cooker fills pops up from nothing, 0.05 s after the one before.
void fillBowl(Station& bowl);

}  // namespace r35
