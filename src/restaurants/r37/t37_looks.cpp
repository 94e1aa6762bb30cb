#include "restaurants/r37/t37_looks.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r37 {

namespace {

constexpr const char* kLid = "Lid";
constexpr const char* kFrost = "Frost";
constexpr const char* kCream = "Cream";
constexpr const char* kScoops = "Scoops";
constexpr const char* kKnife = "Knife";
constexpr const char* kCrownEnd = "CrownEnd";
constexpr const char* kLeftPiece = "LeftPiece";
constexpr const char* kRightPiece = "RightPiece";
constexpr const char* kCoils = "Coils";
constexpr const char* kMelt = "Melt";
constexpr const char* kBars = "Bars";
constexpr const char* kCherry = "Cherry";
constexpr const char* kIce = "Ice";

// The loops of bubbling oil and melting chocolate, in sixteen frames, and of glowing coils, in eight; a tenth of a
// second a frame.
constexpr int kLoopFrames = 16;
constexpr int kCoilFrames = 8;

// The frost inside the open freezer shimmers between these.
constexpr std::pair<int, int> kFrostHigh{250, 255};
constexpr std::pair<int, int> kFrostLow{50, 70};
constexpr std::pair<float, float> kFrostPulse{0.2f, 0.25f};

// The chocolate bars sink into the pot over most of the time.
constexpr float kSinkFrom = 0.05f;
constexpr float kSinkShare = 0.75f;
constexpr int kRockDegrees = 5;
constexpr std::pair<float, float> kRockSeconds{0.1f, 0.2f};
constexpr float kSinkDepth = 36;
// The melted chocolate rises from low in the pot to its brim, from a tenth of the way in over seven tenths.
constexpr float kMeltRise = 30;
constexpr float kRiseFrom = 0.1f;
constexpr float kRiseShare = 0.7f;
constexpr float kSteamFrom = 0.2f;
constexpr float kSteamUntil = 0.95f;

// What floats in the jug's juice.
Parts afloat(const Part& body) {
    Parts pieces = body.parts(kCherry);
    std::ranges::copy(body.parts(kIce), std::back_inserter(pieces));
    return pieces;
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T37_Bg.png", kScreenCenter);
    decor::sway(kitchen.addBackdrop("T37_Pennants.png", {568, 600}, 2), 1.5f, 3);
    kitchen.addScenery("T37_Counter.png", kScreenCenter, 1);

    // The grasses, flowers and flags of the planter at the left end turn to a new angle every half second; the
    // pennants under the cart's parasol at the right end do so a little more slowly.
    const auto stir = [](MSSprite& piece, float seconds) {
        piece.run(forever(delay(seconds), callWith([seconds](Node& self) {
                              self.run(rotateTo(seconds, static_cast<float>(lookInt(-3, 3))));
                          })));
    };
    constexpr std::array<float, 11> kSprigs{0, 0, -62, -44, -26, -4, 16, 36, 58, -78, 48};
    // The planter and the cart stand beside the counter, each one prop of its pieces.
    Node& planter = decor::besideTheScreen(kitchen.playLayer(), {180, 240}, 5, true, 142);
    for (int piece = 1; piece <= 10; ++piece) {
        MSSprite& sprite = decor::overlay(planter, format("T37_Planter%d.png", piece));
        if (piece == 1) continue;
        stir(decor::hinged(sprite, {0.5f + kSprigs[static_cast<size_t>(piece)] / 180, 0.19f}), 0.5f);
    }
    Node& cart = decor::besideTheScreen(kitchen.playLayer(), {180, 200}, 5, false, 190);
    for (int piece = 1; piece <= 8; ++piece) {
        MSSprite& sprite = decor::overlay(cart, format("T37_Cart%d.png", piece));
        if (piece < 3) continue;
        stir(decor::hinged(sprite, {0.5f + (-70 + static_cast<float>(piece - 3) * 28) / 180, 0.75f}), 0.6f);
    }
}

const PartRows kFreezerParts{
    {"T37_Freezer4.png", {.hidden = true, .name = kCream}},
    {"T37_Freezer5.png", {.hidden = true, .name = kScoops}},
    {"T37_Freezer2.png", {.opacity = 0, .name = kFrost}},
    {"T37_Freezer3.png", {.hidden = true, .name = kLid}},
};

// The lid swings up on the frost, which shimmers until the scoops are ready, at a pace and between a bright and a
// faint glow drawn anew for each run. Under it the cream freezes: the scoops come in from a fifth of the way over two
// fifths, and the cream goes from two fifths over one.
void freeze(Station& freezer, float seconds) {
    playSound("OVEN DOOR 2_TRUCK 6.mp3");
    freezer.part(kLid).run(anim::showFor(0, seconds));
    Part& cream = freezer.part(kCream);
    cream.restart();
    cream.run(sequence(delay(seconds * 0.4f), fadeOut(seconds * 0.2f), hide()));
    Part& scoops = freezer.part(kScoops);
    scoops.restart();
    scoops.setOpacity(0);
    scoops.run(sequence(delay(seconds * 0.2f), fadeIn(seconds * 0.4f)));
    Part& frost = freezer.part(kFrost);
    // From nothing it glows up first, and then down and up by turns.
    frost.setOpacity(0);
    decor::flickerAtRandomPace(frost, {.dim = kFrostHigh, .bright = kFrostLow, .seconds = kFrostPulse});
}

// The ice cream stands, and grows, by the point its plate stands by.
const PartRows kIcePlateParts{
    {"T37_IcePlate2.png", {.tag = kIceLayer, .at = {46, 34.5f}, .anchor = kIcePlatePivot, .byAnchor = true}},
};

const PartRows kGlassParts{
    {"T37_Glass2.png", {.tag = kJuiceLayer, .fills = true}},
};

// The jug stands by its middle, 84 points across the shelf's picture, with its own glass at its left.
constexpr Vec2 kJugMiddle{84, 45};
constexpr const char* kJugBody = "Body";
constexpr const char* kOwnJuice = "OwnJuice";
// Over the first fifth of a pour the jug lifts and leans over its glass, and it holds there, its stream running from
// its lip into the glass, where the juice rises over the rest of the pour; once the pour is done it comes back upright
// in a tenth of a second.
constexpr anim::TiltPour kLean{.to = {-8, 30}, .tip = -55, .comesBack = false};
constexpr float kLeanShare = 0.2f;
constexpr float kComesBack = 0.1f;
constexpr Vec2 kOwnJuiceAt{14, 5};
constexpr Vec2 kLip{30.3f, 67.3f};
constexpr float kStreamLength = 53;

// Seven cherries and four ice cubes float in the jug's juice.
void dressJug(Station& jug) {
    Part& body = jug.addPart("T37_Jug5.png", {.at = kJugMiddle, .byAnchor = true, .name = kJugBody});
    body.addParts("T37_Jug%d.png", 2, 4, {.name = kCherry});
    body.addParts("T37_Jug%d.png", 6, 9, {.name = kCherry});
    body.addParts("T37_Jug%d.png", 10, 13, {.name = kIce});
    jug.addPart("T37_JugJuice.png", {.at = kOwnJuiceAt, .z = 2, .hidden = true, .name = kOwnJuice, .fills = true});
    jug.addPart("T37_JuiceStream.png",
                {.at = kLip, .anchor = {0.5, 1}, .byAnchor = true, .z = 3, .hidden = true, .name = kStreamPart});
}

// The cherries and the ice ride the jug as it leans, and once it has come back upright each drifts every half second
// to a new place up to a point from its own.
void pourJuice(Station& jug, float seconds) {
    const float lean = seconds * kLeanShare;
    Part& body = jug.part(kJugBody);
    body.rest();
    anim::rest(afloat(body));
    anim::TiltPour tilt = kLean;
    tilt.edge = lean;
    body.run(anim::tiltPour(kJugMiddle, seconds, tilt));
    Part& stream = jug.part(kStreamPart);
    stream.rest();
    stream.setScale(1, kStreamLength / stream.height());
    stream.run(sequence(delay(lean), show()));
    anim::rise(jug.parts(kOwnJuice), seconds - lean, lean);
}

// The pour's end puts the parts at rest; the jug then comes back from where it leaned.
void leanBack(Station& jug) {
    Part& body = jug.part(kJugBody);
    body.setPosition(kJugMiddle + kLean.to);
    body.setRotation(kLean.tip);
    body.run(together(moveTo(kComesBack, kJugMiddle), rotateTo(kComesBack, 0)));
    for (Part* piece : afloat(body)) {
        piece->run(sequence(delay(kComesBack), callWith([](Node& self) { decor::bob(self, 0.5f, 0.5f, {1, 1}, 0); })));
    }
}

const PartRows kPanParts{
    {"T37_Pan2.png", {.tag = kTagRaw, .idles = true}},
    {"T37_Pan3.png", {.tag = kTagCooked, .idles = true}},
    {"T37_Pan4.png", {.tag = kTagBurnt}},
};

// The oil bubbles round the fillet from the moment it goes in until it leaves the pan; in an empty pan it lies still.
constexpr int kPanOil = 1290;
static_assert(clearOfFoundationTags({kPanOil}));

void dressPan(Station& pan) {
    Part& oil = pan.addPart("T37_PanOil1.png", {.tag = kPanOil, .z = 0, .hidden = true, .idles = true});
    decor::loopFrames(oil, "T37_PanOil%d.png", 1, kLoopFrames, 0.1f);
    pan.addSteamAndSmoke(pan.center(), 0.8f);
}

// The steam rises only while the fillet fries.
void stopSteam(Station& pan) {
    pan.stopEmitter(kTagSteam);
}

// The fillet grows into the pan over a twentieth of the time, and the steam rises from then on. It browns from three
// tenths of the way in, and the raw picture is gone by nine tenths. It jiggles in the oil without end, every 0.08 s
// to a new point up to 0.4 from its own, until the pan is emptied.
constexpr float kSettleShare = 0.05f;
constexpr anim::Browning kFilletBrowning{.rawFrom = 0.7f, .rawFor = 0.2f, .cookedFrom = 0.3f, .cookedFor = 0.4f};
constexpr float kJiggleSeconds = 0.08f;
constexpr Vec2 kJiggleReach{0.4f, 0.4f};

void fry(Station& pan, float seconds) {
    pan.part(kPanOil).setVisible(true);
    anim::steamFrom(pan, seconds * kSettleShare);
    anim::brownOver(pan, seconds, kFilletBrowning);
    for (Part* raw : pan.parts(kTagRaw)) {
        raw->setScale(0);
        raw->run(scaleTo(seconds * kSettleShare, raw->style().scale));
    }
    for (int tag : {kTagRaw, kTagCooked}) decor::bob(pan.part(tag), kJiggleSeconds, kJiggleSeconds, kJiggleReach, 0);
}

// The chutney, the two slices of cheese and the two pineapple wedges lie along the fillet. Each slice of cheese grows
// and twists about its own middle, the second a little higher on the fillet than the first.
constexpr Vec2 kSalmonPlateCanvas{124, 74};
constexpr Vec2 kFirstCheeseMiddle{58.6f, 48.2f};
constexpr Vec2 kSecondCheeseMiddle{54.2f, 54.9f};
const PartRows kSalmonPlateParts{
    {"T37_SalmonPlate2.png", {.tag = kSalmonLayer}},
    {"T37_SalmonPlate3.png", {.tag = kChutneyLayer}},
    {"T37_SalmonPlate4.png", {.tag = kPineLayer}},
    {"T37_SalmonPlate5.png",
     {.tag = kCheeseLayer,
      .at = kFirstCheeseMiddle,
      .anchor = {kFirstCheeseMiddle.x / kSalmonPlateCanvas.x, kFirstCheeseMiddle.y / kSalmonPlateCanvas.y},
      .byAnchor = true}},
    {"T37_SalmonPlate7.png",
     {.tag = kCheeseLayer,
      .at = kSecondCheeseMiddle,
      .anchor = {kSecondCheeseMiddle.x / kSalmonPlateCanvas.x, kSecondCheeseMiddle.y / kSalmonPlateCanvas.y},
      .byAnchor = true}},
    {"T37_SalmonPlate6.png", {.tag = kPineLayer}},
};

// The pineapple lies in three pieces, each turning about the corner it falls on: the crown end about its middle, the
// body's halves about their outer feet. The knife turns about its bolster.
const PartRows kCutterParts{
    {"T37_Cutter2.png", {.at = {92, 17}, .anchor = {0.836f, 0.2125f}, .byAnchor = true, .z = 7, .name = kRightPiece}},
    {"T37_Cutter3.png", {.at = {46, 17}, .anchor = {0.418f, 0.2125f}, .byAnchor = true, .z = 8, .name = kLeftPiece}},
    {"T37_Cutter4.png", {.at = {31, 30}, .anchor = {0.282f, 0.375f}, .byAnchor = true, .z = 9, .name = kCrownEnd}},
    {"T37_Cutter5.png", {.at = {29, 44}, .anchor = {0.2636f, 0.55f}, .byAnchor = true, .z = 10, .name = kKnife}},
};

// The knife rises turning blade down, comes down to cut the crown end off, which slides away, rises again further
// along, comes down to split the body, whose halves lean apart, and goes home, all in the run's time. It passes behind
// the piece to its left on each stroke, and in front of them all on its way home.
void cutPineapple(Station& cutter, float seconds) {
    Part& knife = cutter.part(kKnife);
    const Vec2 home = knife.style().at;
    const auto to = [&](float share, Vec2 by) { return moveTo(seconds * share, home + by); };
    const auto behind = [](int z) { return callWith([z](Node& node) { node.setZ(z); }); };
    Part& crownEnd = cutter.part(kCrownEnd);
    Part& left = cutter.part(kLeftPiece);
    Part& right = cutter.part(kRightPiece);
    const float cut = seconds * 0.02f;
    const float split = seconds * 0.01f;
    knife.run(
        sequence(together(to(0.2f, {11, 40}), rotateTo(seconds * 0.13f, -110)), behind(8), to(0.2f, {11, 3}),
                 call([&crownEnd, cut] {
                     crownEnd.run(together(moveTo(cut, crownEnd.style().at + Vec2{-25, -10}), rotateTo(cut, -20)));
                 }),
                 delay(cut), to(0.2f, {36, 55}), behind(7), to(0.2f, {36, 17}), call([&left, &right, split] {
                     right.run(rotateTo(split, 15));
                     left.run(rotateTo(split, -15));
                 }),
                 to(0.08f, {36, 60}), behind(10), together(to(0.1f, {}), rotateTo(seconds * 0.06f, 0))));
}

// The slices stand, and grow, by the point the toaster stands by, where its smoke rises too.
constexpr Vec2 kToasterPoint{58, 40};

const PartRows kToasterParts{
    {"T37_Toaster2.png", {.tag = kTagRaw, .at = kToasterPoint, .anchor = kToasterPivot, .byAnchor = true}},
    {"T37_Toaster3.png", {.tag = kTagCooked, .at = kToasterPoint, .anchor = kToasterPivot, .byAnchor = true}},
    {"T37_Toaster4.png", {.tag = kTagBurnt, .at = kToasterPoint, .anchor = kToasterPivot, .byAnchor = true}},
    {"T37_Coils1.png", {.hidden = true, .name = kCoils, .idles = true}},
};

// The coils glow in the slot, in a loop, while the bread toasts, and a wisp of smoke rises from it.
void dressToaster(Station& toaster) {
    decor::loopFrames(toaster.part(kCoils), "T37_Coils%d.png", 1, kCoilFrames, 0.1f);
    toaster.addEmitter("RE_KQ2_T37ToasterSmoke.plist", {.tag = kTagSteam, .at = kToasterPoint});
    toaster.addEmitter(kSmokeFile, {.tag = kTagSmoke, .at = kToasterPoint, .scale = 0.8f});
}

// The toaster squashes as the bread goes down and then smokes and hums a hundredth larger and smaller, 0.1 s each way,
// until the toast is done, when it squashes once more and stands still.
constexpr int kHumAction = 371;

void toastBread(Station& toaster, float seconds) {
    anim::brown(toaster, seconds);
    const float own = toaster.slot().scale;
    const float down = seconds * 0.009f;
    // The coils light once the bread is down, at the end of the squash's first step.
    toaster.part(kCoils).run(anim::showFor(down, seconds - down));
    anim::steamFrom(toaster, 2 * down);
    // The slice drops into the slot from nothing over the first half of the squash's first step.
    for (Part* bread : toaster.parts(kTagRaw)) {
        bread->setScale(0);
        bread->run(sequence(delay(down / 2), scaleTo(down / 2, bread->style().scale)));
    }
    toaster.run(
        sequence(scaleTo(down, 0.8f * own, 1.2f * own), scaleTo(down, 1.2f * own, 0.8f * own), call([&toaster, own] {
                     toaster.run(forever(scaleTo(0.1f, 1.01f * own), scaleTo(0.1f, 0.99f * own)), kHumAction);
                 })));
}

void bounceToaster(Station& toaster) {
    TapEffect(&toaster);
}

void popToast(Station& toaster) {
    stopSteam(toaster);
    toaster.stopAction(kHumAction);
    toaster.setScale(toaster.slot().scale);
}

// Toast that is left to burn pops up with a squash; toast that cannot burn stays down, the toaster still.
void burnToast(Station& toaster, float seconds) {
    anim::squash(toaster, {{1.15f, 0.85f}, {0.85f, 1.15f}});
    anim::scorchHalf(toaster, seconds);
}

// The bread plate: toast, chocolate spread over it, then five banana slices and two of kiwi, each on its own.
const PartRows kBreadPlateParts{
    {"T37_BreadPlate2.png", {.tag = kToastLayer}},   {"T37_BreadPlate3.png", {.tag = kChocoLayer}},
    {"T37_BreadPlate4.png", {.tag = kBananaLayer}},  {"T37_BreadPlate5.png", {.tag = kKiwiLayer}},
    {"T37_BreadPlate6.png", {.tag = kBananaLayer}},  {"T37_BreadPlate7.png", {.tag = kBananaLayer}},
    {"T37_BreadPlate8.png", {.tag = kKiwiLayer}},    {"T37_BreadPlate9.png", {.tag = kBananaLayer}},
    {"T37_BreadPlate10.png", {.tag = kBananaLayer}},
};

const PartRows kChocoPotParts{
    {"T37_ChocoPot2.png",
     {.at = {47, 76}, .anchor = {47.f / 118, 76.f / 116}, .byAnchor = true, .hidden = true, .name = kBars}},
    {"T37_ChocoPot4.png",
     {.at = {69, 76}, .anchor = {69.f / 118, 76.f / 116}, .byAnchor = true, .hidden = true, .name = kBars}},
    {"T37_ChocoMelt1.png", {.at = {0, -kMeltRise}, .z = 2, .name = kMelt}},
    {"T37_ChocoPot3.png", {.z = 3}},
};

// The burner under the pot burns from the start: its flames rise from just below the pot's foot, this far under the
// pot's middle, and lick up behind it.
constexpr float kBurnerBelowMiddle = 58;

void dressChocoPot(Station& pot) {
    decor::addParticles(pot, "RE_KQ2_T37ChocoFire.plist",
                        {pot.size().width / 2, pot.size().height / 2 - kBurnerBelowMiddle}, -1);
    // Its steam spreads a little narrower than it rises.
    pot.addEmitter("DHCommonSteam.plist", {.tag = kTagSteam, .at = {pot.center().x, pot.center().y + 30}})
        .setScale(0.9f, 1);
}

// The bars sink into the pot as they melt, from a twentieth of the way in, each rocking to an angle of its own and
// back all the while, and the melted chocolate swirls as it rises.
void meltChocolate(Station& pot, float seconds) {
    for (Part* bar : pot.parts(kBars)) {
        bar->run(sequence(show(), delay(seconds * kSinkFrom), moveBy(seconds * kSinkShare, {0, -kSinkDepth}), hide(),
                          moveBy(0, {0, kSinkDepth})));
        const auto rock = static_cast<float>(lookInt(-kRockDegrees, kRockDegrees));
        bar->run(forever(rotateTo(lookFloat(kRockSeconds.first, kRockSeconds.second), rock),
                         rotateTo(lookFloat(kRockSeconds.first, kRockSeconds.second), 0)));
    }
    Part& melt = pot.part(kMelt);
    melt.run(sequence(delay(seconds * kRiseFrom), moveBy(seconds * kRiseShare, {0, kMeltRise})));
    decor::loopFrames(melt, "T37_ChocoMelt%d.png", 1, kLoopFrames, 0.1f);
    // The steam rises from a fifth of the way in until the last twentieth.
    anim::steamFrom(pot, seconds * kSteamFrom);
    pot.run(sequence(delay(seconds * kSteamUntil), call([&pot] { pot.stopEmitter(kTagSteam); })));
}

void coolChocolate(Station& pot) {
    pot.stopEmitter(kTagSteam);
    anim::restMachine(pot);
    pot.part(kMelt).setPicture("T37_ChocoMelt1.png");
}

}  // namespace r37
