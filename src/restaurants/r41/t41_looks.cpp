#include "restaurants/r41/t41_looks.h"

#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r41 {

namespace {

constexpr const char* kGlow = "Glow";
// The fire that burns under the grills and the rice pot from the start.
constexpr int kTagFire = 1212;
// The vapour that the boiling noodles give off.
constexpr int kTagBoiling = 1207;
static_assert(clearOfFoundationTags({kTagFire, kTagBoiling}));
constexpr const char* kLit = "Lit";
constexpr const char* kLid = "Lid";
constexpr const char* kWater = "Water";
constexpr const char* kPress = "Press";
constexpr const char* kJuice = "Juice";
constexpr const char* kFruit = "Fruit";
constexpr const char* kDeer = "Deer";
constexpr const char* kLoad = "Load";

// The deer waits beyond the right edge of the widest screen, walks along the ledge behind the customers to the end of
// the counter past the last seat, and walks on beyond the left edge; its hooves stand on the ledge.
constexpr const char* kDeerRig = "T41_Deer.skel";
constexpr const char* kFullBox = "FullBox";
constexpr int kDeerZ = 5;
constexpr float kDeerHalfWidth = 90;
constexpr float kLedge = 388;
constexpr Vec2 kDeerWaits{1136 + decor::kBesideWidth + kDeerHalfWidth, kLedge};
constexpr Vec2 kDeerStops{1087, kLedge};
constexpr Vec2 kDeerGone{-decor::kBesideWidth - kDeerHalfWidth, kLedge};
constexpr float kWalkInSeconds = 1.0f;
// The deer stays by the basket this long once the fruit is in.
constexpr float kLingerSeconds = 1.0f;
// The box slides from the deer's back into the basket, over this long, and stands in it until the fruit is in.
constexpr float kUnloadSlide = 1.0f;
// Where the box's bottom left corner stands in the kitchen: on the deer's back where it stops, and in the basket.
constexpr Vec2 kLoadOnBack{1057, 465};
constexpr Vec2 kLoadInBasket{986, 33};
// The bell swings this far either way while it calls, a beat at a time.
constexpr float kBellSwing = 10;
constexpr float kBellBeat = 0.1f;

// The box is drawn on the bell, which stands at its home while the deer unloads.
Vec2 onBell(const Station& bell, Vec2 inKitchen) {
    const Size size = bell.size();
    return inKitchen - bell.slot().at + Vec2{bell.anchor().x * size.width, bell.anchor().y * size.height};
}

// The bell's dress puts it in the kitchen, behind the customers.
Rig* deerOf(Kitchen& kitchen) {
    for (Node* child : kitchen.children()) {
        if (child->name() == kDeer) return static_cast<Rig*>(child);
    }
    return nullptr;
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T41_Bg.png", kScreenCenter);
    kitchen.addScenery("T41_Counter.png", kScreenCenter, 1);
    // On the end of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T41_LogBench.png", {}, 2), false, 118);
    // Fireflies glow and drift in a jar at the left end.
    MSSprite& jar = kitchen.addScenery("T41_Jar.png", {}, 2);
    Clip& glass = decor::window(jar, "T41_JarGlass.png", jar.size().center(), 1);
    decor::addParticles(glass, "T41_JarFireflies.plist", {0, 10});
    createTPSprite(&jar, "T41_JarFront.png", jar.size().center(), 2);
    decor::besideTheScreen(jar, true, 300 - jar.size().height / 2);
}

void addNoodleTop(Kitchen& kitchen) {
    kitchen.addScenery("T41_NoodleTop.png", {262, 215}, 1);
}

void addComboTop(Kitchen& kitchen) {
    kitchen.addScenery("T41_ComboTop.png", {676.5f, 215}, 1);
}

void addJuiceTop(Kitchen& kitchen) {
    kitchen.addScenery("T41_JuiceTop.png", {950, 215}, 1);
}

const PartRows kNoodlePlateParts{
    {"T41_NoodlePlate2.png", {.tag = kNoodleLayer}},
    {"T41_NoodlePlate3.png", {.tag = kBbqLayer, .z = 2}},
    {"T41_NoodlePlate4.png", {.tag = kVegLayer, .z = 2}},
};

const PartRows kBoilerParts{
    {"T41_Boiler2.png", {.tag = kTagRaw}},
    {"T41_Boiler3.png", {.tag = kTagCooked}},
};

void dressBoiler(Station& boiler) {
    boiler.addPart("T41_BoilerWater1.png", {.z = 0, .name = kWater, .idles = true});
    boiler.addPart("T41_Boiler4.png", {.z = 3, .hidden = true, .name = kLid});
    boiler.addSteamAndSmoke(boiler.center() + Vec2{0, 10}, 0.8f);
    boiler.addEmitter("RE_KQ2_T41Noodle.plist", {.tag = kTagBoiling, .at = boiler.center() + Vec2{0, 16}, .z = 1});
}

// The boiler stands open until it boils: its lid swings on from above a twentieth of the way in, turning down from 30
// degrees, and is off again, tipped back by 10, by nineteen twentieths. The boiler squashes tall, wide and back as the
// noodles go in, a twentieth of the time each step, stands still through seven tenths of it, and squashes wide, tall
// and back as they are done.
constexpr Vec2 kBoilerLidOff{13, 47};
constexpr float kBoilerLidTurn = 30;
constexpr float kBoilerLidTurnBack = 10;

void boil(Station& boiler, float seconds) {
    // The water boils in frames, giving off its vapour; the steam rises only from the noodles once they are up.
    boiler.stopEmitter(kTagSteam);
    boiler.startEmitter(kTagBoiling);
    anim::brown(boiler, seconds);
    const float own = boiler.slot().scale;
    const float step = seconds * 0.05f;
    const auto to = [own, step](float x, float y) { return scaleTo(step, own * x, own * y); };
    boiler.run(sequence(to(0.9f, 1.1f), to(1.1f, 0.9f), to(1, 1), delay(seconds * 0.7f), to(1.1f, 0.9f), to(0.9f, 1.1f),
                        to(1, 1)));
    anim::putOn(
        boiler.part(kLid), seconds - step,
        {.from = step, .off = kBoilerLidOff, .turn = kBoilerLidTurn, .seconds = step, .turnBack = kBoilerLidTurnBack});
    anim::play(boiler.parts(kTagRaw), forever(anim::sizzle()));
    decor::loopFrames(boiler.part(kWater), "T41_BoilerWater%d.png", 1, 3, 0.15f);
}

// Each plate of noodles that the boiler gives bounces, and the boiler squashes wider and lower, then taller and
// narrower, and back, 0.1 s each.
Hook servedFrom(int boiler) {
    return [boiler](Station& plate) {
        TapEffect(&plate);
        if (Station* from = plate.kitchen().station(boiler)) anim::squash(*from, {{1.07f, 0.92f}, {0.92f, 1.07f}});
    };
}

// The water settles once the noodles are up, and steam rises from them while they are fresh.
void noodlesReady(Station& boiler) {
    boiler.stopEmitter(kTagBoiling);
    anim::rest(boiler.parts(kTagRaw));
    boiler.part(kWater).rest();
    boiler.startEmitter(kTagSteam);
}

namespace {

// The food lies on the grate in four pieces, raw, browned and charred, from its back to its front; each throbs about
// a pivot of its own, higher for the pieces further back.
constexpr int kGrillPieces = 4;
constexpr Vec2 kGrillPivots[kGrillPieces] = {{0.5f, 0.75f}, {0.5f, 0.55f}, {0.5f, 0.45f}, {0.5f, 0.3f}};

PartRows grillPieces(const char* pattern) {
    PartRows rows;
    int number = 2;
    for (int tag : {kTagRaw, kTagCooked, kTagBurnt}) {
        for (Vec2 pivot : kGrillPivots) {
            rows.emplace_back(pattern, number, number, PartStyle{.tag = tag, .anchor = pivot});
            ++number;
        }
    }
    return rows;
}

}  // namespace

const PartRows kBbqGrillParts = grillPieces("T41_BbqGrill%d.png");
const PartRows kVegGrillParts = grillPieces("T41_VegGrill%d.png");

// The coals glow under the grate, nearly out and bright by turns, each grill at a depth and pace of its own, and
// flames and sparks rise from them from the start, under the food.
void dressGrill(Station& grill, float fireScale) {
    Part& glow = grill.addPart("T41_GrillGlow.png", {.z = 0, .name = kGlow});
    decor::flickerAtRandomPace(glow, {.dim = {10, 30}, .bright = {200, 230}, .seconds = {0.5f, 0.6f}});
    for (const char* fire : {"RE_KQ2T41_GrillParticle2.plist", "RE_KQ2_T25GrillFire.plist"}) {
        grill.addEmitter(fire, {.tag = kTagFire, .at = grill.center(), .z = 0, .scale = fireScale, .running = true});
    }
    grill.addSteamAndSmoke(grill.center() + Vec2{0, 16}, 0.85f);
}

void dressVegGrill(Station& grill) {
    dressGrill(grill, 1);
}

void dressBbqGrill(Station& grill) {
    dressGrill(grill, 0.85f);
}

// The food on the grate throbs a little smaller and back while it grills, each grill at a pace of its own, and browns
// from three tenths of the way in to six, without steam; burning, it throbs more faintly.
constexpr std::pair<float, float> kThrobSeconds{0.1f, 0.2f};
constexpr anim::Browning kGrillBrowning{.rawFrom = 0.6f, .rawFor = 0, .cookedFrom = 0.3f, .cookedFor = 0.3f};

void grill(Station& grill, float seconds) {
    grill.stopEmitter(kTagSteam);
    anim::brownOver(grill, seconds, kGrillBrowning);
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* food : grill.parts(tag)) decor::beat(*food, {0.98f, 1}, kThrobSeconds, false);
    }
}

