#include "restaurants/r44/t44_looks.h"

#include <algorithm>

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace r44 {

namespace {

constexpr const char* kLidOpen = "LidOpen";
constexpr const char* kLidShut = "LidShut";
constexpr const char* kLever = "Lever";
constexpr const char* kSlice = "Slice";
constexpr const char* kToasted = "Toasted";
// The slices brown from a tenth of the run to its end.
constexpr float kBrownFrom = 0.1f;
constexpr const char* kLadle = "Ladle";
constexpr const char* kOil = "Oil";
// The pan oil and the foam on it move in sixteen frames, the sauce in eleven, a twentieth of a second each.
constexpr int kOilFrames = 16;
constexpr const char* kOilLine = "OilLine";
constexpr int kOilLineFrames = 16;
constexpr int kSauceFrames = 11;
constexpr float kFrameSeconds = 0.05f;
// The iron's lid comes down once the batter is in and lifts just before the waffle is done, as shares of the bake.
constexpr float kLidDownShare = 0.2f;
constexpr float kLidUpShare = 0.98f;
// Where the spoon's bowl stands over the open iron, and how it tips as it pours.
constexpr const char* kSpoon = "Spoon";
constexpr const char* kSpoonBatter = "SpoonBatter";
constexpr const char* kSpoonPour = "SpoonPour";
constexpr Vec2 kSpoonAt{72, 58};
constexpr Vec2 kSpoonBowl{0.36f, 0.41f};
constexpr Vec2 kSpoonTips{5, 7};
constexpr float kSpoonTurn = -10;
// The chicken drops in from this high, turned, and half-way through is tossed this high, spinning once round.
constexpr float kDropHeight = 50;
constexpr float kDropTurn = -60;
constexpr float kFlipShare = 0.5f;
constexpr float kFlipHeight = 80;
// The lever sinks this far while the toaster runs, and the slices pop this high.
constexpr Vec2 kLeverDown{0, -14};
constexpr float kSliceAbove = 50;
constexpr float kSliceStagger = 0.05f;
constexpr float kPopShare = 0.95f;
constexpr float kPopHeight = 30;
constexpr float kLeverUpShare = 0.93f;
constexpr float kStirSeconds = 0.68f;
constexpr int kStirAction = 4412;
constexpr float kCandleFlicker = 0.61f;
// Candles at the far end of the counter, beside the narrowest screen.
// Three candles beyond the far end, in a group this big, each at its place in it.
constexpr Size kCandlesSize{156, 198};
// The front candle stands at its full size over the two behind it, which stand smaller.
struct Candle {
    Vec2 at;
    float scale;
    int z;
};
constexpr std::array<Candle, 3> kCandles{{{{35, 73}, 0.9f, 4}, {{95, 133}, 0.9f, 3}, {{121, 65}, 1.0f, 5}}};
constexpr float kCandlesFoot = 167;
constexpr int kDecorZ = 3;
// A bicycle at the near end, beside the narrowest screen, its middle this high.
constexpr float kBicycleMiddle = 250;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T44_Bg.png", kScreenCenter);
    kitchen.addScenery("T44_Counter.png", kScreenCenter, 1);
    MSSprite& bicycle = kitchen.addScenery("T44_Bicycle.png", {}, kDecorZ);
    decor::besideTheScreen(bicycle, true, kBicycleMiddle - bicycle.size().height / 2);
    Node& candles = decor::besideTheScreen(kitchen.playLayer(), kCandlesSize, kDecorZ, false, kCandlesFoot);
    for (const Candle& spot : kCandles) {
        MSSprite& candle = *createTPSprite(&candles, "T44_Candle.png", spot.at, spot.z);
        candle.setScale(spot.scale);
        // Each flame leans one way as it shrinks, the other way as it grows back, and rights itself, at a pace of its
        // own.
        MSSprite& flame = decor::hinged(decor::overlay(candle, "T44_CandleFlame.png"), {0.5f, 0.79f});
        const float lean = kCandleFlicker + lookFloat(0, 0.02f);
        flame.run(forever(together(rotateTo(lean, 2), scaleTo(lean, 0.9f)), delay(0.1f),
                          together(rotateTo(lean, -2), scaleTo(lean, 1)), delay(0.1f),
                          together(rotateTo(lean, 0), scaleTo(lean, 1))));
    }
}

// The batter lies in the open iron, the waffle bakes under the lid, and the lid stands open over the food.
const PartRows kIronParts{
    {"T44_Iron2.png", {.tag = kTagRaw}},
    {"T44_Iron3.png", {.tag = kTagCooked}},
    {"T44_Iron4.png", {.tag = kTagBurnt}},
    {"T44_Iron5.png", {.at = {0, -6}, .z = 2, .name = kLidOpen}},
    {"T44_Iron6.png", {.z = 2, .hidden = true, .name = kLidShut}},
    {"T44_IronSpoonPour.png",
     {.at = kSpoonAt + Vec2{-8, -4},
      .anchor = {0.5f, 1},
      .byAnchor = true,
      .z = 3,
      .hidden = true,
      .name = kSpoonPour}},
    {"T44_IronSpoon.png",
     {.at = kSpoonAt, .anchor = kSpoonBowl, .byAnchor = true, .z = 4, .hidden = true, .name = kSpoon}},
    {"T44_IronSpoonBatter.png",
     {.at = kSpoonAt, .anchor = kSpoonBowl, .byAnchor = true, .z = 5, .hidden = true, .name = kSpoonBatter}},
};

void dressIron(Station& iron) {
    // The steam and smoke come out of the iron from under its lid, so that over the back iron they are gone before the
    // ledge.
    iron.addSteamAndSmoke(iron.center() + Vec2{0, -10}, 0.8f);
}

// The batter spreads over the plate from nothing in the fifth of the bake before the lid shuts, and goes golden from
// then to the end under the lid, which lifts on the waffle just before it is done.
constexpr anim::Browning kWaffleBrowning{.rawFrom = 1, .rawFor = 0, .cookedFrom = 0.2f, .cookedFor = 0.8f};

// A spoon pours the batter into the open iron for the fifth of the bake before the lid shuts: it tips up and away as
// it empties, and the stream off its lip thins, and both are gone as the lid comes down.
void pourBatter(Station& iron, float seconds) {
    const float pouring = seconds * kLidDownShare;
    const auto pour = [&](const char* name, const Action& as) {
        Part& part = iron.part(name);
        part.restart();
        part.run(sequence(together(moveBy(pouring, kSpoonTips), as), hide()));
    };
    pour(kSpoon, rotateTo(pouring, kSpoonTurn));
    pour(kSpoonBatter, scaleTo(pouring, 0.1f));
    pour(kSpoonPour, scaleTo(pouring, 0.7f));
}

void bakeWaffle(Station& iron, float seconds) {
    pourBatter(iron, seconds);
    anim::brownOver(iron, seconds, kWaffleBrowning);
    for (int tag : {kTagRaw, kTagCooked}) anim::popIn(iron.parts(tag), seconds * kLidDownShare);
    Part& open = iron.part(kLidOpen);
    Part& shut = iron.part(kLidShut);
    open.run(sequence(delay(seconds * kLidDownShare), hide(), delay(seconds * (kLidUpShare - kLidDownShare)), show()));
    // The lid shuts, and the iron steams and runs until the waffle is done.
    anim::steamFrom(iron, seconds * kLidDownShare);
    const float shutFor = seconds * (1 - kLidDownShare);
    shut.run(sequence(delay(seconds * kLidDownShare), show(), call([&iron, shutFor] {
                          playSound("OVEN DOOR_TRUCK 2.mp3");
                          iron.kitchen().playFor("OVEN RUN_TRUCK 2.mp3", shutFor);
                      }),
                      delay(seconds * (kLidUpShare - kLidDownShare)), hide()));
    // It squashes as the lid shuts, swells and settles without end while it bakes, and squashes again as the lid lifts.
    anim::pulse(
        iron,
        {.from = seconds * kLidDownShare, .until = seconds * kLidUpShare, .squash = {{1.15f, 0.85f}, {0.85f, 1.15f}}});
}

void openIron(Station& iron) {
    iron.part(kLidOpen).rest();
    iron.part(kLidShut).rest();
    iron.part(kLidOpen).setVisible(true);
    iron.part(kLidShut).setVisible(false);
}

// The waffle in its three pieces, then the syrup in its criss-cross, then the berries on top.
const PartRows kWafflePlateParts{
    {"T44_Waffle_Plate2.png", {.tag = kWaffleLayer}},
    {"T44_Waffle_Plate%d.png", 7, 8, {.tag = kWaffleLayer}},
    {"T44_Waffle_Plate3.png", {.tag = kChocolateLayer}},
    {"T44_Waffle_Plate4.png", {.tag = kBerryLayer, .name = kStrawberry}},
    {"T44_Waffle_Plate%d.png", 5, 6, {.tag = kBerryLayer}},
    {"T44_Waffle_Plate9.png", {.tag = kBerryLayer}},
};

const Hook kBerriesLand = anim::withPart([](Station& plate) { TapEffect(&plate); }, kStrawberry, kStrawberryIn);

// The whisk tips out in 0.15 s as the batter pours, stays out while the batter runs three times, and tips back in
// 0.15 s; a tap while it is out leaves it be. The batter shows its swirl as the whisk is out, and 0.15 s later goes
// round it three times, eleven frames a twentieth of a second each.
constexpr int kSwirlFrames = 11;
constexpr int kSwirlRounds = 3;

void tipWhisk(Station& batter) {
    constexpr float kTip = 20;
    constexpr float kTipSeconds = 0.15f;
    constexpr float kSwirlWait = 0.15f;
    constexpr float kPouring = kSwirlWait + kSwirlRounds * kSwirlFrames * kFrameSeconds;
    Part& whisk = batter.part(kWhisk);
    if (whisk.isActing()) return;
    const float rest = whisk.style().rotation;
    whisk.run(sequence(rotateTo(kTipSeconds, rest + kTip), delay(kPouring), rotateTo(kTipSeconds, rest)));
    Part& swirl = batter.part(kSwirl);
    swirl.rest();
    swirl.run(sequence(delay(kTipSeconds), engine::show(), delay(kSwirlWait),
                       repeat(decor::frames("T44_BatterSwirl%d.png", 1, kSwirlFrames, kFrameSeconds), kSwirlRounds),
                       engine::hide()));
}

// Squeezed, the bottle goes much wider and lower, then taller and narrower, and back, 0.1 s each.
// Each squeeze squirts syrup from the tip for 0.55 s; a tap while it squirts takes syrup without a squeeze.
constexpr const char* kSquirt = "Squirt";
constexpr int kSquirtFrames = 11;
constexpr float kSquirtFrameSeconds = 0.55f / kSquirtFrames;

// The squirt's frames draw the nozzle themselves, so the nozzle steps aside while they show.
constexpr const char* kNozzle = "Nozzle";
constexpr PartStyle kStill{.name = kNameNotJump};

// The label, the cap, the gleam, the nozzle and the drip on the cap.
const PartRows kChocolateParts{
    {"T44_Chocolate2.png"},         {"T44_Chocolate3.png", kStill},
    {"T44_Chocolate4.png", kStill}, {"T44_Chocolate5.png", {.name = kNozzle}},
    {"T44_Chocolate6.png", kStill}, {"T44_ChocolateSquirt1.png", {.z = 2, .hidden = true, .name = kSquirt}},
};

void squeezeBottle(Station& bottle) {
    Part& squirt = bottle.part(kSquirt);
    if (squirt.isActing()) return;
    Part& nozzle = bottle.part(kNozzle);
    anim::squash(bottle, {{1.3f, 0.7f}, {0.7f, 1.3f}});
    squirt.run(sequence(call([&nozzle] { nozzle.setVisible(false); }), engine::show(),
                        decor::frames("T44_ChocolateSquirt%d.png", 1, kSquirtFrames, kSquirtFrameSeconds),
                        engine::hide(), call([&nozzle] { nozzle.setVisible(true); })));
}

const PartRows kPanParts{
    {"T44_PanOil1.png", {.name = kOil}},
    {"T44_Pan2.png", {.tag = kTagRaw}},
    {"T44_Pan3.png", {.tag = kTagCooked}},
    {"T44_Pan4.png", {.tag = kTagBurnt}},
    {"T44_Pan5.png", {.z = 2}},
    {"T44_PanOilLine1.png", {.z = 1, .opacity = 0, .hidden = true, .name = kOilLine}},
};

void dressPan(Station& pan) {
    decor::loopFrames(pan.part(kOil), "T44_PanOil%d.png", 1, kOilFrames, kFrameSeconds);
    pan.addEmitter("T12_OilConti_Idle.plist", {.at = pan.center() + Vec2{-8, 6}, .z = 1, .running = true});
    // The steam rises from the middle of the oil.
    pan.addSteamAndSmoke(pan.center() + Vec2{-8, 0}, 0.9f);
}

// Sizzling in the oil, a piece sets off every 0.9 s for a new whole point up to one from its place and a new angle up
// to 2 degrees either way, and gets there in 0.4 s.
constexpr int kSizzleAction = 112;
constexpr float kSizzleMove = 0.4f;
constexpr float kSizzleRest = 0.5f;

void sizzle(Node& piece, Vec2 home) {
    piece.run(
        forever(callWith([home](Node& self) {
                    const Vec2 to = home + Vec2{static_cast<float>(lookInt(-1, 1)), static_cast<float>(lookInt(-1, 1))};
                    self.run(
                        together(moveTo(kSizzleMove, to), rotateTo(kSizzleMove, static_cast<float>(lookInt(-2, 2)))),
                        kSizzleAction);
                }),
                delay(kSizzleMove + kSizzleRest)),
        kSizzleAction);
}

// The piece drops in turned and sizzles; half-way it stops, is tossed up and spun once round, and sizzles again a
// moment after it lands.
// The piece goes golden over the whole frying, and its raw look is gone only in the last twentieth.
constexpr anim::Browning kChickenBrowning{.rawFrom = 0.95f, .rawFor = 0.05f, .cookedFrom = 0, .cookedFor = 1};

void fryChicken(Station& pan, float seconds) {
    anim::brownOver(pan, seconds, kChickenBrowning);
    const float step = 0.1f * seconds;
    // The oil foams round the piece from a tenth of the frying on, coming up over a tenth, until the pan is emptied.
    Part& foam = pan.part(kOilLine);
    foam.restart();
    foam.setOpacity(0);
    foam.run(sequence(delay(step), fadeIn(step)));
    decor::loopFrames(foam, "T44_PanOilLine%d.png", 1, kOilLineFrames, kFrameSeconds);
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* piece : pan.parts(tag)) {
            const Vec2 home = piece->position();
            piece->setPosition(home + Vec2{0, kDropHeight});
            piece->setRotation(kDropTurn);
            piece->run(sequence(together(moveTo(step, home), rotateTo(step, 0)),
                                callWith([home](Node& self) { sizzle(self, home); })));
            piece->run(sequence(delay(kFlipShare * seconds), callWith([home](Node& self) {
                                    self.stopAction(kSizzleAction);
                                    self.setPosition(home);
                                    self.setRotation(0);
                                }),
                                together(rotateBy(step, 360), jumpBy(step, {}, kFlipHeight)), delay(step),
                                callWith([home](Node& self) { sizzle(self, home); })));
        }
    }
}

