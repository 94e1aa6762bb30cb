#include "restaurants/r41/t41_bbq_noodle.h"

#include <algorithm>
#include <array>
#include <vector>

#include "restaurants/kit/animations.h"
#include "restaurants/r41/t41_cfg.h"
#include "restaurants/r41/t41_fruit_delivery.h"
#include "restaurants/r41/t41_looks.h"

using namespace engine;
using namespace r41;

namespace {

enum Identity : int {
    kBasket = 4,
    kJuicerStation = 5,
    kGlasses = 6,
    kHolding = 9,
    kBell = 12,
    kOvenStation = 13,
    kRiceCookerStation = 14,
    kMeatTray = 15,
    kFishTray = 16,
    kChipsBowl = 17,
    kRiceTray = 18,
    kComboPlate = 19,
    kVegGrillStation = 20,
    kBbqGrillStation = 21,
    kVegTray = 22,
    kBbqTray = 23,
    kBoiler = 24,
    kNoodlePlates = 25,
    // The portions that stand on the trays and in the basket.
    kFruitPortions = 30,
    kBbqPortions = 40,
    kVegPortions = 43,
    kMeatPortions = 46,
    kFishPortions = 49,
    kRicePortions = 52,
};

// A full load of fruit serves this many juicings, whatever the fruit's level.
constexpr int kFruitPerLoad = 9;
// Thirteen fruits lie in a full basket: the places that the first, third, fourth and fifth juicings take from hold a
// second fruit on the first, a little up and to the right of it, and those juicings take both.
constexpr std::array kTwoFruitPlaces{0, 2, 3, 4};
constexpr Vec2 kSecondFruitAt{5, 9};
// From the tap on the bell: the deer has unloaded the fruit (a second's walk in, a second's slide of the box and a
// second's wait), and it has walked off again (a second's linger and four seconds' walk).
constexpr float kUnloadSeconds = 3.0f;
constexpr float kAwaySeconds = 8.0f;
constexpr float kRing = 0.8f;
// The boiler stands between the veg and barbecue trays, over the gap between the grills; at this size its pot and
// handles clear both trays.
constexpr float kBoilerScale = 0.78f;

KitchenStyle describeKitchen() {
    return {.truck = r41::kTruck,
            .tapOrder = {kOvenStation, kRiceCookerStation, kMeatTray, kFishTray, kChipsBowl, kRiceTray, kComboPlate,
                         kVegGrillStation, kBbqGrillStation, kVegTray, kBbqTray, kBoiler, kNoodlePlates, kBasket,
                         kGlasses, kHolding, kBell},
            .presented = {kChipsBowl, kRiceTray, kVegTray},
            .tutorials = {{kNoodleBbq,
                           {{.tap = kBoiler,
                             .scale = kRing,
                             .seat = 1,
                             .bubble = 1,
                             .text = phrase("Customer wants a Noodle With BBQ. Let's get cooking!")},
                            {.wait = kBoiler, .scale = kRing},
                            {.tap = kBoiler, .scale = kRing},
                            {.tap = kBbqGrillStation, .scale = kRing},
                            {.wait = kBbqGrillStation, .scale = kRing},
                            {.tap = kBbqGrillStation, .scale = kRing},
                            {.tap = kBbqTray, .scale = kRing},
                            {.tap = kNoodlePlates, .scale = kRing},
                            {.tap = kBasket, .scale = kRing},
                            {.wait = kJuicerStation, .at = kGlasses, .scale = kRing},
                            {.tap = kGlasses, .scale = kRing}}},
                          {kMeat,
                           {{.tap = kOvenStation,
                             .scale = kRing,
                             .seat = 0,
                             .bubble = 0,
                             .text = phrase("Customer wants a Meat. Let's get cooking!")},
                            {.wait = kOvenStation, .scale = kRing},
                            {.tap = kMeatTray, .scale = kRing},
                            {.tap = kComboPlate, .scale = kRing},
                            {.tap = kFishTray, .scale = kRing},
                            {.tap = kComboPlate, .scale = kRing}}}},
            .throwTarget = {1200, 54},
            .burnBar = kCookingRim};
}

std::vector<Slot> row(Vec2 from, Vec2 step, int count, int z, int zStep = 0) {
    std::vector<Slot> slots;
    for (int k = 0; k < count; ++k) slots.push_back({{from.x + step.x * k, from.y + step.y * k}, z + zStep * k});
    return slots;
}

// The fruit lies in the basket in two rows, the back row higher.
std::vector<Slot> fruitInBasket() {
    std::vector<Slot> slots;
    for (int k = 0; k < kFruitPerLoad; ++k) {
        const bool back = k % 2 == 1;
        slots.push_back({{18.f + 8.f * static_cast<float>(k), back ? 52.f : 40.f}, back ? 1 : 3});
    }
    return slots;
}

// A grill whose batch fills every free portion of its tray, from which a tap tops a plate of noodles.
struct Grill {
    int grillIdentity;
    int item;
    int trayIdentity;
    int portionsIdentity;
    int storageItem;
    int layer;
    Vec2 grillAt;
    int grillZ;
    Vec2 barAt;
    Vec2 trayAt;
    int trayZ;
    const char* grillPicture;
    const PartRows& grillParts;
    const char* trayPicture;
    const char* portion;
    void (*dress)(Station&);
    // The depth of the tray's first portion and the step to each next one: each barbecue skewer lies over the one to
    // its right, each heap of vegetables under it.
    int portionZ;
    int portionZStep;
};
// clang-format off
const Grill kGrills[] = {
    {kBbqGrillStation, kBbqGrill, kBbqTray, kBbqPortions, kBbqStorage, kBbqLayer, {395, 58}, 2, {342, 104}, {398, 190}, 10,
     "T41_BbqGrill1.png", kBbqGrillParts, "T41_BbqTray1.png", "T41_BbqTray2.png", dressBbqGrill, 4, -1},
    {kVegGrillStation, kVegGrill, kVegTray, kVegPortions, kVegStorage, kVegLayer, {85, 52}, 5, {85, 116}, {116, 196}, 5,
     "T41_VegGrill1.png", kVegGrillParts, "T41_VegTray1.png", "T41_VegTray2.png", dressVegGrill, 2, 0},
};
// clang-format on

// The juice storage stands at the back of the combo block, to the right of the combo plate: a rack as long as the
// storage's level asks, and its small glasses on it, each placed by its lower left corner from the rack's.
struct JuiceRack {
    const char* picture;
    Vec2 at;
    Vec2 size;
    std::vector<Vec2> corners;

