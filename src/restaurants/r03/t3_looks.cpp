/*
 * Builds the look of restaurant 3 and sets it in motion. The dressing functions and the PartRows
 * tables give stations their parts and emitters, marked with tags or names; the animation
 * functions later find them again by those marks, so a station has to be dressed before it is
 * animated, and a changed tag or name has to change on both sides. Animations of cooking take the
 * length of the work in seconds and fit themselves to it. Random times and sizes keep neighbouring
 * pieces from moving in step.
 */
#include "restaurants/r03/t3_looks.h"

#include <span>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r03 {

namespace {

// The fryer and the pan both use this tag for their bubbles, which is why one stopBubbling()
// serves both. The assertion stops the build if the number meets a tag of the foundation.
constexpr int kBubbles = 1211;
static_assert(clearOfFoundationTags({kBubbles}));
constexpr const char* kBubblesFile = "CMNBubbleMin.plist";

// These places are meant for the deer at full size, in the coordinates of the deer's parent;
// addSparkles() draws them in along with it.
constexpr Vec2 kLeftSparkles[] = {{-208, 271}, {-202, 333}, {-171, 371}, {-115, 380}, {-156, 330}, {-119, 250},
                                  {-48, 277},  {-89, 327},  {-9, 340},   {-33, 391},  {18, 254},   {-46, 219},
                                  {-19, 431},  {28, 437},   {74, 429},   {-8, 474},   {-11, 527},  {-71, 513},
                                  {-76, 469},  {-106, 576}, {-102, 509}};
constexpr Vec2 kRightSparkles[] = {{1052, 423}, {1107, 449}, {1135, 476}, {1137, 530}, {1218, 529},
                                   {1221, 493}, {1148, 424}, {1121, 383}, {1159, 344}, {1127, 266},
                                   {1188, 299}, {1171, 210}, {1258, 250}, {1255, 334}, {1239, 381},
                                   {1304, 384}, {1335, 337}, {1304, 294}, {1354, 279}};

// The deer are shrunk towards the counter, about the foot of their inner side, so that the widest screen shows them
// whole; their sparkles move with them.
constexpr float kDeerScale = 0.84f;

// The pivot stays where it is and the rest moves straight towards it: a point 100 away ends up 84
// away.
Vec2 shrunk(Vec2 point, Vec2 pivot) {
    return pivot + (point - pivot) * kDeerScale;
}

// Each twinkles in a time of its own, and grows to between `smallest` and the full size. The sparkles belong to
// their deer, so a window that hides it hides them too; their sizes are undone of its shrinking.
void addSparkles(MSSprite& deer, std::span<const Vec2> points, Vec2 pivot, float smallest) {
    constexpr float kUnlit = 0.2f;
    constexpr float kLargest = 0.6f;
    for (Vec2 at : points) {
        MSSprite& sparkle = *createTPSprite(deer.parent(), "T1CakeDeerGlitter.png", shrunk(at, pivot), 5);
        sparkle.setScale(kUnlit);
        sparkle.setOpacity(0);
        decor::belongsTo(sparkle, deer);
        // Times, size and turn are drawn once for each sparkle, so it repeats a steady beat of its
        // own while the others keep theirs.
        const float before = lookFloat(1, 3);
        // The deer's scale also acts on what belongs to it, so the target is raised beforehand:
        // 0.6 / 0.84 is about 0.71, which shows as 0.6 again.
        const float size = lookFloat(smallest, kLargest) / kDeerScale;
        const auto turn = static_cast<float>(lookInt(70, 150));
        const float afterwards = lookFloat(1.5f, 3);
        const float unlit = kUnlit / kDeerScale;
        // The turn is set back to 0 while the sparkle is faded out, so the jump isn't seen and the
        // next round starts from the same angle. One round lasts from 3.6 seconds (1 + 0.3 + 0.5 +
        // 0.3 + 1.5) to 7.1 seconds (3 + 1.1 + 3).
        sparkle.run(forever(delay(before), together(scaleTo(0.3f, size), fadeIn(0.3f)), rotateBy(0.5f, turn),
                            together(scaleTo(0.3f, unlit), fadeOut(0.3f)), rotateTo(0, 0), delay(afterwards)));
    }
}

// A deer at the counter's end, shown only in a window that holds it whole, and shrunk about its inner foot.
void addDeer(Kitchen& kitchen, Vec2 at, bool onLeft, std::span<const Vec2> sparkles, float smallest) {
    MSSprite& deer = kitchen.addScenery("T1CakeDeer.png", at, 3);
    if (onLeft) decor::mirrored(deer);
    const Size size = deer.size();
    // The inner side is the right edge for the left deer and the left edge for the right one. With
    // a picture 400 wide and 700 high, the left deer at {-64, 371} would have its pivot at {136,
    // 21}.
    const Vec2 pivot{at.x + (onLeft ? size.width : -size.width) / 2, at.y - size.height / 2};
    deer.setScale(kDeerScale);
    // Scaling alone would lift the foot off its place; moving the middle towards the pivot by the
    // same factor puts it back.
    deer.setPosition(shrunk(at, pivot));
    addSparkles(deer, sparkles, pivot, smallest);
    decor::onlyWhereWhole(deer);
}

// The two pictures are set together, so exactly one of them shows.
void setSwitch(Station& pot, bool on) {
    pot.part("SwitchON").setVisible(on);
    pot.part("SwitchOFF").setVisible(!on);
}

// The jug is lifted by its handle and swung round twice.
Action swirlJug() {
    const auto swing = [](float degrees, Vec2 to) { return together(rotateTo(0.2f, degrees), moveTo(0.2f, to)); };
    // The round ends at {0, 15} without tilt, just where it began, so the second follows without a
    // jump. With the lift and the return the whole swirl takes 2 seconds: ten moves of 0.2.
    const Action round = sequence(swing(-7, {5, 22.5}), swing(0, {0, 30}), swing(7, {-5, 22.5}), swing(0, {0, 15}));
    return sequence(moveTo(0.2f, {0, 15}), repeat(round, 2), moveTo(0.2f, {}));
}

// The oven's index picks the picture: the first oven has Door1 for open and Door11 for shut, the
// second Door2 and Door22. The glow is lit only behind a shut door of an oven that is not locked.
void setDoor(Station& oven, bool open) {
    const int number = oven.getIndex() + 1;
    oven.setPicture(open ? format("T3CakeCKOwnDoor%d.png", number) : format("T3CakeCKOwnDoor%d%d.png", number, number));
    oven.part("Glow").setVisible(!open && !oven.isLocked());
}

// The raw food fades away over the whole time as the cooked one comes in.
void crossfade(Station& cooker, float seconds) {
    // The cooked parts are dressed with opacity 0, so their fading in starts from nothing.
    for (Part* raw : cooker.parts(kTagRaw)) raw->run(fadeOut(seconds));
    anim::play(cooker.parts(kTagCooked), fadeIn(seconds));
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T1CakeBG.png", kScreenCenter);
    kitchen.addScenery("T1CakeBase4.png", kScreenCenter, 0);
    // These three pictures take their own number as depth. The deer added below share depth 3 with
    // the last of them, and their sparkles lie at 5.
    for (int z = 1; z <= 3; ++z) kitchen.addScenery(format("T1CakeBase%d.png", z), kScreenCenter, z);
    addDeer(kitchen, {-64, 371}, true, kLeftSparkles, 0.45f);
    // The smallest size here equals the largest, so these sparkles all grow to 0.6, while those of
    // the left deer vary between 0.45 and 0.6.
    addDeer(kitchen, {1193, 368}, false, kRightSparkles, 0.6f);
}

void dressCoffeePot(Station& pot) {
    constexpr const char* kParts = "T3CakeCFMachine%d.png";
    // The jug comes in two pieces, parts 3 and 6, with the switch pictures added between them.
    // They share this style because brewCoffee() finds both by the name and swings both about the
    // same point, which keeps them together.
    constexpr PartStyle kJug{.anchor = {0.5, 0.95}, .name = "Jug"};
    pot.addParts(kParts, 2, 2);
    Part& jug = pot.addPart(format(kParts, 3), kJug);
    // The steam hangs on the jug and so goes with it when it is swirled.
    ParticleSystem& steam = decor::addParticles(jug, "T3_CoffeeSteam.plist", {129, 314});
    // The action runs on the steam itself, so the captured reference lasts as long as the action
    // that uses it.
    steam.run(forever(after(1.2f, [&steam] { steam.restart(); })));
    pot.addParts(kParts, 4, 4, {.name = "SwitchOFF"});
    pot.addParts(kParts, 5, 5, {.hidden = true, .name = "SwitchON"});
    pot.addParts(kParts, 6, 6, kJug);
    pot.addParts(kParts, 7, 14);
}

void brewCoffee(Station& pot, float seconds) {
    setSwitch(pot, true);
    // The swirl starts at seven tenths of the time: 4.2 seconds into a brewing of 6. It takes 2
    // seconds whatever the brewing takes, so with 3 seconds it runs from 2.1 to 4.1 and outlasts
    // the brewing.
    pot.run(after(0.7f * seconds, [&pot] {
        for (Part* jug : pot.parts("Jug")) {
            // A jug that is still moving is passed over, so that two swirls do not pull at it at
            // once.
            if (!jug->isActing()) jug->run(swirlJug());
        }
    }));
}

void switchOff(Station& pot) {
    setSwitch(pot, false);
}

// The rows can be defined as const here and still be used elsewhere because the header declares
// them extern first. The coffee itself shares its tag with the cream and sprinkles, and only its
// name lets topCoffee() tell it from them.
const PartRows kCupParts{
    {"T3CakeCFCup%d.png", 2, 3},
    {"T3CakeCFCup%d.png", 4, 4, {.tag = kCoffeeLayer, .name = "Coffe"}},
    {"T3CakeCFCup%d.png", 5, 21, {.tag = kCoffeeLayer}},
    {"T3CakeCFCup%d.png", 22, 22},
    {"T3CakeCFCup%d.png", 23, 24, {.tag = kCoffeeLayer}},
};

// The coffee is there at once, and the cream and its sprinkles drop onto it.
void topCoffee(Station& cup) {
    TapEffect(&cup);
    // The parts are sent in one by one so that each draws its own wait; the last has landed 0.42
    // seconds after the call at the latest (0.22 + 0.2).
    for (Part* part : cup.parts(kCoffeeLayer)) {
        if (part->name() != "Coffe")
            anim::enter({part}, {.from = {0, 25}, .seconds = 0.2f, .wait = lookFloat(0.1f, 0.22f)});
    }
}

void dressFryer(Station& fryer) {
    constexpr const char* kParts = "T3CakePotatoFryer%d.png";
    fryer.addParts(kParts, 2, 2);
    Part& basin = fryer.addPart(format(kParts, 3));
    // The 16 frames at 0.1 seconds make a loop of 1.6 seconds.
    decor::loopFrames(basin.addPart("T3CakePotatoFryerAni1.png", {.at = {86, 171}, .byAnchor = true}),
                      "T3CakePotatoFryerAni%d.png", 1, 16, 0.1f);
    fryer.addEmitter(kBubblesFile, {.tag = kBubbles, .at = {87, 168}, .z = 1});
    for (Vec2 at : {Vec2{43, 7}, {6, -32}, {-16, 11}}) {
        // They swell about their own middles, which lie high on the canvas.
        constexpr Vec2 kMiddle{0.42, 0.83};
        // Raw and cooked smileys are laid in pairs on the same spot and at the same size, so that
        // one can turn into the other. Both wait hidden until the frying starts; only the tag and
        // the opacity differ.
        PartStyle smiley{.tag = kTagRaw, .at = at, .anchor = kMiddle, .scale = 0.6f, .opacity = 60, .hidden = true};
        fryer.addParts(kParts, 4, 4, smiley);
        smiley.tag = kTagCooked;
        smiley.opacity = 0;
        fryer.addParts(kParts, 5, 5, smiley);
    }
    fryer.addParts(kParts, 7, 8);
    fryer.addEmitter(kSteamFile, {.tag = kTagSteam, .at = {86, 172}, .z = 2});
}

void frySmileys(Station& fryer, float seconds) {
    fryer.startEmitter(kBubbles);
    // The smileys grow from the 0.6 they were dressed with and reach full size a little before
    // they are done: after 4.5 seconds of a frying of 5. Raw and cooked share the action so that
    // they stay the same size while one fades into the other.
    const Action swell = scaleTo(0.9f * seconds, 1);
    anim::play(fryer.parts(kTagRaw), together(swell, fadeOut(seconds)));
    // The cooked smileys are hidden as soon as they have fully appeared, which leaves the fryer
    // empty at the end of the time.
    anim::play(fryer.parts(kTagCooked), together(swell, sequence(fadeIn(seconds), hide())));
}

const PartRows kPotatoPlateParts{
    {"T3CakePotatoPlate%d.png", 2, 2},
    {"T3CakePotatoPlate%d.png", 3, 7, {.tag = kSmileys}},
    {"T3CakePotatoPlate%d.png", 8, 8},
};

void dressDoughBowl(Station& bowl) {
    constexpr const char* kParts = "T3CakeCKRaw%d.png";
    bowl.addParts(kParts, 2, 2);
    Part& dough = bowl.addPart(format(kParts, 3)).addPart("T3CakeCKRawAni1.png", {.at = {17, 38}});
    decor::loopFrames(dough, "T3CakeCKRawAni%d.png", 1, 16, 0.1f);
    bowl.addParts(kParts, 4, 7);
}

// The station's own picture is the door, so all that is inside lies behind it.
void dressOven(Station& oven) {
    constexpr int kInside = -1;
    // Steam, smoke, glow and lock all sit on this point, 5 points below the middle of the station.
    const Vec2 middle = oven.center() - Vec2{0, 5};
    oven.addPart("T3CakeCKOwnItem1.png", {.tag = kTagRaw, .z = kInside});
    oven.addPart("T3CakeCKOwnItem2.png", {.tag = kTagCooked, .z = kInside, .opacity = 0});
    oven.addPart("T3CakeCKOwnItem3.png", {.tag = kTagBurnt, .z = kInside});
    oven.addEmitter(kSteamFile, {.tag = kTagSteam, .at = middle, .z = kInside, .scale = 0.6f});
    oven.addEmitter(kSmokeFile, {.tag = kTagSmoke, .at = middle, .z = kInside, .scale = 0.6f});
    const float up = lookFloat(0.4f, 0.6f);
    const float down = lookFloat(0.4f, 0.6f);
    // The glow swings between opacity 50 and 250. The two random times are drawn for each oven, so
    // one swing takes between 0.8 and 1.2 seconds and ovens side by side drift apart.
    oven.addPart("T3CakeCKOwnRed.png", {.at = middle, .byAnchor = true, .z = kInside, .name = "Glow"})
        .run(forever(fadeTo(up, 250), fadeTo(down, 50)));
    // Unlike the parts inside, the lock is given no depth behind the door, so it is not hidden by
    // it.
    if (oven.isLocked()) oven.addPart("T3CakeCKOwnLock.png", {.at = middle, .byAnchor = true});
}

void bakeCake(Station& oven, float seconds) {
    setDoor(oven, false);
    anim::enter(oven.parts(kTagRaw), {.from = {0, 20}, .seconds = 0.05f, .ease = Ease::BackOut});
    crossfade(oven, seconds);
}

// An oven that is still to be bought is part of the range all the same: it shows, shut and locked.
void openOven(Station& oven) {
    // For a locked oven setDoor() gets false and shuts the door, and it keeps the glow dark
    // because it asks about the lock itself.
    oven.setVisible(true);
    setDoor(oven, !oven.isLocked());
}

// The cake's pictures stand on both sides of the cream, in two rows with one tag, so showing the
// tag kCake brings out both halves at once.
const PartRows kCakePlateParts{
    {"T3CakeCKPlate%d.png", 2, 4},
    {"T3CakeCKPlate%d.png", 5, 6, {.tag = kCake}},
    {"T3CakeCKPlate%d.png", 7, 7, {.tag = kCreamLayer}},
    {"T3CakeCKPlate%d.png", 8, 10, {.tag = kCake}},
    {"T3CakeCKPlate%d.png", 11, 18, {.tag = kBerries}},
};

const PartRows kStrawberryBasketParts{
    {"T3CakeCKStawBerry%d.png", 2, 20, {.name = "Berry"}},
    {"T3CakeCKStawBerry21.png"},
};

void tossStrawberries(Station& basket) {
    // Each berry hops on its own with its own time, between 0.1 and 0.35 seconds; a single call
    // for them all would give them one time together.
    for (Part* berry : basket.parts("Berry")) anim::hop({berry}, {.height = 22, .seconds = lookFloat(0.1f, 0.35f)});
}

void dressPan(Station& pan) {
    constexpr const char* kParts = "T3CakeMEPan%d.png";
    pan.addEmitter(kBubblesFile, {.tag = kBubbles, .at = {72, 50}, .z = 0, .scale = 0.7f});
    pan.addParts(kParts, 2, 3, {.tag = kTagRaw});
    pan.addParts(kParts, 4, 4, {.tag = kTagCooked, .opacity = 0});
    pan.addParts(kParts, 5, 5, {.tag = kTagBurnt});
    pan.addParts(kParts, 6, 6);
    pan.addSteamAndSmoke({70, 78}, 0.7f);
}

// The raw ribs pop up from nothing in 0.2 seconds while the crossfade is already running over the
// full time.
void fryRibs(Station& pan, float seconds) {
    pan.startEmitter(kBubbles);
    anim::enter(pan.parts(kTagRaw), {.scale = {0, 0}, .seconds = 0.2f, .ease = Ease::BackOut});
    crossfade(pan, seconds);
    // Both sets shake, since the cooked ribs gradually take the place of the raw ones during the
    // frying.
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* ribs : pan.parts(tag)) anim::jitter(*ribs, {1, 1});
    }
}

void scorchRibs(Station& pan, float seconds) {
    pan.part(kTagCooked).restart();
    anim::scorchHalf(pan, seconds);
}

const PartRows kMeatPlateParts{
    {"T3CakeMEPlate%d.png", 2, 3},
    {"T3CakeMEPlate%d.png", 4, 5, {.tag = kRibsLayer}},
    {"T3CakeMEPlate%d.png", 6, 14, {.tag = kFries}},
    {"T3CakeMEPlate%d.png", 15, 18, {.tag = kChutneyLayer, .anchor = {0.2, 0.6}}},
};

void stopBubbling(Station& station) {
    station.stopEmitter(kBubbles);
}

}  // namespace r03
