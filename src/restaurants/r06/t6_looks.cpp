/*
 * Builds the pictures of restaurant 6 and sets them moving. The part tables and dress functions
 * give a station its parts under tags and names, and the action functions later look those parts
 * up by the same tags and names, so both sides must change together. Some movements have no end of
 * their own, such as the shaking juice machine and the sizzling fish, and go on until a matching
 * stop or rest function is called. The chocolate pan is different: it ends its own show with a
 * timer.
 */
#include "restaurants/r06/t6_looks.h"

#include "engine/core/format.h"
#include "engine/gfx/progress.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/kitchen_utils.h"
#include "widgets/screen.h"

using namespace engine;

namespace r06 {

namespace {

// 1011 falls in the gap that the Layer enum leaves between kDrinkLayer (1010) and kJellyLayer
// (1012), and 1020 lies past its last value, 1018. A new layer must not run into these.
enum JuiceMachinePart : int { kRisingJuice = 1011, kTank = 1020, kStream };
static_assert(clearOfFoundationTags({kRisingJuice, kTank, kStream}));
// kFirstBar must stay last: the bars take their tags by counting up from it, so two bars use 1032
// and 1033.
enum ChocolatePart : int { kMelted = 1030, kSplash, kFirstBar };
static_assert(clearOfFoundationTags({kMelted, kSplash, kFirstBar}));

constexpr const char* kOpenLid = "T6Ice_WFMachine5.png";
constexpr const char* kShutLid = "T6Ice_WFMachine6.png";
constexpr const char* kLidSound = "OVEN DOOR_TRUCK 2.mp3";
// Where the lower bar and its neighbour start to sink. The length of this list also sets how many
// bars are built, and a further entry needs a picture numbered one higher.
constexpr Vec2 kChocolateBars[] = {{47, 67}, {55, 57}};
// Shared by the sinking bars, the rising chocolate and the boiling sound, so that they end
// together. The pan shakes half a second longer.
constexpr float kMeltSeconds = 3;
constexpr int kGrillZ = 6;

// The pattern serves twice: with 1 it names the picture the part is made from, then it names the
// frames from 1 to last. Sixteen frames of 0.1 seconds make a round of 1.6 seconds.
void addFrames(PartHolder& holder, std::string_view pattern, int last, float frameSeconds, const PartStyle& style) {
    decor::loopFrames(holder.addPart(format(pattern, 1), style), pattern, 1, last, frameSeconds);
}

// Takes three pictures numbered in a row, in the order raw, cooked, burnt. With first = 7 the raw
// food is picture 7, the cooked one 8 and the burnt one 9.
void addCookedFood(Station& cooker, std::string_view pattern, int first, Vec2 pivot = {0.5, 0.5}) {
    for (int tag : {kTagRaw, kTagCooked, kTagBurnt}) {
        cooker.addPart(format(pattern, first++), {.tag = tag, .anchor = pivot});
    }
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T6Ice_BG.png", kScreenCenter);
    // The piece number is also its z, so the pieces stack as 1, 2, 3 above the backdrop.
    for (int piece = 1; piece <= 3; ++piece)
        kitchen.addScenery(format("T6Ice_Base%d.png", piece), kScreenCenter, piece);
    // The surfboard beside the counter's left end and the shell beside its right end show only in a window that holds
    // them whole: 19:9 would cut both at its edges.
    decor::onlyWhereWhole(kitchen.addScenery("T6Ice_DecoSurfboard.png", {-112, 310}, 3));
    decor::onlyWhereWhole(kitchen.addScenery("T6Ice_DecoShell.png", {1230, 170}, 3));

    // The bell on its stand at the counter's right end shows only in a window that holds it whole, never halved by
    // its edge.
    MSSprite& stand = kitchen.addScenery("T6Ice_BellBack.png", {1147, 300}, 6);
    // The swing lasts 0.2 + 0.4 + 0.3 + 0.2 = 1.1 seconds and ends upright, so after the pause of
    // 3 seconds the next round starts without a jerk.
    decor::hinged(decor::overlay(stand, "T6Ice_Bell.png"), {0.48, 0.9})
        .run(forever(rotateTo(0.2f, 10), rotateTo(0.4f, -18), rotateTo(0.3f, 5), rotateTo(0.2f, 0), delay(3)));
    decor::overlay(stand, "T6Ice_BellUp.png");
    decor::onlyWhereWhole(stand);
}

// The rising juice is hidden until JuiceAction pours it in. The tank has a tag because it shakes
// by itself and carries the stream.
const PartRows kJuiceMachineParts{
    {"T6Ice_JCMC%d.png", 2, 3},
    {"T6Ice_JCMC%d.png", 4, 4, {.tag = kRisingJuice, .anchor = {0.5, 0.16}, .hidden = true}},
    {"T6Ice_JCMC%d.png", 5, 5, {.tag = kTank, .anchor = {0.7, 0.9}}},
    {"T6Ice_JCMC%d.png", 6, 7},
};

// The stream hangs from the tank, behind it, and shakes with it.
void dressJuiceMachine(Station& machine) {
    machine.part(kTank).addPart(
        "T6Ice_JCPour.png",
        {.tag = kStream, .at = {76, 89}, .anchor = {0.5, 0.95}, .byAnchor = true, .z = -1, .hidden = true});
}

// The seconds time the pour alone. The stream, the trembling tank and the shaking machine get no
// end here, so stopJuiceMachine has to follow.
void JuiceAction(Station& machine, float seconds) {
    anim::pour(machine.part(kRisingJuice), {0.5, 0.3}, seconds);
    anim::show(machine.part(kTank).parts(kStream));
    decor::tremble(machine.part(kTank), 0.06f, 1, true);
    machine.run(anim::vibrate(-0.01f, 0.1f));
}

void stopJuiceMachine(Station& machine) {
    anim::restMachine(machine);
    // The stream is a part of the tank and not of the machine, so it is reached through the tank.
    anim::rest(machine.part(kTank).parts());
}

void dressGlass(Station& glass) {
    constexpr const char* kParts = "T6Ice_JCGlass%d.png";
    const Slot& slot = glass.slot();
    // This picture belongs to the kitchen and not to the glass, so it does not follow the glass
    // when that moves. For the same reason it must be given the slot's place and scale by hand,
    // one z below the glass.
    if (!glass.isLocked()) glass.kitchen().addScenery("T6Ice_JCGlass8.png", slot.at, slot.z - 1).setScale(slot.scale);

    glass.addParts(kParts, 2, 2);
    glass.addParts(kParts, 3, 3, {.tag = kDrinkLayer});
    Part& ice = glass.addPart("T6Ice_JCGlass4.png", {.at = {-2, -2}});
    decor::tremble(ice, 1, 2, true);
    decor::drift(ice, {4, 4}, true);
    glass.addEmitter("WaterBubble.plist", {.at = {36, 22}, .z = 1, .scale = 0.8f, .running = true});
    glass.addParts(kParts, 5, 5);
    for (Part* garnish : glass.addParts(kParts, 6, 7)) decor::tremble(*garnish, 1, 2, true);
}

void dressBatter(Station& bowl) {
    // The two ends of the whisk's stroke. The whisk is placed at kNear and the loop comes back to
    // it, so neither the first round nor a later one begins with a jump.
    constexpr Vec2 kNear{-15, -6};
    constexpr Vec2 kFar{-20, 8};
    bowl.addPart("T6Ice_WFRaw2.png");
    addFrames(bowl, "T6Ice_WFRaw3_%d.png", 16, 0.1f, {.at = {34, 37}});
    bowl.addPart("T6Ice_WFRaw4.png");
    Part& whisk = bowl.addPart("T6Ice_WFRaw5.png", {.at = kNear});
    // These pictures hang on the whisk, so the one movement below carries them along.
    whisk.addParts("T6Ice_WFRaw%d.png", 6, 7);
    whisk.run(forever(together(bezierTo(1, kNear, {-35, 1}, kFar), rotateTo(1, -10)),
                      together(bezierTo(1, {-10, 8}, {-5, -6}, kNear), rotateTo(1, 10))));
}

void dressWaffleMachine(Station& machine) {
    addCookedFood(machine, "T6Ice_WFMachine%d.png", 2);
    machine.addSteamAndSmoke({65, 50}, 0.6f);
    // bakeWaffle and openWaffleMachine find the lid by this name and swap its picture. Its z of 10
    // keeps it over the food.
    machine.addPart(kOpenLid, {.z = 10, .name = "Door"});
}

// The batter runs in, the lid comes down on it, and only then does it steam.
void bakeWaffle(Station& machine, float seconds) {
    // Kept as an action so that it can wait its turn in the sequence below. For a bake of 5
    // seconds the batter fades in for 1 second, then the lid shuts and the raw picture is hidden,
    // while the cooked one fades in over all 5.
    const Action shutLid = call([&machine] {
        machine.startEmitter(kTagSteam);
        machine.part("Door").setPicture(kShutLid);
        playSound(kLidSound);
    });
    TapEffect(&machine);
    // Steam may not show before the lid is down; shutLid starts it again.
    machine.stopEmitter(kTagSteam);
    anim::play(machine.parts(kTagRaw), sequence(fadeIn(seconds / 5), shutLid, hide()));
    anim::play(machine.parts(kTagCooked), fadeIn(seconds));
    // Both pictures are made fully clear, so that the fades bring them up from nothing.
    for (int tag : {kTagRaw, kTagCooked}) machine.part(tag).setOpacity(0);
}

void openWaffleMachine(Station& machine) {
    machine.part("Door").setPicture(kOpenLid);
    playSound(kLidSound);
}

// Pictures with the same tag make up one layer: 4 and 5 the waffle, 6 and 7 the chocolate, 8 to 10
// the ice cream. Pictures 2 and 3 carry no layer tag.
const PartRows kWafflePlateParts{
    {"T6Ice_WFPlate%d.png", 2, 3},
    {"T6Ice_WFPlate%d.png", 4, 5, {.tag = kWaffleLayer}},
    {"T6Ice_WFPlate%d.png", 6, 7, {.tag = kChocolateLayer}},
    {"T6Ice_WFPlate%d.png", 8, 10, {.tag = kIceCreamLayer}},
};

void dressChocolatePan(Station& stove) {
    Part& pan = stove.addPart("T6Ice_WFChoco4.png", {.anchor = {0.4, 0.5}, .name = "Pan"});
    addFrames(pan, "T6Ice_WFChoco5_%d.png", 9, 0.08f, {.tag = kMelted, .at = {23, 49}, .idles = true});
    for (int index = 0; index < std::ssize(kChocolateBars); ++index) {
        // A Progress rather than a plain part, because ChocolateAction runs it from 100 down to 0
        // as the bar sinks. The index picks both picture and tag: index 1 gives picture 8 and tag
        // 1033. Its place is set by ChocolateAction too.
        auto* bar = pan.addChild(make<Progress>(format("T6Ice_WFChoco%d.png", 7 + index)), 1, kFirstBar + index);
        bar->setBar({0.5, 1}, {0, 1});
        bar->setIgnoresAnchor(true);
        decor::throb(*bar, 0.15f, 0.97f, 1.02f);
    }
    ParticleSystem& splash = decor::addParticles(pan, "ChocolateParticle.plist", {59, 83}, 1);
    splash.setTag(kSplash);
    // The splash stays off until ChocolateAction restarts it.
    splash.stop();
    pan.addPart("T6Ice_WFChoco6.png");
    // This must come last, since the show looks up the melted chocolate, the bars and the splash
    // that were added above.
    if (!stove.isLocked()) ChocolateAction(stove);
}

// Two bars sink into the pan and the chocolate rises again. It is only a show: the pan is never empty.
void ChocolateAction(Station& stove) {
    Part& pan = stove.part("Pan");
    // The shaking keeps the pan acting for 3.5 seconds, so a further call in that time changes
    // nothing and the bars are not thrown back to their start halfway down.
    if (pan.isActing()) return;
    // One shake is two of these steps, 0.12 seconds in all: slightly narrower and turned one way,
    // then slightly wider and turned the other.
    const auto rock = [](float wide, float turn) { return together(scaleTo(0.06f, wide, 1), rotateTo(0.06f, turn)); };
    pan.run(forever(rock(0.99f, -1), rock(1.01f, 1)));
    // Stopped outright: the first shake starts as the stove is built, and so is part of its life, which a rest keeps.
    pan.run(after(kMeltSeconds + 0.5f, [&pan] {
        pan.stopAllActions();
        pan.rest();
    }));
    stove.kitchen().playFor("CHOCOLATE BOIL_TRUCK 6.mp3", kMeltSeconds);

    for (int tag = kFirstBar; Vec2 at : kChocolateBars) {
        Progress* bar = pan.child<Progress>(tag++);
        // The move below is relative, so each show must first put the bar back. The first bar goes
        // from (47, 67) to (27, 19) and would otherwise start its next show from there.
        bar->setPosition(at);
        bar->run(together(progressFromTo(kMeltSeconds, 100, 0), moveBy(kMeltSeconds, {-20, -48})));
    }
    ParticleSystem* splash = pan.child<ParticleSystem>(kSplash);
    // One round lasts half a second, so the splash restarts at 0.25, 0.75, 1.25, 1.75 and 2.25
    // seconds, all before the bars have melted at 3.
    splash->run(repeat(sequence(after(0.25f, [splash] { splash->restart(); }), delay(0.25f)), 5));
    anim::enter(pan.parts(kMelted), {.from = {0, -10}, .scale = {0.75, 0.75}, .seconds = kMeltSeconds});
}

void dressJellyOven(Station& oven) {
    oven.addParts("T6Ice_Fridge%d.png", 2, 6, {.tag = kJellyLayer, .hidden = true});
    oven.addEmitter(kSteamFile, {.tag = kTagSteam, .at = {109, 63}, .z = 1, .scale = 0.65f});
    // Both states of the door are there from the start, one shown and one hidden, and JellyAction
    // swaps them.
    oven.addPart("T6Ice_Fridge7.png", {.name = "Open"});
    oven.addPart("T6Ice_Fridge8.png", {.hidden = true, .name = "Close"});
    oven.addPart("T6Ice_Fridge9.png");
}

// The cooking time is ignored: the door shuts at the same pace at any upgrade. The jelly takes
// 0.15 seconds to pop up, and both door parts wait 0.2, so the swap comes after it and leaves no
// gap between the two pictures.
void JellyAction(Station& oven, float) {
    anim::enter(oven.parts(kJellyLayer), {.scale = {0, 0}, .seconds = 0.15f});
    oven.part("Open").run(sequence(delay(0.2f), hide()));
    oven.part("Close").run(sequence(after(0.2f, [] { playSound("OVEN DOOR 2_TRUCK 6.mp3"); }), show()));
}

const PartRows kJellyPlateParts{
    {"T6Ice_JellyPlate%d.png", 2, 2},
    {"T6Ice_JellyPlate%d.png", 3, 7, {.tag = kJellyLayer}},
};

const PartRows kFishTrayParts{
    {"T6Ice_FishRaw%d.png", 2, 4},
    {"T6Ice_FishRaw%d.png", 5, 10, {.name = "Jump"}},
};

// Parts named "Jump" hop and the others swell where they lie. The wait grows after a hopping part
// alone: pictures 2 to 4 swell at once, picture 5 hops at once, picture 6 after 0.02 seconds and
// picture 10 after 0.1. A part that is still acting is passed over and adds no wait.
void flipFish(Station& tray) {
    anim::standStill(tray);
    float wait = 0;
    for (Part* part : tray.parts()) {
        if (part->isActing()) continue;
        const bool jumps = part->name() == "Jump";
        const Action rise = jumps ? together(jumpBy(0.1f, {}, 40), scaleTo(0.1f, 1.1f)) : scaleTo(0.14f, 1.14f);
        part->run(sequence(delay(wait), rise, scaleTo(0.1f, 1)));
        if (jumps) wait += 0.02f;
    }
}

void addGrill(Kitchen& kitchen) {
    constexpr Vec2 kAt{283, 236};
    for (int piece = 1; piece <= 5; ++piece) {
        kitchen.addScenery(format("T6Ice_FishGrill%d.png", piece), kAt, kGrillZ);
        // All pieces share one place and one z, so the glow is added in its turn, between pieces 2
        // and 3.
        if (piece == 2) decor::glimmer(kitchen.addScenery("T6Ice_FishGrill2_1.png", kAt, kGrillZ), 0.25f, 0);
    }
}

void dressGrill(Station& grill) {
    if (grill.isLocked()) {
        // The index picks the picture: grill 0 gets number 3 and grill 1 number 4. There is no
        // early return, so a locked grill still gets its food parts and its steam.
        grill.kitchen().addScenery(format("T6Ice_FishGrill%d_1.png", 3 + grill.getIndex()), {287, 242}, kGrillZ);
    }
    addCookedFood(grill, "T6Ice_FishGrill%d.png", 7, {0.25, 0.2});
    grill.addSteamAndSmoke(grill.center() - Vec2{0, 10}, 0.9f);
}

void grillFish(Station& grill, float seconds) {
    anim::brownOver(grill, seconds, {.rawFrom = 0, .rawFor = 1});
    // The fish is laid down askew and straightens within a tenth of a second.
    grill.part(kTagRaw).setRotation(-25);
    grill.part(kTagRaw).run(rotateTo(0.1f, 0));
    // Raw and cooked get the same movement, so that they stay together while one turns into the
    // other.
    for (int tag : {kTagRaw, kTagCooked}) {
        decor::throb(grill.part(tag), 0.2f, 0.96f, 1);
        decor::tremble(grill.part(tag), 0.2f, 1, true);
    }
}

void scorchFish(Station& grill, float seconds) {
    // Rest comes before the scorching, to end the throb and tremble that grillFish left on the
    // cooked fish.
    anim::rest(grill.parts(kTagCooked));
    anim::scorchHalf(grill, seconds);
}

// The vegetables share one tag, so they count as one topping, but have two names, so that
// scatterVegetables can move them in two ways. They take two rows because the leaves come before
// the rice and fish, and picture 3 is listed out of number order for the same reason.
const PartRows kSizzlerPlateParts{
    {"T6Ice_FishPlate%d.png", 2, 2},
    {"T6Ice_FishPlate%d.png", 4, 5, {.tag = kVegetableLayer, .name = "NotJump"}},
    {"T6Ice_FishPlate%d.png", 3, 3, {.tag = kRiceLayer, .anchor = {0.65, 0.6}}},
    {"T6Ice_FishPlate%d.png", 6, 13, {.tag = kVegetableLayer, .name = "Jump"}},
    {"T6Ice_FishPlate%d.png", 14, 15, {.tag = kFishLayer}},
};

// The leaves are slipped under the fish, and the pieces fall around it.
void scatterVegetables(Station& plate) {
    // The two leaves start at 0.1 and 0.12 seconds and the first falling piece at 0.14, so the
    // leaves lead.
    anim::enter(plate.parts("NotJump"), {.wait = 0.1f, .stagger = 0.02f});
    anim::enter(plate.parts("Jump"), {.from = {0, 30}, .seconds = 0.12f, .wait = 0.14f, .stagger = 0.02f});
    TapEffect(&plate);
}

void dressRiceMaker(Station& maker) {
    constexpr const char* kParts = "T6Ice_FishRiceStove%d.png";
    decor::glimmer(maker.addPart(format(kParts, 2), {.name = "Flame"}), 0.4f, 100);
    maker.addParts(kParts, 3, 4);
    addFrames(maker, "T6Ice_FishRiceStove5_%d.png", 16, 0.1f, {.at = {3, 76}, .name = "Boil"});
    maker.addParts(kParts, 5, 5);
    decor::glimmer(maker.addPart(format(kParts, 6), {.name = "Flame"}), 0.4f, 100);
    maker.addParts(kParts, 7, 7, {.z = 6, .hidden = true, .name = "TopCap"});
    maker.addEmitter(kSteamFile, {.at = {63, 108}, .scale = 0.7f, .running = true});
}

// The cooking time is not used: the cap simply appears, and its z of 6 was set when the maker was
// dressed.
void RiceMachineAction(Station& maker, float) {
    anim::show(maker.parts("TopCap"));
}

// The tray gets the tap effect and the portion alone falls, so the portion must already have a
// parent. It lands after 0.05 + 0.15 = 0.2 seconds.
void dropPortion(Station& portion) {
    TapEffect(portion.parent());
    anim::arrive({.from = {0, 30}, .seconds = 0.15f, .wait = 0.05f})(portion);
}

void hopPortions(Station& tray) {
    JumpAllChild(&tray, 0.02f);
}

}  // namespace r06
