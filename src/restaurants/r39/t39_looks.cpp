#include "restaurants/r39/t39_looks.h"

#include <algorithm>

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r39 {

namespace {

constexpr const char* kBoiling = "Boiling";
constexpr const char* kFlame = "Flame";
constexpr const char* kBubbles = "Bubbles";
constexpr const char* kRedFlame = "RedFlame";

// The loops of boiling water, bubbling oil and the stove's flame: the water and the oil in eleven frames, a twentieth
// of a second each.
constexpr int kBoilFrames = 11;
constexpr int kBlueFlameFrames = 31;
constexpr float kBoilFrameSeconds = 0.05f;
constexpr int kOilFrames = 11;
constexpr float kOilFrameSeconds = 0.05f;
constexpr const char* kSpatter = "Spatter";
constexpr const char* kShell = "Shell";
constexpr const char* kEggFalling = "EggFalling";
// The shell halves hang from the top of the egg, held over where the egg sets, and what falls from them starts within
// them; on the back griller it all stays below the ledge where the customers stand.
constexpr Vec2 kShellHinge{64, 80};
constexpr Vec2 kShellAnchor{0.5f, 0.95f};
constexpr float kShellOpens = 30;
constexpr Vec2 kEggFallsFrom{64, 78};
constexpr float kEggFalls = 20;
constexpr int kFatFrames = 4;
constexpr float kFatFrameSeconds = 0.12f;

// The pot's content jiggles while it boils: it goes back to its place, and from a tenth of a second later, every
// `every` seconds, it sets off, over `moving` seconds, for a point up to `reach` whole points from its place and a turn
// of up to `reach` degrees, slowly over a blue flame and fast over the red one. Over the blue flame each move is
// overtaken by the next before it ends.
struct Jiggle {
    int reach;
    float moving;
    float every;
};
constexpr Jiggle kSlowJiggle{1, 0.5f, 0.3f};
constexpr Jiggle kFastJiggle{3, 0.1f, 0.1f};
constexpr float kJiggleFrom = 0.1f;
constexpr int kJiggleAction = 112;
constexpr int kGlowAction = 113;

void jiggle(Station& boiler, const Jiggle& jiggle) {
    for (Part* pot : boiler.parts(kBoiling)) {
        pot->stopAction(kJiggleAction);
        const Vec2 home = pot->style().at;
        pot->setPosition(home);
        const auto upTo = [reach = jiggle.reach] { return static_cast<float>(lookInt(-reach, reach)); };
        const auto step = [home, turn = pot->style().rotation, jiggle, upTo] {
            return together(moveTo(jiggle.moving, home + Vec2{upTo(), upTo()}), rotateTo(jiggle.moving, turn + upTo()));
        };
        pot->run(sequence(delay(kJiggleFrom), decor::everyFromNow(jiggle.every, step)), kJiggleAction);
    }
}

// Meat on the griller sizzles: from a tenth of a second in, each frame it sets off for its own size give or take
// 0.08, over 0.1 s.
constexpr float kMeatLands = 0.1f;
constexpr anim::Quiver kMeatSizzle{.by = 0.08f, .seconds = 0.1f, .every = 1.f / 60};

// Fries in the oil shake to a new point up to a point from their place each way, every 0.12 s.
constexpr float kShakeSeconds = 0.12f;
// Bubbles rise in the oil from a tenth of a second into a fry for nineteen twentieths of it.
constexpr int kTagBigBubbles = 1211;
static_assert(clearOfFoundationTags({kTagBigBubbles}));
constexpr float kBubblesWait = 0.1f;
constexpr float kBubblesShare = 0.95f;

// A light runs along the five bulbs over the left of the stall, and the first four sway on the wire.
// A string of lights hangs from the left mooring post into the room.
void addLightString(Kitchen& kitchen) {
    constexpr Vec2 kWire{71, 470};
    constexpr float kStep = 0.15f;
    constexpr int kBulbs = 5;
    kitchen.addBackdrop("T39_LightWire.png", kWire, 3);
    for (int bulb = 1; bulb <= kBulbs; ++bulb) {
        const float along = static_cast<float>(bulb - 3) * 60;
        // Hung by its cap from the wire, which sags towards the middle.
        const Vec2 at = kWire + Vec2{along - 15, 2 + along * along / 576 - 50};
        MSSprite& light = decor::hinged(kitchen.addBackdrop("T39_Bulb.png", at, 3), {0.5f, 1});
        light.setPosition(at);
        const auto wait = [&](int steps) { return delay(kStep * static_cast<float>(steps)); };
        light.run(forever(wait(bulb - 1), fadeTo(kStep, 0), wait(kBulbs - bulb), fadeTo(0, 255)));
        if (bulb < kBulbs) light.run(forever(rotateTo(0.7f, -1), rotateTo(0.7f, 1)));
        if (bulb == 1) light.run(forever(delay(0.6f), fadeTo(0.04f, 255), delay(0.11f)));
    }
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T39_Bg.png", kScreenCenter);
    decor::sway(kitchen.addBackdrop("T39_Buoys.png", {568, 610}, 2), 1.5f, 3);
    // Beyond the edges of the narrowest screen, behind the customers.
    constexpr float kMooringMiddle = 460;
    for (const bool onLeft : {true, false}) {
        MSSprite& post = kitchen.addBackdrop("T39_Mooring.png", {}, 1);
        if (!onLeft) decor::mirrored(post);
        decor::besideTheScreen(post, onLeft, kMooringMiddle - post.size().height / 2);
    }
    addLightString(kitchen);
    // Music notes rise from the left end of the light string.
    decor::addParticles(kitchen, "KQ2T39_MusicParti1.plist", {5, 466}, 4);
    kitchen.addScenery("T39_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T39_TackleBox.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T39_WheelCrate.png", {}, 2), false, 118);
}

namespace {

// The red flame's seventeen tongues stand round the hob's ring, each rocking about its foot: where on the ring, across
// from its left end and up from its front edge.
constexpr Vec2 kTongueFeet[] = {{0.85f, 0.4f},  {0.8f, 0.35f}, {0.72f, 0.2f}, {0.58f, 0},     {0.52f, 0.1f},
                                {0.48f, 0.1f},  {0.4f, 0},     {0.35f, 0},    {0.3f, 0.1f},   {0.25f, 0.2f},
                                {0.2f, 0.25f},  {0.12f, 0.4f}, {0.1f, 0.55f}, {0.65f, 0.15f}, {0.9f, 0.5f},
                                {0.05f, 0.65f}, {0, 0.8f}};
// The ring's box on the pot's canvas.
constexpr Vec2 kRingCorner{21, 8};
constexpr Vec2 kRingSpan{88, 20};
// A tongue's foot on its own picture.
constexpr Vec2 kTongueFoot{0.5f, 0.06f};

PartRows boilerParts() {
    PartRows rows{
        {"T39_Boiler2.png", {.opacity = 0, .name = kFlame}},
        {"T39_BlueFlame1.png", {.opacity = 0, .name = kFlame, .idles = true}},
        {"T39_BoilerWater1.png", {.name = kBoiling, .idles = true}},
        {"T39_Boiler3.png", {.hidden = true, .name = kRedFlame, .idles = true}},
    };
    for (std::size_t tongue = 0; tongue < std::size(kTongueFeet); ++tongue) {
        const Vec2 foot = kTongueFeet[tongue];
        rows.emplace_back(tongue % 2 == 0 ? "T39_FlameTongue1.png" : "T39_FlameTongue2.png",
                          PartStyle{.at = kRingCorner + Vec2{kRingSpan.x * foot.x, kRingSpan.y * foot.y},
                                    .anchor = kTongueFoot,
                                    .byAnchor = true,
                                    .hidden = true,
                                    .name = kRedFlame,
                                    .idles = true});
    }
    rows.emplace_back("T39_Boiler4.png", PartStyle{.hidden = true, .name = kBurntPot});
    return rows;
}

// Tongue k, from the first, sets off 0.2 + 0.1 k seconds after the stove is built and then rocks without end: to 10
// degrees as it shrinks to 0.95, a tenth of a second still, to -10 as it swells to 1.1, a tenth still, and upright at
// its size, 0.05 s each move.
void rockTongue(Part& tongue, std::size_t k) {
    const auto move = [](float degrees, float size) {
        return together(rotateTo(0.05f, degrees), scaleTo(0.05f, size));
    };
    tongue.run(sequence(delay(0.1f * static_cast<float>(k + 2)),
                        forever(move(10, 0.95f), delay(0.1f), move(-10, 1.1f), delay(0.1f), move(0, 1))));
}

}  // namespace

const PartRows kBoilerParts = boilerParts();

// Under the cold stove the red flame's glow fades, from the start and without end, to a dim and then to a bright
// glow, each fade taking 1.5 to 2 seconds, the glows and the times chosen once as the stove is built; when the pot
// overheats it shows at the glow it has reached and stays there, and so on for good. Its tongues stand at their full.
// The water rolls and steams from the start, cold or not, until the pot burns, its steam and smoke at their whole size.
// The steam hangs on the water, so it jiggles with it.
void dressBoiler(Station& boiler) {
    const Vec2 overTheWater{boiler.center().x, boiler.center().y + 25};
    Part& water = boiler.part(kBoiling);
    boiler.addEmitter(kSteamFile,
                      {.tag = kTagSteam, .at = water.toParent().inverse().apply(overTheWater), .on = &water});
    boiler.addEmitter(kSmokeFile, {.tag = kTagSmoke, .at = overTheWater});
    boiler.startEmitter(kTagSteam);
    for (Part* water : boiler.parts(kBoiling)) {
        decor::loopFrames(*water, "T39_BoilerWater%d.png", 1, kBoilFrames, kBoilFrameSeconds);
    }
    // The blue flame's tongues flicker from the start, lit or not, 0.03 s a frame.
    for (Part* flame : boiler.parts(kFlame)) {
        if (flame->style().idles) decor::loopFrames(*flame, "T39_BlueFlame%d.png", 1, kBlueFlameFrames, 0.03f);
    }
    const Action toDim = fadeTo(lookFloat(1.5f, 2.f), lookInt(150, 200));
    const Action toBright = fadeTo(lookFloat(1.5f, 2.f), lookInt(250, 255));
    std::size_t tongue = 0;
    for (Part* flame : boiler.parts(kRedFlame)) {
        if (flame->style().byAnchor) {
            rockTongue(*flame, tongue++);
        } else {
            flame->run(forever(toDim, toBright), kGlowAction);
        }
    }
}

// The flame rises under the pot as it boils, and its content starts to jiggle.
void boil(Station& boiler, float seconds) {
    anim::play(boiler.parts(kFlame), fadeIn(seconds / 2));
    jiggle(boiler, kSlowJiggle);
}

// A flame that a boil has lit burns on under the pot, boiling or not, until the pot burns; so does the content's
// jiggle, and the steam rises on.
void restBoiler(Station& boiler) {
    const Parts flames = boiler.parts(kFlame);
    const bool lit = std::ranges::any_of(flames, [](const Part* flame) { return flame->opacity() > 0; });
    anim::restMachine(boiler);
    for (Part* flame : flames) flame->setOpacity(lit ? 255 : 0);
    boiler.startEmitter(kTagSteam);
}

void keepOnTheBoil(Station& boiler) {
    for (Part* flame : boiler.parts(kFlame)) {
        flame->setVisible(true);
        flame->setOpacity(255);
    }
    boiler.startEmitter(kTagSteam);
    jiggle(boiler, kSlowJiggle);
}

void overheat(Station& boiler) {
    for (Part* flame : boiler.parts(kRedFlame)) flame->stopAction(kGlowAction);
    anim::show(boiler.parts(kRedFlame));
    jiggle(boiler, kFastJiggle);
}

void coolOff(Station& boiler) {
    anim::rest(boiler.parts(kRedFlame));
    anim::hide(boiler.parts(kRedFlame));
    jiggle(boiler, kSlowJiggle);
}

void scorchPot(Station& boiler) {
    for (Part* flame : boiler.parts(kFlame)) flame->rest();
    for (Part* pot : boiler.parts(kBoiling)) {
        pot->stopAction(kJiggleAction);
        pot->rest();
    }
    anim::show(boiler.parts(kBurntPot));
}

void portionHopsIn(Station& portion) {
    const float own = portion.slot().scale;
    anim::standStill(portion);
    portion.setScale(0);
    portion.run(scaleTo(0.3f, own).eased(Ease::BackOut));
    portion.run(sequence(rotateTo(0.1f, -20), rotateTo(0.1f, 20), rotateTo(0.1f, 0)));
    portion.run(jumpBy(0.3f, {}, 30));
    auto* storage = dynamic_cast<Station*>(portion.parent());
    if (storage && !storage->isActing()) anim::squash(*storage, {{0.8f, 1.2f}, {1.2f, 0.8f}}, 0.15f);
}

// Each seafood grows and rocks onto the plate about a point a little right of its middle, the meat's a little lower.
const PartRows kSizzlerPlateParts{
    {"T39_SizzlerPlate2.png", {.tag = kSpringLayer, .anchor = {0.6f, 0.5f}}},
    {"T39_SizzlerPlate3.png", {.tag = kMeatLayer, .anchor = {0.6f, 0.45f}}},
    {"T39_SizzlerPlate4.png", {.tag = kCrabLayer, .anchor = {0.6f, 0.5f}}},
    {"T39_SizzlerPlate5.png", {.tag = kAsparagusLayer}},
    {"T39_SizzlerPlate6.png", {.tag = kLemonLayer, .name = kLemonGrows}},
    {"T39_SizzlerPlate8.png", {.tag = kLemonLayer}},
    {"T39_SizzlerPlate10.png", {.tag = kLemonLayer}},
    {"T39_SizzlerPlate11.png", {.tag = kLemonLayer}},
    {"T39_SizzlerPlate7.png", {.tag = kBrinjalLayer, .name = kBrinjalGrows}},
    {"T39_SizzlerPlate9.png", {.tag = kBrinjalLayer}},
    {"T39_SizzlerPlate12.png", {.tag = kBrinjalLayer}},
    {"T39_SizzlerPlate13.png", {.tag = kBrinjalLayer}},
};

const PartRows kGrillerParts{
    {"T39_Griller2.png", {.tag = kTagRaw}},
    {"T39_Griller3.png", {.tag = kTagCooked}},
    {"T39_Griller4.png", {.tag = kEggLayer}},
    {"T39_Griller5.png", {.tag = kTagBurnt}},
    {"T39_GrillerFat1.png", {.z = 6, .hidden = true, .name = kSpatter}},
    {"T39_EggFalling.png", {.at = kEggFallsFrom, .byAnchor = true, .z = 7, .hidden = true, .name = kEggFalling}},
    {"T39_EggShell1.png",
     {.at = kShellHinge, .anchor = kShellAnchor, .byAnchor = true, .z = 8, .hidden = true, .name = kShell}},
    {"T39_EggShell2.png",
     {.at = kShellHinge, .anchor = kShellAnchor, .byAnchor = true, .z = 8, .hidden = true, .name = kShell}},
};

// The coals glow brighter and dimmer by turns from the start, slowly and each griller at its own pace.
// Embers rise off them all the while, in front of the glow and behind the food, seen only over the glow.
void dressGriller(Station& griller) {
    Part& glow = griller.addPart("T39_GrillerGlow.png", {.z = 0, .idles = true});
    decor::flickerAtRandomPace(glow, {.dim = {100, 150}, .bright = {250, 255}, .seconds = {1.5f, 2.0f}});
    decor::addParticles(decor::window(griller, "T39_GrillerGlow.png", griller.center(), 0),
                        "KQ2T20_GrillParticle.plist", {});
    griller.addSteamAndSmoke({griller.center().x, griller.center().y + 23}, 0.76f);
}

// The meat grows onto the bars in a tenth of a second and sizzles there, its grilled look coming over it as it
// cooks; the fat spits while the meat cooks and again while the egg sets, and calms down when each is done.
void sizzleGriller(Station& griller, float seconds) {
    anim::brownOver(
        griller, seconds,
        {.rawFrom = 0.95f, .rawFor = 0.05f, .cookedFrom = std::min(kMeatLands / seconds, 1.f), .cookedFor = 1});
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* meat : griller.parts(tag)) {
            meat->setScale(0);
            meat->run(
                sequence(scaleTo(kMeatLands, meat->style().scale), call([meat] { anim::quiver(*meat, kMeatSizzle); })));
        }
    }
    spitFat(griller, seconds);
}

