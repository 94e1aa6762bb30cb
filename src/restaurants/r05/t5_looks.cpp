/*
 * Gives the stations of the restaurant their parts and animates punch, chicken and pastry. The
 * dress functions add parts under tags and names by which the animations later find them, so
 * dressing comes first. The oven is a node shared by its trays: a tray reaches its own door, light
 * and stands through its parent, choosing the side by its index. Baking shuts that door, and
 * opening the oven brings the tray's stand out again. The rows of plate parts also fix the order
 * on which the topping animations rely.
 */
#include "restaurants/r05/t5_looks.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/popup_effects.h"

using namespace engine;

namespace r05 {

namespace {

enum GlassPart : int { kRisingPunch = 1020, kLadle, kLadleful, kStream };
static_assert(clearOfFoundationTags({kRisingPunch, kLadle, kLadleful, kStream}));
// Parts of an oven, for the tray on the right. The next tag is the same part for the tray on the left.
enum OvenPart : int { kDoor = 1030, kLight = 1032, kStandOut = 1034, kStandIn = 1036 };
static_assert(clearOfFoundationTags({kDoor, kLight, kStandOut, kStandIn}));

// The loops here have 16 frames, 0 to 15, so one round takes 1.28 seconds.
constexpr float kFrameSeconds = 0.08f;
// The name that addTubParts gives to food and by which hopTub finds it.
constexpr const char* kPiece = "Piece";
constexpr const char* kStrawberries = "T5_PuffPastryUsePlateStrawberry%d.png";

// Fruit bobbing in the punch.
Action bob() {
    // The times are drawn once per call, so each part given its own bob() keeps its own rhythm.
    // The targets lie around zero, which suits parts resting there.
    std::vector<Action> moves;
    for (Vec2 to : {Vec2{-2, -0.5}, {}, {0, -1}, {}}) moves.push_back(moveTo(lookFloat(0.5f, 0.7f), to));
    return forever(sequence(moves));
}

// Even indexes are the right side, 0, and odd ones the left, 1.
int sideOf(const Station& tray) {
    return tray.getIndex() % 2;
}

Part& ovenPart(const Station& tray, OvenPart which) {
    // The tray must be a child of the node from addOven, as the cast is not checked. For tray 1,
    // kLight becomes 1032 + 1 = 1033.
    return static_cast<const PartHolder&>(*tray.parent()).part(which + sideOf(tray));
}

void setDoor(const Station& tray, bool shut) {
    // A locked left tray shows the locked door whatever `shut` says; a locked right tray has no
    // such picture and follows `shut`. With `shut` false, a locked tray shows neither stand.
    const char* state = tray.isLocked() && sideOf(tray) == 1 ? "CloseLock" : shut ? "Close" : "Open";
    ovenPart(tray, kDoor).setPicture(format("T5_PuffPastryOvenDoor%d_%s.png", sideOf(tray) + 1, state));
    ovenPart(tray, kLight).setVisible(shut);
    ovenPart(tray, kStandIn).setVisible(shut);
    ovenPart(tray, kStandOut).setVisible(!shut && !tray.isLocked());
}

// The numbers from `firstPiece` to `lastPiece` are the food, which hops; `wall` stands in front of it.
void addTubParts(Station& tub, const char* pattern, int last, int firstPiece, int lastPiece, int wall = 0) {
    for (int number = 1; number <= last; ++number) {
        // Numbers start at 1, so the default `wall` of 0 matches none and every part stays at
        // depth 1.
        const bool isPiece = number >= firstPiece && number <= lastPiece;
        tub.addPart(format(pattern, number), {.z = number == wall ? 2 : 1, .name = isPiece ? kPiece : ""});
    }
}

}  // namespace

void dressPot(Station& pot) {
    pot.addPart("T5_DrinkStorage1.png");
    pot.addPart("T5_DrinkStorage2.png", {.z = 3});
    Part& punch = pot.addPart("T5_DrinkLiquidAnim0.png", {.at = {pot.center().x, 124}, .byAnchor = true});
    decor::loopFrames(punch, "T5_DrinkLiquidAnim%d.png", 0, 15, kFrameSeconds);
    for (int number = 3; number <= 13; ++number) {
        // Pieces 7 and 10 float further forward; 10 shares depth 3 with the second storage
        // picture.
        const int z = number == 10 ? 3 : number == 7 ? 2 : 1;
        pot.addPart(format("T5_DrinkStorage%d.png", number), {.z = z}).run(bob());
    }
}

void dressGlass(Station& glass) {
    glass.addPart("T5_DrinkGlass1.png", {.z = 2});
    glass.addPart("T5_DrinkGlass2.png", {.tag = kRisingPunch, .anchor = {0.52, 0.4}});
    glass.addParts("T5_DrinkGlass%d.png", 3, 8, {.tag = kPunchLayer});
    // The ladle hangs 50 points left of the middle and 20 above the top of the glass. Its bowl,
    // punch and stream are its own parts and move with it.
    const Vec2 overRim{glass.center().x - 50, glass.size().height + 20};
    Part& ladle = glass.addPart("T5_DrinkGlassSpoon0.png",
                                {.tag = kLadle, .at = overRim, .anchor = {0.67, 0.44}, .byAnchor = true});
    ladle.addPart("T5_DrinkGlassSpoon1.png");
    ladle.addPart("T5_DrinkGlassSpoon2.png", {.tag = kLadleful, .anchor = {0.85, 0.47}, .z = 0});
    ladle.addPart("T5_DrinkGlassSpoon3.png", {.tag = kStream, .anchor = {0.88, 0.48}, .rotation = -20});
}

// The ladle comes down to the rim and empties while the punch rises.
void ladlePunch(Station& glass, float seconds) {
    // With 10 seconds, the ladle arrives by 1 and sinks 20 points from 2 to 10. Its punch shrinks
    // from 1 to 10, and the stream appears at 1 and shortens to half from 2 on. The shares 0.88
    // and 0.12 add up to the whole time, so the glass is full as the ladle runs dry.
    const float tenth = seconds / 10;
    Part& ladle = glass.part(kLadle);
    anim::enter({&ladle}, {.from = {0, 30}, .rotation = -10, .seconds = tenth});
    ladle.run(sequence(delay(2 * tenth), moveBy(8 * tenth, {0, -20})));
    anim::play(ladle.parts(kLadleful), sequence(delay(tenth), scaleTo(9 * tenth, 0.2f)));
    anim::play(ladle.parts(kStream), sequence(hide(), delay(tenth), show(), delay(tenth), scaleTo(8 * tenth, 1, 0.5f)));
    anim::fill(glass.part(kRisingPunch), {0.5, 0}, 0.88f * seconds, 0.12f * seconds);
}

void finishPunch(Station& glass) {
    anim::hide(glass.parts(kLadle));
    anim::squash(glass, {{0.9, 1.1}, {1.1, 0.8}});
}

void dressPan(Station& pan) {
    // The pan and its flame are scenery of the kitchen, so animating the station leaves them
    // still.
    Kitchen& kitchen = pan.kitchen();
    kitchen.addScenery("T5_ChickenPanBottom.png", {299, 14}, 2);
    kitchen.addScenery("T5_ChickenPan0.png", {271, 57}, 2);
    MSSprite& flame = kitchen.addScenery("TStoveFlameAnim0.png", {268, 47}, 2);
    decor::loopFrames(flame, "TStoveFlameAnim%d.png", 0, 15, kFrameSeconds);

    // Oil and chicken hang on this one hidden part, so fryChicken grows and shakes them as one.
    Part& content = pan.addPart("T5_ChickenInPanShadow.png", {.tag = kTagRaw, .hidden = true});
    Part& oil = content.addPart("T5_ChickenPan_OilAnim0.png", {.at = pan.center() + Vec2{0, 10}, .byAnchor = true});
    decor::loopFrames(oil, "T5_ChickenPan_OilAnim%d.png", 0, 15, kFrameSeconds);
    content.addPart("T5_ChickenInPanRaw.png");
    pan.addEmitter(kSteamFile, {.tag = kTagSteam, .at = pan.center() + Vec2{0, 5}, .z = 1});
}

void fryChicken(Station& pan, float seconds) {
    Part& content = pan.part(kTagRaw);
    anim::fill(content, {0, 0}, 0.05f * seconds);
    const Action sizzle = forever(scaleTo(0.1f, 1.02f, 1.01f), scaleTo(0.1f, 1));
    // The sizzle waits for the growing to end, since both work on the scale: with 6 seconds it
    // starts at 0.3. It is copied into the callback, which outlives this function.
    content.run(after(0.05f * seconds, [&content, sizzle] { content.run(sizzle); }));
}

const PartRows kChickenPlateParts{
    {"T5_ChickenUsePlate1.png", {.z = 2}},
    {"T5_ChickenUsePlate%d.png", 2, 6, {.tag = kChickenLayer}},
};

Node& addOven(Kitchen& kitchen, Vec2 at, float scale) {
    auto& oven = *kitchen.playLayer().addChild(make<PartHolder>("T5_PuffPastryOvenBack.png"), 3);
    oven.setPosition(at);
    oven.setScale(scale);
    oven.addPart("T5_PuffPastryOvenUp.png", {.z = 3});
    int number = 1;
    // Stand pictures 1 to 4 are out and in for the right, then in and out for the left. The plus
    // signs turn the enum values into ints, as the list needs a single type.
    for (int tag : {+kStandOut, +kStandIn, kStandIn + 1, kStandOut + 1}) {
        oven.addPart(format("T5_PuffPastryOvenUpStand%d.png", number++), {.tag = tag, .z = 3});
    }
    // Both doors start open, yet the lights and both kinds of stand are visible too; setDoor, by
    // way of openOven, brings a side into a consistent state. The lights pulse all the time, and
    // just their visibility is switched.
    for (int side : {0, 1}) {
        oven.addPart(format("T5_PuffPastryOvenDoor%d_Open.png", side + 1), {.tag = kDoor + side, .z = 2});
        oven.addPart(format("T5_PuffPastryOvenLight%d.png", side + 1), {.tag = kLight + side, .z = 0})
            .run(forever(fadeTo(0.5f, 50), fadeTo(0.5f, 200)));
    }
    return oven;
}

void dressTray(Station& tray) {
    tray.addPart("T5_PuffPastryInOvenRaw.png", {.tag = kTagRaw});
    tray.addPart("T5_PuffPastryInOvenReady.png", {.tag = kTagCooked});
    tray.addPart("T5_PuffPastryInOvenBurn.png", {.tag = kTagBurnt});
    const Vec2 floor = tray.center() - Vec2{0, 15};
    tray.addEmitter(kSteamFile, {.tag = kTagSteam, .at = floor, .z = 0, .narrower = {5, 15}});
    tray.addEmitter("T2_Burn.plist", {.tag = kTagSmoke, .at = floor, .narrower = {5, 15}});
}

// The tray goes in, the door shuts behind it, and the pastry rises and browns.
void bakePuff(Station& tray, float seconds) {
    tray.setScale(0.2f);
    // The door shuts after the tray has grown to full size; kDoorShuts is the share of the baking
    // time this takes.
    tray.run(sequence(scaleTo(kDoorShuts * seconds, 1), call([&tray] { setDoor(tray, true); })));
    anim::fill(tray.part(kTagRaw), {1.1, 1.1}, 0.05f * seconds, 0.04f * seconds);
    anim::play(tray.parts(kTagCooked), fadeIn(seconds));
    // The cooked picture starts unseen and fades in over the whole time, while the raw one stays
    // beneath it.
    tray.part(kTagCooked).setOpacity(0);
}

void switchLightOff(Station& tray) {
    // Leaves the door shut and the stands as they are.
    ovenPart(tray, kLight).setVisible(false);
}

void openOven(Station& tray) {
    setDoor(tray, false);
}

// The order within a tag matters: popMiddleKiwi takes the fourth kiwi and placeTopStrawberry the
// last strawberry.
const PartRows kPuffPlateParts{
    {"T5_PuffPastryUsePlate1.png", {.tag = kPuffLayer}},
    {"T5_PuffPastryUsePlate%d.png", 2, 3, {.tag = kCreamLayer}},
    {"T5_PuffPastryUsePlateKiwi%d.png", 0, 4, {.tag = kKiwiLayer}},
    {kStrawberries, 0, 3, {.tag = kStrawberryLayer}},
};

// The last strawberry crowns the cream, or else lies on the pastry.
void placeTopStrawberry(Station& plate) {
    // Needs at least one strawberry part on the plate. Picture 4 is not among the plate's rows and
    // comes in just by this swap.
    plate.parts(kStrawberryLayer).back()->setPicture(format(kStrawberries, plate.holds(kCreamLayer) ? 3 : 4));
    TapEffect(&plate);
}

void popMiddleKiwi(Station& plate) {
    // Index 3 is picture Kiwi3, as the row starts at 0; a plate with fewer than four kiwi parts
    // would be read past its end.
    anim::enter({plate.parts(kKiwiLayer)[3]},
                {.scale = {0, 0}, .seconds = 0.3f, .ease = Ease::BackInOut, .wait = 0.2f});
    TapEffect(&plate);
}

void dressChickenBox(Station& box) {
    addTubParts(box, "T5_ChickenStorage%d.png", 8, 4, 7);
}

void dressPuffStack(Station& stack) {
    addTubParts(stack, "T5_PuffPastryRaw%d.png", 5, 2, 4);
}

void dressCreamTub(Station& tub) {
    addTubParts(tub, "T5_PuffPastryCream_Storage%d.png", 4, 1, 4);
}

void dressStrawberryTub(Station& tub) {
    addTubParts(tub, "T5_PuffPastryStrawberry_Storage%d.png", 17, 4, 17, 2);
}

void dressKiwiTub(Station& tub) {
    addTubParts(tub, "T5_PuffPastry_KiwiStorage%d.png", 17, 5, 17, 1);
}

void hopTub(Station& tub) {
    // The squash takes the whole tub, while the hop takes just the food, so the wall and the back
    // stay in place.
    anim::squash(tub, {{1.05, 1.05}});
    anim::hop(tub.parts(kPiece), {.wait = 0.05f, .stagger = 0.05f});
}

}  // namespace r05
