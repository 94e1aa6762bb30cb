#include "restaurants/r31/t31_looks.h"

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r31 {

namespace {

constexpr const char* kSwirl = "Swirl";
constexpr const char* kMousseDone = "MousseDone";
constexpr const char* kOilSurface = "OilSurface";
constexpr float kOilWellsUpAfter = 0.1f;
constexpr const char* kLid = "Lid";
constexpr const char* kLidRattling = "LidRattling";
constexpr const char* kLadle = "Ladle";
constexpr const char* kJuice = "Juice";
constexpr const char* kStrawberry = "Strawberry";
// Where the ladle stands while it is out of the sauce, and how far it is turned there.
constexpr Vec2 kLadleOff{35, 50};
constexpr float kLadleTurn = 60;
// The oil, the sauce and the strawberry juice turn a frame each 0.05 s, the mousse in the mixer one each 0.03 s.
constexpr float kFrameSeconds = 0.05f;
constexpr float kSwirlFrameSeconds = 0.03f;
constexpr int kTagBigBubbles = 1013;
// Big bubbles rise round food in hot oil from a moment after it goes in until just before it is done.
constexpr float kBubblesWait = 0.1f;
constexpr float kBubblesShare = 0.95f;

// An endless frame loop on a part that keeps moving while the station is emptied.
void loopPart(Station& station, const char* first, const char* pattern, int frames, Vec2 at = {}) {
    Part& part = station.addPart(first, {.tag = kTagRunningLayer, .at = at});
    decor::loopFrames(part, pattern, 1, frames, kFrameSeconds);
}

// The harvest stands at the right end of the stall, beside the narrowest screen, with a pinwheel in it: one prop this
// big, its foot this high, and each piece at its place in it.
constexpr Size kHarvestSize{160, 250};
constexpr float kHarvestFoot = 135;
constexpr Vec2 kHarvestAt{80, 115};
constexpr int kHarvestZ = 3;
constexpr Vec2 kPinwheelAt{51, 215};

// The fish tank beside the left end of the narrowest screen, so that wide screens show it whole and no sliver of it
// shows on the narrowest: the water ripples, bubbles rise, and the fish swims off to the left, and then from the middle
// off to the right. The plate on its lid gleams.
constexpr Size kTankSize{190, 200};
constexpr Vec2 kTankAt = kTankSize.center();
constexpr float kTankFoot = 190;
constexpr Vec2 kFishSwim{90, 0};
constexpr float kDecorFrameSeconds = 0.1f;
constexpr float kFishSeconds = 2;

void addFishTank(Kitchen& kitchen) {
    Node& tank = decor::besideTheScreen(kitchen.playLayer(), kTankSize, kHarvestZ, true, kTankFoot);
    createTPSprite(&tank, "T31_Tank.png", kTankAt);
    Clip& water = decor::window(tank, "T31_TankInside.png", kTankAt, 0);
    for (const Vec2 at : {Vec2{-50, -60}, Vec2{10, -55}, Vec2{50, -62}}) {
        decor::addParticles(water, "WaterBubble.plist", at);
    }
    constexpr Vec2 kFishHome{0, -8};
    auto* fish = water.add<MSSprite>("T31_Fish.png");
    fish->setPosition(kFishHome);
    fish->run(forever(scaleTo(0, 1, 1), place(kFishHome), moveBy(kFishSeconds, -kFishSwim), scaleTo(0, -1, 1),
                      place(kFishHome), moveBy(kFishSeconds, kFishSwim)));
    decor::loopFrames(*createTPSprite(&tank, "T31_TankWater1.png", kTankAt), "T31_TankWater%d.png", 1, 8,
                      kDecorFrameSeconds);
    createTPSprite(&tank, "T31_TankGlass.png", kTankAt);
    decor::loopFrames(*createTPSprite(&tank, "T31_LidPlate1.png", kTankAt + Vec2{0, 60}), "T31_LidPlate%d.png", 1, 16,
                      kDecorFrameSeconds);
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T31_Bg.png", kScreenCenter);
    decor::sway(kitchen.addBackdrop("T31_Bunting.png", {568, 600}, 2), 1.5f, 2.5f);
    kitchen.addScenery("T31_Counter.png", kScreenCenter, 1);
    addFishTank(kitchen);
    Node& harvest = decor::besideTheScreen(kitchen.playLayer(), kHarvestSize, kHarvestZ, false, kHarvestFoot);
    decor::mirrored(*createTPSprite(&harvest, "T31_Harvest.png", kHarvestAt));
    // The pinwheel in the harvest at the right turns.
    createTPSprite(&harvest, "T31_StickOfPinwheel.png", kPinwheelAt - Vec2{0, 55});
    decor::loopFrames(*createTPSprite(&harvest, "T31_Pinwheel1.png", kPinwheelAt), "T31_Pinwheel%d.png", 1, 15,
                      kDecorFrameSeconds);
}

void restWhileLocked(Kitchen& kitchen, int item, const char* picture, Vec2 at, int z) {
    if (!kitchen.isUnlocked(item)) kitchen.addScenery(picture, at, z);
}

const PartRows kMixerParts{
    {"T31_Mixer2.png", {.hidden = true, .name = kSwirl}},
    {"T31_MixerReady1.png", {.hidden = true, .name = kMousseDone}},
    {"T31_MixerLid.png", {.name = kLid}},
    {"T31_MixerLidRattling.png", {.hidden = true, .name = kLidRattling}},
};

// The mousse whirls in the jug while the motor hums and the lid rattles on it, and the smooth, frothy mousse comes
// over it in the second half of the run; both go, and the lid sits still again, when the run ends.
void mixShake(Station& mixer, float seconds) {
    mixer.part(kLid).run(sequence(hide(), delay(seconds), show()));
    mixer.part(kLidRattling).run(sequence(show(), delay(seconds), hide()));
    // Both roll a frame every 0.03 s from the first frame of each run.
    Part& swirl = mixer.part(kSwirl);
    swirl.run(sequence(show(), delay(seconds), hide()));
    decor::loopFrames(swirl, "T31_Mixer%d.png", 2, 15, kSwirlFrameSeconds);
    Part& done = mixer.part(kMousseDone);
    done.setOpacity(0);
    done.run(sequence(show(), delay(seconds / 2), fadeIn(seconds / 2), hide()));
    decor::loopFrames(done, "T31_MixerReady%d.png", 1, 14, kSwirlFrameSeconds);
    mixer.run(sequence(repeat(sequence(scaleTo(0.07f, 1.02f), scaleTo(0.07f, 1)), seconds / 0.14f), scaleTo(0, 1)));
}

// The shake fills the glass to the brim, the cream sits on it and the berries on the cream. The shake wells up from
// low on the far side of the glass.
const PartRows kGlassParts{
    {"T31_Glass2.png", {.tag = kShakeLayer, .anchor = {0.7, 0.25}}},
    {"T31_Glass3.png", {.tag = kCreamLayer}},
    {"T31_Glass4.png", {.tag = kBerryLayer}},
};

// The oil of the fryer's three baskets bubbles all shift; its front lip stands before them.
void addFryerBody(Kitchen& kitchen) {
    decor::loopFrames(kitchen.addScenery("T31_FryerOil1.png", kFryerAt, 7), "T31_FryerOil%d.png", 1, 11, kFrameSeconds);
}

void addFryerFront(Kitchen& kitchen) {
    kitchen.addScenery("T31_FryerFront.png", kFryerFrontAt, 11);
}

const PartRows kBasketParts{
    {"T31_Basket2.png", {.tag = kTagRaw}},
    {"T31_Basket3.png", {.tag = kTagCooked}},
    {"T31_Basket4.png", {.tag = kTagBurnt}},
    {"T31_Basket5.png", {.at = {0, -6}, .hidden = true, .name = kOilSurface}},
};

void dressBasket(Station& basket) {
    basket.addEmitter("CMNBubbleMin.plist", {.at = {32, 24}, .z = 2, .scale = 0.6f, .running = true});
    basket.addEmitter("CMNBubbleMax.plist", {.tag = kTagBigBubbles, .at = {32, 24}, .z = 2, .scale = 0.6f});
    basket.addSteamAndSmoke({32, 30}, 0.8f);
}

// The dough drops into the oil turned over and wobbles there, a whole point or two at a time; its raw look goes from
// four tenths of the time to eight and the fried one comes from two tenths to eight. Both swell from nine tenths of
// their size to the whole over nine tenths of the time. Big bubbles rise round it from a moment after it goes in until
// just before it is done.
void fryDonut(Station& basket, float seconds) {
    constexpr float kSwell = 0.9f;
    anim::brownOver(basket, seconds, {.rawFrom = 0.4f, .rawFor = 0.4f, .cookedFrom = 0.2f, .cookedFor = 0.6f});
    anim::dropIn(basket, {.off = {0, 50},
                          .turn = -50,
                          .seconds = 0.1f,
                          .every = 0,
                          .moving = 0.2f,
                          .size = kSwell,
                          .growFor = seconds * kSwell,
                          .holding = 0.4f,
                          .whole = true});
    anim::emitFor(basket, kTagBigBubbles, kBubblesWait, seconds * kBubblesShare);
    basket.part(kOilSurface).run(sequence(delay(kOilWellsUpAfter), show()));
}

void scorchStill(Station& cooker, float seconds) {
    for (Part* cooked : cooker.parts(kTagCooked)) cooked->rest();
    anim::scorchHalf(cooker, seconds);
}

// Left to burn, the donut lies still and chars over the second half of the time, and the oil round it settles out of
// sight.
void burnDonut(Station& basket, float seconds) {
    scorchStill(basket, seconds);
    basket.part(kOilSurface).rest();
}

// The syrup lies over the berry cream and its raspberries, so each shows with the other; it spreads from high on the
// far side.
const PartRows kDonutPlateParts{
    {"T31_DonutPlate2.png", {.tag = kDonutLayer}},
    {"T31_DonutPlate3.png", {.tag = kBerryCreamLayer}},
    {"T31_DonutPlate5.png", {.tag = kBerryCreamLayer}},
    {"T31_DonutPlate4.png", {.tag = kChocoLayer, .anchor = {0.6, 0.7}}},
};

// Each food has its own place on the plate, so any choice of them reads at a glance. The nest lands in pieces: its
// bed, five bunches of strands, its hollow and the sprig of parsley over it; the cream roll as the roll and the five
// chocolate chips on its cream.
const PartRows kMixPlateParts{
    {"T31_MixPlate2.png", {.tag = kNestLayer, .name = kNestBed}},
    {"T31_MixPlate%d.png", 6, 10, {.tag = kNestLayer}},
    {"T31_MixPlate12.png", {.tag = kNestLayer, .name = kNestHollow}},
    {"T31_MixPlate11.png", {.tag = kNestLayer, .z = 2, .name = kNestSprig}},
    {"T31_MixPlate3.png", {.tag = kRollLayer, .name = kRollCone}},
    {"T31_MixPlate%d.png", 13, 17, {.tag = kRollLayer}},
    {"T31_MixPlate4.png", {.tag = kSauceLayer}},
    {"T31_MixPlate18.png", {.tag = kCornLayer, .name = kCornLeaf}},
    {"T31_MixPlate5.png", {.tag = kCornLayer}},
    {"T31_MixPlate19.png", {.tag = kCornLayer, .name = kCornButter}},
};

const PartRows kConeGrillerParts{
    {"T31_ConeGriller2.png", {.tag = kTagRaw}},
    {"T31_ConeGriller3.png", {.tag = kTagCooked}},
    {"T31_ConeGriller4.png", {.tag = kTagBurnt}},
};

const PartRows kCornGrillerParts{
    {"T31_CornGriller2.png", {.tag = kTagRaw}},
    {"T31_CornGriller3.png", {.tag = kTagCooked}},
    {"T31_CornGriller4.png", {.tag = kTagBurnt}},
};

void dressGriller(Station& griller) {
    griller.addSteamAndSmoke({55, 48}, 0.9f);
}

void lightCoals(MSSprite& base) {
    MSSprite& glow = decor::overlay(base, "T31_GrillGlow.png");
    decor::flickerAtRandomPace(glow, {.dim = {100, 150}, .bright = {250, 255}, .seconds = {1.5f, 2.0f}});
    Clip& coals = decor::window(base, "T31_GrillGlow.png", base.size().center(), 2);
    decor::addParticles(coals, "KQ2T20_GrillParticle.plist", {});
}

namespace {

// The raw food is laid on the bars from off them, turned, and both looks quiver there; the raw one browns from four
// tenths of the time to eight, and the grilled one comes in from two tenths to eight.
void grillOn(Station& griller, float seconds, Vec2 off, float turn) {
    constexpr anim::Quiver kRawQuiver{.by = 0.05f, .seconds = 0.1f, .every = 0.1f};
    constexpr anim::Quiver kCookedQuiver{.by = 0.05f, .seconds = 0.1f, .every = 0.15f};
    anim::brownOver(griller, seconds, {.rawFrom = 0.4f, .rawFor = 0.4f, .cookedFrom = 0.2f, .cookedFor = 0.6f});
    for (Part* raw : griller.parts(kTagRaw)) anim::layOn(*raw, {.off = off, .turn = turn, .quiver = kRawQuiver});
    for (Part* cooked : griller.parts(kTagCooked)) anim::quiver(*cooked, kCookedQuiver);
}

}  // namespace

void grillCone(Station& griller, float seconds) {
    grillOn(griller, seconds, {0, 45}, -50);
}

void grillCorn(Station& griller, float seconds) {
    grillOn(griller, seconds, {40, 40}, 50);
}

const PartRows kPotatoPanParts{
    {"T31_PotatoPan2.png", {.tag = kTagRaw, .z = 2}},
    {"T31_PotatoPan3.png", {.tag = kTagCooked, .z = 2}},
    {"T31_PotatoPan4.png", {.tag = kTagBurnt, .z = 2}},
};

// Small bubbles rise in the pan's hot oil all shift, and big ones round the potato while it fries.
void dressPotatoPan(Station& pan) {
    constexpr Vec2 kOilMiddle{52, 44};
    loopPart(pan, "T31_PanOil1.png", "T31_PanOil%d.png", 16);
    pan.addEmitter("CMNBubbleMin.plist", {.at = kOilMiddle, .z = 2, .scale = 0.6f, .running = true});
    pan.addEmitter("CMNBubbleMax.plist", {.tag = kTagBigBubbles, .at = kOilMiddle, .z = 2, .scale = 0.6f});
    pan.addSteamAndSmoke({55, 46}, 0.85f);
}

// The shreds drop into the oil a little shrunk and swell back as they crisp into a nest. From the moment they land,
// and the nest from the start, they jiggle: 0.2 s to a new point up to two points from their place, a 0.2 s rest, and
// again. They brown from four tenths of the time to eight, and the nest comes in from two tenths to eight.
void fryNest(Station& pan, float seconds) {
    constexpr float kShrunk = 0.9f;
    anim::emitFor(pan, kTagBigBubbles, kBubblesWait, seconds * kBubblesShare);
    anim::brownOver(pan, seconds, {.rawFrom = 0.4f, .rawFor = 0.4f, .cookedFrom = 0.2f, .cookedFor = 0.6f});
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* shreds : pan.parts(tag)) {
            const Vec2 home = shreds->position();
            shreds->setScale(kShrunk);
            shreds->run(scaleTo(seconds * 0.9f, 1));
            const auto jiggle = [home](Node& self) {
                decor::every(
                    self, 0,
                    [home] {
                        const auto way = [] { return static_cast<float>(lookInt(-2, 2)); };
                        return moveTo(0.2f, home + Vec2{way(), way()});
                    },
                    0.4f);
            };
            if (tag == kTagRaw) {
                shreds->setPosition(home + Vec2{0, 50});
                shreds->run(sequence(moveTo(0.1f, home), callWith(jiggle)));
            } else {
                jiggle(*shreds);
            }
        }
    }
}