void burnOnGrill(Station& grill, float seconds) {
    anim::scorchHalf(grill, seconds);
    for (Part* food : grill.parts(kTagBurnt)) decor::beat(*food, {0.99f, 1}, kThrobSeconds, false);
}

void squashCombo(Station& plate) {
    if (!plate.isActing()) anim::squash(plate, {{0.8f, 1.2f}, {1.2f, 0.8f}}, 0.15f);
}

// Rice lies over the meat and under the fish, whose tail reaches over its leaves; the chips lie over everything.
const PartRows kComboPlateParts{
    {"T41_ComboPlate2.png", {.tag = kMeatLayer}},
    {"T41_ComboPlate3.png", {.tag = kFishLayer, .z = 3}},
    {"T41_ComboPlate4.png", {.tag = kRiceLayer, .z = 2}},
    {"T41_ComboPlate%d.png", 5, 8, {.tag = kChipsLayer, .z = 4}},
};

// The meat and the fish bake as two pieces on the shelf, under the door's glass.
void dressOven(Station& oven) {
    for (const char* raw : {"T41_Oven4.png", "T41_Oven6.png"}) {
        oven.addPart(raw, {.tag = kTagRaw, .z = 0, .hidden = true});
    }
    for (const char* cooked : {"T41_Oven5.png", "T41_Oven7.png"}) {
        oven.addPart(cooked, {.tag = kTagCooked, .z = 0, .hidden = true});
    }
    oven.addPart("T41_OvenGlass.png", {.z = 0});
    oven.addPart("T41_Oven2.png", {.z = 1, .hidden = true, .name = kGlow});
    oven.addPart("T41_Oven3.png", {.z = 2, .hidden = true, .name = kLit});
    oven.addSteamAndSmoke(oven.center() + Vec2{0, 50}, 0.8f);
}

