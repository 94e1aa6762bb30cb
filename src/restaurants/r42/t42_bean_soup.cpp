#include "restaurants/r42/t42_bean_soup.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r42/t42_cfg.h"
#include "restaurants/r42/t42_looks.h"

using namespace engine;
using namespace r42;

namespace {

enum Identity : int {
    kBeanSack = 4,
    kSausageBoard = 5,
    kPots = 6,
    kCheeseBowl = 9,
    kCouveBowl = 10,
    kLemonBowl = 11,
    kSoupPlates = 12,
    kGrillSlot = 15,
    kMeatTray = 16,
    kCabbageBowl = 17,
    kSauceBottle = 18,
    kTomatoBowl = 19,
    kMeatPlates = 20,
    kDoughTray = 23,
    kBunPress = 24,
    kOvenSlot = 25,
    kBunPlates = 26,
    kJug = 29,
    kGlasses = 30,
};

constexpr int kSoupPlace = 1;
constexpr int kMeatPlace = 2;
constexpr float kRing = 0.8f;
constexpr int kWorktopZ = 1;
// The pots stand round the middle one a little smaller and wider apart than a stove of three would hold them, so
// that no pot covers the next.
constexpr float kPotScale = 0.94f;
// The press flattens a bun in the same time at every level.
constexpr float kPressSeconds = 1.5f;

KitchenStyle describeKitchen() {
    return {.truck = r42::kTruck,
            .tapOrder = {kGlasses, kDoughTray, kOvenSlot, kBunPress, kBunPlates, kMeatTray, kGrillSlot, kCabbageBowl,
                         kSauceBottle, kTomatoBowl, kMeatPlates, kPots, kSausageBoard, kBeanSack, kCheeseBowl,
                         kCouveBowl, kLemonBowl, kSoupPlates},
            .presented = {kCouveBowl, kSauceBottle, kLemonBowl, kTomatoBowl},
            .tutorials = {{kSoupCheese,
                           {{.tap = kBeanSack,
                             .scale = kRing,
                             .seat = kSoupPlace,
                             .bubble = kSoupPlace,
                             .text = phrase("Customer wants a Bean Soup With Cheese. Let's get cooking!")},
                            {.wait = kPots, .scale = kRing},
                            {.tap = kSausageBoard, .scale = kRing},
                            {.wait = kPots, .scale = kRing},
                            {.tap = kPots, .scale = kRing, .hand = false},
                            {.tap = kCheeseBowl, .scale = kRing},
                            {.tap = kSoupPlates, .scale = kRing},
                            {.tap = kGlasses, .scale = kRing, .bubble = kSoupPlace},
                            {.tap = kMeatTray,
                             .scale = kRing,
                             .seat = kMeatPlace,
                             .bubble = kMeatPlace,
                             .text = phrase("Customer wants Grilled Meat. Let's get cooking!")},
                            {.wait = kGrillSlot, .scale = kRing},
                            {.tap = kGrillSlot, .scale = kRing, .hand = false},
                            {.tap = kMeatPlates, .scale = kRing, .bubble = kMeatPlace}}},
                          {kCheeseBun,
                           {{.tap = kDoughTray,
                             .scale = kRing,
                             .seat = kMeatPlace,
                             .bubble = kMeatPlace,
                             .text = phrase("Customer wants a Cheese Bun. Let's get cooking!")},
                            {.wait = kBunPress, .scale = kRing},
                            {.tap = kBunPress, .scale = kRing},
                            {.wait = kOvenSlot, .scale = kRing},
                            {.tap = kOvenSlot, .scale = kRing, .hand = false},
                            {.tap = kBunPlates, .scale = kRing, .bubble = kMeatPlace}}}},
            .throwTarget = {1200, 54},
            .burnBar = kCookingRim,
            .counter = {.stationsOnWorktops = true, .backRowBeforeTheLip = true}};
}

}  // namespace

T42_BeanSoup::T42_BeanSoup() : Kitchen(describeKitchen()) {}

