#include "restaurants/r21/t21_looks.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r21 {

namespace {

constexpr int kWorktopZ = 1;
constexpr int kDecorZ = 3;
// The big bubbles that seethe round food as it goes into a pan.
constexpr int kSeething = 1210;
static_assert(clearOfFoundationTags({kSeething}));
constexpr const char* kDuck = "Duck";
constexpr const char* kBun = "Bun";
constexpr const char* kDuckOil = "DuckOil";
constexpr const char* kLid = "Lid";
constexpr const char* kStream = "Stream";
constexpr const char* kJuice = "Juice";
constexpr const char* kTank = "Tank";
constexpr const char* kBurner = "Burner";
constexpr const char* kGarnish = "Garnish";

// The parts of the food that the pan holds.
Parts fried(const Station& pan, int tag) {
    return anim::named(pan.parts(tag), pan.holds(kDuckInPan) ? kDuck : kBun);
}

// The lid drops on at the start and lifts off just before the rice is done.
constexpr float kLidSeconds = 0.1f;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T21_MainBg.png", kScreenCenter);
    kitchen.addScenery("T21_Counter.png", kScreenCenter, kWorktopZ);
    // On the two ends of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T21_DuckRack.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T21_GingerJar.png", {}, 2), false, 118);
    decor::sway(kitchen.addBackdrop("T21_Lantern.png", {40, 560}, 1), 3, 2.5f);
    decor::sway(kitchen.addBackdrop("T21_Lantern.png", {1096, 566}, 1), -3, 2.8f);
}

void addStove(Kitchen& kitchen) {
    kitchen.addScenery("T21_Stove.png", {726, 272}, kDecorZ);
}

// Bubbles rise through the juice in the tank all the while. The juice pours into a glass on the juicer's own tray; the
// glasses on the counter get theirs when it is done.
void dressJuicer(Station& juicer) {
    constexpr Vec2 kSpout{62, 15};
    constexpr Vec2 kStreamSize{6, 34};
    juicer.addPart("T21_Tank1.png", {.z = 0, .name = kTank});
    decor::simmer(juicer, "T21_TankJuice%d.png", 15, 0.05f);
    // The half mango turns about its own middle, at the top of the tank.
    constexpr Vec2 kFruit{65, 133};
    juicer.addPart("T21_Juicer2.png",
                   {.at = kFruit, .anchor = {0.5, kFruit.y / 150}, .byAnchor = true, .name = "Fruit"});
    juicer.addPart("T21_Juicer3.png");
    juicer.addPart("T21_Juicer4.png", {.hidden = true, .name = kJuice, .fills = true});
    // The stream hangs from the spout by its top, so that it grows down from it and shortens up towards it.
    juicer.addPart("T21_JuiceStream1.png",
                   {.at = kSpout + kStreamSize, .anchor = {1, 1}, .byAnchor = true, .hidden = true, .name = kStream});
}

// The press turns and the stream runs while the glass on the tray fills, rippling in six frames a twentieth of a second
// each. Waves run across the juice in the tank, eleven frames a twentieth of a second each from the first, and stop
// where they stand when the pour ends.
// The stream grows down from the spout in the first twentieth of the pour and runs whole for two fifths of it; then, as
// the juice rises to meet it, it thins and shortens over the rest of the pour and is gone at its end. All the while it
// drifts a few points back along the spout.
constexpr float kStreamGrows = 0.05f;
constexpr float kStreamWhole = 0.4f;
constexpr Vec2 kStreamLast{0.8f, 0.4f};
constexpr Vec2 kStreamDrift{-3, 0};

void pressJuice(Station& juicer, float seconds) {
    juicer.part("Fruit").run(forever(rotateBy(0.4f, 360)));
    decor::loopFramesAnew(juicer.part(kTank), "T21_Tank%d.png", 1, 11, 0.05f);
    Part& stream = juicer.part(kStream);
    stream.restart();
    stream.setScale(1, 0);
    const float thins = seconds * (1 - kStreamGrows - kStreamWhole);
    stream.run(sequence(scaleTo(seconds * kStreamGrows, 1), delay(seconds * kStreamWhole),
                        scaleTo(thins, kStreamLast.x, kStreamLast.y), engine::hide()));
    stream.run(moveBy(seconds, kStreamDrift));
    decor::loopFrames(stream, "T21_JuiceStream%d.png", 1, 6, 0.05f);
}