void settleOil(Station& pan) {
    pan.part(kOilLine).rest();
}

constexpr const char* kDipHerbs = "Herbs";
constexpr const char* kDipSpoon = "Spoon";
constexpr const char* kDipStir = "Stir";
constexpr int kStirFrames = 21;
// One round of the spoon takes 1.05 s.
constexpr float kStirFrameSeconds = 1.05f / kStirFrames;
constexpr float kStirAfter = 0.5f;

// The band round the bowl, the dip, the slice of lime on the rim, the herbs and the spoon.
const PartRows kDipParts{
    {"T44_Dip2.png", kStill},
    {"T44_Dip3.png", kStill},
    {"T44_Dip4.png", kStill},
    {"T44_Dip5.png", {.name = kDipHerbs}},
    {"T44_Dip6.png", {.name = kDipSpoon}},
    {"T44_DipStir1.png", {.z = 2, .hidden = true, .name = kDipStir}},
};

void stirDip(Station& dip) {
    Part& stir = dip.part(kDipStir);
    if (stir.isActing()) return;
    Part& spoon = dip.part(kDipSpoon);
    // The stirring spoon, unseen until it stirs, takes the first turn of the hop, so the herbs go up 0.05 s late.
    anim::hop({&dip.part(kDipHerbs), &spoon}, {.height = 25, .seconds = 0.11f, .wait = 0.05f, .stagger = 0.05f});
    const auto round = [] { return decor::frames("T44_DipStir%d.png", 1, kStirFrames, kStirFrameSeconds); };
    stir.run(sequence(delay(kStirAfter), call([&spoon] { spoon.setVisible(false); }), engine::show(), round(), round(),
                      engine::hide(), call([&spoon] { spoon.setVisible(true); })));
}

