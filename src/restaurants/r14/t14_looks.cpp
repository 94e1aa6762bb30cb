#include "restaurants/r14/t14_looks.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "engine/gfx/clip.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r14 {

namespace {

// What the machines move on their own canvases.
enum Effect : int { kMolten = 1260, kPieces, kBubbling, kBoiling, kBigBubbles, kFizz };
static_assert(clearOfFoundationTags({kMolten, kPieces, kBubbling, kBoiling, kBigBubbles, kFizz}));

constexpr int kDecorZ = 3;
// The lantern stands behind the counter, so that customers walking in pass in front of it.
constexpr int kLanternZ = 1;
// The melting bowl throws a bubble for every 5 ms of its run, all of them at once. They are particles, which are
// drawn in one batch.
constexpr float kSecondsPerBubble = 0.005f;
// The melting chunks sink this far, out of sight under the chocolate, whose hidden depths reach below the bowl.
constexpr float kChunkSink = 75;
constexpr float kChunkDrift = 10;
constexpr float kDepthsBelow = 45;
constexpr float kDepthsStretch = 2;
constexpr int kVegetables = 13;
constexpr float kDrumsScale = 0.9f;
// The ladle leans against the pot's rim at rest; it tips further by kLadleTip as it pours. What it scoops sits in its
// bowl, and the stream hangs from the bowl's lip.
constexpr const char* kLadle = "Ladle";
constexpr const char* kScoop = "Scoop";
constexpr const char* kPour = "Pour";
constexpr float kLadleLean = 10;
constexpr float kLadleTip = 35;
constexpr Vec2 kLadleBowl{16, 14};
constexpr Vec2 kLadleLip{26, 12};
constexpr Vec2 kLadleScooped{0, 10};
constexpr Vec2 kLadleRaised{0, 55};
constexpr Vec2 kLadleTipped{15, 70};
// Shares of the soup's time: each small step in or out of the soup, the lift, the tip while it pours, and the way back.
constexpr float kLadleStep = 0.01f;
constexpr float kLadleLift = 0.07f;
constexpr float kLadleTipTime = 0.5f;
constexpr float kLadleBack = 0.1f;
// Its soup runs out over most of the tip, after a short while full.
constexpr float kScoopHold = 0.1f;
constexpr float kScoopEmpty = 0.4f;

// Flames lean and stretch in the draught.
void flicker(Node& flame) {
    flame.run(forever(together(scaleTo(0.2f, 0.95f, 1.15f), rotateTo(0.2f, -2)),
                      together(scaleTo(0.2f, 1.05f, 1), rotateTo(0.2f, 2))));
}

void addLamp(Node& prop, Vec2 at, int z) {
    createTPSprite(&prop, "T14_Deco_Lamp.png", at, z);
    flicker(decor::hinged(*createTPSprite(&prop, "T14_Deco_Flame.png", at + Vec2{4, -10}, z + 1), {0.5, 0.1}));
}

// A piece bobs in the soup with times, turns and heights of its own: it tips one way as it rises a point or two above
// its place and the other way as it sinks back to a point or none, each turn and each rise 0.05 to 0.15 s.
Action bob() {
    const auto time = [] { return 0.05f + lookFloat(0, 0.1f); };
    const auto height = [](int low) { return static_cast<float>(low + lookInt(0, 1)); };
    const auto rise = [](float seconds, float height) { return moveTo(seconds, {0, height}).eased(Ease::SineIn); };
    return forever(together(rotateTo(time(), -2 + lookFloat()), rise(time(), height(1))),
                   together(rotateTo(time(), 2 - lookFloat()), rise(time(), height(0))));
}

// Bubbles swell and burst slowly in the soup all the while, 0.15 s a drawing, each after a pause of its own.
void addBubbles(Station& pot) {
    constexpr std::array<Vec2, 10> kSpots{
        {{76, 50}, {60, 52}, {93, 57}, {103, 64}, {84, 65}, {37, 58}, {50, 67}, {76, 68}, {66, 59}, {62, 53}}};
    for (const Vec2 spot : kSpots) {
        Part& bubble =
            pot.addPart("CmnFryBubble1.png", {.at = spot, .byAnchor = true, .name = "Bubble", .idles = true});
        bubble.setColor({255, 212, 65, 255});
        bubble.run(forever(delay(0.5f + 1.5f * lookFloat()), decor::frames("CmnFryBubble%d.png", 1, 15, 0.15f)));
    }
}

Part& inClip(const Station& bowl, int tag, int index) {
    const Parts pieces = [&] {
        Parts found;
        for (Node* child : bowl.child<Node>(tag)->children()) {
            if (auto* part = dynamic_cast<Part*>(child)) found.push_back(part);
        }
        return found;
    }();
    return *pieces.at(index);
}

// The ladle and what it holds, back as they were placed.
void rest(Part& ladle) {
    ladle.rest();
    anim::rest(ladle.parts());
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T14_MainBg.png", kScreenCenter);
    kitchen.addScenery("T14_Counter.png", kScreenCenter, 1);
    // The drums stand in the counter's far corner, wholly on every screen and below the ledge; the lamps stand on the
    // counter beyond the worktops, where wide screens show it.
    kitchen.addScenery("T14_Deco_Drums.png", {60, 326}, kDecorZ).setScale(kDrumsScale);
    Node& lamps = decor::besideTheScreen(kitchen.playLayer(), {128, 132}, 3, true, 165);
    addLamp(lamps, {35, 97}, 0);
    addLamp(lamps, {93, 35}, 2);
    MSSprite& lantern = kitchen.addBackdrop("T14_Deco_Lantern.png", {}, kLanternZ);
    decor::besideTheScreen(lantern, false, 505 - lantern.size().height / 2);
    addLamp(decor::besideTheScreen(kitchen.playLayer(), {70, 70}, 4, false, 155), {35, 35}, 0);
}

namespace {

// The machine fills a glass of its own, which stands by its foot under the tap while it pours.
constexpr const char* kTapGlass = "TapGlass";
constexpr const char* kTapPunch = "TapPunch";
constexpr Vec2 kTapGlassFoot{40, -38};
// In front of the machine's own parts, the stream behind the glass.
constexpr int kStreamZ = 20;
constexpr int kTapGlassZ = 21;

}  // namespace

void dressPunchMachine(Station& machine) {
    // It sinks towards the bottom of the tank.
    machine.addPart("T14_Punch_Machine2.png",
                    {.at = {45, 34}, .anchor = {0.5f, 34.0f / 94}, .byAnchor = true, .name = "Punch"});
    machine.addPart("T14_Punch_Machine3.png", {.z = 3});
    machine.addPart("T14_Punch_Machine4.png", {.z = 4, .name = "Lever"});
    // The punch fizzes low in the tank while it pours.
    machine.addEmitter("T14Juiceparticle.plist", {.tag = kFizz, .at = {26, 41}, .z = 2, .scale = 0.64f});
    PartStyle stream = anim::hangingStream(kPunchTap, 0, kStreamPart);
    stream.z = kStreamZ;
    machine.addPart("T14_Punch_Stream.png", stream);
    const PartStyle glass{.at = kTapGlassFoot,
                          .anchor = kGlassFoot,
                          .byAnchor = true,
                          .z = kTapGlassZ,
                          .hidden = true,
                          .name = kTapGlass};
    machine.addPart("T14_Punch_Glass1.png", glass);
    PartStyle punch = glass;
    punch.z = kTapGlassZ + 1;
    punch.name = kTapPunch;
    punch.fills = true;
    machine.addPart("T14_Punch_Glass2.png", punch);
    PartStyle front = glass;
    front.z = kTapGlassZ + 2;
    machine.addPart("T14_Punch_Glass4.png", front);
}

// The punch in the tank sinks towards the tap, to 0.8 of its width and 0.4 of its height, from a tenth of the time to
// the last twentieth, and is topped up at once; the handle is pushed down 30 points and 10 to the left over the same
// time and springs back, and the punch fizzes all the while. Under the tap the machine's own glass stands from the
// start, and from a tenth of the time the punch runs into it and rises to the brim by the end; the glasses on the
// counter come in full as it ends.
void pourPunch(Station& machine, float seconds) {
    machine.part("Punch").run(
        sequence(delay(0.1f * seconds), scaleTo(0.85f * seconds, 0.8f, 0.4f), scaleTo(0.05f * seconds, 1)));
    Part& lever = machine.part("Lever");
    lever.restart();
    const Vec2 home = lever.position();
    lever.run(
        sequence(delay(0.1f * seconds), moveTo(0.85f * seconds, home + Vec2{-10, -30}), moveTo(0.05f * seconds, home)));
    anim::emitFor(machine, kFizz, 0, seconds);
    for (Part* glass : machine.parts(kTapGlass)) glass->restart();
    Part& punch = machine.part(kTapPunch);
    anim::rise({&punch}, 0.9f * seconds, 0.1f * seconds);
    machine.part(kStreamPart).run(anim::streamInto(dynamic_cast<const Fill&>(punch), 0.1f * seconds, 0.9f * seconds));
}

const PartRows kGlassParts{
    {"T14_Punch_Glass2.png", {.tag = kPunchLayer, .anchor = {0.45f, 0.3f}, .fills = true}},
    {"T14_Punch_Glass3.png", {.tag = kGarnish}},
    {"T14_Punch_Glass5.png", {.tag = kGarnish}},
    {"T14_Punch_Glass4.png", {.z = 2}},
};

// A full glass gives a squat and springs back as its punch swells in from a fifth of its size, and a quarter of a
// second later the straw drops in from 30 points up and to the left, the lime 0.07 s after it, or from no higher than
// the glass's headroom; each glass 0.05 s after the one before.
void garnish(Station& glass) {
    const float own = glass.slot().scale;
    const float wait = 0.05f * static_cast<float>(glass.getIndex());
    glass.run(sequence(delay(wait), scaleTo(0.05f, 1.1f * own, 0.95f * own), scaleTo(0.1f, own).eased(Ease::BackOut)));
    anim::enter(glass.parts(kPunchLayer),
                {.scale = {0.2f, 0.2f}, .seconds = 0.1f, .ease = Ease::SineOut, .wait = wait});
    anim::enter(glass.parts(kGarnish), {.from = {-10, anim::heightAbove(glass, 30)},
                                        .seconds = 0.1f,
                                        .ease = Ease::SineOut,
                                        .wait = wait + 0.25f,
                                        .stagger = 0.07f});
}

const PartRows kPanParts{
    {"T14_Spiral_InPan_Raw%d.png", 1, 3, {.tag = kTagRaw, .z = 2}},
    {"T14_Spiral_InPan_Ready%d.png", 1, 3, {.tag = kTagCooked, .z = 2}},
    {"T14_Spiral_InPan_Burnt.png", {.tag = kTagBurnt, .z = 2}},
};

void dressPan(Station& pan) {
    Part& oil = pan.addPart("T14_Spiral_Oil1.png", {.tag = kTagRunningLayer});
    decor::loopFrames(oil, "T14_Spiral_Oil%d.png", 1, 11, 0.1f);
    pan.addEmitter("CMNBubbleMin.plist", {.at = {60, 39}, .z = 1, .running = true});
    pan.addEmitter("CMNBubbleMax.plist", {.tag = kBigBubbles, .at = {60, 39}, .z = 1});
    pan.addSteamAndSmoke({60, 43}, 0.9f);
}

// From the start and every 0.4 s after, the piece darts to a point up to 2 points from its place and back.
void jitter(Part& piece) {
    decor::every(
        piece, 0,
        [home = piece.position()] {
            return sequence(moveTo(0.2f, home + Vec2{lookFloat(-2, 2), lookFloat(-2, 2)}), moveTo(0.2f, home));
        },
        0.4f);
}

// The raw spiral drops into the oil in its three pieces, 0.01 s apart, shrinking a little, and fades after the first
// half; the golden one swells back in over 0.4 to 0.7 of the time. Both shiver in the oil, which bubbles up hard from
// 0.15 to 0.7 of the time.
void fry(Station& pan, float seconds) {
    constexpr float kStagger = 0.01f;
    anim::emitFor(pan, kBigBubbles, 0.15f * seconds, 0.55f * seconds);
    float wait = 0;
    for (Part* raw : pan.parts(kTagRaw)) {
        raw->restart();
        const Vec2 home = raw->position();
        raw->setPosition(home + Vec2{0, 30});
        Action drop = sequence(together(moveTo(0.05f * seconds, home), scaleTo(0.05f * seconds, 0.9f)),
                               callWith([](Node& node) { jitter(static_cast<Part&>(node)); }), delay(0.35f * seconds),
                               fadeOut(0.3f * seconds));
        if (wait > 0) {
            raw->setVisible(false);
            drop = sequence(delay(wait), show(), std::move(drop));
        }
        raw->run(std::move(drop));
        wait += kStagger;
    }
    for (Part* spiral : pan.parts(kTagCooked)) {
        spiral->restart();
        spiral->setOpacity(0);
        spiral->setScale(0.9f);
        spiral->run(sequence(delay(0.4f * seconds), together(fadeIn(0.3f * seconds), scaleTo(0.3f * seconds, 1))));
        jitter(*spiral);
    }
}

const PartRows kSpiralPlateParts{
    // The spiral in its three pieces, each turning about its own middle as it lands.
    {"T14_Spiral_Plate2.png", {.tag = kSpiralLayer, .anchor = {0.21, 0.4}}},
    {"T14_Spiral_Plate5.png", {.tag = kSpiralLayer, .anchor = {0.41, 0.47}}},
    {"T14_Spiral_Plate6.png", {.tag = kSpiralLayer, .anchor = {0.63, 0.54}}},
    {"T14_Spiral_Plate3.png", {.tag = kGreenDipLayer}},
    {"T14_Spiral_Plate4.png", {.tag = kSauceLayer}},
};

const PartRows kGrillParts{
    {"T14_Roll_OnGrill_Raw.png", {.tag = kTagRaw}},
    {"T14_Roll_OnGrill_Ready.png", {.tag = kTagCooked}},
    {"T14_Roll_OnGrill_Burnt.png", {.tag = kTagBurnt}},
    {"T14_Roll_OnGrill_Mould.png", {.tag = kMould}},
};

void dressGrill(Station& grill) {
    grill.addSteamAndSmoke({70, 44}, 0.9f);
}

// The roll swells and settles by a hair, at a pace of its own.
Action wobble() {
    return forever(scaleTo(lookFloat(0.1f, 0.2f), lookFloat(0.99f, 0.995f)), scaleTo(lookFloat(0.1f, 0.2f), 1));
}

// The roll lands turned 30 degrees and straightens at once; it browns over 0.2 to 0.8 of the time, the golden roll
// coming in over the raw one, which stays whole under it so that the grill never shows through. Both wobble, and the
// mould's ends land and wobble with the raw roll.
void grill(Station& grill, float seconds) {
    Parts landing = grill.parts(kTagRaw);
    for (Part* mould : grill.parts(kMould)) landing.push_back(mould);
    for (Part* raw : landing) {
        raw->restart();
        raw->setRotation(30);
        raw->run(rotateTo(0.01f * seconds, 0));
        raw->run(wobble());
    }
    for (Part* roll : grill.parts(kTagCooked)) {
        roll->restart();
        roll->setOpacity(0);
        roll->run(wobble());
        roll->run(sequence(delay(0.2f * seconds), fadeTo(0.6f * seconds, 255)));
    }
}

// The roll stops steaming as it is done; left on the grill, it only smokes once it burns.
void rollDone(Station& grill) {
    grill.stopEmitter(kTagSteam);
}

// Left on the grill, the golden roll goes dark over the second half of the burn time, and the burnt roll wobbles as
// the golden one does.
void scorchRoll(Station& grill, float seconds) {
    anim::scorchHalf(grill, seconds);
    for (Part* burnt : grill.parts(kTagBurnt)) burnt->run(wobble());
}

const PartRows kRollPlateParts{
    {"T14_Roll_Plate2.png", {.tag = kRollLayer}},
    {"T14_Roll_Plate3.png", {.tag = kChocolateLayer}},
    {"T14_Roll_Plate4.png", {.tag = kCreamLayer}},
};

Node& addTray(Kitchen& kitchen) {
    return kitchen.addScenery("T14_Choco_Tray.png", {300, 190}, 11);
}

const PartRows kCupParts{{"T14_Choco_Cup2.png"}};

namespace {

void wobbleTray(Node& tray) {
    tray.stopAllActions();
    tray.run(sequence(scaleTo(0.1f, 0.8f, 1.2f), scaleTo(0.1f, 1.2f, 0.8f), scaleTo(0.1f, 1)));
}

}  // namespace

// The cups fill 0.1 s apart, each growing in 0.06 s as it hops 20 points, and the tray gives a wobble.
void fillCup(Station& cup) {
    anim::arrive({.scale = {0, 0}, .seconds = 0.2f, .jump = 20, .stagger = 0.1f, .growFor = 0.06f})(cup);
    if (cup.getIndex() == 0 || !cup.parent()->isActing()) wobbleTray(*cup.parent());
}

// The tray gives a wobble as a cup is poured, and the cups that stand still in it hop 30 points, 0.1 s apart.
void squashTray(Station& cup) {
    Node& tray = *cup.parent();
    wobbleTray(tray);
    float wait = 0;
    for (Node* child : tray.children()) {
        auto* other = dynamic_cast<Station*>(child);
        if (!other || other == &cup || other->isActing()) continue;
        other->run(sequence(delay(wait), jumpBy(0.2f, {}, 30)));
        wait += 0.1f;
    }
}

void dressChocolateBowl(Station& bowl) {
    // The bowl's front hides the box's lower edge, so a box clips the rising chocolate as well as its outline would.
    auto* pool = bowl.addChild(make<RectClip>(Size{90, 38}), 1, kMolten);
    pool->setPosition({15, 33});
    pool->add<Part>("T14_Choco_Melt1.png", PartStyle{.at = {45, 1}, .byAnchor = true});

    // The chunks show only above the chocolate, so that they sink into it. A second pool, drawn deeper and taller,
    // hides them all the way down, so that they do not come out under the bowl as they reach its bottom.
    auto* above = bowl.addChild(make<Clip>(0.1f, true), 4, kPieces);
    above->setPosition({60, 52});
    auto* surface = above->makeStencil<MSSprite>("T14_Choco_Pool.png");
    auto* depths = surface->add<MSSprite>("T14_Choco_Pool.png");
    depths->setPosition(surface->size().center() - Vec2{0, kDepthsBelow});
    depths->setScale(1, kDepthsStretch);
    above->add<Part>("T14_Choco_Piece1.png", PartStyle{.at = {-12, 23}, .byAnchor = true});
    above->add<Part>("T14_Choco_Piece2.png", PartStyle{.at = {12, 23}, .byAnchor = true});

    bowl.addEmitter("T14_ChocoBubbles.plist", {.tag = kBubbling, .at = {60, 56}, .z = 3});
    bowl.addPart("T14_Choco_Bowl2.png", {.z = 5});
}

// The chocolate rises as the chunks sink and roll, churning round its drawings 0.1 s each until the bowl is done, and
// the surface breaks into bubbles.
void meltChocolate(Station& bowl, float seconds) {
    Part& molten = inClip(bowl, kMolten, 0);
    molten.rest();
    molten.run(sequence(delay(0.1f * seconds), moveBy(0.7f * seconds, {0, 18})));
    decor::loopFrames(molten, "T14_Choco_Melt%d.png", 1, 11, 0.1f);
    for (int index : {0, 1}) {
        Part& piece = inClip(bowl, kPieces, index);
        piece.rest();
        piece.run(forever(rotateTo(lookFloat(0.1f, 0.2f), static_cast<float>(lookInt(-3, 3))),
                          rotateTo(lookFloat(0.1f, 0.2f), static_cast<float>(lookInt(-3, 3)))));
        piece.run(sequence(delay(0.05f * seconds),
                           moveBy(0.75f * seconds, {index == 0 ? kChunkDrift : -kChunkDrift, -kChunkSink})));
    }
    auto* bubbles = bowl.child<ParticleSystem>(kBubbling);
    bubbles->setTotalParticles(std::max(1, static_cast<int>(std::floor(seconds / kSecondsPerBubble))));
    bubbles->restart();
}

void restChocolate(Station& bowl) {
    for (int tag : {kMolten, kPieces}) {
        for (Node* child : bowl.child<Node>(tag)->children()) {
            if (auto* part = dynamic_cast<Part*>(child)) part->rest();
        }
    }
    anim::restMachine(bowl);
}

void dressSoupPot(Station& pot) {
    Part& soup = pot.addPart("T14_Soup_Liquid1.png", {.idles = true});
    // The broth goes round its sixteen drawings in 0.4 s.
    decor::loopFrames(soup, "T14_Soup_Liquid%d.png", 1, 16, 0.025f);
    for (int vegetable = 1; vegetable <= kVegetables; ++vegetable) {
        pot.addPart(format("T14_Soup_Veg%d.png", vegetable), {.idles = true}).run(bob());
    }
    addBubbles(pot);
    pot.addEmitter(kSteamFile, {.tag = kBoiling, .at = {62, 80}});
    pot.addPart("T14_Soup_Pot2.png", {.z = 2});
    Part& ladle = pot.addPart(
        "T14_Soup_Ladle.png",
        {.at = {96, 70}, .anchor = {0.3, 0.15}, .byAnchor = true, .z = 3, .rotation = kLadleLean, .name = kLadle});
    ladle.addPart("T14_Soup_LadleSoup.png",
                  {.at = kLadleBowl, .byAnchor = true, .z = 2, .hidden = true, .name = kScoop});
    ladle.addPart("T14_Soup_LadlePour.png", anim::hangingStream(kLadleLip, kLadleLean, kPour));
}

// The ladle scoops as the pot starts: it lifts out of the soup full, tips over the pot as it rises, pouring its soup
// back in a stream that falls straight while it leans, and settles back into the soup empty.
void ladleSoup(Station& pot, float seconds) {
    pot.startEmitter(kBoiling);
    Part& ladle = pot.part(kLadle);
    rest(ladle);
    const Vec2 home = ladle.position();
    Part& scoop = ladle.part(kScoop);
    Part& pour = ladle.part(kPour);
    const auto pourBack = [&scoop, &pour, seconds] {
        pour.setVisible(true);
        pour.run(sequence(rotateTo(kLadleTipTime * seconds, -(kLadleLean + kLadleTip)), hide()));
        scoop.run(sequence(delay(kScoopHold * seconds), scaleTo(kScoopEmpty * seconds, 0)));
    };
    ladle.run(sequence(
        moveTo(kLadleStep * seconds, home + kLadleScooped), call([&scoop] { scoop.restart(); }),
        moveTo(kLadleLift * seconds, home + kLadleRaised), call(pourBack),
        together(rotateTo(kLadleTipTime * seconds, kLadleLean + kLadleTip),
                 moveTo(kLadleTipTime * seconds, home + kLadleTipped)),
        together(rotateTo(kLadleBack * seconds, kLadleLean), moveTo(kLadleBack * seconds, home + kLadleScooped)),
        call([&scoop] { scoop.setVisible(false); }), moveTo(kLadleStep * seconds, home)));
}

void restSoup(Station& pot) {
    pot.stopEmitter(kBoiling);
    rest(pot.part(kLadle));
    anim::standStill(pot);
}

const PartRows kSoupPlateParts{
    {"T14_Soup_Plate2.png", {.tag = kSoupLayer, .anchor = {0.28, 0.6}}},
    {"T14_Soup_Plate3.png", {.z = 2}},
    {"T14_Soup_Plate4.png", {.anchor = {0.55, 0.2}, .z = 3, .name = "Spoon"}},
};

// Each plate takes the soup 0.05 s after the plate before. The spoon in it jolts up 15 points tipped back 25 degrees,
// swings over to 20 and settles; a tenth of a second in, the soup swings in from the lower right, turned back 65
// degrees and a little wide, over to 15 degrees 10 points up, and settles; the plate squashes.
void pourSoup(Station& plate) {
    const float wait = 0.05f * static_cast<float>(plate.getIndex());
    for (Part* soup : plate.parts(kSoupLayer)) {
        const Vec2 home = soup->style().at;
        soup->restart();
        soup->setVisible(false);
        soup->setScale(1.1f, 1);
        soup->setPosition(home + Vec2{23, -15});
        soup->setRotation(-65);
        soup->run(sequence(delay(wait + 0.1f), show(),
                           together(scaleTo(0.1f, 1), moveTo(0.1f, home + Vec2{0, 10}), rotateTo(0.1f, 15)),
                           together(moveTo(0.1f, home), rotateTo(0.1f, 0))));
    }
    Part& spoon = plate.part("Spoon");
    const Vec2 home = spoon.style().at;
    spoon.rest();
    spoon.run(sequence(delay(wait), together(rotateTo(0.1f, -25), moveTo(0.1f, home + Vec2{0, 15})),
                       rotateTo(0.05f, 20), together(moveTo(0.08f, home), rotateTo(0.08f, 0))));
    plate.run(sequence(delay(wait), call([&plate] { anim::landingSquash(0.1f, false)(plate); })));
}

}  // namespace r14
