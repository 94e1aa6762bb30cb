#include "restaurants/r38/t38_looks.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r38 {

namespace {

// Emitters of the machines, which a reset leaves alone.
enum Effect : int { kBrewing = 1250, kBaking, kBoiling, kOilPouring };
static_assert(clearOfFoundationTags({kBrewing, kBaking, kBoiling, kOilPouring}));

constexpr const char* kGlow = "Glow";
constexpr const char* kLid = "Lid";
constexpr const char* kBottle = "Bottle";
constexpr const char* kOil = "Oil";
constexpr const char* kOilUp = "OilUp";
constexpr const char* kPanOil = "PanOil";
constexpr const char* kCap = "Cap";
constexpr const char* kBottleOil = "BottleOil";
constexpr const char* kFlare = "Flare";
// The oil in the fryer and in the fish pan moves in eleven frames, a twentieth of a second each.
constexpr int kOilFrames = 11;
constexpr float kOilFrameSeconds = 0.05f;
constexpr const char* kRawRice = "RawRice";
constexpr const char* kCookedRice = "CookedRice";
constexpr const char* kCookLamp = "CookLamp";
constexpr int kRawRiceFrames = 16;
constexpr int kRawRiceFade = 381;

// The foods of the fryer, each with the layer its raw pieces carry in the basket and how many pieces it lies in: the
// tikkis and the sausages as one batch, the French fries in seven heaps.
struct FriedFood {
    const char* name;
    int raw;
    int pieces = 1;
};
constexpr int kChipsHeaps = 7;
constexpr FriedFood kFriedFoods[] = {
    {"Tikki", kTikkiInOil}, {"Sausage", kSausageInOil}, {"Chips", kChipsInOil, kChipsHeaps}};

const char* foodIn(const Station& fryer) {
    for (const FriedFood& food : kFriedFoods) {
        if (fryer.holds(food.raw)) return food.name;
    }
    return kFriedFoods[0].name;
}

// The parts of the food that the fryer holds.
Parts fried(const Station& fryer, int tag) {
    return anim::named(fryer.parts(tag), foodIn(fryer));
}

// The cooker stands open until a boil starts: the lid comes on from beside it, 70 points right and 10 down and turned
// 60 degrees about a point high on its handle, in a twentieth of the time, and goes back there and away as the rice is
// done. The oven's window glows while it bakes.
constexpr anim::PutOn kLidOn{.off = {70, -10}, .turn = 60};
constexpr float kLidShare = 0.05f;
constexpr float kSteamFrom = 0.6f;
constexpr float kSteamSwell = 1.05f;
// The window lights a tenth of a second into the bake and glows between these, each fade taking a time drawn for the
// bake between 0.6 and 0.8 s; the batter goes in at three tenths of its size and is whole a tenth of a second later.
constexpr int kGlowLow = 50;
constexpr int kGlowHigh = 200;
constexpr float kGlowFrom = 0.1f;
constexpr std::pair<float, float> kGlowSeconds{0.6f, 0.8f};
constexpr float kCakeGoesIn = 0.3f;
constexpr float kCakeSeconds = 0.1f;
// It bakes golden over the whole bake, and the pale batter under it is gone over the last tenth.
constexpr float kBakedShare = 0.9f;
constexpr const char* kBatter = "Batter";
constexpr const char* kCake = "Cake";
// The door stands let down while the oven is empty, shuts a tenth of a second into a bake and opens a tenth after it.
constexpr const char* kDoorOpen = "DoorOpen";
constexpr const char* kDoorShut = "DoorShut";
constexpr float kDoorSwings = 0.1f;

void swingDoor(Station& oven, bool shut) {
    Part& open = oven.part(kDoorOpen);
    Part& closed = oven.part(kDoorShut);
    open.setVisible(shut);
    closed.setVisible(!shut);
    open.run(sequence(delay(kDoorSwings), shut ? hide() : show()));
    closed.run(sequence(delay(kDoorSwings), shut ? show() : hide()));
}

// Grilled and fried food lands in a twentieth of the time, where the steam starts; it browns from three tenths of the
// way in over four tenths, and its raw look is gone from seven tenths over two.
constexpr float kLandsShare = 0.05f;
constexpr anim::Browning kSearing{.rawFrom = 0.7f, .rawFor = 0.2f, .cookedFrom = 0.3f, .cookedFor = 0.4f};

// Food in the fryer's basket wobbles from the moment it goes in: it sets off at once, and again every 0.15 s, for a new
// point up to a point from its place and a new turn up to two degrees, and gets there in 0.15 s.
constexpr float kWobbleSeconds = 0.15f;

// Big bubbles rise in the oil over the first half of a fry; small ones rise in fresh oil all the while.
constexpr int kTagBigBubbles = 1211;
constexpr int kTagSmallBubbles = 1212;
static_assert(clearOfFoundationTags({kTagBigBubbles, kTagSmallBubbles}));
constexpr float kBubblesShare = 0.5f;

void wobble(Part& food) {
    decor::every(
        food, 0,
        [home = food.position()] {
            const auto upTo = [](int most) { return static_cast<float>(lookInt(-most, most)); };
            return together(moveTo(kWobbleSeconds, home + Vec2{upTo(1), upTo(1)}), rotateTo(kWobbleSeconds, upTo(2)));
        },
        kWobbleSeconds);
}
// The spent oil drains as the full gauge shrinks away: a tenth of a second in it fades out over a second, sinking to
// four fifths of its depth. Then the bottle, which stands beside the fryer, tips over it: up and in to -65 degrees in a
// quarter of a second, on to -90 as it pours for two seconds, and home upright in a quarter. Its stream runs from the
// end of the tip to the end of the pour, and the fresh oil rises in the fryer over the same two seconds, while the oil
// in the bottle shows low; it shows full again as the bottle goes home. As the bottle starts to tip its cap hops off to
// its side, turning 25 degrees back, in a tenth of a second, and is put back the same way in an eighth once the bottle
// is home. It hops low and comes down beside the mouth, so that it stays under the ledge where the customers stand.
constexpr float kGaugeGoes = 0.1f;
constexpr float kDrainSeconds = 1;
constexpr float kDrainedDepth = 0.8f;
constexpr float kTipSeconds = 0.25f;
constexpr float kPourSeconds = 2;
constexpr Vec2 kBottleOver{-47, 66};
constexpr Vec2 kBottlePouring{0, 10};
constexpr float kBottleTipped = -65;
constexpr float kBottleEmptying = -90;
constexpr const char* kOilStream = "OilStream";
constexpr Vec2 kCapOff{47, -16};
constexpr float kCapHop = 8;
constexpr float kCapTurn = -25;
constexpr float kCapOffSeconds = 0.1f;
constexpr float kCapBackSeconds = 0.125f;
constexpr float kCapAwaySeconds = 2.5f;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T38_Bg.png", kScreenCenter);
    decor::sway(kitchen.addBackdrop("T38_Flags.png", {568, 610}, 2), 1.5f, 2.5f);
    kitchen.addScenery("T38_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T38_IcePail.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T38_CrabTrap.png", {}, 2), false, 118);
    // Three balloons at the right end bob up and down, each a little after the one before.
    // They stand as one prop this big, with room for their rise, their foot this high.
    constexpr float kRise = 25;
    constexpr Size kBunch{170, 180 + kRise};
    constexpr Vec2 kBalloons[] = {{40, 105}, {85, 90}, {130, 75}};
    Node& bunch = decor::besideTheScreen(kitchen, kBunch, 2, false, 365);
    for (int balloon = 0; balloon < 3; ++balloon) {
        createTPSprite(&bunch, format("T38_Balloon%d.png", balloon + 1), kBalloons[balloon])
            ->run(sequence(delay(0.3f * static_cast<float>(balloon)),
                           forever(moveBy(1, {0, kRise}), moveBy(1, {0, -kRise}))));
    }
}