// Toast on the left, the chicken in the middle, a bowl of sauce at the back and the dip at the front.
// The chicken is four pieces: the leg first, then the breast and the two nuggets.
constexpr const char* kChickenLeg = "ChickenLeg";

const PartRows kChickenPlateParts{
    {"T44_Chicken_Plate2.png", {.tag = kToastLayer}},
    {"T44_Chicken_Plate3.png", {.tag = kChickenLayer, .name = kChickenLeg}},
    {"T44_Chicken_Plate%d.png", 6, 8, {.tag = kChickenLayer}},
    {"T44_Chicken_Plate4.png", {.tag = kSauceLayer}},
    {"T44_Chicken_Plate5.png", {.tag = kDipLayer}},
};

const Hook kChickenLands = anim::withPart([](Station&) {}, kChickenLeg, kBaseDrop);

void dressToaster(Station& toaster) {
    toaster.addParts("T44_Toaster%d.png", 2, 3, {.hidden = true, .name = kSlice});
    toaster.addParts("T44_ToasterBrown%d.png", 1, 2, {.hidden = true, .name = kToasted});
    toaster.addPart("T44_Toaster4.png", {.z = 2});
    toaster.addPart("T44_Toaster5.png", {.z = 3, .name = kLever});
    // The steam rises from just above the toaster's middle, out of its slots, and fades before the ledge.
    toaster.addSteamAndSmoke(toaster.center() + Vec2{5, 15}, 0.6f);
}

