/*
 * Puts together the pictures of the room and the stations, and animates them while they work.
 * Dress functions and part rows give parts a tag or a name, and the start and finish functions
 * find them again by it, so a part's tag must match on both sides. Cooking runs through
 * anim::brownOver, which swaps raw parts for cooked ones over the given time; the functions here
 * add movement on top of it. The kitchen passes them to its stations as callbacks, and apart from
 * the parts themselves they share no state.
 */
#include "restaurants/r09/t9_looks.h"

#include "engine/core/random.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/screen.h"

using namespace engine;

namespace r09 {

namespace {

// Raw food fades away over the whole time as the cooked one comes in.
constexpr anim::Browning kRawFadesThroughout{.rawFrom = 0, .rawFor = 1};

// Tags for moving parts that belong to no dish. The garnish and stream sit on the glass, the rest
// on the juicer.
enum JuicePart : int { kGarnish = 1018, kFruit, kHousing, kMotor, kStream };
// A tag that fails the check stops the build instead of picking out the wrong part in play.
static_assert(clearOfFoundationTags({kGarnish, kFruit, kHousing, kMotor, kStream}));
constexpr int kDecorZ = 2;
constexpr const char* kOvenDoorSound = "OVEN DOOR_TRUCK 2.mp3";

// Stretches the height only and returns to scale 1, so one beat takes 0.14 s and suits parts that
// rest at that scale. It never ends by itself; whatever finishes the machine has to stop it.
Action pulse(float height) {
    return forever(scaleTo(0.07f, 1, height), scaleTo(0.07f, 1));
}

// Every 0.7 s it skids, over 0.7 s, to a new place a whole point or two from its own.
void sizzle(Node& cutlet) {
    // The targets are absolute positions around {0, 0}, which works because the cutlets are added
    // without an offset. A part placed elsewhere would slide to the origin.
    decor::every(cutlet, 0.7f, [] {
        return moveTo(0.7f, {static_cast<float>(lookInt(-2, 2)), static_cast<float>(lookInt(-2, 2))});
    });
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T9CL_BG.png", kScreenCenter);
    kitchen.addScenery("T9CL_Base1.png", kScreenCenter, 1);
    kitchen.addScenery("T9CL_Base2.png", kScreenCenter, 2);
    kitchen.addScenery("T9CL_Base3.png", kScreenCenter, 3);

    // The urns on their mats beside the counter's ends are whole at 21:9; 19:9 would cut them at the screen's edges, so
    // it shows neither.
    decor::onlyWhereWhole(decor::mirrored(kitchen.addScenery("T9CL_ToranDown.png", {-106, 214}, kDecorZ)));
    kitchen.addScenery("T9CL_Left.png", {-64, 380}, kDecorZ);
    decor::addRig(kitchen.playLayer(), "Toran.skel", {-88, 479 + HeightAdjust}, kDecorZ);
    kitchen.addScenery("T9CL_Right.png", {1196, 377 + HeightAdjust}, kDecorZ);
    decor::onlyWhereWhole(kitchen.addScenery("T9CL_ToranDown.png", {1238, 207}, kDecorZ));
    // The rig is drawn for the left side; a horizontal scale of -1 turns it round for the right.
    decor::addRig(kitchen.playLayer(), "Toran.skel", {1221, 472 + HeightAdjust}, kDecorZ).setScale(-1, 1);
}

// Parts added later lie over earlier ones, so the door pictures come after the pastry. "Open" and
// "Close" show the same door, and just one of them is visible at the start.
void dressOven(Station& oven) {
    oven.addPart("T9CL_PestiOven2.png", {.tag = kTagRaw, .hidden = true});
    oven.addPart("T9CL_PestiOven3.png", {.tag = kTagCooked, .hidden = true});
    oven.addEmitter(kSteamFile, {.tag = kTagSteam, .at = {100, 50}, .z = 1, .scale = 0.65f});
    oven.addPart("T9CL_PestiOven5.png", {.name = "Open"});
    oven.addPart("T9CL_PestiOven6.png", {.hidden = true, .name = "Close"});
    oven.addPart("T9CL_PestiOven7.png");
}

// The raw pastry grows from nothing in 0.15 s and the door shuts at 0.2 s, so it has reached full
// size before it is covered. A shorter door delay would cut the growth off from view.
void bake(Station& oven, float seconds) {
    constexpr float kDoorDelay = 0.2f;
    playSound(kOvenDoorSound);
    anim::brownOver(oven, seconds, kRawFadesThroughout);
    oven.part(kTagRaw).setScale(0);
    oven.part(kTagRaw).run(scaleTo(0.15f, 1));
    oven.part("Open").run(sequence(delay(kDoorDelay), hide()));
    oven.part("Close").run(sequence(delay(kDoorDelay), show()));
}

// Only the sound is specific to this oven; putting the parts back is left to anim::restMachine.
void openOven(Station& oven) {
    playSound(kOvenDoorSound);
    anim::restMachine(oven);
}

// Rows give a file pattern with its first and last number. Pictures 3 to 8 are the pastry; 2, 9
// and 10 belong to the plate and lie under and over it.
const PartRows kPastryPlateParts{
    {"T9CL_PestiPlate%d.png", 2, 2},
    {"T9CL_PestiPlate%d.png", 3, 8, {.tag = kPastryLayer}},
    {"T9CL_PestiPlate%d.png", 9, 10},
};

void dressCutletPan(Station& pan) {
    constexpr const char* kParts = "T9CL_CCPan%d.png";
    decor::loopFrames(pan.addPart("T9CL_CCPan1_1.png", {.at = {14, 55}}), "T9CL_CCPan1_%d.png", 1, 16, 0.1f);
    // Oil bubbles where other pans steam.
    pan.addEmitter("CMNBubbleMin.plist", {.tag = kTagSteam, .at = {69, 92}, .z = 1, .scale = 0.6f});
    // Each state has three pictures, one per cutlet, and picture 11 lies over them all. The tags
    // let browning and burning swap whole groups.
    pan.addParts(kParts, 2, 4, {.tag = kTagRaw});
    pan.addParts(kParts, 5, 7, {.tag = kTagCooked});
    pan.addParts(kParts, 8, 10, {.tag = kTagBurnt});
    pan.addParts(kParts, 11, 11);
    pan.addEmitter(kSmokeFile, {.tag = kTagSmoke, .at = {46, 55}, .scale = 0.9f});
}

// The cutlets drop in one after another and skid about in the oil.
void fryCutlets(Station& pan, float seconds) {
    anim::brownOver(pan, seconds, kRawFadesThroughout);
    constexpr Entrance kDrop{.from = {0, 20}, .seconds = 0.05f, .ease = Ease::BackOut, .wait = 0.06f, .stagger = 0.03f};
    const Parts raw = pan.parts(kTagRaw);
    anim::enter(raw, kDrop);
    // Follows the timing of the entrance above: the three cutlets land at 0.11, 0.14 and 0.17 s.
    // Both must use the same kDrop, or a cutlet would start to skid while still falling and two
    // movements would fight over its position.
    float landed = kDrop.wait + kDrop.seconds;
    for (Part* cutlet : raw) {
        cutlet->run(fadeOut(seconds));
        // Each sizzles once it has landed; the crust over it sizzles from the start.
        cutlet->run(sequence(delay(landed), callWith(sizzle)));
        landed += kDrop.stagger;
    }
    for (Part* crust : pan.parts(kTagCooked)) sizzle(*crust);
}

// The cutlet layer has two rows, one beneath the toppings and one above them, and both appear when
// a cutlet arrives. Row order is drawing order, not serving order: asparagus comes before sauce
// here though it is added after it.
const PartRows kCutletPlateParts{
    {"T9CL_CCPlate%d.png", 2, 2},
    {"T9CL_CCPlate%d.png", 3, 5, {.tag = kCutletLayer}},
    {"T9CL_CCPlate%d.png", 6, 11, {.tag = kAsparagusLayer}},
    {"T9CL_CCPlate%d.png", 12, 19, {.tag = kSauceLayer}},
    {"T9CL_CCPlate%d.png", 20, 23, {.tag = kCutletLayer}},
};

// clang-format off
const PartRows kSoupCrateParts{
    {"T9CL_SoupRaw%d.png", 2, 3},
    {"T9CL_SoupRaw%d.png", 4, 8, {.name = "Jump"}},
    {"T9CL_SoupRaw%d.png", 9, 14},
    {"T9CL_SoupRaw%d.png", 15, 15, {.name = "Jump"}},
    {"T9CL_SoupRaw%d.png", 16, 16},
};
// clang-format on

void tossVegetables(Station& crate) {
    // Six parts carry the name, 4 to 8 and 15, so the last hop starts 0.075 s after the first.
    anim::hop(crate.parts("Jump"), {.seconds = 0.16f, .stagger = 0.015f});
}

// The three states share one position, so they replace each other in place. There is a single part
// for each, which is what lets boilSoup fetch them one at a time.
void dressSoupPan(Station& pan) {
    constexpr Vec2 kSoup{5, 34};
    pan.addPart("T9CL_SoupPan2_1.png", {.tag = kTagRaw, .at = kSoup});
    pan.addPart("T9CL_SoupPan3_1.png", {.tag = kTagCooked, .at = kSoup});
    pan.addPart("T9CL_SoupPan4.png", {.tag = kTagBurnt, .at = kSoup});
    pan.addPart("T9CL_SoupPan5.png");
    pan.addSteamAndSmoke({45, 64}, 0.7f);
}

// Both soups loop from the start, fifteen frames in 1.5 s each, so the cooked one is already
// moving in step as it fades in. The raw one is set to nothing first, or its growth over 0.1 s
// would not show.
void boilSoup(Station& pan, float seconds) {
    anim::brownOver(pan, seconds, kRawFadesThroughout);
    Part& raw = pan.part(kTagRaw);
    raw.setScale(0);
    raw.run(scaleTo(0.1f, 1));
    decor::loopFrames(raw, "T9CL_SoupPan2_%d.png", 1, 15, 0.1f);
    decor::loopFrames(pan.part(kTagCooked), "T9CL_SoupPan3_%d.png", 1, 15, 0.1f);
}

// The bread lies behind the bowl and in front of it.
const PartRows kSoupPlateParts{
    {"T9CL_SoupPlate%d.png", 2, 2},
    {"T9CL_SoupPlate%d.png", 3, 4, {.tag = kBreadLayer}},
    {"T9CL_SoupPlate%d.png", 5, 6},
    {"T9CL_SoupPlate%d.png", 7, 9, {.tag = kSoupLayer}},
    {"T9CL_SoupPlate%d.png", 10, 10},
    {"T9CL_SoupPlate%d.png", 11, 12, {.tag = kBreadLayer}},
    {"T9CL_SoupPlate%d.png", 13, 16, {.tag = kSausageLayer}},
};

// The juice is anchored near its bottom edge, so it rises from there as it is filled. The stream
// is a part of the glass, not of the machine.
const PartRows kGlassParts{
    {"T9CL_JCGlass2.png"},
    {"T9CL_JCMachinePour.png", {.tag = kStream, .at = {22, 5}}},
    {"T9CL_JCGlass3.png", {.tag = kJuiceLayer, .anchor = {0.65, 0.1}}},
    {"T9CL_JCGlass4.png", {.tag = kGarnish}},
    {"T9CL_JCGlass5.png"},
};

// Runs when the juice arrives and ends what runJuicer began: the stream it showed has to be hidden
// here, before the garnish drops in from 50 above.
void garnishGlass(Station& glass) {
    anim::hide(glass.parts(kStream));
    anim::enter(glass.parts(kGarnish), {.from = {0, 50}, .seconds = 0.1f});
}

// The anchors decide which way a pulse stretches: fruit and housing, held at 0.2, grow mostly
// upwards, while the motor, held at 0.8, grows mostly downwards. One housing part has z 5 to stay
// in front of the others.
const PartRows kJuicerParts{
    {"T9CL_JCMachine2.png", {.tag = kFruit, .anchor = {0.6, 0.2}}},
    {"T9CL_JCMachine3.png", {.tag = kMotor, .anchor = {0.5, 0.8}}},
    {"T9CL_JCMachine4.png", {.tag = kHousing, .anchor = {0.6, 0.2}}},
    {"T9CL_JCMachine5.png", {.tag = kHousing, .anchor = {0.6, 0.2}, .z = 5}},
    {"T9CL_JCMachine6.png"},
    {"T9CL_JCMachine7.png", {.hidden = true, .name = "MachineON"}},
};

// Drives two stations at once, since the stream and the juice belong to the glass. The fruit
// shakes by a tenth of its height and the housing and motor by 3 percent, and the glass fills over
// the same seconds the machine was given.
void runJuicer(Station& juicer, Station& glass, float seconds) {
    anim::show(juicer.parts("MachineON"));
    anim::play(juicer.parts(kFruit), pulse(1.1f));
    for (int tag : {kHousing, kMotor}) anim::play(juicer.parts(tag), pulse(1.03f));
    anim::show(glass.parts(kStream));
    anim::fill(glass.part(kJuiceLayer), {0.8, 0.3}, seconds);
}

}  // namespace r09
