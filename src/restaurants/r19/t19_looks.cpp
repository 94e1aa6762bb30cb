#include "restaurants/r19/t19_looks.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r19 {

namespace {

constexpr const char* kFull = "Full";
constexpr const char* kMeat = "Meat";
constexpr const char* kRawMeat = "RawMeat";
constexpr const char* kLid = "Lid";
constexpr const char* kSqueeze = "Squeeze";
constexpr const char* kRawRice = "RawRice";
constexpr const char* kCookedRice = "CookedRice";
constexpr const char* kRawPastry = "RawPastry";
constexpr const char* kBakedPastry = "BakedPastry";
constexpr const char* kBowl = "BatterBowl";
constexpr const char* kBatter = "Batter";
constexpr const char* kBatterStream = "BatterStream";

// Emitters of the stations, which a reset leaves alone.
enum Effect : int { kOvenSteam = 1210, kCrabBubbles, kGrillSteam };
static_assert(clearOfFoundationTags({kOvenSteam, kCrabBubbles, kGrillSteam}));

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T19_Bg.png", kScreenCenter);
    kitchen.addScenery("T19_Counter.png", kScreenCenter, 1);
    kitchen.addScenery("T19_CrabWorktop.png", {390, 250}, 1);
    kitchen.addScenery("T19_GrillWorktop.png", {832, 250}, 1);
    // On the end of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T19_CoconutCrate.png", {}, 2), false, 118);

    // At the left end a palm frond sways and frost falls inside the cool box's glass; a tiki lantern blinks at each
    // end.
    decor::hinged(kitchen.addBackdrop("T19_Frond.png", {-110, 480}, 2), {0.56f, 0.02f})
        .run(forever(rotateTo(1, -3), rotateTo(1, 3)));
    MSSprite& coolBox = kitchen.addScenery("T19_CoolBox.png", {}, 6);
    Clip& glass = decor::window(coolBox, "T19_CoolBoxGlass.png", coolBox.size().center(), 1);
    ParticleSystem& frost = decor::addParticles(glass, "KQ2T19_SnowParticle.plist", {0, 40});
    frost.setPositionVariance({52, 4});
    frost.setTotalParticles(14);
    createTPSprite(&coolBox, "T19_CoolBoxShine.png", coolBox.size().center(), 2);
    decor::besideTheScreen(coolBox, true, 300 - coolBox.size().height / 2);
    for (const Vec2 at : {Vec2{-28, 504}, Vec2{1165, 461}}) {
        decor::loopFrames(kitchen.addBackdrop("T19_Tiki1.png", at, 2), "T19_Tiki%d.png", 1, 2, 0.5f);
    }
}

// The jug is full at rest, and its juice fizzes from the start. Four pieces of orange float in it from the start, each
// setting off at once for a new place and angle, a whole point or two and a degree or two from its own, and again
// every half second.
namespace {

constexpr Vec2 kJugSpout{14 * kJugDrawn, 121 * kJugDrawn};
constexpr anim::TiltPour kJugPour{.to = {-2, -20}, .tip = -40, .by = {0, 30}, .tipBy = -10};
constexpr float kJugEdge = kJugPour.edge;
constexpr const char* kOwnJuice = "OwnJuice";

}  // namespace

void dressJug(Station& jug) {
    jug.addPart("T19_JuiceStream.png", anim::hangingStream(kJugSpout, kJugPour.tip, kStreamPart));
    jug.addPart("T19_JuiceJug2.png", {.name = kFull});
    jug.addEmitter("KQ2T19_JuiceJugBubble_Prtcl.plist",
                   {.at = Vec2{58, 45} * kJugDrawn, .z = 1, .scale = kJugDrawn, .running = true});
    jug.addPart("T19_JuiceJug3.png", {.hidden = true});
    for (Part* piece : jug.addParts("T19_JuiceJug%d.png", 4, 7, {.tag = kTagRunningLayer, .idles = true})) {
        const Vec2 home = piece->position();
        const float turn = piece->rotation();
        decor::every(
            *piece, 0,
            [home, turn] {
                const auto whole = [](int most) { return static_cast<float>(lookInt(-most, most)); };
                return together(moveTo(0.5f, home + Vec2{whole(1), whole(3)}), rotateTo(0.5f, turn + whole(2)));
            },
            0.5f);
    }
}

