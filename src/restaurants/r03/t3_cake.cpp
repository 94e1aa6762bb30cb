/*
 * Sets up a kitchen with four separate lines: coffee, smiley potatoes, cakes and ribs. In each
 * line food flows from a source or a self-starting machine, through ovens or pans where there are
 * any, onto plates or into cups, and toppings go on there. The lines are wired from the far end,
 * because whatever hands food on needs its receiver to exist already. Layer tags tie it together:
 * what a cooker or topping delivers is a layer, and a dish is recognised by the set of layers on
 * its plate.
 */
#include "restaurants/r03/t3_cake.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r03/t3_cfg.h"
#include "restaurants/r03/t3_looks.h"

using namespace engine;
using namespace r03;

namespace {

// One number stands for each station, and groups of three take three in a row. kOvens covers 7 to
// 9, so the cake plates start at 10. A fourth oven would collide with them unless the later
// numbers move up.
enum Identity : int {
    kDoughBowl = 4,
    kCreamBowl = 5,
    kStrawberryBasket = 6,
    kOvens = 7,
    kCakePlates = 10,
    kCoffeePot = 13,
    kCups = 14,
    kFryer = 17,
    kPotatoPlates = 18,
    kRibsTray = 21,
    kFriesBasket = 22,
    kChutneyBowl = 23,
    kPans = 24,
    kMeatPlates = 27,
};

// Has to be a free function, since its result is needed to construct the base class.
KitchenStyle describeKitchen() {
    // Leads the player through ribs, a cake and a coffee. After raw food goes in, a step without a
    // ring waits for the pan or oven before the next one asks for a tap on it. Coffee needs a
    // single step, because the machine fills the cups without being asked.
    Tutorial wholeMenu{
        kRibs,
        {{.tap = kRibsTray, .seat = 0, .bubble = 0, .text = phrase("Customer wants a Ribs. Let's get cooking!")},
         {.wait = kPans, .ring = false},
         {.tap = kPans},
         {.tap = kMeatPlates, .bubble = 0},
         {.tap = kDoughBowl,
          .seat = 3,
          .bubble = 3,
          .text = phrase("Customer wants a Charlotte Cake. Let's get cooking!")},
         {.wait = kOvens, .ring = false},
         {.tap = kOvens},
         {.tap = kCakePlates, .bubble = 3},
         {.tap = kCups, .offset = {0, 15}, .seat = 2, .bubble = 2}}};
    for (HintStep& step : wholeMenu.steps) step.scale = 0.8f;
    return {.truck = r03::kTruck,
            .tapOrder = {kCups, kMeatPlates, kRibsTray, kFriesBasket, kChutneyBowl, kPans, kCakePlates,
                         kStrawberryBasket, kCreamBowl, kDoughBowl, kOvens, kPotatoPlates},
            .presented = {kCreamBowl, kStrawberryBasket, kChutneyBowl, kFriesBasket},
            .tutorials = {wholeMenu},
            .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false}};
}

}  // namespace

T3_Cake::T3_Cake() : Kitchen(describeKitchen()) {}

// The room comes first and the lines follow. Each line depends on its plainest dish alone, so the
// cream cake, for example, has no check of its own here and relies on the charlotte cake having
// opened the line.
void T3_Cake::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kCoffee)) setupCoffe();
    if (isUnlocked(kSmileyPotato)) setupPotatoSmily();
    if (isUnlocked(kCharlotteCake)) setupCake();
    if (isUnlocked(kRibs)) setupMeat();
}

