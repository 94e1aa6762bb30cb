// The room, the mocktails and the churros. The bread bowls are in t11_bowl_looks.cpp.
#include "restaurants/r11/t11_looks.h"

#include <vector>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/gfx/progress.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r11 {

namespace {

enum Effect : int { kSpatter = 1210, kBasketBubbles, kSplash, kChocolateBar };
static_assert(clearOfFoundationTags({kSpatter, kBasketBubbles, kSplash, kChocolateBar}));

constexpr int kDecorZ = 3;
// Over the backdrop, under the customers.
constexpr int kLampZ = 1;
constexpr Vec2 kChurroAt{10, 0};
constexpr Vec2 kChocolateBarAt{70, 101};
// How high the drink stands in the jug, as a share of its brim, before the first blend.
constexpr float kDrinkLeftAtOpening = 0.3f;
constexpr const char* kOil = "Oil";

// Two lamps that light in turn. The outer one, beyond the counter's end, shows only in a window that holds it whole.
// They hang behind the customers, so that the first one's cap is never hidden behind the inner lamp.
void addLamps(Kitchen& kitchen, Vec2 outer, Vec2 inner, bool mirrored) {
    const auto light = [](int lamp, bool on) {
        return callWith([=](Node& self) {
            static_cast<MSSprite&>(self).setPicture(format(on ? "T11_Light%d.png" : "T11_Light%dOff.png", lamp));
        });
    };
    for (int number : {1, 2}) {
        MSSprite& lamp = kitchen.addBackdrop(format("T11_Light%dOff.png", number), number == 1 ? outer : inner, kLampZ);
        const bool leads = (number == 1) != mirrored;
        lamp.setFlippedX(mirrored);
        if (number == 1) decor::onlyWhereWhole(lamp);
        lamp.run(forever(delay(0.25f), light(number, leads), delay(0.25f), light(number, !leads)));
    }
}

// A climbing plant: its trellis, single leaves that each sway about their stalk, and a flower that nods as one. The
// trellis holds the rest.
MSSprite& addClimber(Kitchen& kitchen) {
    struct Leaf {
        int picture;
        Vec2 stalk;
    };
    constexpr Leaf kLeaves[] = {{32, {0.7, 0.55}},  {31, {0.66, 0.7}},  {30, {0.62, 0.23}}, {29, {0.75, 0.53}},
                                {28, {0.75, 0.55}}, {26, {0.65, 0.29}}, {25, {0.69, 0.52}}, {24, {0.7, 0.32}},
                                {23, {0.69, 0.32}}, {6, {0.64, 0.76}},  {5, {0.43, 0.93}},  {3, {0.3, 0.9}},
                                {2, {0.21, 0.82}}};
    std::vector<MSSprite*> pieces;
    const auto piece = [&](int picture, Vec2 pivot = {}) -> MSSprite& {
        pieces.push_back(
            &decor::hinged(kitchen.addScenery(format("T11_LeftLeaf%d.png", picture), {-160, 199}, kDecorZ), pivot));
        return *pieces.back();
    };
    MSSprite& trellis = piece(33);
    for (const Leaf& leaf : kLeaves) {
        piece(leaf.picture, leaf.stalk).run(forever(rotateTo(lookFloat(0.5f, 1), -2), rotateTo(lookFloat(0.5f, 1), 2)));
    }
    for (int picture : {11, 10, 9, 8}) decor::sway(piece(picture, {0.27, 0.74}), -3, 1);
    piece(0);
    for (MSSprite* leaf : pieces) {
        if (leaf != &trellis) decor::belongsTo(*leaf, trellis);
    }
    return trellis;
}

Vec2 jiggledChurro() {
    return kChurroAt + Vec2{static_cast<float>(lookInt(-1, 1)), static_cast<float>(lookInt(-1, 1))};
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdropAbove(kitchen.addBackdrop("T11_BG.png", kScreenCenter), "T11_BGAbove.png");
    kitchen.addScenery("T11_Base1.png", kScreenCenter, 1);
    addLamps(kitchen, {-116, 528}, {19, 527}, false);
    addLamps(kitchen, {1253, 536}, {1119, 531}, true);
    // The climbing plant in its pot at the counter's left end shows only in a window that holds it whole, 21:9: 19:9
    // would cut the pot and the trellis at its edge, and the narrowest screen would show a sliver of a leaf.
    MSSprite& climber = addClimber(kitchen);
    decor::belongsTo(kitchen.addScenery("T11_LeftDecoration.png", {-88, 191}, kDecorZ), climber);
    decor::onlyWhereWhole(climber);
    // The basket at the counter's right end shows only in a window that holds it whole, never halved by its edge.
    decor::onlyWhereWhole(kitchen.addScenery("T11_RightDecoration.png", {1144, 393}, kDecorZ));
}

void squash(Station& station) {
    anim::squash(station, {{0.8f, 1.2f}, {1.2f, 0.8f}});
}

void dressDrinkMachine(Station& machine) {
    machine.addPart("T11_Drink_Machine_2.png", {.name = "Motor"});
    Part& jug = machine.addPart("T11_Drink_Machine_4.png", {.name = "Jug"});
    // The jug always holds some of the drink: a little over the fruit when the shift opens, and full again each time it
    // comes back from a pour.
    jug.addPart("T11_Drink_Machine_3_1.png", {.anchor = {0.5, 0.5}, .name = "Liquid"}).setScale(1, kDrinkLeftAtOpening);
    jug.addPart("T11_Drink_Machine_5.png");
    machine.addPart("T11_Drink_Machine_6.png");
    machine.addPart("T11_Drink_Machine_7Action.png", {.anchor = {0.5, 0.22}, .hidden = true, .name = "CupFill"});
    machine.addPart("T11_Drink_Machine_10.png");
    machine.addPart("T11_Drink_Machine_2Action.png", {.anchor = {0.686, 0.193}, .hidden = true, .name = "Arm"})
        .addPart("T11_Drink_Machine_Pour.png", {.at = {82, 141},
                                                .anchor = {0.5, 0.95},
                                                .byAnchor = true,
                                                .rotation = 50,
                                                .hidden = true,
                                                .name = "Stream"});
}

// In four beats: the jug blends, tilts over the cup, pours and goes back.
void DrinkAction(Station& machine, float seconds) {
    const float beat = seconds / 4;
    Part& jug = machine.part("Jug");
    Part& arm = machine.part("Arm");
    // The motor and the jug shiver about their own size.
    const Action shiver = forever(scaleTo(0.05f, 0.99f), scaleTo(0.05f, 1.01f));
    machine.part("Motor").run(shiver);
    jug.run(shiver);
    jug.run(sequence(delay(beat), hide()));
    // The drink rises from where it stands to the brim as it blends.
    jug.part("Liquid").run(scaleTo(beat, 1));
    decor::loopFrames(jug.part("Liquid"), "T11_Drink_Machine_3_%d.png", 1, 11, 0.05f);

    arm.run(sequence(delay(beat), show(), together(rotateTo(beat, -50), moveTo(beat, {37, 23})), delay(beat),
                     together(rotateTo(beat, 0), moveTo(beat, {}))));
    arm.part("Stream").run(anim::showFor(2 * beat, beat));
    anim::fill(machine.part("CupFill"), {1, 0}, beat, 2 * beat);
}

void stopDrinkMachine(Station& machine) {
    anim::restMachine(machine);
    for (const Part* part : machine.parts()) anim::rest(part->parts());
}

const PartRows kGlassParts{
    {"T11_Drink_Plate_%d.png", 2, 2},
    {"T11_Drink_Plate_%d.png", 3, 3, {.tag = kDrinkLayer}},
    {"T11_Drink_Plate_%d.png", 4, 4},
    {"T11_Drink_Plate_%d.png", 5, 6, {.tag = kDrinkLayer}},
    {"T11_Drink_Plate_%d.png", 7, 8, {.tag = kCupcakeLayer}},
};

void dressFryer(Station& fryer) {
    constexpr const char* kParts = "T11_Churros_Fryer_%d.png";
    const Vec2 oil = fryer.center() + Vec2{0, 22};
    fryer.addPart("T11_Churros_Fryer_2.png");
    decor::loopFrames(
        fryer.addPart("T11_Churros_Fryer_3_1.png", {.at = oil, .byAnchor = true, .name = kOil, .idles = true}),
        "T11_Churros_Fryer_3_%d.png", 1, 16, 0.1f);
    fryer.addEmitter("T34_CPFryerOilBubble.plist", {.at = oil, .z = 1, .running = true});
    fryer.addParts(kParts, 4, 6, {.tag = kTagRaw, .at = kChurroAt, .anchor = {0.4, 0.7}, .hidden = true});
    fryer.addParts(kParts, 7, 9, {.tag = kTagCooked, .at = kChurroAt, .opacity = 0, .hidden = true});
    fryer.addParts(kParts, 10, 12);
    fryer.addEmitter("T11_ChurrosHighParticle.plist", {.tag = kSpatter, .at = oil, .z = 2});
    fryer.addEmitter("T34_CPFryerOilBubble.plist", {.tag = kBasketBubbles, .at = oil, .z = 2});
    fryer.addEmitter(kSteamFile, {.tag = kTagSteam, .at = {78, 97}});
}

// The churros tumble in one by one, dance in the oil and turn golden over the second half of the time.
void fryChurros(Station& fryer, float seconds) {
    // The oil spatters and bubbles from the first time the churros shake in it.
    constexpr float kFirstShake = 0.35f;
    for (int tag : {kSpatter, kBasketBubbles}) {
        fryer.child<ParticleSystem>(tag)->setDuration(seconds);
        fryer.stopEmitter(tag);
        anim::emitFrom(fryer, tag, kFirstShake);
    }
    anim::enter(fryer.parts(kTagRaw), {.from = {0, 40}, .rotation = -100, .seconds = 0.2f, .stagger = 0.1f});
    float pause = 0.25f;
    for (Part* churro : fryer.parts(kTagRaw)) {
        pause += 0.1f;
        decor::every(*churro, pause,
                     [] { return together(moveTo(0.2f, jiggledChurro()), rotateTo(0.2f, lookFloat(-5, 5))); });
    }
    anim::play(fryer.parts(kTagCooked), sequence(delay(seconds / 2), fadeIn(seconds / 2)));
    for (Part* crust : fryer.parts(kTagCooked))
        decor::every(*crust, 0.2f, [] { return moveTo(0.2f, jiggledChurro()); });
}

// The oil shimmers only until the first batch is out; from then on it lies still, and only its bubbles rise.
void stopFrying(Station& fryer) {
    for (int tag : {kSpatter, kBasketBubbles}) fryer.stopEmitter(tag);
    fryer.part(kOil).stopAllActions();
    anim::restMachine(fryer);
}

const PartRows kChurrosPlateParts{
    {"T11_ChurrosPlate_%d.png", 2, 2, {.tag = kChurrosLayer}},
    {"T11_ChurrosPlate_%d.png", 3, 7, {.tag = kChurrosLayer, .name = "Churro"}},
    {"T11_ChurrosPlate_%d.png", 8, 9, {.tag = kChurrosLayer}},
    {"T11_ChurrosPlate_%d.png", 10, 10, {.tag = kChocolateLayer, .anchor = {0.3, 0.3}}},
    {"T11_ChurrosPlate_%d.png", 11, 12, {.tag = kKiwiLayer, .anchor = {0.3, 0.3}}},
};

void plateChurros(Station& plate) {
    for (Part* churro : plate.parts("Churro")) churro->run(sequence(delay(0.2f), scaleTo(0, 0.5f), scaleTo(0.2f, 1)));
    squash(plate);
}

void dressKiwiTub(Station& tub) {
    tub.addParts("T11_KiwiIcecream_%d.png", 8, 9, {.name = "IdleSpoon"});
    tub.addPart("T11_KiwiIcecream_Shade.png",
                {.at = {22, 17}, .anchor = {0.5, 1}, .z = 2, .rotation = -59, .hidden = true, .name = "Furrow"});
    tub.addEmitter("T11_KiwiSplash.plist", {.tag = kSplash, .at = {42, 57}, .z = 2});
    tub.addPart("T11_KiwiIcecream_MoveSpoon.png",
                {.at = {7, 86}, .z = 2, .rotation = -59, .hidden = true, .name = "Spoon"})
        .addPart("T11_KiwiIcecream_MoveSpoonScope.png", {.anchor = {0.25, 0.3}, .z = 2, .name = "Scoop"});
}

// The spoon is drawn through the tub, and rolls up a scoop.
void scoopKiwi(Station& tub) {
    Part& furrow = tub.part("Furrow");
    if (!furrow.isActing()) {
        Part& spoon = tub.part("Spoon");
        anim::play({&spoon},
                   sequence(moveTo(0.1f, {17, 49}), together(moveTo(1.5f, {59, 20}), rotateTo(1.5f, 0)), hide()));
        anim::enter(spoon.parts("Scoop"), {.from = {-10, 0}, .scale = {0, 0}, .seconds = 1.5f, .wait = 0.1f});
        anim::fill(furrow, {1, 0}, 1.5f, 0.1f);
        furrow.run(sequence(delay(1.6f), fadeOut(0.5f)));
        anim::play(tub.parts("IdleSpoon"), sequence(hide(), delay(2.1f), show()));
        tub.startEmitter(kSplash);
    }
    anim::hop(tub.parts(), {.wait = 0.02f});
}

void dressChocolatePot(Station& pot) {
    pot.addPart("T11_ChocoSause_2.png", {.name = "Back"});
    pot.addPart("T11_ChocoSause_3.png", {.at = {0, -10}, .scale = 0.9f, .name = "Sauce"})
        .addPart("T11_ChocoSause_3_1.png", {.name = "Swirl"});
    auto* bar = pot.addChild(make<Progress>("T11_ChocoSause_5.png"), 1, kChocolateBar);
    bar->setBar({0.5, 1}, {0, 1});
    bar->setPercentage(100);
    bar->setRotation(24);
    bar->setPosition(kChocolateBarAt);
    pot.addPart("T11_ChocoSause_4.png", {.name = "Front"});
    pot.addEmitter("T11_ChocoSplash.plist", {.tag = kSplash, .at = pot.center() + Vec2{0, 25}, .z = 2})
        .setDuration(1.95f);
}

// A bar of chocolate sinks into the pot, which wobbles with all in it, the sauce rises, and then a new bar stands in
// it.
void meltChocolate(Station& pot) {
    constexpr float kSeconds = 2;
    auto& bar = *pot.child<Progress>(kChocolateBar);
    if (bar.isActing()) return;
    bar.run(sequence(together(progressTo(kSeconds, 0), moveBy(kSeconds, {-19, -33})), progressTo(0, 100),
                     place(kChocolateBarAt)));
    const Action wobble = repeat(sequence(rotateBy(0.1f, -2), rotateBy(0.1f, 2)), 10);
    const Action swirl = repeat(decor::frames("T11_ChocoSause_3_%d.png", 1, 11, 0.1f), 2);
    // The sauce is low again as the bar has melted, and swirls on a moment longer.
    Part& sauce = pot.part("Sauce");
    sauce.rest();
    const Vec2 low = sauce.position();
    const float small = sauce.scaleX();
    anim::play({&sauce},
               sequence(together(scaleTo(kSeconds, 1), moveTo(kSeconds, {}), wobble), scaleTo(0, small), place(low)));
    Part& swirling = sauce.part("Swirl");
    swirling.run(sequence(swirl, call([&swirling] { swirling.rest(); })));
    // The pot's back and front rock each about their own middle, as the sauce and the bar do.
    anim::play(pot.parts("Back"), wobble);
    anim::play(pot.parts("Front"), wobble);
    bar.run(wobble);
    pot.startEmitter(kSplash);
}

}  // namespace r11
