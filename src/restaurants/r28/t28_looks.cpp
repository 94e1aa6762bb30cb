#include "restaurants/r28/t28_looks.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r28 {

namespace {

constexpr const char* kFlame = "Flame";
constexpr const char* kJug = "Jug";
constexpr const char* kOil = "Oil";
constexpr const char* kRawDal = "RawDal";
constexpr const char* kReadyDal = "ReadyDal";
constexpr const char* kSplash = "Splash";
constexpr const char* kSurface = "Surface";

// What simmers turns over in loops of frames, a tenth of a second each: the dal while it cooks; the rabdi, the thandai
// and the kadai's ghee all the time.
struct FrameLoop {
    const char* pattern;
    int last;
};
constexpr float kFrameSeconds = 0.1f;
constexpr FrameLoop kRawDalLoop{"T28_DalRaw%d.png", 31};
constexpr FrameLoop kReadyDalLoop{"T28_DalReady%d.png", 11};
constexpr FrameLoop kRabdiLoop{"T28_RabdiSurface%d.png", 31};
constexpr FrameLoop kThandaiLoop{"T28_ThandaiSwirl%d.png", 15};
constexpr FrameLoop kKadaiOilLoop{"T28_KadaiOil%d.png", 11};

Action looping(const FrameLoop& loop) {
    return forever(decor::frames(loop.pattern, 1, loop.last, kFrameSeconds));
}

// Food that trembles in the heat: every 0.2 s it sets off for a point up to half a point from its place.
void tremble(Part& food) {
    constexpr float kEvery = 0.2f;
    decor::bob(food, kEvery, kEvery, {0.5f, 0.5f}, 0);
}

// Small bubbles rise through the kadai's ghee all the time, and big ones while the malpua fries.
constexpr int kTagSimmer = 1212;
constexpr int kTagBubbles = 1211;

// The raw lentils show for this share of the cooking and fade over the next; the dal fades in a little earlier.
constexpr float kRawDalShare = 0.5f;
constexpr float kReadyDalShare = 0.4f;
constexpr float kDalFadeShare = 0.4f;

// The jug dips into the pot for the first share of the run, and then pours into the glasses; it turns about its own
// middle, which stands here on the maker's canvas.
// The way the jug stirs, from its place and back to it; drawn at this size.
constexpr Vec2 kStirPath[] = {{0, -12},  {-4, -25}, {-15, -27}, {-27, -31}, {-36, -30}, {-46, -25}, {-57, -16},
                              {-58, -5}, {-53, 3},  {-39, 6},   {-28, 10},  {-17, 6},   {-7, 1},    {0, 0}};
constexpr float kStirScale = 0.6f;
constexpr Vec2 kMakerCanvas{110, 120};
constexpr Vec2 kJugPivot{79, 90};
// The jug full at rest, and empty while it pours, with what is left in it shown as a picture of its own: the thandai,
// drawn on the jug's canvas, which sinks to the middle of its floor, here.
constexpr const char* kJugFull = "T28_ThandaiMaker2.png";
constexpr const char* kJugEmpty = "T28_ThandaiMaker3.png";
constexpr const char* kJugThandai = "JugThandai";
constexpr Vec2 kThandaiFloor{79, 74};
// Where the stream leaves the jug, on its canvas, and the height of the thandai's surface in the pot, on the maker's.
constexpr Vec2 kJugSpout{60.4f, 108};
constexpr float kPotSurface = 61;
// The shares of the run that the jug takes to lift out of the pot, to lean and to come back; it lifts so far and leans
// so far.
constexpr float kJugLifts = 0.1f;
constexpr float kJugLeans = 0.2f;
constexpr float kJugComesBack = 0.2f;
constexpr Vec2 kJugLift{0, 80};
constexpr float kJugTip = -30;
// The thandai in the jug waits this share of the run once it lifts, then sinks over this share, to this share of its
// width and height.
constexpr float kThandaiSinksAfter = 0.15f;
constexpr float kThandaiSinks = 0.15f;
constexpr Vec2 kThandaiSunk{0.5f, 0.2f};

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T28_Bg.png", kScreenCenter);
    decor::sway(kitchen.addBackdrop("T28_Garland.png", {568, 600}, 2), 1.5f, 2.5f);
    // Beyond the edges of the narrowest screen, behind the customers.
    decor::besideTheScreen(kitchen.addBackdrop("T28_PowderStall.png", {}, 1), true, 385);
    decor::besideTheScreen(decor::mirrored(kitchen.addBackdrop("T28_PowderStall.png", {}, 1)), false, 385);
    kitchen.addScenery("T28_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter that only wide screens show.
    decor::besideTheScreen(kitchen.addScenery("T28_HoliBucket.png", {}, 2), true, 120);
    decor::besideTheScreen(kitchen.addScenery("T28_SweetStool.png", {}, 2), false, 120);
}

const PartRows kTawaParts{
    {"T28_Tawa2.png", {.tag = kTagRaw}},
    {"T28_Tawa3.png", {.tag = kTagCooked}},
    {"T28_Tawa4.png", {.tag = kTagBurnt}},
};

void dressTawa(Station& tawa) {
    tawa.addSteamAndSmoke({58, 45}, 0.8f);
}

// The dough slides onto the tawa turning flat in seven hundredths of the time and shimmers there from eight; it browns
// from under half the time to three quarters, while the cooked thepla comes in from three tenths to seven.
void cookThepla(Station& tawa, float seconds) {
    const float slides = seconds * 0.07f;
    const auto shimmer = [](Node& self) { decor::bob(self, 0.2f, 0.2f, {0.5f, 0.5f}, 0); };
    anim::brownOver(tawa, seconds, {.rawFrom = 0.47f, .rawFor = 0.3f, .cookedFrom = 0.3f, .cookedFor = 0.4f});
    for (Part* raw : tawa.parts(kTagRaw)) {
        const Vec2 home = raw->position();
        raw->setPosition(home + Vec2{-30, 30});
        raw->setRotation(-50);
        raw->run(together(moveTo(slides, home), rotateTo(slides, 0)));
    }
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* thepla : tawa.parts(tag)) thepla->run(sequence(delay(seconds * 0.08f), callWith(shimmer)));
    }
}

