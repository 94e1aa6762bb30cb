// How restaurant 13 looks and moves: its mountain room, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r13 {

enum Layer : int {
    kDrinkLayer = 1010,
    kSoupLayer,
    kNoodleLayer,
    kCabbageLayer,
    kChutneyLayer = 1015,
    kMomoLayer,
    kGreenLayer,
    kBallLayer = 1023,
    kMeatLayer,
};
static_assert(clearOfFoundationTags({kDrinkLayer, kSoupLayer, kNoodleLayer, kCabbageLayer, kChutneyLayer, kMomoLayer,
                                     kGreenLayer, kBallLayer, kMeatLayer}));

// What lands on a plate pops up from nothing as it hops 20 points in 0.2 s, full size halfway: the meat and the
// noodles' toppings at once, the balls a moment after the jar is tapped and 0.03 s apart, the momos 0.08 s apart, the
// noodles from 0.4 of their size with a toss, and the green chutney from a spoon that turns it over.
inline constexpr Entrance kPopUp{.scale = {0, 0}, .seconds = 0.2f, .jump = 20, .growFor = 0.1f};
inline constexpr Entrance kMomosIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 20, .stagger = 0.08f, .growFor = 0.1f};
inline constexpr Entrance kBallsIn{
    .scale = {0, 0}, .seconds = 0.2f, .jump = 20, .wait = 0.1f, .stagger = 0.03f, .growFor = 0.1f};
inline constexpr Entrance kTossIn{.scale = {0.4f, 0.4f}, .seconds = 0.2f, .jump = 20, .growFor = 0.1f};
// The turns of the toss and of the spoon, as the food hops in.
void tossNoodles(Station& plate);
// The cabbage is tossed twice at once: a short hop of 20 points in 0.1 s on top of its pop-up.
void tossCabbage(Station& plate);
void spoonOnGreen(Station& plate);
inline constexpr Entrance kLadleIn{.scale = {1, 1}, .seconds = 0.1f};
// A bowl that the soup fills grows up from flat with a spring as it hops, 0.1 s after the one before.
inline constexpr Entrance kBowlUp{.scale = {0.7f, 0},
                                  .seconds = 0.4f,
                                  .jump = 20,
                                  .stagger = 0.1f,
                                  .growFor = 0.4f,
                                  .growEase = engine::Ease::BackOut};

void addRoom(Kitchen& kitchen);

// The drink
void dressMixer(Station& mixer);
void runMixer(Station& mixer, float seconds);
void stopMixer(Station& mixer);
extern const PartRows kGlassParts;
void fillGlass(Station& glass);

// Momo soup
void dressSoupPot(Station& pot);
void boilSoup(Station& pot, float seconds);
void restSoup(Station& pot);
void shakeTray(engine::Node& tray);
extern const PartRows kBowlParts;

// Grilled noodles
extern const PartRows kWokParts;
void dressWok(Station& wok);
void boilNoodles(Station& wok, float seconds);
extern const PartRows kNoodlePlateParts;

// Momos
extern const PartRows kSteamerParts;
void dressSteamer(Station& steamer);
void steamMomos(Station& steamer, float seconds);
void closeLid(Station& steamer);
void scorchMomos(Station& steamer, float seconds);
extern const PartRows kMeatPanParts;
void dressMeatPan(Station& pan);
void fryMeat(Station& pan, float seconds);
void scorchMeat(Station& pan, float seconds);
extern const PartRows kMomoPlateParts;

}  // namespace r13
