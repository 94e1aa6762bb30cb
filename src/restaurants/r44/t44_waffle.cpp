#include "restaurants/r44/t44_waffle.h"

#include <array>
#include <vector>

#include "restaurants/kit/animations.h"
#include "restaurants/r44/t44_cfg.h"
#include "restaurants/r44/t44_looks.h"
#include "widgets/tags.h"

using namespace engine;
using namespace r44;

namespace {

// What lies still among the berries that hop, at the front of the bowl or in the heap behind.
constexpr PartStyle kLiesStill{.name = kNameNotJump};
constexpr PartStyle kLiesStillBehind{.z = 0, .name = kNameNotJump};

enum Identity : int {
    kChickenBox = 4,
    kSaucePot = 5,
    kSauceStand = 6,
    kToasterSlot = 7,
    kBreadBasket = 8,
    kDipBowl = 9,
    kPans = 10,
    kChickenPlates = 13,
    kBatterJug = 16,
    kChocolateBottle = 17,
    kBerryBowl = 18,
    kIrons = 19,
    kWafflePlates = 22,
    kJug = 25,
    kGlasses = 26,
    kSauceBowls = 29,
    kToastSlices = 32,
};

// The bottle stands 4 points above its place, so that its foot stays on the screen.
constexpr Vec2 kChocolateAt{415, 48};

constexpr int kFirstPlace = 0;
constexpr int kSecondPlace = 1;
constexpr int kThirdPlace = 2;
constexpr float kRing = 0.8f;
// The toaster's hand points at its body, 30 points above the foot it stands by.
constexpr Vec2 kToasterHint{10, 30};

// Toast slices and sauce bowls stand on the station that spends them, the front one last, all of one picture.
std::vector<Slot> standing(const std::array<Vec2, 3>& places, const char* picture) {
    std::vector<Slot> slots;
    for (int z = 2; const Vec2& at : places) slots.push_back({.at = at, .z = z++, .picture = picture});
    return slots;
}

KitchenStyle describeKitchen() {
    return {.truck = r44::kTruck,
            .tapOrder = {kChickenPlates, kChickenBox, kBreadBasket, kToasterSlot, kDipBowl, kSauceStand, kSaucePot,
                         kPans, kWafflePlates, kBatterJug, kBerryBowl, kChocolateBottle, kIrons, kGlasses},
            .presented = {kSauceStand, kBreadBasket, kDipBowl, kChocolateBottle, kBerryBowl},
            .tutorials = {{kWaffle,
                           {{.tap = kBatterJug,
                             .scale = kRing,
                             .seat = kFirstPlace,
                             .bubble = kFirstPlace,
                             .text = phrase("Customer wants Waffle. Let's get cooking!")},
                            {.wait = kIrons, .scale = kRing, .ring = false},
                            {.tap = kIrons, .scale = kRing},
                            {.tap = kWafflePlates, .scale = kRing, .bubble = kFirstPlace},
                            {.tap = kChickenBox,
                             .scale = kRing,
                             .seat = kSecondPlace,
                             .bubble = kSecondPlace,
                             .text = phrase("Customer wants Chicken Fry. Let's get cooking!")},
                            {.wait = kPans, .scale = kRing, .ring = false},
                            {.tap = kPans, .scale = kRing},
                            {.tap = kToasterSlot, .scale = kRing, .offset = kToasterHint},
                            {.wait = kToasterSlot, .scale = kRing, .offset = kToasterHint, .ring = false},
                            {.tap = kBreadBasket, .scale = kRing},
                            {.tap = kChickenPlates, .scale = kRing, .bubble = kSecondPlace},
                            {.tap = kGlasses, .scale = kRing, .seat = kThirdPlace, .bubble = kThirdPlace}}}},
            .throwTarget = {1200, 54},
            .counter = {.stationsOnWorktops = true}};
}

}  // namespace

T44_Waffle::T44_Waffle() : Kitchen(describeKitchen()) {}

void T44_Waffle::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kWaffle)) setupWaffle();
    if (isUnlocked(kChicken)) setupChicken();
    if (isUnlocked(kCherryJuice)) setupJuice();
}