    Vec2 corner() const { return at - size * 0.5f; }
};
const JuiceRack kJuiceRacks[] = {
    {"T41_JuiceRack1.png", {743, 335}, {100, 56}, {{17, 0}}},
    {"T41_JuiceRack2.png", {754, 344}, {126, 56}, {{63, -15}, {-7, -15}}},
    {"T41_JuiceRack3.png", {764, 338}, {174, 56}, {{116, -4}, {55, -4}, {-7, -4}}},
};
constexpr Vec2 kHoldingSize{42, 64};
constexpr int kRackZ = 4;
constexpr int kHoldingZ = 6;

// As a glass is full its juice swells up from nothing in 0.15 s and the glass squashes tall, wide and back, 0.15 s a
// step, each glass a tenth of a second after the one before it.
Delivery juiceInto(StationGroup& glasses, int layer, int slot) {
    constexpr float kGlassStagger = 0.1f;
    return {.onto = glasses,
            .layer = layer,
            .slot = slot,
            .sound = kSoundAdd,
            .entrance = {.scale = {0, 0}, .seconds = 0.15f, .wait = kGlassStagger * static_cast<float>(slot)},
            .onArrive = anim::settleInTurn(kGlassStagger, 0.15f)};
}

}  // namespace

T41_BbqNoodle::T41_BbqNoodle() : Kitchen(describeKitchen()) {}

void T41_BbqNoodle::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kNoodle)) setupNoodles();
    if (isUnlocked(kFish)) setupCombos();
    if (isUnlocked(kKiwiJuice)) setupJuices();
}

