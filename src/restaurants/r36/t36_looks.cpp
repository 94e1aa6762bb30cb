#include "restaurants/r36/t36_looks.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r36 {

namespace {

constexpr const char* kFizz = "Fizz";
constexpr const char* kFloating = "Floating";
constexpr const char* kOil = "Oil";
constexpr const char* kFire = "Fire";
constexpr const char* kDoor = "Door";
constexpr const char* kGlow = "Glow";
constexpr const char* kDoorSound = "OVEN DOOR 2_TRUCK 6.mp3";

// The jug's own glass stands at its foot, under the tap on its side. The stream runs from the tap's mouth down into
// the glass, and the drink rises over its lower end.
constexpr const char* kOwnGlass = "OwnGlass";
constexpr const char* kOwnDrink = "OwnDrink";
constexpr Vec2 kOwnGlassAt{-6, -11.3f};
constexpr Vec2 kTapMouth{8, 35.2f};
constexpr float kStreamLength = 35;
// The stream runs out to its length in a fiftieth of the pour, and the drink rises in the glass over all but a
// hundredth of it.
constexpr float kStreamShare = 0.02f;
constexpr float kRiseShare = 0.99f;

constexpr int kLoopFrames = 8;
constexpr float kFrameSeconds = 0.08f;
// While it bakes, the chocolate oven's window glows up from nothing, and then down and up by turns, between glows and
// at a pace drawn once for each bake.
constexpr decor::Flicker kOvenGlow{.dim = {250, 255}, .bright = {50, 70}, .seconds = {0.2f, 0.25f}};

// Chips in the hot oil shake to a new point every 0.08 s, up to half a point from their place each way.
constexpr float kShakeSeconds = 0.08f;
constexpr float kShakeReach = 0.5f;
// Big bubbles rise in the oil over the first half of the fry.
constexpr int kTagBigBubbles = 1211;
constexpr int kTagSteamStart = 1207;
static_assert(clearOfFoundationTags({kTagBigBubbles, kTagSteamStart}));
constexpr float kBubblesShare = 0.5f;

void shake(Part& chips) {
    decor::every(chips, kShakeSeconds, [home = chips.position()] {
        const auto way = [] { return lookFloat(-kShakeReach, kShakeReach); };
        return moveTo(kShakeSeconds, home + Vec2{way(), way()});
    });
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T36_Bg.png", kScreenCenter);
    // The moon's glow, and the rabbit lantern's, swell and fade at this pace, down to this opacity.
    constexpr float kGlowSeconds = 2.5f;
    constexpr int kGlowFaintest = 200;
    decor::glimmer(kitchen.addBackdrop("T36_Moon.png", {1058, 530}, 2), kGlowSeconds, kGlowFaintest);
    // Beyond the edges of the narrowest screen, behind the customers.
    for (const bool onLeft : {true, false}) {
        MSSprite& lamp = kitchen.addBackdrop(onLeft ? "T36_LampLeft.png" : "T36_LampRight.png", {}, 1);
        decor::besideTheScreen(lamp, onLeft, 440 - lamp.size().height / 2);
    }
    kitchen.addScenery("T36_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T36_MooncakeTins.png", {}, 2), true, 118);
    MSSprite& rabbit = decor::besideTheScreen(kitchen.addScenery("T36_RabbitLantern.png", {}, 2), false, 118);
    decor::glimmer(decor::overlay(rabbit, "T36_RabbitGlow.png"), kGlowSeconds, kGlowFaintest);
}

// The mocktail fizzes in the jug all the time, and the ice, lime and mint in it drift by up to half a point about
// their places: from the start, and every second after, each sets off for a new point, and gets there in 1.5 to
// 2.5 s unless the next move starts first.
void dressJug(Station& jug) {
    constexpr int kBits = 7;
    constexpr float kDriftEvery = 1;
    constexpr std::pair<float, float> kDriftFor{1.5f, 2.5f};
    constexpr float kDrift = 0.5f;
    for (int n = 1; n <= kBits; ++n) {
        Part& bit = jug.addPart(format("T36_JugBits%d.png", n), {.name = kFloating, .idles = true});
        decor::every(
            bit, 0,
            [home = bit.position(), kDriftFor] {
                return moveTo(lookFloat(kDriftFor.first, kDriftFor.second),
                              home + Vec2{lookFloat(-kDrift, kDrift), lookFloat(-kDrift, kDrift)});
            },
            kDriftEvery);
    }
    decor::loopFrames(jug.addPart("T36_JugFizz1.png", {.name = kFizz}), "T36_JugFizz%d.png", 1, kLoopFrames,
                      kFrameSeconds);
    jug.addPart("T36_JugGlass1.png", {.at = kOwnGlassAt, .z = 2, .name = kOwnGlass});
    jug.addPart("T36_DrinkStream.png",
                {.at = kTapMouth, .anchor = {0.5, 1}, .byAnchor = true, .z = 3, .hidden = true, .name = kStreamPart});
    jug.addPart("T36_JugGlass2.png", {.at = kOwnGlassAt, .z = 4, .hidden = true, .name = kOwnDrink, .fills = true});
}

