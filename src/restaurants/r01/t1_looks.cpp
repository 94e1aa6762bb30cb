#include "restaurants/r01/t1_looks.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r01 {

namespace {

enum PanPart : int { kDoughDrop = 1024, kBoiling = 1211, kSimmering };
static_assert(clearOfFoundationTags({kDoughDrop, kBoiling, kSimmering}));
enum MixerPart : int { kLever = 1025, kPress, kStream, kLastDrop, kFilling };
static_assert(clearOfFoundationTags({kLever, kPress, kStream, kLastDrop, kFilling}));

void addBulbs(MSSprite& tree) {
    for (Vec2 at : {Vec2{201, 423}, {145, 375}, {207, 309}, {69, 274}, {114, 200}, {190, 152}}) {
        MSSprite* bulb = createTPSprite(&tree, "TST2Obj3Bulboff.png", at, 1);
        bulb->setAnchor({0.75, 0.6});
        const float pause = lookFloat(0.1f, 0.3f);
        const Action blinks = repeat(sequence(fadeTo(0.1f, 100), fadeIn(0.1f)), lookInt(2, 3));
        decor::overlay(*bulb, "TST2Obj3BulbGlow.png").run(forever(delay(pause), blinks));
    }
}

constexpr float kTreeShift = 92;

void addTree(Kitchen& kitchen) {
    const auto addPiece = [&](int number, Vec2 at = {1028, 155}, Vec2 pivot = {0.5, 0.5}) -> MSSprite& {
        return decor::hinged(kitchen.addScenery(format("T1RDecor%d.png", number), at, 6), pivot);
    };
    // The tree stands whole or not at all: a window that would cut it at the counter's end shows none of it.
    MSSprite& tree = addPiece(1);
    int number = 2;
    for (Vec2 pivot : {Vec2{0.5, 0.5}, {0.55, 0.6}, {0.5, 0.6}, {0.6, 0.7}, {0.55, 0.75}, {0.6, 0.7}}) {
        const Action wobble = repeat(sequence(rotateTo(0.5f, 1), rotateTo(0.5f, -1)), 2);
        MSSprite& branch = addPiece(number, {1028, 155}, pivot);
        decor::belongsTo(branch, tree);
        branch.run(forever(delay(0.05f * static_cast<float>(number)), wobble));
        ++number;
    }
    decor::belongsTo(addPiece(8, {1034, 219}), tree);
    MSSprite& gifts = addPiece(9, {1117, 62});
    MSSprite& lights = addPiece(10);
    addBulbs(lights);
    decor::belongsTo(lights, tree);
    // Its branches reached past the edge of even the widest window; it stands far enough in to be whole there, and
    // the gifts at its foot keep their place beside the counter's end.
    tree.setX(tree.x() - kTreeShift);
    decor::belongsTo(gifts, tree);
    decor::onlyWhereWhole(tree);
}

// The spoon goes round the bowl; every other stroke takes `longStroke`.
void addSpoon(Station& bowl, std::string_view picture, float longStroke) {
    const auto stroke = [](float seconds, Vec2 to, float turn) {
        return together(moveTo(seconds, to), rotateBy(seconds, turn));
    };
    bowl.addPart(picture, {.anchor = {0.4, 0.6}, .rotation = 10})
        .run(forever(stroke(longStroke, {1, 2}, 5), stroke(1, {34, 8}, 10), stroke(longStroke, {40, -15}, 5),
                     stroke(1, {28, -30}, -10), stroke(longStroke, {2, -17}, -10)));
}

void addSyrup(Station& bowl, std::string_view frames) {
    decor::loopFrames(bowl.addPart(format(frames, 1), {.at = {18, 42}}), frames, 1, 16, 0.1f);
}

Action shake(float height, float wide, float tall) {
    return together(jumpBy(0.2f, {}, height),
                    sequence(scaleTo(0.1f, wide, 1), scaleTo(0.05f, 0.9f, tall), scaleTo(0.05f, 1)));
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T1SWBG.png", kScreenCenter);
    decor::addSnow(kitchen);
    kitchen.addScenery("T1SWBase1.png", kScreenCenter, 1);
    kitchen.addScenery("T1SWBase2.png", kScreenCenter, 2);
    // The lollipop pot and the stack of donut boxes beside the counter's left end are whole at 21:9; 19:9 would cut
    // them at the screen's edge, so it shows neither.
    decor::onlyWhereWhole(kitchen.addScenery("T1SWDecoL1.png", {-44, 381}, 10));
    decor::onlyWhereWhole(kitchen.addScenery("T1SWDecoL2.png", {-26, 178}, 10));
    addTree(kitchen);
}

void dressPan(Station& pan) {
    constexpr Vec2 kStoves[] = {{142, 210}, {314, 210}, {202, 319}, {351, 319}};
    const int index = pan.getIndex();
    if (!pan.isLocked()) {
        pan.kitchen()
            .addScenery(format("SWFryPanStove%d.png", 1 + index % 2), kStoves[index], 6 - index)
            .setScale(pan.scale());
    }
    decor::loopFrames(pan.addPart("T1SWOilFrm1.png", {.at = {27, 44}}), "T1SWOilFrm%d.png", 1, 16, 0.1f);
    pan.addPart("SWFryPan7.png", {.tag = kDoughDrop, .at = {31, 35}});
    pan.addPart("SWFryPan3.png", {.tag = kTagRaw, .at = {42, 56}, .anchor = {0.5, 0}, .z = 3});
    pan.addPart("SWFryPan4.png", {.tag = kTagCooked, .at = {42, 56}, .z = 3});
    pan.addPart("SWFryPan5.png", {.tag = kTagBurnt, .at = {42, 56}, .z = 3});
    pan.addPart("SWFryPan6.png", {.z = 10});

    pan.addSteamAndSmoke({94, 87});
    // The steam leans with the bubbles; the smoke of a burnt donut rises straight.
    pan.child<ParticleSystem>(kTagSteam)->setRotation(5);
    pan.addEmitter("CMNBubbleMax.plist", {.tag = kBoiling, .at = {97, 94}, .z = 4, .rotation = 5, .narrower = {10, 5}});
    pan.addEmitter("CMNBubbleMin.plist",
                   {.tag = kSimmering, .at = {103, 92}, .z = 1, .rotation = 5, .narrower = {20, 10}, .running = true});
}

// The dough sinks, and a donut swells up in its place and browns.
void fryDonut(Station& pan, float seconds) {
    const float half = seconds / 2;
    pan.startEmitter(kBoiling);
    anim::play(pan.parts(kDoughDrop),
               together(fadeOut(half), after(0.4f * seconds, [&pan] { pan.stopEmitter(kBoiling); })));

    Part& frying = pan.part(kTagRaw);
    anim::fill(frying, {0.5, 0.5}, half);
    frying.setOpacity(100);
    frying.run(sequence(fadeIn(half), delay(0.1f * seconds), fadeOut(0.1f * seconds)));
    frying.run(anim::sizzle());

    Part& fried = pan.part(kTagCooked);
    fried.restart();
    fried.setOpacity(0);
    fried.run(sequence(delay(half), fadeIn(0.2f * seconds)));
    fried.run(anim::sizzle());
}

void scorchDonut(Station& pan, float seconds) {
    // The fried donut stops trembling and fades where it stands; the burnt one trembles as it comes in.
    pan.part(kTagCooked).stopAllActions();
    anim::scorchHalf(pan, seconds);
    pan.part(kTagBurnt).run(anim::sizzle());
}

void dressPlate(Station& plate) {
    const bool onRight = plate.getIndex() % 2 == 1;
    const auto addFood = [&](int first, int last, int layer) {
        plate.addParts("T1SWPlate%d.png", first, last, {.tag = layer, .rotation = onRight ? 8.f : 0.f});
    };
    addFood(2, 2, kDonut);
    addFood(3, 3, kKiwi);
    addFood(4, 4, kChoco);
    addFood(5, 10, kPearlLayer);
    addFood(11, 12, kBowLayer);
    plate.addPart(onRight ? "T1SWPlate13_2.png" : "T1SWPlate13.png");
}

// A used plate comes back a little to the left of where it was laid, the two at the front both at the smaller size.
void putPlateBack(Station& plate) {
    constexpr Vec2 kHomes[] = {{500, 188}, {686, 188}, {510, 313}, {666, 313}};
    constexpr float kScales[] = {1, 1, 0.82f, 0.82f};
    plate.setPosition(kHomes[plate.getIndex()]);
    plate.setScale(kScales[plate.getIndex()]);
}

void dressChocoBowl(Station& bowl) {
    addSyrup(bowl, "SWChocoFrm%d.png");
    addSpoon(bowl, "T1SWChocoBowl4.png", 1);
    bowl.addPart("T1SWChocoBowl5.png");
}

void dressKiwiBowl(Station& bowl) {
    addSyrup(bowl, "SWGreenFrm%d.png");
    addSpoon(bowl, "T1SWGreenBowl5.png", 1.5f);
    bowl.addPart("T1SWGreenBowl6.png");
}

void shakeTray(Station& tray) {
    tray.stopAllActions();
    tray.setPosition(tray.slot().at);
    tray.run(shake(5, 1.1f, 1.1f));
    float wait = 0.05f;
    for (Part* piece : tray.parts()) {
        if (piece->isActing()) continue;
        piece->run(sequence(delay(wait), shake(10, 1.2f, 1.2f)));
        wait += 0.01f;
    }
}

const PartRows kMixerParts{
    {"T1SWJM%d.png", 2, 2},
    {"T1SWJM%d.png", 3, 3, {.tag = kPress, .anchor = {0.55, 0.45}}},
    {"T1SWJM%d.png", 4, 4},
    {"T1SWJM%d.png", 5, 5, {.tag = kLever, .anchor = {0.7, 0.8}}},
    {"T1SWJM%d.png", 6, 19},
    {"T1SWJM%d.png", 20, 23, {.tag = kStream, .anchor = {0.35, 0.15}, .hidden = true}},
    {"T1SWJM%d.png", 24, 24, {.tag = kLastDrop, .anchor = {0.4, 0.35}, .hidden = true}},
    {"T1SWJM%d.png", 25, 25},
    {"T1SWJM%d.png", 26, 26, {.tag = kFilling, .at = {101, 53}, .hidden = true}},
    {"T1SWJM%d.png", 27, 27},
};

void runMixer(Station& mixer, float seconds) {
    const Action pump = sequence(together(moveBy(0.1f, {0, 5}), rotateBy(0.1f, -8)), rotateBy(0.05f, 5),
                                 together(moveBy(0.1f, {0, -5}), rotateBy(0.1f, 3)));
    anim::play(mixer.parts(kLever), repeat(pump, static_cast<std::uint32_t>(4 * seconds)));
    anim::fill(mixer.part(kPress), {1, 1.5}, seconds);

    Part& filling = mixer.part(kFilling);
    anim::fill(filling, {0, 0}, 0.05f * seconds);
    filling.run(sequence(delay(0.95f * seconds), scaleTo(0.05f * seconds, 0)));

    for (Part* stream : mixer.parts(kStream)) {
        anim::fill(*stream, {1, 0.2}, 0.9f * seconds, 0.05f * seconds);
        stream->run(sequence(delay(seconds), hide()));
    }
    anim::pour(mixer.part(kLastDrop), {1, 0.2}, 0.1f * seconds, 0.9f * seconds);
}

void dressGlass(Station& glass) {
    glass.addParts("T1SWGlassBase%d.png", 2, 3, {.z = -1});
    glass.addPart("T1SWGlass2.png");
    glass.addParts("T1SWGlass%d.png", 3, 13, {.tag = kJuice, .anchor = {0.3, 0.25}});
    glass.addPart("T1SWGlass14.png");
}

// A filled glass comes a moment after its juice, squashes under it and springs back.
void showFilledGlass(Station& glass) {
    anim::standStill(glass);
    glass.setVisible(false);
    const float own = glass.slot().scale;
    glass.run(sequence(delay(0.1f), show(), scaleTo(0.05f, 1.1f * own, 0.95f * own),
                       scaleTo(0.1f, own).eased(Ease::BackOut)));
}

}  // namespace r01
