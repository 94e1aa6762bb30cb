#include "restaurants/r36/t36_moon_fill.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r36/t36_cfg.h"
#include "restaurants/r36/t36_looks.h"

using namespace engine;
using namespace r36;

namespace {

enum Identity : int {
    kJug = 4,
    kGlasses = 5,
    kNachoPan = 8,
    kOliveBowl = 9,
    kCheeseBowl = 10,
    kTomatoBottle = 11,
    kNachoTray = 12,
    kNachoPlates = 13,
    kSauceBottle = 16,
    kKiwiBowl = 17,
    kRoseBox = 18,
    kOvens = 19,
    kMoonFillPlates = 22,
    kChocoTray = 25,
    kChocoOvenStation = 26,
    kCreamBowl = 27,
    kStrawberryBowl = 28,
    kBlueberryBowl = 29,
    kChocoPlates = 30,
};

// The seats of the customers whom the tutorials seat first.
constexpr int kMoonFillSeat = 3;
constexpr int kMocktailSeat = 0;
constexpr int kNachosSeat = 1;
constexpr int kChocoSeat = 3;
constexpr float kRing = 0.8f;
// The pieces of a raw food or a topping hop one after another after each helping; a bottle has none.
const Hook kHop = anim::hopParts({.height = 35, .seconds = 0.15f, .stagger = 0.019f});
constexpr int kWorktopZ = 1;
// Under the jug.
constexpr int kJugStandZ = 2;
// The back glass's foot, 27 points under its place: higher, its straw and lime would rise into the ledge.
constexpr float kBackGlassFoot = 295;
// The ledge stands close behind the back nacho plate: chips hop onto it only this high.
constexpr float kBackNachoHeadroom = 25;

// The moon-fill ovens' place is 27 points over their foot, of their 104.
constexpr Vec2 kOvenStand{0.5, 27.0f / 104};

// The jug's first pour comes this long after the kitchen is built, whether or not play has started.
constexpr float kJugStartsAfter = 2;

KitchenStyle describeKitchen() {
    return {.truck = r36::kTruck,
            .tapOrder = {kGlasses, kNachoTray, kNachoPan, kNachoPlates, kOliveBowl, kCheeseBowl, kTomatoBottle, kOvens,
                         kMoonFillPlates, kSauceBottle, kKiwiBowl, kRoseBox, kChocoTray, kChocoPlates,
                         kChocoOvenStation, kCreamBowl, kStrawberryBowl, kBlueberryBowl},
            .presented = {kOliveBowl, kCheeseBowl, kTomatoBottle, kSauceBottle, kKiwiBowl, kRoseBox, kCreamBowl,
                          kStrawberryBowl, kBlueberryBowl},
            .tutorials = {{kMoonFill,
                           {{.tap = kOvens,
                             .scale = kRing,
                             .seat = kMoonFillSeat,
                             .bubble = kMoonFillSeat,
                             .text = phrase("Customer wants a Moon Fill. Let's get cooking!")},
                            {.wait = kOvens, .ring = false},
                            {.tap = kOvens},
                            {.tap = kMoonFillPlates, .scale = kRing, .bubble = kMoonFillSeat},
                            {.tap = kGlasses,
                             .scale = kRing,
                             .seat = kMocktailSeat,
                             .bubble = kMocktailSeat,
                             .text = phrase("Customer wants Mocktail!")}}},
                          {kNachos,
                           {{.tap = kNachoTray,
                             .scale = kRing,
                             .seat = kNachosSeat,
                             .bubble = kNachosSeat,
                             .text = phrase("Customer wants Nachos. Let's get cooking!")},
                            {.wait = kNachoPan, .ring = false},
                            {.tap = kNachoPan},
                            {.tap = kNachoPlates, .scale = kRing, .bubble = kNachosSeat}}},
                          {kChocoBowl,
                           {{.tap = kChocoTray,
                             .scale = kRing,
                             .seat = kChocoSeat,
                             .bubble = kChocoSeat,
                             .text = phrase("Customer wants a Chocolate Bowl. Let's get cooking!")},
                            {.wait = kChocoOvenStation, .ring = false},
                            {.tap = kChocoOvenStation},
                            {.tap = kChocoPlates, .scale = kRing, .bubble = kChocoSeat}}}},
            .machinesStartAfter = kJugStartsAfter,
            .burnBar = kCookingRim,
            .counter = {.stationsOnWorktops = true}};
}

}  // namespace

T36_MoonFill::T36_MoonFill() : Kitchen(describeKitchen()) {}