Part& addOwnGlass(Kitchen& kitchen) {
    Part& glass = *kitchen.playLayer().add<Part>(
        "T19_JuiceGlass1.png",
        PartStyle{.at = kOwnGlassAt, .byAnchor = true, .z = kOwnGlassZ, .scale = kOwnGlassScale, .hidden = true});
    glass.addPart("T19_JuiceGlass2.png", {.name = kOwnJuice, .fills = true});
    return glass;
}

void pourJuice(Station& jug, Part& ownGlass, float seconds) {
    jug.run(anim::tiltPour(jug.slot().at, seconds, kJugPour));
    ownGlass.restart();
    Part& juice = ownGlass.part(kOwnJuice);
    const float pouring = std::max(seconds - 2 * kJugEdge, 0.f);
    anim::rise({&juice}, pouring, kJugEdge);
    jug.part(kStreamPart).run(anim::streamInto(dynamic_cast<const Fill&>(juice), kJugEdge, pouring));
}

void emptyOwnGlass(Part& ownGlass) {
    ownGlass.rest();
    anim::rest(ownGlass.parts());
}

const PartRows kGlassParts{
    {"T19_JuiceGlass2.png", {.tag = kJuiceLayer, .anchor = kGlassFoot, .fills = true}},
    {"T19_JuiceGlass4.png", {.tag = kJuiceLayer, .name = "Froth"}},
    {"T19_JuiceGlass5.png", {.tag = kJuiceLayer, .name = "Topping"}},
    {"T19_JuiceGlass3.png", {.tag = kJuiceLayer, .name = "Topping"}},
    {"T19_JuiceGlass6.png", {.tag = kJuiceLayer, .name = "Topping"}},
};

// A full glass squashes as its juice grows in it from nothing in 0.15 s, and its straw, orange slice and mint drop onto
// it one by one from 50 points up, or from its headroom: an eighth of a second in, then 0.05 s later, then after the
// froth, which grows on the juice from nothing in a tenth of a second, a fifth of a second in.
void garnishJuice(Station& glass) {
    constexpr std::array<float, 3> kToppingWaits{0.125f, 0.175f, 0.275f};
    constexpr float kGarnishDrop = 50;
    anim::landingSquash(0.15f, false)(glass);
    Parts juice = glass.parts(kJuiceLayer);
    std::erase_if(juice, [](const Part* part) { return !part->style().fills; });
    anim::enter(juice, {.scale = {0, 0}, .seconds = 0.15f});
    const float height = anim::heightAbove(glass, kGarnishDrop);
    const Parts toppings = glass.parts("Topping");
    for (std::size_t piece = 0; piece < toppings.size() && piece < kToppingWaits.size(); ++piece) {
        anim::enter({toppings[piece]}, {.from = {0, height}, .seconds = 0.15f, .wait = kToppingWaits[piece]});
    }
    anim::enter(glass.parts("Froth"), {.scale = {0, 0}, .seconds = 0.1f, .wait = 0.2f});
}

// The batter is poured in through a hopper on the right of the oven's roof. The bowl stands beside it only while it
// pours, leaning over the front plate; the stream hangs from the bowl's lip into the hopper, whose front hides its end.
constexpr Vec2 kHopper{116, 116};
constexpr Vec2 kStreamTop{116, 140};
constexpr Vec2 kBowlHome{151, 155};
constexpr Vec2 kBowlLeaning{-25, 0};
constexpr Vec2 kBowlTipped{-25, 7};
constexpr float kBowlLean = -55;
constexpr float kBowlTip = -80;

