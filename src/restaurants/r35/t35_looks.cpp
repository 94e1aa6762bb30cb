#include "restaurants/r35/t35_looks.h"

#include <algorithm>

#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/screen.h"

using namespace engine;

namespace r35 {

namespace {

constexpr const char* kBaking = "Baking";
constexpr const char* kGlow = "Glow";
constexpr const char* kPestle = "Pestle";
constexpr const char* kCucumber = "Cucumber";
constexpr const char* kLid = "Lid";
constexpr const char* kRiceRaw = "RiceRaw";
constexpr const char* kRiceReady = "RiceReady";

// The loops of simmering rice, sizzling egg and steam.
constexpr int kSimmerFrames = 8;

// The oven's window glows up and down while the muffins bake.
constexpr int kGlowHigh = 250;
constexpr int kGlowLow = 90;
constexpr float kGlowPulse = 0.6f;

// The pestle comes down this often a second, and the juice is poured in the last share of the time.
constexpr float kStrokeSeconds = 0.3f;
constexpr const char* kSoundPound = "OVEN DOOR_TRUCK 2.mp3";

// The bowl lifts off its stand about its own middle, which stands here on the mortar's canvas.
constexpr const char* kBowl = kMortarSpout.part;
constexpr Vec2 kMortarCanvas{110, 120};
constexpr Vec2 kBowlMiddle{55, 56};
// While the bowl pours, the pestle leans back this far further against its rim, out of the customers' lane, taking
// this long to lean and to stand up again.
constexpr float kPestleLean = 30;
constexpr float kLeanSeconds = 0.2f;

// The egg lies this far from the middle of the pan's picture, which leaves room for the handle.
constexpr Vec2 kEggFromMiddle{11, 2};
// The steak lies this far above the middle of the grill's picture.
constexpr float kSteakAboveMiddle = 16;

// The lid that leans on the cooker rattles as the water comes to the boil.
constexpr float kLidRattle = 6;
constexpr float kRattleSeconds = 0.08f;
constexpr std::uint32_t kRattles = 3;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T35_Bg.png", kScreenCenter);
    decor::sway(kitchen.addBackdrop("T35_Lanterns.png", {568, 600}, 2), 1.5f, 3);
    kitchen.addScenery("T35_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T35_FigCrate.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T35_StoolFlask.png", {}, 2), false, 118);
}

void addMuffinTop(Kitchen& kitchen) {
    kitchen.addScenery("T35_MuffinTop.png", {144, 173}, 1);
}

void addJuiceTop(Kitchen& kitchen) {
    kitchen.addScenery("T35_JuiceTop.png", {164, 307}, 1);
}

void addOmeletteTop(Kitchen& kitchen) {
    kitchen.addScenery("T35_OmeletteTop.png", {495, 243}, 1);
}

void addSteakTop(Kitchen& kitchen) {
    kitchen.addScenery("T35_SteakTop.png", {910, 243}, 1);
}

const PartRows kMuffinPlateParts{
    {"T35_MuffinPlate2.png", {.tag = kMuffinLayer}},
};

void dressOven(Station& oven) {
    oven.addPart("T35_MuffinOven2.png", {.hidden = true, .name = kBaking});
    oven.addPart("T35_MuffinOven3.png", {.opacity = 0, .name = kGlow});
    oven.addSteamAndSmoke({oven.center().x, oven.size().height}, 0.8f);
}

// The door shuts on the muffins, which rise behind the glass while the heat glows.
void bakeMuffins(Station& oven, float seconds) {
    playSound("OVEN DOOR_TRUCK 2.mp3");
    oven.part(kBaking).run(sequence(show(), scaleTo(0, 0.6f), scaleTo(seconds * 0.8f, 1)));
    oven.part(kGlow).run(forever(fadeTo(kGlowPulse, kGlowHigh), fadeTo(kGlowPulse, kGlowLow)));
    oven.startEmitter(kTagSteam);
}

const PartRows kGlassParts{
    {"T35_Glass2.png", {.tag = kJuiceLayer, .fills = true}},
    {"T35_Glass3.png", {.tag = kJuiceLayer}},
};

// The bowl stands on the stand, and the pestle in the bowl over cucumber slices.
void dressMortar(Station& mortar) {
    Part& bowl =
        mortar.addPart("T35_Mortar4.png", {.at = kBowlMiddle,
                                           .anchor = {kBowlMiddle.x / kMortarCanvas.x, kBowlMiddle.y / kMortarCanvas.y},
                                           .byAnchor = true,
                                           .name = kBowl});
    bowl.addPart("T35_Mortar2.png", {.name = kCucumber});
    bowl.addPart("T35_Mortar3.png", {.z = 2, .name = kPestle});
}

