#include "restaurants/r35/t35_looks.h"

#include <algorithm>

#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/screen.h"

using namespace engine;

namespace r35 {

namespace {

constexpr const char* kBaking = "Baking";
constexpr const char* kBaked = "Baked";
constexpr const char* kGlow = "Glow";
constexpr const char* kPestle = "Pestle";
constexpr const char* kSlice = "Slice";
constexpr int kFirstSlice = 4;
constexpr int kLastSlice = 7;
constexpr const char* kLid = "Lid";
constexpr const char* kRiceRaw = "RiceRaw";
constexpr const char* kRiceReady = "RiceReady";

// The loops of sizzling egg and steam; the rice simmers and steams in sixteen frames, a tenth of a second each, from
// the first as the boil starts.
constexpr int kSimmerFrames = 8;
constexpr int kRiceFrames = 16;
constexpr float kRiceFrameSeconds = 0.1f;

// A twentieth of the way into the bake the muffins pop up behind the door and then breathe, a hundredth smaller and
// back, 0.2 s each way, while the window glows down and up, 0.3 s each way. Over the whole bake the raw muffins fade
// into golden ones.
constexpr float kPopShare = 0.05f;
constexpr float kBreath = 0.99f;
constexpr float kBreathSeconds = 0.2f;
constexpr int kGlowHigh = 255;
constexpr int kGlowLow = 100;
constexpr float kGlowPulse = 0.3f;

// The pestle strikes as often as 0.3 s go into nine tenths of the run, from a twentieth of the way in: down in 0.1 s
// with a thud, still for 0.1 s, and up again a little past where it stood, under the ledge, in 0.2 s. The strokes
// still to come when the run ends are cut short there.
constexpr float kStrokeShare = 0.3f;
constexpr float kStrokeDown = 0.1f;
constexpr float kStrokeHold = 0.1f;
constexpr float kStrokeUp = 0.2f;
constexpr Vec2 kStrokeLow{15, -40};
constexpr Vec2 kStrokeHigh{-5, 8};
constexpr const char* kSoundPound = "OVEN DOOR_TRUCK 2.mp3";
constexpr Vec2 kSliceDrop{0, 20};
constexpr float kSliceHop = 5;
constexpr float kSliceStagger = 0.02f;
constexpr float kSlicePressed = 0.75f;
constexpr Vec2 kSlicePress{0, -10};

// The bowl stands on the stand about its own middle, which stands here on the mortar's canvas.
constexpr const char* kBowl = "Bowl";
constexpr Vec2 kMortarCanvas{110, 120};
constexpr Vec2 kBowlMiddle{55, 56};

// The egg lies this far from the middle of the pan's picture, which leaves room for the handle.
constexpr Vec2 kEggFromMiddle{11, 2};
// Big bubbles rise round the egg over the first half of its time in the pan.
constexpr int kTagBigBubbles = 1211;
// While the pan cooks, butter shines under the egg and spits over its edge, until the pan is emptied.
constexpr int kTagPanHeat = 1019;
static_assert(clearOfFoundationTags({kTagBigBubbles, kTagPanHeat}));
constexpr float kBubblesShare = 0.5f;
// The steak lies this far above the middle of the grill's picture.
constexpr float kSteakAboveMiddle = 16;

// The lid leans against the cooker's rim, turned up on its edge about its own middle, until a boil starts: then it
// swings down onto the pot in a twentieth of the time, and the steam rises from under it.
constexpr Vec2 kCookerCanvas{112, 104};
constexpr Vec2 kLidLeaning{90, 64};
constexpr Vec2 kLidOnThePot{50, 68};
constexpr float kLidTurn = -68;
constexpr float kLidShare = 0.05f;

// The steak grows onto the bars in a twentieth of the time, where the steam starts; it browns from three tenths of the
// way in over four tenths, and its raw look is gone from seven tenths over two.
constexpr anim::Browning kSearing{.rawFrom = 0.7f, .rawFor = 0.2f, .cookedFrom = 0.3f, .cookedFor = 0.4f};
constexpr float kSteakLandsShare = 0.05f;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T35_Bg.png", kScreenCenter);
    decor::sway(kitchen.addBackdrop("T35_Lanterns.png", {568, 600}, 2), 1.5f, 3);
    kitchen.addScenery("T35_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T35_FigCrate.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T35_StoolFlask.png", {}, 2), false, 118);
}

void addJuiceTop(Kitchen& kitchen) {
    kitchen.addScenery("T35_JuiceTop.png", {173, 240.5f}, 1);
}

void addOmeletteTop(Kitchen& kitchen) {
    kitchen.addScenery("T35_OmeletteTop.png", {506, 243}, 1);
}