// The egg is cracked over the griller: its shell halves open outwards by 30 degrees each over eight tenths of the time,
// and from three twentieths in what falls from them drops 20 points as it shrinks to half its size over eight tenths.
// It sets on the bars from nothing, from three tenths of the way in over half the time.
void crackEgg(Station& griller, float seconds) {
    float turn = kShellOpens;
    for (Part* shell : griller.parts(kShell)) {
        shell->restart();
        shell->run(rotateTo(seconds * 0.8f, turn));
        turn = -turn;
    }
    for (Part* falling : griller.parts(kEggFalling)) {
        falling->restart();
        falling->setScale(0);
        falling->run(sequence(
            delay(seconds * 0.15f), scaleTo(0, 1),
            together(moveTo(seconds * 0.8f, kEggFallsFrom - Vec2{0, kEggFalls}), scaleTo(seconds * 0.8f, 0.5f)),
            scaleTo(0, 0)));
    }
    for (Part* egg : griller.parts(kEggLayer)) {
        egg->setScale(0);
        egg->run(sequence(delay(seconds * 0.3f), scaleTo(seconds * 0.5f, egg->style().scale)));
    }
    spitFat(griller, seconds);
}

// The grilled meat and its fried egg fade out over the second half of the burn as the burnt look comes over them.
void scorchGriller(Station& griller, float seconds) {
    anim::scorchHalf(griller, seconds);
    anim::scorchPieces(griller.parts(kEggLayer), {}, seconds, 0.5f);
}

