#include "restaurants/r45/t45_looks.h"

#include <vector>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r45 {

namespace {

constexpr const char* kOil = "Oil";
constexpr const char* kSplash = "Splash";
// The bubbles of the oil while shrimps fry in it.
constexpr int kFryingOil = 1211;
static_assert(clearOfFoundationTags({kFryingOil}));
constexpr const char* kGlow = "Glow";
constexpr const char* kLight = "Light";
constexpr const char* kBakingFront = "BakingFront";
constexpr const char* kWhirl = "Whirl";
constexpr const char* kSwirl = "Swirl";
constexpr const char* kSandwich = "Sandwich";
// The fryer oil moves in eleven frames, a twentieth of a second each.
constexpr int kOilFrames = 11;
constexpr float kOilFrameSeconds = 0.05f;
// While the motor runs the mixer throbs between these sizes, 0.05 s each way, and its beater rocks through these
// turns and places, 0.07 s each.
constexpr float kThrobLow = 0.99f;
constexpr float kThrobHigh = 1.03f;
constexpr float kThrobSeconds = 0.05f;
struct Rock {
    float degrees;
    Vec2 by;
};
constexpr Rock kRocks[] = {{-5, {2, 1}}, {5, {0, 0}}, {5, {-2, 1}}, {-5, {0, 0}}};
constexpr float kRockSeconds = 0.07f;
// The drink's two frames while it mixes, 0.065 s each.
constexpr int kSwirlFrames = 2;
constexpr float kSwirlFrameSeconds = 0.065f;
// The beater turns in the middle of the mixer's jug.
constexpr Vec2 kBeaterAt{50, 78};
// An oven's door glows up to this over the first share of the bake and dims again for the rest.
constexpr float kGlowRiseShare = 0.7f;
// The toaster's slices drop into the slots from 50 points above their place to 20 below it, in a tenth of a second, the
// first from a twentieth of a second on and the second a twentieth later. A twentieth after nine tenths of the time
// they pop up 100 points, turned 15 degrees, and come down to their place upright, a tenth of a second each way. The
// golden toast shows through from a tenth of the way in, and the bread is gone as the toast comes down.
constexpr float kBreadAbove = 50;
constexpr float kBreadInSlot = -20;
constexpr float kToastPops = 100;
constexpr float kToastTurn = 15;
constexpr float kSliceStep = 0.1f;
constexpr float kSliceStagger = 0.05f;
constexpr float kBreadPopShare = 0.9f;
constexpr anim::Browning kToasting{.rawFrom = 0.95f, .rawFor = 0, .cookedFrom = 0.1f, .cookedFor = 0.9f};
// Its lever goes down 10 points as it starts and comes up, and the toaster stops shuddering, a little before the toast
// pops.
constexpr float kLeverDown = -10;
constexpr float kLeverUpShare = 0.93f;
constexpr const char* kLever = "Lever";
// The counter's decor stands beyond the edges of the narrowest screen, on the counter beside the worktops.
constexpr int kCounterDecorZ = 3;
constexpr float kCatchCrateMiddle = 250;
constexpr float kNetBarrelMiddle = 260;

// A palm stands behind the buoy and behind the anchor, its four fronds swaying a little one after another.
constexpr int kFronds = 4;
constexpr Vec2 kFrondFoot{0.5f, 0.4f};
constexpr float kFrondStagger = 0.07f;
constexpr float kFrondDegrees = 2;
constexpr float kFrondStep = 0.7f;

void addPalm(Kitchen& kitchen, bool onLeft, float bottom) {
    for (int frond = 0; frond < kFronds; ++frond) {
        MSSprite& leaf = decor::besideTheScreen(kitchen.addBackdrop(format("T45_PalmFrond%d.png", frond + 1), {}, 1),
                                                onLeft, bottom);
        // It turns and is scaled about its foot, which stays where it is.
        const Size size = leaf.size();
        const Vec2 foot = leaf.position() +
                          Vec2{(kFrondFoot.x - 0.5f) * size.width, (kFrondFoot.y - 0.5f) * size.height} * leaf.scaleX();
        decor::hinged(leaf, kFrondFoot).setPosition(foot - Vec2{kFrondFoot.x * size.width, kFrondFoot.y * size.height});
        decor::swayInTurn(leaf, static_cast<float>(frond) * kFrondStagger, kFrondDegrees, kFrondStep);
    }
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T45_Bg.png", kScreenCenter);
    // Beyond the edges of the narrowest screen, behind the customers.
    constexpr float kBuoyFoot = 370;
    constexpr float kAnchorFoot = 380;
    addPalm(kitchen, true, kBuoyFoot);
    addPalm(kitchen, false, kAnchorFoot);
    decor::besideTheScreen(kitchen.addBackdrop("T45_Buoy.png", {}, 1), true, kBuoyFoot);
    decor::besideTheScreen(kitchen.addBackdrop("T45_Anchor.png", {}, 1), false, kAnchorFoot);
    kitchen.addScenery("T45_Counter.png", kScreenCenter, 1);
    MSSprite& crate = kitchen.addScenery("T45_CatchCrate.png", {}, kCounterDecorZ);
    decor::besideTheScreen(crate, true, kCatchCrateMiddle - crate.size().height / 2);
    MSSprite& barrel = kitchen.addScenery("T45_NetBarrel.png", {}, kCounterDecorZ);
    decor::besideTheScreen(barrel, false, kNetBarrelMiddle - barrel.size().height / 2);
}

// Two shrimps in the basket, each raw, golden or burnt: the one behind, then the one in front. Burnt, both fly into
// the dustbin.
const PartRows kFryerParts{
    {"T45_Fryer2.png", {.name = kOil, .idles = true}},
    {"T45_Fryer6.png", {.tag = kTagRaw}},
    {"T45_Fryer3.png", {.tag = kTagRaw}},
    {"T45_Fryer7.png", {.tag = kTagCooked}},
    {"T45_Fryer4.png", {.tag = kTagCooked}},
    {"T45_Fryer8.png", {.tag = kTagBurnt}},
    {"T45_Fryer5.png", {.tag = kTagBurnt}},
    {"T45_FryerSplash.png", {.z = 2, .hidden = true, .name = kSplash}},
};

// The oil moves from the start, and from the first frame of its loop again each time the fryer is emptied.
void stirOil(Station& fryer) {
    decor::loopFramesAnew(fryer.part(kOil), "T45_FryerOil%d.png", 1, kOilFrames, kOilFrameSeconds);
}

void dressFryer(Station& fryer) {
    stirOil(fryer);
    // A few bubbles rise in the hot oil from the start, and many while the shrimps fry.
    fryer.addEmitter("T12_OilConti_Idle.plist", {.at = fryer.center() + Vec2{0, 14}, .z = 1, .running = true});
    fryer.addEmitter("T12_OilConti_Add.plist", {.tag = kFryingOil, .at = fryer.center() + Vec2{0, 14}, .z = 1});
    fryer.addSteamAndSmoke(fryer.center() + Vec2{0, 14}, 0.9f);
}

namespace {

// The shrimp on the left of the tray is the one that is dipped; it turns about its own middle, which stands here on
// the tray's canvas.
constexpr const char* kDipped = "Dipped";
constexpr const char* kDrips = "Drips";
constexpr const char* kRawPicture = "T45_RawShrimp8.png";
constexpr const char* kBatteredPicture = "T45_RawShrimp10.png";
constexpr Vec2 kTrayCanvas{120, 66};
constexpr Vec2 kDippedMiddle{27, 33};
// It swings up out of the tray, turned, and the batter drips from it; it rises further, and goes back.
constexpr Vec2 kDipUp{22, 27};
constexpr Vec2 kDipHigh{22, 45};
constexpr float kDipTurn = -55;
constexpr float kDipStep = 0.3f;
constexpr float kDipRest = 0.5f;

}  // namespace

void dressRawShrimp(Station& tray) {
    tray.addPart(kRawPicture, {.at = kDippedMiddle,
                               .anchor = {kDippedMiddle.x / kTrayCanvas.x, kDippedMiddle.y / kTrayCanvas.y},
                               .byAnchor = true,
                               .name = kDipped});
    tray.addPart("T45_RawShrimp9.png", {.z = 2, .hidden = true, .name = kDrips});
}

// A dip takes 2 s, and a tap meanwhile does not start it again. The shrimp comes back battered, and stays so until
// the next dip.
void dipShrimp(Station& tray) {
    Part& shrimp = tray.part(kDipped);
    if (shrimp.isActing()) return;
    Part& drips = tray.part(kDrips);
    shrimp.rest();
    shrimp.setPicture(kRawPicture);
    const Vec2 home = shrimp.position();
    shrimp.run(sequence(delay(kDipStep), together(moveTo(kDipStep, home + kDipUp), rotateTo(kDipStep, kDipTurn)),
                        call([&shrimp, &drips] {
                            drips.setVisible(true);
                            shrimp.setPicture(kBatteredPicture);
                        }),
                        delay(kDipStep), moveTo(kDipStep, home + kDipHigh), call([&drips] { drips.setVisible(false); }),
                        together(moveTo(kDipStep, home), rotateTo(kDipStep, 0)), delay(kDipRest)));
}

namespace {

// The shrimp slide into the oil from above and to the right, turned and a little large, and shrink onto their place in
// a twentieth of the time; they puff up to their size over the whole frying, turn golden from that twentieth, and keep
// their raw look until nine tenths. Meanwhile each jiggles every 0.3 s, in 0.2 s, to a whole point up to one from its
// place, its raw, golden and burnt looks together.
constexpr Vec2 kShrimpFrom{17, 51};
constexpr float kShrimpTurn = -50;
constexpr float kShrimpLarge = 1.1f;
constexpr float kShrimpSmall = 0.65f;
constexpr float kShrimpInShare = 0.05f;
constexpr anim::Browning kShrimpBrowning{.rawFrom = 0.9f, .rawFor = 0, .cookedFrom = 0.05f, .cookedFor = 0.95f};
constexpr float kJiggleEvery = 0.3f;
constexpr float kJiggleMove = 0.2f;

// The looks of one shrimp, which it runs the jiggle on from where they stand.
void jiggle(const Parts& looks) {
    const Vec2 home = looks.front()->position();
    looks.front()->run(
        forever(call([looks, home] {
                    const Vec2 to = home + Vec2{static_cast<float>(lookInt(-1, 1)), static_cast<float>(lookInt(-1, 1))};
                    for (Part* look : looks) look->run(moveTo(kJiggleMove, to));
                }),
                delay(kJiggleEvery)));
}

}  // namespace

void fryShrimp(Station& fryer, float seconds) {
    anim::emitFor(fryer, kFryingOil, 0, seconds);
    // The oil splashes up as the basket goes in, and settles over the frying.
    Part& splash = fryer.part(kSplash);
    splash.restart();
    splash.setOpacity(255);
    splash.run(fadeOut(seconds));
    anim::brownOver(fryer, seconds, kShrimpBrowning);
    const float in = seconds * kShrimpInShare;
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* shrimp : fryer.parts(tag)) {
            const Vec2 home = shrimp->position();
            const float own = shrimp->style().scale;
            shrimp->setPosition(home + kShrimpFrom);
            shrimp->setRotation(kShrimpTurn);
            shrimp->setScale(own * kShrimpLarge);
            shrimp->run(sequence(together(moveTo(in, home), rotateTo(in, 0), scaleTo(in, own * kShrimpSmall)),
                                 scaleTo(seconds, own)));
        }
    }
    const Parts raw = fryer.parts(kTagRaw);
    const Parts cooked = fryer.parts(kTagCooked);
    const Parts burnt = fryer.parts(kTagBurnt);
    for (std::size_t piece = 0; piece < raw.size(); ++piece) {
        const Parts looks{raw[piece], cooked.at(piece), burnt.at(piece)};
        raw[piece]->run(sequence(delay(in), call([looks] { jiggle(looks); })));
    }
}

