#include "restaurants/r24/t24_cutlet.h"

#include <span>

#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/r24/t24_cfg.h"
#include "restaurants/r24/t24_looks.h"

using namespace engine;
using namespace r24;

namespace {

enum Identity : int {
    kCutletTray = 4,
    kRiceBowl = 5,
    kEggBowl = 6,
    kCutletPans = 7,
    kCutletPlates = 10,
    kHashBrownTray = 13,
    kSauceBottle = 14,
    kBroccoliBowl = 15,
    kHashBrownPans = 16,
    kHashBrownPlates = 19,
    kJuiceTaps = 22,
    kGlasses = 25,
    kMuffinMakers = 28,
    kBaskets = 31,
};

// The cloth and the steel meet at the front of the counter, each running back along its plates; the muffins' round
// board lies between the plates' back rows, over the inner corners of both, so it is laid after them.
constexpr Vec2 kHashBrownWorktop{298, 256};
constexpr Vec2 kCutletWorktop{860, 245};
constexpr Vec2 kMuffinBoard{570, 300};

// Three rows one behind the other on each worktop, each further back smaller and drawn under the one in front.
constexpr Slot kHashBrownPlateSlots[] = {{{501, 174}, 9, 1}, {{422, 242}, 8, 0.93f}, {{440, 336}, 7, 0.82f}};
constexpr Slot kHashBrownPanSlots[] = {{{91, 180}, 7, 1}, {{142, 271}, 6, 0.95f}, {{184, 352}, 5, 0.9f}};
constexpr Slot kCutletPlateSlots[] = {{{666, 172}, 9, 1}, {{712, 257}, 8, 0.93f}, {{696, 341}, 7, 0.87f}};
constexpr Slot kCutletPanSlots[] = {{{1045, 151}, 9, 1}, {{988, 238}, 8, 0.95f}, {{947, 324}, 7, 0.9f}};
// The pans' bars stand above them, towards the outer side; the back pan's stands lower and further in, over the pan,
// clear of the ledge where the customers stand, with the flame of a burn, and of the bar in front of it.
constexpr Vec2 kBackHashBrownBar{-8, -1};
constexpr Vec2 kBackCutletBar{1, 6};

// The glasses stand on the shelf 54 points apart, each under a tap of the juice machine.
constexpr float kGlassX[] = {831, 885, 938};
constexpr float kGlassY = 50;
// The tap's spout is drawn for a tap this high above its glass.
constexpr float kTapAbove = 54;
constexpr float kTapY = kGlassY + kTapAbove;
// Each tap stands a little to the right of its glass, and swings over it to pour.
constexpr float kTapBeside[] = {24, 23, 20};
// Each tap's bar stands up to its left.
constexpr Vec2 kTapBar[] = {{-41, 36}, {-31, 38}, {-17, 41}};
// The muffin makers stand in a row above the baskets.
constexpr float kMakerX[] = {462, 566, 671};
constexpr float kMakerY = 47;
// Each maker's bar stands above it, to its left.
constexpr Vec2 kMakerBar[] = {{-41, 48}, {-34, 48}, {-28, 48}};

KitchenStyle describeKitchen() {
    return {.truck = r24::kTruck,
            .tapOrder = {kHashBrownPlates, kHashBrownTray, kSauceBottle, kBroccoliBowl, kHashBrownPans, kCutletPlates,
                         kCutletTray, kEggBowl, kRiceBowl, kCutletPans, kBaskets, kGlasses},
            .presented = {kRiceBowl, kEggBowl, kSauceBottle, kBroccoliBowl},
            // The cutlet for the customer at the right, then a juice for the one who comes after.
            .tutorials = {{kCutlet,
                           {{.tap = kCutletTray,
                             .scale = 0.8f,
                             .seat = 3,
                             .bubble = 3,
                             .text = phrase("Customer wants a Cutlet. Let's get cooking!")},
                            {.wait = kCutletPans, .scale = 0.8f, .ring = false},
                            {.tap = kCutletPans, .scale = 0.8f},
                            {.tap = kCutletPlates, .scale = 0.8f, .bubble = 3},
                            {.tap = kGlasses, .scale = 0.8f, .seat = 1, .bubble = 1}}},
                          {kHashBrown,
                           {{.tap = kHashBrownTray,
                             .scale = 0.8f,
                             .seat = 0,
                             .bubble = 0,
                             .text = phrase("Customer wants a Puppy-Paw Hash Brown. Let's get cooking!")},
                            {.wait = kHashBrownPans, .scale = 0.9f, .ring = false},
                            {.tap = kHashBrownPans, .scale = 0.9f},
                            {.tap = kHashBrownPlates, .scale = 0.8f, .bubble = 0}}},
                          // The first maker bakes by itself while the customer waits; then the basket is served.
                          {kMuffin,
                           {{.wait = kMuffinMakers, .scale = 0.9f, .ring = false, .seat = 1},
                            {.tap = kBaskets, .scale = 0.8f, .bubble = 1}}}},
            .burnBar = kCookingRim,
            .counter = {.stationsOnWorktops = true}};
}

// A cooker's bar stands at its row's offset from it.
std::vector<Slot> column(std::span<const Slot> rows, std::vector<Vec2> barOffsets = {}) {
    std::vector<Slot> slots(rows.begin(), rows.end());
    for (size_t row = 0; row < barOffsets.size() && row < slots.size(); ++row)
        slots[row].bar = slots[row].at + barOffsets[row];
    return slots;
}

}  // namespace

