#include "restaurants/r18/t18_looks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r18 {

namespace {

constexpr const char* kOil = "Oil";
constexpr const char* kSteam = "Steam";
constexpr const char* kBubble = "Bubble";
constexpr int kBigBubbles = 1211;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T18_Bg.png", kScreenCenter);
    kitchen.addScenery("T18_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T18_MacaronStand.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T18_WaterJar.png", {}, 2), false, 118);
    decor::sway(kitchen.addBackdrop("T18_Lamps.png", {568, 600}, 1), 1.5f, 2.5f);
    // The lanterns hang behind the customers, who walk in and out under them.
    decor::sway(kitchen.addBackdrop("T18_Lantern.png", {-40, 470}, 1), 4, 1.8f);
    decor::sway(decor::mirrored(kitchen.addBackdrop("T18_Lantern.png", {1176, 470}, 1)), 4, 2.1f);
}

// Both pans have hot oil under the food and the front rim over it.
const PartRows kKoftaPanParts{
    {"T18_KoftaOil.png", {.z = 0, .hidden = true, .name = kOil}},
    {"T18_KoftaPan4.png", {.tag = kTagBurnt}},
    {"T18_KoftaPan5.png", {.z = 2}},
};
const PartRows kKebabPanParts{
    {"T18_KebabOil.png", {.z = 0, .hidden = true, .name = kOil}},
    // Each skewer turns about its own middle.
    {"T18_KebabInPanRaw1.png", {.tag = kTagRaw, .anchor = {0.41f, 0.76f}}},
    {"T18_KebabInPanRaw2.png", {.tag = kTagRaw, .anchor = {0.45f, 0.64f}}},
    {"T18_KebabInPanRaw3.png", {.tag = kTagRaw, .anchor = {0.42f, 0.53f}}},
    {"T18_KebabInPanRaw4.png", {.tag = kTagRaw, .anchor = {0.45f, 0.42f}}},
    {"T18_KebabPan3.png", {.tag = kTagCooked}},
    {"T18_KebabPan4.png", {.tag = kTagBurnt}},
    {"T18_KebabPan5.png", {.z = 2}},
};

const LockLook kKoftaPanLock{
    .picture = "T18_KoftaPanLock.png", .at = {{843, 45}, {713, 45}, {587, 45}}, .z = {1, 2, 3}};
const LockLook kKebabPanLock{
    .picture = "T18_KebabPanLock.png", .at = {{294, 167}, {320, 251}, {344, 322}}, .z = {10, 11, 12}, .scaled = true};

// The oil of the pans and the gravy in its pot move in eleven frames, a tenth of a second each, without end.
constexpr int kSimmerFrames = 11;
constexpr float kSimmerFrameSeconds = 0.1f;

// Nine red bubbles swell and burst on the gravy from the start and without end, each of a size and a pace of its own:
// 0.04 to 0.13 s a drawing. Its steam rises thick, forty puffs in full flow.
void dressGravyPot(Station& pot) {
    constexpr int kGravySteamPuffs = 40;
    constexpr std::array<Vec2, 9> kBubbleSpots{
        {{43, 50}, {76, 32}, {84, 48}, {30, 42}, {47, 32}, {64, 49}, {52, 42}, {87, 40}, {67, 38}}};
    decor::simmer(pot, "T18_GravySimmer%d.png", kSimmerFrames, kSimmerFrameSeconds);
    for (const Vec2 spot : kBubbleSpots) {
        const float scale = 0.6f + 0.5f * lookFloat();
        Part& bubble =
            pot.addPart("CmnFryBubble1.png",
                        {.at = spot, .byAnchor = true, .z = 0, .scale = scale, .name = kBubble, .idles = true});
        bubble.setColor({242, 21, 16, 255});
        decor::loopFrames(bubble, "CmnFryBubble%d.png", 1, 15, 0.04f + 0.09f * lookFloat());
    }
    pot.addEmitter(kSteamFile, {.at = {58, 60}, .scale = 0.7f, .running = true}).setTotalParticles(kGravySteamPuffs);
}

