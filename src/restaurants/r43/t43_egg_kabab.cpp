#include "restaurants/r43/t43_egg_kabab.h"

#include <array>
#include <utility>

#include "restaurants/kit/animations.h"
#include "restaurants/r43/t43_cfg.h"
#include "restaurants/r43/t43_looks.h"

using namespace engine;
using namespace r43;

namespace {

enum Identity : int {
    kNoodleBasket = 4,
    kMeatTray = 5,
    kSausageBoard = 6,
    kCookers = 7,
    kNoodlePlates = 10,
    kEggPanSlot = 13,
    kTikkiPanSlot = 14,
    kEggTray = 15,
    kTikkiTray = 16,
    kLemonBowl = 17,
    kTomatoBowl = 18,
    kBeansBowl = 19,
    kComboPlate = 20,
    kCakeStand = 21,
    kPastryPlates = 22,
    kDrinkPotSlot = 25,
    kGlasses = 26,
    kOrangeBowl = 29,
    kEggPortions = 30,
    kTikkiPortions = 33,
};

constexpr int kFirstPlace = 0;
constexpr int kSecondPlace = 1;
constexpr int kThirdPlace = 2;
// Where a lesson rings the drink glass, the egg tray and the whole cake, from each.
constexpr Vec2 kGlassHint{0, 20};
constexpr Vec2 kEggTrayHint{0, -30};
constexpr Vec2 kCakeHint{25, 0};
constexpr float kRing = 0.8f;
constexpr int kWorktopZ = 1;
// The noodle sources lie flat on their worktops, under every other station.
constexpr int kSourceZ = kWorktopZ + 1;
// The pans rest on the screen's lower edge; the tikki pan's handle stops short of the cake stand.
constexpr Vec2 kEggPanAt{505, 46};
constexpr Vec2 kTikkiPanAt{697, 46};
// Both pans stand on one stove at the front edge, which runs on under the screen.
constexpr Vec2 kEggStoveAt{613, -5};
constexpr int kEggStoveZ = 9;
// The glasses stand in a row that runs back to the left, clear of the screen's right edge, with the drink pot at their
// right, as large as the pastry column beside them allows; each one's small jug pours from over its right rim, clear
// of the glass behind it.
constexpr float kGlassScale = 1.25f;
constexpr float kPotScale = 1.15f;

KitchenStyle describeKitchen() {
    const Tutorial noodle{kNoodle,
                          {{.tap = kNoodleBasket,
                            .scale = kRing,
                            .seat = kSecondPlace,
                            .bubble = kSecondPlace,
                            .text = phrase("Customer wants Noodles. Let's get cooking!")},
                           {.wait = kCookers, .scale = kRing, .ring = false},
                           {.tap = kMeatTray, .scale = kRing},
                           {.wait = kCookers, .scale = kRing, .ring = false},
                           {.tap = kCookers, .scale = kRing},
                           {.tap = kNoodlePlates, .scale = kRing, .bubble = kSecondPlace},
                           {.tap = kGlasses, .scale = kRing, .offset = kGlassHint, .bubble = kSecondPlace},
                           {.tap = kEggPanSlot,
                            .scale = kRing,
                            .seat = kFirstPlace,
                            .bubble = kFirstPlace,
                            .text = phrase("Customer wants an Egg With Lemon. Let's get cooking!")},
                           {.wait = kEggPanSlot, .scale = kRing, .ring = false},
                           {.tap = kEggPanSlot, .scale = kRing, .bubble = kFirstPlace},
                           {.tap = kEggTray, .scale = kRing, .offset = kEggTrayHint},
                           {.tap = kLemonBowl, .scale = kRing},
                           {.tap = kComboPlate, .scale = kRing, .bubble = kFirstPlace}}};
    const Tutorial pastry{kPastry,
                          {{.tap = kCakeStand,
                            .scale = kRing,
                            .offset = kCakeHint,
                            .seat = kThirdPlace,
                            .bubble = kThirdPlace,
                            .text = phrase("Customer wants a Pastry. Let's get cooking!")},
                           {.wait = kCakeStand, .scale = kRing, .offset = kCakeHint, .ring = false},
                           {.tap = kPastryPlates, .scale = kRing, .bubble = kThirdPlace}}};
    return {.truck = r43::kTruck,
            .tapOrder = {kGlasses, kOrangeBowl, kCookers, kNoodlePlates, kNoodleBasket, kMeatTray, kSausageBoard,
                         kEggPanSlot, kTikkiPanSlot, kEggTray, kTikkiTray, kLemonBowl, kComboPlate, kBeansBowl,
                         kTomatoBowl, kPastryPlates, kCakeStand},
            .presented = {kTikkiTray, kBeansBowl, kSausageBoard, kOrangeBowl, kTomatoBowl},
            .tutorials = {noodle, pastry},
            .throwTarget = {1200, 54},
            .burnBar = kCookingRim};
}

// A fried egg pops up onto each free place of its storage in turn, 0.05 s apart: tall, wide and back as it hops 20
// points high; the storage squashes under them.
const Hook kEggPops = anim::popUp({.stagger = 0.05f, .height = 20});

// The eggs lie in the crate, behind its front rim.
constexpr int kEggCrateFrontZ = 20;
const PartRows kEggCrateFront{{"T43_EggStorageFront.png", {.z = kEggCrateFrontZ}}};

// A storage's three pieces, stacked at one place.
Stock portions(int firstIdentity, int capacityOf, Vec2 at, std::array<const char*, 3> pictures) {
    Stock stock{.firstIdentity = firstIdentity, .capacityOf = capacityOf};
    for (int z = 3; const char* picture : pictures) stock.slots.push_back({.at = at, .z = z--, .picture = picture});
    return stock;
}

}  // namespace