// The boiler lays noodles on an empty plate at every tap while they are fresh; each grill's batch fills every free
// portion of its tray, and a tap on the tray tops a plate of noodles.
// The plates stand in a row at the back of the range, the trays and the boiler before them, and the grills at its
// front, the veg grill as far down and left as the screen lets it.
void T41_BbqNoodle::setupNoodles() {
    addNoodleTop(*this);
    const Layers noodles{kNoodleLayer};
    auto& plates = add(Containers{
        .firstIdentity = kNoodlePlates,
        .capacityOf = kNoodlePlate,
        .slots = {{{417, 320}, 9}, {{300, 320}, 8}, {{181, 320}, 7}},
        .look = {.picture = "T41_NoodlePlate1.png", .parts = kNoodlePlateParts},
        .dishes = {{kNoodle, noodles},
                   {kNoodleVeg, {kNoodleLayer, kVegLayer}},
                   {kNoodleBbq, {kNoodleLayer, kBbqLayer}}},
        .resetSound = "PICK 7_COMMON.mp3",
    });
    add(Cookers{
        .firstIdentity = kBoiler,
        .item = kNoodleBoiler,
        .slots = {{.at = {253, 187}, .z = 6, .scale = kBoilerScale, .bar = Vec2{235, 232}}},
        .look = {"T41_Boiler1.png", kBoilerParts, dressBoiler, {0.5, 0.5}, false},
        .startsBy = StartsBy::Tap,
        .hintTime = kHintHalfTime,
        .givesUntilStale = true,
        // Stale noodles call for a new boil with a plus over the boiler's bar that swells by a tenth and back, 0.1 s
        // each way, with a rest of 0.1 s between.
        .staleSign = WaitingSign{.at = {88, 96}, .sizes = {1.1f, 1}, .seconds = {0.1f, 0.1f}, .pause = 0.1f},
        // The boiler's bar blinks as the noodles are up and as they go stale, and stands empty until the next boil.
        .freshBlink = 0.02f,
        .gives = {.onto = plates,
                  .layer = kNoodleLayer,
                  .sound = kSoundAdd,
                  .entrance = kNoodlesIn,
                  .onArrive = servedFrom(kBoiler)},
        .sound = "SOUP BOIL_TRUCK 13.mp3",
        .soundAt = kOnceSettled,
        .onStart = boil,
        .onReady = noodlesReady,
    });
    for (const Grill& each : kGrills) {
        if (!isUnlocked(each.item)) continue;
        auto& portions = add(Stock{
            .firstIdentity = each.portionsIdentity,
            .capacityOf = each.item,
            .slots = row({34, 34}, {26, 0}, 3, each.portionZ, each.portionZStep),
            .look = {.picture = each.portion},
        });
        add(Cookers{
            .firstIdentity = each.grillIdentity,
            .item = each.item,
            .slots = {{.at = each.grillAt, .z = each.grillZ, .bar = each.barAt}},
            .look = {each.grillPicture, each.grillParts, each.dress},
            .startsBy = StartsBy::Tap,
            .hintTime = kHintHalfTime,
            .portionPerLevel = true,
            .gives = {.onto = portions, .onArrive = anim::popUp()},
            .sound = "FIRE BBQ_TRUCK 20.mp3",
            .onStart = grill,
            .onBurning = burnOnGrill,
        });
        add(Topping{
            .identity = each.trayIdentity,
            .item = each.storageItem,
            .slot = {each.trayAt, each.trayZ},
            .look = {.picture = each.trayPicture},
            .gives = {.onto = plates,
                      .layer = each.layer,
                      .needs = noodles,
                      .excludes = {kBbqLayer, kVegLayer},
                      .sound = kSoundAdd,
                      .entrance = kToppingIn,
                      .onArrive = anim::settleInTurn(0)},
            .spends = portions,
            .holdsStock = true,
        });
    }
}