// The oil shimmers and bubbles a little from the start, under the food; big bubbles foam over it as it goes in.
Hook dressPan(const char* oil, float steamScale, int steamZ) {
    return [oil, steamScale, steamZ](Station& pan) {
        decor::simmer(pan, oil, kSimmerFrames, kSimmerFrameSeconds);
        // Kept to the oil, which lies a little up and to the left in the pan.
        const Vec2 oil = pan.center() + Vec2{-4, 8};
        constexpr Vec2 kInTheOil{16, 8};
        pan.addEmitter("CMNBubbleMin.plist",
                       {.at = oil + Vec2{16, -7}, .z = 0, .rotation = 10, .narrower = kInTheOil, .running = true});
        pan.addEmitter("CMNBubbleMax.plist",
                       {.tag = kBigBubbles, .at = oil, .z = 2, .rotation = 10, .narrower = kInTheOil});
        pan.addSteamAndSmoke({56, 52}, steamScale, steamZ);
    };
}

// Each kofta lies in the pan on its own, turning about its own middle, and its fried look lies on it and moves with it.
Hook dressKoftaPan() {
    return [oiled = dressPan("T18_KoftaOil%d.png", 0.85f, 1)](Station& pan) {
        oiled(pan);
        constexpr std::array<Vec2, 6> kMiddles{
            {{0.25f, 0.68f}, {0.42f, 0.7f}, {0.59f, 0.67f}, {0.27f, 0.52f}, {0.44f, 0.52f}, {0.59f, 0.51f}}};
        for (int kofta = 0; kofta < std::ssize(kMiddles); ++kofta) {
            Part& raw = pan.addPart(format("T18_KoftaInPanRaw%d.png", kofta + 1),
                                    {.tag = kTagRaw, .anchor = kMiddles[kofta], .hidden = true});
            raw.addPart(format("T18_KoftaInPanReady%d.png", kofta + 1), {.tag = kTagCooked, .hidden = true});
        }
    };
}

namespace {

// The fried looks of a pan, and those that lie on its pieces.
Parts cookedOf(const Station& pan) {
    Parts cooked = pan.parts(kTagCooked);
    for (const Part* raw : pan.parts(kTagRaw)) std::ranges::copy(raw->parts(kTagCooked), std::back_inserter(cooked));
    return cooked;
}

// How the food of a pan goes in and sizzles.
struct Frying {
    Vec2 drop;     // Above where it lands; none for food laid in its place, which sizzles at once.
    float shrunk;  // Its size as it lands.
    int reach;     // How far it sizzles, in points and degrees.
    int turn;
    bool quickWhenInstant;  // It lands faster when it cooks at once.
};
constexpr Frying kKofta{.drop = {0, 50}, .shrunk = 0.85f, .reach = 3, .turn = 4, .quickWhenInstant = true};
constexpr Frying kKebab{.shrunk = 0.8f, .reach = 1, .turn = 2, .quickWhenInstant = false};

// The raw food drops in from above, swells a little and shrinks as it lands, sizzles about where it lies, swells back
// over the middle of the time and fades in the last tenth; the cooked food fades in over the second half.
void fry(Station& pan, float seconds, const Frying& frying) {
    anim::emitFor(pan, kBigBubbles, 0, 0.8f * seconds);
    float wait = 0;
    for (Part* raw : pan.parts(kTagRaw)) {
        raw->restart();
        const Vec2 rest = raw->position();
        raw->setScale(0);
        raw->setPosition(rest + frying.drop);
        const float settle = frying.quickWhenInstant && seconds <= 0.1f ? 0.08f : 0.15f;
        const auto after = [wait, seconds](float share) { return std::max(0.f, share * seconds - wait); };
        const auto sizzle = [rest, frying](Node& node) {
            decor::every(
                node, 0,
                [rest, frying] {
                    const auto nudge = [](int reach) { return static_cast<float>(lookInt(-reach, reach)); };
                    return together(moveTo(0.4f, rest + Vec2{nudge(frying.reach), nudge(frying.reach)}),
                                    rotateTo(0.4f, nudge(frying.turn)));
                },
                0.5f);
        };
        const bool dropped = frying.drop != Vec2{};
        if (!dropped) sizzle(*raw);
        raw->run(sequence(delay(wait), scaleTo(0, 1.05f),
                          together(scaleTo(settle, frying.shrunk), moveTo(settle, rest)),
                          callWith([sizzle, dropped](Node& node) {
                              if (dropped) sizzle(node);
                          }),
                          delay(after(0.3f)), scaleTo(after(0.5f), 1), fadeOut(after(0.1f))));
        wait += 0.02f;
    }
    for (Part* cooked : cookedOf(pan)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->run(sequence(delay(0.5f * seconds), fadeIn(0.4f * seconds)));
    }
    Part& oil = pan.part(kOil);
    oil.restart();
    oil.run(sequence(delay(0.3f * seconds), fadeOut(0.5f * seconds), hide()));
}

}  // namespace