// The lever snaps down, the slices sink into the slots one after another, and the toaster hums; just before the run
// ends the lever snaps up and the slices pop up out of the slots, one after another, and are gone into the basket.
void toast(Station& toaster, float seconds) {
    toaster.startEmitter(kTagSteam);
    Part& lever = toaster.part(kLever);
    const Vec2 up = lever.position();
    lever.setPosition(up + kLeverDown);
    lever.run(sequence(delay(seconds * kLeverUpShare), place(up)));
    const Parts raw = toaster.parts(kSlice);
    const Parts toasted = toaster.parts(kToasted);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Each slice and its toasted look go down and come up together; the toasted look comes over it as it browns.
        const float wait = kSliceStagger * static_cast<float>(i);
        for (Part* slice : {raw[i], toasted[i]}) {
            slice->restart();
            slice->setOpacity(255);
            const Vec2 home = slice->position();
            slice->setPosition(home + Vec2{0, kSliceAbove});
            slice->run(sequence(delay(wait), moveTo(0.1f, home), delay(std::max(seconds * kPopShare - 0.1f, 0.f)),
                                moveBy(0.15f, {0, kPopHeight}).eased(Ease::BackOut), hide()));
        }
        toasted[i]->setOpacity(0);
        toasted[i]->run(sequence(delay(seconds * kBrownFrom), fadeIn(seconds * (1 - kBrownFrom))));
    }
    // It squashes as the bread goes down, shudders taller and back while it toasts, and squashes as the lever rises.
    anim::pulse(toaster, {.from = 0.07f,
                          .until = seconds * kLeverUpShare,
                          .squash = {{1.3f, 0.7f}, {0.7f, 1.3f}},
                          .end = {{1.3f, 0.7f}, {0.7f, 1.3f}},
                          .swell = {0, 0.03f}});
}

