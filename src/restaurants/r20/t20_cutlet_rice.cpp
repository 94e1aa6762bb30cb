#include "restaurants/r20/t20_cutlet_rice.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r20/t20_cfg.h"
#include "restaurants/r20/t20_looks.h"

using namespace engine;
using namespace r20;

namespace {

// The back glass stands so near the ledge that its garnish settles onto it from no higher than this.
constexpr float kBackGlassHeadroom = 2;

enum Identity : int {
    kMixer = 4,
    kGlasses = 5,
    kOven = 8,
    kWafflePlates = 9,
    kPaneerBox = 12,
    kMeatBox = 13,
    kSticks = 14,
    kKebabPlates = 18,
    kRiceBin = 21,
    kTikkiTray = 22,
    kSpinachBowl = 23,
    kDipBowl = 24,
    kBoilers = 25,
    kCutletPlates = 28,
};

// Each family stands on a worktop of its own, which lies on the counter under its stations.
constexpr int kWorktopZ = 1;
// The kebab plates stand larger than drawn, side by side across the back of the grill's worktop, and the bowls as far
// as the boilers and the plates beside them leave room.
constexpr float kKebabPlateScale = 1.1f;
constexpr float kBowlScale = 1.12f;
// The paneer and meat boxes beside the grill, and the tikki tray on the shelf, have room to stand larger too.
constexpr float kBoxScale = 1.1f;

// Paneer and chicken are taught alike, each from its own box.
Tutorial kebab(int recipe, int box, const char* text) {
    return {recipe,
            {{.tap = box, .scale = 0.9f, .seat = 3, .bubble = 3, .text = text},
             {.wait = kSticks, .scale = 0.8f, .ring = false},
             {.tap = kSticks, .scale = 0.8f},
             {.tap = kKebabPlates, .scale = 0.8f, .bubble = 3}}};
}

KitchenStyle describeKitchen() {
    constexpr float kRing = 0.8f;
    const Tutorial cutlet{kRiceCutlet,
                          {{.tap = kTikkiTray,
                            .scale = kRing,
                            .seat = 0,
                            .bubble = 0,
                            .text = phrase("Customer wants Cutlet. Let's get cooking!")},
                           {.tap = kRiceBin, .scale = kRing, .bubble = 0},
                           {.wait = kBoilers, .scale = kRing, .offset = {0, 40}, .ring = false},
                           {.tap = kBoilers, .scale = kRing, .offset = {0, 40}},
                           {.tap = kCutletPlates, .scale = kRing, .bubble = 0},
                           {.tap = kGlasses, .scale = kRing, .offset = {10, 20}, .seat = 1, .bubble = 1}}};
    const Tutorial waffle{kWaffle,
                          {{.tap = kOven,
                            .scale = kRing,
                            .seat = 3,
                            .bubble = 3,
                            .text = phrase("Customer wants Waffle. Let's get cooking!")},
                           {.wait = kOven, .scale = kRing, .ring = false},
                           {.tap = kWafflePlates, .scale = kRing, .bubble = 3}}};
    return {
        .truck = r20::kTruck,
        .tapOrder = {kGlasses, kWafflePlates, kOven, kBoilers, kTikkiTray, kSpinachBowl, kDipBowl, kRiceBin,
                     kCutletPlates, kKebabPlates, kPaneerBox, kMeatBox, kSticks},
        .presented = {kSpinachBowl, kDipBowl},
        .tutorials = {cutlet,
                      kebab(kPaneerKebab, kPaneerBox, phrase("Customer wants a Paneer Kebab BBQ. Let's get cooking!")),
                      kebab(kChickenKebab, kMeatBox, phrase("Customer wants a Chicken Kebab BBQ. Let's get cooking!")),
                      waffle},
        .burnBar = kCookingRim,
        .counter = {.stationsOnWorktops = true, .backRowBeforeTheLip = true}};
}

}  // namespace

T20_CutletRice::T20_CutletRice() : Kitchen(describeKitchen()) {}

void T20_CutletRice::setupPlayArea() {
    addRoom(*this);
    // The grill glows in the middle of the counter before its first kebab is on the menu.
    addScenery("T20_KebabTop.png", kKebabTopAt, kWorktopZ);
    lightCoals(addScenery("T20_GrillBed.png", kGrillBedAt, kWorktopZ + 1));
    if (isUnlocked(kMocktail) || isUnlocked(kWaffle)) addScenery("T20_DrinkTop.png", kDrinkTopAt, kWorktopZ);
    if (isUnlocked(kMocktail)) setupMocktail();
    if (isUnlocked(kWaffle)) setupWaffle();
    if (isUnlocked(kPaneerKebab)) setupKebab();
    if (isUnlocked(kRiceCutlet)) setupRiceCutlet();
}

