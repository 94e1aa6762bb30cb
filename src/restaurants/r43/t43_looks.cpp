#include "restaurants/r43/t43_looks.h"

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r43 {

namespace {

constexpr const char* kBoiling = "Boiling";
constexpr const char* kBoiled = "Boiled";
constexpr const char* kCooked = "Cooked";
constexpr const char* kLadle = "Ladle";
// The ladle swings into the pot from off its rim, in a tenth of the time, and out again by nine tenths.
constexpr Vec2 kLadleOff{25, 25};
// The meat drops onto the noodles from this high, in this share of the cooking.
constexpr Vec2 kMeatAbove{0, 35};
constexpr float kMeatInShare = 0.08f;
constexpr float kLadleTurn = 30;
constexpr float kLadleShare = 0.1f;
constexpr float kLadleOutBy = 0.9f;
// What rises off the boiling water, a little above the steam of boiled noodles.
constexpr int kBoilWisp = kTagSmoke + 1;
constexpr Vec2 kBoilWispAt{-3, 27};
constexpr const char* kOil = "Oil";
constexpr const char* kFrying = "Frying";
constexpr const char* kKnife = "Knife";
constexpr const char* kPiece = "Piece";
// The noodles boil and the egg fries in sixteen frames, the cooked noodles simmer in 31 and the juice in the pot
// swirls in 31, a tenth of a second each; the tikki oil shimmers in eleven, a twentieth each.
constexpr int kBoilFrames = 16;
constexpr int kCookedFrames = 31;
constexpr int kFryFrames = 16;
constexpr float kFrameSeconds = 0.1f;
constexpr int kOilFrames = 11;
constexpr float kOilFrameSeconds = 0.05f;
constexpr int kDrinkFrames = 31;
// Half-way through, a pan tosses its food: up and turned, a tenth taller, in 0.2 s, and down again as long. The food
// flies higher still and turns over on the way up; it comes down cooked side up, turning flat.
constexpr float kTossSeconds = 0.2f;
constexpr Vec2 kEggToss{0, 50};
constexpr float kEggTossTurn = -15;
constexpr float kEggTurnOver = 90;
constexpr Vec2 kTikkiToss{0, 60};
constexpr float kTikkiTossTurn = 15;
constexpr float kTikkiTurnOver = 60;
constexpr Vec2 kFoodFlies{0, 70};
// The egg goes into the pan a tenth of the way in and is whole a twentieth later, when the steam rises.
constexpr float kEggInShare = 0.1f;
// The shell is cracked over the middle of the pan: each half parts and turns by 20 degrees, then by 50, and each step
// takes a twentieth of the frying.
constexpr const char* kShellLeft = "ShellLeft";
constexpr const char* kShellRight = "ShellRight";
constexpr const char* kDrip = "Drip";
constexpr Vec2 kCrackAt{62, 68};
constexpr float kCrackShare = 0.05f;
constexpr float kShellTurn = 20;
constexpr float kShellTurnsAway = 2.5f;
constexpr float kEggGrowShare = 0.05f;
// A tikki jiggles in the oil, every 0.1 s to a new point up to 0.8 from its place, and again a moment after it lands.
constexpr float kJiggleSeconds = 0.1f;
constexpr Vec2 kJiggleReach{0.8f, 0.8f};
constexpr float kSettleAfterToss = 0.42f;
constexpr int kJiggleAction = 4567;
constexpr const char* kLeaf = "Leaf";
constexpr const char* kFirstTikki = "FirstTikki";
constexpr const char* kSecondTikki = "SecondTikki";
constexpr float kTikkiRowStagger = 0.05f;
constexpr float kSecondTikkiAfter = 0.02f;
constexpr float kLeafRowStagger = 0.08f;
constexpr float kTikkiPopHeight = 30;
constexpr float kStorageSquashSeconds = 0.15f;
constexpr float kTikkiGoesSeconds = 0.05f;
constexpr float kSecondTikkiGoesAfter = 0.03f;
// Where the knife goes from its place as it cuts: down into the cake, along it, down again, and out with the slice.
constexpr Vec2 kFirstCut{-5, -36};
constexpr Vec2 kAlong{8, -9};
constexpr Vec2 kSecondCut{11, -42};
constexpr Vec2 kDrawnOut{-17, -37};
// The slice slides off the cake from three quarters of the cut to its end.
constexpr float kSlideFrom = 0.75f;
constexpr Vec2 kPieceAway{-35, -35};
constexpr const char* kBerry = "Berry";
constexpr float kBerryGoes = 0.25f;
constexpr const char* kCream = "Cream";
constexpr float kCreamGoes = 0.65f;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T43_Bg.png", kScreenCenter);
    // Beyond the left edge of the narrowest screen, behind the customers.
    decor::besideTheScreen(kitchen.addBackdrop("T43_SpiceSacks.png", {}, 1), true, 405);
    kitchen.addScenery("T43_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T43_Tiffin.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T43_EggTrays.png", {}, 2), false, 118);
}