const PartRows kShrimpPlateParts{
    {"T45_ShrimpPlate2.png", {.tag = kShrimpLayer}},         {"T45_ShrimpPlate7.png", {.tag = kShrimpLayer}},
    {"T45_ShrimpPlate3.png", {.tag = kKetchupLayer}},        {"T45_ShrimpPlate4.png", {.tag = kAvocadoLayer}},
    {"T45_ShrimpPlate5.png", {.tag = kOnionLayer}},          {"T45_ShrimpPlate9.png", {.tag = kOnionLayer}},
    {"T45_ShrimpPlate%d.png", 16, 18, {.tag = kOnionLayer}}, {"T45_ShrimpPlate6.png", {.tag = kPeasLayer}},
    {"T45_ShrimpPlate%d.png", 10, 15, {.tag = kPeasLayer}},  {"T45_ShrimpPlate%d.png", 19, 22, {.tag = kPeasLayer}},
};

// An oven's food bakes in three pieces: the food itself, the sheet under it and what bakes with it. The food comes
// first, so that it is what flies to the bin when the bake burns.
constexpr int kFoodZ = 2;
const PartRows kFishOvenParts{
    {"T45_FishOven2.png", {.tag = kTagRaw, .z = kFoodZ}},
    {"T45_FishOven3.png", {.tag = kTagCooked, .z = kFoodZ}},
    {"T45_FishOven4.png", {.tag = kTagBurnt, .z = kFoodZ}},
    {"T45_FishOven6.png", {.tag = kTagRaw}},
    {"T45_FishOven8.png", {.tag = kTagCooked}},
    {"T45_FishOven10.png", {.tag = kTagBurnt}},
    {"T45_FishOven7.png", {.tag = kTagRaw, .z = kFoodZ}},
    {"T45_FishOven9.png", {.tag = kTagCooked, .z = kFoodZ}},
    {"T45_FishOven11.png", {.tag = kTagBurnt, .z = kFoodZ}},
    {"T45_FishOven5.png", {.z = 0, .hidden = true, .name = kBakingFront}},
    {"T45_OvenGlow.png", {.z = 2, .opacity = 0, .name = kGlow}},
    {"T45_OvenLight.png", {.z = 3, .opacity = 0, .name = kLight}},
};
const PartRows kPizzaOvenParts{
    {"T45_PizzaOven2.png", {.tag = kTagRaw, .z = kFoodZ}},
    {"T45_PizzaOven3.png", {.tag = kTagCooked, .z = kFoodZ}},
    {"T45_PizzaOven4.png", {.tag = kTagBurnt, .z = kFoodZ}},
    {"T45_PizzaOven6.png", {.tag = kTagRaw}},
    {"T45_PizzaOven8.png", {.tag = kTagCooked}},
    {"T45_PizzaOven10.png", {.tag = kTagBurnt}},
    {"T45_PizzaOven7.png", {.tag = kTagRaw, .z = kFoodZ}},
    {"T45_PizzaOven9.png", {.tag = kTagCooked, .z = kFoodZ}},
    {"T45_PizzaOven11.png", {.tag = kTagBurnt, .z = kFoodZ}},
    {"T45_PizzaOven5.png", {.z = 0, .hidden = true, .name = kBakingFront}},
    {"T45_OvenGlow.png", {.z = 2, .opacity = 0, .name = kGlow}},
    {"T45_OvenLight.png", {.z = 3, .opacity = 0, .name = kLight}},
};
const PartRows kChickenOvenParts{
    {"T45_ChickenOven2.png", {.tag = kTagRaw, .z = kFoodZ}},
    {"T45_ChickenOven3.png", {.tag = kTagCooked, .z = kFoodZ}},
    {"T45_ChickenOven4.png", {.tag = kTagBurnt, .z = kFoodZ}},
    {"T45_ChickenOven6.png", {.tag = kTagRaw}},
    {"T45_ChickenOven8.png", {.tag = kTagCooked}},
    {"T45_ChickenOven10.png", {.tag = kTagBurnt}},
    {"T45_ChickenOven7.png", {.tag = kTagRaw, .z = kFoodZ}},
    {"T45_ChickenOven9.png", {.tag = kTagCooked, .z = kFoodZ}},
    {"T45_ChickenOven11.png", {.tag = kTagBurnt, .z = kFoodZ}},
    {"T45_ChickenOven5.png", {.z = 0, .hidden = true, .name = kBakingFront}},
    {"T45_OvenGlow.png", {.z = 2, .opacity = 0, .name = kGlow}},
    {"T45_OvenLight.png", {.z = 3, .opacity = 0, .name = kLight}},
};