// Before the pour, the pestle pounds the slices down while they shrink into pulp.
void pound(Station& mortar, float seconds) {
    const float pounding = seconds * (1 - kPourShare);
    const auto strokes = static_cast<std::uint32_t>(pounding * 0.9f / kStrokeSeconds);
    Part& bowl = mortar.part(kBowl);
    if (strokes > 0) {
        bowl.part(kPestle).run(
            repeat(sequence(moveBy(kStrokeSeconds * 0.4f, {6, -16}), call([] { playSound(kSoundPound); }),
                            moveBy(kStrokeSeconds * 0.6f, {-6, 16})),
                   strokes));
    }
    bowl.part(kCucumber).run(scaleTo(pounding, 1, 0.4f));
    // Then the bowl pours, and the pestle lies back in it meanwhile.
    const float pouring = seconds * kPourShare;
    const float lean = std::min(kLeanSeconds, pouring / 3);
    bowl.part(kPestle).run(
        sequence(delay(pounding), rotateTo(lean, kPestleLean), delay(pouring - 2 * lean), rotateTo(lean, 0)));
}

// The omelette lies folded on its plate; strawberries go beside it and the cream on top.
const PartRows kOmelettePlateParts{
    {"T35_OmelettePlate2.png", {.tag = kOmeletteLayer}},
    {"T35_OmelettePlate3.png", {.tag = kStrawberryLayer}},
    {"T35_OmelettePlate4.png", {.tag = kCreamLayer}},
};

const PartRows kPanParts{
    {"T35_Pan2.png", {.tag = kTagRaw, .idles = true}},
    {"T35_Pan3.png", {.tag = kTagCooked}},
    {"T35_Pan4.png", {.tag = kTagBurnt}},
};

// The egg bubbles as it sets.
void dressPan(Station& pan) {
    decor::loopFrames(pan.part(kTagRaw), "T35_EggSet%d.png", 1, kSimmerFrames, 0.1f);
    pan.addSteamAndSmoke(pan.center() + kEggFromMiddle, 0.8f);
}

// The steak lies on its plate, the rice behind it, the dip in a saucer beside it and the figs in front.
const PartRows kSteakPlateParts{
    {"T35_SteakPlate2.png", {.tag = kRiceLayer}},
    {"T35_SteakPlate3.png", {.tag = kSteakLayer}},
    {"T35_SteakPlate4.png", {.tag = kDipLayer}},
    {"T35_SteakPlate5.png", {.tag = kFigLayer}},
};

const PartRows kGrillParts{
    {"T35_Grill2.png", {.tag = kTagRaw}},
    {"T35_Grill3.png", {.tag = kTagCooked}},
    {"T35_Grill4.png", {.tag = kTagBurnt}},
};

// Each grill burns from the start: its coals glow brighter and dimmer by turns, each at its own pace, and flames rise
// from them.
void dressGrill(Station& grill) {
    const Vec2 coals = grill.center() + Vec2{0, kSteakAboveMiddle};
    Part& glow = grill.addPart("T35_GrillGlow.png", {.z = 0, .idles = true});
    decor::flickerAtRandomPace(glow, {.dim = {10, 30}, .bright = {200, 230}, .seconds = {0.2f, 0.3f}});
    grill.addEmitter("RE_KQ2_T25GrillFire.plist", {.at = coals, .z = 0, .scale = 0.6f, .running = true});
    grill.addSteamAndSmoke(coals, 0.7f);
}

// The steak browns and trembles on the bars while it sizzles.
void searSteak(Station& grill, float seconds) {
    anim::brown(grill, seconds);
    for (int tag : {kTagRaw, kTagCooked}) grill.part(tag).run(anim::sizzle());
}

// The open pot shows the rice: it simmers in its water and then steams, dry and white.
void dressCooker(Station& cooker) {
    Part& raw = cooker.addPart("T35_RiceRaw1.png", {.opacity = 0, .name = kRiceRaw});
    decor::loopFrames(raw, "T35_RiceRaw%d.png", 1, kSimmerFrames, 0.1f);
    Part& ready = cooker.addPart("T35_RiceReady1.png", {.opacity = 0, .name = kRiceReady});
    decor::loopFrames(ready, "T35_RiceReady%d.png", 1, kSimmerFrames, 0.14f);
    cooker.addPart("T35_RiceCooker2.png", {.z = 2, .name = kLid});
    cooker.addSteamAndSmoke({cooker.center().x, cooker.size().height * 0.8f}, 0.8f);
}

// The rice simmers in its water, which boils away until the rice is done and steams.
void boilRice(Station& cooker, float seconds) {
    cooker.part(kLid).run(
        repeat(sequence(rotateBy(kRattleSeconds, -kLidRattle), rotateBy(kRattleSeconds, kLidRattle)), kRattles));
    cooker.part(kRiceRaw).run(sequence(fadeTo(0, 255), delay(seconds * 0.5f), fadeOut(seconds * 0.5f)));
    cooker.part(kRiceReady).run(sequence(fadeTo(0, 0), delay(seconds * 0.4f), fadeIn(seconds * 0.6f)));
    cooker.startEmitter(kTagSteam);
}

void restCooker(Station& cooker) {
    cooker.stopEmitter(kTagSteam);
    anim::restMachine(cooker);
}

}  // namespace r35
