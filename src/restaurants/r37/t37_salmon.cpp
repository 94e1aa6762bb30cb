#include "restaurants/r37/t37_salmon.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r37/t37_cfg.h"
#include "restaurants/r37/t37_looks.h"

using namespace engine;
using namespace r37;

namespace {

enum Identity : int {
    kPineapplePortions = 1,
    kJug = 4,
    kGlasses = 5,
    kSalmonBox = 8,
    kChutneyBowl = 9,
    kCheeseBoard = 10,
    kPineappleTray = 11,
    kCutter = 12,
    kPans = 13,
    kSalmonPlates = 16,
    kBreadBox = 19,
    kChocoTray = 20,
    kKiwiBowl = 21,
    kBananaBowl = 22,
    kChocoPot = 23,
    kToasters = 24,
    kBreadPlates = 27,
    kFreezer = 30,
    kIcePlates = 31,
    kChocoBowls = 34,
};

constexpr int kWorktopZ = 1;
// The back juice glass's middle: at its place, 377, its rim would rise into the ledge.
constexpr float kBackGlassY = 345;
constexpr float kRing = 0.8f;
// The toppings stand larger than drawn, as far as the plates beside them and the worktops' edges leave room.
constexpr float kToppingScale = 1.2f;
// The cheese and the kiwi stand on the front of the counter, just under the ledge, so their pieces hop lower than the
// others' 50 points, or they would rise into the ledge where the customers stand.
constexpr anim::Hop kFrontHop{.height = 28, .seconds = 0.25f, .stagger = 0.03f};
// A salmon takes at most two of its three toppings.
const Cap kTwoToppings{.of = {kPineLayer, kChutneyLayer, kCheeseLayer}, .most = 2};

KitchenStyle describeKitchen() {
    return {.truck = r37::kTruck,
            .tapOrder = {kFreezer, kIcePlates, kSalmonBox, kPans, kSalmonPlates, kPineappleTray, kCutter, kChutneyBowl,
                         kCheeseBoard, kGlasses, kBreadBox, kChocoPot, kChocoTray, kBananaBowl, kKiwiBowl, kToasters,
                         kBreadPlates},
            .presented = {kChutneyBowl, kCheeseBoard, kCutter, kPineappleTray, kKiwiBowl, kBananaBowl},
            // The salmon and then the juice go to the customer at the third place; a second customer at the first
            // place wants the toast.
            .tutorials = {{kSalmon,
                           {{.tap = kSalmonBox,
                             .scale = kRing,
                             .seat = 2,
                             .bubble = 2,
                             .text = phrase("Customer wants a Salmon Fish. Let's get cooking!")},
                            {.wait = kPans, .scale = kRing},
                            {.tap = kPans, .scale = kRing},
                            {.tap = kSalmonPlates, .scale = kRing},
                            {.tap = kGlasses, .scale = kRing, .bubble = 2},
                            {.tap = kBreadBox,
                             .scale = kRing,
                             .seat = 0,
                             .bubble = 0,
                             .text = phrase("Customer wants a Toast Bread With Chocolate. Let's get cooking!")},
                            {.wait = kToasters, .scale = kRing},
                            {.tap = kToasters, .scale = kRing},
                            {.tap = kChocoPot, .scale = kRing},
                            {.wait = kChocoPot, .scale = kRing},
                            {.tap = kChocoTray, .scale = kRing},
                            {.tap = kBreadPlates, .scale = kRing}}},
                          {kIceCream,
                           {{.tap = kFreezer,
                             .scale = kRing,
                             .seat = 0,
                             .bubble = 0,
                             .text = phrase("Customer wants an Ice Cream. Let's get cooking!")},
                            {.wait = kFreezer, .scale = kRing},
                            {.tap = kIcePlates, .scale = kRing}}}},
            .throwTarget = {1200, 54},
            .burnBar = kCookingRim,
            .counter = {.stationsOnWorktops = true}};
}

// The pineapple pieces and the chocolate bowls pop up one after another, 0.05 s apart: tall, wide and back as they hop
// 20 points high, while their tray stays still.
const Hook kPopUpInTurn = anim::popUp({.stagger = 0.05f, .height = 20, .holderSeconds = 0});

}  // namespace

T37_Salmon::T37_Salmon() : Kitchen(describeKitchen()) {}

void T37_Salmon::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kIceCream)) setupIceCream();
    setupJuice();
    if (isUnlocked(kSalmon)) setupSalmon();
    if (isUnlocked(kToastChoco)) setupBread();
}

