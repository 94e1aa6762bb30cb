/*
 * Describes one kitchen as data: its tap order and tutorials go to the base Kitchen on
 * construction, and its stations are added when setupPlayArea runs. Food travels along references
 * between stations. A Source gives raw food to Cookers, these give a layer to Containers, and
 * Toppings add further layers there, while a Machine fills its Containers directly. A receiver
 * must therefore be added before whatever gives to it. The layers lying in a container decide
 * which recipe it holds.
 */
#include "restaurants/r07/t7_omlet.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r07/t7_cfg.h"
#include "restaurants/r07/t7_looks.h"

using namespace engine;
using namespace r07;

namespace {

// These numbers tie the add calls to the tap order and the tutorials. A group passes its number as
// firstIdentity and has three slots, so two numbers stay free behind it: kPans is 11 and the next
// entry is 14. A new entry must keep clear of these gaps, or a slot and another station would
// share a number.
enum Identity : int {
    kJuiceMixer = 4,
    kGlasses = 5,
    kEggBox = 8,
    kCheeseBoard = 9,
    kBreadBasket = 10,
    kPans = 11,
    kOmelettePlates = 14,
    kSausageTray = 17,
    kBunBasket = 18,
    kGarlicBowl = 19,
    kGrills = 20,
    kSausagePlates = 23,
    kPot = 26,
    kBowls = 27,
};

// The egg is poured, or the sausage slides onto the grill, in this share of the cooking; then it sizzles.
constexpr SoundMoment kFoodIsIn{.share = 0.05f};

KitchenStyle describeKitchen() {
    // The last step leaves the first customer: after the omelette is served at bubble 0 it turns
    // to seat 3 for a soup. That order takes a single tap on the bowls, because the pot has filled
    // them unasked.
    const Tutorial omelette{
        kOmelette,
        {{.tap = kEggBox,
          .scale = 0.8f,
          .seat = 0,
          .bubble = 0,
          .text = phrase("Customer wants a Omlette . Let's get cooking!")},
         {.wait = kPans, .ring = false},
         {.tap = kPans},
         {.tap = kOmelettePlates, .scale = 0.8f, .bubble = 0},
         {.tap = kBowls, .scale = 0.8f, .seat = 3, .bubble = 3, .text = phrase("Customer wants a Soup!")}}};
    // The wait step stands between the two taps because the sausage must be done before a tap on
    // the grill can move it to a plate.
    const Tutorial sausage{kSausage,
                           {{.tap = kSausageTray,
                             .scale = 0.8f,
                             .seat = 3,
                             .bubble = 3,
                             .text = phrase("Customer wants a Sausage . Let's get cooking!")},
                            {.wait = kGrills, .offset = {0, -20}, .ring = false},
                            {.tap = kGrills},
                            {.tap = kSausagePlates, .scale = 0.8f, .bubble = 3}}};
    // The pot is the one identity missing from tapOrder, as it starts by itself and needs no tap.
    // The lists may name stations that do not exist yet, since setupPlayArea adds them by what is
    // unlocked.
    return {.truck = r07::kTruck,
            .tapOrder = {kGlasses, kJuiceMixer, kPans, kOmelettePlates, kEggBox, kBreadBasket, kCheeseBoard, kGrills,
                         kSausagePlates, kSausageTray, kBunBasket, kGarlicBowl, kBowls},
            .presented = {kBreadBasket, kCheeseBoard, kBunBasket, kGarlicBowl},
            .tutorials = {omelette, sausage},
            .machinesStartAfter = 0,
            .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false}};
}

}  // namespace

// The style is handed over before any station exists. Stations cannot be added during the base
// constructor, because a virtual call made there would not reach this class's setupPlayArea.
T7_Omlet::T7_Omlet() : Kitchen(describeKitchen()) {}

// The room comes first and the station groups are laid over it. A group is added whole or not at
// all, depending on its plain recipe, so the toppings are passed on with their group without a
// check of their own here.
void T7_Omlet::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kJuice)) setUpJuice();
    if (isUnlocked(kOmelette)) setUpOmlet();
    if (isUnlocked(kSausage)) setUpSausage();
    if (isUnlocked(kSoup)) setUpSoup();
}