// The raw noodles boil in the first cooking; the four pieces of meat drop in for the second, and the noodles cook brown
// around them and simmer on in a loop of frames.
const PartRows kCookerParts{
    {"T43_Cooker2.png", {.tag = kTagRaw, .name = kBoiling, .idles = true}},
    {"T43_CookerBoiled1.png", {.tag = kTagRaw, .name = kBoiled, .idles = true}},
    {"T43_Cooker3.png", {.tag = kMeatLayer}},
    {"T43_Cooker%d.png", 6, 8, {.tag = kMeatLayer}},
    {"T43_Cooker4.png", {.tag = kTagCooked, .name = kCooked, .idles = true}},
    {"T43_Cooker5.png", {.tag = kTagBurnt}},
    {"T43_CookerLadle.png", {.z = 3, .hidden = true, .name = kLadle}},
};

void dressCooker(Station& cooker) {
    decor::loopFrames(cooker.part(kBoiling), "T43_CookerBoil%d.png", 1, kBoilFrames, kFrameSeconds);
    decor::loopFrames(cooker.part(kBoiled), "T43_CookerBoiled%d.png", 1, kBoilFrames, kFrameSeconds);
    decor::loopFrames(cooker.part(kCooked), "T43_CookerCooked%d.png", 1, kCookedFrames, kFrameSeconds);
    dressPan(cooker);
    cooker.addEmitter("RE_KQ2_T41Noodle.plist", {.tag = kBoilWisp, .at = cooker.center() + kBoilWispAt, .z = 1});
}

void dressPan(Station& pan) {
    pan.addSteamAndSmoke(pan.center() + Vec2{0, 10}, 0.9f);
}

void dressEggPan(Station& pan) {
    decor::loopFrames(pan.part(kFrying), "T43_EggFry%d.png", 1, kFryFrames, kFrameSeconds);
    dressPan(pan);
}

// The water boils up round the noodles once the ladle is in, until the stage is done.
void boilUpFrom(Station& cooker, float seconds) {
    cooker.run(after(seconds, [&cooker] { cooker.startEmitter(kBoilWisp); }));
}

// The ladle swings in `from` seconds into a run and out again by nine tenths of it.
void swingLadle(Station& cooker, float seconds, float from) {
    const float swing = seconds * kLadleShare;
    anim::putOn(cooker.part(kLadle), seconds * kLadleOutBy,
                {.from = from, .off = kLadleOff, .turn = kLadleTurn, .seconds = swing});
}

// The noodles go in and boil from the first frames of their loops, the ladle in the pot, and steam once boiled; they
// stay until the meat comes.
void boilNoodles(Station& cooker, float seconds) {
    decor::loopFramesAnew(cooker.part(kBoiling), "T43_CookerBoil%d.png", 1, kBoilFrames, kFrameSeconds);
    decor::loopFramesAnew(cooker.part(kBoiled), "T43_CookerBoiled%d.png", 1, kBoilFrames, kFrameSeconds);
    cooker.stopEmitter(kTagSteam);
    swingLadle(cooker, seconds, seconds * kLadleShare);
    boilUpFrom(cooker, seconds * 2 * kLadleShare);
    // The noodles soften from three tenths of the way in to seven, and the raw ones are gone by nine.
    anim::play({&cooker.part(kBoiling)}, sequence(delay(seconds * 0.7f), fadeOut(seconds * 0.2f)));
    Part& boiled = cooker.part(kBoiled);
    anim::play({&boiled}, sequence(delay(seconds * 0.3f), fadeIn(seconds * 0.4f)));
    boiled.setOpacity(0);
    // It squashes down and up in a tenth of the time each way, throbs lower for half of it and squashes back.
    const float step = seconds * 0.1f;
    anim::wobble(cooker, {.step = step, .throbbing = seconds * 0.5f});
}

