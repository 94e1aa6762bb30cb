// How restaurant 25 looks and moves: its bakery café, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r25 {

// A plate or glass squashes tall, then wide, as food lands on it, 0.1 s a step, from its own size, whatever it was
// doing.
inline const Hook kLandingSquash = anim::landingSquash(0.1f, false);

enum Layer : int {
    kSoupLayer = 1040,
    kToastLayer,
    kBreadLayer,
    kMustardLayer,
    kCucumberLayer,
    kTomatoLayer,
    kCornDogLayer,
    kDipLayer,
    kSausageLayer,
};
static_assert(clearOfFoundationTags({kSoupLayer, kToastLayer, kBreadLayer, kMustardLayer, kCucumberLayer, kTomatoLayer,
                                     kCornDogLayer, kDipLayer, kSausageLayer}));

// Soup springs up in its bowl from nothing past its size, to 1.1 of it with a spring in a tenth of a second, and
// settles back to its size in the next tenth.
inline constexpr Entrance kSoupUp{.scale = {0, 0},
                                  .seconds = 0.2f,
                                  .stagger = 0.03f,
                                  .growFor = 0.1f,
                                  .growEase = engine::Ease::BackOut,
                                  .swell = 1.1f,
                                  .shrinkFor = 0.1f};
// The bread hops 30 onto its plate from half its size, full size in a tenth of a second, rocking to -25, 20 and back;
// the two slices of toast spring up onto the soup from nothing, 20 points in 0.3 s, full size with a spring in 0.2 s,
// 0.05 s apart.
inline constexpr Entrance kWobbleIn{
    .scale = {0.5f, 0.5f}, .seconds = 0.3f, .jump = 30, .growFor = 0.1f, .rock = {-25, 20}};
inline constexpr Entrance kToastOn{
    .scale = {0, 0}, .seconds = 0.3f, .jump = 20, .stagger = 0.05f, .growFor = 0.2f, .growEase = engine::Ease::BackOut};
// The mustard spreads over the bread with a spring in 0.1 s; cucumber and tomato come down onto it from 15 points
// right and 20 up, growing from three tenths of their size, in 0.1 s; the herb dip grows on with a spring in 0.2 s.
inline constexpr Entrance kMustardOn{.scale = {0, 0}, .seconds = 0.1f, .ease = engine::Ease::BackOut};
inline constexpr Entrance kSliceOn{.from = {15, 20}, .scale = {0.3f, 0.3f}, .seconds = 0.1f, .stagger = 0.01f};
inline constexpr Entrance kHerbDipOn{.scale = {0, 0}, .seconds = 0.2f, .ease = engine::Ease::BackOut};
// What a supply station gives springs off it: each of its pictures hops 20 points in 0.2 s, 0.03 s after the one
// before, stretching tall and then wide.
inline constexpr anim::Hop kSpringOff{
    .height = 20, .seconds = 0.2f, .stagger = 0.03f, .tall = {0.95f, 1.2f}, .wide = {1.1f, 0.95f}};
// The drops of mustard fall 30 points onto the bread in 0.05 s, the first 0.1 s after the tap and the others 0.03 s
// apart, as the plate squashes.
void dropMustard(Station& plate);
void dropSoupPieces(Station& bowl);
// Corn dogs and sausages hop 20 out of the oven in 0.2 s, full size in 0.08 s, as they tip to -20 degrees, back
// upright, to 20, hold there and come upright again; the second plate 0.1 s after the first, each squashing as its
// food lands.
Hook rockOutOfOven(int layer);
Hook sprinkleLast(int layer);

void addRoom(Kitchen& kitchen);
void addSoupTop(Kitchen& kitchen);
void addBreadTop(Kitchen& kitchen);
void addCornDogTop(Kitchen& kitchen);

// Soup and toast
extern const PartRows kSoupPlateParts;
extern const PartRows kPotParts;
void dressPot(Station& pot);
void cookSoup(Station& pot, float seconds);
void dressToaster(Station& toaster);
void toast(Station& toaster, float seconds);
void restToaster(Station& toaster);
// A slice of toast pops up into its slot of the rack.
void popToast(Station& slot);

// French bread
extern const PartRows kBreadPlateParts;
extern const PartRows kGrillParts;
void dressGrill(Station& grill);
void grillBread(Station& grill, float seconds);
// Left on the grill, the bread chars: the grilled look fades over the second half of the time while the charred one
// comes in, wobbling as the bread did.
void charBread(Station& grill, float seconds);
void putOutGrill(Station& grill);
void dressMustard(Station& mustard);

// Corn dogs and sausages
extern const PartRows kCornDogPlateParts;
extern const PartRows kSausagePlateParts;
void dressOven(Station& oven);
void bake(Station& oven, float seconds);
// The oven bakes both foods alike; the box that started it says which shows in its window.
inline constexpr const char* kCornDogs = "CornDogs";
inline constexpr const char* kSausages = "Sausages";
void bakes(Station& oven, const char* food);
void restOven(Station& oven);

}  // namespace r25