// The glasses take their capacity from the mixer's item, so one upgrade raises both the size of a
// batch and the room for it.
void T7_Omlet::setUpJuice() {
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kMixer,
        .slots = {{{116, 206}, 4}, {{152, 281}, 3, 0.95f}, {{192, 349}, 2, 0.9f}},
        .look = {.picture = "T7_JuiceGlass0.png", .parts = kGlassParts},
        .hiddenWhenEmpty = true,
        .dishes = {{kJuice, {kJuiceLayer}}},
        .servesFirstReady = true,
        .serveSound = "PICK 4_COMMON.mp3",
    });
    // At z 5 the mixer is drawn in front of the glasses, which use 4, 3 and 2. soundOnce keeps a
    // batch of several glasses from playing the pick-up sound several times over.
    add(Machine{
        .identity = kJuiceMixer,
        .item = kMixer,
        .slot = {.at = {84, 31}, .z = 5, .bar = Vec2{117, 142}},
        .look = {.picture = "T7_JuiceMixerPart0.png", .parts = kMixerParts, .anchor = {0.5, 0}},
        .gives = {.onto = glasses, .layer = kJuiceLayer, .sound = "PICK 4_COMMON.mp3", .soundOnce = true},
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .onStart = juiceProcess,
        .onFinish = anim::restMachine,
    });
}

// Plates count by kOmelettePlate and pans by kFryPan, so the two can differ in number. In the
// slots a larger y goes with a lower z and a smaller scale, which lets a nearer plate or pan cover
// the one behind it.
void T7_Omlet::setUpOmlet() {
    auto& plates = add(Containers{
        .firstIdentity = kOmelettePlates,
        .capacityOf = kOmelettePlate,
        .slots = {{{520, 158}, 4}, {{523, 248}, 3, 0.93f}, {{524, 332}, 2, 0.85f}},
        .look = {.picture = "T7_OmletPlate0.png", .parts = kOmelettePlateParts},
        .dishes = {{kOmelette, {kOmeletteLayer}},
                   {kBreadOmelette, {kOmeletteLayer, kBreadLayer}},
                   {kCheeseOmelette, {kOmeletteLayer, kCheeseLayer}},
                   {kFullOmelette, {kOmeletteLayer, kBreadLayer, kCheeseLayer}}},
        .serveSound = "PICK 1_COMMON.mp3",
    });
    // Sound and picture are timed apart: onStart begins with the cooking, while the frying sound
    // waits for kFoodIsIn. A cooking time of 4 s would put it 0.2 s in.
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kFryPan,
        .slots = {{{244, 161}, 5, 1, Vec2{196, 198}},
                  {{277, 245}, 4, 0.9f, Vec2{226, 280}},
                  {{302, 323}, 3, 0.8f, Vec2{258, 353}}},
        .look = {.picture = "T7_OmletPan0.png", .dress = dressPan},
        .gives = {.onto = plates,
                  .layer = kOmeletteLayer,
                  .sound = kSoundAdd,
                  .entrance = {.from = {0, 20}, .seconds = 0.1f}},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .soundAt = kFoodIsIn,
        .onStart = omletPanProcess,
        .onReady = stopBubbling,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kEggBox,
        .slot = {{249, 56}, 2},
        .look = {"T7_OmletStorage0.png", {{"T7_OmletStorage%d.png", 1, 9}}},
        .gives = {pans},
        .onGive = anim::pulseAndHop(0.05f, 3),
    });

    // The stagger equals the fall time, so one piece lands just as the next sets off: the first
    // falls from 0.05 to 0.15 s, the second from 0.15 to 0.25 s.
    constexpr Entrance kOneByOne{.from = {0, 30}, .seconds = 0.1f, .wait = 0.05f, .stagger = 0.1f};
    add(Topping{
        .identity = kBreadBasket,
        .item = kBread,
        .slot = {{400, 298}, 4},
        .look = {"T7_OmletBreadStorage0.png", {{"T7_OmletBreadStorage%d.png", 1, 5}}},
        .gives = {.onto = plates, .layer = kBreadLayer, .sound = kSoundAdd, .entrance = kOneByOne},
        .onGive = anim::pulseAndHop(0.05f, 2),
    });
    add(Topping{
        .identity = kCheeseBoard,
        .item = kCheese,
        .slot = {{377, 161}, 4},
        .look = {"T7_OmletCheeseStorage0.png", {{"T7_OmletCheeseStorage%d.png", 1, 5}}},
        .gives = {.onto = plates, .layer = kCheeseLayer, .sound = kSoundAdd, .entrance = kOneByOne},
        .onGive = anim::pulseAndHop(0.05f),
    });
}

