#include "restaurants/r29/t29_easter_bento.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r29/t29_cfg.h"
#include "restaurants/r29/t29_looks.h"

using namespace engine;
using namespace r29;

namespace {

enum Identity : int {
    kCoffeeMachine = 4,
    kCups = 5,
    kToasterStation = 8,
    kSauceBowl = 9,
    kHalfFryTray = 10,
    kToastPlates = 11,
    kFishTray = 14,
    kCabbageBowl = 15,
    kEggTray = 16,
    kRiceBowl = 17,
    kGrillPlaces = 18,
    kBentoPlates = 21,
    kDoughTray = 24,
    kCreamBowl = 25,
    kChocoBowl = 26,
    kOvens = 27,
    kCakePlates = 30,
};

constexpr float kRing = 0.8f;
// The tutorials seat their customers at these places.
constexpr int kBentoSeat = 3;
constexpr int kCoffeeSeat = 2;
constexpr int kToastSeat = 1;
constexpr int kCakeSeat = 0;
// The toaster's highlight stands over its slot; the coffee's on the cup's middle, where the cup stands.
constexpr Vec2 kToasterSlot{0, 34};
// The front row stands by points low on its pictures, so that its feet stay on the screen: the toaster by a point
// low in its body, the fish tray a little under its middle, and the cake tins low in the ovens' mouths.
constexpr Vec2 kToasterFeet{0.5, 0.05};
constexpr Vec2 kFishTrayFoot{0.5, 0.44};
constexpr Vec2 kOvenTrayFoot{0.5, 0.1};

KitchenStyle describeKitchen() {
    return {.truck = r29::kTruck,
            .tapOrder = {kCups, kToasterStation, kToastPlates, kSauceBowl, kHalfFryTray, kFishTray, kGrillPlaces,
                         kBentoPlates, kCabbageBowl, kEggTray, kRiceBowl, kOvens, kDoughTray, kCakePlates, kCreamBowl,
                         kChocoBowl},
            .presented = {kCabbageBowl, kEggTray, kRiceBowl, kCreamBowl, kChocoBowl, kSauceBowl, kHalfFryTray},
            .tutorials = {{kBento,
                           {{.tap = kFishTray,
                             .scale = kRing,
                             .seat = kBentoSeat,
                             .bubble = kBentoSeat,
                             .text = phrase("Customer wants Easter Bento Let's get cooking!")},
                            {.wait = kGrillPlaces, .ring = false},
                            {.tap = kGrillPlaces},
                            {.tap = kBentoPlates, .scale = kRing, .bubble = kBentoSeat},
                            {.tap = kCups,
                             .scale = kRing,
                             .seat = kCoffeeSeat,
                             .bubble = kCoffeeSeat,
                             .text = phrase("Customer wants Coffee!")}}},
                          {kToast,
                           {{.tap = kToasterStation,
                             .scale = kRing,
                             .offset = kToasterSlot,
                             .seat = kToastSeat,
                             .bubble = kToastSeat,
                             .text = phrase("Customer wants Toast Bread. Let's get cooking!")},
                            {.wait = kToasterStation, .offset = kToasterSlot, .ring = false},
                            {.tap = kToastPlates, .scale = kRing, .bubble = kToastSeat}}},
                          {kBundtCake,
                           {{.tap = kDoughTray,
                             .scale = kRing,
                             .seat = kCakeSeat,
                             .bubble = kCakeSeat,
                             .text = phrase("Customer wants a Bundt Cake. Let's get cooking!")},
                            {.wait = kOvens, .ring = false},
                            {.tap = kOvens},
                            {.tap = kCakePlates, .scale = kRing, .bubble = kCakeSeat}}}},
            .burnBar = kCookingRim,
            .counter = {.stationsOnWorktops = true}};
}

}  // namespace

T29_EasterBento::T29_EasterBento() : Kitchen(describeKitchen()) {}