// The combo block holds the plate at its back, the rice, chips, meat and fish trays before it, and the oven and the
// rice cooker at its front. The oven bakes meat and fish together into their trays at every tap, and what finds no free
// place is lost; either starts a plate, and rice and chips go on it.
void T41_BbqNoodle::setupCombos() {
    addComboTop(*this);
    const Layers bases{kMeatLayer, kFishLayer};
    auto& plate = add(Containers{
        .firstIdentity = kComboPlate,
        .slots = {{{570, 306}, 9}},
        .look = {.picture = "T41_ComboPlate1.png", .parts = kComboPlateParts},
        .dishes = {{kMeat, {kMeatLayer}},
                   {kMeatChips, {kMeatLayer, kChipsLayer}},
                   {kMeatRice, {kMeatLayer, kRiceLayer}},
                   {kMeatRiceChips, {kMeatLayer, kRiceLayer, kChipsLayer}},
                   {kFish, {kFishLayer}},
                   {kFishChips, {kFishLayer, kChipsLayer}},
                   {kFishRice, {kFishLayer, kRiceLayer}},
                   {kFishRiceChips, {kFishLayer, kRiceLayer, kChipsLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    auto& meat = add(Stock{
        .firstIdentity = kMeatPortions,
        .capacityOf = kOven,
        .slots = row({22, 32}, {26, 0}, 3, 2),
        .look = {.picture = "T41_MeatTray2.png"},
    });
    auto& fish = add(Stock{
        .firstIdentity = kFishPortions,
        .capacityOf = kOven,
        .slots = row({22, 32}, {26, 0}, 3, 2),
        .look = {.picture = "T41_FishTray2.png"},
    });
    add(Machine{
        .identity = kOvenStation,
        .item = kOven,
        // At the front of the block, in front of the meat tray, its feet on the bottom of the screen.
        .slot = {.at = {769, 70}, .z = 2, .bar = Vec2{721, 93}},
        .look = {.picture = "T41_Oven1.png", .dress = dressOven, .onTap = squashOven},
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = meat, .sound = kSoundAdd, .onArrive = anim::popUp()},
        .alsoGives = {{.onto = fish, .sound = kSoundAdd, .onArrive = anim::popUp()}},
        .sound = "LEFT OVEN RUN_TRUCK 17.mp3",
        .startSound = "OVEN DOOR_TRUCK 2.mp3",
        .onStart = bake,
        .onFinish = restOven,
    });
    // The fish tray's front stands over the portions that lie in it.
    static const PartRows kFishTrayFront{{"T41_FishTray3.png", {.z = 15}}};
    for (const auto& [identity, stock, layer, at, picture, parts] :
         {std::tuple{kMeatTray, &meat, kMeatLayer, Vec2{818, 164}, "T41_MeatTray1.png", PartRows{}},
          std::tuple{kFishTray, &fish, kFishLayer, Vec2{768, 250}, "T41_FishTray1.png", kFishTrayFront}}) {
        add(Source{
            .identity = identity,
            .item = kFishMeatStorage,
            .slot = {at, 10},
            .look = {.picture = picture, .parts = parts},
            .gives = {.onto = plate, .layer = layer, .sound = kSoundAdd, .entrance = kMainIn, .onArrive = squashCombo},
            .spends = *stock,
            .holdsStock = true,
        });
    }
    setupRice(plate, bases);
    add(Topping{
        .identity = kChipsBowl,
        .item = kChips,
        .slot = {{663, 164}, 11},
        .look = {.picture = "T41_Chips1.png"},
        .gives = {.onto = plate,
                  .layer = kChipsLayer,
                  .excludes = {kChipsLayer},
                  .needsAnyOf = bases,
                  .sound = kSoundAdd,
                  .entrance = kChipsIn,
                  .onArrive = squashCombo},
    });
}

// The rice cooker fills every free portion of its tray; rice goes on meat or fish, once.
void T41_BbqNoodle::setupRice(StationGroup& plate, const Layers& bases) {
    if (!isUnlocked(kRiceCooker)) return;
    auto& rice = add(Stock{
        .firstIdentity = kRicePortions,
        .capacityOf = kRiceCooker,
        .slots = row({22, 32}, {26, 0}, 3, 2),
        .look = {.picture = "T41_RiceTray2.png"},
    });
    add(Cookers{
        .firstIdentity = kRiceCookerStation,
        .item = kRiceCooker,
        // At the front of the block under the rice tray, its foot on the bottom of the screen.
        .slots = {{.at = {573, 70}, .z = 15, .bar = Vec2{520, 104}}},
        .look = {"T41_RiceCooker1.png", kRiceCookerParts, dressRiceCooker},
        .startsBy = StartsBy::Tap,
        .hintTime = kHintHalfTime,
        .portionPerLevel = true,
        .gives = {.onto = rice, .sound = kSoundAdd, .onArrive = anim::popUp()},
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .soundAt = kOnceSettled,
        .onStart = cookRice,
        .onReady = riceReady,
        .onBurning = burnRice,
        .onReset = riceAtRest,
    });
    add(Topping{
        .identity = kRiceTray,
        .item = kRiceStorage,
        .slot = {{541, 192}, 11},
        .look = {.picture = "T41_RiceTray1.png"},
        .gives = {.onto = plate,
                  .layer = kRiceLayer,
                  .excludes = {kRiceLayer},
                  .needsAnyOf = bases,
                  .sound = kSoundAdd,
                  .entrance = kMainIn,
                  .onArrive = squashCombo},
        .spends = rice,
        .holdsStock = true,
    });
}

// A tap on the basket presses one fruit into all three glasses, one juice each, or into those of them that are empty
// then; a juice that nobody wants waits in the storage. Nine juicings empty the basket, and the bell then calls the
// deer.
// The storage's rack at its level, and its slots; a slot that the level has not bought yet stands where the next
// rack would put it.
std::vector<Slot> T41_BbqNoodle::juiceRack() {
    const JuiceRack& rack = kJuiceRacks[std::clamp(level(kJuiceStorage), 1, 3) - 1];
    const JuiceRack& longest = kJuiceRacks[2];
    if (isUnlocked(kJuicer)) addScenery(rack.picture, rack.at, kRackZ);
    std::vector<Slot> slots;
    for (std::size_t k = 0; k < longest.corners.size(); ++k) {
        const Vec2 from =
            k < rack.corners.size() ? rack.corner() + rack.corners[k] : longest.corner() + longest.corners[k];
        slots.push_back({from + kHoldingSize * 0.5f, kHoldingZ});
    }
    return slots;
}

void T41_BbqNoodle::setupJuices() {
    addJuiceTop(*this);
    const Dishes juices{
        {kRaspberryJuice, {kRaspberryLayer}}, {kOrangeJuice, {kOrangeLayer}}, {kKiwiJuice, {kKiwiLayer}}};
    auto& holding = add(Containers{
        .firstIdentity = kHolding,
        .capacityOf = kJuiceStorage,
        .slots = juiceRack(),
        .look = {.picture = "T41_Holding1.png", .parts = kHoldingParts},
        .dishes = juices,
        .throwable = false,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        // Two glasses at the back of the cloth and one in front between them, each standing by a point a fifth of
        // the way up from its foot; each shows the press's bar over its top as it fills it.
        .slots = {{.at = {987, 293}, .z = 7, .bar = Vec2{988, 341}},
                  {.at = {904, 291}, .z = 8, .bar = Vec2{898, 327}},
                  {.at = {933, 220}, .z = 9, .bar = Vec2{933, 239}}},
        .look = {.picture = "T41_Glass1.png", .parts = kGlassParts, .anchor = {0.45f, 0.2f}},
        .dishes = juices,
        .throwable = false,
        // A juice that nobody took grows into the storage from nothing in a tenth of a second.
        .parksIn = {.onto = holding, .entrance = {.scale = {0, 0}, .seconds = 0.1f}},
        .resetSound = "PICK 4_COMMON.mp3",
    });
    auto& juicer = add(Machine{
        .identity = kJuicerStation,
        .item = kJuicer,
        .slot = {.at = {1061, 186}, .z = 10},
        .look = {.picture = "T41_Juicer1.png", .dress = dressJuicer, .anchor = {0.65f, 0.08f}},
        .startsBy = StartsBy::Food,
        .gives = juiceInto(glasses, kRaspberryLayer, 0),
        .alsoGives = {juiceInto(glasses, kOrangeLayer, 1), juiceInto(glasses, kKiwiLayer, 2)},
        .fillsWhatWasFree = true,
        .barPerContainer = true,
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .onStart = press,
        .onFinish = restJuicer,
    });
    auto& fruit = add(Stock{
        .firstIdentity = kFruitPortions,
        .slots = fruitInBasket(),
        .look = {.picture = "T41_Fruit1.png"},
    });
    for (int place : kTwoFruitPlaces) fruit.stations().at(place)->addPart("T41_Fruit1.png", {.at = kSecondFruitAt});
    add(Source{
        .identity = kBasket,
        .item = kFruit,
        .slot = {{1024, 52}, 10},
        .look = {.picture = "T41_Basket1.png"},
        .gives = {.onto = juicer},
        .spends = fruit,
        .holdsStock = true,
    });
    add(std::make_unique<FruitDeliveryGroup>(
        *this, FruitDelivery{
                   .identity = kBell,
                   .slot = {{979, 224}, 10},
                   .look = {.picture = "T41_Bell1.png", .dress = dressBell, .anchor = {0.65f, 0.75f}},
                   .gives = {.onto = fruit},
                   .unloadSeconds = kUnloadSeconds,
                   .awaySeconds = kAwaySeconds,
                   .onEmpty = shakeBell,
                   .onCall = fetchFruit,
               }));
}