// The juice in the glass on the tray rises from a twentieth of the pour over nine tenths of it.
void fillGlasses(Station& juicer, const std::vector<Station*>&, float seconds) {
    anim::rise(juicer.parts(kJuice), seconds * 0.9f, seconds * 0.05f);
}

void popGlass(Station& glass) {
    const float own = glass.slot().scale;
    anim::standStill(glass);
    glass.setScale(0);
    glass.run(
        sequence(scaleTo(0.15f, own * 0.8f, own * 1.2f), scaleTo(0.15f, own * 1.2f, own * 0.8f), scaleTo(0.15f, own)));
    anim::enter(glass.parts(kGarnish), {.from = {0, 50}, .seconds = 0.15f, .wait = 0.2f, .stagger = 0.05f});
}

void squashPlate(Station& plate) {
    anim::squash(plate, {{0.8f, 1.2f}, {1.2f, 0.8f}}, 0.15f);
}

constexpr float kTossRise = 50;
constexpr float kDuckHop = 40;

Hook tossOnto(int layer) {
    return [layer](Station& plate) {
        const Vec2 rise{0, anim::heightAbove(plate, kTossRise)};
        float wait = 0;
        for (Part* piece : plate.parts(layer)) {
            piece->restart();
            const Vec2 home = piece->position();
            const float own = piece->style().scale;
            piece->setScale(0);
            piece->run(sequence(delay(wait), together(moveTo(0.15f, home + rise), scaleTo(0.15f, 1.2f * own)),
                                together(moveTo(0.15f, home), scaleTo(0.15f, own))));
            wait += 0.05f;
        }
        squashPlate(plate);
    };
}

void landDuck(Station& plate) {
    float wait = 0;
    for (Part* duck : plate.parts(kDuckLayer)) {
        duck->restart();
        const float own = duck->style().scale;
        duck->setScale(0);
        duck->run(sequence(delay(wait), together(sequence(rotateTo(0.1f, -20), rotateTo(0.1f, 20), rotateTo(0.1f, 0)),
                                                 jumpBy(0.3f, {}, anim::heightAbove(plate, kDuckHop)),
                                                 scaleTo(0.3f, own).eased(Ease::BackOut))));
        wait += 0.03f;
    }
    squashPlate(plate);
}

void restJuicer(Station& juicer) {
    juicer.part("Fruit").rest();
    juicer.part(kStream).setVisible(false);
    juicer.part(kJuice).setVisible(false);
    anim::restMachine(juicer);
}

const PartRows kGlassParts{
    {"T21_JuiceGlass2.png", {.tag = kJuiceLayer, .fills = true}},
    {"T21_JuiceGlass3.png", {.tag = kJuiceLayer, .name = kGarnish}},
    {"T21_JuiceGlass4.png", {.tag = kJuiceLayer, .name = kGarnish}},
    {"T21_JuiceGlass5.png", {.tag = kJuiceLayer, .name = kGarnish}},
};

const PartRows kBoilerParts{
    {"T21_RiceBoiler2.png", {.tag = kTagRaw}},
    {"T21_RiceBoiler3.png", {.tag = kTagCooked}},
    {"T21_RiceBoiler4.png", {.tag = kTagBurnt}},
    {"T21_RiceBoiler5.png", {.z = 2}},
    {"T21_RiceBoiler6.png", {.z = 2, .hidden = true, .name = kBurner}},
};

void dressBoiler(Station& boiler) {
    boiler.addPart("T21_RiceBoilerLid.png", {.z = 3, .hidden = true, .name = kLid});
    // They rise from the rice, behind the machine's front and lid.
    boiler.addSteamAndSmoke({60, 70}, 1, 1);
}

// Rice shifts a point this way or that, every 1.4 s, from where it lies.
void settleRice(Part& rice) {
    const Vec2 home = rice.position();
    rice.run(forever(delay(0.7f), callWith([home](Node& node) {
                         const auto nudge = [] { return static_cast<float>(lookInt(-1, 1)); };
                         node.run(moveTo(0.7f, home + Vec2{nudge(), nudge()}));
                     }),
                     delay(0.7f)));
}