// The dal lies under the chilly and the curd, which keeps its dollops on top of their shadow. The dal grows from its
// left end and the chilly from its foot.
const PartRows kTheplaPlateParts{
    {"T28_TheplaPlate2.png", {.tag = kTheplaLayer}},
    {"T28_TheplaPlate3.png", {.tag = kDalLayer, .anchor = {0.2, 0.38}}},
    {"T28_TheplaPlate4.png", {.tag = kChillyLayer, .anchor = {0.4, 0.2}}},
    {"T28_TheplaPlate%d.png", 5, 6, {.tag = kCurdLayer, .z = 2}},
    {"T28_TheplaPlate7.png", {.tag = kCurdLayer, .name = kCurdShadow}},
};

// The curd's shadow on the thepla shows faintly 0.12 s after the tap and darkens in over half a second, while the
// dollops rise and settle.
void shadeCurd(Station& plate) {
    TapEffect(&plate);
    Part& shadow = plate.part(kCurdShadow);
    if (!plate.holds(kCurdLayer) || !shadow.isActing()) return;
    shadow.restart();
    shadow.setVisible(false);
    shadow.setOpacity(0);
    shadow.run(sequence(delay(kShadowWait), show(), fadeIn(kShadowFades)));
}

const PartRows kDalMakerParts{
    {"T28_DalRaw1.png", {.hidden = true, .name = kRawDal}},
    {"T28_DalReady1.png", {.hidden = true, .name = kReadyDal}},
};

void dressDalMaker(Station& maker) {
    maker.addPart("T28_DalMaker2.png", {.hidden = true, .name = kFlame});
    maker.addSteamAndSmoke({115, 85});
}

// Over its flame the watery lentils turn over and thicken into dal.
void boilDal(Station& maker, float seconds) {
    Part& raw = maker.part(kRawDal);
    raw.run(looping(kRawDalLoop));
    raw.run(sequence(show(), fadeIn(0), delay(seconds * kRawDalShare), fadeOut(seconds * kDalFadeShare), hide()));
    Part& ready = maker.part(kReadyDal);
    ready.setOpacity(0);
    ready.run(looping(kReadyDalLoop));
    ready.run(sequence(show(), delay(seconds * kReadyDalShare), fadeIn(seconds * kDalFadeShare)));
    maker.part(kFlame).run(sequence(show(), forever(scaleTo(0.1f, 1.05f, 0.95f), scaleTo(0.1f, 1)), delay(seconds)));
    maker.part(kFlame).run(sequence(delay(seconds), hide()));
}

const PartRows kThandaiMakerParts{
    {"T28_ThandaiSwirl1.png", {.name = kSurface, .idles = true}},
    {kJugFull,
     {.at = kJugPivot,
      .anchor = {kJugPivot.x / kMakerCanvas.x, kJugPivot.y / kMakerCanvas.y},
      .byAnchor = true,
      .name = kJug}},
};