// Batter goes into the first free iron, which shuts, bakes and can burn; the waffle goes onto an empty plate, where
// chocolate syrup and berries go in either order.
void T44_Waffle::setupWaffle() {
    addScenery("T44_WaffleTop.png", kWaffleTopAt, kWorktopZ);
    const Layers waffle{kWaffleLayer};
    auto& plates = add(Containers{
        .firstIdentity = kWafflePlates,
        .capacityOf = kWafflePlate,
        .slots = {{{409, 166}, 9, kPlateScale},
                  {{427, 259}, 8, 0.9f * kPlateScale},
                  {{442, 343}, 7, 0.8f * kPlateScale}},
        .look = {.picture = "T44_Waffle_Plate1.png", .parts = kWafflePlateParts},
        .dishes = {{kWaffle, waffle},
                   {kWaffleChocolate, {kWaffleLayer, kChocolateLayer}},
                   {kWaffleBerries, {kWaffleLayer, kBerryLayer}},
                   {kWaffleChocolateBerries, {kWaffleLayer, kChocolateLayer, kBerryLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
    });
    auto& irons = add(Cookers{
        .firstIdentity = kIrons,
        .item = kWaffleIron,
        .slots = {{.at = {271, 171}, .z = 8, .scale = kIronScale, .bar = Vec2{198, 143}},
                  {.at = {304, 258}, .z = 7, .scale = 0.9f * kIronScale, .bar = Vec2{235, 252}},
                  {.at = {330, 337}, .z = 6, .scale = 0.8f * kIronScale, .bar = Vec2{266, 333}}},
        .look = {"T44_Iron1.png", kIronParts, dressIron},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kWaffleLayer, .sound = kSoundAdd, .entrance = kWafflePiecesIn},
        .onStart = bakeWaffle,
        .onReady = openIron,
        // Left on it, the food darkens over the second half of its burning time.
        .onBurning = anim::scorchHalf,
        .onReset = openIron,
    });
    add(Source{
        .identity = kBatterJug,
        .item = kBatter,
        .slot = {{258, 48}, 9},
        .look = {"T44_Batter1.png",
                 {{"T44_BatterSwirl1.png", {.hidden = true, .name = kSwirl}}, {"T44_Batter2.png", {.name = kWhisk}}}},
        .gives = {.onto = irons},
        .onGive = tipWhisk,
    });
    add(Topping{
        .identity = kChocolateBottle,
        .item = kChocolate,
        .slot = {kChocolateAt, 10},
        .look = {"T44_Chocolate1.png", kChocolateParts},
        .gives =
            {.onto = plates, .layer = kChocolateLayer, .needs = waffle, .sound = kSoundCream, .entrance = kChocolateIn},
        .onGive = squeezeBottle,
    });
    add(Topping{
        .identity = kBerryBowl,
        .item = kBerries,
        .slot = {{583, 49}, 10},
        // Sixteen berries lie heaped in the bowl, those at the back under the front ones, and hop one after another;
        // five leaves and bits of fruit lie still among them.
        .look = {"T44_Berries1.png",
                 {{"T44_Berries%d.png", 2, 4},
                  {"T44_Berries18.png", kLiesStill},
                  {"T44_Berries%d.png", 5, 8},
                  {"T44_Berries19.png", kLiesStillBehind},
                  {"T44_Berries%d.png", 9, 11, {.z = 0}},
                  {"T44_Berries20.png", kLiesStillBehind},
                  {"T44_Berries%d.png", 12, 14, {.z = 0}},
                  {"T44_Berries21.png", kLiesStillBehind},
                  {"T44_Berries%d.png", 15, 16, {.z = 0}},
                  {"T44_Berries22.png", kLiesStillBehind},
                  {"T44_Berries17.png", {.z = 0}}}},
        .gives = {.onto = plates,
                  .layer = kBerryLayer,
                  .needs = waffle,
                  .sound = kSoundAdd,
                  .entrance = kBerriesIn,
                  .onArrive = kBerriesLand},
        .onGive = anim::hopAllButStill({.height = 25, .seconds = 0.11f, .stagger = 0.009f}),
    });
}

// Raw chicken drops into the first free pan, fries, is turned half-way and can burn; the fried piece goes onto an
// empty plate, where toast, sauce and dip go.
void T44_Waffle::setupChicken() {
    addScenery("T44_ChickenTop.png", kChickenTopAt, kWorktopZ);
    const Layers chicken{kChickenLayer};
    auto& plates = add(Containers{
        .firstIdentity = kChickenPlates,
        .capacityOf = kChickenPlate,
        .slots = {{{599, 166}, 9, kPlateScale},
                  {{594, 261}, 8, 0.9f * kPlateScale},
                  {{590, 344}, 7, 0.8f * kPlateScale}},
        .look = {.picture = "T44_Chicken_Plate1.png", .parts = kChickenPlateParts},
        .dishes = {{kChicken, chicken},
                   {kChickenSauce, {kChickenLayer, kSauceLayer}},
                   {kChickenToast, {kChickenLayer, kToastLayer}},
                   {kChickenSauceToast, {kChickenLayer, kToastLayer, kSauceLayer}},
                   {kChickenCombo, {kChickenLayer, kToastLayer, kSauceLayer, kDipLayer}},
                   {kChickenToastDip, {kChickenLayer, kToastLayer, kDipLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
    });
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kPan,
        .slots = {{.at = {780, 159}, .z = 9, .scale = kPanScale, .bar = Vec2{711, 141}},
                  {.at = {756, 253}, .z = 8, .scale = 0.9f * kPanScale, .bar = Vec2{689, 244}},
                  {.at = {734, 335}, .z = 7, .scale = 0.8f * kPanScale, .bar = Vec2{672, 328}}},
        .look = {"T44_Pan1.png", kPanParts, dressPan},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates,
                  .layer = kChickenLayer,
                  .sound = kSoundAdd,
                  .entrance = kChickenPiecesIn,
                  .onArrive = kChickenLands},
        .sound = "IMPACK FRY_TRUCK 2.mp3",
        .onStart = fryChicken,
        // Left on it, the food darkens over the second half of its burning time.
        .onBurning = anim::scorchHalf,
        .onReset = settleOil,
    });
    add(Source{
        .identity = kChickenBox,
        .item = kRawChicken,
        .slot = {{766, 53}, 2},
        .look = {"T44_ChickenRaw1.png", {{"T44_ChickenRaw%d.png", 2, 4}, {"T44_ChickenRaw5.png", {.z = 0}}}},
        .gives = {pans},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.03f}),
    });
    setupSides(plates);
}