// A tap on the freezer scoops ice cream onto every free plate, and ice cream that finds none is lost; a tap on any
// plate serves the first that holds ice cream, and a plate of ice cream is never thrown away.
void T37_Salmon::setupIceCream() {
    addScenery("T37_IceTop.png", kIceTopAt, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kIcePlates,
        .capacityOf = kFridge,
        .slots = {{{90, 214}, 8, 1.08f}, {{127, 283}, 7}, {{164, 346}, 6, 0.9f}},
        .look = {.picture = "T37_IcePlate1.png", .parts = kIcePlateParts, .anchor = kIcePlatePivot},
        .dishes = {{kIceCream, {kIceLayer}}},
        .servesFirstReady = true,
        .serveSound = "PICK 2_COMMON.mp3",
    });
    add(Machine{
        .identity = kFreezer,
        .item = kFridge,
        .slot = {.at = {72, 89}, .z = 9, .bar = Vec2{52, 148}},
        .look = {.picture = "T37_Freezer1.png", .parts = kFreezerParts},
        .runsWhenFull = true,
        .gives = {.onto = plates,
                  .layer = kIceLayer,
                  .sound = kSoundAdd,
                  .entrance = kScoopIn,
                  .onArrive = anim::settleInTurn(0.05f)},
        .sound = "LEFT OVEN RUN_TRUCK 17.mp3",
        .onStart = freeze,
        .onFinish = anim::restMachine,
    });
}

// The jug stands on the front shelf below the glasses and pours by itself into every free one when play starts and
// again whenever a glass is emptied; a tap on any glass serves the first that is full. The glasses step back to the
// left from the front one, each low enough that the jug, leaning over it, stays under the ledge and clear of the rims
// of the glasses in front; the jug stands a little smaller than drawn, so that over the front glass it stays on the
// screen.
void T37_Salmon::setupJuice() {
    addScenery("T37_JuiceTop.png", kJuiceTopAt, kWorktopZ);
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kJuiceJug,
                // The back glass stands as far back as its rim stays under the ledge.
                .slots = {{{1068, 257}, 9}, {{1031, 320}, 8, 0.9f}, {{999, kBackGlassY}, 7, 0.8f}},
                .look = {.picture = "T37_Glass1.png", .parts = kGlassParts},
                .dishes = {{kCherryJuice, {kJuiceLayer}}},
                .throwable = true,
                .serveSound = "PICK 4_COMMON.mp3",
                .resetSound = "PICK 4_COMMON.mp3",
                // As the pour ends each glass pops in filled, tall first, 0.05 s after the one before it.
                .onArrive = anim::popInTurn(0.05f),
            },
        .jug =
            {
                .identity = kJug,
                .item = kJuiceJug,
                .slot = {.at = {1091, 71}, .z = 11, .bar = Vec2{1104, 174}},
                .look = {.picture = "T37_Jug1.png", .dress = dressJug, .anchor = kJugStand, .tapEffect = false},
                .startsBy = StartsBy::Itself,
                .gives = {.layer = kJuiceLayer, .entrance = kJuiceIn},
                .onStart = pourJuice,
                .onFinish = leanBack,
            },
        // The jug leans where it stands, over its own glass, and the glasses come in full as it is done.
    });
}