void T29_EasterBento::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kBundtCake)) setupBundtCake();
    if (isUnlocked(kBento)) setupBento();
    if (isUnlocked(kToast)) setupToast();
    if (isUnlocked(kCoffee)) setupCoffee();
}

// The jug pours by itself for every empty cup, and for each cup again as soon as it is served, every cup on a timer of
// its own: it pours into a cup of its own where it stands, and each cup comes in full as its timer ends. A tap on any
// cup serves the first that is full, and a cup is never thrown away.
void T29_EasterBento::setupCoffee() {
    addScenery("KQ2T29_CoffeeTop.png", kCoffeeTopAt, kWorktopZ);
    const CoffeeMachine machine = coffeeMachine(kCups);
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kCups,
                .capacityOf = kCoffeeJug,
                // Each cup's bar stands over its left side; the back cup's a little further left, clear of the front
                // cup.
                .slots = {{.at = {890, 230}, .z = 8, .bar = Vec2{855, 206}},
                          {.at = {858, 298}, .z = 7, .scale = 0.9f, .bar = Vec2{814, 284}},
                          {.at = {992, 230}, .z = 6, .scale = 0.95f, .bar = Vec2{968, 201}}},
                .look = {.picture = "KQ2T29_Coffee_Cup1.png", .parts = kCupParts},
                .dishes = {{kCoffee, {kCoffeeLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
            },
        .jug =
            {
                .identity = kCoffeeMachine,
                .item = kCoffeeJug,
                .slot = {.at = {1004, 299}, .z = 5, .scale = 0.7f},
                .look = {.picture = "KQ2T29_Coffee_Jug1.png", .parts = kJugParts, .dress = machine.dress},
                .startsBy = StartsBy::Itself,
                .timerPerSlot = true,
                .gives = {.layer = kCoffeeLayer, .onArrive = machine.onArrive},
                .onStart = machine.onStart,
                .onPour = machine.onPour,
                .onFinish = machine.onFinish,
            },
        .soundTiming = kFromTheFirstGlass,
    });
}

