#include "restaurants/r16/t16_looks.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r16 {

namespace {

// Emitters of the machines, which a reset leaves alone.
enum Effect : int { kOvenSteam = 1210, kFryerBubbles };

constexpr const char* kBubblesFile = "T16_PrtclConfitFriesOilBubble.plist";
static_assert(clearOfFoundationTags({kOvenSteam, kFryerBubbles}));

// The potted vines stand behind the counter, wholly on every screen, so that customers walking in pass in front
// of them.
constexpr int kVineZ = 1;
constexpr const char* kLever = "Lever";
constexpr const char* kDoor = "Door";
constexpr const char* kShutDoor = "ShutDoor";
constexpr const char* kLamp = "Lamp";
constexpr const char* kPie = "Pie";
constexpr const char* kBasket = "Basket";
constexpr const char* kRising = "Rising";
constexpr const char* kGarnish = "Garnish";
constexpr const char* kFries = "Fries";
constexpr const char* kGolden = "Golden";
constexpr const char* kStrewn = "Strewn";
constexpr const char* kStream = "Stream";
constexpr const char* kFilling = "Filling";
constexpr const char* kFriesBoat = "FriesBoat";
// The middle of the fries' boat on the confit plate's canvas, 146 by 90.
constexpr Vec2 kBoatMiddle{111, 39};
constexpr Vec2 kBoatAnchor{kBoatMiddle.x / 146, kBoatMiddle.y / 90};

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T16_MainBG.png", kScreenCenter);
    kitchen.addScenery("T16_BGBase0.png", kScreenCenter, 1);
    kitchen.addScenery("T16_BGBaseOvenUp.png", {210, 33}, 1);
    // On the two ends of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T16_Cask.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T16_LavenderLoaf.png", {}, 2), false, 118);
    decor::sway(kitchen.addBackdrop("T16_Vine.png", {60, 470}, kVineZ), 2, 3);
    decor::sway(decor::mirrored(kitchen.addBackdrop("T16_Vine.png", {1076, 470}, kVineZ)), 2, 3.4f);
}

// Its own glass stands under the tap: the juice rises in it from its floor while the juicer pours, its top churning
// where the stream, which hangs from the tap, falls on it.
void dressJuicer(Station& juicer) {
    Part& juice = juicer.addPart("T16_DrinkMachine1.png", {.idles = true});
    decor::loopFrames(juice, "T16_DrinkMachine%d.png", 1, 4, 0.12f);
    juicer.addPart("T16_DrinkMachine5.png", {.z = 2});
    juicer.addPart("T16_DrinkMachineGlass0.png", {.z = 2});
    Part& filling = juicer.addPart(
        "T16_DrinkMachineGlass2.png",
        {.at = {65, 32}, .anchor = {0.5f, 0.229f}, .byAnchor = true, .z = 2, .hidden = true, .name = kFilling});
    // Its top churns under the stream without end, 0.06 s a frame, and rises with it.
    decor::loopFrames(filling.addPart("T16_DrinkMachineLiqAnim0.png", {.idles = true}), "T16_DrinkMachineLiqAnim%d.png",
                      0, 8, 0.06f);
    juicer.addPart("T16_DrinkMachineGlass1.png", {.z = 3});
    juicer.addPart("T16_DrinkMachineLiqPour.png",
                   {.at = {65, 49}, .anchor = {0.5f, 1}, .byAnchor = true, .z = 2, .hidden = true, .name = kStream});
}

// The stream grows from the tap over the first twentieth of the time, and the juice rises in the juicer's glass from
// 0.85 of its width over the rest, as long as any glass fills.
void startJuicer(Station& juicer, float seconds) {
    anim::fill(juicer.part(kStream), {0, 0}, 0.05f * seconds);
    anim::fill(juicer.part(kFilling), {0.85f, 0}, 0.95f * seconds);
}

void stopJuicer(Station& juicer) {
    for (const char* part : {kStream, kFilling}) juicer.part(part).rest();
}