void dressCoffeeMachine(Station& machine) {
    machine.addEmitter("RE_KQ2T38_CoffeePour.plist", {.tag = kBrewing, .at = kCoffeeTap, .z = 1});
}

namespace {

constexpr const char* kSightCoffee = "SightCoffee";
constexpr const char* kBrewLamp = "BrewLamp";
constexpr const char* kReadyLamp = "ReadyLamp";
// Where the coffee in the sight glass starts, from its place at the top: down behind the plate under the glass.
constexpr Vec2 kSightCoffeeLow{5, -26};

}  // namespace

// The coffee in the sight glass draws under the glass's frame and the plate below it, which hide it until it rises.
const PartRows kCoffeeMachineParts{
    {"T38_CoffeeMachine2.png", {.hidden = true, .name = kSightCoffee}},
    {"T38_CoffeeMachine3.png", {.z = 2}},
    {"T38_CoffeeMachine4.png", {.z = 3, .hidden = true, .name = kBrewLamp}},
    {"T38_CoffeeMachine5.png", {.z = 3, .name = kReadyLamp}},
};

// The machine hums while it brews, and coffee runs from its tap the whole time. The coffee rises in the sight glass
// over the whole brew, and the amber lamp glows in place of the green one; the machine's rest as the brew ends puts
// them back.
void brewCoffee(Station& machine, float seconds) {
    anim::hum(machine, {1.01f, 0.99f});
    anim::emitFor(machine, kBrewing, 0, seconds);
    Part& coffee = machine.part(kSightCoffee);
    coffee.restart();
    const Vec2 top = coffee.position();
    coffee.setPosition(top + kSightCoffeeLow);
    coffee.run(moveTo(seconds, top));
    machine.part(kBrewLamp).restart();
    machine.part(kReadyLamp).setVisible(false);
}

