/*
 * Builds a kitchen with four lines of food: cherry pop, waffles, jelly and fish sizzlers. Cookers
 * and machines put a first layer on a plate or glass, toppings add more, and the layers present
 * decide which recipe it is. Rice takes a longer way, from a pot to portions on a tray and from
 * there to the plates. Receivers are added before their givers, which hold references to them. The
 * numbers in Identity link the stations to the tapping order and to the tutorials.
 */
#include "restaurants/r06/t6_ice.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r06/t6_cfg.h"
#include "restaurants/r06/t6_looks.h"

using namespace engine;
using namespace r06;

namespace {

// A group counts on from its first number, one for each slot, and the groups here have three: the
// waffle machines are 7 to 9, so the plates can start at 10. Leave such a gap when adding a slot,
// or two stations share a number.
enum Identity : int {
    kBatter = 4,
    kIceCreamTub = 5,
    kChocolatePan = 6,
    kWaffleMachines = 7,
    kWafflePlates = 10,
    kFishTray = 13,
    kVegetableTray = 14,
    kRiceTray = 15,
    kRicePot = 16,
    kGrills = 17,
    kSizzlerPlates = 20,
    kRicePortions = 23,
    kOven = 26,
    kJellyPlates = 27,
    kJuiceMachine = 30,
    kGlasses = 31,
};

// A waffle's or a fish's pieces all show over the plate at once and drop onto it one after another.
constexpr Entrance kPlating{.from = {0, 50}, .seconds = 0.07f, .stagger = 0.03f, .waitsInView = true};

// The common start of both sizzler lessons, for the customer in seat 0. It ends when the fish is
// taken off the grill, so the caller has to add the steps that finish and serve the dish.
std::vector<HintStep> stepsToGrill(const char* text) {
    return {{.tap = kFishTray, .scale = 0.8f, .offset = {0, 30}, .seat = 0, .bubble = 0, .text = text},
            {.wait = kGrills, .scale = 0.7f, .ring = false},
            {.tap = kGrills, .scale = 0.7f}};
}

std::vector<Tutorial> describeTutorials() {
    const Tutorial waffle{kWaffle,
                          {{.tap = kBatter,
                            .scale = 0.8f,
                            .seat = 3,
                            .bubble = 3,
                            .text = phrase("Customer wants a Waffle. Let's get cooking!")},
                           {.wait = kWaffleMachines, .scale = 0.8f, .ring = false},
                           {.tap = kWaffleMachines, .scale = 0.8f},
                           {.tap = kWafflePlates, .scale = 0.8f, .bubble = 3},
                           {.tap = kGlasses, .scale = 0.8f, .seat = 2, .bubble = 2}}};

    // The last step of both lessons that begin with stepsToGrill, so it is appended after whatever
    // is added to the fish.
    const HintStep serveSizzler{.tap = kSizzlerPlates, .scale = 0.8f, .bubble = 0};
    Tutorial sizzler{kSizzler, stepsToGrill(phrase("Customer wants a Sizzler. Let's get cooking!"))};
    sizzler.steps.push_back(serveSizzler);

    Tutorial rice{kRiceSizzler, stepsToGrill(phrase("Customer wants a Sizzler with rice. Let's get cooking!"))};
    // The rice is started once the fish is off the grill, so the fish cannot burn while the player
    // waits for the pot. The boiled rice then lies on the tray, which is why the next tap is there
    // and not on the pot.
    rice.steps.push_back({.tap = kRicePot, .scale = 0.8f, .offset = {-10, 10}});
    rice.steps.push_back({.wait = kRicePot, .scale = 0.8f, .offset = {-10, 10}, .ring = false});
    rice.steps.push_back({.tap = kRiceTray, .scale = 0.7f});
    rice.steps.push_back(serveSizzler);

    // Unlike the waffle, there is no step for taking the jelly out: the oven puts it on the plates
    // itself when it is done.
    const Tutorial jelly{kJelly,
                         {{.tap = kOven,
                           .scale = 0.8f,
                           .seat = 3,
                           .bubble = 3,
                           .text = phrase("Customer wants a Jelly. Let's get cooking!")},
                          {.wait = kOven, .scale = 0.8f, .ring = false},
                          {.tap = kJellyPlates, .scale = 0.8f, .bubble = 3}}};
    return {waffle, sizzler, rice, jelly};
}

KitchenStyle describeKitchen() {
    // The juice machine and the rice portions are left out on purpose of their roles: the machine
    // starts by itself, and the portions are used through the tray they lie on.
    return {.truck = r06::kTruck,
            .tapOrder = {kGlasses, kSizzlerPlates, kFishTray, kVegetableTray, kRiceTray, kGrills, kRicePot,
                         kWafflePlates, kBatter, kChocolatePan, kIceCreamTub, kWaffleMachines, kOven, kJellyPlates},
            .presented = {kChocolatePan, kIceCreamTub, kVegetableTray},
            .tutorials = describeTutorials(),
            .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false}};
}

}  // namespace