// The meat and fish go in raw and brown behind the glass from a twentieth of the bake to its end; the raw fade out over
// its last tenth.
constexpr anim::Browning kOvenBrowning{.rawFrom = 0.9f, .rawFor = 0.1f, .cookedFrom = 0.05f, .cookedFor = 0.95f};

// The oven is lit while it bakes, its lamp on and its window warm, and cold again once the food is out. The fire behind
// the door flickers meanwhile: from nothing it glows up and then down and up by turns, to brightnesses and at a pace
// drawn for each bake.
void bake(Station& oven, float seconds) {
    anim::brownOver(oven, seconds, kOvenBrowning);
    oven.part(kLit).setVisible(true);
    Part& glow = oven.part(kGlow);
    glow.rest();
    glow.setVisible(true);
    glow.setOpacity(0);
    decor::flickerAtRandomPace(glow, {.dim = {250, 255}, .bright = {50, 70}, .seconds = {0.4f, 0.45f}});
    glow.run(sequence(delay(seconds), hide()));
}

// Every tap on the oven squashes it, in place of the bounce of other stations.
void squashOven(Station& oven) {
    anim::squash(oven, {{1.07f, 0.92f}, {0.92f, 1.07f}});
}

void restOven(Station& oven) {
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* food : oven.parts(tag)) {
            food->rest();
            food->setVisible(false);
        }
    }
    Part& glow = oven.part(kGlow);
    glow.rest();
    glow.setVisible(false);
    oven.part(kLit).setVisible(false);
}

