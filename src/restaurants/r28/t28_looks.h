// How restaurant 28 looks and moves: its courtyard in the festival of colours, the parts of its stations and their
// animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r28 {

enum Layer : int {
    kThandaiLayer = 1010,
    kRoseLayer,
    kKhichdiLayer,
    kCucumberLayer,
    kGattaLayer,
    kMalpuaLayer,
    kRabdiLayer,
    kTheplaLayer,
    kCurdLayer,
    kChillyLayer,
    kDalLayer,
};
static_assert(clearOfFoundationTags({kThandaiLayer, kRoseLayer, kKhichdiLayer, kCucumberLayer, kGattaLayer,
                                     kMalpuaLayer, kRabdiLayer, kTheplaLayer, kCurdLayer, kChillyLayer, kDalLayer}));

// The thepla lands on its plate with a hop 30 high, swelling to 1.1 of its size by the top of the hop and settling to
// its size as it comes down; the khichdi does the same swelling to 1.25. The malpua springs up 20 points and down
// again, swelling to 1.25; the dal, the curd, the rabdi and the cucumber and gatta rise from the plate and settle, the
// chilly grows piece by piece, and the petals fall into the glass in handfuls, each from 25 to 40 points up, full
// size at once.
inline constexpr Entrance kTheplaIn{.scale = {0, 0},
                                    .seconds = 0.2f,
                                    .jump = 30,
                                    .growFor = 0.1f,
                                    .growEase = engine::Ease::BackOut,
                                    .swell = 1.1f,
                                    .shrinkFor = 0.1f};
inline constexpr Entrance kKhichdiIn{
    .scale = {0, 0}, .seconds = 0.2f, .jump = 30, .growFor = 0.1f, .swell = 1.25f, .shrinkFor = 0.1f};
inline constexpr Entrance kMalpuaIn = riseAndSettle(20, 0.12f, 0.12f, 1.25f, 0.12f, 0.12f);
inline constexpr Entrance kDalIn = [] {
    Entrance entrance = riseAndSettle(15, 0.12f, 0.1f, 1, 0.06f, 0);
    entrance.wait = 0.06f;
    return entrance;
}();
// A bowl that the pot has filled rises 45 points from its place and comes back down, full size almost at once, 0.03 s
// after the one before it.
inline constexpr Entrance kDalBowlIn = riseAndSettle(45, 0.12f, 0.12f, 1, 0.03f, 0, 0.03f);
inline constexpr Entrance kPiecesIn{.scale = {0, 0}, .seconds = 0.14f, .stagger = 0.05f};
inline constexpr Entrance kCurdIn = riseAndSettle(35, 0.12f, 0.1f, 1, 0.025f, 0, 0.03f);
inline constexpr Entrance kGarnishIn = riseAndSettle(15, 0.1f, 0.1f, 1.25f, 0.1f, 0.1f, 0.08f);
inline constexpr Entrance kRabdiIn = riseAndSettle(40, 0.14f, 0.14f, 1.1f, 0.06f, 0.1f, 0.05f);
inline constexpr int kPetalsLowest = 25;
inline constexpr int kPetalsHighest = 40;
inline constexpr Entrance kPetalsIn{
    .from = {0, kPetalsHighest}, .scale = {0, 0}, .seconds = 0.14f, .stagger = 0.02f, .growFor = 0.02f};

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kKhichdiTopAt{215, 236};
inline constexpr engine::Vec2 kTheplaTopAt{557, 236};
inline constexpr engine::Vec2 kMalpuaTopAt{870, 236};
inline constexpr engine::Vec2 kThandaiTopAt{1040, 236};

// Thepla
extern const PartRows kTawaParts;
void dressTawa(Station& tawa);
void cookThepla(Station& tawa, float seconds);
extern const PartRows kTheplaPlateParts;
inline constexpr const char* kCurdShadow = "Shadow";
inline constexpr float kShadowWait = 0.12f;
inline constexpr float kShadowFades = 0.5f;
void shadeCurd(Station& plate);

// Dal: the pot boils, and its portions stand in the storage's three bowls.
extern const PartRows kDalMakerParts;
void dressDalMaker(Station& maker);
void boilDal(Station& maker, float seconds);

// Thandai: it swirls in the pot, and the jug stirs it, lifts out of it and pours back into it; the glasses come in full
// as the run ends.
extern const PartRows kThandaiMakerParts;
void dressThandaiMaker(Station& maker);
// The jug stirs for this share of the run, and lifts, leans and pours back into the pot over the rest.
inline constexpr float kDipShare = 0.5f;
void pourThandai(Station& maker, float seconds);
void restThandaiMaker(Station& maker);
// A filled glass springs up about this point of its foot, a little left of its middle.
inline constexpr engine::Vec2 kGlassFoot{0.4f, 0.05f};
inline constexpr float kGlassStagger = 0.08f;
inline constexpr float kGlassGrows = 0.1f;
void settleGlass(Station& glass);
extern const PartRows kGlassParts;
void dropPetals(Station& glass);

// Khichdi and malpua: a pan and a kadai that fill every free plate at once.
extern const PartRows kKhichdiPanParts;
void dressKhichdiPan(Station& pan);
void cookKhichdi(Station& pan, float seconds);
extern const PartRows kKhichdiPlateParts;
inline constexpr const char* kCucumberGarnish = "CucumberGarnish";
inline constexpr const char* kGattaGarnish = "GattaGarnish";
inline constexpr float kGarnishWait = 0.44f;
void garnishKhichdi(Station& plate);
extern const PartRows kKadaiParts;
void dressKadai(Station& kadai);
void fryMalpua(Station& kadai, float seconds);
void restKadai(Station& kadai);
extern const PartRows kMalpuaPlateParts;
// The rabdi simmers in its pan all the time.
extern const PartRows kRabdiParts;
void dressRabdi(Station& rabdi);

}  // namespace r28
