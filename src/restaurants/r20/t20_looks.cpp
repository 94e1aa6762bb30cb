#include "restaurants/r20/t20_looks.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/screen.h"

using namespace engine;

namespace r20 {

namespace {

constexpr const char* kJug = "Jug";
constexpr const char* kSwirl = "Swirl";
constexpr const char* kFruit = "Fruit";
constexpr const char* kGlow = "Glow";
constexpr const char* kBatter = "Batter";
constexpr const char* kBaked = "Baked";
constexpr const char* kLidUp = "LidUp";
constexpr const char* kLidShut = "LidShut";
constexpr const char* kLid = "Lid";
constexpr const char* kWater = "Water";
constexpr const char* kPaneer = "Paneer";
constexpr const char* kChicken = "Chicken";
constexpr const char* kGarnish = "Garnish";
constexpr const char* kChutney = "Chutney";
constexpr const char* kTikki = "Tikki";
constexpr float kBoilPulse = 0.1f;

// The sticks fan out over the coals, the outer ones leaning towards the middle.
constexpr std::array<float, 4> kStickTilt{5, 0, -5, -8};

// The parts of the food that the stick holds.
Parts skewered(const Station& stick, int tag) {
    return anim::named(stick.parts(tag), stick.holds(kPaneerOnStick) ? kPaneer : kChicken);
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T20_Bg.png", kScreenCenter);
    kitchen.addScenery("T20_Counter.png", kScreenCenter, 1);
    // On the end of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T20_BrassPots.png", {}, 2), true, 118);

    // Each string of the hanging at the left swings at a pace of its own, to a new angle every time.
    MSSprite& bar = kitchen.addBackdrop("T20_HookBar.png", {-71, 352}, 2);
    constexpr std::array<float, 5> kStrandTops{0.129f, 0.314f, 0.5f, 0.686f, 0.871f};
    for (size_t strand = 0; strand < kStrandTops.size(); ++strand) {
        MSSprite& piece = decor::overlay(bar, format("T20_Hanging%d.png", static_cast<int>(strand) + 1));
        decor::hinged(piece, {kStrandTops[strand], 0.938f});
        const float swing = lookFloat(0.5f, 1);
        piece.run(forever(callWith([swing](Node& self) { self.run(rotateTo(swing, lookFloat(-10, 10))); }),
                          delay(swing), rotateTo(swing, 0)));
    }

    // The snow falls inside the glass of the globe at the right.
    MSSprite& globe = kitchen.addScenery("T20_Globe.png", {}, 6);
    Clip& glass = decor::window(globe, "T20_GlobeGlass.png", globe.size().center(), 1);
    ParticleSystem& snow = decor::addParticles(glass, "KQ2T19_SnowParticle.plist", {0, 64});
    snow.setPositionVariance({50, 4});
    snow.setTotalParticles(16);
    createTPSprite(&globe, "T20_GlobeShine.png", globe.size().center(), 2);
    decor::besideTheScreen(globe, false, 295 - globe.size().height / 2);
}

// The coals glow brighter and dimmer, a quarter of a second at one glow and a quarter of a second to the next, with
// flames and sparks over them.
void lightCoals(MSSprite& bed) {
    decor::glimmer(decor::overlay(bed, "T20_GrillGlow.png"), 0.25f, 200, 0.25f);
    Clip& coals = decor::window(bed, "T20_GrillGlow.png", bed.size().center(), 2);
    for (const char* file :
         {"KQ2T20_ParticleGrill1.plist", "KQ2T20_ParticleGrill2.plist", "KQ2T20_GrillParticle.plist"}) {
        decor::addParticles(coals, file, {});
    }
}

// The jug of the mixer shakes while the blades whirl the raspberries.
void dressMixer(Station& mixer) {
    Part& jug = mixer.addPart("T20_Mixer2.png", {.name = kJug});
    decor::loopFrames(jug.addPart("T20_MixerSwirl1.png", {.hidden = true, .name = kSwirl}), "T20_MixerSwirl%d.png", 1,
                      6, 0.05f);
    constexpr int kFirstBerry = 3;
    constexpr int kLastBerry = 10;
    jug.addParts("T20_Mixer%d.png", kFirstBerry, kLastBerry, {.name = kFruit});
}

namespace {

// A raspberry whirls round its place, 5 points each way, each of its four curves taking `seconds`.
Action whirl(Vec2 at, float seconds) {
    const auto curve = [at, seconds](Vec2 first, Vec2 second, Vec2 end) {
        return bezierTo(seconds, at + first, at + second, at + end);
    };
    return forever(curve({5, 0}, {-5, 0}, {0, 5}), curve({0, 5}, {0, -5}, {-5, 0}), curve({-5, 0}, {5, 0}, {0, -5}),
                   curve({0, -5}, {0, 5}, {5, 0}));
}

}  // namespace

// The jug shrinks to nine tenths as it empties, and the mixer hums. The raspberries whirl round in it, each at a pace
// of its own, and are blended away: they shrink to three tenths and fade out over the run.
void whirlMixer(Station& mixer, float seconds) {
    Part& jug = mixer.part(kJug);
    jug.restart();
    jug.run(scaleTo(seconds, 0.9f));
    // The drink swirls in it while it blends.
    for (Part* swirl : jug.parts(kSwirl)) swirl->run(anim::showFor(0, seconds));
    for (Part* berry : jug.parts(kFruit)) {
        berry->restart();
        berry->setOpacity(255);
        berry->run(scaleTo(seconds, 0.3f));
        berry->run(fadeTo(seconds, 0));
        berry->run(whirl(berry->position(), 0.15f + 0.08f * lookFloat(0, 1)));
    }
    const float home = mixer.slot().scale;
    mixer.run(forever(scaleTo(0.07f, home * 1.02f), scaleTo(0.07f, home)));
}

// The mixer stands still; the raspberries that it blended are gone from the jug.
void restMixer(Station& mixer) {
    anim::restMachine(mixer);
    for (Part* berry : mixer.part(kJug).parts(kFruit)) berry->setOpacity(0);
    anim::hide(mixer.part(kJug).parts(kSwirl));
}

// The drink, its ice and its straw grow in as the glass fills; the nine pieces on top drop in after.
const PartRows kGlassParts{
    {"T20_Glass%d.png", 2, 3, {.tag = kJuiceLayer}},
    {"T20_Glass%d.png", 4, 11, {.tag = kJuiceLayer, .name = kGarnish}},
    {"T20_Glass12.png", {.tag = kJuiceLayer}},
    {"T20_Glass13.png", {.tag = kJuiceLayer, .name = kGarnish}},
};

Hook squashBy(float a, float b) {
    return [=](Station& station) { anim::squash(station, {{a, b}, {b, a}}, 0.15f); };
}

// The chutney is on the plate at once, under the tikkis that drop into it one after another, the first at once.
void layTikkis(Station& plate) {
    squashBy(0.8f, 1.2f)(plate);
    plate.part(kChutney).restart();
    anim::enter(plate.parts(kTikki), kTikkiOn);
}

void garnishGlass(Station& glass) {
    anim::squash(glass, {{0.8f, 1.2f}, {1.2f, 0.8f}}, 0.15f);
    anim::enter(glass.parts(kGarnish),
                anim::forSlot({.from = {0, 40}, .seconds = 0.15f, .wait = 0.05f, .stagger = 0.03f}, glass));
}

namespace {

// Each piece in turn grows with a spring while it hops and rocks to `turn` degrees, then the other way and back.
void wobbleOn(const Parts& parts, float turn, float height, float seconds, float stagger) {
    float wait = 0;
    for (Part* part : parts) {
        part->restart();
        const float own = part->style().scale;
        const float step = seconds / 3;
        const float rest = part->rotation();
        part->setScale(0);
        part->run(sequence(
            delay(wait),
            together(scaleTo(seconds, own).eased(Ease::BackOut), jumpBy(seconds, {}, height),
                     sequence(rotateTo(step, rest + turn), rotateTo(step, rest - turn), rotateTo(step, rest)))));
        wait += stagger;
    }
}

}  // namespace

// Only the kebab that the plate took comes onto it, its pictures 0.01 s apart.
void wobbleKebab(Station& plate) {
    for (int kebab : {kPaneerLayer, kChickenLayer}) {
        if (plate.holds(kebab)) wobbleOn(plate.parts(kebab), -10, 30, 0.4f, 0.01f);
    }
    anim::squash(plate, {{1.2f, 0.8f}, {0.8f, 1.2f}}, 0.15f);
}

void wobbleDip(Station& plate) {
    // A little under 40 points, so that on the back plate it stays under the ledge where the customers stand.
    constexpr float kDipHop = 36;
    float wait = 0;
    for (Part* dip : plate.parts(kDipLayer)) {
        dip->restart();
        const float own = dip->style().scale;
        dip->setScale(0);
        dip->run(sequence(delay(wait), together(sequence(rotateTo(0.1f, -20), rotateTo(0.1f, 20), rotateTo(0.1f, 0)),
                                                jumpBy(0.3f, {}, kDipHop), scaleTo(0.3f, own).eased(Ease::BackOut))));
        wait += 0.03f;
    }
    anim::squash(plate, {{0.8f, 1.2f}, {1.2f, 0.8f}}, 0.15f);
}

// The waffle iron stands open with its lid up; it shuts with a clack over the batter and glows while it bakes.
void dressOven(Station& oven) {
    oven.addPart("T20_Oven3.png", {.hidden = true, .name = kBatter});
    oven.addPart("T20_Oven4.png", {.hidden = true, .name = kBaked});
    oven.addPart("T20_Oven5.png", {.name = kLidUp});
    oven.addPart("T20_Oven6.png", {.hidden = true, .name = kLidShut});
    oven.addPart("T20_Oven2.png", {.hidden = true, .name = kGlow});
    oven.addEmitter(kSteamFile, {.tag = kTagSteam, .at = {70, 70}, .scale = 0.65f});
}

// The batter spreads over the plate in a tenth of a second and the lid comes down on it. Under the lid the batter
// bakes into the waffle over the whole time, and is gone in its last tenth. Its red glow comes up from dark each time
// it bakes, and dims and brightens at a pace drawn for the batch.
void bakeWaffle(Station& oven, float seconds) {
    playSound("OVEN DOOR_TRUCK 2.mp3");
    Part& batter = oven.part(kBatter);
    batter.restart();
    batter.setScale(0);
    batter.run(scaleTo(0.1f, 1));
    batter.run(sequence(delay(0.9f * seconds), fadeOut(0.1f * seconds), hide()));
    Part& baked = oven.part(kBaked);
    baked.restart();
    baked.setOpacity(0);
    baked.run(fadeIn(seconds));
    constexpr float kLidFalls = 0.1f;
    oven.part(kLidUp).run(sequence(delay(kLidFalls), hide()));
    oven.part(kLidShut).run(sequence(delay(kLidFalls), show()));
    Part& glow = oven.part(kGlow);
    glow.restart();
    glow.setOpacity(0);
    glow.run(forever(fadeTo(lookFloat(0.6f, 0.8f), 250), fadeTo(lookFloat(0.6f, 0.8f), 80)));
    oven.startEmitter(kTagSteam);
}

void restOven(Station& oven) {
    oven.stopEmitter(kTagSteam);
    anim::restMachine(oven);
}

// Two waffles and their butter, which slide on one after another.
const PartRows kWafflePlateParts{
    {"T20_WafflePlate%d.png", 2, 4, {.tag = kWaffleLayer}},
};

// Each stick carries paneer or chicken, raw, grilled and burnt, a picture for each piece; the box that loads it picks
// which.
void dressStick(Station& stick) {
    for (const char* food : {kPaneer, kChicken}) {
        const int raw = food == kPaneer ? kPaneerOnStick : kChickenOnStick;
        const int pieces = food == kPaneer ? 4 : 5;
        stick.addParts(format("T20_Stick%sRaw%%d.png", food), 1, pieces, {.tag = raw, .name = food});
        stick.addParts(format("T20_Stick%sReady%%d.png", food), 1, pieces, {.tag = kTagCooked, .name = food});
        stick.addParts(format("T20_Stick%sBurnt%%d.png", food), 1, pieces, {.tag = kTagBurnt, .name = food});
    }
    // The steam and smoke rise tall and narrow from just above the middle of the sticks.
    stick.addSteamAndSmoke(stick.center() + Vec2{0, 10}, 1, 2);
    for (int tag : {kTagSteam, kTagSmoke}) stick.child<ParticleSystem>(tag)->setScale(0.6f, 1.1f);
}

// The pieces swell and shrink by a fiftieth as they grill, setting off for a new size at once and every tenth of a
// second after.
void jitter(Node& piece) {
    decor::every(
        piece, 0, [] { return scaleTo(0.15f, 1 + lookFloat(-0.02f, 0.02f)); }, 0.1f);
}

// The raw pieces pop onto the stick and are gone when it is done; the grilled ones fade in over the whole time.
void grillKebab(Station& stick, float seconds) {
    const int raw = stick.holds(kPaneerOnStick) ? kPaneerOnStick : kChickenOnStick;
    for (Part* piece : stick.parts(raw)) {
        piece->restart();
        piece->setScale(0);
        piece->run(sequence(scaleTo(0.1f, 1).eased(Ease::BackOut), callWith(jitter)));
        piece->run(sequence(delay(seconds), fadeTo(0, 0)));
    }
    for (Part* grilled : skewered(stick, kTagCooked)) {
        grilled->restart();
        grilled->setOpacity(0);
        grilled->run(fadeIn(seconds));
        jitter(*grilled);
    }
    // Laid on the coals with a little push, it settles into its place.
    const float tilt = kStickTilt[static_cast<size_t>(std::clamp(stick.getIndex(), 0, 3))];
    stick.setScale(stick.slot().scale * 1.1f);
    stick.setRotation(-10);
    stick.run(scaleTo(seconds * 0.1f, stick.slot().scale));
    stick.run(rotateTo(seconds * 0.1f, tilt));
}

void scorchKebab(Station& stick, float seconds) {
    for (Part* grilled : skewered(stick, kTagCooked)) {
        grilled->stopAllActions();
        grilled->setVisible(true);
        grilled->setOpacity(255);
        grilled->run(sequence(delay(seconds / 2), fadeOut(seconds / 2), hide()));
    }
    for (Part* burnt : skewered(stick, kTagBurnt)) {
        burnt->restart();
        burnt->setOpacity(0);
        burnt->run(sequence(delay(seconds / 2), fadeIn(seconds / 2)));
    }
}

void layStick(Station& stick) {
    stick.setRotation(kStickTilt[static_cast<size_t>(std::clamp(stick.getIndex(), 0, 3))]);
}

const PartRows kKebabPlateParts{
    {"T20_KebabPlate%d.png", 2, 8, {.tag = kPaneerLayer}},
    {"T20_KebabPlate%d.png", 9, 15, {.tag = kChickenLayer}},
};

// The raw rice swells in the water, turns white and fluffy, and scorches brown if it is left.
const PartRows kBoilerParts{
    {"T20_RiceRaw0.png", {.tag = kTagRaw}},
    {"T20_RiceReady0.png", {.tag = kTagCooked}},
    {"T20_Boiler4.png", {.tag = kTagBurnt}},
};

void dressBoiler(Station& boiler) {
    // Under the rice, and bubbling all the while, though it shows only while the rice cooks.
    decor::loopFrames(boiler.addPart("T20_BoilerWater1.png", {.z = 0, .hidden = true, .name = kWater}),
                      "T20_BoilerWater%d.png", 1, 16, 0.05f);
    boiler.addPart("T20_Boiler5.png", {.z = 2});
    boiler.addPart("T20_Boiler6.png", {.z = 3, .hidden = true, .name = kLid});
    // They rise from the rice, behind the boiler's front.
    boiler.addSteamAndSmoke(boiler.center(), 1, 1);
}

// The raw rice grows into the water over the first twentieth of the time, as the lid swings shut from 60 degrees open,
// and the white rice comes over it; then the boiler squashes and steams. The lid swings off again in the last tenth
// of a second. The boiler bubbles until a fifth of a second before the rice is done, squashes the other way, and
// stands still while the rice waits to be served.
void boilRice(Station& boiler, float seconds) {
    const float start = 0.05f * seconds;
    anim::show(boiler.parts(kWater));
    anim::brownOver(boiler, seconds, {.rawFrom = 1, .rawFor = 0});
    anim::popIn(boiler.parts(kTagRaw), start);
    // Both run their frames from the start, the white rice on until it is served or burnt away.
    for (Part* raw : boiler.parts(kTagRaw)) decor::loopFrames(*raw, "T20_RiceRaw%d.png", 0, 10, 0.05f);
    for (Part* cooked : boiler.parts(kTagCooked)) decor::loopFrames(*cooked, "T20_RiceReady%d.png", 0, 10, 0.05f);
    anim::steamFrom(boiler, start);
    Part& lid = boiler.part(kLid);
    lid.rest();
    const Vec2 shut = lid.position();
    const Vec2 open = shut + Vec2{35, 50};
    lid.setPosition(open);
    lid.setRotation(60);
    lid.run(sequence(delay(start), show(), together(moveTo(0.1f, shut), rotateTo(0.1f, 0))));
    lid.run(sequence(delay(std::max(0.f, seconds - 0.1f)), together(moveTo(0.1f, open), rotateTo(0.1f, 60)), hide()));
    const float home = boiler.slot().scale;
    const auto squash = [home](float a, float b) {
        return sequence(scaleTo(0.1f, home * a, home * b), scaleTo(0.1f, home * b, home * a), scaleTo(0.1f, home));
    };
    const float end = std::max(start, seconds - 0.2f);
    const auto pulses = static_cast<std::uint32_t>(std::max((end - start - 0.3f) / (2 * kBoilPulse), 0.f));
    boiler.run(sequence(delay(start), squash(0.8f, 1.2f),
                        repeat(sequence(scaleTo(kBoilPulse, home + 0.03f), scaleTo(kBoilPulse, home)), pulses)));
    if (end > start)
        boiler.run(sequence(delay(end), callWith([home](Node& node) { node.setScale(home); }), squash(1.2f, 0.8f)));
}

void drainBoiler(Station& boiler) {
    anim::hide(boiler.parts(kWater));
}

void restBoiler(Station& boiler) {
    drainBoiler(boiler);
    boiler.part(kLid).rest();
}

// The three tikkis lie in their chutney in the middle, the rice beside them, the spinach on the rice and the dip in its
// cup at the rim.
const PartRows kCutletPlateParts{
    {"T20_CutletPlate2.png", {.tag = kRiceLayer}},
    {"T20_CutletPlate3.png", {.tag = kTikkiLayer, .name = kTikki}},
    {"T20_CutletPlate%d.png", 9, 10, {.tag = kTikkiLayer, .name = kTikki}},
    // Under the tikkis and the rice, though it comes after them.
    {"T20_CutletPlate11.png", {.tag = kTikkiLayer, .z = 0, .name = kChutney}},
    {"T20_CutletPlate4.png", {.tag = kSpinachLayer}},
    {"T20_CutletPlate%d.png", 6, 8, {.tag = kSpinachLayer}},
    {"T20_CutletPlate5.png", {.tag = kDipLayer}},
};

}  // namespace r20