void T42_BeanSoup::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kSoup)) setupSoup();
    if (isUnlocked(kPlainMeat)) setupMeat();
    // The buns and the juice share one board, which stands as soon as either of them does.
    if (isUnlocked(kCheeseBun) || isUnlocked(kCherryJuice)) addScenery("T42_BunTop.png", kBunTopAt, kWorktopZ);
    if (isUnlocked(kCheeseBun)) setupBun();
    if (isUnlocked(kCherryJuice)) setupJuice();
}

// Beans go into the first free pot and simmer; sausage then goes into the first pot whose beans are done, and only
// that second stage can burn. The soup pours onto an empty plate, where cheese, couve and lemon go in any order.
void T42_BeanSoup::setupSoup() {
    addScenery("T42_SoupTop.png", kSoupTopAt, kWorktopZ);
    const Layers soup{kSoupLayer};
    auto& plates = add(Containers{
        .firstIdentity = kSoupPlates,
        .capacityOf = kSoupPlate,
        .slots = {{{452, 318}, 5}, {{319, 318}, 6}, {{185, 318}, 7}},
        .look = {.picture = "T42_SoupPlate1.png", .parts = kSoupPlateParts},
        .dishes = {{kSoup, soup},
                   {kSoupCouve, {kSoupLayer, kCouveLayer}},
                   {kSoupCheese, {kSoupLayer, kCheeseLayer}},
                   {kSoupLemon, {kSoupLayer, kLemonLayer}},
                   {kSoupCouveLemon, {kSoupLayer, kCouveLayer, kLemonLayer}},
                   {kSoupCheeseLemon, {kSoupLayer, kCheeseLayer, kLemonLayer}},
                   {kSoupCheeseCouve, {kSoupLayer, kCheeseLayer, kCouveLayer}},
                   {kSoupCombo, {kSoupLayer, kCheeseLayer, kCouveLayer, kLemonLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    auto& pots = add(Cookers{
        .firstIdentity = kPots,
        .item = kSoupPan,
        .slots = {{.at = {352, 116}, .z = 11, .scale = kPotScale, .bar = Vec2{386, 87}},
                  {.at = {245, 74}, .z = 15, .scale = kPotScale, .bar = Vec2{254, 34}},
                  {.at = {138, 119}, .z = 13, .scale = kPotScale, .bar = Vec2{108, 88}}},
        .look = {"T42_Pot1.png", kPotParts, dressPot},
        .hintTime = kHintHalfTime,
        .secondStage = kSausageLayer,
        // A plus beats on the pot while its beans wait for the sausage, at a pace drawn once.
        .waitingSign = WaitingSign{.at = {86, 62}, .drawnAnew = false},
        .gives = {.onto = plates, .layer = kSoupLayer, .sound = kSoundAdd, .entrance = kPourIn},
        .sound = "SOUP BOIL_TRUCK 13.mp3",
        .soundAt = kOnceSettled,
        // Burnt soup still steams under its smoke.
        .steamsWhileBurnt = true,
        .onStart = boilBeans,
        .onSecondStage = boilSoup,
        // Left on the boil, the soup keeps its look under the burnt crust that comes over the second half.
        .onBurning = [](Station& pot, float seconds) { anim::scorchFrom(pot, seconds, 1); },
        .onReset = settlePot,
    });
    add(Source{
        .identity = kBeanSack,
        .item = kBeans,
        .slot = {{481, 55}, 1},
        .look = {"T42_Beans1.png", {{"T42_Beans%d.png", 2, 9}}},
        .gives = {pots},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.01f}),
    });
    add(Topping{
        .identity = kSausageBoard,
        .item = kSausage,
        .slot = {{461, 148}, 12},
        .look = {"T42_Sausage1.png", {{"T42_Sausage%d.png", 2, 10}}},
        .gives = {.onto = pots, .layer = kSausageLayer, .entrance = kSausageIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.01f}),
    });
    const Hook hop = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.015f});
    add(Topping{
        .identity = kCheeseBowl,
        .item = kCheese,
        .slot = {{409, 213}, 10},
        .look = {"T42_Cheese1.png", {{"T42_Cheese%d.png", 2, 5}}},
        .gives = {.onto = plates,
                  .layer = kCheeseLayer,
                  .needs = soup,
                  .sound = kSoundAdd,
                  .entrance = kToppingIn,
                  .onArrive = anim::twistIn(kCheeseLayer)},
        .onGive = hop,
    });
    add(Topping{
        .identity = kCouveBowl,
        .item = kCouve,
        .slot = {{263, 209}, 9},
        .look = {"T42_Couve1.png", {{"T42_Couve%d.png", 2, 11}}},
        .gives = {.onto = plates, .layer = kCouveLayer, .needs = soup, .sound = kSoundCream, .entrance = kToppingIn},
        .onGive = hop,
    });
    add(Topping{
        .identity = kLemonBowl,
        .item = kLemon,
        .slot = {{127, 223}, 9},
        .look = {"T42_Lemon1.png", {{"T42_Lemon%d.png", 2, 13}}},
        .gives = {.onto = plates,
                  .layer = kLemonLayer,
                  .needs = soup,
                  .sound = kSoundAdd,
                  .entrance = kToppingIn,
                  .onArrive = anim::twistIn(kLemonLayer)},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.02f}),
    });
}

