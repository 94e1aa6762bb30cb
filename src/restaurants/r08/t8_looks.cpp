#include "restaurants/r08/t8_looks.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/progress.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r08 {

namespace {

enum MachinePart : int { kLiquid = 1012, kLever, kSoftIce, kFirstSwirl };
static_assert(clearOfFoundationTags({kLiquid, kLever, kSoftIce, kFirstSwirl}));
enum CookerPart : int { kBroth = 1020, kBasket = 1024, kBigBubbles = 1211 };
static_assert(clearOfFoundationTags({kBroth, kBasket, kBigBubbles}));
constexpr const char* kWater = "Water";
constexpr int kSwirls = 3;
constexpr const char* kFizzFile = "KQ2_T8CokeBubble.plist";

// The bulbs of the two roadside signs. Only wide screens show them.
constexpr Vec2 kBulbs[] = {{-64, 584},  {-102, 521}, {-50, 511},  {-73, 457},  {-61, 395},
                           {1203, 584}, {1236, 531}, {1186, 510}, {1209, 454}, {1196, 393}};

void addBulb(Kitchen& kitchen, Vec2 at, MSSprite& sign) {
    MSSprite& bulb = kitchen.addScenery("T8CC_BaseLightDecor.png", at, 1);
    decor::belongsTo(bulb, sign);
    bulb.setOpacity(0);
    const Action flare = fadeTo(lookFloat(0.2f, 0.3f), lookInt(190, 200));
    const Action dim = fadeTo(lookFloat(0.1f, 0.2f), lookInt(40, 50));
    bulb.run(forever(flare, dim, delay(lookFloat(0.01f, 0.08f))));
}

// Every loop of this kitchen has sixteen frames.
void loop(Sprite& sprite, std::string_view pattern) {
    decor::loopFrames(sprite, pattern, 0, 15, 0.1f);
}

// The steam of the boilers and fryers leans a little; the smoke of burnt food rises straight.
void leanSteam(Station& cooker) {
    cooker.child<ParticleSystem>(kTagSteam)->setRotation(5);
}

// A piece of ice or lemon in a drink leans up to 3 degrees the one way and drifts a point or two up and to the right,
// each time in times of its own, again and again after a pause of its own.
void bob(Part& piece) {
    const auto beat = [] { return lookFloat(0.5f, 0.7f); };
    decor::every(piece, beat(), [home = piece.position(), beat] {
        const auto lean = static_cast<float>(lookInt(0, 3));
        const Vec2 to = home + Vec2{static_cast<float>(lookInt(0, 2)), static_cast<float>(lookInt(0, 1))};
        const float turning = beat();
        const float moving = beat();
        return together(rotateTo(turning, lean), moveTo(moving, to));
    });
}

Part& liquidIn(const Part& glass) {
    return *glass.child<Clip>(kLiquid)->child<Part>(kLiquid);
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T8CC_BG.png", kScreenCenter);
    kitchen.addScenery("T8CC_Base1.png", {568, 175}, 1);
    kitchen.addScenery("T8CC_Base2.png", {608, 101}, 5);
    kitchen.addScenery("T8CC_Base3.png", {533, 144}, 8);
    // The roadside signs on the ledge beyond the counter's ends, with their bulbs, show only in a window that holds
    // them whole: 19:9 would cut both at its edges.
    MSSprite& leftSign = kitchen.addScenery("T8CC_LSign.png", {-75, 498}, 1);
    MSSprite& rightSign = kitchen.addScenery("T8CC_RSign.png", {1210, 498}, 1);
    for (Vec2 at : kBulbs) addBulb(kitchen, at, at.x < kDesignSize.width / 2 ? leftSign : rightSign);
    decor::onlyWhereWhole(leftSign);
    decor::onlyWhereWhole(rightSign);
    decor::loopFrames(kitchen.addScenery("T8CC_LTree0.png", {33, 369}, 2), "T8CC_LTree%d.png", 0, 1, 0.2f);
    kitchen.addScenery("T8CC_LPinkLine.png", {-47, 244}, 2);
    // The television, the napkin box and the neon star stand at the counter's right end, shown only in a window that
    // holds them whole; the television, nearer the middle, goes with the napkin box beside it.
    Rig& television = decor::addRig(kitchen.playLayer(), "TV Screen.skel", {1117, 254}, 1);
    decor::onlyWhereWhole(kitchen.addScenery("T8CC_RPinkLine.png", {1230, 259}, 1));
    decor::belongsTo(television, decor::onlyWhereWhole(kitchen.addScenery("T8CC_RNapkin.png", {1162, 195}, 1)));
}

void dressGlass(Station& glass) {
    constexpr const char* kParts = "T8CC_CokeGlass%d.png";
    decor::addParticles(glass.addPart("T8CC_CokeGlass2.png", {.tag = kDrinkLayer}), kFizzFile, {54, 23});
    glass.addParts(kParts, 3, 3, {.tag = kDrinkLayer});
    int number = 4;
    for (Vec2 pivot : {Vec2{0.73, 0.4}, {0.4, 0.65}, {0.7, 0.7}, {0.5, 0.7}, {0.7, 0.6}, {0.5, 0.55}}) {
        bob(glass.addPart(format(kParts, number++), {.tag = kDrinkLayer, .anchor = pivot, .idles = true}));
    }
    glass.addParts(kParts, 10, 10, {.tag = kDrinkLayer});
    glass.addParts(kParts, 11, 11);
}

void dressFountain(Station& fountain) {
    loop(fountain.addPart("T8CC_CokeMachine2.png", {.at = {121, 42}}), "T8CC_CokeFrame%d.png");
    fountain.addParts("T8CC_CokeMachine%d.png", 3, 5);

    Part& glass = fountain.addPart("T8CC_CokeGlass1.png", {.at = {65, 75}, .byAnchor = true, .name = "Glass"});
    glass.addPart("T8CC_CokePour.png", {.at = {43, 74}, .byAnchor = true, .z = 0, .hidden = true, .name = "Jet"});
    glass.addPart("T8CC_CokeGlass11.png", {.z = 10});
    auto* inside = glass.addChild(make<Clip>(0.1f), 1, kLiquid);
    inside->setPosition({46, 48});
    inside->makeStencil<MSSprite>("T8CC_CokeLiquid.png");
    const PartStyle belowTheGlass{.tag = kLiquid, .at = {12, -46}, .byAnchor = true, .hidden = true};
    decor::addParticles(*inside->add<Part>("T8CC_CokeLiquid.png", belowTheGlass), kFizzFile, {35, 11});
}

void runFountain(Station& fountain, float seconds) {
    const Part& glass = fountain.part("Glass");
    anim::show(glass.parts("Jet"));
    anim::play({&liquidIn(glass)}, moveTo(seconds, {}));
}

void stopFountain(Station& fountain) {
    const Part& glass = fountain.part("Glass");
    anim::hide(glass.parts("Jet"));
    liquidIn(glass).rest();
}

const PartRows kCupParts{
    {"T8CC_ICCup%d.png", 2, 5},
    {"T8CC_ICCup6.png", {.tag = kIceCreamLayer}},
};

// The cups pop up one after another, and on each the topping hops.
void presentCup(Station& cup) {
    constexpr float kStep = 0.1f;
    anim::arrive({.scale = {0, 0}, .seconds = kStep, .ease = Ease::BackOut, .stagger = kStep})(cup);
    anim::hop(cup.parts(kIceCreamLayer), {.height = 10, .wait = kStep * static_cast<float>(cup.getIndex() + 1)});
}

void dressFreezer(Station& freezer) {
    freezer.addPart("T8CC_ICMachine7.png", {.tag = kLever, .anchor = {0.66, 0.48}});
    freezer.addPart("T8CC_ICMachine8.png", {.name = "BTNOFF"});
    freezer.addPart("T8CC_ICMachine9.png", {.hidden = true, .name = "BTNON"});
    decor::addRig(freezer, "Icecream Text.skel", {123, 160}, 5);
    decor::addRig(freezer, "IceCream Bowl.skel", {93, 122}, 5);

    Part& cup = freezer.addPart("T8CC_ICCup1.png", {.at = {102, 51}, .byAnchor = true, .scale = 0.7f, .name = "Cup"});
    cup.addPart("T8CC_ICCup2.png", {.tag = kSoftIce, .anchor = {0.47, 0.75}, .hidden = true});
    for (int index = 0; index < kSwirls; ++index) {
        auto* swirl = cup.addChild(make<Progress>(format("T8CC_ICCup%d.png", 3 + index)), 1, kFirstSwirl + index);
        swirl->setBar({0, 0.5}, {1, 0});
        swirl->setPosition(cup.size().center());
    }
}

// Soft ice falls into the cup, and three swirls are laid on it.
void runFreezer(Station& freezer, float seconds) {
    anim::show(freezer.parts("BTNON"));
    anim::hide(freezer.parts("BTNOFF"));
    anim::play(freezer.parts(kLever), sequence(rotateTo(0.1f, 153), delay(seconds), rotateTo(0.1f, 0)));

    Part& cup = freezer.part("Cup");
    const float tenth = seconds / 10;
    const Action handOver = sequence(delay(11 * tenth), hide());
    anim::fill(cup.part(kSoftIce), {0.2, 0.2}, 7 * tenth);
    cup.part(kSoftIce).run(handOver);
    for (int index = 0; index < kSwirls; ++index) {
        auto* swirl = cup.child<Progress>(kFirstSwirl + index);
        swirl->stopAllActions();
        swirl->setPercentage(0);
        swirl->run(sequence(delay(static_cast<float>(7 + index) * tenth), show(), progressTo(tenth, 100)));
        swirl->run(handOver);
    }
}

void stopFreezer(Station& freezer) {
    anim::hide(freezer.parts("BTNON"));
    anim::show(freezer.parts("BTNOFF"));
}

void dressBoiler(Station& boiler) {
    // Raw and cooked noodles share their frames, which are pale.
    constexpr Color kCookedTint{255, 205, 85};
    loop(boiler.addPart("T8CC_NBoiler3.png", {.at = {18, 35}, .name = kWater}), "T8CC_NWaterBoiler%d.png");
    boiler.addPart("T8CC_NBoiler6.png", {.tag = kBroth, .opacity = 0});
    boiler.addPart("T8CC_NBoiler2.png", {.tag = kTagRaw, .at = {25, 35}});
    boiler.addPart("T8CC_NBoiler4.png", {.tag = kTagCooked, .at = {25, 35}}).setColor(kCookedTint);
    boiler.addPart("T8CC_NBoiler5.png", {.tag = kTagBurnt});
    boiler.addPart("T8CC_NBoiler7.png", {.z = 3});
    boiler.addSteamAndSmoke({75, 83});
    leanSteam(boiler);
    if (boiler.isLocked()) return;

    const Slot& slot = boiler.slot();
    MSSprite& flame = boiler.kitchen().addScenery("TStoveFlameAnim0.png", slot.at + Vec2{9, -16}, slot.z - 1);
    flame.setScale(slot.scale);
    loop(flame, "TStoveFlameAnim%d.png");
}

void boilNoodles(Station& boiler, float seconds) {
    anim::show(boiler.parts(kWater));
    anim::brownOver(boiler, seconds, {.rawFrom = 0, .rawFor = 1});
    for (int tag : {kTagRaw, kTagCooked}) loop(boiler.part(tag), "T8CC_NRawFrame%d.png");
    anim::play(boiler.parts(kBroth), fadeIn(0.7f * seconds));
}

void emptyBoiler(Station& boiler) {
    Part& water = boiler.part(kWater);
    water.stopAllActions();
    water.setVisible(false);
}

// The cooked noodles' frames start over as the noodles are done and begin to boil dry.
void boilDry(Station& boiler, float seconds) {
    decor::loopFramesAnew(boiler.part(kTagCooked), "T8CC_NRawFrame%d.png", 0, 15, 0.1f);
    anim::scorchHalf(boiler, seconds);
    boiler.part(kBroth).run(fadeOut(seconds / 2));
}

const PartRows kNoodlePlateParts{
    {"T8CC_NPlate2.png", {.tag = kNoodleLayer}},
    {"T8CC_NPlate3.png", {.tag = kKetchupLayer}},
    {"T8CC_NPlate4.png", {.tag = kCheeseLayer}},
};

void dressFryer(Station& fryer) {
    constexpr const char* kParts = "T8CC_CFryer%d.png";
    constexpr Vec2 kOil{62, 52};
    loop(fryer.addPart("T8CC_CFryer2.png", {.at = {7, 8}}), "T8CC_COilFrame%d.png");
    fryer.addEmitter("CMNBubbleMin.plist", {.at = kOil, .z = 1, .rotation = 5, .narrower = {4, 3}, .running = true});
    fryer.addParts(kParts, 3, 5, {.tag = kTagRaw});
    fryer.addParts(kParts, 6, 8, {.tag = kTagCooked});
    fryer.addParts(kParts, 9, 11, {.tag = kTagBurnt});
    fryer.addParts(kParts, 12, 12);
    fryer.addParts(kParts, 13, 13, {.tag = kBasket, .anchor = {0.85, 0.6}});
    fryer.addEmitter("CMNBubbleMax.plist", {.tag = kBigBubbles, .at = kOil, .rotation = 5, .narrower = {4, 3}});
    fryer.addSteamAndSmoke({75, 45});
    leanSteam(fryer);
}

// The basket dips the pieces in and the oil foams. They steam only once it is lifted.
void fryChicken(Station& fryer, float seconds) {
    anim::brownOver(fryer, seconds, {.rawFrom = 0, .rawFor = 1});
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* piece : fryer.parts(tag)) {
            piece->setPosition({0, 20});
            piece->run(moveTo(0.2f, {}));
            piece->run(anim::sizzle());
        }
    }
    anim::enter(fryer.parts(kBasket), {.from = {12, 16}, .scale = {0.8, 0.8}, .rotation = 20, .seconds = 0.2f});
    fryer.stopEmitter(kTagSteam);
    fryer.startEmitter(kBigBubbles);
    fryer.part(kTagRaw).run(after(0.4f * seconds, [&fryer] { fryer.stopEmitter(kBigBubbles); }));
}

