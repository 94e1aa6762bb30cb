#include "restaurants/r32/t32_chicken_cheese_balls.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r32/t32_cfg.h"
#include "restaurants/r32/t32_looks.h"

using namespace engine;
using namespace r32;

namespace {

enum Identity : int {
    kCoffeeJugStation = 4,
    kGlasses = 5,
    kOven = 8,
    kCakePlates = 9,
    kHalwaPanStation = 12,
    kRoseBowl = 13,
    kHalwaPlates = 14,
    kBallTray = 17,
    kRedSauceBottle = 18,
    kGreenSauceBottle = 19,
    kFryPans = 20,
    kBallPlates = 23,
    kEggTray = 26,
    kRotiBasket = 27,
    kBoilers = 28,
    kCurryPlates = 31,
};

// The counter places, from the left, where the tutorials seat their customers.
constexpr int kFirstPlace = 0;
constexpr int kThirdPlace = 2;
constexpr int kLastPlace = 3;
constexpr float kRing = 0.8f;
// Each family stands on a worktop of its own, which lies on the counter under its stations.
constexpr int kWorktopZ = 1;
// A full glass's foam and root drop onto it as it arrives.
constexpr Entrance kFoamDrops{.from = {0, 50}, .seconds = 0.15f, .wait = 0.2f};
// The jug pours into the first glass alone.
const FirstGlassPour kCoffeePour{
    .tilt = kOverTheFirstGlass,
    .spout = kJugLip,
    .stream = "T32_CoffeeStream.png",
    .glass = kGlasses,
    .layer = kCoffeeLayer,
};

KitchenStyle describeKitchen() {
    return {
        .truck = r32::kTruck,
        .tapOrder = {kGlasses, kRoseBowl, kHalwaPanStation, kHalwaPlates, kBoilers, kRotiBasket, kEggTray, kCurryPlates,
                     kBallPlates, kBallTray, kRedSauceBottle, kGreenSauceBottle, kFryPans, kCakePlates, kOven},
        .presented = {kRotiBasket, kRoseBowl, kRedSauceBottle, kGreenSauceBottle},
        // The cheese balls, then a cake and a coffee for the customers after them; the egg curry; the halwa. Each
        // order's bubble is rung as its customer sits down; the cheese balls and the cake are then fetched and served
        // with the station's ring alone, where the curry and halwa plates ring their order's bubble again.
        .tutorials = {{kCheeseBall,
                       {{.tap = kBallTray,
                         .scale = kRing,
                         .offset = {0, 20},
                         .seat = kFirstPlace,
                         .bubble = kFirstPlace,
                         .text = phrase("Customer wants Chicken Cheese Ball. Let's get cooking!")},
                        {.wait = kFryPans, .scale = kRing, .ring = false},
                        {.tap = kFryPans, .scale = kRing},
                        {.tap = kBallPlates, .scale = kRing},
                        {.tap = kOven,
                         .scale = kRing,
                         .seat = kLastPlace,
                         .bubble = kLastPlace,
                         .text = phrase("Customer wants Ferugreek Cake. Let's get cooking!")},
                        {.wait = kOven, .scale = kRing, .ring = false},
                        {.tap = kCakePlates, .scale = kRing},
                        {.tap = kGlasses, .scale = kRing, .seat = kThirdPlace, .bubble = kThirdPlace}}},
                      {kEggCurry,
                       {{.tap = kEggTray,
                         .scale = kRing,
                         .seat = kLastPlace,
                         .bubble = kLastPlace,
                         .text = phrase("Customer wants Egg Curry. Let's get cooking!")},
                        {.wait = kBoilers, .scale = kRing, .ring = false},
                        {.tap = kBoilers, .scale = kRing},
                        {.tap = kCurryPlates, .scale = kRing, .bubble = kLastPlace}}},
                      {kTarHalwa,
                       {{.tap = kHalwaPanStation,
                         .scale = kRing,
                         .offset = {20, 0},
                         .seat = kFirstPlace,
                         .bubble = kFirstPlace,
                         .text = phrase("Customer wants Tar Halwa. Let's get cooking!")},
                        {.wait = kHalwaPanStation, .scale = kRing, .offset = {20, 0}, .ring = false},
                        {.tap = kHalwaPlates, .scale = kRing, .bubble = kFirstPlace}}}},
        .burnBar = kCookingRim,
        .counter = {.stationsOnWorktops = true}};
}

}  // namespace

T32_ChickenCheeseBalls::T32_ChickenCheeseBalls() : Kitchen(describeKitchen()) {}

void T32_ChickenCheeseBalls::setupPlayArea() {
    addRoom(*this);
    addScenery("T32_LeftTop.png", kLeftTopAt, kWorktopZ);
    if (isUnlocked(kRootsCoffee)) setupRootsCoffee();
    if (isUnlocked(kTarHalwa)) setupHalwa();
    if (isUnlocked(kFenugreekCake)) setupCake();
    if (isUnlocked(kEggCurry)) setupEggCurry();
    if (isUnlocked(kCheeseBall)) setupCheeseBall();
}