T6_Ice::T6_Ice() : Kitchen(describeKitchen()) {}

// The first recipe of each line decides whether its stations exist. By the tables, pop and waffles
// are there from level 1, the sizzler from 3 and jelly from 20.
void T6_Ice::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kCherryPop)) setupJuice();
    if (isUnlocked(kWaffle)) setupWaffle();
    if (isUnlocked(kJelly)) setupJelly();
    if (isUnlocked(kSizzler)) setupFish();
}

void T6_Ice::setupJuice() {
    // The glasses are counted by the machine, because the row of kPopGlass has coins but no
    // capacity. Slots higher on the screen stand further back, so their z falls from 9 to 7 and
    // their scale from 1 to 0.8.
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kPopMaker,
        .slots = {{{136, 211}, 9}, {{171, 279}, 8, 0.9f}, {{204, 338}, 7, 0.8f}},
        .look = {.picture = "T6Ice_JCGlass1.png", .dress = dressGlass},
        .hiddenWhenEmpty = true,
        .dishes = {{kCherryPop, {kDrinkLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    // Its z of 10 keeps the machine in front of the glasses, whose highest is 9.
    add(Machine{
        .identity = kJuiceMachine,
        .item = kPopMaker,
        .slot = {.at = {99, 91}, .z = 10, .bar = Vec2{94, 106}},
        .look = {.picture = "T6Ice_JCMC1.png", .parts = kJuiceMachineParts, .dress = dressJuiceMachine},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = glasses,
                  .layer = kDrinkLayer,
                  .onArrive = anim::arrive({.from = {0, -20}, .seconds = 0.2f, .jump = 30})},
        .sound = "DRINK POUR_TRUCK 1.mp3",
        .onStart = JuiceAction,
        .onFinish = stopJuiceMachine,
    });
}

void T6_Ice::setupWaffle() {
    // Plates and machines are upgraded apart: three machines at the top level may face a single
    // plate at the first. The other waffles then stay in their machines, where they can burn.
    auto& plates = add(Containers{
        .firstIdentity = kWafflePlates,
        .capacityOf = kWafflePlate,
        .slots = {{{700, 157}, 9}, {{687, 245}, 8, 0.9f}, {{674, 324}, 7, 0.8f}},
        .look = {.picture = "T6Ice_WFPlate1.png", .parts = kWafflePlateParts},
        .dishes = {{kWaffle, {kWaffleLayer}},
                   {kChocolateWaffle, {kWaffleLayer, kChocolateLayer}},
                   {kIceCreamWaffle, {kWaffleLayer, kIceCreamLayer}},
                   {kFullWaffle, {kWaffleLayer, kChocolateLayer, kIceCreamLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    // A machine stays in view when empty, unlike the grill's slots. Its looks follow the baking
    // through the callbacks: bakeWaffle at the start, openWaffleMachine when the waffle is ready
    // and anim::scorchHalf as it begins to burn.
    auto& machines = add(Cookers{
        .firstIdentity = kWaffleMachines,
        .item = kWaffleMachine,
        .slots = {{{1019, 173}, 9, 1, Vec2{1056, 214}},
                  {{974, 256}, 8, 0.9f, Vec2{1011, 297}},
                  {{932, 323}, 7, 0.8f, Vec2{967, 351}}},
        .look = {.picture = "T6Ice_WFMachine1.png", .dress = dressWaffleMachine},
        .gives = {.onto = plates, .layer = kWaffleLayer, .sound = kSoundAdd, .entrance = kPlating},
        .sound = "IMPACK FRY_TRUCK 2.mp3",
        .onStart = bakeWaffle,
        .onReady = openWaffleMachine,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kBatter,
        .slot = {{1012, 57}, 1},
        .look = {.picture = "T6Ice_WFRaw1.png", .dress = dressBatter},
        .gives = {machines},
    });
    // Ice cream and chocolate do not exclude each other, so a waffle may carry both, which makes
    // it a kFullWaffle.
    add(Topping{
        .identity = kIceCreamTub,
        .item = kIceCream,
        .slot = {{814, 316}, 6},
        .look = {"T6Ice_WFIceCream1.png", {{"T6Ice_WFIceCream%d.png", 2, 13}}},
        .gives = {.onto = plates,
                  .layer = kIceCreamLayer,
                  .sound = kSoundCream,
                  .entrance = {.from = {0, 50}, .seconds = 0.07f, .wait = 0.1f, .stagger = 0.02f}},
        .onGive = anim::hopParts({.wait = 0.02f}),
    });
    // The chocolate has no starting offset: it spreads from nothing at its place on the waffle in
    // 0.2 seconds, instead of falling like the ice cream.
    add(Topping{
        .identity = kChocolatePan,
        .item = kChocolate,
        .slot = {{847, 238}, 6},
        .look = {"T6Ice_WFChoco1.png", {{"T6Ice_WFChoco%d.png", 2, 3}}, dressChocolatePan},
        .gives = {.onto = plates, .layer = kChocolateLayer, .entrance = {.scale = {0, 0}, .seconds = 0.2f}},
        .onGive = ChocolateAction,
    });
}

void T6_Ice::setupJelly() {
    // The oven's capacity sets the number of plates, as the row of kJellyPlate has none, so one
    // upgrade of the oven widens both.
    auto& plates = add(Containers{
        .firstIdentity = kJellyPlates,
        .capacityOf = kJellyOven,
        .slots = {{{742, 45}, 9}, {{629, 45}, 8}, {{518, 45}, 7}},
        .look = {.picture = "T6Ice_JellyPlate1.png", .parts = kJellyPlateParts},
        .dishes = {{kJelly, {kJellyLayer}}},
        .throwable = false,
        .resetSound = "PICK 2_COMMON.mp3",
    });
    // This is a machine and not a cooker: its burn times are zero in the tables and it has no
    // callback for burning, so jelly brings no hurry to the player.
    add(Machine{
        .identity = kOven,
        .item = kJellyOven,
        .slot = {.at = {856, 88}, .z = 1, .bar = Vec2{828, 123}},
        .look = {.picture = "T6Ice_Fridge1.png", .dress = dressJellyOven},
        .runsWhenFull = true,
        .gives = {.onto = plates,
                  .layer = kJellyLayer,
                  .entrance = {.from = {0, 30}, .seconds = 0.15f, .stagger = 0.05f}},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = JellyAction,
        .onFinish = anim::restMachine,
    });
}

void T6_Ice::setupFish() {
    // Called before the cookers are added; these hide when empty, so what addGrill puts there is
    // what remains in view on an unused grill.
    addGrill(*this);
    auto& plates = add(Containers{
        .firstIdentity = kSizzlerPlates,
        .capacityOf = kSizzlerPlate,
        .slots = {{{552, 164}, 9}, {{554, 251}, 8, 0.9f}, {{553, 327}, 7, 0.8f}},
        .look = {.picture = "T6Ice_FishPlate1.png", .parts = kSizzlerPlateParts},
        .dishes = {{kSizzler, {kFishLayer}},
                   {kRiceSizzler, {kFishLayer, kRiceLayer}},
                   {kVegetableSizzler, {kFishLayer, kVegetableLayer}},
                   {kFullSizzler, {kFishLayer, kRiceLayer, kVegetableLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    auto& grills = add(Cookers{
        .firstIdentity = kGrills,
        .item = kGriller,
        .slots = {{{269, 183}, 9, 1, Vec2{234, 207}},
                  {{293, 263}, 8, 0.9f, Vec2{266, 280}},
                  {{319, 330}, 7, 0.8f, Vec2{296, 346}}},
        .look = {.picture = "T6Ice_FishGrill6.png", .dress = dressGrill},
        .hiddenWhenEmpty = true,
        .gives = {.onto = plates, .layer = kFishLayer, .sound = kSoundAdd, .entrance = kPlating},
        .sound = "BBQ_TRUCK 2.mp3",
        .onStart = grillFish,
        .onBurning = scorchFish,
    });
    // There is no entrance here; scatterVegetables handles the pieces once the layer has arrived
    // on the plate.
    add(Topping{
        .identity = kVegetableTray,
        .item = kVegetable,
        .slot = {{431, 311}, 9},
        .look = {"T6Ice_FishVeggi1.png", {{"T6Ice_FishVeggi%d.png", 2, 17}}},
        .gives = {.onto = plates, .layer = kVegetableLayer, .sound = kSoundAdd, .onArrive = scatterVegetables},
        .onGive = anim::hopParts({.wait = 0.008f, .stagger = 0.008f}),
    });
    // Rice has a check of its own because it opens at level 7, later than the plain sizzler at 3.
    // Until then the pot, the tray and the portions are absent, and the other fish stations work
    // without them.
    if (isUnlocked(kRiceSizzler)) setupRice(plates);
    add(Source{
        .identity = kFishTray,
        .slot = {{248, 42}, 9},
        .look = {.picture = "T6Ice_FishRaw1.png", .parts = kFishTrayParts},
        .gives = {grills},
        .onGive = flipFish,
    });
}

// Rice is made in stock: the pot fills the portions, and the tray spends them on the plates. The
// portions are added first because both the tray and the pot refer to them.
void T6_Ice::setupRice(StationGroup& plates) {
    // The portions share the tray's canvas.
    constexpr Vec2 kOnTray{56, 45};
    // The capacity of the rice maker limits the portions: at its first level there is one, so a
    // second sizzler with rice needs another boiling. The slots share one position, and their
    // pictures set them apart.
    auto& portions = add(Stock{
        .firstIdentity = kRicePortions,
        .capacityOf = kRiceMaker,
        .slots = {{.at = kOnTray, .z = 2, .picture = "T6Ice_FishRice3.png"},
                  {.at = kOnTray, .z = 1, .picture = "T6Ice_FishRice4.png"},
                  {.at = kOnTray, .z = 1, .picture = "T6Ice_FishRice5.png"}},
    });
    // The tray goes by kRiceMaker, the same item as the pot and the portions, and not by kRice.
    // With the wait of 0.05, the way up of 0.1 and the way down of 0.1, the rice lies on the fish
    // after about 0.25 seconds.
    add(Topping{
        .identity = kRiceTray,
        .item = kRiceMaker,
        .slot = {{418, 219}, 9},
        .look = {"T6Ice_FishRice1.png", {{"T6Ice_FishRice%d.png", 2, 2}}},
        .gives = {.onto = plates,
                  .layer = kRiceLayer,
                  .sound = kSoundAdd,
                  // It grows as it goes straight up 20 points, and comes straight back down onto the fish.
                  .entrance = {.scale = {0, 0}, .seconds = 0.1f, .wait = 0.05f, .rise = 20, .fallFor = 0.1f}},
        .spends = portions,
        .holdsStock = true,
        .onGive = hopPortions,
    });
    // The pot gives onto the portions and not onto the plates, so rice can be boiled ahead of an
    // order. Its row has no burn times, and a finished boiling needs no tap to reach the tray.
    add(Machine{
        .identity = kRicePot,
        .item = kRiceMaker,
        .slot = {.at = {410, 89}, .z = 2, .bar = Vec2{434, 73}},
        .look = {.picture = "T6Ice_FishRiceStove1.png", .dress = dressRiceMaker},
        .runsWhenFull = true,
        .gives = {.onto = portions, .onArrive = dropPortion},
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .onStart = RiceMachineAction,
        .onFinish = anim::restMachine,
    });
}
