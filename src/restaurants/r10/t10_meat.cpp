#include "restaurants/r10/t10_meat.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r10/t10_cfg.h"
#include "restaurants/r10/t10_looks.h"

using namespace engine;
using namespace r10;

namespace {

enum Identity : int {
    kFaludaMixer = 4,
    kGlasses = 5,
    kBreadBoard = 8,
    kEggBowl = 9,
    kChutneyBowl = 10,
    kToasters = 11,
    kSandwichPlates = 14,
    kChopTray = 17,
    kSageBoard = 18,
    kPineappleTray = 19,
    kPans = 20,
    kMeatPlates = 23,
    kAppleMaker = 26,
    kGemBowl = 27,
    kApplePlates = 28,
};

constexpr Vec2 kOnItsFoot{0.5, 0};

// The pieces of a layer fall onto the plate, `stagger` seconds apart.
constexpr Entrance falling(float stagger = 0) {
    return {.from = {0, 30}, .seconds = 0.1f, .stagger = stagger};
}

KitchenStyle describeKitchen() {
    constexpr Vec2 kAboveFoot{0, 60};
    const Tutorial steak{kSteak,
                         {{.tap = kChopTray,
                           .scale = 0.8f,
                           .seat = 0,
                           .bubble = 0,
                           .text = phrase("Customer wants a Pork Steaks . Let's get cooking!")},
                          {.wait = kPans, .ring = false},
                          {.tap = kPans},
                          {.tap = kMeatPlates, .scale = 0.8f, .bubble = 0},
                          {.tap = kGlasses,
                           .scale = 0.8f,
                           .offset = kAboveFoot,
                           .seat = 1,
                           .bubble = 1,
                           .text = phrase("Customer wants a Christmas Smoothie!")}}};
    const Tutorial sandwich{kSandwich,
                            {{.tap = kBreadBoard,
                              .scale = 0.8f,
                              .seat = 1,
                              .bubble = 1,
                              .text = phrase("Customer wants a Christmas Bento Lamon. Let's get cooking!")},
                             {.wait = kToasters, .offset = kAboveFoot, .ring = false},
                             {.tap = kToasters, .offset = kAboveFoot},
                             {.tap = kSandwichPlates, .scale = 0.8f, .bubble = 1}}};
    return {.truck = r10::kTruck,
            .tapOrder = {kGlasses, kEggBowl, kChutneyBowl, kToasters, kSandwichPlates, kBreadBoard, kAppleMaker,
                         kGemBowl, kApplePlates, kChopTray, kSageBoard, kPineappleTray, kPans, kMeatPlates},
            .presented = {kEggBowl, kChutneyBowl, kGemBowl, kSageBoard, kPineappleTray},
            .tutorials = {steak, sandwich},
            .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false, .backRowBeforeTheLip = true}};
}

}  // namespace

T10_Meat::T10_Meat() : Kitchen(describeKitchen()) {}

void T10_Meat::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kSmoothie)) setUpFaluda();
    if (isUnlocked(kSandwich)) setUpSandwich();
    if (isUnlocked(kApple)) setUpApple();
    setUpMeat();
}

void T10_Meat::setUpFaluda() {
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kBlender,
        .slots = {{{97, 147}, 3, 1, Vec2{70, 208}},
                  {{133, 215}, 2, 0.95f, Vec2{96, 287}},
                  {{170, 275}, 1, 0.9f, Vec2{128, 351}}},
        .look = {.picture = "T10_FaludaGlass0.png", .parts = kGlassParts, .anchor = kOnItsFoot},
        .dishes = {{kSmoothie, {kSmoothieLayer}}},
        .servesFirstReady = true,
    });
    add(Machine{
        .identity = kFaludaMixer,
        .item = kBlender,
        .slot = {{77, -8}, 4},
        .look = {.picture = "T10_FaludaMixer0.png", .parts = kMixerParts, .anchor = kOnItsFoot},
        .startsBy = StartsBy::Itself,
        .timerPerSlot = true,
        .gives = {.onto = glasses, .layer = kSmoothieLayer, .sound = kSoundAdd, .onArrive = fillGlass},
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .soundAgainEvery = 5,
        .onStart = faludaMixerProcess,
        .onFinish = anim::restMachine,
    });
}