const PartRows kRiceCookerParts{
    {"T41_RiceCooker2.png", {.tag = kTagRaw}},
    {"T41_RiceCooker3.png", {.tag = kTagCooked}},
    {"T41_RiceCooker4.png", {.tag = kTagBurnt}},
};

// The stove's fire burns under the pot from the start, whether the rice boils or not. Bubbles rise through the raw
// rice and steam curls off the cooked rice in frames, a tenth of a second each, without end.
constexpr const char* kRiceBubbles = "RiceBubbles";
constexpr const char* kRiceSteam = "RiceSteam";
constexpr int kRiceFrames = 11;
constexpr float kRiceFrameSeconds = 0.1f;

void dressRiceCooker(Station& cooker) {
    for (Part* raw : cooker.parts(kTagRaw)) {
        Part& bubbles = raw->addPart("T41_RiceBubbles1.png", {.name = kRiceBubbles, .idles = true});
        decor::loopFrames(bubbles, "T41_RiceBubbles%d.png", 1, kRiceFrames, kRiceFrameSeconds);
    }
    for (Part* cooked : cooker.parts(kTagCooked)) {
        Part& steam = cooked->addPart("T41_RiceSteam1.png", {.name = kRiceSteam, .idles = true});
        decor::loopFrames(steam, "T41_RiceSteam%d.png", 1, kRiceFrames, kRiceFrameSeconds);
    }
    cooker.addEmitter("RE_KQ2_T41CookerFire.plist", {.tag = kTagFire, .at = {75, 14}, .z = 0, .running = true});
    cooker.addPart("T41_RiceCooker5.png", {.z = 3, .hidden = true, .name = kLid});
    cooker.addSteamAndSmoke(cooker.center() + Vec2{0, 30}, 0.8f);
}

// The steam rises from the rice only while it boils.
void riceReady(Station& cooker) {
    cooker.stopEmitter(kTagSteam);
}

// Between boils the pot holds raw rice, still: the bubbles rise through it only once it boils.
void riceAtRest(Station& cooker) {
    for (Part* raw : cooker.parts(kTagRaw)) {
        raw->setOpacity(255);
        raw->setVisible(true);
        raw->part(kRiceBubbles).setOpacity(0);
    }
}