// A glass stands empty while its timer runs and takes its punch as it is full: the punch pops up from nothing to 1.1 of
// its size in 0.1 s and settles in 0.1 s more, and the garnish drops onto it from 30 points up, a piece every 0.05 s.
void topUpPunch(Station& glass) {
    TapEffect(&glass);
    Part& punch = glass.part(kRising);
    const float own = punch.style().scale;
    punch.setScale(0);
    punch.run(sequence(scaleTo(0.1f, 1.1f * own), scaleTo(0.1f, own)));
    anim::enter(glass.parts(kGarnish), {.from = {0, 30}, .seconds = 0.1f, .wait = 0.05f, .stagger = 0.05f});
}

const PartRows kGlassParts{
    {"T16_DrinkGlass1.png", {.tag = kPunchLayer, .anchor = {0.5, 0.2}, .name = kRising}},
    {"T16_DrinkGlass%d.png", 4, 6, {.tag = kPunchLayer, .z = 2, .name = kGarnish}},
    {"T16_DrinkGlass2.png", {.tag = kPunchLayer, .z = 2, .name = kGarnish}},
    {"T16_DrinkGlass7.png", {.tag = kPunchLayer, .z = 2, .name = kGarnish}},
    {"T16_DrinkGlass3.png", {.z = 3}},
};

void dressOven(Station& oven) {
    oven.addPart("T16_PieInOven.png", {.hidden = true, .name = kPie});
    // The lamp glows down to 150 and up again, 0.3 s each way, whenever it is on.
    oven.addPart("T16_PieOvenLight.png", {.hidden = true, .name = kLamp, .idles = true})
        .run(forever(fadeTo(0.3f, 150), fadeTo(0.3f, 255)));
    oven.addPart("T16_PieOvenDoor_Open.png", {.z = 3, .name = kDoor});
    oven.addPart("T16_PieOvenDoor_Close.png", {.z = 3, .hidden = true, .name = kShutDoor});
    oven.addEmitter(kSteamFile, {.tag = kOvenSteam, .at = {110, 96}, .z = 4});
}

// The pie grows into the oven over the first twentieth of the time; then the door shuts, the light comes on and the
// oven steams until the pie is baked.
void bake(Station& oven, float seconds) {
    const float shuts = 0.05f * seconds;
    anim::enter({&oven.part(kPie)}, {.scale = {0.2f, 0.2f}, .seconds = shuts});
    oven.part(kDoor).run(sequence(delay(shuts), hide()));
    oven.part(kShutDoor).run(sequence(delay(shuts), show()));
    oven.part(kLamp).run(sequence(delay(shuts), show()));
    anim::emitFrom(oven, kOvenSteam, shuts);
}

void openOven(Station& oven) {
    oven.stopEmitter(kOvenSteam);
    for (const char* part : {kShutDoor, kDoor, kLamp}) oven.part(part).rest();
    oven.part(kPie).setVisible(false);
    anim::standStill(oven);
}

const PartRows kPiePlateParts{
    {"T16_PiePlate1.png", {.tag = kPieLayer}},
    {"T16_PiePlate2.png", {.tag = kIcingLayer}},
    {"T16_PiePlateBerry%d.png", 1, 8, {.tag = kRaspberryLayer}},
    {"T16_PiePlateBerry%d.png", 9, 15, {.tag = kRaspberryLayer, .name = kStrewn}},
};
void strewBerries(Station& plate) {
    anim::enter(plate.parts(kStrewn), {.wait = 0.2f});
    plate.group().landed(plate);
}

const PartRows kIcingPotParts{{"T16_PieChoco1.png"}, {"T16_PieChoco2.png", {.z = 2}}};
const PartRows kRaspberryBowlParts{{"T16_PieBerryPiece%d.png", 1, 19}, {"T16_PieBerry2.png", {.z = 2}}};

void dressToaster(Station& toaster) {
    toaster.addPart("T16_BreadToaster2.png", {.z = 3, .name = kLever});
    toaster.addSteamAndSmoke({66, 80}, 0.8f);
}

// The toaster gives a squash one way or the other, a hundredth of the toasting time a step.
Action squash(const Station& toaster, float step, Vec2 first, Vec2 second) {
    const float s = toaster.slot().scale;
    return sequence(scaleTo(step, s + first.x, s + first.y), scaleTo(step, s + second.x, s + second.y),
                    scaleTo(step, s));
}