void fryKofta(Station& pan, float seconds) {
    fry(pan, seconds, kKofta);
}

// The fried koftas, which lie on the raw ones, go dark over the second half of the burn time.
void scorchKoftas(Station& pan, float seconds) {
    const Parts cooked = cookedOf(pan);
    for (Part* kofta : cooked) {
        kofta->setVisible(true);
        kofta->setOpacity(255);
    }
    anim::scorchPieces(cooked, pan.parts(kTagBurnt), seconds, 0.5f);
}

// Kebabs fry in bubbling oil without steam.
void fryKebab(Station& pan, float seconds) {
    pan.stopEmitter(kTagSteam);
    fry(pan, seconds, kKebab);
}

Hook squashPlate(float step, float a, float b) {
    return [=](Station& plate) { anim::squash(plate, {{a, b}, {b, a}}, step); };
}

Hook squashAndShade(float step, float a, float b, const Shade& shade) {
    return [squash = squashPlate(step, a, b), shade](Station& plate) {
        // The shadow lies under its food, so it comes first among the layer's parts: the food sets off again as it
        // would without it.
        Parts food = plate.parts(shade.layer);
        std::erase_if(food, [&shade](const Part* part) { return part->name() == shade.name; });
        anim::enter(food, anim::forSlot(shade.entrance, plate));
        anim::enter(plate.parts(shade.name), {.wait = shade.after});
        squash(plate);
    };
}

void ladleGravy(Station& plate) {
    for (Part* gravy : plate.parts(kGravyLayer)) {
        gravy->restart();
        gravy->setScale(0);
        gravy->run(together(
            scaleTo(0.08f, gravy->style().scale), jumpBy(0.2f, {}, 30),
            sequence(rotateTo(0.07f, -20), rotateTo(0.03f, 0), rotateTo(0.02f, 20), delay(0.06f), rotateTo(0.02f, 0))));
    }
    anim::squash(plate, {{0.8f, 1.2f}, {1.2f, 0.8f}}, 0.1f);
}

void dabCream(Station& plate) {
    for (Part* cream : plate.parts(kCreamLayer)) {
        cream->restart();
        const float own = cream->style().scale;
        cream->setScale(0);
        cream->run(sequence(scaleTo(0.1f, 1.5f * own).eased(Ease::InOut), scaleTo(0.1f, own).eased(Ease::InOut)));
    }
    anim::squash(plate, {{0.7f, 1.3f}, {1.3f, 0.7f}}, 0.1f);
}

