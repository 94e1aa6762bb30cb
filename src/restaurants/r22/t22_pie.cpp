#include "restaurants/r22/t22_pie.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r22/t22_cfg.h"
#include "restaurants/r22/t22_looks.h"

using namespace engine;
using namespace r22;

namespace {

enum Identity : int {
    kOvens = 4,
    kPiePlates = 7,
    kJamMakerPot = 10,
    kRawPies = 11,
    kPot = 12,
    kBowls = 13,
    kPancakePan = 16,
    kPancakePlates = 17,
    kChocolatePan = 20,
    kChocolateCups = 21,
    kKiwiBowl = 24,
    kStrawberryBowl = 25,
    kFryer = 26,
    kDipBowl = 27,
    kChurrosPlates = 28,
    kMixer = 31,
    kGlasses = 32,
};

// The tutorial's ring is smaller round the crowded pie corner than round the pans and the pot.
constexpr float kPieRing = 0.7f;
constexpr float kRing = 0.8f;
// The chocolate pan stands by the point near its handle, and trembles about it on the flame.
constexpr Vec2 kChocolatePanHandle{0.55f, 0.15f};
// The mixer stands by a point just above its foot.
constexpr Vec2 kMixerFoot{0.5f, 0.1f};

// The two fruits of the pancake: either goes on the chocolate, and never both.
struct Fruit {
    int identity;
    int layer;
    int other;
    Vec2 at;
    int z;
    const char* bowl;
    // Numbered from 2 to `last`.
    const char* pieces;
    int last;
    float stagger;
};
constexpr Fruit kFruits[] = {
    {kKiwiBowl, kKiwiLayer, kStrawberryLayer, {461, 253}, 8, "T22_Kiwi1.png", "T22_Kiwi%d.png", 6, 0.025f},
    {kStrawberryBowl,
     kStrawberryLayer,
     kKiwiLayer,
     {462, 339},
     7,
     "T22_Strawberry1.png",
     "T22_Strawberry%d.png",
     8,
     0.019f},
};

KitchenStyle describeKitchen() {
    return {.truck = r22::kTruck,
            .tapOrder = {kGlasses, kFryer, kChurrosPlates, kDipBowl, kPot, kBowls, kRawPies, kOvens, kPiePlates,
                         kJamMakerPot, kPancakePlates, kChocolatePan, kChocolateCups, kKiwiBowl, kStrawberryBowl,
                         kPancakePan},
            .presented = {kDipBowl, kFryer, kChocolatePan, kKiwiBowl, kStrawberryBowl},
            .tutorials = {{kPie,
                           {{.tap = kRawPies,
                             .scale = kPieRing,
                             .seat = 2,
                             .bubble = 2,
                             .text = phrase("Customer wants a Pie. Let's get cooking!")},
                            {.wait = kOvens, .scale = kPieRing, .ring = false},
                            {.tap = kOvens, .scale = kPieRing},
                            {.tap = kJamMakerPot, .scale = kPieRing},
                            {.wait = kJamMakerPot, .scale = kPieRing, .ring = false},
                            {.tap = kJamMakerPot, .scale = kPieRing},
                            {.tap = kPiePlates, .scale = kPieRing},
                            {.tap = kGlasses,
                             .scale = kPieRing,
                             .seat = 3,
                             .bubble = 3,
                             .text = phrase("Customer wants a Chocolate Shake!")}}},
                          {kPlainPancake,
                           {{.tap = kPancakePan,
                             .scale = kRing,
                             .seat = 1,
                             .bubble = 1,
                             .text = phrase("Customer wants a Pancake. Let's get cooking!")},
                            {.wait = kPancakePan, .scale = kRing, .ring = false},
                            {.tap = kPancakePan, .scale = kRing},
                            {.tap = kPancakePlates, .scale = kRing, .bubble = 1}}},
                          {kSoup,
                           {{.tap = kPot,
                             .scale = kRing,
                             .seat = 1,
                             .bubble = 1,
                             .text = phrase("Customer wants a Soup. Let's get cooking!")},
                            {.wait = kPot, .scale = kRing, .ring = false},
                            {.tap = kBowls, .scale = kRing, .bubble = 1}}}},
            .counter = {.stationsOnWorktops = true}};
}

}  // namespace

T22_Pie::T22_Pie() : Kitchen(describeKitchen()) {}

void T22_Pie::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kSoup)) setupSoup();
    if (isUnlocked(kChurros)) setupChurros();
    if (isUnlocked(kPlainPancake)) setupPancake();
    if (isUnlocked(kPie)) setupPie();
    if (isUnlocked(kChocolateShake)) setupShake();
}