// Salmon from the box into the first free pan, fried salmon onto an empty plate. Pineapple, green chutney and cheese go
// on the salmon in any order, at most two of them.
void T37_Salmon::setupSalmon() {
    addScenery("T37_SalmonTop.png", kSalmonTopAt, kWorktopZ);
    const Layers salmon{kSalmonLayer};
    auto& plates = add(Containers{
        .firstIdentity = kSalmonPlates,
        .capacityOf = kSalmonPlate,
        .slots = {{{794, 161}, 10, 1.05f}, {{773, 252}, 9}, {{753, 336}, 8, 0.92f}},
        .look = {.picture = "T37_SalmonPlate1.png", .parts = kSalmonPlateParts},
        .dishes = {{kSalmon, salmon},
                   {kSalmonPineapple, {kSalmonLayer, kPineLayer}},
                   {kSalmonChutney, {kSalmonLayer, kChutneyLayer}},
                   {kSalmonCheese, {kSalmonLayer, kCheeseLayer}},
                   {kSalmonPineappleChutney, {kSalmonLayer, kPineLayer, kChutneyLayer}},
                   {kSalmonPineappleCheese, {kSalmonLayer, kPineLayer, kCheeseLayer}},
                   {kSalmonChutneyCheese, {kSalmonLayer, kChutneyLayer, kCheeseLayer}}},
        .serveSound = "PICK 3_COMMON.mp3",
    });
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kFryPan,
        .slots = {{.at = {647, 152}, .z = 10, .bar = Vec2{689, 174}},
                  {.at = {645, 245}, .z = 9, .scale = 0.95f, .bar = Vec2{684, 259}},
                  {.at = {641, 330}, .z = 8, .scale = 0.88f, .bar = Vec2{676, 344}}},
        .look = {"T37_Pan1.png", kPanParts, dressPan},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kSalmonLayer, .sound = kSoundAdd, .entrance = kFilletIn},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .soundAt = kOnceSettled,
        .onStart = fry,
        .onReady = stopSteam,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kSalmonBox,
        .item = kSalmonRaw,
        .slot = {{647, 39}, 2},
        .look = {"T37_SalmonBox1.png", {{"T37_SalmonBox%d.png", 2, 8}}},
        .gives = {pans},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.01f}),
    });
    setupPineapple(plates, salmon);
    add(Topping{
        .identity = kChutneyBowl,
        .item = kGreenChutney,
        .slot = {{918, 250}, 8, kToppingScale},
        .look = {"T37_Chutney1.png", {{"T37_Chutney%d.png", 2, 4}}},
        .gives = {.onto = plates,
                  .layer = kChutneyLayer,
                  .needs = salmon,
                  .fit = Fit::Any,
                  .cap = kTwoToppings,
                  .sound = kSoundAdd,
                  .entrance = kToppingLands,
                  .onArrive = anim::twistIn(kChutneyLayer)},
        .onGive = anim::hopParts({.height = 50, .seconds = 0.25f, .stagger = 0.03f}),
    });
    add(Topping{
        .identity = kCheeseBoard,
        .item = kCheese,
        .slot = {{878, 339}, 8, kToppingScale},
        .look = {"T37_Cheese1.png", {{"T37_Cheese%d.png", 2, 4}}},
        .gives = {.onto = plates,
                  .layer = kCheeseLayer,
                  .needs = salmon,
                  .fit = Fit::Any,
                  .cap = kTwoToppings,
                  .sound = kSoundAdd,
                  .entrance = kToppingLands,
                  .onArrive = anim::twistIn(kCheeseLayer)},
        .onGive = anim::hopParts(kFrontHop),
    });
}

// The cutter slices pineapple into the portions on its tray at every tap, and pineapple that finds no free portion is
// lost. The portions are taken from the last one back.
void T37_Salmon::setupPineapple(StationGroup& plates, const Layers& salmon) {
    if (!isUnlocked(kPineappleCutter)) return;
    auto& portions = add(Stock{
        .firstIdentity = kPineapplePortions,
        .capacityOf = kPineappleCutter,
        .slots = {{.at = {21, 28}, .z = 1, .picture = "T37_PineSlice1.png"},
                  {.at = {45, 32}, .z = 1, .picture = "T37_PineSlice2.png"},
                  {.at = {69, 28}, .z = 1, .picture = "T37_PineSlice3.png"}},
    });
    add(Topping{
        .identity = kPineappleTray,
        .item = kPineappleStorage,
        .slot = {{937, 173}, 10, kToppingScale},
        .look = {"T37_PineTray1.png"},
        .gives = {.onto = plates,
                  .layer = kPineLayer,
                  .needs = salmon,
                  .fit = Fit::Any,
                  .cap = kTwoToppings,
                  .sound = kSoundAdd,
                  .entrance = kPineIn},
        .spends = portions,
        .holdsStock = true,
        .spendsHighestFirst = true,
    });
    addScenery("T37_CutterTable.png", {868, 0}, 11);
    add(Machine{
        .identity = kCutter,
        .item = kPineappleCutter,
        .slot = {.at = {866, 50}, .z = 11, .bar = Vec2{790, 71}},
        .look = {.picture = "T37_Cutter1.png", .parts = kCutterParts},
        .runsWhenFull = true,
        .gives = {.onto = portions, .sound = kSoundAdd, .onArrive = kPopUpInTurn},
        .sound = "meat cut_truck 46.mp3",
        .onStart = cutPineapple,
        .onFinish = anim::restMachine,
    });
}