// Left to burn, the rice's curls of steam fade with it.
void burnRice(Station& cooker, float seconds) {
    anim::scorchHalf(cooker, seconds);
    for (Part* cooked : cooker.parts(kTagCooked)) {
        cooked->part(kRiceSteam).run(sequence(delay(seconds / 2), fadeOut(seconds / 2)));
    }
}

// The pot squashes, throbs lower and squashes back while the rice boils, and the rice turns from three tenths of the
// way in. The lid goes on a twentieth of the way in and comes off again by nineteen twentieths.
constexpr anim::Browning kRiceBrowning{.rawFrom = 0.7f, .rawFor = 0.2f, .cookedFrom = 0.3f, .cookedFor = 0.4f};
constexpr float kLidShare = 0.05f;
constexpr Vec2 kLidOff{25, 25};
constexpr float kLidTurn = 30;

// The bubbles go with the raw rice and the steam comes with the cooked.
void cookRice(Station& cooker, float seconds) {
    anim::steamFrom(cooker, seconds * kLidShare);
    anim::brownOver(cooker, seconds, kRiceBrowning);
    for (Part* raw : cooker.parts(kTagRaw)) {
        Part& bubbles = raw->part(kRiceBubbles);
        bubbles.setOpacity(255);
        bubbles.run(sequence(delay(seconds * kRiceBrowning.rawFrom), fadeOut(seconds * kRiceBrowning.rawFor)));
    }
    for (Part* cooked : cooker.parts(kTagCooked)) {
        Part& steam = cooked->part(kRiceSteam);
        steam.setOpacity(0);
        steam.run(sequence(delay(seconds * kRiceBrowning.cookedFrom), fadeIn(seconds * kRiceBrowning.cookedFor)));
    }
    // The tap's squash gives way to the cooker's own, so the boil throbs on from where that squash ends.
    cooker.stopAction(kActionSettling);
    anim::wobble(cooker, {.step = seconds * 0.05f, .throbbing = seconds * 0.75f});
    const float lid = seconds * kLidShare;
    anim::putOn(cooker.part(kLid), seconds - lid, {.from = lid, .off = kLidOff, .turn = kLidTurn, .seconds = lid});
}

const PartRows kGlassParts{
    {"T41_Glass2.png", {.tag = kRaspberryLayer, .fills = true}},
    {"T41_Glass3.png", {.tag = kOrangeLayer, .fills = true}},
    {"T41_Glass4.png", {.tag = kKiwiLayer, .fills = true}},
    {"T41_Glass5.png", {.z = 2}},
    {"T41_Glass6.png", {.tag = kRaspberryLayer, .z = 3}},
    {"T41_Glass7.png", {.tag = kOrangeLayer, .z = 3}},
    {"T41_Glass8.png", {.tag = kKiwiLayer, .z = 3}},
};

const PartRows kHoldingParts{
    {"T41_Holding2.png", {.tag = kRaspberryLayer}},
    {"T41_Holding3.png", {.tag = kOrangeLayer}},
    {"T41_Holding4.png", {.tag = kKiwiLayer}},
};

void dressJuicer(Station& juicer) {
    juicer.addPart("T41_JuicerJuice1.png", {.z = 1, .hidden = true, .name = kJuice});
    juicer.addParts("T41_JuicerFruit%d.png", 1, 8, {.z = 1, .hidden = true, .name = kFruit});
    juicer.addPart("T41_Juicer2.png", {.z = 2, .name = kPress});
}

// The fruit drops into the drum piece after piece, a hundredth of a second apart, each from a little to the right
// and 80 to 100 points above, in a twentieth of the press, and is gone into it; the juice comes up in the drum over
// seven tenths of the press and ripples in two frames, a tenth of a second each. The press comes down on the fruit and
// the machine shakes, 3 % smaller and back, as it squeezes.
constexpr float kFruitStagger = 0.01f;
constexpr float kFruitRight = 10;
constexpr std::pair<int, int> kFruitAbove{80, 100};