void T3_Cake::setupCoffe() {
    // The number of cups follows the coffee machine's grade, so cups have no upgrade of their own.
    // The potato plates follow their fryer in the same way, whereas cake and meat plates have
    // their own items.
    auto& cups = add(Containers{
        .firstIdentity = kCups,
        .capacityOf = kCoffeeMachine,
        .slots = {{{220, 245}, 9}, {{153, 312}, 8}, {{254, 327}, 7}},
        .look = {.picture = "T3CakeCFCup1.png", .parts = kCupParts},
        .dishes = {{kCoffee, {kCoffeeLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    // Starts without a tap and pours into the cups made above, which is why they have to be added
    // first.
    add(Machine{
        .identity = kCoffeePot,
        .item = kCoffeeMachine,
        .slot = {{125, 56}, 5, 1, Vec2{60, 159}},
        .look = {.picture = "T3CakeCFMachine1.png", .dress = dressCoffeePot},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = cups, .layer = kCoffeeLayer, .onArrive = topCoffee},
        .onStart = brewCoffee,
        .onFinish = switchOff,
    });
}

void T3_Cake::setupPotatoSmily() {
    auto& plates = add(Containers{
        .firstIdentity = kPotatoPlates,
        .capacityOf = kPotatoFryer,
        .slots = {{{319, 169}, 9}, {{343, 249}, 8, 0.9f}, {{362, 319}, 7, 0.83f}},
        .look = {.picture = "T3CakePotatoPlate1.png", .parts = kPotatoPlateParts},
        .dishes = {{kSmileyPotato, {kSmileys}}},
        .servesFirstReady = true,
        .resetSound = "PICK 1_COMMON.mp3",
    });
    // A smiley reaches full size after 0.2 seconds but lands after 0.3, so it is already whole
    // while it comes down. Each next one starts 0.03 seconds later.
    constexpr Entrance kBounce{
        .scale = {0, 0}, .seconds = 0.3f, .jump = 20, .stagger = 0.03f, .growFor = 0.2f, .growEase = Ease::BackOut};
    add(Machine{
        .identity = kFryer,
        .item = kPotatoFryer,
        .slot = {{293, -5}, 6, 1, Vec2{205, 37}},
        .look = {.picture = "T3CakePotatoFryer1.png", .dress = dressFryer},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = plates, .layer = kSmileys, .entrance = kBounce},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = frySmileys,
        .onFinish = stopBubbling,
    });
}

void T3_Cake::setupCake() {
    addScenery("T3CakeCKOwnBack.png", {545, 33}, 2);
    // The dishes build on one another: cake, then cream, then berries. A plate is a different dish
    // after each step.
    auto& plates = add(Containers{
        .firstIdentity = kCakePlates,
        .capacityOf = kCakePlate,
        .slots = {{{608, 176}, 9}, {{603, 271}, 8, 0.9f}, {{599, 353}, 7, 0.8f}},
        .look = {.picture = "T3CakeCKPlate1.png", .parts = kCakePlateParts},
        .dishes = {{kCharlotteCake, {kCake}},
                   {kCreamCake, {kCake, kCreamLayer}},
                   {kStrawberryCake, {kCake, kCreamLayer, kBerries}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    constexpr Entrance kRise{.scale = {0, 0}, .seconds = 0.3f, .ease = Ease::BackOut, .stagger = 0.02f};
    // Sits in the middle of the line: the dough bowl below gives to these ovens, and they give to
    // the plates above. The same openOven serves for a burnt cake and for a reset, so both leave
    // the oven looking alike.
    auto& ovens = add(Cookers{
        .firstIdentity = kOvens,
        .item = kCakeOven,
        .slots = {{{442, 32}, 2, 1, Vec2{394, 76}}, {{544, 34}, 2, 1, Vec2{503, 76}}, {{648, 34}, 2, 1, Vec2{610, 76}}},
        .look = {.picture = "T3CakeCKOwnDoor11.png", .dress = dressOven},
        .gives = {.onto = plates, .layer = kCake, .sound = kSoundAdd, .entrance = kRise},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bakeCake,
        .onBurning = anim::scorchHalf,
        .onBurnt = openOven,
        .onReset = openOven,
    });
    add(Source{
        .identity = kDoughBowl,
        .slot = {{774, 48}, 2},
        .look = {.picture = "T3CakeCKRaw1.png", .dress = dressDoughBowl},
        .gives = {.onto = ovens, .sound = "OVEN DOOR_TRUCK 2.mp3"},
    });

    constexpr Entrance kPipe{.from = {0, 22}, .seconds = 0.25f, .ease = Ease::BackOut};
    add(Topping{
        .identity = kCreamBowl,
        .item = kCream,
        .slot = {{476, 190}, 6},
        .look = {.picture = "T3CakeCKCream1.png", .parts = {{"T3CakeCKCream%d.png", 2, 6}}, .anchor = {0.5, 0.3}},
        .gives = {.onto = plates, .layer = kCreamLayer, .entrance = kPipe},
    });
    constexpr Entrance kPlace{.seconds = 0.25f, .jump = 22, .stagger = 0.02f};
    // Berries need cream underneath. Without that condition a plate could end up with cake and
    // berries only, a set that matches none of the three dishes.
    add(Topping{
        .identity = kStrawberryBasket,
        .item = kStrawberry,
        .slot = {{481, 291}, 5},
        .look = {.picture = "T3CakeCKStawBerry1.png", .parts = kStrawberryBasketParts, .anchor = {0.5, 0.2}},
        .gives = {.onto = plates, .layer = kBerries, .needs = {kCreamLayer}, .entrance = kPlace},
        .onGive = tossStrawberries,
    });
}

void T3_Cake::setupMeat() {
    // The four dishes cover ribs with and without chutney and with and without fries. Either
    // topping may therefore go on first, and neither names a layer it needs, unlike the
    // strawberries. A third topping would need new rows for its combinations.
    auto& plates = add(Containers{
        .firstIdentity = kMeatPlates,
        .capacityOf = kMeatPlate,
        .slots = {{{891, 149}, 9}, {{856, 243}, 8, 0.9f}, {{823, 326}, 7, 0.75f}},
        .look = {.picture = "T3CakeMEPlate1.png", .parts = kMeatPlateParts},
        .dishes = {{kRibs, {kRibsLayer}},
                   {kChutneyRibs, {kRibsLayer, kChutneyLayer}},
                   {kFriesRibs, {kRibsLayer, kFries}},
                   {kFullRibs, {kRibsLayer, kChutneyLayer, kFries}}},
        .resetSound = "PICK 3_COMMON.mp3",
    });
    // Pans further up the screen are drawn smaller and at a lower depth, so the nearest one, at
    // full scale, overlaps those behind it.
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kMeatPan,
        .slots = {{{1043, 169}, 9, 1, Vec2{1081, 224}},
                  {{992, 254}, 8, 0.92f, Vec2{1039, 297}},
                  {{949, 330}, 7, 0.82f, Vec2{996, 351}}},
        .look = {.picture = "T3CakeMEPan1.png", .dress = dressPan},
        .gives = {.onto = plates, .layer = kRibsLayer, .sound = kSoundAdd, .entrance = kPopIn},
        .sound = "IMPACK FRY_TRUCK 2.mp3",
        .onStart = fryRibs,
        .onBurning = scorchRibs,
        .onBurnt = stopBubbling,
    });
    // Comes after the pans because it gives the raw ribs to them.
    add(Source{
        .identity = kRibsTray,
        .slot = {{1005, 48}, 1},
        .look = {"T3CakeMERaw1.png", {{"T3CakeMERaw%d.png", 2, 7}}},
        .gives = {pans},
    });

    // A spoonful grows as it goes straight up 30 points, then comes straight back down onto the ribs.
    constexpr Entrance kSpoon{
        .scale = {0, 0}, .seconds = 0.1f, .wait = 0.1f, .growFor = 0.1f, .rise = 30, .fallFor = 0.1f};
    add(Topping{
        .identity = kChutneyBowl,
        .item = kChutney,
        .slot = {{761, 174}, 6},
        .look = {"T3CakeMEChutney1.png", {{"T3CakeMEChutney%d.png", 2, 5}}},
        .gives = {.onto = plates, .layer = kChutneyLayer, .entrance = kSpoon},
        .onGive = anim::hopParts({.wait = 0.02f}),
    });
    constexpr Entrance kHeap{.from = {0, 20}, .scale = {0, 0}, .seconds = 0.12f, .wait = 0.1f, .stagger = 0.02f};
    // The basket shows 16 pieces. With a wait and a stagger of 0.008 seconds the last one hops
    // after about 0.13 seconds, so the heap ripples instead of jumping as one block.
    add(Topping{
        .identity = kFriesBasket,
        .item = kFrenchFries,
        .slot = {{729, 312}, 5},
        .look = {"T3CakeMEChips1.png", {{"T3CakeMEChips%d.png", 2, 17}}},
        .gives = {.onto = plates, .layer = kFries, .entrance = kHeap},
        .onGive = anim::hopParts({.wait = 0.008f, .stagger = 0.008f}),
    });
}
