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

// Bread and baked food wobble onto their plates; sauce and toast drop on.
inline constexpr Entrance kWobbleIn{
    .scale = {0.5f, 0.5f}, .rotation = -25, .seconds = 0.3f, .jump = 30, .ease = engine::Ease::BackOut};
inline constexpr Entrance kDropOn{.from = {0, 30}, .seconds = 0.12f, .stagger = 0.03f};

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
