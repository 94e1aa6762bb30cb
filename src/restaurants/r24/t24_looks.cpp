#include "restaurants/r24/t24_looks.h"

#include <algorithm>
#include <iterator>

#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/kitchen_utils.h"
#include "widgets/screen.h"

using namespace engine;

namespace r24 {

namespace {

constexpr const char* kStream = "Stream";
// The bubbles in a full glass of juice, and those that rise in a pan's oil while it fries.
constexpr int kTagFizz = 1211;
constexpr int kTagBigBubbles = 1212;
constexpr int kTagSmallBubbles = 1213;
constexpr int kTagPour = 1214;
constexpr const char* kBigBubbles = "CMNBubbleMax.plist";
constexpr const char* kSmallBubbles = "CMNBubbleMin.plist";

// The stream runs from the moment the tap opens until 0.2 s before the run ends; the juice rises in the glass from
// two tenths of the run to its end.
constexpr float kStreamStopsBefore = 0.2f;
constexpr float kRiseWait = 0.2f;
constexpr float kRiseShare = 0.8f;
// The kennel's lamp is lit this long and dark as long.
constexpr float kBlinkSeconds = 0.25f;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T24_Bg.png", kScreenCenter);
    kitchen.addScenery("T24_Counter.png", kScreenCenter, 1);
    // On the end of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T24_DogBowls.png", {}, 2), false, 118);
    // The lamp on the kennel at the far left blinks. The kennel stands under the lamp, where the lamp hangs, and shows
    // only where the window holds it whole; the lamp goes with it.
    MSSprite& kennel = decor::onlyWhereWhole(kitchen.addScenery("T24_Kennel.png", {-90, 312}, 2));
    decor::belongsTo(kitchen.addScenery("T24_KennelLight.png", {-90, 363}, 2), kennel)
        .run(forever(delay(kBlinkSeconds), hide(), delay(kBlinkSeconds), show()));
}

constexpr const char* kStock = "Stock";
constexpr const char* kCutletShadow = "CutletShadow";
constexpr const char* kPatty = "Patty";
constexpr const char* kSpatula = "Spatula";
constexpr const char* kShaper = "Shaper";

// Three patties lie stacked at the left, back to front.
const PartRows kHashBrownTrayParts{
    {"T24_HashBrownTray6.png", {.name = kStock}},
    {"T24_HashBrownTray2.png", {.name = kStock}},
    {"T24_HashBrownTray7.png", {.name = kStock}},
    {"T24_HashBrownTray3.png", {.anchor = {0.71f, 0.48f}, .name = kPatty}},
    {"T24_HashBrownTray4.png", {.name = kSpatula}},
    {"T24_HashBrownTray5.png", {.hidden = true, .name = kShaper}},
};

// The tray opens with no patty in its shaping place: the first helping's shaping brings one.
void dressHashBrownTray(Station& tray) {
    tray.part(kPatty).setScale(0);
}

// A helping taken, the stacked patties, the next patty and the spatula hop one after another; then the spatula is
// picked up and pats the next patty into shape as it swells back to its size, 2.2 s from 0.35 s in, and lies down
// again.
void shapeHashBrown(Station& tray) {
    Part& patty = tray.part(kPatty);
    Part& spatula = tray.part(kSpatula);
    patty.rest();
    spatula.rest();
    Parts hopping = tray.parts(kStock);
    hopping.push_back(&patty);
    hopping.push_back(&spatula);
    anim::hop(hopping, {.height = 35, .seconds = 0.18f, .stagger = 0.014f});
    patty.setScale(0.6f);
    patty.run(sequence(delay(0.55f), scaleTo(1.8f, 1)));
    spatula.run(sequence(delay(0.35f), hide(), delay(2.2f), show()));
    Part& shaper = tray.part(kShaper);
    shaper.rest();
    const Vec2 home = shaper.position();
    const auto to = [home](float seconds, Vec2 by) { return moveTo(seconds, home + by); };
    shaper.setRotation(104);
    shaper.run(sequence(delay(0.35f), show(), rotateTo(0.2f, 0), to(0.2f, {12, 12}), to(0.4f, {-12, -12}),
                        to(0.4f, {12, 12}), to(0.4f, {-17, -12}), to(0.4f, {12, 12}), to(0.2f, {}), hide()));
}

// The hash brown fries in two halves, each with its raw, cooked and burnt look.
const PartRows kHashBrownPanParts{
    {"T24_HashBrownPan2.png", {.tag = kTagRaw}},    {"T24_HashBrownPan6.png", {.tag = kTagRaw}},
    {"T24_HashBrownPan3.png", {.tag = kTagCooked}}, {"T24_HashBrownPan7.png", {.tag = kTagCooked}},
    {"T24_HashBrownPan4.png", {.tag = kTagBurnt}},  {"T24_HashBrownPan8.png", {.tag = kTagBurnt}},
};

// Small bubbles rise in the shimmering oil from the start, under the food, `rise` points above its middle.
void bubbleInOil(Part& oil, float rise) {
    decor::addParticles(decor::window(oil, oil.pictureName(), oil.size().center(), 1), kSmallBubbles,
                        oil.size().center() + Vec2{0, rise})
        .setScale(0.8f);
}

// The oil in both kinds of pan shimmers from the start, a frame every 0.075 s, and big bubbles rise in it while food
// fries. Over a hash brown small bubbles rise too, from the moment it goes in until the pan is emptied.
void dressHashBrownPan(Station& pan) {
    bubbleInOil(decor::simmer(pan, "T24_HashBrownPanOil%d.png", 11, 0.075f), 7);
    pan.addEmitter(kBigBubbles, {.tag = kTagBigBubbles, .at = pan.center() + Vec2{0, 7}, .z = 1, .scale = 0.8f});
    pan.addEmitter(kSmallBubbles, {.tag = kTagSmallBubbles, .at = pan.center() + Vec2{0, 7}, .z = 1, .scale = 0.8f});
    pan.addPart("T24_HashBrownPan5.png", {.z = 2});
    pan.addSteamAndSmoke({60, 62}, 0.8f);
}

namespace {

// The food drops into the oil, squashes as it lands and swells back to its size while it fries, the raw look fading
// into the cooked one over the whole time; both jiggle in the oil every 0.3 s until they leave the pan. The big bubbles
// rise until the food is done.
void fryIn(Station& pan, float seconds, Vec2 drop, float fromScale) {
    constexpr float kLanding = 0.2f;
    anim::brownOver(pan, seconds, {.rawFrom = 0, .rawFor = 1});
    anim::emitFor(pan, kTagBigBubbles, 0, seconds);
    float wait = 0;
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* food : pan.parts(tag)) {
            const Vec2 home = food->position();
            food->setPosition(home + drop);
            food->setScale(fromScale);
            food->setVisible(false);
            food->run(sequence(delay(wait), show(), together(moveTo(kLanding, home), scaleTo(kLanding, 0.7f)),
                               scaleTo(seconds, 1)));
            decor::every(*food, 0.3f, [home] { return moveTo(0.3f, home + Vec2{lookFloat(-1, 1), lookFloat(-1, 1)}); });
            if (tag == kTagRaw) wait += 0.03f;
        }
    }
}

}  // namespace

