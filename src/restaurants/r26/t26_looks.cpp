#include "restaurants/r26/t26_looks.h"

#include <utility>

#include "engine/core/format.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r26 {

namespace {

constexpr const char* kDoor = "Door";
constexpr const char* kGlow = "Glow";
constexpr const char* kKnife = "Knife";
constexpr const char* kSlices = "Slices";
constexpr const char* kCut = "Cut";
// Where the raw steak comes from as it is laid on the grill, and how it is turned there.
constexpr Vec2 kSteakDrop{0, 50};
constexpr float kSteakDropTurn = -50;
// The snowflakes in the fridge, and the flour over the dough.
constexpr int kTagSnow = 1207;
constexpr int kTagFlour = 1207;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T26_Bg.png", kScreenCenter);
    kitchen.addScenery("T26_Counter.png", kScreenCenter, 1);
    // On the end of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T26_Saddle.png", {}, 2), false, 118);
    // The lantern on the counter's far left blinks.
    decor::loopFrames(decor::mirrored(kitchen.addScenery("T26_Lantern1.png", {-40, 350}, 2)), "T26_Lantern%d.png", 1, 2,
                      0.5f);
}

// Each family's worktop comes with the family.
void addPieTop(Kitchen& kitchen) {
    kitchen.addScenery("T26_PieTop.png", {170, 239}, 1);
}

void addSteakTop(Kitchen& kitchen) {
    kitchen.addScenery("T26_SteakTop.png", {393, 239}, 1);
    kitchen.addScenery("T26_Griller.png", {540, 252}, 2);
}

void addTacosTop(Kitchen& kitchen) {
    kitchen.addScenery("T26_TacosTop.png", {745, 239}, 1);
}

void addDrinksTop(Kitchen& kitchen) {
    kitchen.addScenery("T26_DrinksTop.png", {1002, 250}, 1);
}

// Flour puffs up from the dough each time a pie is taken, and the rest of the dough hops.
void dressRawPie(Station& dough) {
    dough.addEmitter("T26_DoughParticle.plist",
                     {.tag = kTagFlour, .at = dough.center() + Vec2{0, 10}, .z = 1, .scale = 1.3f});
}

void takePie(Station& dough) {
    anim::hop(dough.parts(), {.height = 25, .seconds = 0.2f, .stagger = 0.02f});
    dough.startEmitter(kTagFlour);
}

const PartRows kPiePlateParts{
    {"T26_PiePlate2.png", {.tag = kPieLayer}},
    // The dabs first, so that they drop on one after another from the start, and the swirl over them.
    {"T26_PiePlate%d.png", 4, 10, {.tag = kCreamLayer, .name = kCreamDab}},
    {"T26_PiePlate3.png", {.tag = kCreamLayer, .name = kCreamSwirl}},
};

void creamOnPie(Station& plate) {
    constexpr int kBackPlate = 2;
    constexpr float kBackDrop = 30;
    constexpr Entrance kSwirlSwells{.scale = {0, 0}, .seconds = 0.2f};
    kLandingSquash(plate);
    if (plate.getIndex() == kBackPlate) {
        Entrance dabs = kCreamOn;
        dabs.from = {0, kBackDrop};
        anim::enter(plate.parts(kCreamDab), dabs);
    }
    anim::enter({&plate.part(kCreamSwirl)}, kSwirlSwells);
}

void dressOven(Station& oven) {
    oven.addPart("T26_PieOven2.png", {.hidden = true, .name = kDoor});
    oven.addPart("T26_PieOven3.png", {.opacity = 0, .name = kGlow});
    oven.addPart("T26_PieOven4.png", {.tag = kTagRaw, .hidden = true});
    oven.addPart("T26_PieOven5.png", {.tag = kTagCooked, .hidden = true});
    oven.addPart("T26_PieOven6.png", {.hidden = true, .name = kDoor});
    oven.addEmitter(kSteamFile, {.tag = kTagSteam, .at = oven.center() - Vec2{0, 20}, .z = 1, .scale = 0.8f});
}

namespace {

// The door shuts and opens again this long after a batch starts and ends.
constexpr float kDoorWait = 0.1f;

}  // namespace

// The pie oven and the cold cabinet work alike: the raw batch swells in from a third of its size and is done over the
// whole time, its raw look going over the last tenth; a moment after it goes in the door shuts on it, while a light
// behind the door glows at a pace drawn for each batch. Steam rises from the moment it goes in until it comes out.
void bake(Station& oven, float seconds) {
    oven.startEmitter(kTagSteam);
    constexpr float kPopSeconds = 0.1f;
    constexpr float kPopFrom = 0.3f;
    anim::brownOver(oven, seconds, {.rawFrom = 0.9f, .rawFor = 0.1f, .cookedFrom = 0, .cookedFor = 1});
    anim::popIn(oven.parts(kTagRaw), kPopSeconds, kPopFrom);
    for (Part* door : oven.parts(kDoor)) door->run(sequence(delay(kDoorWait), show()));
    anim::ovenGlow(oven.part(kGlow));
}