void dressOven(Station& oven) {
    oven.addPart("T19_PastryRaw0.png", {.hidden = true, .name = kRawPastry});
    oven.addPart("T19_PastryOven3.png", {.hidden = true, .name = kBakedPastry});
    oven.addEmitter(kSteamFile, {.tag = kOvenSteam, .at = oven.center() + Vec2{10, 10}, .scale = 0.9f});
    oven.addPart("T19_OvenHopper1.png", {.at = kHopper, .byAnchor = true, .z = 3});
    oven.addPart(
        "T19_BatterStream0.png",
        {.at = kStreamTop, .anchor = {0.5f, 1}, .byAnchor = true, .z = 4, .hidden = true, .name = kBatterStream});
    oven.addPart("T19_OvenHopper2.png", {.at = kHopper, .byAnchor = true, .z = 5});
    Part& bowl =
        oven.addPart("T19_BatterBowl1.png", {.at = kBowlHome, .byAnchor = true, .z = 6, .hidden = true, .name = kBowl});
    bowl.addPart("T19_BatterBowlLiquid0.png", {.name = kBatter});
    bowl.addPart("T19_BatterBowl3.png", {.z = 2});
}

// In the first twentieth of the time the bowl leans over the hopper, in the next fifth it tips further as the batter
// runs out of it, and in a twentieth more it stands up and goes. The stream grows in from a twentieth, sways a little
// as it runs and then falls away into the hopper.
void pourBatter(Station& oven, float seconds) {
    Part& bowl = oven.part(kBowl);
    bowl.restart();
    bowl.run(sequence(together(moveTo(0.05f * seconds, kBowlHome + kBowlLeaning), rotateTo(0.05f * seconds, kBowlLean)),
                      together(moveTo(0.2f * seconds, kBowlHome + kBowlTipped), rotateTo(0.2f * seconds, kBowlTip)),
                      together(moveTo(0.05f * seconds, kBowlHome), rotateTo(0.05f * seconds, 0)), hide()));
    Part& batter = bowl.part(kBatter);
    batter.restart();
    batter.run(sequence(decor::frames("T19_BatterBowlLiquid%d.png", 0, 9, 0.008f * seconds),
                        delay(0.25f * seconds - 0.08f * seconds),
                        call([&batter] { batter.setPicture("T19_BatterBowlLiquid3.png"); }), delay(0.05f * seconds),
                        call([&batter] { batter.setPicture("T19_BatterBowlLiquid0.png"); })));
    Part& stream = oven.part(kBatterStream);
    stream.restart();
    stream.setScale(0);
    decor::loopFrames(stream, "T19_BatterStream%d.png", 0, 10, 0.05f);
    stream.run(sequence(delay(0.05f * seconds), scaleTo(0.05f * seconds, 1),
                        together(moveTo(0.2f * seconds, kStreamTop + Vec2{0, -3}), rotateTo(0.2f * seconds, -5)),
                        together(scaleTo(0.05f * seconds, 0.5f), moveTo(0.05f * seconds, kStreamTop + Vec2{0, -16})),
                        call([&stream] { stream.setScale(0); })));
}

// The raw pastry grows in from a tenth of the time over three tenths, puffing and blistering a frame every 0.05 s
// until it goes, and the baked one shows through it from 0.4 of the time; the raw one is gone in the last tenth. The
// oven steams from the moment it sizzles.
void bakePastry(Station& oven, float seconds) {
    Part& raw = oven.part(kRawPastry);
    raw.restart();
    raw.setScale(0);
    raw.run(sequence(delay(0.1f * seconds), scaleTo(0.3f * seconds, 1), delay(0.5f * seconds), fadeOut(0.1f * seconds),
                     hide()));
    decor::loopFrames(raw, "T19_PastryRaw%d.png", 0, 15, 0.05f);
    Part& baked = oven.part(kBakedPastry);
    baked.restart();
    baked.setOpacity(0);
    baked.run(sequence(delay(0.4f * seconds), fadeIn(0.6f * seconds)));
    anim::emitFrom(oven, kOvenSteam, 0.15f * seconds);
    pourBatter(oven, seconds);
}

