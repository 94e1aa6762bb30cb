#include "restaurants/r32/t32_looks.h"

#include <algorithm>
#include <iterator>

#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r32 {

namespace {

constexpr const char* kGlow = "Glow";
constexpr const char* kLamp = "Lamp";
constexpr float kLampSeconds = 0.1f;
constexpr const char* kStirring = "Stirring";
constexpr const char* kSpoon = "Spoon";
// The halwa's steam and smoke rise over the pan, and its spoon stands in front of them.
constexpr int kHalwaSteamZ = 5;
constexpr int kSpoonZ = kHalwaSteamZ + 1;
constexpr const char* kSimmering = "Simmering";
constexpr const char* kWater = "Water";
constexpr const char* kLumps = "Lumps";
constexpr int kTagBigBubbles = 1211;
constexpr int kTagSmallBubbles = 1212;

// Bubbling oil, boiling water and simmering curry each loop through sixteen frames, a twentieth of a second each;
// thickening halwa through eight, 0.08 s each.
constexpr int kLoopFrames = 16;
constexpr float kFrameSeconds = 0.05f;
constexpr int kHalwaFrames = 8;
constexpr float kHalwaFrameSeconds = 0.08f;
// A stroke of the spoon lasts this long, out and back, leaning this far either way.
constexpr float kStirSeconds = 0.8f;
constexpr float kStirDegrees = 2;
constexpr Vec2 kStirReach{-10, 28};
// While it stirs the spoon stands this much lower in the pan.
constexpr Vec2 kStirDip{0, -5};
constexpr std::uint32_t kStirStrokes = 9;
// The lanterns along the awning glow and fade at their own pace.
constexpr float kLanternSeconds = 2.4f;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T32_Bg.png", kScreenCenter);
    decor::glimmer(kitchen.addBackdrop("T32_Lanterns.png", {568, 596}, 2), kLanternSeconds, 150);
    kitchen.addScenery("T32_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter that only wide screens show; the lamp's glow comes and goes as the lanterns' do.
    MSSprite& lamp = decor::besideTheScreen(kitchen.addScenery("T32_SpiceLamp.png", {}, 2), true, 118);
    decor::glimmer(decor::overlay(lamp, "T32_SpiceLampGlow.png"), kLanternSeconds, 150);
    decor::besideTheScreen(kitchen.addScenery("T32_CoffeeBrazier.png", {}, 2), false, 118);
}

void dressCoffeeJug(Station& jug) {
    jug.addPart("T32_CoffeeJug2.png", {.name = "Steam"});
}

const PartRows kGlassParts{
    {"T32_CoffeeGlass2.png", {.tag = kCoffeeLayer, .fills = true}},
    {"T32_CoffeeGlass3.png", {.tag = kCoffeeLayer, .name = kFoam}},
};

const PartRows kOvenParts{
    {"T32_Oven2.png", {.opacity = 0, .name = kGlow}},
    {"T32_Oven5.png", {.tag = kTagRaw, .hidden = true}},
    {"T32_Oven3.png", {.tag = kTagCooked, .hidden = true}},
};

void dressOven(Station& oven) {
    oven.addPart("T32_Oven4.png", {.z = 2});
    oven.addPart("T32_Oven6.png", {.z = 3, .hidden = true, .name = kLamp});
    oven.addSteamAndSmoke({70, 96}, 0.8f);
}

// Behind the door's glass the batter pops in and bakes into a cake over the whole time, the batter going over the
// last tenth, while the oven glows bright and dim at a pace drawn for each batch. The lamp over the door comes on a
// tenth of a second after the start, and goes out a tenth after the end.
void bakeCake(Station& oven, float seconds) {
    constexpr float kPopSeconds = 0.2f;
    oven.startEmitter(kTagSteam);
    anim::brownOver(oven, seconds, {.rawFrom = 0.9f, .rawFor = 0.1f, .cookedFrom = 0, .cookedFor = 1});
    Parts cake = oven.parts(kTagRaw);
    std::ranges::copy(oven.parts(kTagCooked), std::back_inserter(cake));
    anim::popIn(cake, kPopSeconds);
    anim::ovenGlow(oven.part(kGlow));
    oven.part(kLamp).run(sequence(delay(kLampSeconds), show()));
}

void restOven(Station& oven) {
    anim::restMachine(oven);
    Part& lamp = oven.part(kLamp);
    lamp.setVisible(true);
    lamp.run(sequence(delay(kLampSeconds), hide()));
}

// The cake's four slices, which rise one after another, and its glaze and fenugreek leaves on top.
const PartRows kCakePlateParts{
    {"T32_CakePlate2.png", {.tag = kCakeLayer}},
    {"T32_CakePlate%d.png", 4, 6, {.tag = kCakeLayer}},
    {"T32_CakePlate3.png", {.tag = kCakeLayer, .name = kCakeTopping}},
};

// The flour in its ghee and the lumps of jaggery, which melt away as the halwa comes.
const PartRows kHalwaPanParts{
    {"T32_HalwaPan4.png", {.tag = kTagRaw, .hidden = true}},
    {"T32_HalwaPan%d.png", 5, 7, {.tag = kTagRaw, .hidden = true, .name = kLumps}},
    {"T32_HalwaPan3.png", {.z = kSpoonZ, .name = kSpoon}},
};

// The thickening halwa turns in its frames whenever it shows.
void dressHalwaPan(Station& pan) {
    Part& halwa = pan.addPart("T32_HalwaStir1.png", {.hidden = true, .name = kStirring, .idles = true});
    decor::loopFrames(halwa, "T32_HalwaStir%d.png", 1, kHalwaFrames, kHalwaFrameSeconds);
    pan.addSteamAndSmoke({66, 66}, 0.85f, kHalwaSteamZ);
}

// The flour and the jaggery go in at a third of their size and swell to it in a tenth of a second, the lumps then
// melting to six tenths, and all of them fade over the whole time while they shake in the pan, a new point every 0.3 s;
// the halwa comes through them over the same time while the spoon goes round it.
void stirHalwa(Station& pan, float seconds) {
    constexpr float kFirstSize = 0.3f;
    constexpr float kPopSeconds = 0.1f;
    constexpr float kMeltedSize = 0.6f;
    constexpr float kShakeSeconds = 0.3f;
    constexpr Vec2 kShake{2, 2};
    pan.startEmitter(kTagSteam);
    const Parts raw = pan.parts(kTagRaw);
    anim::play(raw, fadeOut(seconds));
    anim::popIn(raw, kPopSeconds, kFirstSize);
    for (Part* piece : raw) decor::bob(*piece, kShakeSeconds, kShakeSeconds, kShake, 0);
    for (Part* lump : anim::named(raw, kLumps)) lump->run(sequence(delay(kPopSeconds), scaleTo(seconds, kMeltedSize)));
    Part& halwa = pan.part(kStirring);
    halwa.setOpacity(0);
    halwa.run(anim::showFor(0, seconds));
    halwa.run(fadeIn(seconds));
    // Nine strokes of the spoon, out along a curve and back, and then a rest as long as the run, over and over.
    Part& spoon = pan.part(kSpoon);
    const Vec2 home = spoon.position() + kStirDip;
    spoon.setPosition(home);
    const Action out = together(bezierTo(kStirSeconds / 2, home, home + Vec2{-40, 14}, home + kStirReach),
                                rotateTo(kStirSeconds / 2, -kStirDegrees));
    const Action back = together(bezierTo(kStirSeconds / 2, home + Vec2{10, 28}, home + Vec2{20, 14}, home),
                                 rotateTo(kStirSeconds / 2, kStirDegrees));
    spoon.run(forever(repeat(sequence(out, back), kStirStrokes), delay(seconds)));
}

void restHalwaPan(Station& pan) {
    constexpr float kHomeSeconds = 0.1f;
    Part& spoon = pan.part(kSpoon);
    const Vec2 at = spoon.position();
    const float turn = spoon.rotation();
    anim::restMachine(pan);
    spoon.setPosition(at);
    spoon.setRotation(turn);
    spoon.run(together(moveTo(kHomeSeconds, spoon.style().at), rotateTo(kHomeSeconds, 0)));
}

// Six rose petals drop on in their order: the first onto the plate by the halwa's edge, under it, and the five others
// over the halwa.
const PartRows kHalwaPlateParts{
    {"T32_HalwaPlate8.png", {.tag = kRoseLayer}},
    {"T32_HalwaPlate2.png", {.tag = kHalwaLayer}},
    {"T32_HalwaPlate%d.png", 3, 7, {.tag = kRoseLayer}},
};

const PartRows kFryPanParts{
    {"T32_FryPan2.png", {.tag = kTagRaw}},
    {"T32_FryPan%d.png", 5, 6, {.tag = kTagRaw}},
    {"T32_FryPan3.png", {.tag = kTagCooked}},
    {"T32_FryPan%d.png", 7, 8, {.tag = kTagCooked}},
    // The burnt batch is one picture, so that it flies into the dustbin as one.
    {"T32_FryPan4.png", {.tag = kTagBurnt}},
};

// The oil bubbles in the pan all the time, small bubbles rising in it, and big ones while balls fry. They, the steam
// and the smoke rise from over the oil, which stands left of the canvas's middle as the handle takes its right.
constexpr Vec2 kOverTheOil{49, 44};

void dressFryPan(Station& pan) {
    Part& oil = pan.addPart("T32_PanOil1.png", {.z = 0, .idles = true});
    decor::loopFrames(oil, "T32_PanOil%d.png", 1, kLoopFrames, kFrameSeconds);
    pan.addEmitter("CMNBubbleMin.plist",
                   {.tag = kTagSmallBubbles, .at = kOverTheOil, .z = 1, .scale = 0.75f, .running = true});
    pan.addEmitter("CMNBubbleMax.plist", {.tag = kTagBigBubbles, .at = kOverTheOil, .z = 1, .scale = 0.75f});
    pan.addSteamAndSmoke(kOverTheOil, 0.8f);
}

// The balls drop into the oil one after another, turning flat as they land, and jiggle there: half a second still,
// half a second to a new point, and again. The raw ones brown over the last three tenths of the time. The big bubbles
// die down at eight tenths.
void fryBalls(Station& pan, float seconds) {
    constexpr float kBubblesShare = 0.8f;
    anim::brownOver(pan, seconds, {.rawFrom = 0.7f, .rawFor = 0.3f});
    anim::dropIn(pan, {.every = 0.5f, .holding = 0.5f});
    anim::emitFor(pan, kTagBigBubbles, 0, seconds * kBubblesShare);
}

// The red sauce goes over the balls and the green beside them, so each shows with the other.
const PartRows kBallPlateParts{
    {"T32_BallPlate2.png", {.tag = kBallsLayer}},
    {"T32_BallPlate%d.png", 5, 6, {.tag = kBallsLayer}},
    {"T32_BallPlate3.png", {.tag = kRedSauceLayer}},
    {"T32_BallPlate4.png", {.tag = kGreenSauceLayer}},
};

// The raw and the cooked curry stand by their own corners over the pot's floor.
const PartRows kBoilerParts{
    {"T32_Boiler2.png", {.tag = kTagRaw, .at = {16, 42}}},
    {"T32_Boiler3.png", {.tag = kTagCooked, .at = {17, 45}}},
    {"T32_Boiler4.png", {.tag = kTagBurnt}},
};

// The boiler steams and smokes from this far above the point it stands by.
constexpr float kBoilerSteamAbove = 15;

// The eggs and vegetables go in with the water, which bubbles while it boils away into the curry, and the curry
// simmers; an empty boiler holds none. The front of the pot stands over the food.
void dressBoiler(Station& boiler) {
    boiler.addPart("T32_BoilerWater1.png", {.tag = kTagRaw, .z = 0, .hidden = true, .name = kWater});
    // The curry simmers as it comes and while it waits.
    boiler.addPart("T32_CurryBubbles1.png",
                   {.tag = kTagCooked, .z = 2, .hidden = true, .name = kSimmering, .idles = true});
    boiler.addPart("T32_Boiler5.png", {.z = 3});
    const Vec2 pivot{boiler.size().width * kBoilerPivot.x, boiler.size().height * kBoilerPivot.y};
    boiler.addSteamAndSmoke(pivot + Vec2{0, kBoilerSteamAbove}, 0.75f);
}

void boilCurry(Station& boiler, float seconds) {
    constexpr float kPopSeconds = 0.1f;
    // The water and the curry move from their first frames as the boil starts.
    Part& bubbles = boiler.part(kSimmering);
    bubbles.stopAllActions();
    anim::brownOver(boiler, seconds, {.rawFrom = 0, .rawFor = 1, .cookedFrom = 0, .cookedFor = 1});
    decor::loopFrames(boiler.part(kWater), "T32_BoilerWater%d.png", 1, kLoopFrames, kFrameSeconds);
    decor::loopFrames(bubbles, "T32_CurryBubbles%d.png", 1, kLoopFrames, kFrameSeconds);
    Parts food = boiler.parts(kTagRaw);
    std::ranges::copy(boiler.parts(kTagCooked), std::back_inserter(food));
    anim::popIn(food, kPopSeconds);
}

// The roti lies beside the curry.
const PartRows kCurryPlateParts{
    {"T32_CurryPlate2.png", {.tag = kCurryLayer}},
    {"T32_CurryPlate3.png", {.tag = kRotiLayer}},
};

}  // namespace r32