void dressOven(Station& oven) {
    oven.addSteamAndSmoke(oven.center() + Vec2{0, 6}, 0.75f);
}

// The door shuts on the tray and glows red while it bakes, and the lamp over it flickers until the bake is done.
// The tray goes in growing from nothing in 0.1 s; it bakes golden over the whole time, and its raw look is gone only
// in the last tenth.
constexpr anim::Browning kOvenBrowning{.rawFrom = 0.9f, .rawFor = 0.1f};
constexpr float kTrayInSeconds = 0.1f;
// The front of a baking oven, its window aglow and its lamp lit, stands in for the idle one from a tenth of a second
// after the tap until the bake is done.
constexpr float kFrontSwapsAfter = 0.1f;

void bake(Station& oven, float seconds) {
    playSound("OVEN DOOR_TRUCK 2.mp3");
    Part& front = oven.part(kBakingFront);
    front.rest();
    front.run(sequence(delay(kFrontSwapsAfter), engine::show()));
    anim::brownOver(oven, seconds, kOvenBrowning);
    anim::popIn(oven.parts(kTagRaw), kTrayInSeconds);
    Part& glow = oven.part(kGlow);
    glow.restart();
    glow.setOpacity(0);
    glow.run(sequence(fadeIn(seconds * kGlowRiseShare), fadeOut(seconds * (1 - kGlowRiseShare))));
    Part& light = oven.part(kLight);
    light.restart();
    anim::ovenGlow(light);
}