void spitFat(Station& griller, float) {
    for (Part* fat : griller.parts(kSpatter)) {
        fat->setVisible(true);
        decor::loopFrames(*fat, "T39_GrillerFat%d.png", 1, kFatFrames, kFatFrameSeconds);
    }
}

void calmGriller(Station& griller) {
    for (const char* name : {kSpatter, kShell, kEggFalling}) {
        for (Part* part : griller.parts(name)) {
            part->rest();
            part->setVisible(false);
        }
    }
}

const PartRows kMeatEggPlateParts{
    {"T39_MeatEggPlate2.png", {.tag = kMeatEggLayer}},
};

// The fries lie in the basket in four heaps, each of which shakes by itself.
constexpr int kFriesHeaps = 4;

const PartRows kFryerParts{
    {"T39_FryerOil1.png", {.name = kBubbles}},
    {"T39_FryerFriesRaw%d.png", 1, kFriesHeaps, {.tag = kTagRaw}},
    {"T39_FryerFriesGolden%d.png", 1, kFriesHeaps, {.tag = kTagCooked}},
    {"T39_FryerFriesBurnt%d.png", 1, kFriesHeaps, {.tag = kTagBurnt}},
};

// The oil shimmers from the start, whatever the fryer does, and a few small bubbles rise in it all the while, over the
// fries; many more rise while it fries, over everything in the fryer. Both rise from over the middle, the small ones 15
// points over it and the big ones, a little smaller than drawn, 20, and are seen only within the oil. Steam, and smoke
// once the fries burn, rise from the middle of the oil behind the fries.
constexpr const char* kOilBed = "T39_FryerOilBed.png";
constexpr Vec2 kSmallBubblesAt{0, 15};
constexpr Vec2 kBigBubblesAt{0, 20};
constexpr float kBigBubblesScale = 0.9f;