void T36_MoonFill::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kMocktail)) setupMocktail();
    if (isUnlocked(kNachos)) setupNachos();
    if (isUnlocked(kMoonFill)) setupMoonFill();
    if (isUnlocked(kChocoBowl)) setupChoco();
}

// The jug pours by itself after every serve and fills every empty glass in one pour; it counts the glasses that are
// not yet bought as empty, so it pours even when all that stand are full. A tap on the glasses serves the first full
// one, and a glass is never thrown away.
void T36_MoonFill::setupMocktail() {
    addScenery("T36_MocktailTop.png", kMocktailTopAt, kWorktopZ);
    addScenery("T36_JugStand.png", {119, 62}, kJugStandZ);
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kMocktailJug,
                // On their feet, the third behind the other two, as far back as its straw stays under the ledge.
                .slots = {{{116, 234}, 8}, {{178, 259}, 7}, {{150, kBackGlassFoot}, 6}},
                .look = {.picture = "T36_Glass1.png", .parts = kGlassParts, .anchor = {0.5, 0}},
                // An empty glass is not set out.
                .hiddenWhenEmpty = true,
                .dishes = {{kMocktail, {kDrinkLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
                // As the pour ends each glass pops in filled, tall first, 0.05 s after the one before it.
                .onArrive = anim::popInTurn(0.05f),
            },
        .jug =
            {
                .identity = kJug,
                .item = kMocktailJug,
                .slot = {.at = {119, 109}, .z = 3, .bar = Vec2{69, 204}},
                .look = {.picture = "T36_Jug1.png", .dress = dressJug},
                .startsBy = StartsBy::Itself,
                .hintTime = kHintHalfTime,
                .runsWhenFull = true,
                .gives = {.layer = kDrinkLayer},
                .onStart = pourMocktail,
            },
        // The jug pours into its own glass where it stands, and the glasses come in full as it is done.
    });
}