void liftBasket(Station& fryer) {
    const Action lift = together(rotateTo(0.2f, 20), scaleTo(0.2f, 0.8f), fadeOut(0.15f));
    anim::play(fryer.parts(kBasket), sequence(lift, call([&fryer] { fryer.startEmitter(kTagSteam); })));
}

// The pieces go on trembling in the oil as they burn, the fried and the burnt look together from where they lie.
void burnChicken(Station& fryer, float seconds) {
    for (Part* piece : fryer.parts(kTagCooked)) {
        piece->stopAllActions();
        piece->setPosition({});
    }
    anim::scorchHalf(fryer, seconds);
    for (int tag : {kTagCooked, kTagBurnt}) {
        for (Part* piece : fryer.parts(tag)) piece->run(anim::sizzle());
    }
}

// The toppings lie between the pieces.
void dressBucket(Station& bucket) {
    const auto add = [&](std::initializer_list<int> numbers, int tag) {
        for (int number : numbers) bucket.addPart(format("T8CC_CPlate%d.png", number), {.tag = tag, .z = number});
    };
    add({3, 6, 10, 14, 17}, kChickenLayer);
    add({5}, kVegLayer);
    add({8, 9, 12, 13, 16, 19, 20}, kSprinkleLayer);
    add({21}, kTagEmptyLayer);
    add({22}, kSauceLayer);
}

}  // namespace r08