// The toaster, tapped, toasts as many slices as its level into the bread basket, and what finds no room there is
// lost; a slice goes on fried chicken. The sauce pot, tapped, cooks a pot that can burn, and a tap on the ready pot
// pours as many bowls as its level onto the stand; a bowl goes on fried chicken. Dip goes only where toast is.
void T44_Waffle::setupSides(StationGroup& plates) {
    const Layers chicken{kChickenLayer};
    if (isUnlocked(kToaster)) {
        auto& slices = add(Stock{
            .firstIdentity = kToastSlices,
            .levelOf = kToaster,
            .slots = standing(kSlicesInBasket, "T44_ToastSlice.png"),
            .look = {.anchor = {0.5, 0}},
        });
        add(Topping{
            .identity = kBreadBasket,
            .item = kBreadStorage,
            .slot = {{894, 211}, 5},
            .look = {"T44_BreadBasket1.png", {{"T44_BreadBasket2.png", {.z = 5}}, {"T44_BreadBasket3.png", {.z = 1}}}},
            .gives = {.onto = plates, .layer = kToastLayer, .needs = chicken, .sound = kSoundAdd, .entrance = kToastIn},
            .spends = slices,
            .holdsStock = true,
            // The slices left hop without a bounce, and a place already taken keeps its turn.
            .onGive =
                anim::hopHeld({.height = 25, .seconds = 0.11f, .stagger = 0.015f}, false, {.spentKeepTurns = true}),
        });
        add(Machine{
            .identity = kToasterSlot,
            .item = kToaster,
            .slot = {.at = {856, 274}, .z = 4, .bar = Vec2{919, 290}},
            .look = {.picture = "T44_Toaster1.png", .dress = dressToaster, .anchor = kToasterFoot},
            .hintTime = kHintHalfTime,
            // A batch that finds every place in the basket taken is lost.
            .runsWhenFull = true,
            .gives =
                {.onto = slices, .sound = kSoundAdd, .soundOnce = true, .onArrive = anim::arriveTapHolder(kSliceIn)},
            .sound = "TOASTER RUN_TRUCK 10.mp3",
            .onStart = toast,
            .onFinish = popToast,
        });
    }
    if (isUnlocked(kChickenSauce)) {
        addScenery("T44_SideTop.png", kSideTopAt, kWorktopZ);
        auto& bowls = add(Stock{
            .firstIdentity = kSauceBowls,
            .levelOf = kSauceMaker,
            .slots = standing(kBowlsOnStand, "T44_SauceBowl.png"),
            .look = {.anchor = {0.5, 0}},
        });
        add(Topping{
            .identity = kSauceStand,
            .item = kSauce,
            .slot = {{1006, 246}, 10},
            .look = {"T44_SauceStand1.png", {{"T44_SauceStand2.png", {.z = -1}}}},
            .gives = {.onto = plates, .layer = kSauceLayer, .needs = chicken, .sound = kSoundAdd, .entrance = kSauceIn},
            .spends = bowls,
            .holdsStock = true,
            // The bowls left all bounce at once and hop in turn.
            .onGive = anim::hopHeld({.height = 25, .seconds = 0.11f, .stagger = 0.03f}, true, {.bounceAtOnce = true}),
        });
        add(Cookers{
            .firstIdentity = kSaucePot,
            .item = kSauceMaker,
            .slots = {{.at = {1051, 98}, .z = 10, .bar = Vec2{999, 81}}},
            .look = {"T44_SaucePot1.png", kSaucePotParts, dressSaucePot},
            .startsBy = StartsBy::Tap,
            .portionPerLevel = true,
            .gives = {.onto = bowls, .sound = kSoundCream, .soundOnce = true, .onArrive = bowlFills},
            .sound = "SOUP BOIL_TRUCK 13.mp3",
            .onStart = stirSauce,
            .onReady = restLadle,
            // The sauce darkens over the second half of its burning time.
            .onBurning = anim::scorchHalf,
            .onReset = restLadle,
        });
    }
    if (isUnlocked(kChickenToastDip)) {
        add(Topping{
            .identity = kDipBowl,
            .item = kCorianderDip,
            .slot = {{906, 63}, 6},
            .look = {"T44_Dip1.png", kDipParts},
            .gives = {.onto = plates,
                      .layer = kDipLayer,
                      .needs = {kChickenLayer, kToastLayer},
                      .sound = kSoundCream,
                      .entrance = kDipIn},
            .onGive = stirDip,
        });
    }
}