ParticleSystem& bigBubbles(const Station& fryer) {
    return *fryer.child<Clip>(kTagBigBubbles)->child<ParticleSystem>(kTagBigBubbles);
}

void dressFryer(Station& fryer) {
    decor::loopFrames(fryer.part(kBubbles), "T39_FryerOil%d.png", 1, kOilFrames, kOilFrameSeconds);
    Clip& small = decor::window(fryer, kOilBed, fryer.center(), 2);
    decor::addParticles(small, "CMNBubbleMin.plist", kSmallBubblesAt).setScale(0.85f);
    Clip& big = decor::window(fryer, kOilBed, fryer.center(), 5);
    big.setTag(kTagBigBubbles);
    ParticleSystem& bubbles = decor::addParticles(big, "CMNBubbleMax.plist", kBigBubblesAt);
    bubbles.setTag(kTagBigBubbles);
    bubbles.setScale(kBigBubblesScale);
    bubbles.stop();
    fryer.addSteamAndSmoke(fryer.center(), 0.8f, 0);
}

// The raw fries go in a little faint and swell over the whole fry while the golden ones come over them, and both shake
// in the oil.
void fry(Station& fryer, float seconds) {
    for (Part* fries : fryer.parts(kTagRaw)) {
        fries->restart();
        fries->setOpacity(200);
        fries->run(fadeOut(seconds));
    }
    for (Part* fries : fryer.parts(kTagCooked)) {
        fries->restart();
        fries->setOpacity(0);
        fries->run(fadeIn(seconds));
    }
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* fries : fryer.parts(tag)) {
            fries->setScale(0.7f * fries->style().scale);
            fries->run(scaleTo(seconds, fries->style().scale));
            decor::every(*fries, kShakeSeconds, [home = fries->position()] {
                return moveTo(kShakeSeconds, home + Vec2{lookFloat(-1, 1), lookFloat(-1, 1)});
            });
        }
    }
    anim::emitFor(fryer, bigBubbles(fryer), kBubblesWait, seconds * kBubblesShare);
}