// The cream shows once the coffee has risen to the brim.
const PartRows kCoffeeGlassParts{
    {"T38_CoffeeGlass2.png", {.tag = kCoffeeLayer, .fills = true}},
    {"T38_CoffeeGlass3.png", {.tag = kCoffeeLayer}},
};

const PartRows kOvenParts{
    {"T38_Oven2.png", {.hidden = true, .name = kGlow}},
    {"T38_Oven4.png", {.hidden = true, .name = kBatter}},
    {"T38_Oven3.png", {.hidden = true, .name = kCake}},
    {"T38_Oven6.png", {.hidden = true, .name = kDoorShut}},
    {"T38_Oven5.png", {.name = kDoorOpen}},
};

void dressOven(Station& oven) {
    oven.addEmitter(kSteamFile, {.tag = kBaking, .at = {75, 100}, .scale = 0.58f});
}

void bakeCake(Station& oven, float seconds) {
    const auto fade = [] { return lookFloat(kGlowSeconds.first, kGlowSeconds.second); };
    oven.part(kGlow).run(
        sequence(delay(kGlowFrom), show(), forever(fadeTo(fade(), kGlowLow), fadeTo(fade(), kGlowHigh))));
    Part& batter = oven.part(kBatter);
    batter.run(sequence(show(), scaleTo(0, kCakeGoesIn), scaleTo(kCakeSeconds, 1)));
    batter.run(sequence(delay(seconds * kBakedShare), fadeOut(seconds * (1 - kBakedShare))));
    Part& cake = oven.part(kCake);
    cake.setOpacity(0);
    cake.run(sequence(show(), fadeIn(seconds)));
    oven.startEmitter(kBaking);
    swingDoor(oven, true);
}