void press(Station& juicer, float seconds) {
    float wait = 0;
    for (Part* fruit : juicer.parts(kFruit)) {
        fruit->rest();
        fruit->setVisible(false);
        const Vec2 home = fruit->position();
        fruit->setPosition(home +
                           Vec2{kFruitRight, static_cast<float>(lookInt(kFruitAbove.first, kFruitAbove.second))});
        fruit->run(sequence(delay(wait), show(), moveTo(seconds * 0.05f, home), hide()));
        wait += kFruitStagger;
    }
    Part& juice = juicer.part(kJuice);
    juice.rest();
    juice.setVisible(true);
    juice.setOpacity(0);
    juice.run(fadeIn(seconds * 0.7f));
    decor::loopFrames(juice, "T41_JuicerJuice%d.png", 1, 2, 0.1f);
    Part& pressing = juicer.part(kPress);
    pressing.rest();
    pressing.run(sequence(moveBy(0.1f, {0, -14}), delay(std::max(seconds - 0.2f, 0.f)), moveBy(0.1f, {0, 14})));
    const float own = juicer.slot().scale;
    juicer.run(forever(scaleTo(0.07f, 0.97f * own), scaleTo(0.07f, own)));
}

void restJuicer(Station& juicer) {
    juicer.part(kPress).rest();
    Part& juice = juicer.part(kJuice);
    juice.rest();
    juice.setVisible(false);
    anim::standStill(juicer);
}

void dressBell(Station& bell) {
    Rig& deer = decor::addRig(bell.kitchen(), kDeerRig, kDeerWaits, kDeerZ, "Idle");
    deer.setName(kDeer);
    deer.setVisible(false);
    bell.addPart("T41_DeerLoad.png", {.at = onBell(bell, kLoadOnBack), .z = 3, .hidden = true, .name = kLoad});
}

void shakeBell(Station& bell) {
    bell.stopAllActions();
    bell.run(forever(moveBy(kBellBeat, {0, 20}), rotateTo(kBellBeat, kBellSwing), rotateTo(kBellBeat, 0),
                     rotateTo(kBellBeat, -kBellSwing), rotateTo(kBellBeat, 0), rotateTo(kBellBeat, kBellSwing),
                     rotateTo(kBellBeat, 0), rotateTo(kBellBeat, -kBellSwing), rotateTo(kBellBeat, 0),
                     moveBy(kBellBeat, {0, -20})));
}

void stillBell(Station& bell) {
    bell.stopAllActions();
    anim::standStill(bell);
}

// The deer walks in with its load on its back, waits while the box slides into the basket and a second more, until the
// fruit is in, lingers, and walks off to the left.
void fetchFruit(Station& bell, float unloadSeconds, float awaySeconds) {
    stillBell(bell);
    Rig* deer = deerOf(bell.kitchen());
    if (!deer) return;
    Part& load = bell.part(kLoad);
    load.rest();
    const float wait = unloadSeconds - kWalkInSeconds;
    const float walkOut = std::max(awaySeconds - unloadSeconds - kLingerSeconds, 0.1f);
    const auto plays = [](const char* animation, bool loaded) {
        return callWith([=](Node& node) {
            auto& rig = static_cast<Rig&>(node);
            rig.setAnimation(0, animation, true);
            rig.setSlotVisible(kFullBox, loaded);
        });
    };
    deer->stopAllActions();
    deer->run(sequence(place(kDeerWaits), plays("Walk", true), show(), moveTo(kWalkInSeconds, kDeerStops),
                       plays("Idle", false), delay(wait + kLingerSeconds), plays("Walk", false),
                       moveTo(walkOut, kDeerGone), hide(), plays("Idle", true), place(kDeerWaits)));
    const float slide = std::min(kUnloadSlide, wait);
    load.run(sequence(delay(kWalkInSeconds), show(), moveTo(slide, onBell(bell, kLoadInBasket)), delay(wait - slide),
                      hide(), place(onBell(bell, kLoadOnBack))));
}

}  // namespace r41