// The meat drops onto the noodles and lies there, and both cook into one brown dish: it comes over them from
// half-way, in a fifth of the time, and the meat pieces melt into it from seven tenths, in a fifth.
constexpr anim::Browning kMeatBrowning{.rawFrom = 0.5f, .rawFor = 0.2f, .cookedFrom = 0.5f, .cookedFor = 0.2f};

void cookWithMeat(Station& cooker, float seconds) {
    decor::loopFramesAnew(cooker.part(kCooked), "T43_CookerCooked%d.png", 1, kCookedFrames, kFrameSeconds);
    cooker.stopEmitter(kTagSteam);
    anim::enter(cooker.parts(kMeatLayer), {.from = kMeatAbove, .seconds = seconds * kMeatInShare});
    swingLadle(cooker, seconds, seconds * (0.08f + kLadleShare));
    boilUpFrom(cooker, seconds * (0.08f + 2 * kLadleShare));
    anim::wobble(cooker, {.from = seconds * 0.08f, .step = seconds * 0.1f, .throbbing = seconds * 0.42f});
    anim::brownOver(cooker, seconds, kMeatBrowning);
    for (Part* meat : cooker.parts(kMeatLayer)) meat->run(sequence(delay(seconds * 0.7f), fadeOut(seconds * 0.2f)));
}

// Boiled or cooked, the food in a cooker steams.
void steamUp(Station& cooker) {
    cooker.stopEmitter(kBoilWisp);
    cooker.startEmitter(kTagSteam);
}

// The noodles and their meat go on as three pieces, under the sausage.
const PartRows kNoodlePlateParts{
    {"T43_NoodlePlate2.png", {.tag = kNoodleLayer}},
    {"T43_NoodlePlate%d.png", 4, 5, {.tag = kNoodleLayer}},
    {"T43_NoodlePlate3.png", {.tag = kSausageLayer}},
};

const PartRows kEggPanParts{
    {"T43_EggPan2.png", {.tag = kTagRaw, .name = kFrying, .idles = true}},
    {"T43_EggPan3.png", {.tag = kTagCooked}},
    {"T43_EggPan4.png", {.tag = kTagBurnt}},
    {"T43_EggDrip.png", {.at = kCrackAt, .anchor = {0.5f, 1}, .byAnchor = true, .z = 3, .hidden = true, .name = kDrip}},
    {"T43_EggShell1.png",
     {.at = kCrackAt, .anchor = {0.65f, 0.95f}, .byAnchor = true, .z = 4, .hidden = true, .name = kShellLeft}},
    {"T43_EggShell2.png",
     {.at = kCrackAt, .anchor = {0.5f, 0.9f}, .byAnchor = true, .z = 4, .hidden = true, .name = kShellRight}},
};

namespace {

void toss(Station& pan, float at, Vec2 up, float turn) {
    const float own = pan.slot().scale;
    pan.run(sequence(
        delay(at),
        together(moveBy(kTossSeconds, up), rotateTo(kTossSeconds, turn), scaleTo(kTossSeconds, own, own * 1.1f)),
        together(moveBy(kTossSeconds, -up), rotateTo(kTossSeconds, 0), scaleTo(kTossSeconds, own))));
}

// The raw side flies up turning one way and is gone at the top; the cooked side, unseen until then, comes down from
// there turning flat from the other.
Action upRaw(float at, float turn) {
    return sequence(delay(at), together(moveBy(kTossSeconds, kFoodFlies), rotateTo(kTossSeconds, -turn)), hide());
}

void downCooked(Part& cooked, float at, float turn) {
    cooked.restart();
    cooked.setOpacity(0);
    cooked.run(sequence(delay(at), together(moveBy(kTossSeconds, kFoodFlies), rotateTo(kTossSeconds, turn)),
                        fadeTo(0, 255), together(moveBy(kTossSeconds, -kFoodFlies), rotateTo(kTossSeconds, 0))));
}

void jiggle(Node& food) {
    food.run(
        forever(
            callWith([home = food.position()](Node& self) {
                const Vec2 by{lookFloat(-kJiggleReach.x, kJiggleReach.x), lookFloat(-kJiggleReach.y, kJiggleReach.y)};
                self.run(moveTo(kJiggleSeconds, home + by), kJiggleAction);
            }),
            delay(kJiggleSeconds)),
        kJiggleAction);
}

}  // namespace