// The window goes dark as the bake ends, and so the next bake's glow rises from dark.
void restOven(Station& oven) {
    oven.stopEmitter(kBaking);
    oven.part(kGlow).rest();
    oven.part(kBatter).rest();
    oven.part(kCake).rest();
    anim::restMachine(oven);
    oven.part(kGlow).setOpacity(0);
    swingDoor(oven, false);
}

const PartRows kCakePlateParts{
    {"T38_CakePlate%d.png", 2, 5, {.tag = kCakeLayer}},
};

const PartRows kRiceCookerParts{
    {"T38_RiceRaw1.png", {.hidden = true, .name = kRawRice, .idles = true}},
    {"T38_RiceCooker2.png", {.hidden = true, .name = kCookedRice}},
    {"T38_RiceCooker4.png", {.hidden = true, .name = kCookLamp}},
    {"T38_RiceBoil1.png", {.hidden = true, .name = "Boil"}},
    {"T38_RiceCooker3.png", {.anchor = {0.45f, 0.8f}, .hidden = true, .name = kLid}},
};

void dressRiceCooker(Station& cooker) {
    Part& boil = cooker.part("Boil");
    decor::loopFrames(boil, "T38_RiceBoil%d.png", 1, 6, 0.1f);
    cooker.addEmitter(kSteamFile, {.tag = kBoiling, .at = {60, 90}, .scale = 0.7f});
}

// The steam of the boil swells up out of the cooker: from six tenths of its size and faint two tenths into the boil to
// a little over its size and full over half the boil, and it is gone over the last tenth.
// Under the lid the raw rice stands bubbling until nine tenths of the boil and is gone over the last tenth, while the
// cooked rice comes over it from a twentieth of the way in.
void boilRice(Station& cooker, float seconds) {
    // The raw rice bubbles in its frames, a twentieth of a second each, from the first as the boil starts.
    Part& raw = cooker.part(kRawRice);
    raw.stopAllActions();
    raw.setVisible(true);
    raw.setOpacity(255);
    decor::loopFrames(raw, "T38_RiceRaw%d.png", 1, kRawRiceFrames, 0.05f);
    raw.run(sequence(delay(seconds * 0.9f), fadeOut(seconds * 0.1f), hide()), kRawRiceFade);
    Part& cooked = cooker.part(kCookedRice);
    cooked.rest();
    cooked.setVisible(true);
    cooked.setOpacity(0);
    cooked.run(sequence(delay(seconds * 0.05f), fadeIn(seconds * 0.95f)));
    // The lamp on the front is lit from the tap to the end of the boil; its fade in starts from full, so it stays lit.
    Part& lamp = cooker.part(kCookLamp);
    lamp.rest();
    lamp.setVisible(true);
    lamp.setOpacity(255);
    lamp.run(sequence(delay(seconds * 0.05f), fadeIn(seconds * 0.95f)));
    Part& boil = cooker.part("Boil");
    boil.setScale(kSteamFrom);
    boil.setOpacity(0);
    boil.run(sequence(show(), delay(seconds * 0.2f),
                      together(fadeIn(seconds * 0.5f), scaleTo(seconds * 0.5f, kSteamSwell)), delay(seconds * 0.2f),
                      fadeOut(seconds * 0.1f), hide()));
    anim::PutOn lid = kLidOn;
    lid.seconds = seconds * kLidShare;
    anim::putOn(cooker.part(kLid), seconds, lid);
    cooker.startEmitter(kBoiling);
}

void restRiceCooker(Station& cooker) {
    cooker.stopEmitter(kBoiling);
    cooker.part(kLid).rest();
    cooker.part("Boil").rest();
    cooker.part(kCookLamp).rest();
    Part& raw = cooker.part(kRawRice);
    raw.stopAction(kRawRiceFade);
    raw.setVisible(false);
    cooker.part(kCookedRice).rest();
    anim::restMachine(cooker);
}

const PartRows kFishPanParts{
    {"T38_FishPan2.png", {.tag = kTagRaw}},
    {"T38_FishPan3.png", {.tag = kTagCooked}},
    {"T38_FishPan4.png", {.tag = kTagBurnt}},
    {"T38_FishPan5.png", {.z = 2}},
};