// The jug stands still on its stand: the stream runs from its tap into its own glass, where the drink rises over the
// pour; as the pour ends (restMachine) the stream stops and the glass stands empty again.
void pourMocktail(Station& jug, float seconds) {
    Part& stream = jug.part(kStreamPart);
    stream.restart();
    stream.setScale(0);
    stream.run(scaleTo(seconds * kStreamShare, 1, kStreamLength / stream.height()));
    anim::rise(jug.parts(kOwnDrink), seconds * kRiseShare);
}

// The drink, then its slice of lime and straw over the rim.
const PartRows kGlassParts{
    {"T36_Glass2.png", {.tag = kDrinkLayer, .fills = true}},
    {"T36_Glass3.png", {.tag = kDrinkLayer}},
};

// The raw and the fried chips lie in six handfuls each, which shake in the oil each on its own.
const PartRows kNachoPanParts{
    {"T36_NachoPan3.png", {.tag = kTagRaw}},    {"T36_NachoPan%d.png", 6, 10, {.tag = kTagRaw}},
    {"T36_NachoPan4.png", {.tag = kTagCooked}}, {"T36_NachoPan%d.png", 11, 15, {.tag = kTagCooked}},
    {"T36_NachoPan5.png", {.tag = kTagBurnt}},
};

// The oil lies under the chips and bubbles all the time.
Hook wobbleIn(int layer) {
    return [layer](Station& plate) {
        kPlateSquash(plate);
        for (Part* part : plate.parts(layer)) {
            // The entrance's own turn holds the part upright while it lasts, so the pause is a turn to where it is.
            part->run(sequence(rotateTo(0.07f, -25), rotateTo(0.03f, 0), rotateTo(0.02f, 25), rotateTo(0.06f, 25),
                               rotateTo(0.02f, 0)));
        }
    };
}

void dressNachoPan(Station& pan) {
    Part& oil = pan.addPart("T36_NachoOil1.png", {.z = 0, .name = kOil});
    decor::loopFrames(oil, "T36_NachoOil%d.png", 1, kLoopFrames, kFrameSeconds);
    decor::addParticles(decor::window(oil, "T36_NachoOil1.png", oil.size().center(), 1), "CMNBubbleMin.plist", {});
    pan.addEmitter("CMNBubbleMax.plist", {.tag = kTagBigBubbles, .at = {80, 60}, .scale = 0.7f});
    pan.addSteamAndSmoke({80, 60}, 0.85f);
    pan.addEmitter("CMNSteamStart.plist", {.tag = kTagSteamStart, .at = {80, 60}, .scale = 0.85f});
}

// The raw chips swell into the oil over a fifth of the time, and go golden from a fifth of the way in over two; the
// steam rises from a twentieth, with a puff as it starts, and big bubbles over the first half; small bubbles rise in
// the oil all the while.
void fryNachos(Station& pan, float seconds) {
    anim::brownOver(pan, seconds, {.rawFrom = 0.3f, .rawFor = 0.4f, .cookedFrom = 0.2f, .cookedFor = 0.4f});
    anim::popIn(pan.parts(kTagRaw), seconds * 0.2f, 0.4f);
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* chips : pan.parts(tag)) shake(*chips);
    }
    anim::steamFrom(pan, seconds * 0.05f);
    anim::emitFrom(pan, kTagSteamStart, seconds * 0.05f);
    pan.run(sequence(delay(seconds * kBubblesShare), call([&pan] { pan.stopEmitter(kTagSteamStart); })));
    anim::emitFor(pan, kTagBigBubbles, 0, seconds * kBubblesShare);
}

// Cheese melts over the chips, the tomato sauce runs over the cheese, and the olives sit on top.
// Each handful of chips, each half of the cheese and each olive is a part of its own, as they land one after another.
const PartRows kNachoPlateParts{
    {"T36_NachoPlate2.png", {.tag = kNachosLayer}},  {"T36_NachoPlate6.png", {.tag = kNachosLayer}},
    {"T36_NachoPlate7.png", {.tag = kNachosLayer}},  {"T36_NachoPlate8.png", {.tag = kNachosLayer}},
    {"T36_NachoPlate9.png", {.tag = kNachosLayer}},  {"T36_NachoPlate3.png", {.tag = kCheeseLayer}},
    {"T36_NachoPlate10.png", {.tag = kCheeseLayer}}, {"T36_NachoPlate4.png", {.tag = kTomatoLayer}},
    {"T36_NachoPlate5.png", {.tag = kOliveLayer}},   {"T36_NachoPlate11.png", {.tag = kOliveLayer}},
    {"T36_NachoPlate12.png", {.tag = kOliveLayer}},
};