// Fries left in the oil to burn stop shaking where they stand, and the burnt ones come over them from half the burn.
void burnFries(Station& fryer, float seconds) {
    for (Part* fries : fryer.parts(kTagCooked)) {
        fries->stopActionsBut(kLifeAction);
        fries->setOpacity(255);
        fries->setScale(fries->style().scale);
    }
    anim::scorchHalf(fryer, seconds);
}

const PartRows kSausagePlateParts{
    {"T39_SausagePlate2.png", {.tag = kSausageLayer}},
    {"T39_SausagePlate3.png", {.tag = kSauceLayer}},
    {"T39_SausagePlate%d.png", 4, 13, {.tag = kFriesLayer}},
};

namespace {

// The coffee machine's tank, the jug that fills it, its two lamps and the last drop from its spout.
constexpr const char* kTankWater = "TankWater";
constexpr const char* kWaterJug = "WaterJug";
constexpr const char* kJugWater = "JugWater";
constexpr const char* kLampLit = "LampLit";
constexpr const char* kDrip = "Drip";
constexpr float kJugTipped = 45;

}  // namespace

const PartRows kCoffeeMakerParts{
    {"T39_CoffeeTankWater.png",
     {.at = {38, 67}, .anchor = {0.5f, 0.18f}, .byAnchor = true, .opacity = 0, .name = kTankWater}},
    {"T39_CoffeeJugWater.png",
     {.at = {30, 68}, .anchor = {0.5f, 0.95f}, .byAnchor = true, .z = 2, .hidden = true, .name = kJugWater}},
    {"T39_CoffeeJug.png",
     {.at = {10, 62},
      .anchor = {0.5f, 0.1f},
      .byAnchor = true,
      .z = 3,
      .rotation = kJugTipped,
      .hidden = true,
      .name = kWaterJug}},
    {"T39_CoffeeLampLit.png", {.at = {86.4f, 62}, .byAnchor = true, .z = 2, .hidden = true, .name = kLampLit}},
    {"T39_CoffeeLampLit.png", {.at = {98.5f, 62}, .byAnchor = true, .z = 2, .hidden = true, .name = kLampLit}},
    {"T39_CoffeeDrip.png", {.at = {28, 44}, .byAnchor = true, .z = 2, .hidden = true, .name = kDrip}},
};

