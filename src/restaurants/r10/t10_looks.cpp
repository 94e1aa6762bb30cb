#include "restaurants/r10/t10_looks.h"

#include "engine/core/format.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/kitchen_utils.h"
#include "widgets/screen.h"

using namespace engine;

namespace r10 {

namespace {

enum PanPart : int { kOil = 1210, kMeatShadow, kOilBubbles };
static_assert(clearOfFoundationTags({kOil, kMeatShadow, kOilBubbles}));

constexpr int kBaseZ = 1;
// How far the toast and the lever travel.
constexpr Vec2 kToastLift{0, 30};
// The meat slides to and fro in the oil until it is taken out.
constexpr int kSlideAction = 1310;

void slide(Part& meat) {
    meat.stopAction(kSlideAction);
    meat.setPosition({});
    meat.run(forever(moveTo(0.5f, {3, -1}), moveTo(0.5f, {})), kSlideAction);
}

void addSlice(Station& toaster, Vec2 home, int z) {
    toaster.addPart("T10_SandwichInToasterRaw.png", {.tag = kTagRaw, .at = home, .z = z});
    toaster.addPart("T10_SandwichInToasterReady.png", {.tag = kTagCooked, .at = home, .z = z});
    toaster.addPart("T10_SandwichInToasterBurn.png", {.tag = kTagBurnt, .at = home, .z = z});
}

// The back slice and then the front one spring up, and keep hopping until they are taken.
void springUp(const Parts& slices) {
    float wait = 0;
    for (Part* slice : slices) {
        wait += 0.05f;
        slice->run(sequence(delay(wait), moveBy(0.1f, kToastLift).eased(Ease::BackInOut),
                            callWith([](Node& self) { self.run(forever(delay(2), jumpBy(0.1f, {}, 15))); })));
    }
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdropAbove(kitchen.addBackdrop("T10_MainBG.png", kScreenCenter), "T10_MainBGAbove.png");
    kitchen.addScenery("T10_BasePart0.png", kScreenCenter, kBaseZ);
    MSSprite& lamp = kitchen.addScenery("T10_LeftDecorLamp0.png", {-47, 326}, kBaseZ);
    // The glow, the wreath and the bow lie on the post; the lantern over them and its snow cap on top.
    constexpr int kLampPieceZ[] = {0, 1, 2, 0, 0};
    for (int piece = 1; piece <= 5; ++piece) {
        decor::overlay(lamp, format("T10_LeftDecorLamp%d.png", piece), {}, kLampPieceZ[piece - 1]);
    }
    kitchen.addScenery("T10_LeftDecorLampLightSeries.png", {-39, 328}, kBaseZ);
    // The Christmas tree stands in the wing beside the counter's right end, where no window's edge cuts it.
    constexpr float kTreeFoot = 185;
    MSSprite& tree = kitchen.addScenery("T10_RightDecor0.png", {}, kBaseZ);
    decor::overlay(tree, "T10_RightDecor1.png");
    decor::besideTheScreen(tree, false, kTreeFoot);
}

// clang-format off
const PartRows kMixerParts{
    {"T10_FaludaMixerBowl0.png"},
    {"T10_FaludaMixerBowl2.png"},
    {"T10_FaludaMixerAnim0.png", {.name = "Swirl"}},
    {"T10_FaludaMixerBowl1.png"},
    {"T10_FaludaMixer1.png"},
    {"T10_FaludaMixer2.png", {.name = "Switch"}},
};
// clang-format on

void faludaMixerProcess(Station& mixer, float) {
    mixer.run(anim::vibrate(0.02f, 0.07f));
    mixer.part("Switch").setPosition({35, -5});
    decor::loopFrames(mixer.part("Swirl"), "T10_FaludaMixerAnim%d.png", 0, 1, 0.1f);
}

const PartRows kGlassParts{
    {"T10_FaludaGlass%d.png", 1, 1},
    {"T10_FaludaGlass%d.png", 2, 2, {.tag = kSmoothieLayer, .anchor = {0.64, 0.29}}},
    {"T10_FaludaGlass%d.png", 3, 3},
    {"T10_FaludaGlass%d.png", 4, 6, {.tag = kSmoothieLayer, .anchor = {0.5, 0}}},
};

// The smoothie swells up in the glass, and the fruit on it with it, one piece after another.
void fillGlass(Station& glass) {
    const Parts smoothie = glass.parts(kSmoothieLayer);
    constexpr Entrance kSwell{.scale = {0.3, 0}, .seconds = 0.2f, .ease = Ease::BackInOut};
    anim::enter({smoothie.begin(), smoothie.begin() + 1}, kSwell);
    Entrance fruit = kSwell;
    fruit.stagger = 0.05f;
    anim::enter({smoothie.begin() + 1, smoothie.end()}, fruit);
    TapEffect(&glass);
}

// Each slice is sandwiched between the toaster and the part of its body in front of that slot.
void dressToaster(Station& toaster) {
    addSlice(toaster, {10, 0}, 0);
    toaster.addPart("T10_SandwichToaster1.png");
    addSlice(toaster, {0, -20}, 1);
    toaster.addPart("T10_SandwichToaster3.png", {.z = 2, .name = "Lever"});
    toaster.addPart("T10_SandwichToaster2.png", {.z = 3});
}

void sandwichToasterProcess(Station& toaster, float seconds) {
    anim::standStill(toaster);
    // It grows taller by a fiftieth of the full size and back, whatever size it stands at.
    const float own = toaster.slot().scale;
    toaster.run(forever(scaleTo(0.1f, own, own + 0.02f), scaleTo(0.1f, own)));
    // The lever is pressed down, and comes up as the toast pops, each in a twentieth of the time.
    const float press = 0.05f * seconds;
    anim::play(toaster.parts("Lever"), sequence(moveTo(press, -kToastLift), delay(seconds - press), moveTo(press, {})));
    // The toast browns over the bread, which stays whole under it.
    anim::brownOver(toaster, seconds, {.rawFrom = 1, .rawFor = 0});
    for (int tag : {kTagRaw, kTagCooked}) {
        float wait = 0;
        for (Part* slice : toaster.parts(tag)) {
            slice->setPosition(slice->position() + kToastLift);
            slice->run(sequence(delay(wait), moveBy(0.02f * seconds, -kToastLift).eased(Ease::BackOut)));
            wait += 0.05f * seconds;
        }
    }
}

void popToast(Station& toaster) {
    anim::standStill(toaster);
    springUp(toaster.parts(kTagCooked));
}

// The toast darkens over the second half of the burning time, over the bread, which is gone only once it has burnt.
void scorchToast(Station& toaster, float seconds) {
    anim::scorchHalf(toaster, seconds);
    springUp(toaster.parts(kTagBurnt));

    for (Part* bread : toaster.parts(kTagRaw)) bread->restart();
    springUp(toaster.parts(kTagRaw));
}

void charToast(Station& toaster) {
    anim::hide(toaster.parts(kTagRaw));
}

void releaseLever(Station& toaster) {
    toaster.part("Lever").rest();
}

const PartRows kSandwichPlateParts{
    {"T10_SandwichPlate1.png", {.tag = kSandwichLayer}},
    {"T10_SandwichPlate2.png", {.tag = kEggLayer, .z = 2}},
    {"T10_SandwichPlate%d.png", 3, 5, {.tag = kChutneyLayer}},
};

void spreadChutney(Station& plate) {
    anim::enter({&plate.part(kChutneyLayer)}, {.from = {0, 30}, .scale = {0, 0}, .seconds = 0.1f, .growFor = 0.2f});
    TapEffect(&plate);
}

Hook scatter(int layer, float stagger) {
    return [layer, stagger](Station& plate) {
        const Parts pieces = plate.parts(layer);
        anim::enter({pieces.begin() + 1, pieces.end()}, {.from = {0, 30}, .seconds = 0.1f, .stagger = stagger});
        Part& heap = *pieces.front();
        heap.rest();
        heap.setVisible(false);
        heap.run(sequence(delay(stagger * static_cast<float>(pieces.size() - 1)), show()));
        TapEffect(&plate);
    };
}

void dressAppleMaker(Station& maker) {
    maker.addPart("T10_AppleAnim0.png", {.at = maker.center() + Vec2{0, 25}, .byAnchor = true, .name = "Dip"});
    maker.addPart("T10_AppleMaker1.png");
}

void appleProcess(Station& maker, float) {
    decor::loopFrames(maker.part("Dip"), "T10_AppleAnim%d.png", 0, 30, 0.04f);
}

void stopDipping(Station& maker) {
    anim::restMachine(maker);
    maker.part("Dip").setPicture("T10_AppleAnim0.png");
}

// The stick reaches beyond the hit area, so that it does not take the taps of the plate behind.
void dressApplePlate(Station& plate) {
    plate.addParts("T10_ApplePlate%d.png", 1, 2, {.tag = kAppleLayer, .at = plate.center(), .byAnchor = true});
    plate.addParts("T10_ApplePlate%d.png", 3, 4, {.tag = kGemLayer, .at = plate.center(), .byAnchor = true});
}

void dressPan(Station& pan) {
    const Vec2 center = pan.center();
    pan.addPart("T10_MeatPanHandle.png", {.at = center, .byAnchor = true});
    pan.addPart("T10_MeatPanOilAnim0.png", {.tag = kOil, .at = center + Vec2{10, 0}, .byAnchor = true});
    pan.addPart("T10_MeatInPanShadow.png", {.tag = kMeatShadow});
    pan.addPart("T10_MeatInPanRaw.png", {.tag = kTagRaw});
    pan.addPart("T10_MeatInPanReady.png", {.tag = kTagCooked});
    pan.addPart("T10_MeatInPanBurn.png", {.tag = kTagBurnt});
    pan.addEmitter("T7_ChickenOilBubble.plist", {.tag = kOilBubbles, .at = center + Vec2{10, 0}, .z = 1});
    pan.addSteamAndSmoke(center + Vec2{20, 10}, 1, 2);
}

void meatPanProcess(Station& pan, float seconds) {
    pan.startEmitter(kOilBubbles);
    anim::play(pan.parts(kOil), forever(decor::frames("T10_MeatPanOilAnim%d.png", 0, 15, 0.06f)));
    pan.part(kMeatShadow).restart();
    // The fried look comes over the raw meat, which stays whole under it.
    anim::brownOver(pan, seconds, {.rawFrom = 1, .rawFor = 0});
    for (int tag : {int{kMeatShadow}, int{kTagRaw}, int{kTagCooked}}) slide(pan.part(tag));
}

void stopFrying(Station& pan) {
    pan.stopEmitter(kOilBubbles);
}

void burnMeat(Station& pan, float seconds) {
    anim::scorchHalf(pan, seconds);
    for (int tag : {int{kMeatShadow}, int{kTagCooked}, int{kTagBurnt}}) slide(pan.part(tag));
}

const PartRows kMeatPlateParts{
    {"T10_MeatPlate1.png", {.tag = kSteakLayer}},
    {"T10_MeatPlateVeg%d.png", 0, 14, {.tag = kSageLayer}},
    {"T10_MeatPlatePineapple%d.png", 0, 9, {.tag = kPineappleLayer, .z = 2}},
};

}  // namespace r10