// The batch comes out at once, the light goes out, and the door opens a moment later.
void bakeDone(Station& oven) {
    oven.stopEmitter(kTagSteam);
    anim::restMachine(oven);
    // Resting hides the door with everything else; it stays shut on the frame the batch comes out.
    for (Part* door : oven.parts(kDoor)) {
        door->setVisible(true);
        door->run(sequence(delay(kDoorWait), hide()));
    }
}

// The steak, its butter and its four garnishes; the melted cheese under its two slices; the dip.
const PartRows kSteakPlateParts{
    {"T26_SteakPlate2.png", {.tag = kSteakLayer}},
    {"T26_SteakPlate5.png", {.tag = kSteakLayer, .name = kButter}},
    {"T26_SteakPlate%d.png", 6, 9, {.tag = kSteakLayer, .name = kSteakGarnish}},
    {"T26_SteakPlate10.png", {.tag = kCheeseLayer, .name = kMeltedCheese}},
    {"T26_SteakPlate3.png", {.tag = kCheeseLayer, .name = kCheeseSlice}},
    {"T26_SteakPlate11.png", {.tag = kCheeseLayer, .name = kCheeseSlice}},
    {"T26_SteakPlate4.png", {.tag = kDipLayer}},
};

const PartRows kGrillParts{
    {"T26_Grill2.png", {.tag = kTagRaw}},
    {"T26_Grill3.png", {.tag = kTagCooked}},
    {"T26_Grill4.png", {.tag = kTagBurnt}},
};

// The raw steak slaps down onto the bars, turning flat as it lands, and trembles there; it browns from four tenths of
// the time to eight, and the grilled look comes in from two tenths to eight and wobbles while it shows.
void grillSteak(Station& grill, float seconds) {
    anim::brownOver(grill, seconds, {.rawFrom = 0.4f, .rawFor = 0.4f, .cookedFrom = 0.2f, .cookedFor = 0.6f});
    for (Part* raw : grill.parts(kTagRaw)) {
        anim::layOn(*raw, {.off = kSteakDrop, .turn = kSteakDropTurn, .quiver = {.every = 1.0f / 60}});
    }
    for (Part* cooked : grill.parts(kTagCooked)) anim::quiver(*cooked, {.every = 0.1f});
}

// Flames and sparks rise from the coals under each grill from the start.
void dressGrill(Station& grill) {
    for (const char* fire : {"T26_ParticleGrill1.plist", "T26_ParticleGrill2.plist"}) {
        grill.addEmitter(fire, {.at = {60, 30}, .z = 0, .scale = 0.6f, .running = true});
    }
    grill.addSteamAndSmoke({60, 44}, 0.7f);
}

// The wedge on its board, and the slices beside it, which show once it has been cut; over them the cut, which shows
// only while the knife works: its grooves, crumbs and the two slices that it parts, the knife's shadow and the knife.
const PartRows kCheeseParts{
    {"T26_Cheese%d.png", 2, 4},
    {"T26_Cheese%d.png", 5, 8, {.hidden = true, .name = kSlices}},
    {"T26_CheeseCut0.png", {.z = 2, .hidden = true, .name = kCut}},
};

namespace {

// The knife cuts down through the wedge and lifts out of it twice, each stroke deeper and further along, 1.6 s in
// all, going behind the slice that the first stroke parted for the second; then the cut is gone and the four slices
// pop out one after another. The first stroke's slice parts from the wedge over its first 0.375 s, the second's from
// 0.8 s on.
constexpr float kStroke = 0.6f;
constexpr float kLift = 0.2f;
constexpr float kTilt = -10;
constexpr float kParting = 0.375f;
constexpr float kSecondParting = 0.8f;
constexpr int kKnifeZ = 6;
constexpr int kKnifeZBehind = 3;
constexpr float kSliceStagger = 0.03f;
// Each slice pops 30 points up out of the wedge and falls back onto the board.
constexpr float kSliceHop = 30;
// A topping put on a plate starts a cut this long after the last tap.
constexpr float kCutAfterTap = 0.35f;
constexpr const char* kNextCut = "nextCut";
constexpr const char* kFirstSlice = "FirstSlice";
constexpr const char* kSecondSlice = "SecondSlice";

Action stroke(float seconds, Vec2 by, float degrees) {
    return together(moveBy(seconds, by), rotateTo(seconds, degrees));
}

void popSlices(const Parts& slices) {
    float wait = 0;
    for (Part* slice : slices) {
        slice->rest();
        slice->setScale(0);
        slice->setVisible(true);
        slice->run(sequence(delay(wait), together(moveBy(0.05f, {0, kSliceHop}), scaleTo(0.02f, 1)),
                            moveBy(0.05f, {0, -kSliceHop})));
        wait += kSliceStagger;
    }
}

}  // namespace