// Bread from its box into the first free toaster, toast onto an empty plate. Chocolate, banana and kiwi go on the toast
// in any order.
void T37_Salmon::setupBread() {
    addScenery("T37_BreadTop.png", kBreadTopAt, kWorktopZ);
    const Layers toast{kToastLayer};
    auto& plates = add(Containers{
        .firstIdentity = kBreadPlates,
        .capacityOf = kBreadPlate,
        .slots = {{{346, 163}, 9, 1.05f}, {{363, 250}, 8}, {{382, 328}, 7, 0.92f}},
        .look = {.picture = "T37_BreadPlate1.png", .parts = kBreadPlateParts},
        .dishes = {{kToastChoco, {kToastLayer, kChocoLayer}},
                   {kToastChocoKiwi, {kToastLayer, kChocoLayer, kKiwiLayer}},
                   {kToastChocoBanana, {kToastLayer, kChocoLayer, kBananaLayer}},
                   {kToastCombo, {kToastLayer, kChocoLayer, kBananaLayer, kKiwiLayer}}},
        .serveSound = "PICK 1_COMMON.mp3",
    });
    auto& toasters = add(Cookers{
        .firstIdentity = kToasters,
        .item = kToaster,
        .slots = {{.at = {495, 166}, .z = 9, .bar = Vec2{475, 159}},
                  {.at = {501, 257}, .z = 8, .scale = 0.95f, .bar = Vec2{475, 249}},
                  {.at = {506, 339}, .z = 7, .scale = 0.88f, .bar = Vec2{475, 332}}},
        .look = {.picture = "T37_Toaster1.png", .parts = kToasterParts, .dress = dressToaster, .anchor = kToasterPivot},
        .gives = {.onto = plates,
                  .layer = kToastLayer,
                  .sound = kSoundAdd,
                  .entrance = kToastIn,
                  .onArrive = anim::twistIn(kToastLayer)},
        .sound = "TOASTER RUN_TRUCK 10.mp3",
        .soundAt = kOnceSettled,
        .onStart = toastBread,
        .onReady = popToast,
        .onBurning = burnToast,
        .onEmptied = bounceToaster,
    });
    add(Source{
        .identity = kBreadBox,
        .item = kBreadRaw,
        .slot = {{484, 36}, 2},
        .look = {"T37_BreadBox1.png", {{"T37_BreadBox%d.png", 2, 7}}},
        .gives = {toasters},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.015f}),
    });
    setupChocolate(plates, toast);
    add(Topping{
        .identity = kBananaBowl,
        .item = kBanana,
        .slot = {{233, 257}, 7, kToppingScale},
        .look = {"T37_Banana1.png", {{"T37_Banana%d.png", 2, 9}}},
        .gives = {.onto = plates,
                  .layer = kBananaLayer,
                  .needs = toast,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .entrance = kBananaIn},
        .onGive = anim::hopParts({.height = 50, .seconds = 0.25f, .stagger = 0.03f}),
    });
    add(Topping{
        .identity = kKiwiBowl,
        .item = kKiwi,
        .slot = {{258, 339}, 6, kToppingScale},
        .look = {"T37_Kiwi1.png", {{"T37_Kiwi%d.png", 2, 10}}},
        .gives = {.onto = plates,
                  .layer = kKiwiLayer,
                  .needs = toast,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .entrance = kKiwiIn},
        .onGive = anim::hopParts(kFrontHop),
    });
}

// The pot melts chocolate into the bowls on its tray at every tap, and chocolate that finds no empty bowl is lost. They
// are taken from the first one on.
void T37_Salmon::setupChocolate(StationGroup& plates, const Layers& toast) {
    if (!isUnlocked(kChocoMaker)) return;
    auto& bowls = add(Stock{
        .firstIdentity = kChocoBowls,
        .capacityOf = kChocoMaker,
        .slots = {{.at = {21, 30}, .z = 1, .picture = "T37_ChocoBowl1.png"},
                  {.at = {48, 36}, .z = 1, .picture = "T37_ChocoBowl2.png"},
                  {.at = {75, 30}, .z = 1, .picture = "T37_ChocoBowl3.png"}},
    });
    add(Topping{
        .identity = kChocoTray,
        .item = kChocoStorage,
        .slot = {{203, 165}, 10, kToppingScale},
        .look = {"T37_ChocoTray1.png"},
        .gives = {.onto = plates,
                  .layer = kChocoLayer,
                  .needs = toast,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .entrance = kSpreadIn,
                  .onArrive = anim::settleInTurn(0)},
        .spends = bowls,
        .holdsStock = true,
    });
    constexpr Vec2 kChocoPotAt{274, 64};
    constexpr int kChocoPotZ = 10;
    // The pot sits on an iron stand over its flames.
    addScenery("T37_ChocoStand.png", kChocoPotAt, kChocoPotZ);
    add(Machine{
        .identity = kChocoPot,
        .item = kChocoMaker,
        .slot = {.at = kChocoPotAt, .z = kChocoPotZ, .bar = Vec2{220, 85}},
        .look = {.picture = "T37_ChocoPot1.png", .parts = kChocoPotParts, .dress = dressChocoPot},
        .runsWhenFull = true,
        .gives = {.onto = bowls, .sound = kSoundAdd, .onArrive = kPopUpInTurn},
        .sound = "CHOCOLATE BOIL_TRUCK 6.mp3",
        .onStart = meltChocolate,
        .onFinish = coolChocolate,
    });
}