// Raw meat goes onto the one grill; the cooked meat onto an empty plate, where cabbage, sauce and tomato go in any
// order.
void T42_BeanSoup::setupMeat() {
    addScenery("T42_MeatTop.png", kMeatTopAt, kWorktopZ);
    const Layers meat{kMeatLayer};
    auto& plates = add(Containers{
        .firstIdentity = kMeatPlates,
        .capacityOf = kMeatPlate,
        .slots = {{{580, 154}, 13}, {{580, 241}, 12, 0.9f}, {{580, 321}, 11, 0.8f}},
        .look = {.picture = "T42_MeatPlate1.png", .parts = kMeatPlateParts},
        .dishes = {{kPlainMeat, meat},
                   {kMeatTomato, {kMeatLayer, kTomatoLayer}},
                   {kMeatSauce, {kMeatLayer, kSauceLayer}},
                   {kMeatCabbage, {kMeatLayer, kCabbageLayer}},
                   {kMeatTomatoSauce, {kMeatLayer, kTomatoLayer, kSauceLayer}},
                   {kMeatCabbageSauce, {kMeatLayer, kCabbageLayer, kSauceLayer}},
                   {kMeatTomatoCabbage, {kMeatLayer, kCabbageLayer, kTomatoLayer}},
                   {kMeatCombo, {kMeatLayer, kCabbageLayer, kTomatoLayer, kSauceLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = kPlateSquash,
    });
    auto& grill = add(Cookers{
        .firstIdentity = kGrillSlot,
        .item = kGrill,
        .slots = {{.at = {746, 68}, .z = 10, .bar = Vec2{691, 119}}},
        .look = {"T42_Grill1.png", kGrillParts, dressGrill},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kMeatLayer, .sound = kSoundAdd, .entrance = kMeatIn},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = grillMeat,
        // Left on it, the meat darkens over the second half of its burning time.
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kMeatTray,
        .item = kMeat,
        .slot = {{609, 53}, 11},
        .look = {"T42_MeatRaw1.png", {{"T42_MeatRaw%d.png", 2, 9}}},
        .gives = {grill},
        .onGive = anim::hopParts({.height = 35, .seconds = 0.15f, .stagger = 0.019f}),
    });
    const Hook hop = anim::hopParts({.height = 35, .seconds = 0.15f, .stagger = 0.019f});
    add(Topping{
        .identity = kCabbageBowl,
        .item = kCabbage,
        .slot = {{726, 201}, 10},
        .look = {"T42_Cabbage1.png", {{"T42_Cabbage%d.png", 2, 7}}},
        .gives = {.onto = plates, .layer = kCabbageLayer, .needs = meat, .sound = kSoundAdd, .entrance = kCabbageIn},
        .onGive = hop,
    });
    add(Topping{
        .identity = kSauceBottle,
        .item = kSauce,
        .slot = {{716, 275}, 9},
        .look = {"T42_Sauce1.png", {{"T42_Sauce2.png"}}},
        // The bowl and its spoon stand still as the sauce is taken.
        .gives = {.onto = plates, .layer = kSauceLayer, .needs = meat, .sound = kSoundCream, .entrance = kSauceIn},
    });
    add(Topping{
        .identity = kTomatoBowl,
        .item = kTomato,
        .slot = {{701, 337}, 8},
        .look = {"T42_Tomato1.png", {{"T42_Tomato%d.png", 2, 5}}},
        .gives = {.onto = plates, .layer = kTomatoLayer, .needs = meat, .sound = kSoundAdd, .entrance = kToppingIn},
        .onGive = hop,
    });
}

// A tap on the dough makes the press flatten one bun, which waits there until the oven is free; the baked bun goes
// onto an empty plate, and there are as many plates as the oven's level gives.
void T42_BeanSoup::setupBun() {
    auto& plates = add(Containers{
        .firstIdentity = kBunPlates,
        .capacityOf = kOven,
        .slots = {{{849, 200}, 11}, {{823, 278}, 10, 0.9f}, {{799, 341}, 9, 0.8f}},
        .look = {.picture = "T42_BunPlate1.png", .parts = kBunPlateParts},
        .dishes = {{kCheeseBun, {kBunLayer}}},
        .resetSound = "PICK 7_COMMON.mp3",
        .onArrive = kPlateSquash,
    });
    auto& oven = add(Cookers{
        .firstIdentity = kOvenSlot,
        .item = kOven,
        .slots = {{.at = {888, 82}, .z = 5, .bar = Vec2{895, 106}}},
        .look = {"T42_Oven1.png", kOvenParts, dressOven},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kBunLayer, .sound = kSoundAdd, .entrance = kBunsIn, .onArrive = kBunsLand},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bakeBun,
        .onReady = bunBaked,
        // Left in it, the buns darken over the second half of their burning time.
        .onBurning = anim::scorchHalf,
        .onReset = bunBaked,
    });
    auto& maker = add(Cookers{
        .firstIdentity = kBunPress,
        .capacityOf = kBunRaw,
        .slots = {{.at = {1022, 66}, .z = 2, .bar = Vec2{1046, 125}}},
        .look = {"T42_Press1.png", kPressParts, dressCooker},
        .hintTime = kHintHalfTime,
        .seconds = kPressSeconds,
        .burns = false,
        .gives = {.onto = oven, .sound = "OVEN DOOR_TRUCK 2.mp3"},
        .onStart = press,
        .onReset = pressAtRest,
    });
    add(Source{
        .identity = kDoughTray,
        .item = kBunRaw,
        .slot = {{1050, 188}, 10},
        .look = {"T42_Dough1.png", {{"T42_Dough%d.png", 2, 17}}},
        .gives = {maker},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.015f}),
    });
}

// The jug pot stands by as decor: each empty glass fills by itself from a small jug of its own at the start and again
// after its serve, every glass on a timer of its own; a tap on any glass serves the first full one, and a glass is
// never thrown away.
void T42_BeanSoup::setupJuice() {
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kJuicePot,
                .slots = {{{957, 214}, 11}, {{927, 262}, 10, 0.9f}, {{896, 308}, 9, 0.8f}},
                .look = {.picture = "T42_Glass1.png", .parts = kGlassParts, .dress = dressGlass},
                .dishes = {{kCherryJuice, {kJuiceLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
            },
        .jug =
            {
                .identity = kJug,
                .item = kJuicePot,
                .slot = {.at = {1024, 294}, .z = 5},
                .look = {.picture = "T42_Jug1.png"},
                .startsBy = StartsBy::Itself,
                .hintTime = kHintHalfTime,
                .timerPerSlot = true,
                .bellPerSlot = false,
                .gives = {.layer = kJuiceLayer, .onArrive = anim::kStandsStill},
                // Pours again to its sound for a glass served while the others fill.
                .soundFor = SoundFor::Start,
                .onPour = fillGlass,
            },
    });
}