void fryHashBrown(Station& pan, float seconds) {
    pan.startEmitter(kTagSmallBubbles);
    fryIn(pan, seconds, {0, 30}, 1.2f);
}

void fryCutlet(Station& pan, float seconds) {
    fryIn(pan, seconds, {0, 25}, 1);
}

const PartRows kHashBrownPlateParts{
    {"T24_HashBrownPlate2.png", {.tag = kHashBrownLayer}},
    {"T24_HashBrownPlate%d.png", 9, 10, {.tag = kHashBrownLayer}},
    {"T24_HashBrownPlate3.png", {.tag = kBroccoliLayer}},
    {"T24_HashBrownPlate%d.png", 5, 8, {.tag = kBroccoliLayer}},
    {"T24_HashBrownPlate4.png", {.tag = kSauceLayer}},
};

const PartRows kCutletPanParts{
    {"T24_CutletPan2.png", {.tag = kTagRaw}},    {"T24_CutletPan%d.png", 6, 8, {.tag = kTagRaw}},
    {"T24_CutletPan3.png", {.tag = kTagCooked}}, {"T24_CutletPan%d.png", 9, 11, {.tag = kTagCooked}},
    {"T24_CutletPan4.png", {.tag = kTagBurnt}},  {"T24_CutletPan%d.png", 12, 14, {.tag = kTagBurnt}},
};

void dressCutletPan(Station& pan) {
    bubbleInOil(decor::simmer(pan, "T24_CutletPanOil%d.png", 11, 0.075f), 19);
    pan.addEmitter(kBigBubbles, {.tag = kTagBigBubbles, .at = pan.center() + Vec2{0, 19}, .z = 1, .scale = 0.9f});
    pan.addPart("T24_CutletPan5.png", {.z = 2});
    pan.addSteamAndSmoke(pan.center() + Vec2{0, 20}, 0.9f, 22);
}

const PartRows kCutletPlateParts{
    {"T24_CutletPlate2.png", {.tag = kRiceLayer}},
    {"T24_CutletPlate5.png", {.tag = kCutletLayer, .name = kCutletShadow}},
    {"T24_CutletPlate3.png", {.tag = kCutletLayer}},
    {"T24_CutletPlate%d.png", 6, 8, {.tag = kCutletLayer}},
    {"T24_CutletPlate4.png", {.tag = kEggLayer}},
};

// The plate takes the cutlet as it takes all food, and the cutlet's shadow fades in under it from 0.2 s, over a tenth.
void shadeCutlet(Station& plate) {
    plate.group().landed(plate);
    for (Part* shadow : plate.parts(kCutletShadow)) {
        shadow->restart();
        shadow->setOpacity(0);
        shadow->run(sequence(delay(0.2f), fadeIn(0.1f)));
    }
}

