// How restaurant 41 looks and moves: its forest stall, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r41 {

enum Layer : int {
    kRaspberryLayer = 1040,
    kOrangeLayer,
    kKiwiLayer,
    kNoodleLayer,
    kBbqLayer,
    kVegLayer,
    kMeatLayer,
    kFishLayer,
    kRiceLayer,
    kChipsLayer,
};
static_assert(clearOfFoundationTags({kRaspberryLayer, kOrangeLayer, kKiwiLayer, kNoodleLayer, kBbqLayer, kVegLayer,
                                     kMeatLayer, kFishLayer, kRiceLayer, kChipsLayer}));

// Noodles land on their plate full size half-way through a hop of 40; a topping grows onto them with a spring as it
// hops 20, one piece after another. Meat, fish and rice slide onto the combo plate from above, turned and straight
// after a tenth of a second, and chips grow onto it in four bunches 0.03 s apart with a spring as they hop 40, rocking.
inline constexpr Entrance kNoodlesIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 40, .growFor = 0.1f};
inline constexpr Entrance kToppingIn{
    .scale = {0, 0}, .seconds = 0.3f, .jump = 20, .stagger = 0.05f, .growFor = 0.2f, .growEase = engine::Ease::BackOut};
inline constexpr Entrance kMainIn{.from = {0, 60}, .rotation = 40, .seconds = 0.15f, .stagger = 0.03f, .turnFor = 0.1f};
inline constexpr Entrance kChipsIn = rockingHop(40, 0.03f);
// The combo plate squashes under what goes on it, tall, wide and back, 0.15 s each, unless it is moving already.
void squashCombo(Station& plate);

void addRoom(Kitchen& kitchen);
// Each family's worktop comes with the family.
void addNoodleTop(Kitchen& kitchen);
void addComboTop(Kitchen& kitchen);
void addJuiceTop(Kitchen& kitchen);

// Noodles
extern const PartRows kNoodlePlateParts;
extern const PartRows kBoilerParts;
void dressBoiler(Station& boiler);
void boil(Station& boiler, float seconds);
Hook servedFrom(int boiler);
void noodlesReady(Station& boiler);
extern const PartRows kBbqGrillParts;
extern const PartRows kVegGrillParts;
void dressVegGrill(Station& grill);
void dressBbqGrill(Station& grill);
void grill(Station& grill, float seconds);
void burnOnGrill(Station& grill, float seconds);

// Combos
extern const PartRows kComboPlateParts;
void dressOven(Station& oven);
void bake(Station& oven, float seconds);
void restOven(Station& oven);
void squashOven(Station& oven);
extern const PartRows kRiceCookerParts;
void dressRiceCooker(Station& cooker);
void cookRice(Station& cooker, float seconds);
void riceReady(Station& cooker);
void riceAtRest(Station& cooker);
void burnRice(Station& cooker, float seconds);

// Juices
extern const PartRows kGlassParts;
extern const PartRows kHoldingParts;
void dressJuicer(Station& juicer);
void press(Station& juicer, float seconds);
void restJuicer(Station& juicer);
// The bell shakes while the basket is empty; the deer walks in with a box of fruit, unloads it and walks off.
void shakeBell(Station& bell);
void stillBell(Station& bell);
void dressBell(Station& bell);
void fetchFruit(Station& bell, float unloadSeconds, float awaySeconds);

}  // namespace r41