// The jug pours by itself, and again whenever a glass is emptied, filling every empty glass as its run ends; a tap on
// any glass serves the first full one, and a glass is never thrown away.
void T32_ChickenCheeseBalls::setupRootsCoffee() {
    constexpr Vec2 kJugAt{106, 331};
    constexpr int kJugZ = 4;
    constexpr float kJugScale = 0.65f;
    // The jug's coaster stays on the tiles under it while the jug lifts to pour.
    addScenery("T32_JugCoaster.png", kJugAt, kJugZ).setScale(kJugScale);
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kCoffeeJug,
                // The back glass stands 16 points under its place, where its top would rise into the ledge as it pops
                // up tall.
                .slots = {{{193, 277}, 6}, {{281, 276}, 5}, {{246, 323}, 4}},
                .look = {.picture = "T32_CoffeeGlass1.png", .parts = kGlassParts},
                .dishes = {{kRootsCoffee, {kCoffeeLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
                // As the run ends every other empty glass pops up from nothing; the first, which the jug has filled
                // in plain sight, stands still, full where it is. On each the foam and root drop from 50 points up a
                // fifth of a second later, in 0.15 s.
                .onArrive =
                    [](Station& glass) {
                        static const Hook kPops = anim::withPart(anim::landingPop(0.15f), kFoam, kFoamDrops);
                        static const Hook kStays = anim::withPart(anim::kStandsStill, kFoam, kFoamDrops);
                        (glass.getIdentity() == kGlasses ? kStays : kPops)(glass);
                    },
            },
        .jug =
            {
                .identity = kCoffeeJugStation,
                .item = kCoffeeJug,
                .slot = {.at = kJugAt, .z = kJugZ, .scale = kJugScale, .bar = Vec2{80, 340}},
                .look = {.picture = "T32_CoffeeJug1.png",
                         .dress =
                             [](Station& jug) {
                                 dressCoffeeJug(jug);
                                 anim::addFirstGlassStream(jug, kCoffeePour);
                             }},
                .startsBy = StartsBy::Itself,
                .gives = {.layer = kCoffeeLayer, .entrance = kDrinkSpringsUp},
                .onStart = anim::firstGlassPour(kCoffeePour),
            },
        .soundTiming = kOverTheGlasses,
    });
}