// The pot fills every empty bowl; soup that finds none is lost.
void T22_Pie::setupSoup() {
    addSoupTop(*this);
    auto& bowls = add(Containers{
        .firstIdentity = kBowls,
        .capacityOf = kSoupPot,
        .slots = {{{152, 190}, 9}, {{198, 273}, 8, 0.9f}, {{237, 345}, 7, 0.8f}},
        .look = {.picture = "T22_SoupBowl1.png", .parts = kBowlParts},
        .dishes = {{kSoup, {kSoupLayer}}},
        .throwable = false,
        .resetSound = "PICK 7_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    add(Machine{
        .identity = kPot,
        .item = kSoupPot,
        .slot = {.at = {103, 59}, .z = 15, .bar = Vec2{182, 80}},
        .look = {.picture = "T22_SoupPot1.png", .dress = dressSoupPot},
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = bowls, .layer = kSoupLayer, .entrance = kSoupIn},
        .sound = "SOUP BOIL_TRUCK 13.mp3",
        .onStart = boilSoup,
        .onFinish = anim::restMachine,
    });
}

// A tap on the fryer fries churros for every empty plate; dip only on churros.
void T22_Pie::setupChurros() {
    addChurrosTop(*this);
    auto& plates = add(Containers{
        .firstIdentity = kChurrosPlates,
        .capacityOf = kChurrosFryer,
        .slots = {{{271, 164}, 10}, {{324, 230}, 9, 0.88f}, {{316, 298}, 8, 0.82f}},
        .look = {.picture = "T22_ChurrosPlate1.png", .parts = kChurrosPlateParts},
        .dishes = {{kChurros, {kChurrosLayer}}, {kChurrosDip, {kChurrosLayer, kDipLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    add(Machine{
        .identity = kFryer,
        .item = kChurrosFryer,
        .slot = {.at = {313, 53}, .z = 14, .bar = Vec2{345, 37}},
        .look = {.picture = "T22_Fryer1.png", .dress = dressFryer},
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kChurrosLayer, .entrance = kChurrosIn},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fry,
        .onFinish = restFryer,
    });
    add(Topping{
        .identity = kDipBowl,
        .item = kDip,
        .slot = {{370, 350}, 5},
        .look = {"T22_Dip1.png", {{"T22_Dip%d.png", 2, 3}}},
        .gives =
            {.onto = plates, .layer = kDipLayer, .needs = {kChurrosLayer}, .sound = kSoundCream, .entrance = kCrustIn},
        .onGive = anim::hopParts({.height = 35, .seconds = 0.18f, .stagger = 0.005f}),
    });
}

// The pan lays a pancake on as many empty plates as its upgrade level; the chocolate pan fills the cups by itself, a
// cup pours on a pancake, and one fruit goes on the chocolate.
void T22_Pie::setupPancake() {
    addPancakeTop(*this);
    const Layers chocolate{kPancakeLayer, kChocolateLayer};
    auto& plates = add(Containers{
        .firstIdentity = kPancakePlates,
        .capacityOf = kPancakePlate,
        .slots = {{{585, 166}, 11}, {{585, 256}, 10, 0.9f}, {{581, 337}, 9, 0.8f}},
        .look = {.picture = "T22_PancakePlate1.png", .parts = kPancakePlateParts},
        .dishes = {{kPlainPancake, {kPancakeLayer}},
                   {kPancakeChocolate, chocolate},
                   {kPancakeStrawberry, {kPancakeLayer, kChocolateLayer, kStrawberryLayer}},
                   {kPancakeKiwi, {kPancakeLayer, kChocolateLayer, kKiwiLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    add(Cookers{
        .firstIdentity = kPancakePan,
        .item = kPancakeMaker,
        .slots = {{.at = {619, 61}, .z = 15, .bar = Vec2{570, 36}}},
        // The pan's canvas runs on past its grip and under its round bottom; it stands and squashes by the middle of
        // the pan itself.
        .look = {"T22_PancakePan1.png", kPancakePanParts, dressPancakePan, {65.0f / 156, 54.0f / 92}},
        .startsBy = StartsBy::Tap,
        .hintTime = kHintHalfTime,
        .portionPerLevel = true,
        .gives = {.onto = plates,
                  .layer = kPancakeLayer,
                  .sound = kSoundAdd,
                  .entrance = kSlideIn,
                  .onArrive = shadePancake},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .onStart = cookPancake,
        .onBurning = anim::scorchHalf,
    });
    if (!isUnlocked(kPancakeChocolate)) return;

    Node& tray = addCupTray(*this);
    auto& cups = add(Stock{
        .firstIdentity = kChocolateCups,
        .capacityOf = kChocolateMaker,
        .slots = {{.at = kCupsOnTray[0], .z = 2, .parent = &tray},
                  {.at = kCupsOnTray[1], .z = 3, .parent = &tray},
                  {.at = kCupsOnTray[2], .z = 4, .parent = &tray}},
        .look = {.picture = "T22_ChocolateCup1.png", .parts = kCupParts},
        .gives = {.onto = plates,
                  .layer = kChocolateLayer,
                  .needs = {kPancakeLayer},
                  .sound = kSoundCream,
                  .entrance = kChocolateIn},
        .resetSound = "PICK 5_COMMON.mp3",
        .onGive = hopCups,
    });
    add(Machine{
        .identity = kChocolatePan,
        .item = kChocolateMaker,
        // This bar and the jam maker's stand high enough to stay on the screen as they spring up.
        .slot = {.at = {478, 32}, .z = 15, .bar = Vec2{428, 35}},
        .look = {.picture = "T22_ChocolatePan1.png",
                 .dress = dressChocolatePan,
                 .anchor = kChocolatePanHandle,
                 .tapEffect = false},
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = cups, .onArrive = fillCup},
        .sound = "CHOCOLATE BOIL_TRUCK 6.mp3",
        .onStart = meltChocolate,
        .onFinish = restChocolatePan,
    });
    for (const Fruit& fruit : kFruits) {
        add(Topping{
            .identity = fruit.identity,
            .item = kFruit,
            .slot = {fruit.at, fruit.z},
            .look = {fruit.bowl, {{fruit.pieces, 2, fruit.last}}},
            .gives = {.onto = plates,
                      .layer = fruit.layer,
                      .needs = chocolate,
                      .excludes = {fruit.other},
                      .sound = kSoundAdd,
                      .entrance = kFruitIn},
            .onGive = anim::hopParts({.height = 35, .seconds = 0.18f, .stagger = fruit.stagger}),
        });
    }
}

// A raw pie goes into the first free oven; a baked one onto an empty plate as its crust, and the jam maker spreads as
// many crusts as its upgrade level.
void T22_Pie::setupPie() {
    addPieTop(*this);
    auto& plates = add(Containers{
        .firstIdentity = kPiePlates,
        .capacityOf = kPiePlate,
        .slots = {{{736, 165}, 12}, {{720, 257}, 11, 0.9f}, {{703, 340}, 10, 0.8f}},
        .look = {.picture = "T22_PiePlate1.png", .parts = kPiePlateParts},
        .dishes = {{kPie, {kCrustLayer, kJamLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    auto& ovens = add(Cookers{
        .firstIdentity = kOvens,
        .item = kPieOven,
        // The back oven stands 7 points over its row's line, where it clears the middle one's roof. Each oven draws
        // over the one behind it, which also keeps the busiest frame to as few draw calls as before.
        .slots = {{.at = {892, 167}, .z = 5, .bar = Vec2{829, 196}},
                  {.at = {862, 250}, .z = 4, .scale = 0.9f, .bar = Vec2{807, 274}, .barScale = 0.9f},
                  {.at = {838, 322}, .z = 3, .scale = 0.77f, .bar = Vec2{787, 345}, .barScale = 0.8f}},
        .look = {.picture = "T22_Oven1.png",
                 .parts = kOvenParts,
                 .dress = dressOven,
                 .lock = {.picture = "T22_OvenDoorLock%d.png", .at = {{753, 117}}, .z = {7}}},
        .gives = {.onto = plates, .layer = kCrustLayer, .sound = kSoundAdd, .entrance = kCrustIn},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .startSound = "OVEN DOOR_TRUCK 2.mp3",
        .onStart = bakePie,
        .onReady = ovenDone,
        .onBurning = anim::scorchHalf,
    });
    add(Cookers{
        .firstIdentity = kJamMakerPot,
        .item = kJamMaker,
        // Under the raw pies' tray and the pans, where it costs the busiest frame no draw call more.
        .slots = {{.at = {780, 72}, .z = 13, .bar = Vec2{732, 35}}},
        .look = {"T22_JamMaker1.png", kJamMakerParts, dressJamMaker},
        .startsBy = StartsBy::Tap,
        .hintTime = kHintHalfTime,
        .portionPerLevel = true,
        .gives = {.onto = plates, .layer = kJamLayer, .needs = {kCrustLayer}, .sound = kSoundCream, .entrance = kJamIn},
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .onStart = stirJam,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kRawPies,
        .item = kPieRaw,
        .slot = {{890, 48}, 14},
        .look = {"T22_PieRaw1.png", {{"T22_PieRaw2.png"}}},
        // The pies wait on their tray as one goes in: only the oven shows it.
        .gives = {.onto = ovens},
    });
}

// The mixer runs by itself whenever a glass is empty, and as it stops every empty glass takes a shake at once; it
// pours nothing while it runs. A tap on any glass serves the first that is full.
void T22_Pie::setupShake() {
    addShakeTop(*this);
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kShakeMixer,
        .slots = {{{1023, 202}, 5}, {{981, 276}, 4, 0.9f}, {{941, 340}, 3, 0.8f}},
        .look = {.picture = "T22_Glass1.png", .parts = kGlassParts},
        .dishes = {{kChocolateShake, {kShakeLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    add(Machine{
        .identity = kMixer,
        .item = kShakeMixer,
        .slot = {.at = {1046, 20}, .z = 15, .bar = Vec2{1062, 40}},
        .look = {.picture = "T22_Mixer1.png", .dress = dressMixer, .anchor = kMixerFoot},
        .startsBy = StartsBy::Itself,
        // The shake stands full in each glass at once, and the glass's squash carries it.
        .gives = {.onto = glasses, .layer = kShakeLayer, .onArrive = squashGlass},
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .onStart = mix,
        .onFinish = anim::restMachine,
    });
}
