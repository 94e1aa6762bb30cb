#include "restaurants/r12/t12_looks.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r12 {

namespace {

// Emitters of the machines, which a reset leaves alone.
enum Effect : int { kPopping = 1210, kBoiling, kFrying };
static_assert(clearOfFoundationTags({kPopping, kBoiling, kFrying}));

constexpr int kDecorZ = 3;
// Over the backdrop, under the customers.
constexpr int kSignZ = 1;
constexpr int kKernels = 9;
constexpr int kChickenPieces = 3;
constexpr const char* kChicken = "Chicken";
constexpr const char* kFish = "Fish";
constexpr const char* kChickenLines = "ChickenLines";
constexpr const char* kFishLines = "FishLines";
constexpr const char* kSplash = "Splash";
// The soup in the pot, the oil in the pans and its lines on the food go round their sixteen drawings once in 0.8 s.
constexpr int kSwirlFrames = 16;
constexpr float kSwirlFrame = 0.05f;

// A marquee sign whose bulbs blink: up to nearly full and down to a glimmer, at a pace of the sign's own. It stands
// behind the customers, so that the first one's face is never hidden behind its star.
void addSign(Kitchen& kitchen, const char* picture, const char* bulbs, Vec2 at) {
    MSSprite& sign = kitchen.addBackdrop(picture, at, kSignZ);
    MSSprite& lights = decor::overlay(sign, bulbs);
    const float fade = lookFloat(0.1f, 0.2f);
    lights.run(forever(fadeTo(fade, 250), fadeTo(fade, 80)));
    // The narrowest screen would show half of it at its edge, beside the booster buttons.
    decor::onlyWhereWhole(sign);
}

// A whole number of points or degrees, up to `reach` either way.
float nudge(int reach) {
    return static_cast<float>(lookInt(-reach, reach));
}

// It sets off at once, and again every `seconds`.
void fromNowEvery(Node& node, float seconds, std::function<void(Node&)> setOff) {
    node.run(forever(callWith(std::move(setOff)), delay(seconds)));
}

// The ladle rocks in the pot while nothing boils: every half second a few points and degrees about where it rests.
// It is the ladle's life, which a reset of the pot leaves alone.
void wobble(Part& ladle) {
    fromNowEvery(ladle, 0.5f, [rest = ladle.position(), turn = ladle.rotation()](Node& self) {
        self.run(together(moveTo(0.5f, rest + Vec2{nudge(3), nudge(3)}), rotateTo(0.5f, turn + nudge(3))));
    });
    ladle.tagActions(kLifeAction);
}

// The parts of the food that the pan holds.
Parts fried(const Station& pan, int tag) {
    return anim::named(pan.parts(tag), pan.holds(kChickenInPan) ? kChicken : kFish);
}

// Food in the oil jiggles about where it lies: from the moment it is in and every 0.3 s after, each piece sets off
// for 0.2 s to a new place of its own a whole point or two from where it lies, fish twice as far as chicken; its raw,
// fried and burnt looks go as one.
void jiggle(Station& pan, bool chicken) {
    const int reach = chicken ? 1 : 2;
    const Parts raw = pan.parts(chicken ? kChickenInPan : kFishInPan);
    const Parts cooked = fried(pan, kTagCooked);
    const Parts burnt = fried(pan, kTagBurnt);
    fromNowEvery(*raw.front(), 0.3f, [raw, cooked, burnt, reach](Node&) {
        for (std::size_t piece = 0; piece < raw.size(); ++piece) {
            const Vec2 by{nudge(reach), nudge(reach)};
            for (Part* look : {raw[piece], cooked[piece], burnt[piece]}) {
                look->run(moveTo(0.2f, look->style().at + by));
            }
        }
    });
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T12_MainBg.png", kScreenCenter);
    kitchen.addScenery("T12_BGBase0.png", kScreenCenter, 1);
    kitchen.addScenery("T12_BGBase4.png", {206, 262}, 1);
    kitchen.addScenery("T12_BGBase1.png", {892, 262}, 1);
    kitchen.addScenery("T12_BGBase2.png", {540, 252}, 1);
    kitchen.addScenery("T12_BGBase3.png", {560, 388}, 1);
    // On the end of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T12_DuckTub.png", {}, 2), false, 118);
    MSSprite& balloons = kitchen.addScenery("T12_Balloons.png", {}, kDecorZ);
    decor::sway(decor::besideTheScreen(balloons, true, 400 - balloons.size().height / 2), 3, 2);
    // A tub of candy floss at each end of the counter, on the edge of the narrowest screen: shown where it is whole.
    decor::onlyWhereWhole(kitchen.addScenery("T12_CandyFloss.png", {1108, 300}, kDecorZ));
    decor::onlyWhereWhole(decor::mirrored(kitchen.addScenery("T12_CandyFloss.png", {6, 330}, kDecorZ)));
    addSign(kitchen, "T12_DecoL_Obj1.png", "T12_DecoL_Obj2.png", {9, 513});
    addSign(kitchen, "T12_DecoR_Obj1.png", "T12_DecoR_Obj2.png", {1111, 485});
}

void dressPopcornMachine(Station& machine) {
    machine.addPart("T12_Popcorn_Machine2.png", {.name = "Kettle"});
    for (int kernel = 1; kernel <= kKernels; ++kernel) {
        machine.addPart(format("T12_Popcorn_Raw%d.png", kernel), {.hidden = true, .name = "Kernel"});
    }
    machine.addEmitter("T12_PopupCorn_Particle.plist", {.tag = kPopping, .at = {87, 66}, .z = 2});
    machine.addPart("T12_Popcorn_Machine3.png", {.z = 2});
}

// The kettle shakes and the case fills kernel by kernel over the first half of the run.
void popCorn(Station& machine, float seconds) {
    machine.startEmitter(kPopping);
    machine.run(forever(scaleTo(0.1f, 1.03f, 1), scaleTo(0.1f, 1)));
    float wait = 0;
    for (Part* kernel : machine.parts("Kernel")) {
        wait += 0.05f * seconds;
        kernel->run(sequence(delay(wait), show()));
    }
}

void stopPopcorn(Station& machine) {
    machine.stopEmitter(kPopping);
    anim::restMachine(machine);
}

const PartRows kBucketParts{
    {"T12_Popcorn_Bucket2.png", {.tag = kPopcornLayer}},
    {"T12_Popcorn_Bucket%d.png", 3, 12, {.tag = kCandyLayer}},
    {"T12_Popcorn_Bucket13.png"},
};

// Eight bubbles rise here and there in the soup, each a size and a pace of its own, swelling and bursting without end.
void addBubbles(Station& pot) {
    constexpr std::array<Vec2, 8> kSpots{
        {{43, 65}, {62, 67}, {84, 65}, {85, 58}, {61, 49}, {36, 55}, {25, 59}, {99, 58}}};
    for (const Vec2 spot : kSpots) {
        Part& bubble = pot.addPart(
            "CmnFryBubble1.png",
            {.at = spot, .byAnchor = true, .scale = 0.8f + 0.7f * lookFloat(0, 1), .name = "Bubble", .idles = true});
        bubble.setColor({255, 255, 40, 255});
        decor::loopFrames(bubble, "CmnFryBubble%d.png", 1, 15, 0.04f + 0.09f * lookFloat(0, 1));
    }
}

void dressSoupPot(Station& pot) {
    Part& soup = pot.addPart("T12_Soup_Pot2.png", {.idles = true});
    decor::loopFrames(soup, "T12_Soup_Liquid%d.png", 1, kSwirlFrames, kSwirlFrame);
    addBubbles(pot);
    pot.addEmitter(kSteamFile, {.tag = kBoiling, .at = pot.center() + Vec2{0, 10}});
    pot.addPart("T12_Soup_Pot3.png");
    wobble(pot.addPart(
        "T12_Soup_Pot4.png",
        {.at = {70, 62}, .anchor = {0.35, 0.1}, .byAnchor = true, .z = 2, .rotation = 20, .name = "Ladle"}));
}

// The ladle sweeps out and back in the soup, 0.8 s each way, leaning over as it goes and back the other way as it
// returns, while the steam rises. The sweep is drawn smaller than the pot, so that the ladle stays in the soup. Its
// rocking stops while it stirs.
void stirSoup(Station& pot, float) {
    constexpr float kLeg = 0.8f;
    constexpr float kReach = 0.4f;
    pot.startEmitter(kBoiling);
    Part& ladle = pot.part("Ladle");
    ladle.stopAllActions();
    ladle.rest();
    const Vec2 out = Vec2{80, 15} * kReach;
    ladle.run(forever(together(bezierBy(kLeg, {}, Vec2{35, 60} * kReach, out), rotateTo(kLeg, 50)),
                      together(bezierBy(kLeg, {}, Vec2{-35, -45} * kReach, out * -1), rotateTo(kLeg, 0))));
}

void restSoup(Station& pot) {
    pot.stopEmitter(kBoiling);
    Part& ladle = pot.part("Ladle");
    ladle.stopAllActions();
    ladle.rest();
    wobble(ladle);
    anim::standStill(pot);
}

const PartRows kBowlParts{
    {"T12_Soup_Bowl2.png", {.tag = kSoupLayer}},
    {"T12_Soup_Bowl3.png"},
};

// The oil shimmers from the start.
void dressPan(Station& pan) {
    decor::simmer(pan, "T12_PanOil%d.png", kSwirlFrames, kSwirlFrame, 1);
    pan.addEmitter("T12_OilConti_Idle.plist", {.at = pan.center(), .z = 1, .running = true});
    pan.addEmitter("T12_OilConti_Add.plist", {.tag = kFrying, .at = pan.center() + Vec2{0, 5}, .z = 1});
    // Three pieces of chicken, each with its fried and burnt looks; the fish is one piece.
    const auto addPiece = [&pan](const char* food, int raw, const std::string& number) {
        pan.addPart(format("T12_%sInOil_Raw%s.png", food, number.c_str()), {.tag = raw, .name = food});
        pan.addPart(format("T12_%sInOil_Ready%s.png", food, number.c_str()), {.tag = kTagCooked, .name = food});
        pan.addPart(format("T12_%sInOil_Burn%s.png", food, number.c_str()), {.tag = kTagBurnt, .name = food});
    };
    for (int piece = 1; piece <= kChickenPieces; ++piece) addPiece(kChicken, kChickenInPan, format("%d", piece));
    pan.addPart("T12_Chicken_LineOil0.png", {.hidden = true, .name = kChickenLines});
    addPiece(kFish, kFishInPan, "");
    pan.addPart("T12_Fish_LineOil0.png", {.hidden = true, .name = kFishLines});
    pan.addPart("T12_ChickenFish_OilUp.png", {.hidden = true, .name = kSplash});
    pan.addPart("T12_ChickenFish_Pan3.png", {.z = 2});
    pan.addSteamAndSmoke(pan.center());
}

// The oil boils up over the food as it goes in and settles over the whole time, and the pieces swell from 0.7 of their
// size as they fry, jiggling; in the last tenth they begin to glisten with oil, whose lines have been going round
// since the food went in.
void fry(Station& pan, float seconds) {
    constexpr float kRawScale = 0.7f;
    constexpr float kGlistenFrom = 0.9f;
    const bool chicken = pan.holds(kChickenInPan);
    pan.startEmitter(kFrying);
    Part& splash = pan.part(kSplash);
    splash.restart();
    splash.run(fadeOut(seconds));
    Part& lines = pan.part(chicken ? kChickenLines : kFishLines);
    lines.restart();
    lines.setOpacity(0);
    lines.run(sequence(delay(kGlistenFrom * seconds), fadeIn((1 - kGlistenFrom) * seconds)));
    lines.run(forever(
        decor::frames(format("T12_%s_LineOil%%d.png", chicken ? kChicken : kFish), 0, kSwirlFrames - 1, kSwirlFrame)));
    for (Part* piece : pan.parts(chicken ? kChickenInPan : kFishInPan)) {
        piece->setOpacity(150);
        piece->setScale(kRawScale);
        piece->run(sequence(together(scaleTo(seconds, 1), fadeTo(seconds, 255)), hide()));
    }
    for (Part* cooked : fried(pan, kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->setScale(kRawScale);
        cooked->run(together(scaleTo(seconds, 1), fadeIn(seconds)));
    }
    jiggle(pan, chicken);
}

void stopFrying(Station& pan) {
    pan.stopEmitter(kFrying);
}

// Food left in the pan stops glistening as it burns.
void scorchFried(Station& pan, float seconds) {
    anim::scorchPieces(fried(pan, kTagCooked), fried(pan, kTagBurnt), seconds, 0.5f);
    Part& lines = pan.part(pan.holds(kChickenInPan) ? kChickenLines : kFishLines);
    lines.run(sequence(delay(seconds / 2), fadeOut(seconds / 2), call([&lines] { lines.rest(); })));
}

// Rice or cucumber lies on the left, the fried food in the middle, onion rings on the chicken and the dip on the right.
// The eight cucumber slices and the three pieces of chicken or of fish are pieces of their own, which land one after
// another.
const PartRows kPlateParts{
    {"T12_Chicken_Plate2.png", {.tag = kRiceLayer}},
    {"T12_Chicken_Plate3.png", {.tag = kCucumberLayer}},
    {"T12_Chicken_Plate%d.png", 12, 18, {.tag = kCucumberLayer}},
    {"T12_Chicken_Plate4.png", {.tag = kChickenLayer}},
    {"T12_Chicken_Plate%d.png", 8, 9, {.tag = kChickenLayer}},
    {"T12_Chicken_Plate5.png", {.tag = kFishLayer}},
    {"T12_Chicken_Plate%d.png", 10, 11, {.tag = kFishLayer}},
    {"T12_Chicken_Plate6.png", {.tag = kOnionLayer}},
    {"T12_Chicken_Plate7.png", {.tag = kDipLayer}},
};

}  // namespace r12