void cutCheese(Station& cheese) {
    Part& cut = cheese.part(kCut);
    Part& knife = cut.part(kKnife);
    if (knife.isActing()) return;
    cut.setVisible(true);
    knife.rest();
    knife.setZ(kKnifeZ);
    const Parts slices = cheese.parts(kSlices);
    for (Part* slice : slices) {
        slice->rest();
        slice->setScale(0);
        slice->setVisible(false);
    }
    for (auto [name, wait] : {std::pair{kFirstSlice, 0.f}, std::pair{kSecondSlice, kSecondParting}}) {
        Part& parting = cut.part(name);
        parting.rest();
        parting.setScale(0);
        parting.run(sequence(delay(wait), scaleTo(kParting, 1)));
    }
    knife.run(sequence(stroke(kStroke, {2, -10}, kTilt), stroke(kLift, {2, 13}, 0),
                       call([&knife] { knife.setZ(kKnifeZBehind); }), stroke(kStroke, {4, -15}, kTilt),
                       stroke(kLift, {-4, 15}, 0), call([&cut, slices] {
                           cut.setVisible(false);
                           popSlices(slices);
                       })));
}

void dressCheese(Station& cheese) {
    Part& cut = cheese.part(kCut);
    for (int frame = 1; frame <= 7; ++frame) {
        const char* name = frame == 6 ? kFirstSlice : frame == 3 ? kSecondSlice : "";
        cut.addPart(engine::format("T26_CheeseCut%d.png", frame), {.z = frame + 1, .name = name});
    }
    cut.addPart("T26_CheeseCut8.png", {.z = kKnifeZ, .name = kKnife});
    if (!cheese.isLocked()) cutCheese(cheese);
}

// The wedge and its slices hop as a helping is taken; the cut, while it shows, stays put.
void cutAfterTopping(Station& cheese) {
    Parts hopping = cheese.parts();
    std::erase_if(hopping, [](const Part* part) { return part->name() == kCut; });
    anim::hop(hopping, {.height = 25, .seconds = 0.2f, .stagger = 0.02f});
    cheese.unschedule(kNextCut);
    cheese.scheduleOnce(kNextCut, kCutAfterTap, [&cheese] { cutCheese(cheese); });
}

// A helping of dip or cream taken, the spoon or the whisk in the bowl goes round it twice, 0.93 s each, unless it is
// already going round; the cream's swirl turns with it, in 31 frames 0.03 s each.
void stirTwice(Station& bowl) {
    Part& utensil = bowl.part(kUtensilPart);
    if (utensil.isActing()) return;
    constexpr float kStep = 0.31f;
    const Vec2 home = utensil.position();
    const Action round = sequence(together(moveTo(kStep, home + Vec2{-8, -6}), rotateTo(kStep, -15)),
                                  together(moveTo(kStep, home + Vec2{-14, 2}), rotateTo(kStep, 8)),
                                  together(moveTo(kStep, home), rotateTo(kStep, 0)));
    utensil.run(repeat(round, 2));
    for (Part* swirl : bowl.parts(kSwirlPart)) {
        swirl->run(repeat(decor::frames("T26_CreamSwirl%d.png", 1, 31, 0.03f), 2));
    }
}

const PartRows kTacosPlateParts{
    {"T26_TacosPlate2.png", {.tag = kTacosLayer}},
    {"T26_TacosPlate3.png", {.tag = kOnionLayer}},
    {"T26_TacosPlate%d.png", 5, 8, {.tag = kOnionLayer}},
    {"T26_TacosPlate4.png"},
};

const PartRows kPanParts{
    {"T26_TacosMeatRaw%d.png", 1, 16, {.tag = kTagRaw}},
    {"T26_TacosMeat%d.png", 1, 16, {.tag = kTagCooked}},
    {"T26_TacosMeatBurnt%d.png", 1, 16, {.tag = kTagBurnt}},
    {"T26_TacosPan3.png", {.z = 2}},
};

namespace {

// Hot oil is poured in as the meat goes in: it shimmers, a frame every twentieth of a second from its first frame as
// it is poured, and sinks away into the meat as it fries. An empty pan shows none.
void shimmerOil(Part& oil) {
    decor::loopFrames(oil, "T26_TacosPanOil%d.png", 1, 11, 0.05f);
}

}  // namespace