void stopSteaming(Station& cooker) {
    cooker.stopEmitter(kTagSteam);
}

// Oil shimmers in the pan from the moment fish goes in until the pan is emptied.
void dressFishPan(Station& pan) {
    pan.addPart("T38_FishPanOil1.png", {.z = 0, .hidden = true, .name = kPanOil});
    pan.addSteamAndSmoke({62, 48}, 0.7f);
}

void emptyFishPan(Station& pan) {
    pan.part(kPanOil).setVisible(false);
}

// The fish jiggles in the pan while it fries: as it goes in, and again every 0.08 s, it sets off for a new place up to
// 0.4 points from its own.
constexpr float kJiggleSeconds = 0.08f;
constexpr Vec2 kJiggleReach{0.4f, 0.4f};
void fryFish(Station& pan, float seconds) {
    // The oil moves from its first frame as the fish goes in.
    Part& oil = pan.part(kPanOil);
    oil.rest();
    oil.setVisible(true);
    decor::loopFrames(oil, "T38_FishPanOil%d.png", 1, kOilFrames, kOilFrameSeconds);
    anim::brownOver(pan, seconds, kSearing);
    anim::popIn(pan.parts(kTagRaw), seconds * kLandsShare);
    anim::steamFrom(pan, seconds * kLandsShare);
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* fish : pan.parts(tag)) decor::bob(*fish, 0, kJiggleSeconds, kJiggleReach, 0, kJiggleSeconds);
    }
}

const PartRows kGrillParts{
    {"T38_Grill2.png", {.tag = kTagRaw}},
    {"T38_Grill3.png", {.tag = kTagCooked}},
    {"T38_Grill4.png", {.tag = kTagBurnt}},
    {"T38_Grill5.png", {.z = 2, .hidden = true, .name = kFlare}},
};

// The coals glow brighter and dimmer by turns from the start, each grill at its own pace.
void dressGrill(Station& grill) {
    Part& glow = grill.addPart("T38_GrillGlow.png", {.z = 0, .idles = true});
    decor::flickerAtRandomPace(glow, {.dim = {10, 30}, .bright = {200, 230}, .seconds = {0.2f, 0.3f}});
    grill.addSteamAndSmoke({70, 50}, 0.8f);
}

// The skewers throb a hundredth smaller and back while they grill, each half at a pace of its own, and flames lick up
// over the front bars from the start of the run until the grill is emptied.
void grillSkewers(Station& grill, float seconds) {
    grill.part(kFlare).restart();
    anim::brownOver(grill, seconds, kSearing);
    anim::steamFrom(grill, seconds * kLandsShare);
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* skewers : grill.parts(tag)) decor::beat(*skewers, {0.99f, 1}, {0.1f, 0.2f}, true);
    }
}

void restGrill(Station& grill) {
    grill.part(kFlare).rest();
}

// The base lies under the fish, the avocado slices on the fish and the mayonnaise on top.
const PartRows kComboPlateParts{
    {"T38_ComboPlate2.png", {.tag = kRiceLayer}},
    {"T38_ComboPlate10.png", {.tag = kRiceLayer}},
    {"T38_ComboPlate3.png", {.tag = kBBQLayer}},
    {"T38_ComboPlate%d.png", 11, 13, {.tag = kBBQLayer}},
    {"T38_ComboPlate4.png", {.tag = kFishLayer}},
    {"T38_ComboPlate5.png", {.tag = kAvocadoLayer}},
    {"T38_ComboPlate%d.png", 7, 8, {.tag = kAvocadoLayer}},
    {"T38_ComboPlate6.png", {.tag = kMayoLayer}},
};

const PartRows kFryerParts{
    {"T38_Fryer2.png", {.name = kOil}},
};