T24_Cutlet::T24_Cutlet() : Kitchen(describeKitchen()) {}

void T24_Cutlet::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kHashBrown)) setupHashBrown();
    if (isUnlocked(kCutlet)) setupCutlet();
    if (isUnlocked(kMuffin)) setupMuffin();
    if (isUnlocked(kOrangeJuice)) setupJuice();
}

// Hash browns fry in the pans at the left and go onto the plates by the middle; sauce and broccoli in any order.
void T24_Cutlet::setupHashBrown() {
    const Layers hashBrown{kHashBrownLayer};
    addScenery("T24_HashBrownWorktop.png", kHashBrownWorktop, 1);
    auto& plates = add(Containers{
        .firstIdentity = kHashBrownPlates,
        .capacityOf = kHashBrownPlate,
        .slots = column(kHashBrownPlateSlots),
        .look = {.picture = "T24_HashBrownPlate1.png", .parts = kHashBrownPlateParts},
        .dishes = {{kHashBrown, hashBrown},
                   {kHashBrownSauce, {kHashBrownLayer, kSauceLayer}},
                   {kHashBrownBroccoli, {kHashBrownLayer, kBroccoliLayer}},
                   {kHashBrownBoth, {kHashBrownLayer, kSauceLayer, kBroccoliLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    auto& pans = add(Cookers{
        .firstIdentity = kHashBrownPans,
        .item = kHashBrownPan,
        .slots = column(kHashBrownPanSlots, {{-37, 53}, {-40, 51}, kBackHashBrownBar}),
        .look = {"T24_HashBrownPan1.png", kHashBrownPanParts, dressHashBrownPan},
        .gives = {.onto = plates, .layer = kHashBrownLayer, .sound = kSoundAdd, .entrance = kBounceIn},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fryHashBrown,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kHashBrownTray,
        .slot = {{260, 79}, 1},
        .look = {"T24_HashBrownTray1.png", kHashBrownTrayParts, dressHashBrownTray},
        .gives = {.onto = pans},
        .onGive = shapeHashBrown,
    });
    add(Topping{
        .identity = kSauceBottle,
        .item = kSauce,
        .slot = {{263, 218}, 9},
        .look = {"T24_Sauce1.png", {{"T24_Sauce%d.png", 2, 3}}},
        .gives = {.onto = plates, .layer = kSauceLayer, .needs = hashBrown, .sound = kSoundCream, .entrance = kSpoonOn},
        .onGive = anim::hopParts({.height = 35, .seconds = 0.18f, .stagger = 0.06f}),
    });
    add(Topping{
        .identity = kBroccoliBowl,
        .item = kBroccoli,
        .slot = {{309, 324}, 9},
        .look = {"T24_Broccoli1.png", {{"T24_Broccoli%d.png", 2, 6}}},
        .gives =
            {.onto = plates, .layer = kBroccoliLayer, .needs = hashBrown, .sound = kSoundAdd, .entrance = kFloretsIn},
        .onGive = anim::hopParts({.height = 35, .seconds = 0.18f, .stagger = 0.015f}),
    });
}

// Cutlets fry in the deep pans at the right and go onto the plates by the middle; rice and egg in any order.
void T24_Cutlet::setupCutlet() {
    const Layers cutlet{kCutletLayer};
    addScenery("T24_CutletWorktop.png", kCutletWorktop, 1);
    auto& plates = add(Containers{
        .firstIdentity = kCutletPlates,
        .capacityOf = kCutletPlate,
        .slots = column(kCutletPlateSlots),
        .look = {.picture = "T24_CutletPlate1.png", .parts = kCutletPlateParts},
        .dishes = {{kCutlet, cutlet},
                   {kCutletRice, {kCutletLayer, kRiceLayer}},
                   {kCutletEgg, {kCutletLayer, kEggLayer}},
                   {kCutletRiceEgg, {kCutletLayer, kRiceLayer, kEggLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    auto& pans = add(Cookers{
        .firstIdentity = kCutletPans,
        .item = kCutletPan,
        .slots = column(kCutletPanSlots, {{38, 64}, {33, 65}, kBackCutletBar}),
        .look = {"T24_CutletPan1.png", kCutletPanParts, dressCutletPan},
        .gives =
            {.onto = plates, .layer = kCutletLayer, .sound = kSoundAdd, .entrance = kSlideIn, .onArrive = shadeCutlet},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fryCutlet,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kCutletTray,
        .slot = {{1055, 49}, 10},
        .look = {"T24_CutletTray1.png", {{"T24_CutletTray%d.png", 2, 7}}},
        .gives = {.onto = pans},
        .onGive = anim::hopParts({.height = 35, .seconds = 0.18f, .stagger = 0.03f}),
    });
    add(Topping{
        .identity = kRiceBowl,
        .item = kRiceStorage,
        .slot = {{862, 223}, 10},
        .look = {"T24_Rice1.png", {{"T24_Rice%d.png", 2, 4}}},
        .gives = {.onto = plates, .layer = kRiceLayer, .needs = cutlet, .sound = kSoundAdd, .entrance = kSpoonOn},
        .onGive = anim::hopParts({.height = 35, .seconds = 0.18f, .stagger = 0.03f}),
    });
    add(Topping{
        .identity = kEggBowl,
        .item = kEgg,
        .slot = {{819, 321}, 9},
        .look = {"T24_Egg1.png", {{"T24_Egg%d.png", 2, 4}}},
        .gives = {.onto = plates, .layer = kEggLayer, .needs = cutlet, .sound = kSoundCream, .entrance = kSpoonOn},
        .onGive = anim::hopParts({.height = 35, .seconds = 0.18f, .stagger = 0.03f}),
    });
}

// The baskets stand on the middle worktop, the makers on the shelf below. As many makers bake as there are empty
// baskets, the first ones first, and each fills the first basket that is empty when it is done.
void T24_Cutlet::setupMuffin() {
    addScenery("T24_MuffinWorktop.png", kMuffinBoard, 1);
    auto& baskets = add(Containers{
        .firstIdentity = kBaskets,
        .capacityOf = kMuffinMaker,
        .slots = {{{529, 296}, 12}, {{613, 297}, 11}, {{568, 341}, 10}},
        .look = {.picture = "T24_MuffinBasket1.png", .parts = kMuffinBasketParts},
        .dishes = {{kMuffin, {kMuffinLayer}}},
        // A tap on any of them serves the first that is full, and a double tap throws nothing away.
        .servesFirstReady = true,
        .resetSound = "PICK 3_COMMON.mp3",
    });
    for (Station* basket : baskets.stations()) {
        const int index = basket->getIndex();
        add(Machine{
            .identity = kMuffinMakers + index,
            .item = kMuffinMaker,
            .slot = {.at = {kMakerX[index], kMakerY}, .z = 3, .bar = Vec2{kMakerX[index], kMakerY} + kMakerBar[index]},
            .look = {.picture = "T24_MuffinMaker1.png", .dress = dressMuffinMaker},
            .startsBy = StartsBy::Itself,
            .hintTime = kHintHalfTime,
            .turn = index,
            .gives = {.onto = baskets, .layer = kMuffinLayer, .sound = kSoundCream, .entrance = kMuffinIn},
            .sound = "FIRE BBQ_TRUCK 20.mp3",
            .onStart = bakeMuffin,
            .onFinish = restMuffinMaker,
        });
    }
    // A warm breath rises off the middle of the row of makers from the start.
    constexpr Vec2 kMakersTop{568, 88};
    decor::addParticles(playLayer(), "KQ2T24_MuffinParticle.plist", kMakersTop, 3);
}

// A tap of the juice machine pours into each glass below it, by itself, whenever that glass is empty.
void T24_Cutlet::setupJuice() {
    addScenery("T24_JuiceMachine.png", {kGlassX[1], 76}, 2);
    std::vector<Slot> places;
    for (float x : kGlassX) places.push_back({{x, kGlassY}, 5});
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kJuiceMachine,
        .slots = places,
        .look = {.picture = "T24_JuiceGlass1.png", .parts = kGlassParts, .dress = dressGlass},
        .dishes = {{kOrangeJuice, {kJuiceLayer}}},
        // A tap on any of them serves the first that is full, and a double tap throws nothing away.
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    for (Station* glass : glasses.stations()) {
        const int index = glass->getIndex();
        add(Machine{
            .identity = kJuiceTaps + index,
            .item = kJuiceMachine,
            .slot = {.at = {kGlassX[index] + kTapBeside[index], kTapY},
                     .z = 2,
                     .bar = Vec2{kGlassX[index] + kTapBeside[index], kTapY} + kTapBar[index],
                     .barScale = 1},
            .look = {.picture = "T24_JuiceTap1.png", .dress = dressJuiceMachine},
            .startsBy = StartsBy::Itself,
            .gives = {.onto = glasses, .layer = kJuiceLayer, .slot = index, .onArrive = dropSlice},
            .sound = "DRINK POUR_TRUCK 1.mp3",
            .soundAt = {.share = 0.15f},
            .soundShare = 0.8f,
            .onStart = pourJuice,
            .onFilling = fillGlass,
            .onFinish = anim::restMachine,
        });
    }
}