void dressThandaiMaker(Station& maker) {
    maker.part(kSurface).run(looping(kThandaiLoop));
    Part& jug = maker.part(kJug);
    jug.addPart("T28_ThandaiStream.png", anim::hangingStream(kJugSpout, 0, kStreamPart));
    jug.addPart("T28_ThandaiMaker4.png",
                {.at = kThandaiFloor,
                 .anchor = {kThandaiFloor.x / kMakerCanvas.x, kThandaiFloor.y / kMakerCanvas.y},
                 .byAnchor = true,
                 .z = 2,
                 .hidden = true,
                 .name = kJugThandai});
}

// Before it pours, the jug goes down into the pot and stirs once round it, to the left and back, over the first share
// of the run. Then it lifts 80 points straight up out of the pot over a tenth of the run, leans 30 degrees to the left
// over a fifth, and comes back down upright over the last fifth. Its stream falls straight from the spout into the pot
// while it leans, and the thandai left in it sinks to its floor and is gone as it comes upright again.
void pourThandai(Station& maker, float seconds) {
    Part& jug = maker.part(kJug);
    const float step = seconds * kDipShare / static_cast<float>(std::size(kStirPath));
    std::vector<Action> stir;
    for (Vec2 way : kStirPath) stir.push_back(moveTo(step, kJugPivot + way * kStirScale));
    const float pour = seconds * (1 - kDipShare);
    stir.push_back(call([&jug] { jug.setPicture(kJugEmpty); }));
    stir.push_back(anim::tiltPour(
        kJugPivot, pour,
        {.to = kJugLift, .tipBy = kJugTip, .edge = seconds * kJugLifts, .back = seconds * kJugComesBack}));
    jug.run(sequence(std::move(stir)));

    Part& left = jug.part(kJugThandai);
    left.restart();
    left.setVisible(false);
    left.run(sequence(delay(seconds * kDipShare), show(), delay(seconds * kThandaiSinksAfter),
                      scaleTo(seconds * kThandaiSinks, kThandaiSunk.x, kThandaiSunk.y), hide()));

    // The stream hangs straight down from the spout, turning back as the jug leans, and reaches the thandai's surface.
    Part& stream = jug.part(kStreamPart);
    stream.restart();
    stream.setVisible(false);
    const float leaning = seconds * kJugLeans;
    const float surface = kPotSurface;
    Action hang = tween(leaning, [&jug, surface](Node& node, float) {
        node.setRotation(-jug.rotation());
        const float spoutY = jug.toParent().apply(kJugSpout).y;
        node.setScale(1, std::max(spoutY - surface, 0.f) / node.height());
    });
    stream.run(sequence(delay(seconds * (kDipShare + kJugLifts)), show(), std::move(hang), hide()));
}

// The jug is full and upright in the pot again, and its stream gone.
void restThandaiMaker(Station& maker) {
    Part& jug = maker.part(kJug);
    jug.setPicture(kJugFull);
    anim::rest(jug.parts());
}

// As the pour ends every glass it filled grows from nothing to its size with a spring, 0.08 s after the glass before
// it.
void settleGlass(Station& glass) {
    const float own = glass.slot().scale;
    anim::standStill(glass);
    glass.setScale(0);
    glass.run(sequence(delay(kGlassStagger * static_cast<float>(glass.getIndex())),
                       scaleTo(kGlassGrows, own).eased(Ease::BackOut)));
}

const PartRows kGlassParts{
    {"T28_ThandaiGlass2.png", {.tag = kThandaiLayer, .fills = true}},
    {"T28_ThandaiGlass3.png", {.tag = kRoseLayer}},
    {"T28_ThandaiGlass4.png", {.tag = kRoseLayer}},
};

// Each handful of petals drops into the glass from a height of its own, full size at once, 0.02 s after the one
// before it; the glass squashes under them.
void dropPetals(Station& glass) {
    TapEffect(&glass);
    Entrance petals = kPetalsIn;
    for (Part* handful : glass.parts(kRoseLayer)) {
        petals.from = {0, static_cast<float>(lookInt(kPetalsLowest, kPetalsHighest))};
        anim::enter({handful}, petals);
        petals.wait += petals.stagger;
    }
}

const PartRows kKhichdiPanParts{
    {"T28_KhichdiPan2.png", {.hidden = true, .name = "Raw"}},
    {"T28_KhichdiPan3.png", {.hidden = true, .name = "Done"}},
};

void dressKhichdiPan(Station& pan) {
    pan.addSteamAndSmoke({75, 55}, 0.7f);
}