// The sauce bubbles as it thickens: its surface is a loop of frames. Three strawberries float in the juice, stew in
// the sauce and burn in it.
const PartRows kStrawberryPanParts{
    {"T31_StrJuice1.png", {.tag = kTagRaw, .name = kJuice}},
    {"T31_StrPan%d.png", 7, 9, {.tag = kTagRaw, .name = kStrawberry}},
    {"T31_StrPan3.png", {.tag = kTagCooked, .name = kJuice, .idles = true}},
    {"T31_StrPan%d.png", 10, 12, {.tag = kTagCooked, .name = kStrawberry}},
    {"T31_StrPan4.png", {.tag = kTagBurnt}},
    {"T31_StrPan%d.png", 13, 15, {.tag = kTagBurnt}},
    {"T31_StrPan5.png", {.z = 3}},
    {"T31_StrPan6.png", {.z = 4, .hidden = true, .name = kLadle}},
};

void dressStrawberryPan(Station& pan) {
    for (Part* part : anim::named(pan.parts(kTagCooked), kJuice)) {
        decor::loopFrames(*part, "T31_StrSauce%d.png", 1, 16, kFrameSeconds);
    }
    pan.addSteamAndSmoke({50, 40}, 0.9f);
}

namespace {

// A strawberry bobs in the pot: at once it sets off for a point up to a point from its place and a turn up to a
// degree from flat, gets there in 0.25 s, rests 0.3 s and sets off again.
void bob(Node& strawberry) {
    const Vec2 home = strawberry.position();
    decor::every(
        strawberry, 0,
        [home] {
            return together(
                moveTo(0.25f, home + Vec2{static_cast<float>(lookInt(-1, 1)), static_cast<float>(lookInt(-1, 1))}),
                rotateTo(0.25f, static_cast<float>(lookInt(-1, 1))));
        },
        0.55f);
}

}  // namespace