void doneBaking(Station& oven) {
    oven.part(kLight).rest();
    oven.part(kBakingFront).rest();
}

void trayAtRest(Station& oven) {
    for (Part* raw : oven.parts(kTagRaw)) raw->restart();
}

namespace {

// Each potato grows about its own middle on the platter's canvas, 150 by 96, so that it swells where it lies rather
// than out of the platter's middle.
PartStyle potatoAt(Vec2 middle, const char* name = "") {
    return {.tag = kPotatoLayer,
            .at = middle,
            .anchor = {middle.x / 150, middle.y / 96},
            .byAnchor = true,
            .z = 2,
            .name = name};
}

}  // namespace

const PartRows kBakedPlateParts{
    {"T45_BakedPlate2.png", {.tag = kFishLayer}},
    {"T45_BakedPlate3.png", {.tag = kPizzaLayer}},
    {"T45_BakedPlate4.png", {.tag = kChickenLayer}},
    {"T45_BakedPlate5.png", potatoAt({105, 29.4f}, kPotatoGrows)},
    {"T45_BakedPlate8.png", potatoAt({119.4f, 28.6f})},
    {"T45_BakedPlate9.png", potatoAt({112.2f, 36.6f})},
    {"T45_BakedPlate12.png", potatoAt({95.4f, 32.6f})},
    {"T45_BakedPlate13.png", potatoAt({128.2f, 35}, kPotatoGrows)},
    {"T45_BakedPlate6.png", {.tag = kSideDipLayer, .z = 2}},
    {"T45_BakedPlate7.png", {.tag = kAsparagusLayer, .z = 2}},
    {"T45_BakedPlate%d.png", 10, 11, {.tag = kAsparagusLayer, .z = 2}},
    {"T45_BakedPlate%d.png", 14, 15, {.tag = kAsparagusLayer, .z = 2}},
};