// The run is over: what is still on its way out is gone, and the toaster stands at its size.
void popToast(Station& toaster) {
    toaster.stopEmitter(kTagSteam);
    toaster.part(kLever).rest();
    for (const char* look : {kSlice, kToasted}) {
        for (Part* slice : toaster.parts(look)) slice->rest();
    }
    anim::standStill(toaster);
}

// Sauce simmers pink, thickens red, and scorches brown; the ladle leans out of the pot.
const PartRows kSaucePotParts{
    {"T44_SaucePot2.png", {.tag = kTagRaw, .idles = true}},
    {"T44_SaucePot3.png", {.tag = kTagCooked}},
    {"T44_SaucePot4.png", {.tag = kTagBurnt}},
    {"T44_SaucePot5.png", {.z = 2}},
};

// Eight pink bubbles sit in the simmering sauce and swell and burst over and over, each at its own size and pace.
constexpr Vec2 kSauceBubbleSpots[] = {{47, 54}, {72, 51}, {83, 43}, {76, 35}, {64, 43}, {49, 48}, {48, 37}, {36, 46}};
constexpr Color kSauceBubbleTint{249, 194, 205, 255};
constexpr int kBubbleFrames = 15;

void dressSaucePot(Station& pot) {
    Part& sauce = pot.part(kTagRaw);
    decor::loopFrames(sauce, "T44_SauceBubble%d.png", 1, kSauceFrames, kFrameSeconds);
    for (const Vec2 spot : kSauceBubbleSpots) {
        MSSprite* bubble = createTPSprite(&sauce, "CmnFryBubble1.png", spot, 1);
        bubble->setColor(kSauceBubbleTint);
        bubble->setScale(0.3f + lookFloat(0, 0.4f));
        bubble->run(forever(decor::frames("CmnFryBubble%d.png", 1, kBubbleFrames, 0.04f + lookFloat(0, 0.09f))));
    }
    pot.addPart("T44_SaucePot6.png", {.at = {78, 52},
                                      .anchor = {0.5, 0.18},
                                      .byAnchor = true,
                                      .z = 3,
                                      .rotation = 30,
                                      .hidden = true,
                                      .name = kLadle});
    // The steam rises from inside the pot, behind its front.
    constexpr Vec2 kPotSteam{0, 15};
    constexpr int kPotSteamZ = 1;
    pot.addSteamAndSmoke(pot.center() + kPotSteam, 0.8f, kPotSteamZ);
}