// The mixer whirls by itself and fills every empty glass; a served glass sends it again. A tap on any glass serves the
// first full one.
void T20_CutletRice::setupMocktail() {
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kJuiceMixer,
        .slots = {{{986, 240}, 7},
                  {{935, 269}, 6, 0.9f},
                  {.at = {888, 329}, .z = 5, .scale = 0.85f, .headroom = kBackGlassHeadroom}},
        .look = {.picture = "T20_Glass1.png", .parts = kGlassParts},
        .dishes = {{kMocktail, {kJuiceLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    add(Machine{
        .identity = kMixer,
        .item = kJuiceMixer,
        // The mixer stands behind the glasses, its jug clear of the ledge. Its bar stands on the cloth to its right,
        // level with its foot, clear of the jug and the front glass while it runs.
        .slot = {.at = {987, 308}, .z = 3, .bar = Vec2{1074, 292}},
        .look = {.picture = "T20_Mixer1.png", .dress = dressMixer},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = glasses, .layer = kJuiceLayer, .entrance = kPourIn, .onArrive = garnishGlass},
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .onStart = whirlMixer,
        .onFinish = restMixer,
    });
}

// A tap on the oven bakes a waffle for every empty plate; it bakes even when none is empty. A tap on any plate serves
// the first one with a waffle.
void T20_CutletRice::setupWaffle() {
    // The plates stand on a board, whose brass corner caps go on over them.
    constexpr Vec2 kBoardAt{1027, 162};
    addScenery("T20_WafflePlateBase1.png", kBoardAt, 2);
    auto& plates = add(Containers{
        .firstIdentity = kWafflePlates,
        .capacityOf = kWaffleOven,
        .slots = {{{1081, 135}, 9}, {{1007, 135}, 8}, {{932, 135}, 7}},
        .look = {.picture = "T20_WafflePlate1.png", .parts = kWafflePlateParts},
        .dishes = {{kWaffle, {kWaffleLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 3_COMMON.mp3",
    });
    addScenery("T20_WafflePlateBase2.png", kBoardAt, 9);
    add(Machine{
        .identity = kOven,
        .item = kWaffleOven,
        .slot = {.at = {1008, 69}, .z = 2, .bar = Vec2{959, 42}},
        .look = {.picture = "T20_Oven1.png", .dress = dressOven},
        .runsWhenFull = true,
        .gives = {.onto = plates,
                  .layer = kWaffleLayer,
                  .sound = kSoundAdd,
                  .entrance = kSlideOn,
                  .onArrive = squashBy(0.8f, 1.2f)},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bakeWaffle,
        .onFinish = restOven,
    });
}

// Paneer and chicken share the sticks over the coals. Each stick remembers which it grills and hands it to the first
// empty kebab plate.
void T20_CutletRice::setupKebab() {
    auto& plates = add(Containers{
        .firstIdentity = kKebabPlates,
        .capacityOf = kKebabPlate,
        // Spread a little wider than the grill's spokes, so that the larger plates do not overlap.
        .slots = {{{543, 330}, 9, kKebabPlateScale},
                  {{665, 330}, 8, kKebabPlateScale},
                  {{787, 330}, 7, kKebabPlateScale}},
        .look = {.picture = "T20_KebabPlate1.png", .parts = kKebabPlateParts},
        .dishes = {{kPaneerKebab, {kPaneerLayer}}, {kChickenKebab, {kChickenLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    auto& sticks = add(Cookers{
        .firstIdentity = kSticks,
        .item = kGriller,
        .slots = {{.at = {496, 172}, .z = 4, .bar = Vec2{468, 123}},
                  {.at = {577, 175}, .z = 5, .bar = Vec2{548, 120}},
                  {.at = {663, 173}, .z = 6, .bar = Vec2{643, 122}},
                  {.at = {732, 174}, .z = 7, .bar = Vec2{718, 121}}},
        .look = {"T20_Stick1.png", {}, dressStick},
        .hintTime = kHintHalfTime,
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = grillKebab,
        .onBurning = scorchKebab,
        .onReset = layStick,
    });
    add(Source{
        .identity = kPaneerBox,
        .item = kPaneer,
        .slot = {{808, 218}, 2, kBoxScale},
        .look = {"T20_PaneerBox1.png", {{"T20_PaneerBox%d.png", 2, 8}}},
        .gives = {.onto = sticks, .layer = kPaneerOnStick, .entrance = kSkewerOn},
        .then = {.onto = plates, .layer = kPaneerLayer, .sound = kSoundAdd, .onArrive = wobbleKebab},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    add(Source{
        .identity = kMeatBox,
        .item = kMeat,
        .slot = {{846, 114}, 8, kBoxScale},
        .look = {"T20_MeatBox1.png", {{"T20_MeatBox%d.png", 2, 6}}},
        .gives = {.onto = sticks, .layer = kChickenOnStick, .entrance = kSkewerOn},
        .then = {.onto = plates, .layer = kChickenLayer, .sound = kSoundAdd, .onArrive = wobbleKebab},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.025f}),
    });
}

// A plate takes a tikki first, then rice from a boiler, then spinach and dip in either order.
void T20_CutletRice::setupRiceCutlet() {
    const Layers tikki{kTikkiLayer};
    const Layers withRice{kTikkiLayer, kRiceLayer};
    addScenery("T20_CutletTop.png", kCutletTopAt, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kCutletPlates,
        .capacityOf = kCutletPlate,
        .slots = {{{369, 151}, 9}, {{392, 249}, 8, 0.9f}, {{409, 337}, 7, 0.8f}},
        .look = {.picture = "T20_CutletPlate1.png", .parts = kCutletPlateParts},
        .dishes = {{kRiceCutlet, withRice},
                   {kCutletSpinach, {kTikkiLayer, kRiceLayer, kSpinachLayer}},
                   {kCutletDip, {kTikkiLayer, kRiceLayer, kDipLayer}},
                   {kCutletSpinachDip, {kTikkiLayer, kRiceLayer, kSpinachLayer, kDipLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
    });
    auto& boilers = add(Cookers{
        .firstIdentity = kBoilers,
        .item = kRiceBoiler,
        // Up to 10 points from their designed places, where the back boiler would rise into the ledge or cover the
        // middle one.
        .slots = {{.at = {86, 146}, .z = 9, .bar = Vec2{147, 136}},
                  {.at = {138, 244}, .z = 8, .scale = 0.9f, .bar = Vec2{190, 230}},
                  {.at = {186, 330}, .z = 7, .scale = 0.8f, .bar = Vec2{236, 329}}},
        .look = {"T20_Boiler1.png", kBoilerParts, dressBoiler},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates,
                  .layer = kRiceLayer,
                  .needs = tikki,
                  .sound = kSoundAdd,
                  .entrance = kDropOn,
                  .onArrive = squashBy(0.8f, 1.2f)},
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .soundAt = {.share = 0.05f},  // Once the lid is on, for a whole cook time.
        .soundShare = 1,
        .onStart = boilRice,
        .onReady = drainBoiler,
        .onBurning = anim::scorchHalf,
        .onReset = restBoiler,
    });
    add(Source{
        .identity = kRiceBin,
        .item = kRawRice,
        .slot = {{170, 47}, 2},
        .look = {"T20_RiceBin1.png", {{"T20_RiceBin%d.png", 2, 3}}},
        .gives = {.onto = boilers},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.15f, .stagger = 0.035f}),
    });
    add(Source{
        .identity = kTikkiTray,
        .item = kTikki,
        .slot = {{354, 39}, 2, kBoxScale},
        .look = {"T20_TikkiTray1.png", {{"T20_TikkiTray%d.png", 2, 7}}},
        .gives =
            {.onto = plates, .layer = kTikkiLayer, .sound = kSoundAdd, .entrance = kTikkiOn, .onArrive = layTikkis},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.18f, .stagger = 0.018f}),
    });
    add(Topping{
        .identity = kSpinachBowl,
        .item = kSpinach,
        .slot = {{287, 306}, 7, kBowlScale},
        .look = {"T20_Spinach1.png", {{"T20_Spinach%d.png", 2, 9}}},
        .gives = {.onto = plates,
                  .layer = kSpinachLayer,
                  .needs = withRice,
                  .sound = kSoundAdd,
                  .entrance = kGrowOn,
                  .onArrive = squashBy(0.8f, 1.2f)},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kDipBowl,
        .item = kDip,
        .slot = {{246, 184}, 8, kBowlScale},
        .look = {"T20_Dip1.png", {{"T20_Dip%d.png", 2, 3}}},
        .gives = {.onto = plates, .layer = kDipLayer, .needs = withRice, .sound = kSoundCream, .onArrive = wobbleDip},
        .onGive = anim::hopParts({.height = 40, .seconds = 0.15f, .stagger = 0.035f}),
    });
}