T43_EggKabab::T43_EggKabab() : Kitchen(describeKitchen()) {}

void T43_EggKabab::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kNoodle)) setupNoodle();
    if (isUnlocked(kEggLemon)) setupEgg();
    if (isUnlocked(kPastry)) setupPastry();
    if (isUnlocked(kCherryJuice)) setupDrink();
}

// Raw noodles go into the first empty cooker and boil without burning; meat then goes into the first cooker whose
// noodles have boiled, and only that second cooking can burn. The noodles go onto an empty plate, where sausage may
// follow.
void T43_EggKabab::setupNoodle() {
    addScenery("T43_NoodleTop.png", kNoodleTopAt, kWorktopZ);
    const Layers noodle{kNoodleLayer};
    auto& plates = add(Containers{
        .firstIdentity = kNoodlePlates,
        .capacityOf = kNoodlePlate,
        .slots = {{{285, 150}, 10}, {{314, 243}, 9, 0.9f}, {{343, 328}, 8, 0.8f}},
        .look = {.picture = "T43_NoodlePlate1.png", .parts = kNoodlePlateParts},
        .dishes = {{kNoodle, noodle}, {kNoodleSausage, {kNoodleLayer, kSausageLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    auto& cookers = add(Cookers{
        .firstIdentity = kCookers,
        .item = kCooker,
        .slots = {{.at = {122, 167}, .z = 11, .bar = Vec2{63, 210}},
                  {.at = {167, 259}, .z = 10, .scale = 0.9f, .bar = Vec2{110, 298}, .barScale = 0.9f},
                  {.at = {212, 343}, .z = 9, .scale = 0.8f, .bar = Vec2{156, 380}, .barScale = 0.8f}},
        .look = {"T43_Cooker1.png", kCookerParts, dressCooker},
        .hintTime = kHintHalfTime,
        .secondStage = kMeatLayer,
        // A plus beats on the cooker while its boiled noodles wait for the meat, at a pace drawn once.
        .waitingSign = WaitingSign{.at = {82, 74}, .drawnAnew = false},
        .gives = {.onto = plates, .layer = kNoodleLayer, .sound = kSoundAdd, .entrance = kNoodlesIn},
        .sound = "SOUP BOIL_TRUCK 13.mp3",
        .soundAt = kOnceSettled,
        .onStart = boilNoodles,
        .onHalfDone = steamUp,
        .onSecondStage = cookWithMeat,
        .onReady = steamUp,
        // Left in it, the noodles keep their look under the burnt ones that come over the second half.
        .onBurning = [](Station& cooker, float seconds) { anim::scorchFrom(cooker, seconds, 1); },
    });
    const Hook hop = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.01f});
    add(Source{
        .identity = kNoodleBasket,
        .item = kNoodleRaw,
        .slot = {{147, 69}, kSourceZ},
        .look = {"T43_NoodleRaw1.png", {{"T43_NoodleRaw%d.png", 2, 3}}},
        .gives = {cookers},
        .onGive = hop,
    });
    add(Topping{
        .identity = kMeatTray,
        .item = kMeatRaw,
        .slot = {{254, 54}, kSourceZ},
        .look = {"T43_MeatRaw1.png", {{"T43_MeatRaw%d.png", 2, 9}}},
        .gives = {.onto = cookers, .layer = kMeatLayer},
        .onGive = hop,
    });
    add(Topping{
        .identity = kSausageBoard,
        .item = kSausage,
        .slot = {{377, 46}, kSourceZ},
        .look = {"T43_Sausage1.png", {{"T43_Sausage%d.png", 2, 4}}},
        .gives = {.onto = plates,
                  .layer = kSausageLayer,
                  .needs = noodle,
                  .sound = kSoundAdd,
                  .entrance = kSausageIn,
                  .onArrive = anim::twistIn(kSausageLayer)},
        // The sausages stand still on their board as one is taken.
    });
}

// A tap on an empty pan fries an egg or a tikki; a tap on the fried food fills every free place of its storage. From
// the storages an egg goes onto the empty combo plate, and a tikki, lemon and either tomato or beans onto the egg,
// each once; only the ten combinations of the menu are dishes.
void T43_EggKabab::setupEgg() {
    addScenery("T43_EggTop.png", kEggTopAt, kWorktopZ);
    addScenery("T43_EggStove.png", kEggStoveAt, kEggStoveZ);
    const Layers egg{kEggLayer};
    auto& plate = add(Containers{
        .firstIdentity = kComboPlate,
        .slots = {{{572, 267}, 9}},
        .look = {.picture = "T43_ComboPlate1.png", .parts = kComboPlateParts},
        .dishes = {{kEggTomato, {kEggLayer, kTomatoLayer}},
                   {kEggTikkiTomato, {kEggLayer, kTikkiLayer, kTomatoLayer}},
                   {kEggTikkiTomatoLemon, {kEggLayer, kTikkiLayer, kTomatoLayer, kLemonLayer}},
                   {kEggBeans, {kEggLayer, kBeansLayer}},
                   {kEggLemon, {kEggLayer, kLemonLayer}},
                   {kEggBeansLemon, {kEggLayer, kBeansLayer, kLemonLayer}},
                   {kEggTikki, {kEggLayer, kTikkiLayer}},
                   {kEggTikkiLemon, {kEggLayer, kTikkiLayer, kLemonLayer}},
                   {kEggTikkiBeans, {kEggLayer, kTikkiLayer, kBeansLayer}},
                   {kEggTikkiBeansLemon, {kEggLayer, kTikkiLayer, kBeansLayer, kLemonLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
        .onArrive = kComboPlateSquash,
    });

    setupEggPan(plate);
    setupTikkiPan(plate, egg);

    const Hook hop = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.015f});
    add(Topping{
        .identity = kLemonBowl,
        .item = kLemon,
        .slot = {{569, 166}, 11},
        .look = {"T43_Lemon1.png", {{"T43_Lemon%d.png", 2, 9}}},
        .gives = {.onto = plate, .layer = kLemonLayer, .needs = egg, .sound = kSoundAdd, .entrance = kToppingIn},
        .onGive = hop,
    });
    add(Topping{
        .identity = kBeansBowl,
        .item = kBeans,
        .slot = {{487, 346}, 6},
        .look = {"T43_Beans1.png", {{"T43_Beans2.png"}}},
        .gives = {.onto = plate,
                  .layer = kBeansLayer,
                  .needs = egg,
                  .excludes = {kTomatoLayer},
                  .sound = kSoundAdd,
                  .entrance = kToppingIn},
        .onGive = hop,
    });
    add(Topping{
        .identity = kTomatoBowl,
        .item = kTomato,
        .slot = {{667, 343}, 6},
        .look = {"T43_Tomato1.png", {{"T43_Tomato%d.png", 2, 8}}},
        .gives = {.onto = plate,
                  .layer = kTomatoLayer,
                  .needs = egg,
                  .excludes = {kBeansLayer},
                  .sound = kSoundAdd,
                  .entrance = kToppingIn},
        .onGive = hop,
    });
}

void T43_EggKabab::setupEggPan(StationGroup& plate) {
    auto& eggs = add(portions(kEggPortions, kEggPan, kEggsInCrate,
                              {"T43_EggPortion1.png", "T43_EggPortion2.png", "T43_EggPortion3.png"}));
    add(Source{
        .identity = kEggTray,
        .item = kEggStorage,
        .slot = {{440, 222}, 8},
        .look = {"T43_EggStorage1.png", kEggCrateFront},
        .gives = {.onto = plate, .layer = kEggLayer, .sound = kSoundAdd, .entrance = kEggIn},
        .spends = eggs,
        .holdsStock = true,
    });
    add(Cookers{
        .firstIdentity = kEggPanSlot,
        .item = kEggPan,
        .slots = {{.at = kEggPanAt, .z = 12, .bar = Vec2{481, 93}}},
        .look = {.picture = "T43_EggPan1.png", .parts = kEggPanParts, .dress = dressEggPan, .tapEffect = false},
        .startsBy = StartsBy::Tap,
        .hintTime = kHintHalfTime,
        .gives = {.onto = eggs, .toAll = true, .onArrive = kEggPops},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .soundAt = {.share = 0.1f},
        .onStart = fryEgg,
        // Left in it, the food darkens over the second half of its burning time.
        .onBurning = anim::scorchHalf,
    });
}

// Until the tikki comes, its stove stands covered.
void T43_EggKabab::setupTikkiPan(StationGroup& plate, const Layers& egg) {
    if (isUnlocked(kTikkiPan)) {
        Stock rows = portions(kTikkiPortions, kTikkiPan, kTikkisOnLeaf,
                              {"T43_TikkiPortion1.png", "T43_TikkiPortion2.png", "T43_TikkiPortion3.png"});
        rows.look.dress = dressTikkiRow;
        rows.onReset = tikkiRowEmpties;
        auto& tikkis = add(std::move(rows));
        add(Source{
            .identity = kTikkiTray,
            .item = kTikkiStorage,
            .slot = {{698, 217}, 8},
            .look = {"T43_TikkiStorage1.png"},
            .gives = {.onto = plate, .layer = kTikkiLayer, .needs = egg, .sound = kSoundAdd, .entrance = kTikkiIn},
            .spends = tikkis,
            .holdsStock = true,
        });
        add(Cookers{
            .firstIdentity = kTikkiPanSlot,
            .item = kTikkiPan,
            .slots = {{.at = kTikkiPanAt, .z = 12, .bar = Vec2{744, 93}}},
            .look =
                {.picture = "T43_TikkiPan1.png", .parts = kTikkiPanParts, .dress = dressTikkiPan, .tapEffect = false},
            .startsBy = StartsBy::Tap,
            .hintTime = kHintHalfTime,
            .gives = {.onto = tikkis, .toAll = true, .onArrive = tikkiRowFills},
            .sound = "PAN SOFT FRY_TRUCK 4.mp3",
            .onStart = fryTikki,
            .onBurning =
                [](Station& pan, float seconds) {
                    tikkiMayBurn(pan, pan.kitchen().cookSeconds(kTikkiPan, kHintHalfTime), seconds);
                },
            .onReset = drainTikkiPan,
        });
    } else {
        addScenery("T43_TikkiLock.png", kTikkiPanAt, kEggStoveZ);
    }
}

// A tap on the cake cuts it into a slice for every free pastry plate; a cut that finds none is lost.
void T43_EggKabab::setupPastry() {
    addScenery("T43_PastryTop.png", kPastryTopAt, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kPastryPlates,
        .capacityOf = kCake,
        .slots = {{{846, 156}, 9}, {{818, 241}, 8, 0.9f}, {{793, 321}, 7, 0.8f}},
        .look = {.picture = "T43_PastryPlate1.png", .parts = kPastryPlateParts},
        .dishes = {{kPastry, {kSliceLayer}}},
        .resetSound = "PICK 7_COMMON.mp3",
    });
    add(Machine{
        .identity = kCakeStand,
        .item = kCake,
        .slot = {.at = {837, 54}, .z = 11, .bar = Vec2{914, 93}},
        .look = {.picture = "T43_Cake1.png", .parts = kCakeParts},
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kSliceLayer, .onArrive = sliceLands},
        .sound = "CAKE CUT_W6_T22.mp3",
        .onStart = cutCake,
        .onFinish = anim::restMachine,
    });
}

// The drink pot stands by while each empty glass fills by itself from a small jug of its own, at the start and again
// after its serve, every glass on a timer of its own; a tap on any glass serves the first full one, and a glass is
// never thrown away.
// Orange goes on the first full glass that has none.
void T43_EggKabab::setupDrink() {
    addScenery("T43_DrinkTop.png", kDrinkTopAt, kWorktopZ);
    auto& glasses = add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kDrinkPot,
                .slots = {{{1009, 195}, 11, kGlassScale},
                          {{956, 240}, 10, 0.9f * kGlassScale},
                          {{903, 281}, 9, 0.8f * kGlassScale}},
                .look = {.picture = "T43_Glass1.png", .parts = kGlassParts, .dress = dressGlass},
                .dishes = {{kCherryJuice, {kJuiceLayer}}, {kOrangeJuice, {kJuiceLayer, kOrangeLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
            },
        .jug =
            {
                .identity = kDrinkPotSlot,
                .item = kDrinkPot,
                .slot = {.at = {1070, 290}, .z = 5, .scale = kPotScale},
                .look = {.picture = "T43_DrinkPot1.png", .dress = dressDrinkPot},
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
    add(Topping{
        .identity = kOrangeBowl,
        .item = kOrange,
        .slot = {{1028, 54}, 13},
        .look = {"T43_Orange1.png", {{"T43_Orange%d.png", 2, 7}}},
        .gives =
            {.onto = glasses, .layer = kOrangeLayer, .needs = {kJuiceLayer}, .sound = kSoundAdd, .entrance = kOrangeIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.03f}),
    });
}