void dressFryer(Station& fryer) {
    Part& oil = fryer.part(kOil);
    decor::loopFrames(oil, "T38_FryerOil%d.png", 1, kOilFrames, kOilFrameSeconds);
    for (const FriedFood& food : kFriedFoods) {
        for (const auto& [look, tag] : {std::pair{"Raw", food.raw}, {"Ready", kTagCooked}, {"Burnt", kTagBurnt}}) {
            const PartStyle style{.tag = tag, .name = food.name};
            if (food.pieces == 1) {
                fryer.addPart(format("T38_Fryer%s%s.png", food.name, look), style);
            } else {
                fryer.addParts(format("T38_Fryer%s%s%%d.png", food.name, look), 1, food.pieces, style);
            }
        }
    }
    fryer.addPart("T38_FryerOilUp.png", {.hidden = true, .name = kOilUp});
    fryer.addPart("T38_Fryer3.png", {.z = 2});
    // On the worktop to the right of the fryer; its stream hangs from its mouth as it lies on its side.
    Part& bottle = fryer.addPart("T38_OilBottle.png", {.at = {232, 20}, .anchor = {0.5, 0.2}, .z = 4, .name = kBottle});
    Part& stream = bottle.addPart("T38_OilStream.png", anim::hangingStream({20, 94}, kBottleEmptying, kOilStream));
    // Oil runs down the stream from the mouth while it pours.
    auto& pouring =
        decor::addParticles(stream, "RE_KQ2T38_OilPour.plist", {stream.size().width / 2, stream.size().height});
    pouring.setTag(kOilPouring);
    pouring.stop();
    bottle.addPart("T38_OilBottleOil.png", {.name = kBottleOil});
    bottle.addPart("T38_OilBottleCap.png", {.at = {10, 78}, .z = 2, .name = kCap});
    // The bubbles, small and big alike, spread wider than they rise, over the whole width of the oil.
    constexpr Vec2 kBubblesSpread{1.3f, 1};
    fryer.addEmitter("CMNBubbleMin.plist", {.tag = kTagSmallBubbles, .at = {85, 75}, .z = 1, .running = true})
        .setScale(kBubblesSpread.x, kBubblesSpread.y);
    fryer.addEmitter("CMNBubbleMax.plist", {.tag = kTagBigBubbles, .at = {85, 75}, .z = 1})
        .setScale(kBubblesSpread.x, kBubblesSpread.y);
    fryer.addSteamAndSmoke({85, 75});
}