// The flavour's drink in the jug, which sloshes while it mixes, and the beater over it.
const PartRows kChocolateMixerParts{
    {"T45_ChocolateSwirl1.png", {.name = kSwirl}},
    {"T45_MixerBeater.png", {.at = kBeaterAt, .byAnchor = true, .z = 2, .name = kWhirl}},
};
const PartRows kStrawberryMixerParts{
    {"T45_StrawberrySwirl1.png", {.name = kSwirl}},
    {"T45_MixerBeater.png", {.at = kBeaterAt, .byAnchor = true, .z = 2, .name = kWhirl}},
};
const PartRows kBlueberryMixerParts{
    {"T45_BlueberrySwirl1.png", {.name = kSwirl}},
    {"T45_MixerBeater.png", {.at = kBeaterAt, .byAnchor = true, .z = 2, .name = kWhirl}},
};

// The drink sloshes round the jug, the beater rocks in it and the mixer throbs on its feet until the scoop drops.
TimedHook mixFloat(const char* swirlFrames) {
    return [swirlFrames](Station& mixer, float) {
        Part& whirl = mixer.part(kWhirl);
        whirl.restart();
        const Vec2 home = whirl.position();
        std::vector<Action> rocking;
        for (const Rock& rock : kRocks) {
            rocking.push_back(together(rotateTo(kRockSeconds, rock.degrees), moveTo(kRockSeconds, home + rock.by)));
        }
        whirl.run(forever(sequence(std::move(rocking))));
        Part& swirl = mixer.part(kSwirl);
        swirl.restart();
        swirl.run(forever(decor::frames(swirlFrames, 1, kSwirlFrames, kSwirlFrameSeconds)));
        const float own = mixer.slot().scale;
        mixer.run(forever(scaleTo(kThrobSeconds, kThrobLow * own), scaleTo(kThrobSeconds, kThrobHigh * own)));
    };
}