// The egg is cracked over the pan: the two halves of its shell part, a twentieth of the time each way, and turn away
// and are gone by three twentieths, while the white runs out of them from three hundredths to a tenth and is gone too.
void crackEgg(Station& pan, float seconds) {
    const float step = seconds * kCrackShare;
    const auto open = [&](const char* name, Vec2 by, float turn) {
        Part& shell = pan.part(name);
        shell.restart();
        shell.run(sequence(together(moveBy(step, by), rotateTo(step, turn)), delay(step),
                           rotateTo(step, turn * kShellTurnsAway), hide()));
    };
    open(kShellLeft, {-10, 0}, kShellTurn);
    open(kShellRight, {8, 0}, -kShellTurn);
    Part& drip = pan.part(kDrip);
    drip.rest();
    drip.setScale(1, 0.2f);
    drip.run(sequence(delay(seconds * 0.03f), show(), scaleTo(seconds * 0.07f, 1), scaleTo(step, 1, 0), hide()));
}

// The egg is cracked in and spreads, and half-way the pan tosses it and it turns over.
void fryEgg(Station& pan, float seconds) {
    decor::loopFramesAnew(pan.part(kFrying), "T43_EggFry%d.png", 1, kFryFrames, kFrameSeconds);
    crackEgg(pan, seconds);
    const float half = seconds / 2;
    const float in = seconds * kEggInShare;
    const float grow = seconds * kEggGrowShare;
    anim::steamFrom(pan, in + grow);
    for (Part* raw : pan.parts(kTagRaw)) {
        raw->restart();
        raw->setScale(0);
        raw->run(sequence(delay(in), scaleTo(grow, raw->style().scale)));
        raw->run(upRaw(half, kEggTurnOver));
    }
    for (Part* cooked : pan.parts(kTagCooked)) downCooked(*cooked, half, kEggTurnOver);
    toss(pan, half, kEggToss, kEggTossTurn);
}

// The oil is poured in with the tikki and shimmers in the pan until it is emptied; the tikki browns in it.
const PartRows kTikkiPanParts{
    {"T43_TikkiPan2.png", {.hidden = true, .name = kOil}},
    {"T43_TikkiPan3.png", {.tag = kTagRaw}},
    {"T43_TikkiPan4.png", {.tag = kTagCooked}},
    {"T43_TikkiPan5.png", {.tag = kTagBurnt}},
};

// Small bubbles rise in the oil while it is in the pan.
void dressTikkiPan(Station& pan) {
    Part& oil = pan.part(kOil);
    decor::addParticles(decor::window(oil, "T43_TikkiPan2.png", oil.size().center(), 1), "CMNBubbleMin.plist", {});
    dressPan(pan);
}

void drainTikkiPan(Station& pan) {
    pan.part(kOil).rest();
}

// The tikki jiggles in the oil until the pan tosses it half-way, turns over, and jiggles again a moment after it lands.
void fryTikki(Station& pan, float seconds) {
    Part& oil = pan.part(kOil);
    oil.restart();
    decor::loopFramesAnew(oil, "T43_TikkiOil%d.png", 1, kOilFrames, kOilFrameSeconds);
    const float half = seconds / 2;
    for (Part* raw : pan.parts(kTagRaw)) {
        raw->restart();
        jiggle(*raw);
        raw->run(sequence(delay(half), callWith([](Node& self) { self.stopAction(kJiggleAction); })));
        raw->run(upRaw(half, -kTikkiTurnOver));
    }
    for (Part* cooked : pan.parts(kTagCooked)) {
        downCooked(*cooked, half, kTikkiTurnOver);
        cooked->run(sequence(delay(half + kSettleAfterToss), callWith([](Node& self) { jiggle(self); })));
    }
    toss(pan, half, kTikkiToss, kTikkiTossTurn);
}