// The koftas roll onto the plate from 30 points up, 0.02 s apart, each from a turn of its own to none in 0.15 s.
void rollOnKoftas(Station& plate) {
    constexpr std::array<float, 7> kTurns{60, 0, -60, 40, 20, -60, -30};
    float wait = 0;
    std::size_t piece = 0;
    for (Part* kofta : plate.parts(kKoftaLayer)) {
        const Vec2 home = kofta->style().at;
        kofta->restart();
        kofta->setVisible(false);
        kofta->setPosition(home + Vec2{0, 30});
        kofta->setRotation(kTurns[piece++ % kTurns.size()]);
        kofta->run(sequence(delay(wait), show(), together(moveTo(0.15f, home), rotateTo(0.15f, 0))));
        wait += 0.02f;
    }
    anim::squash(plate, {{0.8f, 1.2f}, {1.2f, 0.8f}}, 0.2f);
}

const PartRows kKoftaPlateParts{
    // Each turns about its own middle.
    {"T18_KoftaPiece1.png", {.tag = kKoftaLayer, .anchor = {0.38, 0.61}}},
    {"T18_KoftaPiece2.png", {.tag = kKoftaLayer, .anchor = {0.53, 0.62}}},
    {"T18_KoftaPiece3.png", {.tag = kKoftaLayer, .anchor = {0.65, 0.54}}},
    {"T18_KoftaPiece4.png", {.tag = kKoftaLayer, .anchor = {0.33, 0.46}}},
    {"T18_KoftaPiece5.png", {.tag = kKoftaLayer, .anchor = {0.48, 0.49}}},
    {"T18_KoftaPiece6.png", {.tag = kKoftaLayer, .anchor = {0.61, 0.39}}},
    {"T18_KoftaPiece7.png", {.tag = kKoftaLayer, .anchor = {0.45, 0.35}}},
    {"T18_KoftaPlate3.png", {.tag = kCucumberLayer}},
    {"T18_KoftaPlate%d.png", 6, 9, {.tag = kCucumberLayer}},
    {"T18_KoftaPlate4.png", {.tag = kCherryLayer}},
    {"T18_KoftaPlate%d.png", 10, 13, {.tag = kCherryLayer}},
    {"T18_KoftaPlate5.png", {.tag = kCreamLayer}},
};
const PartRows kKebabPlateParts{
    {"T18_KebabSkewer%d.png", 1, 5, {.tag = kKebabLayer}},
    {"T18_KebabShadow.png", {.tag = kKebabLayer, .z = 0, .name = kKebabShade.name}},
    {"T18_KebabPlate3.png", {.tag = kGravyLayer}},
    {"T18_KebabPlate4.png", {.tag = kLemonLayer}},
    {"T18_KebabPlate%d.png", 6, 8, {.tag = kLemonLayer}},
    {"T18_LemonShadow.png", {.tag = kLemonLayer, .z = 0, .name = kLemonShade.name}},
};
const PartRows kMacaronPlateParts{
    {"T18_MacaronPlate2.png", {.tag = kPinkLayer}},
    {"T18_MacaronPlate3.png", {.tag = kYellowLayer}},
    {"T18_MacaronPlate4.png", {.tag = kGreenLayer}},
};

void dressTeaJug(Station& jug) {
    jug.addPart("T18_TeaSteam.png", {.at = {44, 96}, .name = kSteam});
    decor::flicker(jug.part(kSteam), 90, 1.2f, 0.4f);
    jug.addPart("T18_TeaStream.png", anim::hangingStream(kJugSpout, kTeaPour.tip, kStreamPart));
}