void addSteakTop(Kitchen& kitchen) {
    kitchen.addScenery("T35_SteakTop.png", {918, 243}, 1);
}

const PartRows kMuffinPlateParts{
    {"T35_MuffinPlate2.png", {.tag = kMuffinLayer}},
};

void dressOven(Station& oven) {
    oven.addPart("T35_MuffinOven2.png", {.hidden = true, .name = kBaking});
    oven.addPart("T35_MuffinOven4.png", {.opacity = 0, .hidden = true, .name = kBaked});
    // The window first lights up full; a bake leaves it dark, and the next one lights it from there.
    oven.addPart("T35_MuffinOven3.png", {.hidden = true, .name = kGlow});
    oven.addEmitter("RE_KQ2_T35OvenSteam.plist", {.tag = kTagSteam, .at = {oven.center().x, oven.size().height}});
}

// The door shuts on the muffins, which breathe behind the glass while the heat glows.
void bakeMuffins(Station& oven, float seconds) {
    playSound("OVEN DOOR_TRUCK 2.mp3");
    const float pop = seconds * kPopShare;
    for (const auto& [name, to] : {std::pair{kBaking, 0}, std::pair{kBaked, 255}}) {
        Part& muffins = oven.part(name);
        muffins.run(sequence(show(), scaleTo(0, 0), scaleTo(pop, 1).eased(Ease::BackOut),
                             forever(scaleTo(kBreathSeconds, kBreath), scaleTo(kBreathSeconds, 1))));
        muffins.run(fadeTo(seconds, to));
    }
    // The heat glows down and up from the moment the door shuts, and shows once the muffins are up.
    Part& glow = oven.part(kGlow);
    glow.setVisible(false);
    glow.run(sequence(delay(pop), show()));
    glow.run(forever(fadeTo(kGlowPulse, kGlowLow), fadeTo(kGlowPulse, kGlowHigh)));
    anim::steamFrom(oven, pop);
}

void muffinsOut(Station& oven) {
    anim::restMachine(oven);
    oven.part(kGlow).setOpacity(0);
}

const PartRows kGlassParts{
    {"T35_Glass2.png", {.tag = kJuiceLayer, .fills = true}},
    {"T35_Glass3.png", {.tag = kJuiceLayer, .name = kGarnish}},
};

// The bowl stands on the stand, and the pestle in the bowl; the cucumber slices come into the bowl with each run.
void dressMortar(Station& mortar) {
    Part& bowl =
        mortar.addPart("T35_Mortar3.png", {.at = kBowlMiddle,
                                           .anchor = {kBowlMiddle.x / kMortarCanvas.x, kBowlMiddle.y / kMortarCanvas.y},
                                           .byAnchor = true,
                                           .name = kBowl});
    bowl.addParts("T35_Mortar%d.png", kFirstSlice, kLastSlice, {.hidden = true, .name = kSlice});
    bowl.addPart("T35_Mortar2.png", {.z = 2, .name = kPestle});
}

// The pestle pounds the slices down while they shrink into pulp, all through the run.
void pound(Station& mortar, float seconds) {
    const auto strokes = static_cast<std::uint32_t>(static_cast<double>(seconds) * 0.9 / kStrokeShare);
    Part& bowl = mortar.part(kBowl);
    Part& pestle = bowl.part(kPestle);
    if (strokes > 0) {
        const Vec2 home = pestle.position();
        pestle.run(
            sequence(delay(seconds * 0.05f),
                     repeat(sequence(moveTo(kStrokeDown, home + kStrokeLow), call([] { playSound(kSoundPound); }),
                                     delay(kStrokeHold), moveTo(kStrokeUp, home + kStrokeHigh)),
                            strokes)));
    }
    // The slices drop into the bowl one after another, 0.02 s apart, each with a little hop from 20 points up over a
    // twentieth of the run; a tenth of the run later the pestle presses each down 10 points to three quarters of its
    // size over a fifth of it, and it fades into the pulp over a tenth.
    int turn = 0;
    for (Part* slice : bowl.parts(std::string_view(kSlice))) {
        slice->rest();
        const Vec2 home = slice->position();
        slice->setPosition(home + kSliceDrop);
        slice->run(sequence(delay(kSliceStagger * static_cast<float>(turn++)), show(),
                            jumpTo(0.05f * seconds, home, kSliceHop), delay(0.1f * seconds),
                            together(scaleTo(0.2f * seconds, kSlicePressed), moveBy(0.2f * seconds, kSlicePress)),
                            fadeOut(0.1f * seconds)));
    }
}

// The strokes still to come and the slices' pulp stop as the run ends.
void restMortar(Station& mortar) {
    anim::rest(mortar.part(kBowl).parts());
}