namespace {

// The jug stands tipped over the tank as the brew starts, tips further as it empties into it over six tenths of the
// brew, its stream thinning and falling short, and is gone; the tank's water shows low within a quarter of the brew
// and rises to the top over the next third. Once the water is in, the lamps light, settling into place in a tenth of
// the brew, and a last drop falls from the spout into the glass under it over a fifth.
void fillTank(Station& maker, float seconds) {
    constexpr float kJugEmpties = 0.6f;
    Part& jug = maker.part(kWaterJug);
    jug.restart();
    jug.run(sequence(rotateTo(seconds * kJugEmpties, kJugTipped + 20), hide()));
    Part& stream = maker.part(kJugWater);
    stream.restart();
    stream.run(
        sequence(together(scaleTo(seconds * kJugEmpties, 0.45f), moveBy(seconds * kJugEmpties, {2, -10})), hide()));
    Part& water = maker.part(kTankWater);
    water.rest();
    water.setScale(1, 0.4f);
    water.run(sequence(fadeIn(seconds * 0.25f), scaleTo(seconds * 0.35f, 1)));
    for (Part* lamp : maker.parts(kLampLit)) {
        lamp->rest();
        const Vec2 home = lamp->position();
        lamp->setPosition(home + Vec2{1, 5});
        lamp->run(sequence(delay(seconds * kJugEmpties), show(), moveTo(seconds * 0.1f, home)));
    }
    Part& drip = maker.part(kDrip);
    drip.rest();
    drip.run(sequence(delay(seconds * kJugEmpties), show(), moveBy(seconds * 0.22f, {-7, -40})));
}

}  // namespace

