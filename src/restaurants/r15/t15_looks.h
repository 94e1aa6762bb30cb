// How restaurant 15 looks and moves: its cherry-garden stall, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r15 {

enum Layer : int {
    kJuiceLayer = 1010,
    kGrapesLayer = 1012,
    kPineappleLayer,
    kJellyLayer,
    kOnionLayer,
    kAvocadoLayer,
    kKetchupLayer,
    kTaiyakiLayer,
    kChillyLayer,
    kCheeseLayer,
    kCurryLayer,
};
static_assert(clearOfFoundationTags({kJuiceLayer, kGrapesLayer, kPineappleLayer, kJellyLayer, kOnionLayer,
                                     kAvocadoLayer, kKetchupLayer, kTaiyakiLayer, kChillyLayer, kCheeseLayer,
                                     kCurryLayer}));

// Juice grows into the glass from nothing; curry, cheese, ketchup and the onion drop onto their plates.
inline constexpr Entrance kPourIn{.scale = {0, 0}, .seconds = 0.12f};
inline constexpr Entrance kToppingIn{.from = {0, 45}, .scale = {1.12f, 1.12f}, .seconds = 0.12f, .wait = 0.1f};
inline constexpr Entrance kCheeseIn{.from = {0, 50}, .seconds = 0.12f, .stagger = 0.05f};
// As its slices drop in, 0.05 s after each other part of the cheese, the cheese that melts over the fish comes in where
// it lies, from 0.2 s over 0.1 s, and the plate lands as it does for any topping.
void meltCheese(Station& plate);
inline constexpr Entrance kKetchupIn{.from = {0, 50}, .scale = {1.2f, 1.2f}, .seconds = 0.12f};
inline constexpr Entrance kCupIn{.from = {0, 30}, .seconds = 0.15f, .stagger = 0.07f};

// A piece of a bowl or box that stays put as the rest hops: what the others lie on.
inline constexpr const char* kStaysPut = "NotJump";

// Where the ketchup cups stand on the dispenser's canvas.
inline constexpr engine::Vec2 kCupsOnDispenser{55, 35};

void addRoom(Kitchen& kitchen);

// Kiwi juice
void dressJuicer(Station& juicer);
extern const PartRows kJuicerParts;
void pressKiwi(Station& juicer, float seconds);
void restJuicer(Station& juicer);
extern const PartRows kGlassParts;
void garnishGlass(Station& glass);
void dropOnions(Station& plate);
// A topping that grows onto its plate with a spring as it hops 40 points and rocks `turn` degrees one way, the other
// and back, over `seconds`; the plate squashes.
Hook rockOnto(int layer, float turn, float seconds);

// Fruit plate
extern const PartRows kFruitPlateParts;

// Taiyaki: the batter bakes under a shut lid, which opens on the golden fish.
extern const PartRows kMouldParts;
void dressMould(Station& mould);
void bakeTaiyaki(Station& mould, float seconds);
void liftMouldLid(Station& mould);
// Burnt food comes over the second half of the burn time; a grilled onion fades under it from 0.7 of the time.
void scorchOnion(Station& slot, float seconds);
void openMould(Station& mould);
// The curry simmers in its pot without end.
void simmerCurry(Station& pot);
extern const PartRows kTaiyakiPlateParts;

// Spring onion and ketchup
void addGrill(Kitchen& kitchen);
extern const PartRows kGrillParts;
void dressGrillSlot(Station& slot);
void grillOnion(Station& slot, float seconds);
extern const PartRows kOnionBoxParts;
extern const PartRows kOnionPlateParts;
extern const PartRows kKetchupPanParts;
void dressKetchupPan(Station& pan);
void stirKetchup(Station& pan, float seconds);
void restKetchup(Station& pan);

}  // namespace r15