// A tap on the chips fries them in the pan, and a tap on the fried chips lays them on every empty plate. Cheese,
// tomato sauce and olives go on any nachos, in any order, one plate a tap.
void T36_MoonFill::setupNachos() {
    addScenery("T36_NachosTop.png", kNachosTopAt, kWorktopZ);
    const Layers nachos{kNachosLayer};
    auto& plates = add(Containers{
        .firstIdentity = kNachoPlates,
        .capacityOf = kFryPan,
        .slots = {{{385, 182}, 11},
                  {{407, 272}, 10, 0.9f},
                  {.at = {424, 345}, .z = 9, .scale = 0.8f, .headroom = kBackNachoHeadroom}},
        .look = {.picture = "T36_NachoPlate1.png", .parts = kNachoPlateParts},
        .dishes = {{kNachos, nachos},
                   {kNachosCheese, {kNachosLayer, kCheeseLayer}},
                   {kNachosTomato, {kNachosLayer, kTomatoLayer}},
                   {kNachosOlive, {kNachosLayer, kOliveLayer}},
                   {kNachosCheeseTomato, {kNachosLayer, kCheeseLayer, kTomatoLayer}},
                   {kNachosOliveCheese, {kNachosLayer, kCheeseLayer, kOliveLayer}},
                   {kNachosOliveTomato, {kNachosLayer, kTomatoLayer, kOliveLayer}},
                   {kNachosCombo, {kNachosLayer, kCheeseLayer, kTomatoLayer, kOliveLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
        // Chips and every topping squash the plate tall first, 0.1 s a step, not as a tap does; so on every plate
        // and bowl of this kitchen.
        .onArrive = kPlateSquash,
    });
    auto& pan = add(Cookers{
        .firstIdentity = kNachoPan,
        .item = kFryPan,
        .slots = {{.at = {374, 57}, .z = 15, .bar = Vec2{433, 102}}},
        .look = {"T36_NachoPan1.png", kNachoPanParts, dressNachoPan},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kNachosLayer, .toAll = true, .sound = kSoundAdd, .entrance = kChipsIn},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fryNachos,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kNachoTray,
        .item = kNachosRaw,
        .slot = {{228, 51}, 10},
        .look = {"T36_NachoTray1.png", {{"T36_NachoTray%d.png", 2, 12}}},
        .gives = {pan},
        .onGive = kHop,
    });
    add(Topping{
        .identity = kCheeseBowl,
        .item = kCheese,
        // In front of the sauce bottle and its dollops, which hop up in front of the olives.
        .slot = {{234, 175}, 10},
        .look = {"T36_CheeseBowl1.png", {{"T36_CheeseBowl%d.png", 2, 6}}},
        .gives = {.onto = plates, .layer = kCheeseLayer, .needs = nachos, .sound = kSoundAdd, .entrance = kCheeseIn},
        .onGive = kHop,
    });
    add(Topping{
        .identity = kTomatoBottle,
        .item = kTomatoSauce,
        .slot = {{273, 257}, 9},
        .look = {"T36_TomatoBottle1.png", {{"T36_TomatoBottle%d.png", 2, 5}}},
        .gives = {.onto = plates, .layer = kTomatoLayer, .needs = nachos, .sound = kSoundAdd, .entrance = kTomatoIn},
        .onGive = kHop,
    });
    add(Topping{
        .identity = kOliveBowl,
        .item = kOlive,
        .slot = {{294, 344}, 8},
        .look = {"T36_OliveBowl1.png", {{"T36_OliveBowl%d.png", 2, 11}}},
        .gives = {.onto = plates, .layer = kOliveLayer, .needs = nachos, .sound = kSoundAdd, .entrance = kOliveIn},
        .onGive = kHop,
    });
}

// Each oven bakes a moon fill at a tap on itself, and a tap on the baked one lays it on the first empty plate.
// Strawberry sauce, kiwi and a chocolate rose go on any moon fill, in any order.
void T36_MoonFill::setupMoonFill() {
    addScenery("T36_MoonFillTop.png", kMoonFillTopAt, kWorktopZ);
    const Layers moonFill{kMoonFillLayer};
    auto& plates = add(Containers{
        .firstIdentity = kMoonFillPlates,
        .capacityOf = kMoonFillPlate,
        .slots = {{{555, 158}, 12}, {{559, 249}, 11, 0.9f}, {{558, 328}, 10, 0.8f}},
        .look = {.picture = "T36_MoonFillPlate1.png", .parts = kMoonFillPlateParts},
        .dishes = {{kMoonFill, moonFill},
                   {kMoonFillSauce, {kMoonFillLayer, kSauceLayer}},
                   {kMoonFillKiwi, {kMoonFillLayer, kKiwiLayer}},
                   {kMoonFillRose, {kMoonFillLayer, kRoseLayer}},
                   {kMoonFillSauceKiwi, {kMoonFillLayer, kSauceLayer, kKiwiLayer}},
                   {kMoonFillSauceRose, {kMoonFillLayer, kSauceLayer, kRoseLayer}},
                   {kMoonFillRoseKiwi, {kMoonFillLayer, kKiwiLayer, kRoseLayer}},
                   {kMoonFillCombo, {kMoonFillLayer, kSauceLayer, kKiwiLayer, kRoseLayer}}},
        .resetSound = "PICK 5_COMMON.mp3",
        .onArrive = kPlateSquash,
    });
    add(Cookers{
        .firstIdentity = kOvens,
        .item = kMoonFillOven,
        // Side by side on the counter's front edge, from the nacho pan to the chocolate oven, each standing by a point
        // low on its picture so that its foot stays on the screen's bottom edge.
        .slots = {{.at = {546, 27}, .z = 4, .bar = Vec2{545, 76}, .barScale = 0.7f},
                  {.at = {632, 27}, .z = 4, .bar = Vec2{631, 76}, .barScale = 0.7f},
                  {.at = {716, 27}, .z = 4, .bar = Vec2{714, 76}, .barScale = 0.7f}},
        .look = {.picture = "T36_MoonFillOven1.png",
                 .parts = kMoonFillOvenParts,
                 .dress = dressMoonFillOvens(),
                 .anchor = kOvenStand},
        .startsBy = StartsBy::Tap,
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates,
                  .layer = kMoonFillLayer,
                  .sound = kSoundAdd,
                  .entrance = kMoonFillIn,
                  .onArrive = wobbleIn(kMoonFillLayer)},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = bakeMoonFill,
        .onBurning = burnMoonFill,
    });
    add(Topping{
        .identity = kSauceBottle,
        .item = kStrawberrySauce,
        .slot = {{724, 160}, 14},
        .look = {"T36_SauceBottle1.png", {{"T36_SauceBottle%d.png", 2, 8}}},
        .gives = {.onto = plates, .layer = kSauceLayer, .needs = moonFill, .sound = kSoundCream, .entrance = kSauceIn},
        .onGive = kHop,
    });
    add(Topping{
        .identity = kKiwiBowl,
        .item = kKiwi,
        .slot = {{718, 247}, 13},
        .look = {"T36_KiwiBowl1.png", {{"T36_KiwiBowl%d.png", 2, 10}}},
        .gives = {.onto = plates, .layer = kKiwiLayer, .needs = moonFill, .sound = kSoundAdd, .entrance = kKiwiIn},
        .onGive = kHop,
    });
    add(Topping{
        .identity = kRoseBox,
        .item = kChocolateRose,
        .slot = {{690, 320}, 12},
        .look = {"T36_RoseBox1.png", {{"T36_RoseBox%d.png", 2, 6}}},
        .gives = {.onto = plates,
                  .layer = kRoseLayer,
                  .needs = moonFill,
                  .sound = kSoundAdd,
                  .entrance = kMoonFillIn,
                  .onArrive = wobbleIn(kRoseLayer)},
        .onGive = kHop,
    });
}

// A tap on the chocolate bakes it in the oven, and a tap on the baked chocolate fills every empty bowl. Cream,
// strawberries and blueberries go on any chocolate, in any order.
void T36_MoonFill::setupChoco() {
    addScenery("T36_ChocoTop.png", kChocoTopAt, kWorktopZ);
    const Layers choco{kChocoLayer};
    auto& plates = add(Containers{
        .firstIdentity = kChocoPlates,
        .capacityOf = kChocoOven,
        .slots = {{{891, 184}, 12}, {{854, 275}, 11, 0.9f}, {{824, 351}, 10, 0.8f}},
        .look = {.picture = "T36_ChocoBowl1.png", .parts = kChocoBowlParts},
        .dishes = {{kChocoBowl, choco},
                   {kChocoStrawberry, {kChocoLayer, kStrawberryLayer}},
                   {kChocoBlueberry, {kChocoLayer, kBlueberryLayer}},
                   {kChocoCream, {kChocoLayer, kCreamLayer}},
                   {kChocoStrawberryBlueberry, {kChocoLayer, kStrawberryLayer, kBlueberryLayer}},
                   {kChocoCreamStrawberry, {kChocoLayer, kCreamLayer, kStrawberryLayer}},
                   {kChocoCreamBlueberry, {kChocoLayer, kCreamLayer, kBlueberryLayer}},
                   {kChocoCombo, {kChocoLayer, kCreamLayer, kStrawberryLayer, kBlueberryLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = kPlateSquash,
    });
    auto& oven = add(Cookers{
        .firstIdentity = kChocoOvenStation,
        .item = kChocoOven,
        .slots = {{.at = {896, 76}, .z = 2, .bar = Vec2{955, 80}}},
        .look = {"T36_ChocoOven1.png", kChocoOvenParts},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kChocoLayer, .toAll = true, .sound = kSoundAdd, .entrance = kChocoIn},
        .sound = "LEFT OVEN RUN_TRUCK 17.mp3",
        .onStart = bakeChoco,
        .onReady = openChocoOven,
        // The chocolate stays whole under the burnt until the end.
        .onBurning = [](Station& oven, float seconds) { anim::scorchFrom(oven, seconds, 1); },
        .onReset = restChocoOven,
    });
    add(Source{
        .identity = kChocoTray,
        .item = kChocolateRaw,
        .slot = {{1073, 62}, 10},
        .look = {"T36_ChocoTray1.png", {{"T36_ChocoTray%d.png", 2, 3}}},
        // The squares lie still on their tray as one is taken.
        .gives = {oven},
    });
    add(Topping{
        .identity = kCreamBowl,
        .item = kCream,
        .slot = {{1037, 186}, 13},
        .look = {"T36_CreamBowl1.png"},
        .gives = {.onto = plates, .layer = kCreamLayer, .needs = choco, .sound = kSoundCream, .entrance = kCreamIn},
        .onGive = kHop,
    });
    add(Topping{
        .identity = kStrawberryBowl,
        .item = kStrawberry,
        .slot = {{981, 269}, 11},
        .look = {"T36_StrawberryBowl1.png", {{"T36_StrawberryBowl%d.png", 2, 6}}},
        .gives =
            {.onto = plates, .layer = kStrawberryLayer, .needs = choco, .sound = kSoundAdd, .entrance = kBerriesIn},
        .onGive = kHop,
    });
    add(Topping{
        .identity = kBlueberryBowl,
        .item = kBlueberry,
        .slot = {{948, 347}, 10},
        .look = {"T36_BlueberryBowl1.png", {{"T36_BlueberryBowl%d.png", 2, 11}}},
        .gives = {.onto = plates, .layer = kBlueberryLayer, .needs = choco, .sound = kSoundAdd, .entrance = kBerriesIn},
        .onGive = kHop,
    });
}
