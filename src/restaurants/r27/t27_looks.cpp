#include "restaurants/r27/t27_looks.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/format.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r27 {

namespace {

constexpr const char* kFull = "Full";
constexpr const char* kCherry = "Cherry";
constexpr const char* kLid = "Lid";
constexpr const char* kOpenLid = "OpenLid";
constexpr const char* kOil = "Oil";

// The big wheel across the water turns once in this long.
constexpr Vec2 kWheelAt{930, 560};
constexpr float kWheelTurnSeconds = 40;

// The prize stands at both ends of the counter. Each piece sways or swells about its foot, a little after the piece
// before it.
enum class Stir { Still, Sway, Breathe };
struct StandPiece {
    Stir stir;
    Vec2 foot;
};
constexpr std::array<StandPiece, 7> kLeftStand{{{Stir::Still, {}},
                                                {Stir::Still, {}},
                                                {Stir::Still, {}},
                                                {Stir::Still, {}},
                                                {Stir::Sway, {0.222f, 0.267f}},
                                                {Stir::Sway, {0.333f, 0.267f}},
                                                {Stir::Sway, {0.667f, 0.253f}}}};
constexpr std::array<StandPiece, 15> kRightStand{{{Stir::Still, {}},
                                                  {Stir::Still, {}},
                                                  {Stir::Sway, {0.111f, 0.267f}},
                                                  {Stir::Sway, {0.194f, 0.267f}},
                                                  {Stir::Breathe, {0.233f, 0.27f}},
                                                  {Stir::Breathe, {0.489f, 0.34f}},
                                                  {Stir::Breathe, {0.622f, 0.307f}},
                                                  {Stir::Breathe, {0.811f, 0.28f}},
                                                  {Stir::Breathe, {0.422f, 0.26f}},
                                                  {Stir::Sway, {0.922f, 0.253f}},
                                                  {Stir::Sway, {0.844f, 0.253f}},
                                                  {Stir::Sway, {0.367f, 0.253f}},
                                                  {Stir::Breathe, {0.644f, 0.253f}},
                                                  {Stir::Breathe, {0.889f, 0.247f}},
                                                  {Stir::Sway, {0.889f, 0.267f}}}};
constexpr float kStirStep = 0.7f;
constexpr float kStirStagger = 0.07f;
constexpr int kStandZ = 2;

// A stand is one prop this big beside the counter, its foot this high, with a star of bulbs over it here.
constexpr Size kStandSize{180, 300};
struct Stand {
    bool onLeft;
    float foot;
    Vec2 light;
};
constexpr Stand kLeft{true, 71, {118, 222}};
constexpr Stand kRight{false, 100, {126, 193}};

void addStand(Kitchen& kitchen, const char* pattern, std::span<const StandPiece> pieces, const Stand& where) {
    Node& stand = decor::besideTheScreen(kitchen.playLayer(), kStandSize, kStandZ, where.onLeft, where.foot);
    for (size_t index = 0; index < pieces.size(); ++index) {
        MSSprite& piece = decor::overlay(stand, format(pattern, static_cast<int>(index) + 1));
        const StandPiece& row = pieces[index];
        if (row.stir == Stir::Still) continue;
        decor::hinged(piece, row.foot);
        const float wait = static_cast<float>(index) * kStirStagger;
        if (row.stir == Stir::Sway) {
            decor::swayInTurn(piece, wait, 1, kStirStep);
        } else {
            piece.run(
                forever(delay(wait), scaleTo(kStirStep, 1.02f), scaleTo(kStirStep, 0.98f), scaleTo(kStirStep, 1)));
        }
    }
    // The star of bulbs over it blinks.
    MSSprite& light = *createTPSprite(&stand, "T27_Light1.png", where.light, 1);
    if (!where.onLeft) decor::mirrored(light);
    decor::loopFrames(light, "T27_Light%d.png", 1, 2, 0.5f);
}

// The lid comes down after this share of the baking.
constexpr float kLidShare = 0.3f;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T27_Bg.png", kScreenCenter);
    kitchen.addBackdrop("T27_Wheel.png", kWheelAt, 1).run(forever(rotateBy(kWheelTurnSeconds, 360)));
    decor::sway(kitchen.addBackdrop("T27_Bunting.png", {568, 600}, 2), 1.5f, 2.5f);
    kitchen.addScenery("T27_Counter.png", kScreenCenter, 1);
    addStand(kitchen, "T27_LeftFair%d.png", kLeftStand, kLeft);
    addStand(kitchen, "T27_RightFair%d.png", kRightStand, kRight);
}