// The raw rice drops a few points into the water at once and fades over the whole time as the white rice comes over
// it; both shift about as they boil. The steam rises once the lid is on.
void boilRice(Station& boiler, float seconds) {
    anim::brownOver(boiler, seconds, {.rawFrom = 0, .rawFor = 1});
    float wait = 0;
    for (Part* raw : boiler.parts(kTagRaw)) {
        const Vec2 home = raw->position();
        raw->setPosition(home + Vec2{0, 4});
        raw->setScale(0);
        raw->run(sequence(delay(wait), scaleTo(0, 1), moveTo(0.05f, home).eased(Ease::BackOut),
                          callWith([](Node& node) { settleRice(static_cast<Part&>(node)); })));
        wait += 0.03f;
    }
    for (Part* cooked : boiler.parts(kTagCooked)) settleRice(*cooked);
    anim::steamFrom(boiler, 0.05f * seconds);
    // The burner is lit from the tap until the boiler is emptied, burnt rice and all.
    boiler.part(kBurner).restart();
    Part& lid = boiler.part(kLid);
    lid.restart();
    const Vec2 home = lid.position();
    const Vec2 open = home + Vec2{35, 50};
    const float start = 0.05f * seconds;
    lid.setVisible(false);
    lid.setPosition(open);
    lid.setRotation(60);
    lid.run(sequence(delay(start), show(), together(moveTo(kLidSeconds, home), rotateTo(kLidSeconds, 0))));
    lid.run(sequence(delay(std::max(seconds - kLidSeconds, 0.f)),
                     together(moveTo(kLidSeconds, open), rotateTo(kLidSeconds, 60)), hide()));
    // It squashes as it starts to boil and bubbles on, and squashes the other way 0.2 s before the rice is done.
    const float s = boiler.slot().scale;
    const auto squash = [s](Vec2 first, Vec2 second) {
        return sequence(scaleTo(0.1f, s * first.x, s * first.y), scaleTo(0.1f, s * second.x, s * second.y),
                        scaleTo(0.1f, s));
    };
    const float end = std::max(start, seconds - 0.2f);
    boiler.run(sequence(delay(start), squash({0.8f, 1.2f}, {1.2f, 0.8f}),
                        repeat(sequence(scaleTo(0.1f, s + 0.03f), scaleTo(0.1f, s)),
                               std::max(0, static_cast<int>((end - start - 0.3f) / 0.2f))),
                        scaleTo(0, s)));
    boiler.run(sequence(delay(end), squash({1.2f, 0.8f}, {0.8f, 1.2f})));
}

void restBoiler(Station& boiler) {
    boiler.part(kLid).rest();
    boiler.part(kBurner).rest();
    anim::standStill(boiler);
}

const PartRows kRicePlateParts{
    {"T21_RicePlate2.png", {.tag = kRiceLayer}},
    {"T21_RicePlate3.png", {.tag = kCabbageLayer}},
    {"T21_RicePlate%d.png", 4, 5, {.tag = kCutletLayer}},
};

namespace {

// From where it lies it sets off at once, and every `seconds` after, for a new place a whole point this way or that,
// and gets there in 0.2 s.
void jitter(Node& piece, float seconds) {
    const Vec2 home = piece.position();
    decor::every(
        piece, 0,
        [home] {
            const auto nudge = [] { return static_cast<float>(lookInt(-1, 1)); };
            return moveTo(0.2f, home + Vec2{nudge(), nudge()});
        },
        seconds);
}

}  // namespace

// The sauce swirls in the bowl, a frame every tenth of a second, and the drop in the spoon trembles without a pause.
void swirlSauce(Station& bowl) {
    decor::simmer(bowl, "T21_SauceSwirl%d.png", 16, 0.1f);
    jitter(bowl.part(kSauceDrop), 0.2f);
}

void dressPan(Station& pan) {
    decor::simmer(pan, "T21_FryPanOil%d.png", 11, 0.08f, 1);
    pan.addParts("T21_BunOil%d.png", 1, 2, {.tag = kBunOil, .hidden = true});
    for (const char* food : {kDuck, kBun}) {
        // The two raw buns are pieces of their own, as they go in one after the other.
        if (food == kDuck) {
            pan.addPart("T21_PanDuck_Raw.png", {.tag = kDuckInPan, .name = food});
        } else {
            pan.addParts("T21_PanBun_Raw%d.png", 1, 2, {.tag = kBunInPan, .name = food});
        }
        pan.addPart(format("T21_Pan%s_Ready.png", food), {.tag = kTagCooked, .name = food});
        // A batch of burnt food is one picture, so that it flies as one.
        pan.addPart(format("T21_Pan%s_Burnt.png", food), {.tag = kTagBurnt, .name = food});
    }
    pan.addPart("T21_DuckOil1.png", {.z = 1, .hidden = true, .name = kDuckOil});
    pan.addPart("T21_FryPan2.png", {.z = 2});
    pan.addSteamAndSmoke({64, 60});
    // The oil bubbles a little from the start, under the food, and seethes round it for a while as it goes in.
    pan.addEmitter("CMNBubbleMin.plist", {.at = pan.center(), .z = 0, .running = true});
    pan.addEmitter("CMNBubbleMax.plist", {.tag = kSeething, .at = pan.center(), .z = 1});
}