// The strawberries melt into sauce. The juice grows into the pan at once and the strawberries drop into it, and they
// keep their look until the last tenth of the time, while the sauce thickens over all of it. A twentieth of the way in
// the ladle goes in and the pot comes to the boil: it squashes and pulses until just before the sauce is done, and
// squashes back; the ladle comes out 0.1 s before the end.
void simmerSauce(Station& pan, float seconds) {
    constexpr float kGrowFor = 0.1f;
    const float boils = seconds * 0.05f;
    anim::brownOver(pan, seconds, {.rawFrom = 0.9f, .rawFor = 0.1f});
    for (Part* juice : anim::named(pan.parts(kTagRaw), kJuice)) {
        decor::loopFrames(*juice, "T31_StrJuice%d.png", 1, 16, kFrameSeconds);
    }
    anim::popIn(anim::named(pan.parts(kTagRaw), kJuice), kGrowFor);
    // The raw strawberries drop in from 30 points up, 0.03 s apart, springing a little past their places, and bob
    // there; the stewed ones bob in their places from a tenth of a second in.
    float wait = 0;
    for (Part* raw : anim::named(pan.parts(kTagRaw), kStrawberry)) {
        wait += 0.03f;
        const Vec2 home = raw->position();
        raw->setPosition(home + Vec2{0, 30});
        raw->setScale(0);
        raw->setVisible(false);
        raw->run(sequence(delay(wait), show(), scaleTo(0, 1), moveTo(0.05f, home).eased(Ease::BackOut),
                          call([raw] { bob(*raw); })));
    }
    for (Part* stewed : anim::named(pan.parts(kTagCooked), kStrawberry)) {
        stewed->run(sequence(delay(0.1f), callWith([](Node& self) { bob(self); })));
    }
    anim::steamFrom(pan, boils);
    anim::putOn(pan.part(kLadle), seconds, {.from = boils, .off = kLadleOff, .turn = kLadleTurn});
    anim::pulse(pan, {.from = boils, .until = seconds - 0.2f});
}

}  // namespace r31