// Ice floats in the juice without end, from the start and without a pause: every half second a half-second drift to a
// new place and angle, up to two whole points and two whole degrees from its own. Until the jug first pours its top
// swirls and the cherries float among the ice too.
void dressJug(Station& jug) {
    constexpr float kBobs = 0.5f;
    const decor::Bobbing kBobbing{.whole = true};
    Part& juice = jug.addPart("T27_JuiceJug2.png", {.name = kFull});
    decor::simmer(juice, "T27_JuiceJugTop%d.png", 16, 0.05f, 1);
    decor::floating(juice, "T27_JuiceJug%d.png", 3, 12, 0, kBobs, kBobbing);
    for (Part* cherry : juice.addParts("T27_JuiceJug%d.png", 13, 16, {.tag = kTagRunningLayer, .name = kCherry})) {
        decor::bob(*cherry, 0, kBobs, {2, 2}, 2, kBobs, kBobbing);
    }
}

// A pour stills the swirl and the cherries for good: the cherries gather towards the spout as the jug leans, and
// come back to their own places as it rises again. The ice goes on floating.
void calmJug(Station& jug, float seconds) {
    constexpr float kGather = 0.2f;
    constexpr Vec2 kTowardsSpout{8, 10};
    Part& juice = jug.part(kFull);
    juice.part(decor::kSimmerPart).stopAllActions();
    for (Part* cherry : juice.parts(kCherry)) {
        cherry->stopAllActions();
        cherry->rest();
        const float still = std::max(0.0f, seconds - 2 * kGather);
        cherry->run(sequence(moveBy(kGather, kTowardsSpout), delay(still), moveBy(kGather, -kTowardsSpout)));
    }
}

const PartRows kGlassParts{
    {"T27_JuiceGlass2.png", {.tag = kJuiceLayer, .fills = true}},
    {"T27_JuiceGlass%d.png", 3, 7, {.tag = kGarnish}},
};

void squashBowl(Station& bowl) {
    TapEffect(&bowl);
}

namespace {

constexpr const char* kLadle = "Ladle";
constexpr const char* kSwirl = "Swirl";

}  // namespace

const PartRows kBatterBowlParts{
    {"T27_BatterSwirl1.png", {.hidden = true, .name = kSwirl}},
    {"T27_BatterBowl2.png", {.name = kLadle}},
};

// The ladle hops as a helping is taken, and from 0.15 s the batter turns over in the bowl, three turns of a frame
// every twentieth of a second, before it lies still again. A pour while it turns, or in the 0.65 s after, leaves it be.
void pourBatter(Station& bowl) {
    anim::hop(bowl.parts(kLadle), {.height = 20, .seconds = 0.12f, .stagger = 0.04f});
    Part& swirl = bowl.part(kSwirl);
    if (swirl.isActing()) return;
    swirl.run(sequence(delay(0.15f), show(), repeat(decor::frames("T27_BatterSwirl%d.png", 1, 11, 0.05f), 3), hide(),
                       delay(0.65f)));
}

namespace {

constexpr const char* kSpoon = "Spoon";
constexpr const char* kBall = "Ball";
constexpr const char* kFurrow = "Furrow";
// The head of the tub's spoon on its canvas, about which it turns, and where across the tub a scoop starts from.
constexpr Vec2 kTubCanvas{86, 76};
constexpr Vec2 kSpoonHead{71, 55};
constexpr Vec2 kFarSide{-34, 6};
// The left end of the furrow that the spoon leaves across the pink scoop, from which it grows.
constexpr Vec2 kFurrowStart{39, 50};
constexpr float kScoopSeconds = 1;
constexpr float kRockSeconds = 1.0f / 15;

}  // namespace

const PartRows kTubParts{
    {"T27_IceCream2.png"},
    {"T27_IceCream5.png",
     {.at = kFurrowStart,
      .anchor = {kFurrowStart.x / kTubCanvas.x, kFurrowStart.y / kTubCanvas.y},
      .byAnchor = true,
      .hidden = true,
      .name = kFurrow}},
    {"T27_IceCream3.png",
     {.at = kSpoonHead,
      .anchor = {kSpoonHead.x / kTubCanvas.x, kSpoonHead.y / kTubCanvas.y},
      .byAnchor = true,
      .name = kSpoon}},
};

void dressTub(Station& tub) {
    tub.part(kSpoon).addPart("T27_IceCream4.png", {.hidden = true, .name = kBall});
}

