#include "restaurants/r18/t18_looks.h"

#include <algorithm>
#include <functional>

#include "foundation/screen.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"

using namespace engine;

namespace r18 {

namespace {

constexpr const char* kOil = "Oil";
constexpr const char* kStream = "Stream";
constexpr const char* kSteam = "Steam";

// The jug tilts this far to pour, and its stream hangs turned back as far, so that it falls straight.
constexpr float kTilt = 40;
// How far the stream falls from the spout.
constexpr float kStreamLength = 62;
// Where the stream ends when the glass is full, from the glass's own place: where the tea stands then.
constexpr Vec2 kMouth{0, 46};
constexpr float kWalkSeconds = 0.3f;

// Where the jug stands, tilted, to pour into the glass: the end of its stream where the full glass's tea stands.
Vec2 pouringSpot(const Station& jug, const Station& glass) {
    const float scale = jug.slot().scale;
    const Vec2 spout = jug.part(kStream).style().at - jug.center();
    const Vec2 tilted = Affine::placement({}, -kTilt, {scale, scale}).apply(spout);
    const Vec2 streamEnd = glass.slot().at + kMouth * glass.slot().scale;
    return streamEnd + Vec2{0, kStreamLength * scale} - tilted;
}

// The stream reaches down to the tea as it rises: at first that is as far below the mouth as the glass is deep.
Action streamInto(const Station& jug, const Station& glass, float seconds) {
    const float depth = glass.part(kTeaLayer).frame().trimmed.size.height * glass.slot().scale;
    const float longer = depth / (kStreamLength * jug.slot().scale);
    return tween(seconds, [longer](Node& stream, float done) { stream.setScale(1, 1 + (1 - done) * longer); });
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T18_Bg.png", kScreenCenter);
    kitchen.addScenery("T18_Counter.png", kScreenCenter, 1);
    decor::sway(kitchen.addBackdrop("T18_Lamps.png", {568, 600}, 1), 1.5f, 2.5f);
    // The lanterns hang behind the customers, who walk in and out under them.
    decor::sway(kitchen.addBackdrop("T18_Lantern.png", {-40, 470}, 1), 4, 1.8f);
    decor::sway(decor::mirrored(kitchen.addBackdrop("T18_Lantern.png", {1176, 470}, 1)), 4, 2.1f);
}

// Both pans have hot oil under the food and the front rim over it.
const PartRows kKoftaPanParts{
    {"T18_KoftaOil.png", {.z = 0, .hidden = true, .name = kOil}},
    {"T18_KoftaPan2.png", {.tag = kTagRaw}},
    {"T18_KoftaPan3.png", {.tag = kTagCooked}},
    {"T18_KoftaPan4.png", {.tag = kTagBurnt}},
    {"T18_KoftaPan5.png", {.z = 2}},
};
const PartRows kKebabPanParts{
    {"T18_KebabOil.png", {.z = 0, .hidden = true, .name = kOil}},
    {"T18_KebabPan2.png", {.tag = kTagRaw}},
    {"T18_KebabPan3.png", {.tag = kTagCooked}},
    {"T18_KebabPan4.png", {.tag = kTagBurnt}},
    {"T18_KebabPan5.png", {.z = 2}},
};

// A pan that an upgrade brings leaves its burner on the counter, with a lock on it.
Hook dressPan(const char* lockedBurner) {
    return [lockedBurner](Station& pan) {
        pan.addSteamAndSmoke({56, 52}, 0.8f);
        if (pan.isLocked())
            pan.kitchen().addScenery(lockedBurner, pan.slot().at, pan.slot().z).setScale(pan.slot().scale);
    };
}

// The food jumps in the oil, which settles as it browns.
void fryInPan(Station& pan, float seconds) {
    anim::brown(pan, seconds);
    for (Part* cooked : pan.parts(kTagCooked)) cooked->run(anim::sizzle());
    Part& oil = pan.part(kOil);
    oil.restart();
    oil.run(sequence(delay(0.3f * seconds), fadeOut(0.5f * seconds), hide()));
}

const PartRows kKoftaPlateParts{
    {"T18_KoftaPlate2.png", {.tag = kKoftaLayer}},
    {"T18_KoftaPlate3.png", {.tag = kCucumberLayer}},
    {"T18_KoftaPlate4.png", {.tag = kCherryLayer}},
    {"T18_KoftaPlate5.png", {.tag = kCreamLayer}},
};
const PartRows kKebabPlateParts{
    {"T18_KebabPlate2.png", {.tag = kKebabLayer}},
    {"T18_KebabPlate3.png", {.tag = kGravyLayer}},
    {"T18_KebabPlate4.png", {.tag = kLemonLayer}},
};
const PartRows kMacaronPlateParts{
    {"T18_MacaronPlate2.png", {.tag = kPinkLayer}},
    {"T18_MacaronPlate3.png", {.tag = kYellowLayer}},
    {"T18_MacaronPlate4.png", {.tag = kGreenLayer}},
};

void dressTeaJug(Station& jug) {
    // The stream hangs from the spout, turned so that it falls straight while the jug tilts.
    jug.addPart("T18_TeaStream.png", {.at = {8, 74},
                                      .anchor = {0.5, 1},
                                      .byAnchor = true,
                                      .z = -1,
                                      .rotation = kTilt,
                                      .hidden = true,
                                      .name = kStream});
    jug.addPart("T18_TeaSteam.png", {.at = {44, 96}, .name = kSteam});
    decor::flicker(jug.part(kSteam), 90, 1.2f, 0.4f);
}

// The pour is shared out among the glasses, the farthest first, so that the jug never stands in front of one that is
// still to fill. At each it walks over as it tilts, and the tea runs and rises until it moves on.
void pourTea(Station& jug, const std::vector<Station*>& glasses, float seconds) {
    if (glasses.empty()) return;
    // From wherever it is: a glass served while it walks home sends it back at once.
    jug.stopAllActions();
    Part& stream = jug.part(kStream);
    stream.rest();
    std::vector<Station*> order = glasses;
    std::ranges::stable_sort(order, std::ranges::greater{}, [](const Station* glass) { return glass->slot().at.y; });

    const float each = seconds / static_cast<float>(order.size());
    const float walk = std::min(kWalkSeconds, each / 3);
    std::vector<Action> steps;
    std::vector<Action> running;
    float start = 0;
    for (Station* glass : order) {
        const Action tilt = sequence(rotateTo(walk / 2, 0), rotateTo(walk / 2, -kTilt));
        steps.push_back(together(moveTo(walk, pouringSpot(jug, *glass)), tilt));
        steps.push_back(delay(each - walk));
        running.push_back(sequence(delay(walk), show(), streamInto(jug, *glass, each - walk), hide()));
        anim::rise(glass->parts(kTeaLayer), each - walk, start + walk);
        start += each;
    }
    jug.run(sequence(std::move(steps)));
    stream.run(sequence(std::move(running)));
}

void returnJug(Station& jug) {
    jug.part(kStream).rest();
    jug.stopAllActions();
    jug.run(together(moveTo(0.2f, jug.slot().at), rotateTo(0.2f, 0)));
}

const PartRows kGlassParts{
    {"T18_TeaGlass2.png", {.tag = kTeaLayer, .fills = true}},
    {"T18_TeaGlass3.png", {.tag = kTeaLayer}},
};

}  // namespace r18