void restOven(Station& oven) {
    oven.stopEmitter(kOvenSteam);
    for (const char* piece : {kRawPastry, kBakedPastry, kBowl, kBatterStream}) oven.part(piece).rest();
    oven.part(kBowl).part(kBatter).rest();
    anim::restMachine(oven);
}

const PartRows kPastryPlateParts{
    {"T19_PastryPlate2.png", {.tag = kPastryLayer}},
    {"T19_PastryPlate3.png", {.tag = kPastryLayer, .name = "Jam"}},
};

// The plate squashes as the pastries rise onto it, and the jam springs on rocking a moment later.
void jamOnPastry(Station& plate) {
    anim::landingSquash(0.15f, false)(plate);
    Entrance jam = rockingHop(40);
    jam.wait = 0.05f;
    anim::enter(plate.parts("Jam"), jam);
}

const PartRows kCrabPanParts{
    {"T19_CrabPan2.png", {.tag = kTagRaw}},
    {"T19_CrabPan4.png", {.tag = kTagBurnt}},
};

// A little oil shimmers in the pan from the start.
void dressCrabPan(Station& pan) {
    // The red crab lies on the raw one, and jitters with it.
    pan.part(kTagRaw).addPart("T19_CrabPan3.png", {.tag = kTagCooked, .hidden = true});
    decor::simmer(pan, "T19_CrabPanOil%d.png", 11, 0.05f);
    pan.addPart("T19_CrabPan5.png", {.z = 2});
    pan.addSteamAndSmoke({56, 60}, 0.75f);
    // The oil bubbles a little from the start, under the crab.
    pan.addEmitter("CMNBubbleMin.plist", {.at = pan.center() + Vec2{10, 5}, .z = 0, .running = true});
    for (const char* bubbles : {"CMNBubbleMin.plist", "CMNBubbleMax.plist"}) {
        pan.addEmitter(bubbles, {.tag = kCrabBubbles, .at = pan.center(), .z = 1, .scale = 0.6f});
    }
}