// The rice and lentils turn into khichdi as they simmer: the khichdi fades in over them from a fifth of the time to
// three fifths, and the raw grains tremble in the pan until they are gone.
void cookKhichdi(Station& pan, float seconds) {
    Part& raw = pan.part("Raw");
    raw.run(sequence(show(), fadeIn(0), delay(seconds * 0.4f), fadeOut(seconds * 0.3f), hide()));
    tremble(raw);
    Part& done = pan.part("Done");
    done.setOpacity(0);
    done.run(sequence(delay(seconds * 0.2f), show(), fadeIn(seconds * 0.4f), delay(seconds * 0.4f), hide()));
}

// The cucumber slices come one after another, and so do the gatta pieces, the fourth before the third; each topping's
// garnish comes after its pieces. The khichdi swells about a point low in its heap, so that it stays in its plate.
const PartRows kKhichdiPlateParts{
    {"T28_KhichdiPlate2.png", {.tag = kKhichdiLayer, .anchor = {0.5, 0.25}}},
    {"T28_KhichdiPlate%d.png", 3, 6, {.tag = kCucumberLayer}},
    {"T28_KhichdiPlate11.png", {.tag = kCucumberLayer, .name = kCucumberGarnish}},
    {"T28_KhichdiPlate7.png", {.tag = kGattaLayer}},
    {"T28_KhichdiPlate8.png", {.tag = kGattaLayer}},
    {"T28_KhichdiPlate10.png", {.tag = kGattaLayer}},
    {"T28_KhichdiPlate9.png", {.tag = kGattaLayer}},
    {"T28_KhichdiPlate12.png", {.tag = kGattaLayer, .name = kGattaGarnish}},
};

// A topping's garnish shows, whole and in its place, 0.44 s after its pieces start to come.
void garnishKhichdi(Station& plate) {
    TapEffect(&plate);
    for (auto [layer, garnish] : {std::pair{kCucumberLayer, kCucumberGarnish}, std::pair{kGattaLayer, kGattaGarnish}}) {
        if (plate.holds(layer)) anim::enter({&plate.part(garnish)}, {.wait = kGarnishWait});
    }
}

const PartRows kKadaiParts{
    {"T28_KadaiOil1.png", {.name = kOil, .idles = true}},
    {"T28_Kadai3.png", {.tag = kTagRaw, .hidden = true}},
    {"T28_Kadai2.png", {.tag = kTagCooked, .hidden = true}},
    {"T28_Kadai4.png", {.hidden = true, .name = kSplash}},
};

void dressKadai(Station& kadai) {
    kadai.part(kOil).run(looping(kKadaiOilLoop));
    kadai.addSteamAndSmoke({85, 60});
    kadai.addEmitter("CMNBubbleMin.plist", {.tag = kTagSimmer, .at = {65, 49}, .z = 1, .running = true});
    kadai.addEmitter("CMNBubbleMax.plist", {.tag = kTagBubbles, .at = {65, 49}, .z = 1});
}

// The batter lands in the bubbling ghee with a splash that settles over the first half of the run, as the batter
// swells; it browns over the second half, trembling all the while.
void fryMalpua(Station& kadai, float seconds) {
    kadai.startEmitter(kTagBubbles);
    Part& splash = kadai.part(kSplash);
    splash.restart();
    splash.run(sequence(fadeOut(seconds * 0.5f), hide()));
    for (Part* raw : kadai.parts(kTagRaw)) {
        raw->restart();
        raw->setScale(0.8f);
        raw->run(scaleTo(seconds * 0.5f, 1));
        raw->run(sequence(delay(seconds * 0.5f), fadeOut(seconds * 0.4f), hide()));
        tremble(*raw);
    }
    for (Part* cooked : kadai.parts(kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->run(sequence(delay(seconds * 0.5f), fadeIn(seconds * 0.3f)));
        tremble(*cooked);
    }
}

void restKadai(Station& kadai) {
    kadai.stopEmitter(kTagBubbles);
    anim::restMachine(kadai);
}

const PartRows kRabdiParts{
    {"T28_RabdiSurface1.png", {.name = kSurface, .idles = true}},
    {"T28_Rabdi2.png"},
};

void dressRabdi(Station& rabdi) {
    rabdi.part(kSurface).run(looping(kRabdiLoop));
}

const PartRows kMalpuaPlateParts{
    {"T28_MalpuaPlate2.png", {.tag = kMalpuaLayer}},
    {"T28_MalpuaPlate3.png", {.tag = kRabdiLayer}},
};

}  // namespace r28