// The grill itself is put up by addGrill, while the Cookers below show just what lies on it. That
// is why they can be hidden when empty without leaving a hole in the counter.
void T7_Omlet::setUpSausage() {
    addGrill(*this);
    auto& plates = add(Containers{
        .firstIdentity = kSausagePlates,
        .capacityOf = kSausagePlate,
        .slots = {{{691, 162}, 4}, {{678, 248}, 3, 0.9f}, {{669, 329}, 2, 0.8f}},
        .look = {.picture = "T7_SousagePlate0.png", .parts = kSausagePlateParts},
        .dishes = {{kSausage, {kSausageLayer}},
                   {kBunSausage, {kSausageLayer, kBunLayer}},
                   {kGarlicSausage, {kSausageLayer, kGarlicLayer}},
                   {kFullSausage, {kSausageLayer, kBunLayer, kGarlicLayer}}},
        .serveSound = "PICK 2_COMMON.mp3",
    });
    auto& grills = add(Cookers{
        .firstIdentity = kGrills,
        .item = kGrill,
        .slots = {{{848, 170}, 4, 1, Vec2{913, 179}},
                  {{820, 256}, 4, 0.9f, Vec2{878, 262}},
                  {{796, 326}, 4, 0.8f, Vec2{849, 332}}},
        .look = {.picture = "T7_SousageInGrillShadow.png", .dress = dressGrill},
        .hiddenWhenEmpty = true,
        .gives = {.onto = plates,
                  .layer = kSausageLayer,
                  .sound = kSoundAdd,
                  .entrance = {.from = {0, 30}, .seconds = 0.1f}},
        .sound = "BBQ_TRUCK 2.mp3",
        .soundAt = kFoodIsIn,
        .onStart = sausageProcess,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kSausageTray,
        .slot = {{875, 55}, 3},
        .look = {"T7_SousageRaw0.png", {{"T7_SousageRaw%d.png", 1, 13}}},
        .gives = {grills},
        .onGive = anim::pulseAndHop(0.05f, 1),
    });
    // A bun changes more than its own layer's visibility, so it carries the onArrive hook
    // layIntoBun, which the bread and cheese do without.
    add(Topping{
        .identity = kBunBasket,
        .item = kBun,
        .slot = {{707, 57}, 2},
        .look = {"T7_SousageBunStorage0.png", {{"T7_SousageBunStorage%d.png", 1, 3}}},
        .gives = {.onto = plates,
                  .layer = kBunLayer,
                  .sound = kSoundAdd,
                  .entrance = {.from = {0, 30}, .seconds = 0.1f, .wait = 0.05f},
                  .onArrive = layIntoBun},
        .onGive = anim::pulseAndHop(0.1f, 1),
    });
    // The paste does not fall like the other toppings: with no from offset it grows in place, from
    // no width and half its height, over 0.3 s.
    add(Topping{
        .identity = kGarlicBowl,
        .item = kGarlicPaste,
        .slot = {{542, 60}, 2},
        .look = {"T7_SousageGarlicPasteStorage0.png", {{"T7_SousageGarlicPasteStorage%d.png", 1, 3}}},
        .gives = {.onto = plates,
                  .layer = kGarlicLayer,
                  .sound = kSoundCream,
                  .entrance = {.scale = {0, 0.5}, .seconds = 0.3f},
                  .onArrive = spreadPaste},
        .onGive = anim::pulseAndHop(0.1f, 1),
    });
}

// Pot and bowls share the capacity of kSoupPot. The player touches just the bowls, where
// servesFirstReady lets a tap on the group serve whichever bowl is ready first.
void T7_Omlet::setUpSoup() {
    auto& bowls = add(Containers{
        .firstIdentity = kBowls,
        .capacityOf = kSoupPot,
        .slots = {{{1012, 190}, 4}, {{968, 270}, 3, 0.9f}, {{929, 341}, 2, 0.8f}},
        .look = {.picture = "T7_SoupPlate0.png", .parts = kBowlParts},
        .hiddenWhenEmpty = true,
        .dishes = {{kSoup, {kSoupLayer}}},
        .servesFirstReady = true,
    });
    add(Machine{
        .identity = kPot,
        .item = kSoupPot,
        .slot = {.at = {1031, 62}, .z = 2, .bar = Vec2{973, 91}},
        .look = {.picture = "T7_SoupPotPart0.png", .dress = dressSoupPot},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = bowls, .layer = kSoupLayer, .sound = kSoundAdd, .soundOnce = true},
        .sound = "CHOCOLATE BOIL_TRUCK 6.mp3",
    });
}