// The ladle swings into the pot in a twentieth of the time, goes round and round while the sauce cooks, and swings out
// again from nineteen twentieths; between runs it is put away.
constexpr float kLadleShare = 0.05f;
constexpr Vec2 kLadleOff{-38, -12};
constexpr float kLadleTurn = 10;
// How far the ladle leans either way as it stirs.
constexpr float kStirLean = 10;

void stirSauce(Station& pot, float seconds) {
    anim::brown(pot, seconds);
    Part& ladle = pot.part(kLadle);
    const float swing = seconds * kLadleShare;
    anim::putOn(ladle, seconds, {.off = kLadleOff, .turn = kLadleTurn, .seconds = swing});
    // Round the pot: in and leaning back, out leaning forward, on to the far side still leaning, and back in leaning
    // back, where the next round starts.
    const float quarter = kStirSeconds / 4;
    const float rest = ladle.style().rotation;
    const Action stir = forever(together(rotateTo(quarter, rest - kStirLean), moveBy(quarter, {7, 5})),
                                together(rotateTo(quarter, rest + kStirLean), moveBy(quarter, {-7, -5})),
                                together(rotateTo(quarter, rest + kStirLean), moveBy(quarter, {-3, 6})),
                                together(rotateTo(quarter, rest - kStirLean), moveBy(quarter, {3, -6})));
    ladle.run(sequence(delay(swing), callWith([stir](Node& self) { self.run(stir, kStirAction); }),
                       delay(std::max(seconds - 2 * swing, 0.f)),
                       callWith([](Node& self) { self.stopAction(kStirAction); })));
}

void restLadle(Station& pot) {
    pot.part(kLadle).rest();
}

// A bowl of sauce grows onto the stand while the sauce runs into it and spreads to the rim, a twentieth of a second
// a frame, and stands full.
constexpr int kBowlFillFrames = 7;

void bowlFills(Station& bowl) {
    anim::arriveTapHolder(kBowlIn)(bowl);
    const float wait = kBowlIn.wait + kBowlIn.stagger * static_cast<float>(bowl.getIndex());
    bowl.setFrame(getSpriteFrame("T44_SauceBowlFill1.png"));
    bowl.run(sequence(
        delay(wait), decor::frames("T44_SauceBowlFill%d.png", 1, kBowlFillFrames, kFrameSeconds),
        callWith([](Node& self) { static_cast<Sprite&>(self).setFrame(getSpriteFrame("T44_SauceBowl.png")); })));
}

