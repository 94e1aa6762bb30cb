#include "restaurants/r19/t19_looks.h"

#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r19 {

namespace {

constexpr const char* kFull = "Full";
constexpr const char* kMeat = "Meat";
constexpr const char* kLid = "Lid";

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T19_Bg.png", kScreenCenter);
    kitchen.addScenery("T19_Counter.png", kScreenCenter, 1);
    kitchen.addScenery("T19_CrabWorktop.png", {390, 250}, 1);
    kitchen.addScenery("T19_GrillWorktop.png", {818, 250}, 1);
    // On the end of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T19_CoconutCrate.png", {}, 2), false, 118);

    // At the left end a palm frond sways and frost falls inside the cool box's glass; a tiki lantern blinks at each
    // end.
    decor::hinged(kitchen.addBackdrop("T19_Frond.png", {-110, 480}, 2), {0.56f, 0.02f})
        .run(forever(rotateTo(1, -3), rotateTo(1, 3)));
    MSSprite& coolBox = kitchen.addScenery("T19_CoolBox.png", {}, 6);
    Clip& glass = decor::window(coolBox, "T19_CoolBoxGlass.png", coolBox.size().center(), 1);
    ParticleSystem& frost = decor::addParticles(glass, "KQ2T19_SnowParticle.plist", {0, 40});
    frost.setPositionVariance({52, 4});
    frost.setTotalParticles(14);
    createTPSprite(&coolBox, "T19_CoolBoxShine.png", coolBox.size().center(), 2);
    decor::besideTheScreen(coolBox, true, 300 - coolBox.size().height / 2);
    for (const Vec2 at : {Vec2{-40, 504}, Vec2{1165, 461}}) {
        decor::loopFrames(kitchen.addBackdrop("T19_Tiki1.png", at, 2), "T19_Tiki%d.png", 1, 2, 0.5f);
    }
}

// The jug is full at rest.
void dressJug(Station& jug) {
    jug.addPart("T19_JuiceJug2.png", {.name = kFull});
    jug.addPart("T19_JuiceJug3.png", {.hidden = true});
}

const PartRows kGlassParts{
    {"T19_JuiceGlass2.png", {.tag = kJuiceLayer, .fills = true}},
    {"T19_JuiceGlass3.png", {.tag = kJuiceLayer}},
};

void bakePastry(Station& oven, float) {
    oven.run(forever(scaleTo(0.15f, 1.02f, 0.98f), scaleTo(0.15f, 1)));
}

const PartRows kPastryPlateParts{
    {"T19_PastryPlate2.png", {.tag = kPastryLayer}},
};

const PartRows kCrabPanParts{
    {"T19_CrabPan2.png", {.tag = kTagRaw}},
    {"T19_CrabPan3.png", {.tag = kTagCooked}},
    {"T19_CrabPan4.png", {.tag = kTagBurnt}},
};

// A little oil shimmers in the pan from the start.
void dressCrabPan(Station& pan) {
    decor::simmer(pan, "T19_CrabPanOil%d.png", 12, 0.08f);
    pan.addPart("T19_CrabPan5.png", {.z = 2});
    pan.addSteamAndSmoke({56, 60}, 0.75f);
}

const PartRows kCrabPlateParts{
    {"T19_CrabPlate2.png", {.tag = kSpinachLayer}},
    {"T19_CrabPlate3.png", {.tag = kCrabLayer}},
    {"T19_CrabPlate4.png", {.tag = kMustardLayer}},
};

// The steak sizzles on the bars until the griller hands it out to the tray.
// The coals glow from the start, flaring to a new brightness every quarter of a second.
void dressGriller(Station& griller) {
    decor::glimmer(griller.addPart("T19_GrillerGlow.png", {.z = 0, .idles = true}), 0.25f, 200);
    griller.addPart("T19_GrillerMeat.png", {.hidden = true, .name = kMeat});
}

void grillMeat(Station& griller, float) {
    Part& meat = griller.part(kMeat);
    meat.restart();
    meat.run(anim::sizzle());
}

void restGriller(Station& griller) {
    griller.part(kMeat).rest();
    anim::restMachine(griller);
}

// The lid goes on while the rice boils.
void dressBoiler(Station& boiler) {
    boiler.addPart("T19_RiceBoiler2.png");
    boiler.addPart("T19_BoilerLid.png", {.hidden = true, .name = kLid});
}

void boilRice(Station& boiler, float) {
    boiler.part(kLid).restart();
    boiler.run(forever(scaleTo(0.12f, 1.02f, 0.98f), scaleTo(0.12f, 1)));
}

void restBoiler(Station& boiler) {
    boiler.part(kLid).rest();
    anim::restMachine(boiler);
}

const PartRows kSizzlerParts{
    {"T19_SizzlerPlate2.png", {.tag = kMeatLayer}},
    {"T19_SizzlerPlate3.png", {.tag = kSauceLayer}},
    {"T19_SizzlerPlate4.png", {.tag = kBreadLayer}},
    {"T19_SizzlerPlate5.png", {.tag = kRiceLayer}},
};

}  // namespace r19