// The raw food swells in the basket from half its size over three tenths of the time and fries golden from three
// tenths of the way in over four, wobbling all the while. The oil surges up over it as it goes in and settles from
// two tenths of the way in over three.
void fryStart(Station& fryer, float seconds) {
    Part& surge = fryer.part(kOilUp);
    surge.restart();
    surge.run(sequence(delay(seconds * 0.2f), fadeOut(seconds * 0.3f), hide()));
    for (const FriedFood& food : kFriedFoods) {
        for (Part* piece : fryer.parts(food.raw)) {
            piece->run(sequence(delay(seconds * 0.3f), fadeOut(seconds * 0.4f)));
            piece->setScale(0.5f * piece->style().scale);
            piece->run(scaleTo(seconds * 0.3f, piece->style().scale));
            wobble(*piece);
        }
    }
    for (Part* cooked : fried(fryer, kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->run(sequence(delay(seconds * 0.3f), fadeIn(seconds * 0.4f)));
        wobble(*cooked);
    }
    anim::emitFor(fryer, kTagBigBubbles, 0, seconds * kBubblesShare);
}

// An empty plate of the fryer is not drawn: one that takes a fried batch springs up from nothing where it stands, tall,
// wide and whole in a tenth of a second each, hopping 20 points, 0.05 s after the plate before it. Its rack squashes
// tall, wide and back under it, 0.15 s a step, unless it is moving already.
void plateHops(Station& plate) {
    const float own = plate.slot().scale;
    const float wait = 0.05f * static_cast<float>(plate.getIndex());
    anim::standStill(plate);
    plate.setScale(0);
    plate.run(sequence(delay(wait), scaleTo(0.1f, 0.8f * own, 1.2f * own), scaleTo(0.1f, 1.2f * own, 0.8f * own),
                       scaleTo(0.1f, own)));
    plate.run(sequence(delay(wait), jumpBy(0.2f, {}, 20)));
    Node& rack = *plate.parent();
    if (!rack.isActing()) rack.run(sequence(scaleTo(0.15f, 0.8f, 1.2f), scaleTo(0.15f, 1.2f, 0.8f), scaleTo(0.15f, 1)));
}

void rackBounces(Station& plate) {
    TapEffect(plate.parent());
}

void fryBurning(Station& fryer, float seconds) {
    anim::scorchPieces(fried(fryer, kTagCooked), fried(fryer, kTagBurnt), seconds, 0.5f);
}

void resetFryer(Station& fryer) {
    fryer.part(kOil).setOpacity(255);
}

// The gauge fills by a step for each batch; at full it shrinks away, and the oil is spent.
void showOilUsed(CookTimer& gauge, float share) {
    constexpr int kGaugePictures = 4;
    gauge.showGauge(kGaugePictures, std::round(share * 100));
}

// The oil drains, and the bottle tips over the fryer and pours it afresh. The small bubbles stop as the spent oil
// starts to drain and rise again once the fresh oil is in.
void refillOil(Station& fryer, float) {
    const float poured = kGaugeGoes + kDrainSeconds + kTipSeconds;
    Part& oil = fryer.part(kOil);
    const float own = oil.style().scale;
    oil.run(sequence(delay(kGaugeGoes), call([&fryer] { fryer.stopEmitter(kTagSmallBubbles); }),
                     together(fadeOut(kDrainSeconds), scaleTo(kDrainSeconds, own, own * kDrainedDepth)),
                     delay(kTipSeconds), together(fadeIn(kPourSeconds), scaleTo(kPourSeconds, own)),
                     call([&fryer] { fryer.startEmitter(kTagSmallBubbles); })));
    Part& bottle = fryer.part(kBottle);
    const Vec2 home = bottle.style().at;
    bottle.run(sequence(
        delay(kGaugeGoes + kDrainSeconds),
        together(moveTo(kTipSeconds, home + kBottleOver), rotateTo(kTipSeconds, kBottleTipped)),
        together(moveTo(kPourSeconds, home + kBottleOver + kBottlePouring), rotateTo(kPourSeconds, kBottleEmptying)),
        together(moveTo(kTipSeconds, home), rotateTo(kTipSeconds, 0))));
    Part& stream = bottle.part(kOilStream);
    auto* pouring = stream.child<engine::ParticleSystem>(kOilPouring);
    stream.run(sequence(delay(poured), show(), call([pouring] { pouring->restart(); }), delay(kPourSeconds),
                        call([pouring] { pouring->stop(); }), hide()));
    Part& bottleOil = bottle.part(kBottleOil);
    bottleOil.run(sequence(delay(poured), call([&bottleOil] { bottleOil.setPicture("T38_OilBottleOilLow.png"); }),
                           delay(kPourSeconds), call([&bottleOil] { bottleOil.setPicture("T38_OilBottleOil.png"); })));
    Part& cap = bottle.part(kCap);
    const Vec2 capHome = cap.position();
    cap.run(sequence(delay(kGaugeGoes + kDrainSeconds),
                     together(jumpTo(kCapOffSeconds, capHome + kCapOff, kCapHop), rotateTo(kCapOffSeconds, kCapTurn)),
                     hide(), delay(kCapAwaySeconds), show(),
                     together(jumpTo(kCapBackSeconds, capHome, kCapHop), rotateTo(kCapBackSeconds, 0))));
}

}  // namespace r38