// The juice grows in the glass once the juicer's tank is full; two cherries, an ice cube and a mint leaf come after.
const PartRows kGlassParts{
    {"T44_Glass2.png", {.tag = kJuiceLayer}},
    {"T44_Glass3.png", {.tag = kCherryLayer, .at = {0, -8}}},
    {"T44_Glass%d.png", 4, 6, {.tag = kCherryLayer}},
};

// The juicer presses the cherries into its tank. Its stream runs from the press's spout at once, reaches its length
// over a fifth of the run and thins to half of it over the last four tenths. From a fifth of the run the juice rises
// into the tank from 40 points down, squat at seven tenths of its height as it sets off and swirling, in fifteen
// frames a twentieth of a second each, while the stream runs in eleven. The press stays pushed down onto its cherries
// for the whole run. Once the tank is full the press comes up, the juicer fills every empty glass and stands empty
// again.
constexpr const char* kJugJuice = "JugJuice";
constexpr const char* kStream = "Stream";
constexpr const char* kTank = "Tank";
constexpr const char* kPress = "Press";
constexpr const char* kPressUp = "T44_JugPress1.png";
constexpr const char* kPressDown = "T44_JugPress2.png";
constexpr int kJugJuiceFrames = 15;
constexpr int kStreamFrames = 11;
constexpr Vec2 kPressSpout{45, 68};
constexpr Vec2 kJuiceBelow{0, -40};
constexpr float kJuiceSquat = 0.7f;
constexpr float kRisesFrom = 0.2f;
constexpr float kThinsFrom = 0.6f;
constexpr float kThinStream = 0.5f;

Parts tankJuice(const Station& juicer) {
    Parts juice;
    for (const Node* tank : juicer.children()) {
        if (tank->name() != kTank) continue;
        for (Node* child : tank->children()) {
            if (auto* part = dynamic_cast<Part*>(child)) juice.push_back(part);
        }
    }
    return juice;
}

void dressJuicer(Station& juicer) {
    Clip& tank = decor::window(juicer, "T44_JugTank.png", juicer.size().center(), 1);
    tank.setName(kTank);
    tank.add<Part>("T44_JugJuice1.png",
                   PartStyle{.at = kJuiceBelow, .byAnchor = true, .hidden = true, .name = kJugJuice});
    PartStyle stream = anim::hangingStream(kPressSpout, 0, kStream);
    stream.z = 2;
    juicer.addPart("T44_JuiceStream1.png", stream);
    juicer.addPart("T44_Jug2.png", {.z = 3});
    juicer.addPart(kPressUp, {.z = 4, .name = kPress});
}

namespace {

void setPress(const Station& juicer, const char* picture) {
    juicer.part(kPress).setFrame(getSpriteFrame(picture));
}

}  // namespace

void pressJuice(Station& juicer, float seconds) {
    setPress(juicer, kPressDown);
    Part& stream = juicer.part(kStream);
    stream.rest();
    stream.setScale(1, 0);
    stream.setVisible(true);
    stream.run(together(scaleTo(kRisesFrom * seconds, 1, 1),
                        sequence(delay(kThinsFrom * seconds), scaleTo((1 - kThinsFrom) * seconds, 1, kThinStream))));
    decor::loopFrames(stream, "T44_JuiceStream%d.png", 1, kStreamFrames, kFrameSeconds);
    const float rising = (1 - kRisesFrom) * seconds;
    for (Part* juice : tankJuice(juicer)) {
        juice->rest();
        juice->setScale(1, kJuiceSquat);
        juice->run(
            sequence(delay(kRisesFrom * seconds), engine::show(), together(moveTo(rising, {}), scaleTo(rising, 1))));
        decor::loopFrames(*juice, "T44_JugJuice%d.png", 1, kJugJuiceFrames, kFrameSeconds);
    }
}

void emptyTank(Station& juicer) {
    setPress(juicer, kPressUp);
    anim::rest(tankJuice(juicer));
    anim::restMachine(juicer);
}

void cherriesDropIn(Station& glass) {
    TapEffect(&glass);
    anim::enter(glass.parts(kCherryLayer), anim::forSlot(kCherriesIn, glass));
}

}  // namespace r44