// A float lies in its glass in pieces: the drink, the swirl at its foot and the foam, which grow in place, then its
// toppings, five on the chocolate and three on the others.
const PartRows kChocolateGlassParts{
    {"T45_ChocolateGlass2.png", {.tag = kChocolateLayer, .name = kDrink, .fills = true}},
    {"T45_ChocolateGlass%d.png", 3, 4, {.tag = kChocolateLayer, .name = kDrink}},
    {"T45_ChocolateGlass%d.png", 5, 9, {.tag = kChocolateLayer, .z = 2}},
};
const PartRows kStrawberryGlassParts{
    {"T45_StrawberryGlass2.png", {.tag = kStrawberryLayer, .name = kDrink, .fills = true}},
    {"T45_StrawberryGlass%d.png", 3, 4, {.tag = kStrawberryLayer, .name = kDrink}},
    {"T45_StrawberryGlass%d.png", 5, 7, {.tag = kStrawberryLayer, .z = 2}},
};
const PartRows kBlueberryGlassParts{
    {"T45_BlueberryGlass2.png", {.tag = kBlueberryLayer, .name = kDrink, .fills = true}},
    {"T45_BlueberryGlass%d.png", 3, 4, {.tag = kBlueberryLayer, .name = kDrink}},
    {"T45_BlueberryGlass%d.png", 5, 7, {.tag = kBlueberryLayer, .z = 2}},
};

// The glass squashes as its float comes in: the drink, its swirl and its foam grow in place from nothing, 0.02 s
// apart, and the toppings drop in after them from 40 points above, 0.04 s apart, each in 0.15 s.
constexpr float kFloatPieceSeconds = 0.15f;
constexpr float kDrinkStagger = 0.02f;
constexpr float kToppingStagger = 0.04f;
constexpr Vec2 kToppingFrom{0, 40};

Hook floatIn(int layer) {
    return [layer](Station& glass) {
        TapEffect(&glass);
        float wait = 0;
        for (Part* piece : glass.parts(layer)) {
            piece->restart();
            const float own = piece->style().scale;
            piece->setScale(0);
            if (std::string_view(piece->style().name) == kDrink) {
                piece->run(sequence(delay(wait), scaleTo(kFloatPieceSeconds, own)));
                wait += kDrinkStagger;
                continue;
            }
            const Vec2 home = piece->position();
            piece->setPosition(home + kToppingFrom);
            piece->run(sequence(delay(wait), scaleTo(0, own), moveTo(kFloatPieceSeconds, home)));
            wait += kToppingStagger;
        }
    };
}

// Bread, golden toast and burnt toast stand in the toaster's slots, a slice in each, each turning about its own
// middle.
constexpr PartStyle slice(int tag, float x) {
    return {.tag = tag, .at = {x, 70}, .anchor = {x / 116, 70.f / 96}, .byAnchor = true, .z = 0};
}
const PartRows kToasterParts{
    {"T45_Toaster2.png", slice(kTagRaw, 38)},
    {"T45_Toaster6.png", slice(kTagRaw, 78)},
    {"T45_Toaster3.png", slice(kTagCooked, 38)},
    {"T45_Toaster7.png", slice(kTagCooked, 78)},
    {"T45_Toaster4.png", slice(kTagBurnt, 38)},
    {"T45_Toaster8.png", slice(kTagBurnt, 78)},
    {"T45_Toaster5.png", {.z = 2}},
    {"T45_Toaster9.png", {.z = 3, .name = kLever}},
};

void dressToaster(Station& toaster) {
    toaster.addSteamAndSmoke(toaster.center() + Vec2{0, 24}, 0.8f);
}