// A helping taken, the spoon starts from the far side of the tub and scrapes back to where it rests over a second,
// turning a little, while a ball of ice cream swells on its head and the furrow it leaves grows behind it; then the
// ball and the furrow are gone, and the spoon rocks either way and hops once where it rests. A helping taken while it
// scoops starts no second scoop.
void scoopIceCream(Station& tub) {
    Part& spoon = tub.part(kSpoon);
    if (spoon.isActing()) return;
    const Vec2 home = spoon.position();
    spoon.setPosition(home + kFarSide);
    spoon.setRotation(0);
    spoon.run(sequence(together(moveTo(kScoopSeconds, home), rotateTo(kScoopSeconds, -10)), rotateTo(kRockSeconds, -30),
                       rotateTo(kRockSeconds, 30), rotateTo(kRockSeconds, 0)));
    spoon.run(sequence(delay(kScoopSeconds), jumpBy(0.2f, {}, 40)));
    Part& ball = spoon.part(kBall);
    ball.setScale(0);
    ball.run(sequence(engine::show(), scaleTo(kScoopSeconds, 1), engine::hide()));
    Part& furrow = tub.part(kFurrow);
    furrow.setScale(0);
    furrow.run(sequence(engine::show(), scaleTo(kScoopSeconds, 1), engine::hide()));
}

// Each half of the batter swells about its own middle, 21 points right and left of the iron's: the right half a
// little lower, as it is drawn.
const PartRows kIronParts{
    {"T27_WaffleIron2.png", {.tag = kTagRaw, .anchor = {83.0f / 124, 0.48f}}},
    {"T27_WaffleIron3.png", {.tag = kTagCooked}},
    {"T27_WaffleIron4.png", {.tag = kTagBurnt}},
    {"T27_WaffleIron7.png", {.tag = kTagRaw, .anchor = {41.0f / 124, 0.5f}}},
    {"T27_WaffleIron8.png", {.tag = kTagCooked}},
    {"T27_WaffleIron9.png", {.tag = kTagBurnt}},
};

// The open lid stands up behind the plate; the closed one covers the batter while it bakes.
void dressIron(Station& iron) {
    iron.addPart("T27_WaffleIron5.png", {.z = 0, .name = kOpenLid});
    iron.addPart("T27_WaffleIron6.png", {.z = 3, .hidden = true, .name = kLid});
    iron.addSteamAndSmoke({64, 60}, 0.7f);
}

// The batter swells onto the plate over the first tenth of the time and stays under the baked look, which comes over
// it from three tenths.
void bakeWaffle(Station& iron, float seconds) {
    constexpr float kSwell = 0.1f;
    anim::brownOver(iron, seconds, {.rawFrom = 1, .rawFor = 0, .cookedFrom = kLidShare, .cookedFor = 1 - kLidShare});
    // The batter goes in half by half: the first half swells at once, the second after a fifth of the time.
    constexpr float kSecondHalfLate = 0.2f;
    const Parts halves = iron.parts(kTagRaw);
    anim::popIn({halves.front()}, seconds * kSwell);
    for (Part* late : std::span(halves).subspan(1)) {
        late->setScale(0);
        late->run(sequence(delay(seconds * kSecondHalfLate), scaleTo(seconds * kSwell, late->style().scale)));
    }
    const float closing = seconds * kLidShare;
    // The lid shuts, the steam starts again from the shut iron, and the iron runs until the waffle is done.
    iron.part(kOpenLid).run(sequence(delay(closing), hide(), call([&iron, rest = seconds - closing] {
                                         iron.startEmitter(kTagSteam);
                                         playSound("OVEN DOOR_TRUCK 2.mp3");
                                         iron.kitchen().playFor("TOASTER RUN_TRUCK 10.mp3", rest);
                                     })));
    Part& lid = iron.part(kLid);
    lid.rest();
    lid.run(sequence(delay(closing), show()));
    // Shut, the iron squashes and pulses until just before the waffle is done, and squashes back.
    anim::pulse(iron, {.from = closing, .until = seconds * 0.98f, .squash = {{1.15f, 0.85f}, {0.85f, 1.15f}}});
}

void openIron(Station& iron) {
    iron.part(kLid).rest();
    iron.part(kOpenLid).restart();
}

const PartRows kWafflePlateParts{
    {"T27_WafflePlate2.png", {.tag = kWaffleLayer}},     {"T27_WafflePlate8.png", {.tag = kWaffleLayer}},
    {"T27_WafflePlate3.png", {.tag = kStrawberryLayer}}, {"T27_WafflePlate%d.png", 5, 7, {.tag = kStrawberryLayer}},
    {"T27_WafflePlate9.png", {.tag = kStrawberryLayer}}, {"T27_WafflePlate4.png", {.tag = kIceCreamLayer}},
};

const PartRows kGrillerParts{
    {"T27_Griller2.png", {.tag = kTagRaw}},
    {"T27_Griller3.png", {.tag = kTagCooked}},
    {"T27_Griller4.png", {.tag = kTagBurnt}},
};

namespace {

// Hot fat bubbles in the well while a sausage fries, a frame every twentieth of a second from its first frame as the
// sausage goes on, and shrinks away into it as it is done.
void bubbleFat(Part& oil) {
    decor::loopFrames(oil, "T27_GrillerOil%d.png", 1, 11, 0.05f);
}

}  // namespace