// A tap on the toaster toasts for every plate that holds no dish, and toast that finds none is lost; sauce and the
// half-fried egg go on any toast.
void T29_EasterBento::setupToast() {
    addScenery("KQ2T29_ToastTop.png", kToastTopAt, kWorktopZ);
    const Layers toast{kToastLayer};
    auto& plates = add(Containers{
        .firstIdentity = kToastPlates,
        .capacityOf = kToaster,
        .slots = {{{772, 153}, 11}, {{751, 247}, 10, 0.9f}, {{735, 329}, 9, 0.8f}},
        .look = {.picture = "KQ2T29_Bread_Plate1.png", .parts = kToastPlateParts},
        .dishes = {{kToast, toast},
                   {kToastSauce, {kToastLayer, kSauceLayer}},
                   {kToastEgg, {kToastLayer, kHalfFryLayer}},
                   {kToastCombo, {kToastLayer, kSauceLayer, kHalfFryLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    add(Machine{
        .identity = kToasterStation,
        .item = kToaster,
        // It stands on its feet: it shakes and bounces about a point low in its body, low enough that its feet stay
        // on the screen.
        .slot = {.at = {1047, 9}, .z = 15, .bar = Vec2{1007, 34}},
        .look = {.picture = "KQ2T29_Bread_Toaster1.png",
                 .parts = kToasterParts,
                 .dress = dressToaster,
                 .anchor = kToasterFeet},
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kToastLayer, .entrance = kToastIn},
        .endsAhead = kToastPopsAhead,
        .sound = "TOASTER RUN_TRUCK 10.mp3",
        .onStart = runToaster,
        .onFinish = restToaster,
    });
    // The sauce and the half-fried eggs stand on the cloth in front of the coffee board, clear of the cups' saucers.
    add(Topping{
        .identity = kSauceBowl,
        .item = kGreenSauce,
        .slot = {{909, 155}, 9},
        .look = {"KQ2T29_Bread_Dip1.png", {{"KQ2T29_Bread_Dip2.png"}}},
        .gives = {.onto = plates, .layer = kSauceLayer, .needs = toast, .sound = kSoundCream, .entrance = kSauceIn},
        .onGive = anim::hopParts({.height = 35, .seconds = 0.18f, .stagger = 0.01f}),
    });
    add(Topping{
        .identity = kHalfFryTray,
        .item = kHalfFryStorage,
        .slot = {{1033, 157}, 9},
        .look = {"KQ2T29_Bread_Egg1.png", {{"KQ2T29_Bread_Egg%d.png", 2, 4}}},
        .gives = {.onto = plates, .layer = kHalfFryLayer, .needs = toast, .sound = kSoundAdd, .entrance = kHalfFryIn},
        .onGive = anim::hopParts({.height = 35, .seconds = 0.2f, .stagger = 0.02f}),
    });
}

// Fish onto the first free place of the griller, a grilled fish onto an empty bento plate. Cabbage, egg and rice go on
// any fish; a bento of fish and rice alone, or of fish, egg and rice, is no dish until it has its cabbage.
void T29_EasterBento::setupBento() {
    addScenery("KQ2T29_BentoTop.png", kBentoTopAt, kWorktopZ);
    const Layers fish{kFishLayer};
    auto& plates = add(Containers{
        .firstIdentity = kBentoPlates,
        .capacityOf = kBentoPlate,
        .slots = {{{639, 159}, 12}, {{636, 249}, 11, 0.9f}, {{630, 333}, 10, 0.8f}},
        .look = {.picture = "KQ2T29_Fish_Plate1.png", .parts = kBentoPlateParts},
        .dishes = {{kBento, fish},
                   {kBentoCabbage, {kFishLayer, kCabbageLayer}},
                   {kBentoCabbageEgg, {kFishLayer, kCabbageLayer, kEggLayer}},
                   {kBentoCombo, {kFishLayer, kCabbageLayer, kEggLayer, kRiceLayer}},
                   {kBentoCabbageRice, {kFishLayer, kCabbageLayer, kRiceLayer}},
                   {kBentoEgg, {kFishLayer, kEggLayer}}},
        .resetSound = "PICK 5_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    lightGriller(addScenery("KQ2T29_Fish_Griller.png", kGrillerAt, 9));
    auto& places = add(Cookers{
        .firstIdentity = kGrillPlaces,
        .item = kGriller,
        .slots = {{.at = {698, 55}, .z = 17, .bar = Vec2{705, 35}},
                  {.at = {594, 55}, .z = 16, .bar = Vec2{597, 35}},
                  {.at = {492, 55}, .z = 15, .bar = Vec2{491, 35}}},
        .look = {.picture = "KQ2T29_Fish_GrillerFood0.png",
                 .parts = kGrillPlaceParts,
                 .dress = dressGrillPlace,
                 .lock = {.picture = "KQ2T29_EB_GrillerLock%d.png", .firstNumber = 0, .at = {{689, 15}}}},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates,
                  .layer = kFishLayer,
                  .sound = kSoundAdd,
                  .entrance = kFishIn,
                  .onArrive = piecesIn(kFishLayer)},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = grillFish,
        .onBurning = anim::scorchHalf,
        .onReset = restCover,
    });
    add(Source{
        .identity = kFishTray,
        .item = kFishStorage,
        .slot = {{842, 35}, 15},
        .look = {"KQ2T29_Fish_Raw1.png", kFishTrayParts, {}, kFishTrayFoot},
        .gives = {places},
        .onGive = hopFish,
    });
    add(Topping{
        .identity = kCabbageBowl,
        .item = kCabbage,
        .slot = {{509, 158}, 14},
        .look = {"KQ2T29_Fish_Cabbage1.png", {{"KQ2T29_Fish_Cabbage%d.png", 2, 5}}},
        .gives = {.onto = plates, .layer = kCabbageLayer, .needs = fish, .sound = kSoundAdd, .entrance = kLeavesIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.18f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kEggTray,
        .item = kEggStorage,
        .slot = {{517, 244}, 13},
        .look = {"KQ2T29_Fish_Egg1.png", kEggTrayParts},
        .gives = {.onto = plates, .layer = kEggLayer, .needs = fish, .sound = kSoundAdd, .entrance = kEggIn},
        .onGive = hopEggs,
    });
    add(Topping{
        .identity = kRiceBowl,
        .item = kRiceStorage,
        .slot = {{516, 331}, 12},
        .look = {"KQ2T29_Fish_Rice1.png", {{"KQ2T29_Fish_Rice2.png"}}},
        // The rice lies deep in its bowl and stays still as a helping is taken.
        .gives = {.onto = plates, .layer = kRiceLayer, .needs = fish, .sound = kSoundAdd, .entrance = kRiceIn},
    });
}

// Dough goes into the first free oven, which shows only while it holds a cake; a baked cake goes onto an empty plate,
// and takes cream or chocolate, never both.
void T29_EasterBento::setupBundtCake() {
    addScenery("KQ2T29_CakeTop.png", kCakeTopAt, kWorktopZ);
    const Layers cake{kCakeLayer};
    auto& plates = add(Containers{
        .firstIdentity = kCakePlates,
        .capacityOf = kCakePlate,
        .slots = {{{151, 224}, 12}, {{270, 270}, 11, 0.92f}, {{205, 338}, 10, 0.85f}},
        .look = {.picture = "KQ2T29_Donut_Plate1.png", .parts = kCakePlateParts},
        .dishes = {{kBundtCake, cake},
                   {kBundtCakeCream, {kCakeLayer, kCreamLayer}},
                   {kBundtCakeChoco, {kCakeLayer, kChocoLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    MSSprite& glow = lightOvens(addScenery("KQ2T29_Oven_Base1.png", kOvenBaseAt, 2));
    auto& ovens = add(Cookers{
        .firstIdentity = kOvens,
        .item = kOven,
        .slots = {{.at = {184, 23}, .z = 3, .bar = Vec2{145, 33}},
                  {.at = {275, 23}, .z = 4, .bar = Vec2{236, 33}},
                  {.at = {368, 23}, .z = 5, .bar = Vec2{337, 33}}},
        .look = {"KQ2T29_Donut_Oven1.png", kOvenTrayParts, dressOvenTray, kOvenTrayFoot},
        .hiddenWhenEmpty = true,
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kCakeLayer, .sound = kSoundAdd, .entrance = kCakeIn},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = [&glow](Station& tray, float seconds) { slideIntoOven(tray, seconds, glow); },
        .onReady = [&glow](Station& tray) { ovenDone(tray, glow); },
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kDoughTray,
        .item = kDough,
        .slot = {{64, 100}, 10},
        .look = {"KQ2T29_Donut_Raw1.png", kDoughBowlParts, dressDoughBowl},
        .gives = {ovens},
        .onGive = beatDough,
    });
    add(Topping{
        .identity = kCreamBowl,
        .item = kCream,
        .slot = {{383, 228}, 13},
        .look = {"KQ2T29_Donut_Cream1.png", kCreamBowlParts},
        .gives = {.onto = plates,
                  .layer = kCreamLayer,
                  .needs = cake,
                  .excludes = {kChocoLayer},
                  .sound = kSoundCream,
                  .entrance = kCakeToppingIn,
                  .onArrive = piecesIn(kCreamLayer)},
        .onGive = stirCream,
    });
    add(Topping{
        .identity = kChocoBowl,
        .item = kChocoStorage,
        .slot = {{396, 333}, 11},
        .look = {"KQ2T29_Donut_Choco1.png", kChocoBowlParts, dressChocoBowl},
        .gives = {.onto = plates,
                  .layer = kChocoLayer,
                  .needs = cake,
                  .excludes = {kCreamLayer},
                  .sound = kSoundCream,
                  .entrance = kCakeToppingIn,
                  .onArrive = piecesIn(kChocoLayer)},
        .onGive = hopBowlEggs,
    });
}