// The bread drops into the slots, the toaster hums, and the toast pops up just before it is done.
void toast(Station& toaster, float seconds) {
    anim::brownOver(toaster, seconds, kToasting);
    for (int tag : {kTagRaw, kTagCooked}) {
        float wait = kSliceStagger;
        for (Part* slice : toaster.parts(tag)) {
            const Vec2 home = slice->position();
            slice->setPosition(home + Vec2{0, kBreadAbove});
            slice->run(sequence(delay(wait), moveTo(kSliceStep, home + Vec2{0, kBreadInSlot})));
            slice->run(
                sequence(delay(seconds * kBreadPopShare + kSliceStagger),
                         together(moveTo(kSliceStep, home + Vec2{0, kToastPops}), rotateTo(kSliceStep, kToastTurn)),
                         together(moveTo(kSliceStep, home), rotateTo(kSliceStep, 0))));
            wait += kSliceStagger;
        }
    }
    Part& lever = toaster.part(kLever);
    lever.rest();
    const Vec2 up = lever.position();
    lever.setPosition(up + Vec2{0, kLeverDown});
    lever.run(sequence(delay(seconds * kLeverUpShare), moveTo(0, up)));
    // It squashes as the bread goes down, shudders taller and back while it toasts, and squashes as the toast pops.
    anim::pulse(
        toaster,
        {.until = seconds * kLeverUpShare, .squash = {{1.3f, 0.7f}}, .end = {{1.3f, 0.7f}}, .swell = {0, 0.03f}});
}

const PartRows kSandwichOvenParts{
    {"T45_SandwichOven2.png", {.hidden = true, .name = kSandwich}},
    {"T45_SandwichOvenGlow.png", {.z = 2, .hidden = true, .name = kGlow}},
};

void dressSandwichOven(Station& oven) {
    oven.addSteamAndSmoke(oven.center() + Vec2{0, 16}, 0.65f);
}

// The press stands still as the toast goes in under the lid; it steams and glows red, brighter and dimmer at a pace
// drawn for each press, until the sandwich is done; the sandwich shows over it growing from nothing in 0.1 s.
constexpr float kSandwichGrows = 0.1f;

void pressSandwich(Station& oven, float seconds) {
    Part& sandwich = oven.part(kSandwich);
    sandwich.restart();
    sandwich.setScale(0);
    sandwich.run(anim::showFor(0, seconds));
    sandwich.run(scaleTo(kSandwichGrows, sandwich.style().scale));
    Part& glow = oven.part(kGlow);
    glow.restart();
    glow.setOpacity(0);
    anim::ovenGlow(glow);
    oven.startEmitter(kTagSteam);
    playSound("OVEN DOOR 2_TRUCK 6.mp3");
}

void sandwichPressed(Station& oven) {
    oven.stopEmitter(kTagSteam);
    Part& glow = oven.part(kGlow);
    glow.rest();
    glow.setVisible(false);
    anim::restMachine(oven);
}

const PartRows kSandwichPlateParts{
    {"T45_SandwichPlate%d.png", 2, 4, {.tag = kSandwichLayer}},
    {"T45_SandwichPlate%d.png", 5, 6, {.tag = kSandwichLayer, .name = kSandwichTop}},
};

// The bottom slice, the lettuce and the cheese bounce on 0.05 s apart; after them the top slice and the olive on its
// pick drop on whole from 40 points up in 0.15 s, as far apart.
// The first and the last potato grow where they lie in a twentieth of a second, each as the next of the three between
// them starts, and those three bounce up 0.02 s apart.
void spreadPotatoes(Station& plate) {
    plate.group().landed(plate);
    float wait = 0;
    for (Part* potato : plate.parts(kPotatoLayer)) {
        if (potato->name() == kPotatoGrows) {
            anim::enter({potato}, {.scale = {0, 0}, .seconds = 0.05f, .wait = wait});
            continue;
        }
        Entrance bounce = kPotatoesIn;
        bounce.wait = wait;
        anim::enter({potato}, bounce);
        wait += kPotatoesIn.stagger;
    }
}

void topSandwich(Station& plate) {
    plate.group().landed(plate);
    const Parts below = plate.parts(kSandwichLayer);
    const Parts top = anim::named(below, kSandwichTop);
    const float wait = kSandwichIn.stagger * static_cast<float>(below.size() - top.size());
    anim::enter(top, {.from = {0, 40}, .seconds = 0.15f, .wait = wait, .stagger = kSandwichIn.stagger});
}

}  // namespace r45