namespace {

// It sways out and back on its stand, half a second each way, while it rocks 15 degrees to either side twice, 0.4 s
// a lean, and stands upright again just before it sets off to pour. It sets off slowly and goes out along a straight
// line, and comes back on a curve that bows up above that line.
void rockJug(Station& jug) {
    constexpr float kSwaySeconds = 0.5f;
    constexpr Vec2 kSway{10, -5};
    // The way back draws towards this point, from where the jug stands at rest.
    constexpr Vec2 kSwayBack{5, 2.5};
    constexpr float kLean = 15;
    constexpr float kLeanSeconds = 0.4f;
    constexpr float kUpright = 0.3f;
    static_assert(4 * kLeanSeconds + kUpright < kJugRocks);
    jug.run(sequence(bezierBy(kSwaySeconds, {}, kSway * 0.5f, kSway),
                     bezierBy(kSwaySeconds, {}, kSwayBack - kSway, -kSway)));
    jug.run(sequence(rotateTo(kLeanSeconds, kLean), rotateTo(kLeanSeconds, -kLean), rotateTo(kLeanSeconds, kLean),
                     rotateTo(kLeanSeconds, -kLean), rotateTo(kUpright, 0)));
}

}  // namespace

void pourTea(Station& jug, Station& firstGlass, float seconds) {
    // A lesson's pot or a bought instant one pours at once, without rocking or going anywhere.
    if (seconds <= kJugRocks) return;
    rockJug(jug);
    const float pouring = seconds - kJugRocks;
    const float edge = kJugSwingShare * pouring;
    anim::TiltPour tilt = kTeaPour;
    tilt.edge = edge;
    // Away from its stand it goes behind the row, so that its body hides none of the glasses beside the one it fills:
    // from the first frame it moves, until it is home again.
    const int home = jug.slot().z;
    const auto away = tween(edge, [stand = jug.slot().at](Node& node, float) {
        constexpr float kStill = 0.01f;
        if (node.position().distanceTo(stand) > kStill || std::abs(node.rotation()) > kStill) node.setZ(kTeaPourZ);
    });
    const auto back = tween(edge, [home](Node& node, float done) { node.setZ(done < 1 ? kTeaPourZ : home); });
    jug.run(sequence(delay(kJugRocks), together(anim::tiltPour(jug.slot().at, pouring, tilt),
                                                sequence(away, delay(pouring - 2 * edge), back))));
    // The stream runs from the spout as the jug comes over the glass, for 0.45 of the whole pot, but never on once
    // the jug sets off home; the pour sounds for all of that share.
    const float streamFrom = kJugRocks + edge;
    const float sounds = kTeaStreamShare * seconds;
    const float streamFor = std::min(sounds, pouring - 2 * edge);
    Parts tea = firstGlass.parts(kTeaLayer);
    const auto liquid = std::ranges::find_if(tea, [](const Part* part) { return dynamic_cast<const Fill*>(part); });
    if (liquid == tea.end()) return;
    jug.part(kStreamPart).run(anim::streamInto(*dynamic_cast<const Fill*>(*liquid), streamFrom, streamFor));
    jug.kitchen().run(after(streamFrom, [&kitchen = jug.kitchen(), sounds] { kitchen.playFor(kPourSound, sounds); }));
    // The tea rises in the first glass, if it stands empty, over 0.6 of the pour.
    if (firstGlass.isEmpty() && !firstGlass.isLocked()) anim::rise(tea, kTeaRiseShare * pouring, streamFrom);
}

void holdBackGlasses(const StationGroup& glasses) {
    for (Station* glass : glasses.stations()) takeOffTray(*glass);
}

void takeOffTray(Station& glass) {
    if (glass.getIndex() > 0) glass.setScale(0);
}

void bringInGlass(Station& glass) {
    if (glass.scaleX() > 0) return;
    // A squash from its serve may still be running when a quick pour brings it back.
    glass.stopAction(kActionSettling);
    const float own = glass.slot().scale;
    glass.run(sequence(scaleTo(0.1f, own * 0.9f, own * 1.2f), scaleTo(0.1f, own * 1.2f, own * 0.9f),
                       scaleTo(0.1f, own).eased(Ease::BackOut)));
}

const PartRows kGlassParts{
    {"T18_TeaGlass2.png", {.tag = kTeaLayer, .fills = true}},
    {"T18_TeaGlass3.png", {.tag = kTeaLayer}},
};

}  // namespace r18