// The slice bobs and goes down into the slot as the toaster squashes and its lever goes down; the toaster hums until
// nine tenths of the time, when the slice bobs up again with the lever and another squash, and it goes golden over the
// whole time, the raw slice showing under the golden one until it is done.
void toast(Station& toaster, float seconds) {
    const float step = 0.03f * seconds;
    const Vec2 down{-0.1f, 0.2f};
    const Vec2 across{0.2f, -0.1f};
    Parts slice = toaster.parts(kTagRaw);
    for (Part* raw : slice) raw->restart();
    for (Part* cooked : toaster.parts(kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->run(fadeIn(seconds));
        slice.push_back(cooked);
    }
    for (Part* piece : slice) {
        const Vec2 home = piece->position();
        piece->run(sequence(moveTo(0.05f * seconds, home + Vec2{0, 10}), moveTo(0.05f * seconds, home + Vec2{0, -55}),
                            delay(0.8f * seconds), moveTo(0.05f * seconds, home + Vec2{0, 10}),
                            moveTo(0.05f * seconds, home)));
    }
    Part& lever = toaster.part(kLever);
    const Vec2 up = lever.position();
    lever.run(sequence(delay(step), moveTo(step, up + Vec2{3, -15})));
    const float s = toaster.slot().scale;
    toaster.setScale(s);
    // It starts to hum a tenth of the way in, a little after the squash is over.
    toaster.run(sequence(squash(toaster, step, down, across), delay(kToasterHumsFrom * seconds - 3 * step),
                         forever(scaleTo(0.1f, s, s + 0.03f), scaleTo(0.1f, s))));
    lever.run(sequence(delay(0.9f * seconds), call([&toaster, &lever, up, step, s, down, across] {
                           toaster.stopActionsBut(kLifeAction);
                           toaster.setScale(s);
                           toaster.run(squash(toaster, step, across, down));
                           lever.run(sequence(delay(step), moveTo(step, up)));
                       })));
}

void popUp(Station& toaster) {
    anim::standStill(toaster);
    raiseLever(toaster);
}

void raiseLever(Station& toaster) {
    Part& lever = toaster.part(kLever);
    lever.rest();
    lever.restart();
}

// The slice stands in the slot, above the toaster's body and below its front.
const PartRows kToasterParts{
    {"T16_BreadInToaster_Raw.png", {.tag = kTagRaw}},
    {"T16_BreadInToaster_Ready.png", {.tag = kTagCooked}},
    {"T16_BreadInToaster_Burn.png", {.tag = kTagBurnt}},
    {"T16_BreadToaster1.png", {.z = 2}},
};
const PartRows kSlicePlateParts{
    {"T16_BreadPlate1.png", {.tag = kToastLayer}},
    {"T16_BreadPlate2.png", {.tag = kChocoCreamLayer}},
    {"T16_BreadPlateFruit%d.png", 1, 11, {.tag = kFruitLayer}},
};
const PartRows kBreadBoxParts{{"T16_BreadRaw%d.png", 1, 6}};
const PartRows kChocoCreamParts{{"T16_BreadChocoPiece%d.png", 1, 3}, {"T16_BreadChoco2.png", {.z = 2}}};
const PartRows kFruitBowlParts{{"T16_BreadBerryPiece%d.png", 1, 11}};

// The oil shimmers from the start, round in 0.66 s, and bubbles a little, half as much as the fryer's. Steam and
// smoke rise from the middle of the pan, out of the confit itself.
void dressPan(Station& pan) {
    decor::simmer(pan, "T16_ConfitPanOil%d.png", 12, 0.055f);
    ParticleSystem& bubbles = pan.addEmitter(kBubblesFile, {.at = {70, 66}, .z = 0, .running = true});
    bubbles.setTotalParticles(bubbles.totalParticles() / 2);
    pan.addSteamAndSmoke({69, 48}, 1, 2);
}

namespace {

// Confit in the oil turns a little back and forth, 0.1 s each way, until the pan is emptied.
Action rock() {
    return forever(rotateTo(0.1f, -2), rotateTo(0.1f, 0));
}

}  // namespace

// The confit goes in at 0.7 of its size, half clear, and fills out over the first fifth; it rocks in the oil and goes
// golden over the whole time.
void fryConfit(Station& pan, float seconds) {
    for (Part* raw : pan.parts(kTagRaw)) {
        raw->restart();
        raw->setScale(0.7f);
        raw->setOpacity(200);
        raw->run(together(scaleTo(0.2f * seconds, 1), fadeTo(0.2f * seconds, 255)));
        raw->run(rock());
    }
    for (Part* cooked : pan.parts(kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->setScale(0.7f);
        cooked->run(together(scaleTo(0.2f * seconds, 1), fadeIn(seconds)));
        cooked->run(rock());
    }
}

// Left in the pan, the golden confit goes dark over the second half of the burn time, as the raw one stays under them
// until it is burnt; the burnt confit rocks with them until the pan is emptied.
void scorchConfit(Station& pan, float seconds) {
    anim::scorchHalf(pan, seconds);
    for (Part* burnt : pan.parts(kTagBurnt)) burnt->run(rock());
    for (Part* raw : pan.parts(kTagRaw)) {
        raw->setVisible(true);
        raw->setOpacity(255);
        raw->run(sequence(delay(seconds), hide()));
    }
}

// The pan stops steaming as the confit is done.
void confitDone(Station& pan) {
    pan.stopEmitter(kTagSteam);
}

const PartRows kPanParts{
    {"T16_ConfitInPan_Raw.png", {.tag = kTagRaw}},
    {"T16_ConfitInPan_Ready.png", {.tag = kTagCooked}},
    {"T16_ConfitInPan_Burn.png", {.tag = kTagBurnt}},
    {"T16_ConfitPan1.png", {.z = 2}},
};

// The oil shimmers from the start, round in 0.66 s, as the pans' does.
void dressFryer(Station& fryer) {
    decor::simmer(fryer, "T16_ConfitFriesFryerOil%d.png", 12, 0.055f);
    // The oil bubbles a little in the middle of the fryer all the while, and more, over the basket, while it fries.
    fryer.addEmitter(kBubblesFile, {.at = fryer.center(), .z = 1, .running = true});
    fryer.addEmitter(kBubblesFile, {.tag = kFryerBubbles, .at = fryer.center(), .z = 3});
    // It steams over its front while it fries.
    fryer.addEmitter(kSteamFile, {.tag = kTagSteam, .at = fryer.center() - Vec2{0, 25}, .z = 4});
    // Each bunch of fries turns on its own foot, and its golden picture on it turns with it.
    constexpr std::array<Vec2, 5> kFeet{
        {{0.56f, 0.55f}, {0.33f, 0.51f}, {0.65f, 0.43f}, {0.37f, 0.37f}, {0.53f, 0.38f}}};
    Part& basket = fryer.addPart("T16_ConfitFries_InFryerItemBack.png", {.z = 2, .hidden = true, .name = kBasket});
    for (int bunch = 0; bunch < std::ssize(kFeet); ++bunch) {
        Part& raw = basket.addPart(format("T16_ConfitFries_InFryerRaw%d.png", bunch), {.anchor = kFeet[bunch]});
        raw.addPart(format("T16_ConfitFries_InFryerReady%d.png", bunch), {.name = kGolden});
    }
    fryer.addPart("T16_ConfitFriesFryer1.png", {.z = 3});
}

// The basket goes down into the oil at 0.8 of its size and fills out over the first fifth of the time; each bunch
// rocks to -10 degrees and back at a pace of its own until the batch is done, and goes golden over the whole time.
void fryFries(Station& fryer, float seconds) {
    fryer.startEmitter(kFryerBubbles);
    Part& basket = fryer.part(kBasket);
    anim::enter({&basket}, {.scale = {0.8f, 0.8f}, .seconds = 0.2f * seconds});
    for (Part* bunch : basket.parts()) {
        bunch->restart();
        const float down = lookFloat(0.1f, 0.2f);
        const float up = lookFloat(0.1f, 0.2f);
        bunch->run(forever(rotateTo(down, -10), rotateTo(up, 0)));
        Part& golden = bunch->part(kGolden);
        golden.restart();
        golden.setOpacity(0);
        golden.run(fadeIn(seconds));
    }
}

void liftBasket(Station& fryer) {
    fryer.stopEmitter(kFryerBubbles);
    Part& basket = fryer.part(kBasket);
    basket.rest();
    for (Part* bunch : basket.parts()) {
        bunch->rest();
        bunch->part(kGolden).rest();
    }
}

// A batch pops each box it fills up past its size and back, and its twelve fries spring up into it one after another,
// 0.01 s apart, swelling to 1.2 as they hop 30 points.
void fillBox(Station& box) {
    constexpr float kStagger = 0.01f;
    const float own = box.slot().scale;
    box.setScale(0);
    box.run(sequence(scaleTo(0.1f, 1.1f * own), scaleTo(0.1f, own)));
    float wait = 0;
    for (Part* fries : box.parts(kFries)) {
        fries->restart();
        fries->setScale(0);
        fries->run(
            sequence(delay(wait), together(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)), jumpBy(0.2f, {}, 30))));
        wait += kStagger;
    }
}

