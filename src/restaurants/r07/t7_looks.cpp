/*
 * Builds the room and stations of restaurant 7 and animates the cooking. Part tables and dress
 * functions add pictures under tags and names, and the process functions start movements on the
 * parts found by them. Cooking movements are scaled to the cooking time they are given, except for
 * the mixer, which shakes without a set end. Some pictures are kitchen scenery placed by a
 * station's position, so they stay put when the station itself moves.
 */
#include "restaurants/r07/t7_looks.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/kitchen_utils.h"
#include "widgets/screen.h"

using namespace engine;

namespace r07 {

namespace {

// These start at 1210, well clear of the plate layers, which take 1010 to 1017.
enum PanPart : int { kLeftShell = 1210, kRightShell, kYolk, kOilBubbles };
static_assert(clearOfFoundationTags({kLeftShell, kRightShell, kYolk, kOilBubbles}));

constexpr int kBaseZ = 2;
// The grill's base, its bays and the covers of locked bays are all placed at this one point, so
// moving the grill means changing this alone.
constexpr Vec2 kGrillAt{839, 220};
// A sausage on the bare plate lies this much lower than one in a bun.
constexpr Vec2 kBunLift{0, 15};

// A piece on the left of the room, and its mirror image on the right.
std::array<MSSprite*, 2> addPair(Kitchen& kitchen, std::string_view picture, Vec2 left, Vec2 right) {
    // Both pieces are returned so that the caller can animate them, as addRoom does with the
    // lights.
    return {&kitchen.addScenery(picture, left, kBaseZ), &decor::mirrored(kitchen.addScenery(picture, right, kBaseZ))};
}

// The reindeer on its log stands across the narrowest screen's left edge, which would halve it: it shows, with its
// lights, only in a window that holds it whole.
void addStatue(Kitchen& kitchen) {
    MSSprite& statue = kitchen.addScenery("T7_BGLeftDecorStatue0.png", {-36, 409}, kBaseZ);
    decor::flicker(*createTPSprite(&statue, "T7_BGLeftDecorStatue1.png", {99, 76}, 0), 150, 0.1f);
    createTPSprite(&statue, "T7_BGLeftDecorStatue2.png", {99, 76}, 0)->run(forever(fadeIn(0.1f), fadeTo(0.1f, 150)));
    decor::onlyWhereWhole(statue);
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdropAbove(kitchen.addBackdrop("T7_MainBG.png", kScreenCenter), "T7_MainBGAbove.png");
    kitchen.addScenery("T7_BasePart0.png", kScreenCenter, 1);
    kitchen.addScenery("T7_BasePart1.png", kScreenCenter, kBaseZ);
    for (int piece : {0, 1, 2}) addPair(kitchen, format("T7_BGCurtain%d.png", piece), {-133, 406}, {1277, 442});
    addPair(kitchen, "T7_BGUpLightDecor.png", {-82, 661}, {1213, 661});
    addStatue(kitchen);
    for (int piece : {1, 2}) {
        for (MSSprite* light : addPair(kitchen, format("T7_BGBaseLight%d.png", piece), {-52, 70}, {1184, 70})) {
            // The pace is drawn anew for each light, between 0.2 and 0.3, so that they do not all
            // flicker in step.
            decor::flicker(*light, 150, 0.1f, lookFloat(0.2f, 0.3f));
        }
    }
    // The snowman at the counter's right end shows only in a window that holds it whole, never halved by its edge.
    MSSprite& snowman = kitchen.addScenery("T7_BGSnowmanPart0.png", {1115, 399}, kBaseZ);
    for (int piece : {1, 2, 3})
        decor::overlay(snowman, format("T7_BGSnowmanPart%d.png", piece), {}, piece == 1 ? -1 : 0);
    decor::onlyWhereWhole(snowman);
    decor::onlyWhereWhole(kitchen.addScenery("T7_BGGiftBox1.png", {1244, 266}, kBaseZ));
    decor::onlyWhereWhole(kitchen.addScenery("T7_BGGiftBox2.png", {1139, 252}, kBaseZ));
}

const PartRows kMixerParts{
    {"T7_JuiceMixerPart3.png", {.anchor = {0.37, 0.44}, .z = 0, .name = "Fruit"}},
    {"T7_JuiceMixerPart1.png"},
    {"T7_JuiceMixerPart2.png", {.name = "Lid"}},
    {"T7_JuiceMixerPart4.png"},
};

// The time is ignored, since these movements repeat until something stops them. Standing still
// first keeps a second run from piling new shakes on old ones. The lid's round ends at 0 degrees,
// ready for the next.
void juiceProcess(Station& mixer, float) {
    anim::standStill(mixer);
    mixer.run(anim::vibrate(0.02f, 0.07f));
    mixer.part("Lid").run(forever(rotateTo(0.1f, 3), rotateTo(0.2f, -3), rotateTo(0.1f, 0)));
    mixer.part("Fruit").run(anim::vibrate(0.05f, 0.07f));
}

const PartRows kGlassParts{
    {"T7_JuiceGlass1.png"},
    {"T7_JuiceGlass%d.png", 2, 8, {.tag = kJuiceLayer, .z = 0}},
};

void dressPan(Station& pan) {
    if (!pan.isLocked()) {
        // The flame is scenery under the pan, so it takes the pan's scale by hand. A locked pan
        // has none.
        MSSprite& flame = pan.kitchen().addScenery("TStoveFlameAnim0.png", pan.position() + Vec2{-2, -12}, kBaseZ);
        flame.setScale(pan.scale());
        decor::loopFrames(flame, "TStoveFlameAnim%d.png", 0, 15, 0.08f);
    }
    const Vec2 center = pan.center();
    // The handle reaches beyond the hit area.
    pan.addPart("T7_OmletPan1.png", {.at = center, .byAnchor = true, .z = 2});
    pan.addPart("T7_OmletInPanRaw.png", {.tag = kTagRaw});
    pan.addPart("T7_OmletInPanReady.png", {.tag = kTagCooked});
    pan.addPart("T7_OmletInPanBurn.png", {.tag = kTagBurnt});
    pan.addEmitter("T7_ChickenOilBubble.plist", {.tag = kOilBubbles, .at = center + Vec2{0, 8}, .z = 1});
    pan.addSteamAndSmoke(center + Vec2{0, 10}, 1, 1);

    // Twice the centre's height is the pan's full height, so this point lies 40 below the top and
    // 40 left of the middle. A centre of (60, 50) gives (20, 60). Yolk and shells all start here.
    const Vec2 above{center.x - 40, 2 * center.y - 40};
    pan.addPart("T7_OmletPanEggPour3.png", {.tag = kYolk, .at = above, .anchor = {0.5, 0.65}, .z = 3});
    pan.addPart("T7_OmletPanEggPour1.png", {.tag = kLeftShell, .at = above, .anchor = {0.5, 1}, .z = 3});
    pan.addPart("T7_OmletPanEggPour2.png", {.tag = kRightShell, .at = above, .anchor = {0.5, 1}, .z = 3});
}

// An egg is cracked over the pan, spreads out in it and sets.
void omletPanProcess(Station& pan, float seconds) {
    // A beat is a twentieth of the cooking time: 0.35 seconds for 7. The shells turn for one beat
    // and fade for the next; the yolk runs out in the first, drops and shrinks in the second, then
    // vanishes and sets off steam and bubbles at 0.7 seconds.
    const float beat = 0.05f * seconds;
    anim::play(pan.parts(kLeftShell), sequence(rotateTo(beat, 10), fadeOut(beat)));
    anim::play(pan.parts(kRightShell), sequence(rotateTo(beat, -10), fadeOut(beat)));

    const Action fry = call([&pan] {
        pan.startEmitter(kTagSteam);
        pan.startEmitter(kOilBubbles);
    });
    // Any steam still rising is stopped, as it should return only when the egg has landed.
    pan.stopEmitter(kTagSteam);
    anim::fill(pan.part(kYolk), {1, 0}, beat);
    pan.part(kYolk).run(sequence(delay(beat), together(moveBy(beat, {0, -10}), scaleTo(beat, 0.5f)), hide(), fry));

    anim::fill(pan.part(kTagRaw), {0, 0}, 2 * beat, beat);
    Part& cooked = pan.part(kTagCooked);
    cooked.restart();
    // Cleared after the restart and before the fade, so that the cooked omelette comes up from
    // nothing over the full time.
    cooked.setOpacity(0);
    cooked.run(fadeIn(seconds));
}

// Ends the oil bubbles alone; the steam that omletPanProcess started goes on.
void stopBubbling(Station& pan) {
    pan.stopEmitter(kOilBubbles);
}

// Bread, omelette and cheese are listed from the bottom up, each with its own tag.
const PartRows kOmelettePlateParts{
    {"T7_OmletPlateBread%d.png", 0, 2, {.tag = kBreadLayer}},
    {"T7_OmletPlate2.png", {.tag = kOmeletteLayer}},
    {"T7_OmletPlateCheese%d.png", 0, 3, {.tag = kCheeseLayer}},
};

void addGrill(Kitchen& kitchen) {
    MSSprite& base = kitchen.addScenery("T7_SousageGrillBase.png", kGrillAt, kBaseZ);
    decor::overlay(base, "T7_SousageGrillFire1.png");
    decor::overlay(base, "T7_SousageGrillFire2.png").run(forever(fadeTo(0.2f, 150), delay(0.1f), fadeIn(0.2f)));
}

void dressGrill(Station& grill) {
    Kitchen& kitchen = grill.kitchen();
    // Bays are numbered from 1 in the pictures, while the index counts from 0.
    const int bay = grill.getIndex() + 1;
    if (grill.isLocked()) {
        kitchen.addScenery(format("T7_SousageGrill%d_Dhakkan.png", bay), kGrillAt, kBaseZ + 1);
        // A locked grill gets its cover and nothing else. It has no raw, cooked or burnt part, so
        // sausageProcess must not be run on it.
        return;
    }
    for (const char* fire : {"T7_SausageGrillFire.plist", "T7_SausageGrillFire2.plist"}) {
        decor::addParticles(kitchen.playLayer(), fire, grill.position() - Vec2{0, 10}, kBaseZ).setScale(grill.scale());
    }
    kitchen.addScenery(format("T7_SousageGrill%d.png", bay), kGrillAt, kBaseZ);
    grill.addPart("T7_SousageInGrillRaw.png", {.tag = kTagRaw});
    grill.addPart("T7_SousageInGrillReady.png", {.tag = kTagCooked});
    grill.addPart("T7_SousageInGrillBurn.png", {.tag = kTagBurnt});
    grill.addSteamAndSmoke(grill.center() - Vec2{0, 10});
}

void sausageProcess(Station& grill, float seconds) {
    // The sausage drops in during the first twentieth of the cooking time, 0.35 seconds for 7. The
    // swelling waits for that, so it does not start during the fall.
    const float drop = 0.05f * seconds;
    // The sausage browns over as it lies there; the raw one under it stays whole until it is done.
    anim::brown(grill, seconds);
    grill.part(kTagRaw).restart();
    anim::arrive({.from = {0, 30}, .seconds = drop})(grill);
    // It swells by a fiftieth of the full size and back, whatever size it stands at.
    const float own = grill.slot().scale;
    grill.run(after(drop, [&grill, own] { grill.run(forever(scaleTo(0.1f, own + 0.02f), scaleTo(0.1f, own))); }));
}

// The bun has two rows under one tag, with the sausage between them, so that picture 3 lies over
// the sausage and pictures 1 and 2 under it. Sausage and paste start 15 lower, as on a bare plate.
const PartRows kSausagePlateParts{
    {"T7_SousagePlate%d.png", 1, 2, {.tag = kBunLayer}},
    {"T7_SousagePlate%d.png", 4, 4, {.tag = kSausageLayer, .at = -kBunLift}},
    {"T7_SousagePlate%d.png", 3, 3, {.tag = kBunLayer}},
    {"T7_SousagePlate%d.png", 5, 5, {.tag = kGarlicLayer, .at = -kBunLift, .anchor = {0.78, 0.95}}},
};

void layIntoBun(Station& plate) {
    // The move is relative: from -15 it brings a layer to 0. A second call for the same bun would
    // lift it 15 too high, so this may run once per bun. Layers that are not on the plate are
    // skipped.
    for (int layer : {kSausageLayer, kGarlicLayer}) {
        if (plate.holds(layer)) plate.part(layer).run(moveBy(0, kBunLift));
    }
    TapEffect(&plate);
}

void spreadPaste(Station& plate) {
    // Paste that comes after the bun is lifted here, and paste that was there before is lifted by
    // layIntoBun, so in either order it rises once.
    if (plate.holds(kBunLayer)) plate.part(kGarlicLayer).run(moveBy(0, kBunLift));
    TapEffect(&plate);
}

void dressSoupPot(Station& pot) {
    pot.addPart("T7_SoupPotPart1.png");
    // Sixteen frames of 0.08 seconds, so the soup repeats every 1.28 seconds.
    decor::loopFrames(pot.addPart("T7_SoupAnim0.png", {.at = {105, 97}, .byAnchor = true}), "T7_SoupAnim%d.png", 0, 15,
                      0.08f);
    pot.addPart("T7_SoupPotPart2.png");
    // The first curve ends at (0, 0) and the second at (-15, 0), so from then on this part swings
    // between those points, 2 seconds a round.
    pot.addPart("T7_SoupPotPart3.png")
        .run(forever(bezierTo(1, {-10, 10}, {-5, 10}, {0, 0}), bezierTo(1, {-5, -10}, {-10, -10}, {-15, 0})));
}

const PartRows kBowlParts{
    {"T7_SoupPlate1.png", {.z = 2}},
    {"T7_SoupPlate%d.png", 2, 4, {.tag = kSoupLayer}},
};

}  // namespace r07
