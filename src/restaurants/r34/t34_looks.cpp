#include "restaurants/r34/t34_looks.h"

#include <algorithm>

#include "restaurants/kit/decor.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/screen.h"

using namespace engine;

namespace r34 {

namespace {

constexpr const char* kDough = "Dough";
constexpr const char* kBaked = "Baked";
constexpr const char* kHeat = "Heat";
// The oven's lamp and coil light up a tenth of a second into a bake and go out a tenth after it.
constexpr const char* kLit = "Lit";
constexpr float kLightsAfter = 0.1f;
constexpr const char* kMilkJug = "MilkJug";
constexpr const char* kFoam = "Foam";
constexpr const char* kSteam = "Steam";
constexpr const char* kGarnish = "Garnish";
// The garnish jitters to a new point every 0.2 s, and gets there in 0.2 s.
constexpr float kGarnishJitter = 0.2f;
// Its six pieces drop on one after another, this far apart.
constexpr float kGarnishStagger = 0.06f;
// The oven's glass stands in front of the food and of the glow behind it.
constexpr int kGlassZ = 3;
constexpr int kFoamZ = 2;
// The milk pours for this share of the khir's time.
constexpr float kPourShare = 0.4f;
// The stream runs from the jug's spout, which stands here on the jug's canvas: it springs out in 0.05 s, narrows and
// leans a little as the jug tips, and dries up in 0.05 s as the pour ends.
constexpr const char* kMilkStream = "MilkStream";
constexpr Vec2 kJugCanvas{110, 82};
constexpr Vec2 kMilkSpout{79, 59};
constexpr float kStreamStarts = 0.05f;
constexpr float kStreamNarrows = 0.9f;
constexpr float kStreamLean = -5;

// The loops of simmering liquid, a twentieth of a second a frame: the milk and the khir move in sixteen frames, the
// fryer's oil in eleven and the tea pot's steam in sixteen. The fryer's foam is a loop of eight.
constexpr int kKhirFrames = 16;
constexpr int kFoamFrames = 8;
constexpr int kFryerOilFrames = 11;
constexpr int kTeaFrames = 16;
constexpr float kLoopFrameSeconds = 0.05f;

// The dough rises into the oven this fast, and its raw look fades out over the last of the bake.
constexpr float kRise = 0.2f;
constexpr float kDoughFade = 0.4f;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T34_Bg.png", kScreenCenter);
    decor::sway(kitchen.addBackdrop("T34_Lanterns.png", {568, 596}, 2), 1.5f, 3);
    kitchen.addScenery("T34_Counter.png", kScreenCenter, 1);
    // An olive sapling and a rolled carpet with two cushions on it stand at the counter's ends, across the edges of the
    // narrowest screen: each shows only in a window that holds it whole.
    decor::onlyWhereWhole(kitchen.addScenery("T34_SideObj1.png", {3, 349}, 1));
    decor::onlyWhereWhole(kitchen.addScenery("T34_SideObj2.png", {1151, 323}, 1));
    // A brass lantern at each end flickers between its two flames; it stands before the sapling or the carpet, so it
    // shows with them, where a window holds it whole.
    for (const Vec2 at : {Vec2{-48, 198}, Vec2{1184, 198}}) {
        MSSprite& lamp = kitchen.addScenery("T34_SideLamp1.png", at, 1);
        if (at.x < 0) decor::mirrored(lamp);
        decor::loopFrames(lamp, "T34_SideLamp%d.png", 1, 2, 0.2f);
        decor::onlyWhereWhole(lamp);
    }
}

const PartRows kRollOvenParts{
    {"T34_RollOven6.png", {.hidden = true, .name = kLit}},
    {"T34_RollOven2.png", {.hidden = true, .name = kDough}},
    {"T34_RollOven3.png", {.opacity = 0, .name = kBaked}},
    {"T34_RollOven4.png", {.opacity = 0, .name = kHeat}},
    {"T34_RollOven5.png", {.tag = kTagFixedLayer, .z = kGlassZ}},
};

const PartRows kCakeOvenParts{
    {"T34_CakeOven6.png", {.hidden = true, .name = kLit}},
    {"T34_CakeOven2.png", {.hidden = true, .name = kDough}},
    {"T34_CakeOven3.png", {.opacity = 0, .name = kBaked}},
    {"T34_CakeOven4.png", {.opacity = 0, .name = kHeat}},
    {"T34_CakeOven5.png", {.tag = kTagFixedLayer, .z = kGlassZ}},
};

// Steam rises from inside each oven, 15 points under its middle: to the right of it in the roll oven, and to the left
// in the cupcake oven.
void dressRollOven(Station& oven) {
    oven.addSteamAndSmoke(oven.center() + Vec2{10, -15}, 0.9f);
}

void dressCupcakeOven(Station& oven) {
    oven.addSteamAndSmoke(oven.center() + Vec2{-20, -15}, 0.9f);
}

namespace {

// The door shuts on the dough, which rises and browns behind the glass while the heat glows and the lamp and coil
// are lit.
void bake(Station& oven, float seconds, const char* door) {
    playSound(door);
    const float fades = std::min(kDoughFade, seconds);
    Part& dough = oven.part(kDough);
    dough.run(sequence(show(), scaleTo(0, 0), scaleTo(kRise, 1)));
    dough.run(sequence(delay(seconds - fades), fadeOut(fades), hide()));
    Part& baked = oven.part(kBaked);
    baked.run(sequence(scaleTo(0, 0), scaleTo(kRise, 1)));
    baked.run(sequence(fadeTo(0, 0), fadeIn(seconds)));
    anim::ovenGlow(oven.part(kHeat));
    oven.part(kLit).run(sequence(delay(kLightsAfter), show()));
    oven.startEmitter(kTagSteam);
}

}  // namespace

void bakeRolls(Station& oven, float seconds) {
    bake(oven, seconds, "OVEN DOOR 2_TRUCK 6.mp3");
}

void bakeCupcakes(Station& oven, float seconds) {
    bake(oven, seconds, "OVEN DOOR_TRUCK 2.mp3");
}

void coolDown(Station& oven) {
    oven.stopEmitter(kTagSteam);
    anim::restMachine(oven);
    Part& lit = oven.part(kLit);
    lit.setVisible(true);
    lit.run(sequence(delay(kLightsAfter), hide()));
}

// On the place's canvas: the stand, the pot on it, which stands by its middle at 0.75, and the small glass, which
// stands on the stand while the pot pours into it. Its tea alone rises in it as the pot pours.
constexpr Vec2 kStandAt{55, 20};
constexpr Vec2 kPotAt{55, 60};
constexpr float kPotScale = 0.75f;
constexpr Vec2 kPouringGlassAt{54, 19};
constexpr const char* kPot = "Pot";
constexpr const char* kPouringGlass = "PouringGlass";
constexpr const char* kPouringTea = "PouringTea";
// The pot pours from the tip of its beak, here on its canvas, upright.
constexpr Vec2 kBeak{81, 73};
// While it pours the place goes behind the dates bowl, which the pot passes over.
constexpr int kPouringZ = 4;
// The pot's way: in 0.2 s it lifts 40 points off its stand and as many to the left, leaning 25 degrees over the glass
// (further left its foot would pass over the cupcake oven); it pours on, going by (10, 8) and leaning 10 degrees more,
// until 0.2 s before the end, when it comes back upright. The glass pops up in 0.1 s as the pot lifts, and the tea
// rises in it while the stream runs; the stream grows out of the beak in 0.05 s, narrows to 0.9 of its width as it
// pours, and goes as long after the tea is full.
constexpr anim::TiltPour kTeaPotPath{.to = {-40, 40}, .tip = 25, .by = {10, 8}, .tipBy = 10};
constexpr float kGlassPops = 0.1f;
constexpr float kStreamGrows = 0.05f;
constexpr float kStreamNarrowsTo = 0.9f;

// Steam curls from the lid while the tea steeps, and goes along when the pot lifts to pour.
void dressTeaPot(Station& place) {
    place.addPart("T34_PotStand.png", {.at = kStandAt, .byAnchor = true, .z = 0});
    Part& pot =
        place.addPart("T34_TeaPot1.png", {.at = kPotAt, .byAnchor = true, .z = 2, .scale = kPotScale, .name = kPot});
    decor::loopFrames(pot.addPart("T34_PotSteam1.png", {.name = kSteam}), "T34_PotSteam%d.png", 1, kTeaFrames,
                      kLoopFrameSeconds);
    pot.addPart("T34_TeaStream.png", anim::hangingStream(kBeak, 0, kStreamPart));
    Part& glass = place.addPart(
        "T34_PourGlass1.png", {.at = kPouringGlassAt, .byAnchor = true, .z = 3, .hidden = true, .name = kPouringGlass});
    glass.addPart("T34_PourGlass2.png", {.hidden = true, .name = kPouringTea, .fills = true});
}

void pourTea(Station& place, float seconds) {
    const float edge = kTeaPotPath.edge;
    const float pouring = std::max(seconds - 2 * edge, 0.f);
    Part& pot = place.part(kPot);
    pot.run(anim::tiltPour(kPotAt, seconds, kTeaPotPath));
    place.setZ(kPouringZ);

    Part& glass = place.part(kPouringGlass);
    glass.restart();
    glass.setScale(0);
    glass.run(scaleTo(kGlassPops, 1));
    auto& tea = static_cast<Fill&>(glass.part(kPouringTea));
    anim::rise({&tea}, pouring, edge);

    // The stream hangs straight down from the beak however far the pot leans, and reaches the tea as it rises.
    pot.part(kStreamPart)
        .run(anim::streamInto(tea, edge, pouring + kStreamGrows,
                              {.grows = kStreamGrows, .narrowsTo = kStreamNarrowsTo}));
}

void putAwayPouringGlass(Station& place) {
    place.setZ(place.slot().z);
    Part& glass = place.part(kPouringGlass);
    glass.rest();
    for (Part* part : glass.parts()) part->rest();
}

// The date in front of the glass grows about its own middle, which stands here on the cup's canvas.
constexpr Vec2 kCupCanvas{76, 76};
constexpr Vec2 kMiddleDateAt{38, 9.7f};

const PartRows kCupParts{
    {"T34_TeaCup2.png", {.tag = kTeaLayer, .fills = true}},
    {"T34_TeaCup3.png",
     {.tag = kDatesLayer,
      .at = kMiddleDateAt,
      .anchor = {kMiddleDateAt.x / kCupCanvas.x, kMiddleDateAt.y / kCupCanvas.y},
      .byAnchor = true,
      .name = kMiddleDate}},
    {"T34_TeaCup%d.png", 4, 5, {.tag = kDatesLayer}},
};

const PartRows kKhirPanParts{
    {"T34_KhirPan2.png", {.tag = kTagRaw, .idles = true}},
    {"T34_KhirPan3.png", {.tag = kTagCooked, .idles = true}},
    {"T34_KhirPan%d.png", 5, 10, {.tag = kTagCooked, .name = kGarnish}},
    {"T34_KhirPan4.png", {.tag = kTagBurnt}},
};

namespace {

void bubbleKhir(Part& khir) {
    decor::loopFrames(khir, "T34_KhirReady%d.png", 1, kKhirFrames, kLoopFrameSeconds);
}

void jitterGarnish(Node& garnish) {
    decor::bob(garnish, kGarnishJitter, kGarnishJitter, {1, 1}, 0, 0, {.whole = true});
}

}  // namespace

// The milk simmers with the rice, and the khir bubbles.
void dressKhirPan(Station& pan) {
    decor::loopFrames(pan.part(kTagRaw), "T34_KhirMilk%d.png", 1, kKhirFrames, kLoopFrameSeconds);
    bubbleKhir(pan.part(kTagCooked));
    // The jug's canvas is the pan's less the room at either side for the pan's handles.
    Part& jug = pan.addPart("T34_MilkJug.png", {.at = {7, 0}, .z = 2, .hidden = true, .name = kMilkJug});
    jug.addPart("T34_MilkStream.png", {.at = kMilkSpout,
                                       .anchor = {kMilkSpout.x / kJugCanvas.x, kMilkSpout.y / kJugCanvas.y},
                                       .byAnchor = true,
                                       .z = -1,
                                       .name = kMilkStream});
    pan.addSteamAndSmoke(pan.center(), 0.9f);
}

// The milk jug rises and leans over the pan for the first four tenths of the time, tips and is put away by half; the
// milk swells in as it pours and rises in the pan, the khir comes in over the second half, and the milk's look is gone
// over the last twentieth. The garnish drops onto the khir in six pieces from eight tenths, 0.06 s apart, and each
// jitters there, a whole point at a time.
void cookKhir(Station& pan, float seconds) {
    constexpr Vec2 kMilkBelow{0, -15};
    constexpr float kMilkRise = 0.6f;
    constexpr float kGarnishAt = 0.8f;
    constexpr float kGarnishDrop = 0.15f;
    anim::brownOver(pan, seconds, {.rawFrom = 0.95f, .rawFor = 0.05f, .cookedFrom = 0.5f, .cookedFor = 0.5f});
    for (Part* milk : pan.parts(kTagRaw)) {
        const Vec2 home = milk->position();
        milk->setPosition(home + kMilkBelow);
        milk->run(moveTo(seconds * kMilkRise, home));
    }
    anim::popIn(pan.parts(kTagRaw), seconds * kPourShare);
    const Parts garnish = pan.parts(kGarnish);
    anim::enter(garnish,
                {.from = {0, 60}, .seconds = kGarnishDrop, .wait = seconds * kGarnishAt, .stagger = kGarnishStagger});
    float lands = seconds * kGarnishAt + kGarnishDrop;
    for (Part* piece : garnish) {
        piece->run(sequence(delay(lands), callWith(jitterGarnish)));
        lands += kGarnishStagger;
    }
    Part& jug = pan.part(kMilkJug);
    jug.restart();
    const Vec2 home = jug.position();
    jug.run(sequence(together(moveBy(seconds * kPourShare, {0, 20}), rotateBy(seconds * kPourShare, 10)),
                     together(moveTo(seconds * 0.1f, home), rotateTo(seconds * 0.1f, -30)), hide()));
    Part& stream = jug.part(kMilkStream);
    stream.restart();
    stream.setScale(0);
    stream.run(
        sequence(scaleTo(kStreamStarts, 1),
                 together(scaleTo(seconds * kPourShare, kStreamNarrows), rotateTo(seconds * kPourShare, kStreamLean)),
                 scaleTo(kStreamStarts, 0), hide()));
}

// Left to burn, the khir stops bubbling as it stands, and the garnish goes back to its landing point and jitters
// there; both char over the second half of the time.
void burnKhir(Station& pan, float seconds) {
    pan.part(kTagCooked).stopAllActions();
    for (Part* piece : pan.parts(kGarnish)) {
        piece->rest();
        jitterGarnish(*piece);
    }
    anim::scorchHalf(pan, seconds);
}

// The next khir bubbles from the start again.
void restKhirPan(Station& pan) {
    anim::rest(pan.parts(kMilkJug));
    Part& khir = pan.part(kTagCooked);
    khir.stopAllActions();
    bubbleKhir(khir);
    khir.tagActions(kLifeAction);
}

// The khir fills the split roll; the syrup runs over it and the pistachios lie on top, five pinches of them.
const PartRows kRollPlateParts{
    {"T34_RollPlate2.png", {.tag = kRollLayer}},
    {"T34_RollPlate3.png", {.tag = kKhirLayer}},
    {"T34_RollPlate4.png", {.tag = kChocoLayer}},
    {"T34_RollPlate%d.png", 5, 9, {.tag = kPistaLayer}},
};

const PartRows kCupcakePlateParts{
    {"T34_CakePlate2.png", {.tag = kCakeLayer}},
    {"T34_CakePlate3.png", {.tag = kCreamLayer}},
    {"T34_CakePlate%d.png", 4, 5, {.tag = kStrawberryLayer}},
};

const PartRows kFryerParts{
    {"T34_Fryer2.png", {.tag = kTagRaw}},
    {"T34_Fryer3.png", {.tag = kTagCooked}},
    {"T34_Fryer4.png", {.tag = kTagBurnt}},
};

// Bubbles rise through the oil under the fritters all the time.
void dressFryer(Station& fryer) {
    Part& oil = fryer.addPart("T34_FryerOil1.png", {.z = 0});
    decor::loopFrames(oil, "T34_FryerOil%d.png", 1, kFryerOilFrames, kLoopFrameSeconds);
    decor::addParticles(decor::window(oil, "T34_FryerOil1.png", oil.size().center(), 1), "CMNBubbleMin.plist", {})
        .setScale(0.85f);
    fryer.addPart("T34_FryerFoam1.png", {.z = kFoamZ, .hidden = true, .name = kFoam});
    fryer.addSteamAndSmoke(fryer.center(), 0.8f);
}

// The batter drops into the oil turning flat and wobbles there, golden over the last three tenths of the time. Big
// bubbles foam up a moment after it goes in and die down just before it is done.
void fry(Station& fryer, float seconds) {
    constexpr float kFoamWait = 0.1f;
    constexpr float kFoamShare = 0.95f;
    anim::brownOver(fryer, seconds, {.rawFrom = 0.7f, .rawFor = 0.3f});
    anim::dropIn(fryer, {.off = {0, 30}, .every = 0.5f, .cookedWithLastRaw = true});
    Part& foam = fryer.part(kFoam);
    foam.restart();
    decor::loopFrames(foam, "T34_FryerFoam%d.png", 1, kFoamFrames, 0.07f);
    foam.run(anim::showFor(kFoamWait, seconds * kFoamShare));
}

// The drizzle of sauce spreads about its own middle, which stands here on the plate's canvas.
constexpr Vec2 kPakoraPlateCanvas{120, 80};
constexpr Vec2 kDrizzleAt{66.9f, 46.9f};

// The cabbage's three leaves lie beside the fritters and the sauce on top of them.
const PartRows kPakoraPlateParts{
    {"T34_PakoraPlate%d.png", 9, 10, {.tag = kCabbageLayer}},
    {"T34_PakoraPlate2.png", {.tag = kCabbageLayer}},
    {"T34_PakoraPlate3.png", {.tag = kPakoraLayer}},
    {"T34_PakoraPlate%d.png", 5, 7, {.tag = kPakoraLayer}},
    {"T34_PakoraPlate4.png",
     {.tag = kSauceLayer,
      .at = kDrizzleAt,
      .anchor = {kDrizzleAt.x / kPakoraPlateCanvas.x, kDrizzleAt.y / kPakoraPlateCanvas.y},
      .byAnchor = true,
      .name = kDrizzle}},
    {"T34_PakoraPlate8.png", {.tag = kSauceLayer}},
};

}  // namespace r34