// The omelette lies folded on its plate; strawberries go beside it and the cream on top.
const PartRows kOmelettePlateParts{
    {"T35_OmelettePlate2.png", {.tag = kOmeletteLayer}},
    {"T35_OmelettePlate3.png", {.tag = kStrawberryLayer}},
    {"T35_OmelettePlate4.png", {.tag = kCreamLayer}},
};

const PartRows kPanParts{
    {"T35_Pan5.png", {.tag = kTagPanHeat}}, {"T35_Pan2.png", {.tag = kTagRaw, .idles = true}},
    {"T35_Pan3.png", {.tag = kTagCooked}},  {"T35_Pan4.png", {.tag = kTagBurnt}},
    {"T35_Pan6.png", {.tag = kTagPanHeat}},
};

// The egg bubbles as it sets; small bubbles rise in the pan all the while.
void dressPan(Station& pan) {
    decor::loopFrames(pan.part(kTagRaw), "T35_EggSet%d.png", 1, kSimmerFrames, 0.1f);
    pan.addEmitter("CMNBubbleMin.plist", {.at = pan.center() + kEggFromMiddle, .scale = 0.6f, .running = true});
    pan.addEmitter("CMNBubbleMax.plist", {.tag = kTagBigBubbles, .at = pan.center() + kEggFromMiddle, .scale = 0.6f});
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
    // A puff of steam rises as the steak lands.
    grill.addEmitter("CMNSteamStart.plist", {.tag = kTagSteam, .at = coals, .scale = 0.8f});
    grill.addEmitter(kSmokeFile, {.tag = kTagSmoke, .at = coals, .scale = 0.8f});
}

// The steak lands on the bars and browns there.
void searSteak(Station& grill, float seconds) {
    anim::brownOver(grill, seconds, kSearing);
    anim::popIn(grill.parts(kTagRaw), seconds * kSteakLandsShare);
    anim::steamFrom(grill, seconds * kSteakLandsShare);
}

// The egg sets from three tenths of the way in over four, and its raw look is gone from four tenths over three; big
// bubbles rise round it over the first half.
void fryOmelette(Station& pan, float seconds) {
    for (Part* heat : pan.parts(kTagPanHeat)) heat->restart();
    anim::brownOver(pan, seconds, {.rawFrom = 0.4f, .rawFor = 0.3f, .cookedFrom = 0.3f, .cookedFor = 0.4f});
    anim::emitFor(pan, kTagBigBubbles, 0, seconds * kBubblesShare);
}

// The open pot shows the rice: it simmers in its water and then steams, dry and white.
void dressCooker(Station& cooker) {
    cooker.addPart("T35_RiceRaw1.png", {.opacity = 0, .name = kRiceRaw});
    cooker.addPart("T35_RiceReady1.png", {.opacity = 0, .name = kRiceReady});
    cooker.addPart("T35_RiceCooker2.png", {.at = kLidLeaning,
                                           .anchor = {kLidLeaning.x / kCookerCanvas.x, kLidLeaning.y / kCookerCanvas.y},
                                           .byAnchor = true,
                                           .z = 2,
                                           .name = kLid});
    cooker.addEmitter("RE_KQ2_T35RCookerSteam.plist",
                      {.tag = kTagSteam, .at = {cooker.center().x, cooker.size().height * 0.8f}});
}

// The lid goes on, and under it the rice takes in its water over the whole boil while the steam rises.
void boilRice(Station& cooker, float seconds) {
    const float closing = seconds * kLidShare;
    cooker.part(kLid).run(together(moveTo(closing, kLidOnThePot), rotateTo(closing, kLidTurn)));
    Part& raw = cooker.part(kRiceRaw);
    raw.rest();
    decor::loopFrames(raw, "T35_RiceRaw%d.png", 1, kRiceFrames, kRiceFrameSeconds);
    raw.run(sequence(fadeTo(0, 255), fadeOut(seconds)));
    Part& ready = cooker.part(kRiceReady);
    ready.rest();
    decor::loopFrames(ready, "T35_RiceReady%d.png", 1, kRiceFrames, kRiceFrameSeconds);
    ready.run(sequence(fadeTo(0, 0), fadeIn(seconds)));
    anim::steamFrom(cooker, closing);
}

// A bowl that is being shown off as new keeps its show, which ends with the bowl at its size. Every bowl the rice
// fills hops at once; they squash up from nothing in turn.
void fillBowl(Station& bowl) {
    static const Hook popUp = anim::popUp({.hopsAtOnce = true});
    if (!bowl.isActing()) popUp(bowl);
}

void restCooker(Station& cooker) {
    cooker.stopEmitter(kTagSteam);
    anim::restMachine(cooker);
}

}  // namespace r35