// The juicer fills its tank by itself at the start and after each serve, and then every empty glass at once; a tap on
// any glass serves the first full one, and a glass is never thrown away.
// The back glass's rim stands 8 points under the ledge, so its cherries drop in from no higher than that.
constexpr float kBackGlassHeadroom = 8;

void T44_Waffle::setupJuice() {
    addScenery("T44_JuiceTop.png", kJuiceTopAt, kWorktopZ);
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kJuicer,
        .slots = {{{102, 133}, 6, kGlassScale},
                  {{151, 210}, 5, 0.9f * kGlassScale},
                  {.at = {188, 284}, .z = 4, .scale = 0.85f * kGlassScale, .headroom = kBackGlassHeadroom}},
        .look = {.picture = "T44_Glass1.png", .parts = kGlassParts, .anchor = kFoot},
        .dishes = {{kCherryJuice, {kJuiceLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    add(Machine{
        .identity = kJug,
        .item = kJuicer,
        .slot = {.at = {109, -9}, .z = 2, .bar = Vec2{43, 64}},
        .look = {.picture = "T44_Jug1.png", .dress = dressJuicer, .anchor = kJuicerFoot},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = glasses,
                  .layer = kJuiceLayer,
                  .sound = kSoundAdd,
                  .entrance = kJuiceGrows,
                  .onArrive = cherriesDropIn},
        // The juicer's motor is switched on once and runs down by itself, whatever the run's length.
        .startSound = "MIXER RUN_TRUCK 7.mp3",
        .onStart = pressJuice,
        .onFinish = emptyTank,
    });
}