// The crab lands from 50 points above, turned 30 degrees and smaller, in a tenth of a second, and then jitters about
// where it landed, a point and a degree every 0.3 s, while it goes red over the whole time. Bubbles rise round it until
// it burns.
void fryCrab(Station& pan, float seconds) {
    pan.startEmitter(kCrabBubbles);
    for (Part* crab : pan.parts(kTagRaw)) {
        crab->restart();
        const Vec2 home = crab->position();
        crab->setPosition(home + Vec2{0, 50});
        crab->setRotation(30);
        crab->setScale(0.8f);
        crab->run(
            sequence(together(rotateTo(0.1f, 0), moveTo(0.1f, home).eased(Ease::SineOut), scaleTo(0.1f, 1)),
                     callWith([home](Node& node) {
                         decor::every(node, 0.3f, [home] {
                             const auto nudge = [] { return static_cast<float>(lookInt(-1, 1)); };
                             return together(moveTo(0.15f, home + Vec2{nudge(), nudge()}), rotateTo(0.15f, nudge()));
                         });
                     })));
    }
    for (Part* cooked : pan.part(kTagRaw).parts(kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->run(fadeIn(seconds));
    }
}

// The raw crab goes clear, and the red one on it fades under the burnt from half the burn time.
void scorchCrab(Station& pan, float seconds) {
    Part& crab = pan.part(kTagRaw);
    crab.setOpacity(0);
    const Parts cooked = crab.parts(kTagCooked);
    for (Part* red : cooked) {
        red->setVisible(true);
        red->setOpacity(255);
    }
    anim::scorchPieces(cooked, pan.parts(kTagBurnt), seconds, 0.5f);
    pan.run(sequence(delay(seconds), call([&pan] { pan.stopEmitter(kCrabBubbles); })));
}

void restCrabPan(Station& pan) {
    pan.stopEmitter(kCrabBubbles);
}

const PartRows kMustardParts{
    {"T19_MustardFrm0.png", {.name = kSqueeze}},
    {"T19_Mustard2.png"},
};

void squeezeMustard(Station& bottle) {
    Part& squeezed = bottle.part(kSqueeze);
    if (squeezed.isActing()) return;
    const Action squeeze = decor::frames("T19_MustardFrm%d.png", 0, 30, 0.03f);
    squeezed.run(sequence(squeeze, squeeze));
}

const PartRows kCrabPlateParts{
    {"T19_CrabPlate2.png", {.tag = kSpinachLayer}},
    {"T19_CrabPlate3.png", {.tag = kCrabLayer}},
    {"T19_CrabPlate4.png", {.tag = kMustardLayer}},
};

// The steak sizzles on the bars until the griller hands it out to the tray.
// The coals glow and burn from the start: a quarter of a second at one brightness, a quarter of a second to the next.
void dressGriller(Station& griller) {
    decor::glimmer(griller.addPart("T19_GrillerGlow.png", {.z = 0, .idles = true}), 0.25f, 200, 0.25f);
    for (const char* fire : {"T15_ParticleGrill1.plist", "T15_ParticleGrill2.plist"}) {
        griller.addEmitter(fire, {.at = griller.center() + Vec2{-8, 0}, .z = 1, .running = true});
    }
    griller.addPart("T19_Griller2.png", {.hidden = true, .name = kRawMeat});
    griller.addPart("T19_GrillerMeat.png", {.hidden = true, .name = kMeat});
    griller.addEmitter(kSteamFile, {.tag = kGrillSteam, .at = griller.center() + Vec2{10, 25}, .z = 1, .scale = 0.9f});
}

// The raw steak pops onto the bars from nothing, stretching up and then out, and breathes while it grills: every 0.2 s
// a new height up to a twenty-fifth more. The grilled steak does the same over it from its full size, coming in from
// clear over the whole time, and the raw one fades out under it in the last twentieth. It steams from a tenth of the
// time.
void grillMeat(Station& griller, float seconds) {
    constexpr float kRawFadesFrom = 0.95f;
    anim::emitFrom(griller, kGrillSteam, 0.1f * seconds);
    for (Part* meat : {&griller.part(kRawMeat), &griller.part(kMeat)}) {
        meat->restart();
        meat->setScale(meat == &griller.part(kRawMeat) ? 0.0f : 1.0f);
        const Vec2 home = meat->position();
        meat->run(sequence(together(scaleTo(0.15f, 0.8f, 1.3f), moveTo(0.15f, home + Vec2{0, 29})),
                           together(scaleTo(0.15f, 1.3f, 0.8f), moveTo(0.15f, home)), scaleTo(0.15f, 1),
                           callWith([](Node& node) {
                               decor::every(node, 0.2f, [] { return scaleTo(0.2f, 1, lookFloat(0.99f, 1.04f)); });
                           })));
    }
    Part& raw = griller.part(kRawMeat);
    raw.run(sequence(delay(kRawFadesFrom * seconds), fadeTo((1 - kRawFadesFrom) * seconds, 0), engine::hide()));
    Part& cooked = griller.part(kMeat);
    cooked.setOpacity(0);
    cooked.run(fadeTo(seconds, 255));
}

void restGriller(Station& griller) {
    griller.stopEmitter(kGrillSteam);
    griller.part(kRawMeat).rest();
    griller.part(kMeat).rest();
    anim::restMachine(griller);
}

// The lid goes on while the rice boils; the water, the raw rice and the cooked rice lie in the pot, behind its front.
void dressBoiler(Station& boiler) {
    boiler.addPart("T19_RiceBoiler2.png");
    decor::simmer(boiler, "T19_BoilerWater%d.png", 16, 0.1f, 1).setVisible(false);
    // It steams while the rice boils.
    boiler.addEmitter(kSteamFile, {.tag = kTagSteam, .at = boiler.center() - Vec2{0, 10}, .z = 1});
    boiler.addPart("T19_BoilerRiceRaw.png", {.hidden = true, .name = kRawRice});
    boiler.addPart("T19_BoilerRiceReady1.png", {.hidden = true, .name = kCookedRice});
    boiler.addPart("T19_RiceBoilerFront.png", {.z = 2});
    boiler.addPart("T19_BoilerLid.png", {.z = 3, .hidden = true, .name = kLid});
}

// The boiler squashes as the rice goes in and the lid swings shut from 60 degrees open, wobbles while it boils, and
// squashes the other way as the lid swings off, 0.2 s before the rice is done.
void boilRice(Station& boiler, float seconds) {
    const auto squash = [](Vec2 first, Vec2 second) {
        return sequence(scaleTo(0.1f, first.x, first.y), scaleTo(0.1f, second.x, second.y), scaleTo(0.1f, 1));
    };
    const float end = std::max(0.f, seconds - 0.3f);
    boiler.run(sequence(squash({0.8f, 1.2f}, {1.2f, 0.8f}),
                        repeat(sequence(scaleTo(0.1f, 0.99f), scaleTo(0.1f, 1.01f)),
                               std::max(0, static_cast<int>((end - 0.3f) / 0.2f))),
                        scaleTo(0, 1)));
    boiler.run(sequence(delay(end), squash({1.2f, 0.8f}, {0.8f, 1.2f})));
    // The water bubbles and boils away and the raw rice goes, over the whole time, as the cooked rice comes.
    for (Part* gone : {&boiler.part(decor::kSimmerPart), &boiler.part(kRawRice)}) {
        gone->setVisible(true);
        gone->setOpacity(255);
        gone->run(sequence(fadeOut(seconds), hide()));
    }
    Part& cooked = boiler.part(kCookedRice);
    cooked.restart();
    cooked.setOpacity(0);
    cooked.run(fadeIn(seconds));
    // Its grains stir, a frame every 0.1 s, until it is taken out.
    decor::loopFrames(cooked, "T19_BoilerRiceReady%d.png", 1, 16, 0.1f);
    Part& lid = boiler.part(kLid);
    lid.restart();
    const Vec2 home = lid.position();
    const Vec2 open = home + Vec2{60, 60};
    lid.setPosition(open);
    lid.setRotation(60);
    lid.run(sequence(together(moveTo(0.1f, home), rotateTo(0.1f, 0)), delay(std::max(0.f, seconds - 0.3f)),
                     together(moveTo(0.1f, open), rotateTo(0.1f, 60)), hide()));
}

void restBoiler(Station& boiler) {
    for (const char* part : {kLid, kRawRice, kCookedRice}) boiler.part(part).rest();
    anim::restMachine(boiler);
    // The pot stands empty until the next rice.
    boiler.part(decor::kSimmerPart).setVisible(false);
}

const PartRows kSizzlerParts{
    {"T19_SizzlerPlate2.png", {.tag = kMeatLayer}},         {"T19_SizzlerPlate3.png", {.tag = kSauceLayer}},
    {"T19_SizzlerPlate%d.png", 7, 8, {.tag = kSauceLayer}}, {"T19_SizzlerPlate4.png", {.tag = kBreadLayer}},
    {"T19_SizzlerPlate9.png", {.tag = kBreadLayer}},        {"T19_SizzlerPlate5.png", {.tag = kRiceLayer}},
};

Hook portionOnTray(const Entrance& entrance, float secondsEach) {
    return [=](Station& portion) {
        anim::arrive(entrance)(portion);
        Node& tray = *portion.parent();
        if (tray.isActing()) return;
        tray.run(sequence(scaleTo(secondsEach, 0.8f, 1.2f), scaleTo(secondsEach, 1.2f, 0.8f), scaleTo(secondsEach, 1)));
    };
}

}  // namespace r19