void T10_Meat::setUpSandwich() {
    auto& plates = add(Containers{
        .firstIdentity = kSandwichPlates,
        .capacityOf = kSandwichPlate,
        .slots = {{{525, 161}, 3}, {{533, 245}, 2, 0.9f}, {{536, 322}, 1, 0.8f}},
        .look = {.picture = "T10_SandwichPlate0.png", .parts = kSandwichPlateParts},
        .dishes = {{kSandwich, {kSandwichLayer}},
                   {kEggSandwich, {kSandwichLayer, kEggLayer}},
                   {kChutneySandwich, {kSandwichLayer, kChutneyLayer}},
                   {kFullSandwich, {kSandwichLayer, kEggLayer, kChutneyLayer}}},
    });
    auto& toasters = add(Cookers{
        .firstIdentity = kToasters,
        .item = kGriller,
        .slots = {{{250, 111}, 3, 1, Vec2{187, 201}},
                  {{279, 199}, 2, 0.9f, Vec2{216, 279}},
                  {{305, 279}, 1, 0.8f, Vec2{250, 350}}},
        .look = {.picture = "T10_SandwichToaster0.png", .dress = dressToaster, .anchor = kOnItsFoot},
        .gives = {.onto = plates, .layer = kSandwichLayer, .sound = kSoundAdd, .entrance = falling()},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .soundAt = {.share = 0.05f},  // Once the lever is down.
        .onStart = sandwichToasterProcess,
        .onReady = popToast,
        .onBurning = scorchToast,
        .onBurnt = charToast,
        .onReset = releaseLever,
    });
    add(Source{
        .identity = kBreadBoard,
        .slot = {{278, 73}, 4},
        .look = {"T10_SandwichBread0.png", {{"T10_SandwichBread%d.png", 1, 7}}},
        .gives = {toasters},
        .onGive = anim::pulseAndHop(0.05f),
    });
    add(Topping{
        .identity = kEggBowl,
        .item = kEgg,
        .slot = {{376, 176}, 4},
        .look = {"T10_SandwichEgg0.png", {{"T10_SandwichEgg%d.png", 1, 1}}},
        .gives = {.onto = plates, .layer = kEggLayer, .sound = kSoundAdd, .entrance = falling()},
        .onGive = anim::pulseAndHop(0.1f),
    });
    add(Topping{
        .identity = kChutneyBowl,
        .item = kChutney,
        .slot = {{407, 300}, 2},
        .look = {"T10_SandwichSauce0.png", {{"T10_SandwichSauce%d.png", 1, 4}}},
        .gives = {.onto = plates,
                  .layer = kChutneyLayer,
                  .sound = kSoundCream,
                  .entrance = falling(0.1f),
                  .onArrive = spreadChutney},
        .onGive = anim::pulseAndHop(0.1f),
    });
}

void T10_Meat::setUpApple() {
    auto& plates = add(Containers{
        .firstIdentity = kApplePlates,
        .capacityOf = kAppleMachine,
        .slots = {{{666, 173}, 3}, {{656, 258}, 2, 0.9f}, {{647, 336}, 1, 0.8f}},
        .look = {.picture = "T10_ApplePlate0.png", .dress = dressApplePlate},
        .dishes = {{kApple, {kAppleLayer}}, {kGemApple, {kAppleLayer, kGemLayer}}},
    });
    add(Machine{
        .identity = kAppleMaker,
        .item = kAppleMachine,
        .slot = {.at = {648, 45}, .z = 4, .bar = Vec2{595, 87}},
        .look = {.picture = "T10_AppleMaker0.png", .dress = dressAppleMaker},
        .gives = {.onto = plates,
                  .layer = kAppleLayer,
                  .sound = "PICK 4_COMMON.mp3",
                  .soundOnce = true,
                  .entrance = {.scale = {0, 0}, .seconds = 0.2f, .ease = Ease::BackInOut, .stagger = 0.1f}},
        .onStart = appleProcess,
        .onFinish = stopDipping,
    });
    add(Topping{
        .identity = kGemBowl,
        .item = kGems,
        .slot = {{508, 41}, 4},
        .look = {"T10_AppleToppingStorage0.png", {{"T10_AppleToppingStorage%d.png", 1, 5}}},
        .gives = {.onto = plates, .layer = kGemLayer, .sound = kSoundAdd, .entrance = falling(0.1f)},
        // The back row of gems lies still while the rows before it hop.
        .onGive = anim::pulseAndHop(0.1f, 1),
    });
}

void T10_Meat::setUpMeat() {
    auto& plates = add(Containers{
        .firstIdentity = kMeatPlates,
        .capacityOf = kSteakPlate,
        .slots = {{{831, 157}, 3}, {{806, 241}, 2, 0.9f}, {{782, 318}, 1, 0.8f}},
        .look = {.picture = "T10_MeatPlate0.png", .parts = kMeatPlateParts},
        .dishes = {{kSteak, {kSteakLayer}},
                   {kSageSteak, {kSteakLayer, kSageLayer}},
                   {kPineappleSteak, {kSteakLayer, kPineappleLayer}},
                   {kFullSteak, {kSteakLayer, kSageLayer, kPineappleLayer}}},
    });
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kPan,
        .slots = {{{1012, 175}, 3, 1, Vec2{1076, 213}},
                  {{963, 253}, 2, 0.9f, Vec2{1028, 291}},
                  {{925, 328}, 1, 0.8f, Vec2{991, 347}}},
        .look = {.picture = "T10_MeatPan0.png", .dress = dressPan},
        .gives = {.onto = plates, .layer = kSteakLayer, .sound = kSoundAdd, .entrance = falling()},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .onStart = meatPanProcess,
        .onReady = stopFrying,
        .onBurning = burnMeat,
    });
    add(Source{
        .identity = kChopTray,
        .slot = {{1064, 51}, 4},
        .look = {"T10_MeatRawStorage0.png", {{"T10_MeatRawStorage%d.png", 1, 2}}},
        .gives = {pans},
        .onGive = anim::pulseAndHop(0.05f),
    });
    add(Topping{
        .identity = kSageBoard,
        .item = kSage,
        .slot = {{923, 39}, 4},
        .look = {"T10_MeatVeg0.png", {{"T10_MeatVeg%d.png", 1, 2}}},
        .gives = {.onto = plates, .layer = kSageLayer, .sound = kSoundAdd, .onArrive = scatter(kSageLayer, 0.01f)},
        .onGive = anim::pulseAndHop(0.05f),
    });
    add(Topping{
        .identity = kPineappleTray,
        .item = kPineapple,
        .slot = {{798, 47}, 4},
        .look = {"T10_MeatPineapple0.png", {{"T10_MeatPineapple%d.png", 1, 12}}},
        .gives =
            {.onto = plates, .layer = kPineappleLayer, .sound = kSoundAdd, .onArrive = scatter(kPineappleLayer, 0.03f)},
        .onGive = anim::pulseAndHop(0.03f),
    });
}
