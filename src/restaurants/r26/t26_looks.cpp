#include "restaurants/r26/t26_looks.h"

#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r26 {

namespace {

constexpr const char* kBaking = "Baking";
constexpr const char* kGlow = "Glow";
constexpr const char* kKnife = "Knife";
constexpr const char* kSlices = "Slices";
constexpr const char* kFrost = "Frost";
// The snowflakes in the fridge.
constexpr int kTagSnow = 1207;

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
    kitchen.addScenery("T26_SteakTop.png", {428, 239}, 1);
    kitchen.addScenery("T26_Griller.png", {540, 252}, 2);
}

void addTacosTop(Kitchen& kitchen) {
    kitchen.addScenery("T26_TacosTop.png", {745, 239}, 1);
}

void addDrinksTop(Kitchen& kitchen) {
    kitchen.addScenery("T26_DrinksTop.png", {1002, 250}, 1);
}

const PartRows kPiePlateParts{
    {"T26_PiePlate2.png", {.tag = kPieLayer}},
    {"T26_PiePlate3.png", {.tag = kCreamLayer}},
};

// The door's window lights up on the pie while the oven glows.
void dressOven(Station& oven) {
    oven.addPart("T26_PieOven2.png", {.hidden = true, .name = kBaking});
    oven.addPart("T26_PieOven3.png", {.opacity = 0, .name = kGlow});
}

void bake(Station& oven, float) {
    oven.part(kBaking).restart();
    anim::play(oven.parts(kGlow), forever(fadeTo(0.6f, 250), fadeTo(0.7f, 80)));
}

const PartRows kSteakPlateParts{
    {"T26_SteakPlate2.png", {.tag = kSteakLayer}},
    {"T26_SteakPlate3.png", {.tag = kCheeseLayer}},
    {"T26_SteakPlate4.png", {.tag = kDipLayer}},
};

const PartRows kGrillParts{
    {"T26_Grill2.png", {.tag = kTagRaw}},
    {"T26_Grill3.png", {.tag = kTagCooked}},
    {"T26_Grill4.png", {.tag = kTagBurnt}},
};

// Flames and sparks rise from the coals under each grill from the start.
void dressGrill(Station& grill) {
    for (const char* fire : {"T26_ParticleGrill1.plist", "T26_ParticleGrill2.plist"}) {
        grill.addEmitter(fire, {.at = {60, 30}, .z = 0, .scale = 0.6f, .running = true});
    }
    grill.addSteamAndSmoke({60, 44}, 0.7f);
}

const PartRows kCheeseParts{
    {"T26_Cheese2.png", {.z = 2, .name = kKnife}},
    {"T26_Cheese3.png", {.name = kSlices}},
};

// The knife rocks down through the wedge twice and the slices hop away.
void cutCheese(Station& cheese) {
    Part& knife = cheese.part(kKnife);
    if (knife.isActing()) return;
    knife.run(sequence(rotateBy(0.12f, -18), rotateBy(0.08f, 18), rotateBy(0.12f, -18), rotateBy(0.08f, 18)));
    anim::hop(cheese.parts(kSlices), {.height = 16, .seconds = 0.15f, .wait = 0.4f});
}

const PartRows kTacosPlateParts{
    {"T26_TacosPlate2.png", {.tag = kTacosLayer}},
    {"T26_TacosPlate3.png", {.tag = kOnionLayer}},
    {"T26_TacosPlate4.png"},
};

const PartRows kPanParts{
    {"T26_TacosPan2.png", {.tag = kTagRaw}},
    {"T26_TacosPan3.png", {.tag = kTagCooked}},
    {"T26_TacosPan%d.png", 4, 9, {.tag = kTagBurnt}},
    {"T26_TacosPan10.png", {.z = 2}},
};

// The oil shimmers from the start.
void dressPan(Station& pan) {
    decor::simmer(pan, "T26_TacosPanOil%d.png", 12, 0.08f);
    pan.addSteamAndSmoke({54, 50}, 0.7f);
}

const PartRows kPastryPlateParts{
    {"T26_PastryPlate2.png", {.tag = kPastryLayer}},
};

void dressFridge(Station& fridge) {
    fridge.addPart("T26_Fridge2.png", {.opacity = 0, .name = kFrost});
    fridge.addEmitter("T26_SnowFlake.plist", {.tag = kTagSnow, .at = {75, 76}, .z = 1});
}

// The glass door frosts over while the pastry sets, and clears as it is done; snowflakes fall behind it meanwhile.
void chill(Station& fridge, float seconds) {
    anim::emitWhile(fridge, kTagSnow, seconds);
    anim::play(fridge.parts(kFrost),
               sequence(fadeTo(seconds * 0.3f, 255), delay(seconds * 0.4f), fadeTo(seconds * 0.3f, 0)));
}

void dressJug(Station& jug) {
    decor::simmer(jug, "T26_JuiceJugTop%d.png", 16, 0.05f, 1);
    decor::floating(jug, "T26_JuiceJug%d.png", 2, 4);
}

const PartRows kGlassParts{
    {"T26_JuiceGlass2.png", {.tag = kJuiceLayer, .fills = true}},
    {"T26_JuiceGlass3.png", {.tag = kJuiceLayer}},
};

}  // namespace r26