// The fries stand in the box, between its inside and its front.
const PartRows kFriesBoxParts{
    {"T16_ConfitFriesBoxFries%d.png", 1, 12, {.z = 1, .name = kFries}},
    {"T16_ConfitFriesBoxFront.png", {.z = 2}},
};

// Confit on the left, four bunches of fries standing in their paper boat beside it, then the pickles, and the sauce
// over the meat and over all the rest. The boat and its fries grow about the boat's middle.
constexpr int kSauceOnTop = 3;
const PartRows kConfitPlateParts{
    {"T16_ConfitPlate5.png",
     {.tag = kFriesLayer, .at = kBoatMiddle, .anchor = kBoatAnchor, .byAnchor = true, .name = kFriesBoat}},
    {"T16_ConfitPlate2.png", {.tag = kFriesLayer, .at = kBoatMiddle, .anchor = kBoatAnchor, .byAnchor = true}},
    {"T16_ConfitPlate%d.png", 7, 9, {.tag = kFriesLayer, .at = kBoatMiddle, .anchor = kBoatAnchor, .byAnchor = true}},
    {"T16_ConfitPlate6.png",
     {.tag = kFriesLayer, .at = kBoatMiddle, .anchor = kBoatAnchor, .byAnchor = true, .name = kFriesBoat}},
    {"T16_ConfitPlate1.png", {.tag = kConfitLayer}},
    {"T16_ConfitPlate4.png", {.tag = kSauceLayer, .z = kSauceOnTop}},
    {"T16_ConfitPlatePickle%d.png", 1, 5, {.tag = kPickleLayer}},
};
const PartRows kConfitTrayParts{{"T16_ConfitRaw%d.png", 1, 4}};
const PartRows kPickleJarParts{{"T16_ConfitVegPickle%d.png", 1, 7}, {"T16_ConfitVeg2.png", {.z = 2}}};
const PartRows kSauceBoatParts{{"T16_ConfitSauce1.png"}, {"T16_ConfitSauce2.png", {.z = 2}}};