void dressPan(Station& pan) {
    shimmerOil(pan.addPart("T26_TacosPanOil1.png", {.tag = kOilLayer, .hidden = true, .name = kOilPart}));
    pan.addPart("T26_TacosPanOilLine1.png", {.tag = kOilLayer, .hidden = true, .name = kOilLine});
    pan.addSteamAndSmoke({54, 50}, 0.7f);
}

// Each piece of the filling drops into the pan from 60 points above in a tenth of a second, the odd ones a hundredth
// of a second per place later, and jostles on its own from the moment it lands, every 0.3 s to a point and a turn of a
// degree or so from where it landed, its browned and burnt looks going along; it browns from a twentieth of the time
// on, and the raw look is gone at nine tenths. The hot oil shrinks away meanwhile.
void fryTacos(Station& pan, float seconds) {
    anim::brownOver(pan, seconds, {.rawFrom = 0.9f, .rawFor = 0, .cookedFrom = 0.05f, .cookedFor = 0.95f});
    const Parts raws = pan.parts(kTagRaw);
    const Parts cooked = pan.parts(kTagCooked);
    const Parts burnt = pan.parts(kTagBurnt);
    for (std::size_t k = 0; k < raws.size(); ++k) {
        Part* raw = raws[k];
        const Vec2 home = raw->position();
        raw->setPosition(home + Vec2{0, 60});
        raw->setScale(0);
        Parts looks;
        if (k < cooked.size()) looks.push_back(cooked[k]);
        if (k < burnt.size()) looks.push_back(burnt[k]);
        const float late = k % 2 == 1 ? 0.01f * static_cast<float>(k) : 0;
        raw->run(sequence(delay(late), scaleTo(0, 1), moveTo(0.1f, home), callWith([looks](Node& piece) {
                              decor::bob(piece, 0, 0.25f, {1, 1}, 1, 0.3f, {.whole = true, .along = looks});
                          })));
    }
    Part& oil = pan.part(kOilPart);
    oil.stopAllActions();
    oil.restart();
    shimmerOil(oil);
    oil.run(sequence(scaleTo(seconds * 0.95f, 0.6f), scaleTo(seconds * 0.05f, 0)));
    // Its bright edge glints, a frame every twentieth of a second, and fades from four tenths of the time to the end.
    for (Part* line : pan.parts(kOilLine)) {
        line->restart();
        decor::loopFrames(*line, "T26_TacosPanOilLine%d.png", 1, 11, 0.05f);
        line->run(sequence(delay(seconds * 0.4f), fadeOut(seconds * 0.6f)));
    }
}

const PartRows kPastryPlateParts{
    {"T26_PastryPlate2.png", {.tag = kPastryLayer}},
};

void dressFridge(Station& fridge) {
    fridge.addPart("T26_Fridge5.png", {.opacity = 0, .name = kGlow});
    fridge.addPart("T26_Fridge3.png", {.tag = kTagRaw, .hidden = true});
    fridge.addPart("T26_Fridge4.png", {.tag = kTagCooked, .hidden = true});
    fridge.addPart("T26_Fridge2.png", {.hidden = true, .name = kDoor});
    fridge.addEmitter("T26_SnowFlake.plist", {.tag = kTagSnow, .at = {75, 76}, .z = 1});
    fridge.addEmitter(kSteamFile, {.tag = kTagSteam, .at = {95, 65}, .z = 1, .scale = 0.7f});
}

// The pastry sets behind the frosted door as a pie bakes, and snowflakes fall behind it meanwhile; its cold breath
// rises the whole time.
void chill(Station& fridge, float seconds) {
    anim::emitWhile(fridge, kTagSnow, seconds);
    bake(fridge, seconds);
}

// Bubbles rise through the juice all the time, inside the jug, whatever it does.
void dressJug(Station& jug) {
    constexpr Vec2 kBubblesFrom{0, -24};
    Clip& juice = decor::window(jug, "T26_JuiceJug1.png", jug.size().center(), 1);
    decor::addParticles(juice, "KQ2T19_JuiceJugBubble_Prtcl.plist", kBubblesFrom);
    decor::simmer(jug, "T26_JuiceJugTop%d.png", 16, 0.03f, 1);
    // Its fruit sets off at once and bobs on without a pause, every half second to a new place and angle.
    decor::floating(jug, "T26_JuiceJug%d.png", 2, 4, 0, 0.5f, {.whole = true});
}

const PartRows kGlassParts{
    {"T26_JuiceGlass2.png", {.tag = kJuiceLayer, .fills = true}},
    {"T26_JuiceGlass%d.png", 4, 7, {.tag = kGarnish}},
    {"T26_JuiceGlass3.png", {.tag = kGarnish}},
    {"T26_JuiceGlass%d.png", 8, 10, {.tag = kGarnish}},
};

}  // namespace r26