// Once it can burn, the fried tikki stops still on the pan for as long as it settled after its toss, and then
// jiggles on while it darkens over the second half of its burning time.
void tikkiMayBurn(Station& pan, float cookSeconds, float burnSeconds) {
    for (Part* cooked : pan.parts(kTagCooked)) cooked->rest();
    anim::scorchHalf(pan, burnSeconds);
    for (Part* cooked : pan.parts(kTagCooked)) {
        cooked->run(sequence(delay(cookSeconds / 2 + kSettleAfterToss), callWith([](Node& self) { jiggle(self); })));
    }
}

void dressTikkiRow(Station& row) {
    const int n = row.getIndex() + 1;
    row.addParts("T43_TikkiLeaf%d.png", n, n, {.name = kLeaf});
    row.addParts("T43_TikkiPiece%d_1.png", n, n, {.name = kFirstTikki});
    row.addParts("T43_TikkiPiece%d_2.png", n, n, {.name = kSecondTikki});
}

void tikkiRowFills(Station& row) {
    const auto index = static_cast<float>(row.getIndex());
    anim::standStill(row);
    row.part(kFirstTikki).restart();
    row.part(kSecondTikki).restart();
    row.part(kLeaf).restart();
    anim::popFromNothing(row.part(kFirstTikki), kTikkiRowStagger * index, kTikkiPopHeight);
    anim::popFromNothing(row.part(kSecondTikki), kTikkiRowStagger * index + kSecondTikkiAfter, kTikkiPopHeight);
    anim::popFromNothing(row.part(kLeaf), kLeafRowStagger * index, kTikkiPopHeight);
    auto* storage = dynamic_cast<Station*>(row.parent());
    if (storage && !storage->isActing()) anim::squash(*storage, {{0.8f, 1.2f}, {1.2f, 0.8f}}, kStorageSquashSeconds);
}

void tikkiRowEmpties(Station& row) {
    row.setVisible(true);
    row.part(kLeaf).setVisible(false);
    float wait = 0;
    for (const char* tikki : {kFirstTikki, kSecondTikki}) {
        Part& piece = row.part(tikki);
        piece.restart();
        piece.run(sequence(delay(wait), jumpBy(kTikkiGoesSeconds, {}, kTikkiPopHeight)));
        piece.run(sequence(delay(wait + kTikkiGoesSeconds / 2), scaleTo(kTikkiGoesSeconds / 2, 0), engine::hide()));
        wait += kSecondTikkiGoesAfter;
    }
    // The bare row goes when both are gone, unless a fry has filled it again meanwhile.
    row.run(after(wait - kSecondTikkiGoesAfter + kTikkiGoesSeconds, [&row] {
        if (row.isEmpty()) row.setVisible(false);
    }));
}

// Drawn in the order they stack on the plate: the egg, the tikkis on it, then tomato or beans, and the lemon on top.
// The tomato slices, the beans and the lemon slices are pieces of their own, which land one after another.
const PartRows kComboPlateParts{
    {"T43_ComboPlate2.png", {.tag = kEggLayer}},
    {"T43_ComboPlate3.png", {.tag = kTikkiLayer}},
    {"T43_ComboPlate18.png", {.tag = kTikkiLayer}},
    {"T43_ComboPlate4.png", {.tag = kTomatoLayer}},
    {"T43_ComboPlate%d.png", 7, 8, {.tag = kTomatoLayer}},
    {"T43_ComboPlate5.png", {.tag = kBeansLayer}},
    {"T43_ComboPlate%d.png", 9, 14, {.tag = kBeansLayer}},
    {"T43_ComboPlate6.png", {.tag = kLemonLayer}},
    {"T43_ComboPlate%d.png", 15, 17, {.tag = kLemonLayer}},
};

const PartRows kCakeParts{
    {"T43_Cake2.png", {.name = kPiece}},
    {"T43_Cake4.png", {.name = kBerry}},
    {"T43_Cake5.png", {.name = kCream}},
    // The knife's picture runs 40 points above the cake's for its handle, and it turns about the cake's middle.
    {"T43_Cake3.png", {.anchor = {0.5, 50.f / 140}, .hidden = true, .name = kKnife}},
};