namespace {

// Grows from nothing past its size and back, `each` seconds a way, while `more` runs beside it.
void swellIn(Part& food, float swell, float each, Action more) {
    food.restart();
    const float own = food.style().scale;
    food.setScale(0);
    food.run(together(sequence(scaleTo(each, swell * own), scaleTo(each, own)), std::move(more)));
}

}  // namespace

Hook flipOnto(int layer) {
    constexpr float kFlipHop = 50;
    return [layer](Station& plate) {
        TapEffect(&plate);
        const float hop = anim::heightAbove(plate, kFlipHop);
        for (Part* food : plate.parts(layer)) {
            swellIn(*food, 1.1f, 0.1f,
                    together(sequence(rotateTo(0.15f, 30), rotateTo(0.1f, 0)), jumpBy(0.3f, {}, hop)));
            food->setRotation(-30);
        }
    };
}

Hook friesOnto(int layer) {
    constexpr float kFriesHop = 30;
    return [layer](Station& plate) {
        TapEffect(&plate);
        const Parts boat = plate.parts(kFriesBoat);
        anim::enter(boat, kSpreadIn);
        const float hop = anim::heightAbove(plate, kFriesHop);
        for (Part* fries : plate.parts(layer)) {
            if (std::ranges::find(boat, fries) == boat.end()) swellIn(*fries, 1.2f, 0.1f, jumpBy(0.2f, {}, hop));
        }
    };
}

}  // namespace r16