const PartRows kMoonFillOvenParts{
    {"T36_MoonFillOven2.png", {.tag = kTagRaw}},
    {"T36_MoonFillOven3.png", {.tag = kTagCooked}},
    {"T36_MoonFillOven4.png", {.tag = kTagBurnt}},
};

// The fire under the ovens flickers all the time, nearly out and back, never quite to full: the three keep one pace,
// drawn once for the shift. The ovens bake, and burn, with neither steam nor smoke.
Hook dressMoonFillOvens() {
    const float toDimFor = lookFloat(0.5f, 0.6f);
    const float toBrightFor = lookFloat(0.5f, 0.6f);
    const int dim = lookInt(10, 30);
    const int bright = lookInt(200, 230);
    return [=](Station& oven) {
        Part& fire = oven.addPart("T36_OvenFire1.png", {.z = 0, .name = kFire});
        decor::loopFrames(fire, "T36_OvenFire%d.png", 1, kLoopFrames, kFrameSeconds);
        fire.run(forever(fadeTo(toDimFor, dim), fadeTo(toBrightFor, bright)));
    };
}

// The baked look comes over the raw one from three tenths of the way in over three.
void bakeMoonFill(Station& oven, float seconds) {
    anim::brownOver(oven, seconds, {.rawFrom = 1, .rawFor = 0, .cookedFrom = 0.3f, .cookedFor = 0.3f});
}

// Left in the oven, it burns, and the burnt cake throbs a little smaller and back, to a size and at a pace drawn once.
void burnMoonFill(Station& oven, float seconds) {
    anim::scorchHalf(oven, seconds);
    for (Part* burnt : oven.parts(kTagBurnt)) decor::beat(*burnt, {lookFloat(0.98f, 0.99f), 1}, {0.1f, 0.15f}, false);
}

// The sauce lies in a ring over the moon fill, the kiwi slices beside it, and the rose on top. The moon fill grows in,
// and wobbles, about a point three quarters of the way up its plate's picture; the sauce spreads from a point left of
// the middle and high on the moon fill, where the bottle pours it.
const PartRows kMoonFillPlateParts{
    {"T36_MoonFillPlate2.png", {.tag = kMoonFillLayer, .anchor = {0.5, 0.75}}},
    {"T36_MoonFillPlate3.png", {.tag = kSauceLayer, .anchor = {0.4, 0.75}}},
    {"T36_MoonFillPlate4.png", {.tag = kKiwiLayer}},
    {"T36_MoonFillPlate6.png", {.tag = kKiwiLayer}},
    {"T36_MoonFillPlate5.png", {.tag = kRoseLayer}},
};

const PartRows kChocoOvenParts{
    {"T36_ChocoOven2.png", {.tag = kTagRaw}},
    {"T36_ChocoOven3.png", {.tag = kTagCooked}},
    {"T36_ChocoOven4.png", {.tag = kTagBurnt}},
    {"T36_ChocoOven5.png", {.z = 3, .hidden = true, .name = kDoor}},
    {"T36_ChocoOven6.png", {.z = 4, .hidden = true, .name = kGlow}},
};

// The door shuts on the chocolate as it goes in and its window glows while it bakes; it opens again on the baked
// chocolate.
void bakeChoco(Station& oven, float seconds) {
    playSound(kDoorSound);
    anim::brownOver(oven, seconds, {.rawFrom = 0.4f, .rawFor = 0.2f, .cookedFrom = 0.2f, .cookedFor = 0.4f});
    Part& door = oven.part(kDoor);
    door.stopAllActions();
    door.setOpacity(255);
    door.setVisible(true);
    Part& glow = oven.part(kGlow);
    glow.stopAllActions();
    glow.setOpacity(0);
    glow.setVisible(true);
    decor::flickerAtRandomPace(glow, kOvenGlow);
}

void openChocoOven(Station& oven) {
    playSound(kDoorSound);
    restChocoOven(oven);
}

void restChocoOven(Station& oven) {
    for (const char* name : {kDoor, kGlow}) {
        Part& part = oven.part(name);
        part.stopAllActions();
        part.setVisible(false);
    }
}

// The cream swirls over the chocolate, and the berries sit on both: ten strawberries and thirteen blueberries. The
// chocolate swells up from low in the bowl, and the cream swings on about its tip, a little right of the middle.
const PartRows kChocoBowlParts{
    {"T36_ChocoBowl2.png", {.tag = kChocoLayer, .anchor = {0.55f, 0.25f}}},
    {"T36_ChocoBowl3.png", {.tag = kCreamLayer, .anchor = {0.6f, 0.7f}}},
    {"T36_ChocoBowl%d.png", 4, 13, {.tag = kStrawberryLayer}},
    {"T36_ChocoBowl%d.png", 14, 26, {.tag = kBlueberryLayer}},
};

}  // namespace r36
