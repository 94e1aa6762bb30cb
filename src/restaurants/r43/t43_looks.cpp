#include "restaurants/r43/t43_looks.h"

#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r43 {

namespace {

constexpr const char* kBoiling = "Boiling";
constexpr const char* kLadle = "Ladle";
// The ladle swings into the pot from off its rim, in a tenth of the time, and out again by nine tenths.
constexpr Vec2 kLadleOff{25, 25};
constexpr float kLadleTurn = 30;
constexpr float kLadleShare = 0.1f;
constexpr float kLadleOutBy = 0.9f;
constexpr const char* kOil = "Oil";
constexpr const char* kFrying = "Frying";
constexpr const char* kKnife = "Knife";
constexpr const char* kPiece = "Piece";
constexpr int kBoilFrames = 6;
constexpr int kOilFrames = 6;
constexpr int kFryFrames = 6;
constexpr float kFrameSeconds = 0.1f;
// The egg is tossed at half its time: up, turned, and down again.
constexpr Vec2 kToss{0, 40};
constexpr float kTossSeconds = 0.2f;
constexpr float kTossTurn = -15;
// The knife's stroke, as shares of the cut: down through the cake, up, and down again behind the slice.
constexpr float kStrokeShare = 0.3f;
constexpr Vec2 kKnifeDown{0, -36};
// The slice leaves the cake towards the plates.
constexpr Vec2 kPieceAway{-30, -20};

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

// The raw noodles boil in the first cooking; the meat pieces drop in for the second, and the noodles cook brown
// around them.
const PartRows kCookerParts{
    {"T43_Cooker2.png", {.tag = kTagRaw, .name = kBoiling, .idles = true}},
    {"T43_Cooker3.png", {.tag = kMeatLayer}},
    {"T43_Cooker4.png", {.tag = kTagCooked}},
    {"T43_Cooker5.png", {.tag = kTagBurnt}},
    {"T43_CookerLadle.png", {.z = 3, .hidden = true, .name = kLadle}},
};

void dressCooker(Station& cooker) {
    decor::loopFrames(cooker.part(kBoiling), "T43_CookerBoil%d.png", 1, kBoilFrames, kFrameSeconds);
    dressPan(cooker);
}

void dressPan(Station& pan) {
    pan.addSteamAndSmoke(pan.center() + Vec2{0, 10}, 0.8f);
}

void dressEggPan(Station& pan) {
    decor::loopFrames(pan.part(kFrying), "T43_EggFry%d.png", 1, kFryFrames, kFrameSeconds);
    dressPan(pan);
}

// The ladle swings in `from` seconds into a run and out again by nine tenths of it.
void swingLadle(Station& cooker, float seconds, float from) {
    const float swing = seconds * kLadleShare;
    anim::putOn(cooker.part(kLadle), seconds * kLadleOutBy,
                {.from = from, .off = kLadleOff, .turn = kLadleTurn, .seconds = swing});
}

// The noodles go in and boil, the ladle in the pot, and steam once boiled; they stay until the meat comes.
void boilNoodles(Station& cooker, float seconds) {
    cooker.stopEmitter(kTagSteam);
    swingLadle(cooker, seconds, seconds * kLadleShare);
    anim::show(cooker.parts(kTagRaw));
    // It squashes down and up in a tenth of the time each way, throbs lower for half of it and squashes back.
    const float step = seconds * 0.1f;
    anim::wobble(cooker, {.step = step, .throbbing = seconds * 0.5f});
}

// The meat sizzles on the noodles and both cook into one brown dish.
void cookWithMeat(Station& cooker, float seconds) {
    cooker.stopEmitter(kTagSteam);
    swingLadle(cooker, seconds, seconds * (0.08f + kLadleShare));
    anim::wobble(cooker, {.from = seconds * 0.08f, .step = seconds * 0.1f, .throbbing = seconds * 0.42f});
    anim::brown(cooker, seconds);
    for (Part* meat : cooker.parts(kMeatLayer)) {
        meat->run(together(anim::sizzle(0.5f), sequence(delay(seconds * 0.6f), fadeOut(seconds * 0.4f))));
    }
}

// Boiled or cooked, the food in a cooker steams.
void steamUp(Station& cooker) {
    cooker.startEmitter(kTagSteam);
}

const PartRows kNoodlePlateParts{
    {"T43_NoodlePlate2.png", {.tag = kNoodleLayer}},
    {"T43_NoodlePlate3.png", {.tag = kSausageLayer}},
};

const PartRows kEggPanParts{
    {"T43_EggPan2.png", {.tag = kTagRaw, .name = kFrying, .idles = true}},
    {"T43_EggPan3.png", {.tag = kTagCooked}},
    {"T43_EggPan4.png", {.tag = kTagBurnt}},
};

// The egg sets in the pan, which tosses it once halfway.
void fryEgg(Station& pan, float seconds) {
    anim::brown(pan, seconds);
    const float own = pan.slot().scale;
    pan.run(sequence(
        delay(seconds / 2),
        together(moveBy(kTossSeconds / 2, kToss), rotateTo(kTossSeconds / 2, kTossTurn),
                 scaleTo(kTossSeconds / 2, own, own * 1.1f)),
        together(moveBy(kTossSeconds / 2, -kToss), rotateTo(kTossSeconds / 2, 0), scaleTo(kTossSeconds / 2, own))));
}

// The oil shimmers in the pan all the time; the tikki browns in it.
const PartRows kTikkiPanParts{
    {"T43_TikkiPan2.png", {.name = kOil}},
    {"T43_TikkiPan3.png", {.tag = kTagRaw}},
    {"T43_TikkiPan4.png", {.tag = kTagCooked}},
    {"T43_TikkiPan5.png", {.tag = kTagBurnt}},
};

void dressTikkiPan(Station& pan) {
    decor::loopFrames(pan.part(kOil), "T43_TikkiOil%d.png", 1, kOilFrames, kFrameSeconds);
    dressPan(pan);
}

void fryTikki(Station& pan, float seconds) {
    anim::brown(pan, seconds);
    for (Part* tikki : pan.parts(kTagRaw)) tikki->run(anim::sizzle(0.8f));
    for (Part* tikki : pan.parts(kTagCooked)) tikki->run(anim::sizzle(0.8f));
}

// Drawn in the order they stack on the plate: the egg, the tikkis on it, then tomato or beans, and the lemon on top.
const PartRows kComboPlateParts{
    {"T43_ComboPlate2.png", {.tag = kEggLayer}},    {"T43_ComboPlate3.png", {.tag = kTikkiLayer}},
    {"T43_ComboPlate4.png", {.tag = kTomatoLayer}}, {"T43_ComboPlate5.png", {.tag = kBeansLayer}},
    {"T43_ComboPlate6.png", {.tag = kLemonLayer}},
};

const PartRows kCakeParts{
    {"T43_Cake2.png", {.name = kPiece}},
    {"T43_Cake3.png", {.hidden = true, .name = kKnife}},
};

// The knife comes down through the cake and back, and the cut slice slides away from it and comes back whole once
// the cut is done.
void cutCake(Station& cake, float seconds) {
    const float stroke = seconds * kStrokeShare;
    Part& knife = cake.part(kKnife);
    knife.restart();
    knife.setVisible(true);
    knife.run(sequence(moveBy(stroke, kKnifeDown), moveBy(stroke, -kKnifeDown), moveBy(stroke, kKnifeDown),
                       moveBy(seconds - 3 * stroke, -kKnifeDown), hide()));
    Part& piece = cake.part(kPiece);
    piece.restart();
    piece.run(sequence(delay(2 * stroke), together(moveBy(stroke, kPieceAway), fadeOut(stroke))));
}

const PartRows kPastryPlateParts{
    {"T43_PastryPlate2.png", {.tag = kSliceLayer}},
};

// The juice rises in the glass while the pot pours; the orange wheel sits on its rim.
const PartRows kGlassParts{
    {"T43_Glass2.png", {.tag = kJuiceLayer, .fills = true}},
    {"T43_Glass3.png", {.tag = kOrangeLayer}},
};

void dressDrinkPot(Station& pot) {
    decor::simmer(pot, "T43_DrinkPotTop%d.png", 16, 0.05f, 1);
}

}  // namespace r43