// The raw batter pops into the maker's window as it starts and bakes there, turning golden over the whole run, while
// steam rises from the maker; the raw look goes over the last tenth of it.
void dressMuffinMaker(Station& maker) {
    maker.addPart("T24_MuffinMaker2.png", {.tag = kTagRaw, .hidden = true});
    maker.addPart("T24_MuffinMaker3.png", {.tag = kTagCooked, .hidden = true});
    maker.addPart("T24_MuffinMaker4.png", {.z = 2});
    maker.addEmitter(kSteamFile, {.tag = kTagSteam, .at = {48, 64}, .scale = 0.58f});
}

void bakeMuffin(Station& maker, float seconds) {
    constexpr float kPopSeconds = 0.1f;
    TapEffect(&maker);
    maker.startEmitter(kTagSteam);
    anim::brownOver(maker, seconds, {.rawFrom = 0.9f, .rawFor = 0.1f, .cookedFrom = 0, .cookedFor = 1});
    Parts batter = maker.parts(kTagRaw);
    std::ranges::copy(maker.parts(kTagCooked), std::back_inserter(batter));
    anim::popIn(batter, kPopSeconds);
}

void restMuffinMaker(Station& maker) {
    maker.stopEmitter(kTagSteam);
    anim::restMachine(maker);
}

const PartRows kMuffinBasketParts{
    {"T24_MuffinBasket2.png", {.tag = kMuffinLayer}},
    {"T24_MuffinBasket3.png"},
};

void dressJuiceMachine(Station& machine) {
    machine.addPart("T24_JuiceTap2.png", {.at = {0, -56}, .z = -1, .hidden = true, .name = kStream});
}

// The tap stands beside its glass; to pour it turns about and swings its spout over the glass, and it turns back
// when the glass is full.
void pourJuice(Station& machine, float seconds) {
    constexpr float kSwing = 30;
    const float own = machine.slot().scale;
    machine.setScale(-own, own);
    machine.setPosition(machine.slot().at - Vec2{kSwing, 0});
    machine.part(kStream).run(anim::showFor(0, std::max(seconds - kStreamStopsBefore, 0.f)));
}

// The juice rises in the glass while the tap pours, until the end of the run, churning from the start in sixteen frames
// a tenth of a second each, and on while it stands; as it is full the slice drops onto the rim and the juice fizzes.
// Juice splashes into the glass until 0.2 s before the end, its splash narrowing to half from 0.6 of the time on.
void fillGlass(Station&, const std::vector<Station*>& glasses, float seconds) {
    for (Station* glass : glasses) {
        if (auto* pour = glass->child<engine::ParticleSystem>(kTagPour)) {
            pour->stopAllActions();
            pour->setScale(1);
            pour->setDuration(std::max(seconds - kStreamStopsBefore, 0.1f));
            pour->restart();
            pour->run(sequence(delay(0.6f * seconds), scaleTo(0.4f * seconds, 0.5f)));
        }
        for (Part* juice : glass->parts(kJuiceLayer)) {
            if (dynamic_cast<Fill*>(juice)) {
                juice->stopActionsBut(kLifeAction);
                decor::loopFrames(*juice, "T24_JuiceChurn%d.png", 1, 16, 0.1f);
                anim::rise({juice}, kRiseShare * seconds, kRiseWait * seconds);
                // Timed on the juice, so that the glass itself stays free to squash when it is served.
                juice->run(sequence(delay(seconds), call([glass] {
                                        glass->stopEmitter(kTagPour);
                                        glass->startEmitter(kTagFizz);
                                    })));
            } else {
                // Out of sight until the glass is full, when `dropSlice` brings it in.
                anim::enter({juice}, {.wait = seconds});
            }
        }
    }
}

// The full glass stands still as its slice drops onto the rim: no squash comes with the juice.
void dropSlice(Station& glass) {
    constexpr float kSliceDrop = 30;
    constexpr float kSliceSeconds = 0.2f;
    for (Part* slice : glass.parts(kJuiceLayer)) {
        if (!dynamic_cast<Fill*>(slice)) anim::enter({slice}, {.from = {0, kSliceDrop}, .seconds = kSliceSeconds});
    }
}

void dressGlass(Station& glass) {
    glass.addEmitter("KQ2T24_PrtclJuiceGlassBubble.plist", {.tag = kTagFizz, .at = {24, 24}, .z = 1});
    glass.addEmitter("KQ2T24_OrangeDrink_Pour.plist", {.tag = kTagPour, .at = {25, 70}, .z = 1});
}

const PartRows kGlassParts{
    {"T24_JuiceChurn1.png", {.tag = kJuiceLayer, .idles = true, .fills = true}},
    {"T24_JuiceGlass3.png", {.tag = kJuiceLayer}},
    {"T24_JuiceGlass4.png"},
};

}  // namespace r24