void dressGriller(Station& griller) {
    Part& oil = griller.addPart("T27_GrillerOil1.png", {.z = 0, .hidden = true, .name = kOil});
    bubbleFat(oil);
    // Small bubbles rise in it, inside the well.
    decor::addParticles(decor::window(oil, "T27_GrillerOil1.png", oil.size().center(), 1), "CMNBubbleMin.plist", {});
    // Its steam and smoke rise in a narrow column: drawn at 0.65 of their width and 0.9 of their height.
    constexpr Vec2 kSteamScale{0.65f, 0.9f};
    griller.addSteamAndSmoke({38, 30}, kSteamScale.x);
    for (int tag : {kTagSteam, kTagSmoke}) griller.emitter(tag)->setScaleY(kSteamScale.y);
}

// The raw sausage drops onto the griller from 50 points above in a tenth of a second and sizzles there from the moment
// it lands, every 0.3 s off to a point and a turn of a whole point or degree either way, its grilled and burnt looks
// going along; the grilled look comes over it from a twentieth of the time on, and the raw one is gone at nine tenths.
void grillSausage(Station& griller, float seconds) {
    anim::brownOver(griller, seconds, {.rawFrom = 0.9f, .rawFor = 0, .cookedFrom = 0.05f, .cookedFor = 0.95f});
    Part& oil = griller.part(kOil);
    oil.stopAllActions();
    oil.restart();
    bubbleFat(oil);
    oil.run(sequence(scaleTo(seconds * 0.95f, 0.6f), scaleTo(seconds * 0.05f, 0)));
    for (Part* raw : griller.parts(kTagRaw)) {
        const Vec2 home = raw->position();
        raw->setPosition(home + Vec2{0, 50});
        Parts looks = griller.parts(kTagCooked);
        for (Part* burnt : griller.parts(kTagBurnt)) looks.push_back(burnt);
        raw->run(sequence(moveTo(0.1f, home), callWith([looks](Node& sausage) {
                              decor::bob(sausage, 0, 0.25f, {1, 1}, 1, 0.3f, {.whole = true, .along = looks});
                          })));
    }
}

const PartRows kHotDogPlateParts{
    {"T27_HotDogPlate2.png", {.tag = kBunLayer}},
    {"T27_HotDogPlate3.png", {.tag = kSausageLayer}},
    // The bun's front lip lies over the sausage.
    {"T27_HotDogPlate4.png", {.tag = kBunLayer}},
    // The cabbage grows in about a point to the right of its middle, on the sausage.
    {"T27_HotDogPlate5.png", {.tag = kCabbageLayer, .anchor = {0.6, 0.7}}},
    {"T27_HotDogPlate6.png", {.tag = kOnionLayer}},
    {"T27_HotDogPlate%d.png", 7, 10, {.tag = kCheeseLayer}},
};

// Each jelly grows about its own middle on our plate: the orange on the left, the kiwi at the front, the berry on the
// right.
const PartRows kJellyPlateParts{
    {"T27_JellyPlate2.png", {.tag = kOrangeLayer, .anchor = {0.273f, 0.615f}}},
    {"T27_JellyPlate3.png", {.tag = kKiwiLayer, .anchor = {0.5f, 0.469f}}},
    {"T27_JellyPlate4.png", {.tag = kBerryLayer, .anchor = {0.727f, 0.615f}}},
    {"T27_JellyPlate12.png", {.tag = kKiwiLayer, .name = kJellyCrown}},
    {"T27_JellyPlate%d.png", 5, 8, {.tag = kKiwiLayer, .name = kFruitPiece}},
    {"T27_JellyPlate13.png", {.tag = kOrangeLayer, .name = kJellyCrown}},
    {"T27_JellyPlate%d.png", 9, 10, {.tag = kOrangeLayer, .name = kFruitPiece}},
    {"T27_JellyPlate11.png", {.tag = kBerryLayer, .name = kFruitPiece}},
};

Hook fruitDropsOn(int layer, float wait, float stagger, Crown crown) {
    return [=](Station& plate) {
        plate.group().landed(plate);
        Parts pieces;
        for (Part* piece : plate.parts(layer)) {
            if (piece->name() == kFruitPiece) pieces.push_back(piece);
            if (piece->name() != kJellyCrown) continue;
            const float own = piece->style().scale;
            piece->restart();
            piece->setScale(0);
            piece->run(sequence(delay(crown.at), scaleTo(crown.growFor, own)));
        }
        anim::enter(pieces, {.from = {0, 60}, .seconds = 0.15f, .wait = wait, .stagger = stagger});
    };
}

}  // namespace r27
