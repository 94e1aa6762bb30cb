// How restaurant 36 looks and moves: its moonlit sweet shop, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r36 {

enum Layer : int {
    kDrinkLayer = 1010,
    kNachosLayer,
    kOliveLayer,
    kCheeseLayer,
    kTomatoLayer,
    kMoonFillLayer,
    kSauceLayer,
    kKiwiLayer,
    kRoseLayer,
    kChocoLayer,
    kCreamLayer,
    kStrawberryLayer,
    kBlueberryLayer,
};
static_assert(clearOfFoundationTags({kDrinkLayer, kNachosLayer, kOliveLayer, kCheeseLayer, kTomatoLayer, kMoonFillLayer,
                                     kSauceLayer, kKiwiLayer, kRoseLayer, kChocoLayer, kCreamLayer, kStrawberryLayer,
                                     kBlueberryLayer}));

// The chips hop onto the plate 40 high in 0.2 s, full size in 0.08 s, a handful at a time (on the back plate no higher
// than its headroom, below the ledge where the customers stand); the cheese slides over them half after half, the
// tomato sauce and the olives hop on, olive after olive, and the strawberry sauce grows in place; the kiwi drops on
// from 0.1 s, slice by slice, and the berries grow in place one after another; a moon fill and the rose hop on full
// size in 0.08 s and wobble as they land (wobbleIn), the chocolate swells into its bowl, the bowls 0.1 s apart, and the
// cream swings on. A plate or bowl that takes food or a topping squashes tall first, then wide, and back, 0.1 s a step.
inline const Hook kPlateSquash = anim::landingSquash(0.1f, false);
inline constexpr Entrance kChipsIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 40, .stagger = 0.03f, .growFor = 0.08f};
inline constexpr Entrance kCheeseIn{.from = {0, 50}, .rotation = -30, .seconds = 0.15f, .stagger = 0.05f};
inline constexpr Entrance kTomatoIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .growFor = 0.1f};
inline constexpr Entrance kSauceIn{.scale = {0, 0}, .seconds = 0.1f};
inline constexpr Entrance kOliveIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .stagger = 0.05f, .growFor = 0.1f};
inline constexpr Entrance kKiwiIn{.from = {0, 30}, .seconds = 0.1f, .wait = 0.1f, .stagger = 0.03f};
inline constexpr Entrance kBerriesIn{.scale = {0, 0}, .seconds = 0.1f, .stagger = 0.005f};
inline constexpr Entrance kMoonFillIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 20, .growFor = 0.08f};
// For the onArrive of a moon fill and its rose: the layer's parts turn 25 degrees one way and swing through to 25 the
// other, rest there a moment and settle, in 0.2 s, and the plate bounces as usual.
Hook wobbleIn(int layer);
inline constexpr Entrance kChocoIn{
    .scale = {0, 0}, .seconds = 0.2f, .ease = engine::Ease::BackOut, .staggerBySlot = 0.1f};
inline constexpr Entrance kCreamIn{.from = {0, 20}, .rotation = 40, .seconds = 0.1f, .wait = 0.1f};

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kMocktailTopAt{110, 200};
inline constexpr engine::Vec2 kNachosTopAt{335, 200};
inline constexpr engine::Vec2 kMoonFillTopAt{605, 200};
inline constexpr engine::Vec2 kChocoTopAt{955, 200};

// Mocktail: the jug pours where it stands into a glass of its own, and the glasses come in full as it is done.
void dressJug(Station& jug);
void pourMocktail(Station& jug, float seconds);
extern const PartRows kGlassParts;

// Nachos fry in bubbling oil.
extern const PartRows kNachoPanParts;
void dressNachoPan(Station& pan);
void fryNachos(Station& pan, float seconds);
extern const PartRows kNachoPlateParts;

// Moon fills bake over a flickering fire.
extern const PartRows kMoonFillOvenParts;
Hook dressMoonFillOvens();
void bakeMoonFill(Station& oven, float seconds);
void burnMoonFill(Station& oven, float seconds);
extern const PartRows kMoonFillPlateParts;

// Chocolate: the oven's door shuts and glows while it bakes, and opens on the baked chocolate.
extern const PartRows kChocoOvenParts;
void bakeChoco(Station& oven, float seconds);
void openChocoOven(Station& oven);
void restChocoOven(Station& oven);
extern const PartRows kChocoBowlParts;

}  // namespace r36