// A tap on the pan cooks halwa for every free plate, and halwa that finds none is lost; rose goes only on halwa.
void T32_ChickenCheeseBalls::setupHalwa() {
    auto& plates = add(Containers{
        .firstIdentity = kHalwaPlates,
        .capacityOf = kHalwaPan,
        .slots = {{{58, 166}, 10}, {{154, 164}, 9}, {{251, 163}, 8}},
        .look = {.picture = "T32_HalwaPlate1.png", .parts = kHalwaPlateParts, .anchor = {0.6f, 0.4f}},
        .dishes = {{kTarHalwa, {kHalwaLayer}}, {kTarHalwaRose, {kHalwaLayer, kRoseLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    addScenery("T32_Stove.png", {187, 48}, 12);
    add(Machine{
        .identity = kHalwaPanStation,
        .item = kHalwaPan,
        .slot = {.at = {164, 73}, .z = 12, .bar = Vec2{219, 34}},
        .look = {.picture = "T32_HalwaPan1.png", .parts = kHalwaPanParts, .dress = dressHalwaPan},
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kHalwaLayer, .entrance = kHalwaIn},
        .sound = "CHOCOLATE BOIL_TRUCK 6.mp3",
        .onStart = stirHalwa,
        .onFinish = restHalwaPan,
    });
    add(Topping{
        .identity = kRoseBowl,
        .item = kRose,
        .slot = {{52, 61}, 11},
        .look = {"T32_Rose1.png", {{"T32_Rose%d.png", 2, 16}}},
        .gives =
            {.onto = plates, .layer = kRoseLayer, .needs = {kHalwaLayer}, .sound = kSoundAdd, .entrance = kPetalsIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.005f}),
    });
}

// A tap on the oven bakes a cake for every free plate, and a cake that finds none is lost; a tap on any plate serves
// the first full one.
void T32_ChickenCheeseBalls::setupCake() {
    addScenery("T32_CakeTop.png", kCakeTopAt, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kCakePlates,
        .capacityOf = kCakeOven,
        .slots = {{{1062, 158}, 6}, {{1029, 248}, 5, 0.9f}, {{979, 330}, 4, 0.81f}},
        .look = {.picture = "T32_CakePlate1.png", .parts = kCakePlateParts},
        .dishes = {{kFenugreekCake, {kCakeLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 3_COMMON.mp3",
        // The glaze on top grows in place 0.09 s in, while the slices rise.
        .onArrive = anim::withPart(kLandingSquash, kCakeTopping, {.scale = {0, 0}, .seconds = 0.15f, .wait = 0.09f}),
    });
    add(Machine{
        .identity = kOven,
        .item = kCakeOven,
        .slot = {.at = {1006, 61}, .z = 2, .bar = Vec2{1060, 40}},
        .look = {.picture = "T32_Oven1.png", .parts = kOvenParts, .dress = dressOven},
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kCakeLayer, .entrance = kCakeIn},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .startSound = "OVEN DOOR_TRUCK 2.mp3",
        .onStart = bakeCake,
        .onFinish = restOven,
    });
}

// Eggs and vegetables into the first free boiler, the curry onto an empty plate, and roti only beside the curry.
void T32_ChickenCheeseBalls::setupEggCurry() {
    addScenery("T32_CurryTop.png", kCurryTopAt, kWorktopZ);
    const Layers curry{kCurryLayer};
    auto& plates = add(Containers{
        .firstIdentity = kCurryPlates,
        .capacityOf = kEggCurryPlate,
        .slots = {{{757, 161}, 7}, {{737, 254}, 6, 0.9f}, {{721, 334}, 5, 0.8f}},
        .look = {.picture = "T32_CurryPlate1.png", .parts = kCurryPlateParts},
        .dishes = {{kEggCurry, curry}, {kEggCurryRoti, {kCurryLayer, kRotiLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    auto& boilers = add(Cookers{
        .firstIdentity = kBoilers,
        .item = kBoiler,
        .slots = {{.at = {922, 192}, .z = 9, .bar = Vec2{873, 180}},
                  {.at = {883, 271}, .z = 8, .scale = 0.9f, .bar = Vec2{826, 268}},
                  {.at = {853, 344}, .z = 7, .scale = 0.8f, .bar = Vec2{790, 347}}},
        .look = {.picture = "T32_Boiler1.png", .parts = kBoilerParts, .dress = dressBoiler, .anchor = kBoilerPivot},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kCurryLayer, .sound = kSoundAdd, .entrance = kCurryIn},
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .onStart = boilCurry,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kEggTray,
        .item = kEggRaw,
        .slot = {{877, 52}, 10},
        .look = {"T32_EggTray1.png", {{"T32_EggTray%d.png", 2, 16}}},
        .gives = {boilers},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.008f}),
    });
    add(Topping{
        .identity = kRotiBasket,
        .item = kRotiStorage,
        .slot = {{734, 37}, 3},
        .look = {"T32_Roti1.png", {{"T32_Roti%d.png", 2, 5}}},
        .gives = {.onto = plates, .layer = kRotiLayer, .needs = curry, .sound = kSoundAdd, .entrance = kRotiIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
}

// Raw balls into the first free pan, the fried balls onto an empty plate; red and green sauce go on the balls, each
// once and in either order.
void T32_ChickenCheeseBalls::setupCheeseBall() {
    addScenery("T32_BallsTop.png", kBallsTopAt, kWorktopZ);
    const Layers balls{kBallsLayer};
    auto& plates = add(Containers{
        .firstIdentity = kBallPlates,
        .capacityOf = kCheeseBallPlate,
        .slots = {{{388, 334}, 8}, {{502, 334}, 7}, {{614, 334}, 6}},
        .look = {.picture = "T32_BallPlate1.png", .parts = kBallPlateParts},
        .dishes = {{kCheeseBall, balls},
                   {kCheeseBallRed, {kBallsLayer, kRedSauceLayer}},
                   {kCheeseBallGreen, {kBallsLayer, kGreenSauceLayer}},
                   {kCheeseBallRedGreen, {kBallsLayer, kRedSauceLayer, kGreenSauceLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    auto& pans = add(Cookers{
        .firstIdentity = kFryPans,
        .item = kFryPan,
        .slots = {{.at = {366, 138}, .z = 10, .bar = Vec2{319, 118}},
                  {.at = {488, 138}, .z = 10, .bar = Vec2{453, 118}},
                  {.at = {612, 138}, .z = 10, .bar = Vec2{571, 118}}},
        .look = {.picture = "T32_FryPan1.png", .parts = kFryPanParts, .dress = dressFryPan, .anchor = kFryPanPivot},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kBallsLayer, .sound = kSoundAdd, .entrance = kBallsIn},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fryBalls,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kBallTray,
        .item = kCheeseBallRaw,
        .slot = {{476, 40}, 14},
        .look = {"T32_BallTray1.png", {{"T32_BallTray%d.png", 2, 11}}},
        .gives = {pans},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.012f}),
    });
    add(Topping{
        .identity = kRedSauceBottle,
        .item = kRedSauce,
        .slot = {{401, 238}, 9},
        .look = {"T32_RedSauce1.png", {{"T32_RedSauce%d.png", 2, 3}}},
        .gives = {.onto = plates, .layer = kRedSauceLayer, .needs = balls, .sound = kSoundCream, .entrance = kSauceIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.03f}),
    });
    add(Topping{
        .identity = kGreenSauceBottle,
        .item = kGreenSauce,
        .slot = {{591, 238}, 9},
        .look = {"T32_GreenSauce1.png", {{"T32_GreenSauce%d.png", 2, 3}}},
        .gives =
            {.onto = plates, .layer = kGreenSauceLayer, .needs = balls, .sound = kSoundCream, .entrance = kSauceIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.03f}),
    });
}