// The machine hums while it brews.
void brew(Station& maker, float seconds) {
    maker.run(anim::vibrate());
    fillTank(maker, seconds);
}

void restCoffeeMaker(Station& maker) {
    for (const char* part : {kTankWater, kWaterJug, kJugWater, kDrip}) maker.part(part).rest();
    anim::rest(maker.parts(kLampLit));
}

// The coffee grows about a point low in its glass, left of its middle.
constexpr Vec2 kCoffeeGrowsFrom{0.35f, 0.15f};

// The coffee and what lies in and over it grow as one: the milk swirled through it, its crema, the straw, the cream,
// the cocoa on the cream and the chocolate stuck in it.
const PartRows kGlassParts{
    {"T39_Glass2.png", {.tag = kCoffeeLayer, .anchor = kCoffeeGrowsFrom, .fills = true}},
    {"T39_Glass5.png", {.tag = kCoffeeLayer, .anchor = kCoffeeGrowsFrom}},
    {"T39_Glass4.png", {.tag = kCoffeeLayer, .anchor = kCoffeeGrowsFrom}},
    {"T39_Glass7.png", {.tag = kCoffeeLayer, .anchor = kCoffeeGrowsFrom}},
    {"T39_Glass3.png", {.tag = kCoffeeLayer, .anchor = kCoffeeGrowsFrom}},
    {"T39_Glass6.png", {.tag = kCoffeeLayer, .anchor = kCoffeeGrowsFrom}},
    {"T39_Glass8.png", {.tag = kCoffeeLayer, .anchor = kCoffeeGrowsFrom}},
};

// It grows to its size and stays inside the glass: our coffee is drawn up to the brim, so an overshoot would carry it
// and its foam over the rim.
void coffeeArrives(Station& glass) {
    constexpr float kGrows = 0.15f;
    for (Part* coffee : glass.parts(kCoffeeLayer)) {
        coffee->restart();
        coffee->setScale(0);
        coffee->run(scaleTo(kGrows, 1));
    }
    kSquashesTall(glass);
}

}  // namespace r39