// A duck deep-fries at once, and a bun fries softly once it has settled in the pan.
void fry(Station& pan, float seconds) {
    constexpr float kBunSettles = 0.1f;
    const int raw = pan.holds(kDuckInPan) ? kDuckInPan : kBunInPan;
    anim::emitFor(pan, kSeething, 0.1f, 0.2f * seconds);
    if (raw == kDuckInPan) {
        pan.kitchen().playFor("DEEP FRY_TRUCK 1.mp3", seconds);
        // A tenth of a second in, the oil seethes round the duck, in eleven frames a tenth of a second each, until the
        // pan is emptied.
        Part& oil = pan.part(kDuckOil);
        oil.rest();
        oil.run(sequence(delay(0.1f), show(), forever(decor::frames("T21_DuckOil%d.png", 1, 11, 0.1f))));
    } else {
        pan.kitchen().playFor("PAN SOFT FRY_TRUCK 4.mp3", seconds * 0.99f, kBunSettles);
        // A tenth of a second in, the oil spreads under the buns, full, until the pan is emptied.
        for (Part* oil : pan.parts(kBunOil)) {
            oil->rest();
            oil->setOpacity(255);
            oil->run(sequence(delay(kBunSettles), show()));
        }
    }
    // The raw food drops in from 50 points above, a duck turned 50 degrees and the buns a tenth of a second apart, and
    // jitters where it landed.
    constexpr float kBunStagger = 0.1f;
    float wait = 0;
    for (Part* piece : pan.parts(raw)) {
        piece->restart();
        const Vec2 home = piece->position();
        piece->setPosition(home + Vec2{0, 50});
        piece->setRotation(raw == kDuckInPan ? -50 : 0);
        const Action drop = sequence(together(moveTo(0.1f, home), rotateTo(raw == kDuckInPan ? 0.1f : 0.05f, 0)),
                                     callWith([](Node& node) { jitter(node, 0.4f); }));
        if (wait > 0) {
            piece->setVisible(false);
            piece->run(sequence(delay(wait), show(), drop));
        } else {
            piece->run(drop);
        }
        piece->run(sequence(delay(seconds * 0.4f), fadeOut(seconds * 0.4f)));
        wait += kBunStagger;
    }
    for (Part* cooked : fried(pan, kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->run(sequence(delay(seconds * 0.2f), fadeIn(seconds * 0.6f)));
        jitter(*cooked, 0.4f);
    }
}

void scorchFried(Station& pan, float seconds) {
    const Parts cooked = fried(pan, kTagCooked);
    for (Part* piece : cooked) {
        piece->setVisible(true);
        piece->setOpacity(255);
    }
    anim::scorchPieces(cooked, fried(pan, kTagBurnt), seconds, 0.5f);
}

void stopSteaming(Station& pan) {
    pan.stopEmitter(kTagSteam);
}

void restPan(Station& pan) {
    pan.part(kDuckOil).rest();
    anim::rest(pan.parts(kBunOil));
}

// The bun lies under the duck, the asparagus beside them and the sauce in a dish at the front.
const PartRows kDuckPlateParts{
    {"T21_DuckPlate2.png", {.tag = kBunLayer}},
    {"T21_DuckPlate6.png", {.tag = kBunLayer}},
    {"T21_DuckPlate3.png", {.tag = kDuckLayer}},
    {"T21_DuckPlate4.png", {.tag = kAsparagusLayer}},
    {"T21_DuckPlate%d.png", 7, 11, {.tag = kAsparagusLayer}},
    {"T21_DuckPlate5.png", {.tag = kSauceLayer}},
};

}  // namespace r21
