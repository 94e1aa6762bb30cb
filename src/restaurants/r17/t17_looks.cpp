#include "restaurants/r17/t17_looks.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r17 {

namespace {

// Emitters of the machines, which a reset leaves alone.
enum Effect : int { kFrying = 1210, kBaking };
static_assert(clearOfFoundationTags({kFrying, kBaking}));

constexpr int kDecorZ = 3;
// Above the view and under the customers.
constexpr int kParrotZ = 1;
constexpr const char* kDoor = "Door";
constexpr const char* kLight = "Light";
constexpr const char* kRedLight = "RedLight";
constexpr const char* kSausage = "Sausage";
constexpr const char* kFried = "Fried";
constexpr const char* kLink = "Link";
constexpr const char* kFruit = "Fruit";
constexpr const char* kTopping = "Topping";
constexpr const char* kGrows = "Grows";

void shut(Station& station, bool shut) {
    station.part(kDoor).setVisible(shut);
    station.part(kLight).setVisible(shut);
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T17_MainBg.png", kScreenCenter);
    kitchen.addScenery("T17_Counter.png", kScreenCenter, 1);
    for (const bool onLeft : {true, false}) {
        MSSprite& pot = kitchen.addScenery("T17_TulipPot.png", {}, kDecorZ);
        if (onLeft) decor::mirrored(pot);
        decor::besideTheScreen(pot, onLeft, 330 - pot.size().height / 2);
    }
    // The parrot perches behind the counter, beyond the last customer's order, so that everybody walks in front of it.
    decor::addRig(kitchen, "Parrot.skel", {1070, 445}, kParrotZ);
}

void dressRollOven(Station& slot) {
    slot.addPart("T17_RollInOvenRaw.png", {.tag = kTagRaw});
    slot.addPart("T17_RollInOvenReady.png", {.tag = kTagCooked});
    slot.addPart("T17_RollInOvenBurnt.png", {.tag = kTagBurnt});
    slot.addPart("T17_RollOvenLight.png", {.z = 2, .hidden = true, .name = kLight});
    slot.addPart("T17_RollOvenDoor.png", {.z = 3, .hidden = true, .name = kDoor});
    slot.addPart("T17_RollOvenRedLight.png", {.z = 3, .hidden = true, .name = kRedLight});
    slot.addSteamAndSmoke(slot.center() + Vec2{0, 20});
}

// The door swings shut; once it is shut the light inside comes on and the red lamp blinks at a pace of its own. The
// roll pops in and bakes.
void bakeRoll(Station& slot, float seconds) {
    anim::play(slot.parts(kTagRaw), sequence(together(scaleTo(0.1f, 1), fadeOut(seconds)), hide()));
    for (Part* raw : slot.parts(kTagRaw)) raw->setScale(0);
    for (Part* baked : slot.parts(kTagCooked)) {
        baked->restart();
        baked->setOpacity(0);
        baked->run(fadeIn(seconds));
    }
    Part& door = slot.part(kDoor);
    door.restart();
    door.setScale(0.2f, 1);
    door.run(scaleTo(0.1f, 1));
    Part& light = slot.part(kLight);
    light.rest();
    light.run(sequence(delay(0.1f), show()));
    Part& red = slot.part(kRedLight);
    red.rest();
    red.setOpacity(0);
    const float up = lookFloat(0.4f, 0.6f);
    const float down = lookFloat(0.4f, 0.6f);
    red.run(sequence(delay(0.1f), show(), forever(fadeTo(up, 250), fadeTo(down, 50))));
}

// The red lamp goes out, the door swings open and the light inside fades out.
void openRollOven(Station& slot) {
    slot.part(kRedLight).rest();
    Part& door = slot.part(kDoor);
    door.stopAllActions();
    door.run(sequence(scaleTo(0.1f, 0.2f, 1), hide(), scaleTo(0, 1)));
    Part& light = slot.part(kLight);
    light.stopAllActions();
    light.setVisible(true);
    light.setOpacity(255);
    light.run(sequence(fadeOut(0.5f), hide()));
}

void openOven(Station& slot) {
    for (const char* part : {kDoor, kLight, kRedLight}) slot.part(part).rest();
    shut(slot, false);
}

const PartRows kRollPlateParts{
    {"T17_Roll_Plate_2.png", {.tag = kRollLayer}},
    {"T17_Roll_Plate_3.png", {.tag = kCoffeeLayer}},
    {"T17_Roll_Plate_4.png", {.tag = kCreamLayer}},
    {"T17_RollPlateKiwi1.png", {.tag = kKiwiLayer, .name = kGrows}},
    {"T17_RollPlateKiwi%d.png", 2, 3, {.tag = kKiwiLayer}},
    {"T17_Roll_Plate_6.png", {.tag = kEggLayer}},
    {"T17_Roll_Plate_7.png", {.tag = kEggLayer}},
};

void kiwiOnto(Station& plate) {
    anim::enter(plate.parts(kGrows), {.scale = {0, 0}, .seconds = 0.15f, .wait = 0.1f});
    plate.group().landed(plate);
}

const PartRows kCoffeePotParts{
    {"T17_CoffeePotBody.png", {.z = 2}}, {"T17_CoffeePotHandle.png"}, {"T17_CoffeePotLid.png", {.z = 3}}};
const PartRows kCreamBowlParts{{"T17_CreamBowlDollop%d.png", 1, 5}, {"T17_CreamBowlSpoon.png", {.z = 2}}};
const PartRows kDoughParts{{"T17_DoughBoxRoll%d.png", 1, 3}};
const PartRows kKiwiBoxParts{{"T17_KiwiBoxSlice%d.png", 1, 7}};
const PartRows kEggBoxParts{{"T17_EggBoxSlice%d.png", 1, 4}};

// The oil shimmers and bubbles from the start, round in 0.8 s, under the sausages.
void dressPan(Station& pan) {
    decor::simmer(pan, "T17_SausagePanOil%d.png", 16, 0.05f);
    pan.addEmitter("CMNBubbleMin.plist", {.at = pan.center() - Vec2{0, 4}, .z = 0, .scale = 0.85f, .running = true});
    // Each sausage turns about its own middle, and its fried look lies on it and moves with it.
    constexpr std::array<Vec2, 2> kMiddles{{{0.38f, 0.56f}, {0.59f, 0.44f}}};
    for (int sausage = 0; sausage < std::ssize(kMiddles); ++sausage) {
        Part& raw = pan.addPart(format("T17_SausageInPanRaw%d.png", sausage + 1),
                                {.anchor = kMiddles[sausage], .hidden = true, .name = kSausage});
        raw.addPart(format("T17_SausageInPanReady%d.png", sausage + 1), {.hidden = true, .name = kFried});
    }
    pan.addEmitter(kSteamFile, {.tag = kFrying, .at = pan.center() + Vec2{0, 16}});
}

// The sausages drop in from 50 points above, turned 30 degrees, 0.1 s one after the other, and sizzle: as they land
// and every 0.3 s after, a point and a degree this way or that about where they landed. They brown over the whole time,
// and the pan steams from a twentieth of it, as the sizzle sounds.
void frySausages(Station& pan, float seconds) {
    anim::emitFrom(pan, kFrying, 0.05f * seconds);
    float wait = 0;
    for (Part* sausage : pan.parts(kSausage)) {
        sausage->rest();
        const Vec2 home = sausage->position();
        sausage->setPosition(home + Vec2{0, 50});
        sausage->setRotation(30);
        sausage->run(sequence(
            delay(wait), show(), together(moveTo(0.1f, home), rotateTo(0.05f, 0)), callWith([home](Node& node) {
                decor::every(
                    node, 0,
                    [home] {
                        const auto nudge = [] { return static_cast<float>(lookInt(-1, 1)); };
                        return together(moveTo(0.15f, home + Vec2{nudge(), nudge()}), rotateTo(0.15f, nudge()));
                    },
                    0.3f);
            })));
        Part& fried = sausage->part(kFried);
        fried.restart();
        fried.setOpacity(0);
        fried.run(fadeIn(seconds));
        wait += 0.1f;
    }
}

void restPan(Station& pan) {
    pan.stopEmitter(kFrying);
    for (Part* sausage : pan.parts(kSausage)) {
        sausage->rest();
        sausage->part(kFried).rest();
    }
    anim::standStill(pan);
}

void dressStoredSausage(Station& place) {
    place.addParts(format("T17_StoredSausage%d_%%d.png", place.getIndex() + 1), 1, 2, {.name = kLink});
}

void storeSausage(Station& place) {
    anim::landingSquash(0.15f)(place);
    anim::enter(place.parts(kLink), {.from = {0, 50}, .seconds = 0.1f, .stagger = 0.05f});
}

const PartRows kSausagePlateParts{
    {"T17_Sausage_Plate_2.png", {.tag = kSausageLayer}},
    {"T17_Sausage_Plate_5.png", {.tag = kSausageLayer}},
    {"T17_Sausage_Plate_3.png", {.tag = kYellowSauceLayer}},
    {"T17_Sausage_Plate_4.png", {.tag = kRedSauceLayer}},
};

void dressCookieOven(Station& oven) {
    oven.addPart("T17_CookiesInOven.png", {.hidden = true, .name = "Cookies"});
    Part& light = oven.addPart("T17_RollOvenLight.png", {.z = 2, .hidden = true, .name = kLight});
    decor::flicker(light, 150, 0.3f);
    oven.addPart("T17_CookieOvenDoor.png", {.z = 3, .hidden = true, .name = kDoor});
    oven.addEmitter(kSteamFile, {.tag = kBaking, .at = oven.center() + Vec2{-10, 30}});
}

// The cookies grow in over a twentieth of the time and then rise and settle without end; the door shuts and the
// light comes on once they are in, as the door sounds.
void bakeCookies(Station& oven, float seconds) {
    oven.startEmitter(kBaking);
    Part& cookies = oven.part("Cookies");
    cookies.restart();
    cookies.setScale(0);
    cookies.run(sequence(scaleTo(0.05f * seconds, 1), forever(scaleTo(0.1f, 1.02f, 1.01f), scaleTo(0.1f, 1))));
    oven.part(kDoor).run(sequence(delay(0.05f * seconds), call([&oven] { shut(oven, true); })));
}

void restCookieOven(Station& oven) {
    oven.stopEmitter(kBaking);
    oven.part(kDoor).rest();
    oven.part("Cookies").rest();
    oven.part("Cookies").setVisible(false);
    shut(oven, false);
}

// The cookies lie between the bowl and its front wall, a heap of them that the oven drops in one by one.
constexpr int kCookiesInABowl = 10;
const PartRows kCookieBowlParts{
    {"T17_CookieBowlCookie%d.png", 1, kCookiesInABowl, {.tag = kCookieLayer}},
    {"T17_CookieBowlFront.png", {.z = 2}},
};

void dressMixer(Station& mixer) {
    mixer.addParts("T17_MixerFruit%d.png", 1, 8, {.hidden = true, .name = kFruit});
    mixer.addPart("T17_MixerDrink.png", {.anchor = {0.5, 0.32}, .hidden = true, .name = "Drink"});
    mixer.addPart("T17_MixerLid.png", {.anchor = {0.3, 0.75}, .z = 2, .name = "Lid"});
}

// The machine shakes while it mixes. Each piece of mint and lime whirls about the jug on its own and fades from a
// fifth of the time; the mojito fades in from a tenth, and from six tenths stands up from 0.84 of its height to its
// own; the lid rattles a degree to either side.
void mixMojito(Station& mixer, float seconds) {
    for (Part* fruit : mixer.parts(kFruit)) {
        fruit->restart();
        fruit->run(sequence(delay(0.2f * seconds), fadeOut(0.8f * seconds), hide()));
        decor::every(
            *fruit, 0,
            [home = fruit->style().at] {
                return moveTo(0.05f, home + Vec2{lookFloat(-5, 5), lookFloat(-3, 15)});
            },
            0.05f);
    }
    Part& drink = mixer.part("Drink");
    drink.restart();
    drink.setOpacity(0);
    drink.setScale(1, 0.84f);
    drink.run(sequence(delay(0.1f * seconds), fadeIn(0.9f * seconds)));
    drink.run(sequence(delay(0.6f * seconds), scaleTo(0.4f * seconds, 1)));
    mixer.part("Lid").run(forever(rotateTo(0.07f, -1), rotateTo(0.07f, 1)));
    mixer.run(forever(scaleTo(0.05f, 1.02f), scaleTo(0.05f, 1)));
}

void restMixer(Station& mixer) {
    Parts moving = mixer.parts(kFruit);
    moving.push_back(&mixer.part("Drink"));
    for (Part* part : moving) {
        part->rest();
        part->setVisible(false);
    }
    mixer.part("Lid").rest();
    anim::restMachine(mixer);
}

const PartRows kGlassParts{
    {"T17_Glass_2.png", {.tag = kMojitoLayer, .anchor = {0.55f, 0.35f}}},
    {"T17_GlassTopping%d.png", 1, 4, {.tag = kMojitoLayer, .name = kTopping}},
};

void garnishMojito(Station& glass) {
    anim::landingSquash(0.15f, false)(glass);
    // The back glass's straw and kiwi reach the ledge's top, so there the garnish grows in where it rests, at the same
    // times, rather than drop into the ledge.
    constexpr int kBackGlass = 2;
    Entrance garnish{.from = {0, 50}, .seconds = 0.15f, .wait = 0.05f, .stagger = 0.07f};
    if (glass.getIndex() == kBackGlass) garnish = {.scale = {0, 0}, .seconds = 0.15f, .wait = 0.05f, .stagger = 0.07f};
    anim::enter(glass.parts(kTopping), garnish);
}

}  // namespace r17