// The knife cuts down into the cake leaning in and comes back up, steps along leaning back, cuts down again and draws
// the slice out along the plate, and is gone at three quarters of the cut; the slice then slides off the cake. The
// berry on the cut goes with the first cut, a quarter of the way in, and the cream at the edge with the second.
void cutCake(Station& cake, float seconds) {
    Part& knife = cake.part(kKnife);
    knife.restart();
    knife.setVisible(true);
    const Vec2 home = knife.position();
    const float rest = knife.rotation();
    const auto to = [&](float share, Vec2 by) { return moveTo(seconds * share, home + by); };
    const auto turn = [&](float share, float by) { return rotateTo(seconds * share, rest + by); };
    knife.run(sequence(together(to(0.25f, kFirstCut), turn(0.18f, 10)), together(to(0.1f, {}), turn(0.08f, 0)),
                       together(to(0.05f, kAlong), turn(0.05f, -15)), to(0.25f, kSecondCut),
                       together(to(0.1f, kDrawnOut), turn(0.1f, 0)), hide()));
    for (const auto& [name, share] : {std::pair{kBerry, kBerryGoes}, std::pair{kCream, kCreamGoes}}) {
        Part& taken = cake.part(name);
        taken.restart();
        taken.run(sequence(delay(seconds * share), hide()));
    }
    Part& piece = cake.part(kPiece);
    piece.restart();
    piece.run(sequence(delay(seconds * kSlideFrom), moveBy(seconds * (1 - kSlideFrom), kPieceAway), hide()));
}

const PartRows kPastryPlateParts{
    {"T43_PastryPlate2.png", {.tag = kSliceLayer}},
};

// The juice rises in the glass while its small jug pours; the orange wheel sits on its rim. The jug shows over the
// glass's right rim, its spout over the mouth, and after a fifth of the run rises 10 points and leans 20 degrees
// further in while it pours, the juice in it sinking to 0.55 of its height; its stream runs down to the glass's floor.
constexpr const char* kGlassJug = "GlassJug";
constexpr const char* kJugJuice = "JugJuice";
constexpr Vec2 kGlassSpout{27, 86};
constexpr Vec2 kSpoutOnJug{6, 26};
constexpr float kJugSide = 44;
// The jug's floor, about which its juice sinks.
constexpr Vec2 kJugFloor{27, 10};
constexpr anim::SmallJug kGlassPour{.jug = kGlassJug,
                                    .by = {0, 10},
                                    .turn = -20,
                                    .streamFrom = {0.6f, 0.6f},
                                    .streamTo = {0.8f, 0.7f},
                                    .juice = kJugJuice,
                                    .juiceTo = 0.55f};

const PartRows kGlassParts{
    {"T43_Glass2.png", {.tag = kJuiceLayer, .fills = true}},
    {"T43_Glass%d.png", 3, 4, {.tag = kOrangeLayer}},
    anim::smallJugRow("T43_Glass5.png", kGlassSpout, kSpoutOnJug, kJugSide, kGlassJug),
};

void dressGlass(Station& glass) {
    Part& jug = glass.part(kGlassJug);
    jug.addPart("T43_Glass6.png", {.at = kJugFloor,
                                   .anchor = {kJugFloor.x / kJugSide, kJugFloor.y / kJugSide},
                                   .byAnchor = true,
                                   .name = kJugJuice});
    jug.addPart("T43_Glass7.png", anim::hangingStream(kSpoutOnJug, 0, kStreamPart));
}

void fillGlass(Station& glass, float seconds) {
    anim::smallJugPour(glass, seconds, kGlassPour);
}

void dressDrinkPot(Station& pot) {
    decor::simmer(pot, "T43_DrinkPotTop%d.png", kDrinkFrames, kFrameSeconds, 1);
}

void sliceLands(Station& plate) {
    constexpr float kPlateStagger = 0.05f;
    TapEffect(&plate);
    Entrance in = kSliceIn;
    in.wait = kPlateStagger * static_cast<float>(plate.getIndex());
    const Parts slices = plate.parts(kSliceLayer);
    anim::enter(slices, in);
    for (Part* slice : slices) {
        slice->run(sequence(delay(in.wait), rotateTo(0.1f, -25), rotateTo(0.1f, 20), rotateTo(0.1f, 0)));
    }
}

}  // namespace r43
