#include "restaurants/r38/t38_fish_sizzler.h"

#include <array>
#include <vector>

#include "restaurants/kit/animations.h"
#include "restaurants/r38/t38_cfg.h"
#include "restaurants/r38/t38_looks.h"

using namespace engine;
using namespace r38;

namespace {

enum Identity : int {
    kCoffeeMaker = 4,
    kGlasses = 5,
    kPastryOven = 8,
    kCakePlates = 9,
    kRawBBQ = 12,
    kBBQGrill = 13,
    kBBQTray = 14,
    kCooker = 15,
    kRiceTray = 16,
    kFishPan = 17,
    kFishTray = 18,
    kAvocadoBowl = 19,
    kMayoBottle = 20,
    kBigFryer = 21,
    kRawTikki = 23,
    kTikkiPlates = 24,
    kRawSausage = 27,
    kSausagePlates = 28,
    kRawChips = 31,
    kChipsPlates = 32,
    kComboPlate = 35,
    kBBQPortions = 36,
    kRicePortions = 39,
    kFishPortions = 42,
};

// Portions stand in the middle of their storage tray.
constexpr Vec2 kPortionsOnTray{62, 38};
constexpr int kFirstPlace = 0;
constexpr int kSecondPlace = 1;
constexpr int kLastPlace = 3;
// The fryer's oil lasts ten batches; the refill keeps it from raw food for 3.35 s, and the bottle pours from 1.35 s.
// The gauge of the oil stands beside the fryer's back left corner.
constexpr Vec2 kOilGaugeAt{640, 225};
constexpr int kOilGaugeZ = 110;
constexpr Wear kOil{.batches = 10,
                    .refillSeconds = 3.35f,
                    .refillSound = "DRINK POUR_TRUCK 1.mp3",
                    .refillSoundAt = {.seconds = 1.35f}};
// Each family stands on a worktop of its own, which lies on the counter under its stations.
constexpr int kWorktopZ = 1;
// A lesson rings the pastry oven at its door, above its middle.
constexpr Vec2 kOvenHint{0, 20};
// The grill is rung over its back and the rice cooker over its middle, as both stand by points low on their pictures.
constexpr Vec2 kGrillHint{48, 50};
constexpr Vec2 kCookerHint{0, 50};
constexpr float kRing = 0.8f;
// The fryer's boxes of raw food stand on the front of its worktop, and the racks of plates that a fried batch fills
// behind the fryer, each plate a little above and behind the one in front of it.
constexpr float kPlatePitch = 33;
// Stations of the combo worktop that come later and are marked out until then; the grill's place is centred on its
// storage.
constexpr Vec2 kAvocadoAt{309, 326};
constexpr Vec2 kMayoAt{270, 250};
constexpr Vec2 kBBQTrayAt{305, 149};
// The glasses stand in a steep diagonal down and left from the machine's tap, the back one in front of its tray; the
// machine's bar stands on its top, under the ledge's lip. The front row stands by a point of its pictures low enough to
// keep its feet on the worktop, and the coffee machine by one high enough to keep its top in front of the ledge's lip.
// The fish pan is lifted with its stove.
constexpr Vec2 kCoffeeMachineStand{0.5, 0.9};
constexpr Vec2 kRawBBQStand{0.5, 0.26};
constexpr Vec2 kGrillStand{0.5, 0.34};
constexpr Vec2 kRiceCookerStand{0.5, 0};
constexpr Vec2 kFishStoveStand{0.5, 0.2};
constexpr Vec2 kFishPanStand{0.5, 0.3125};
constexpr Vec2 kOvenStand{0.5, 0.36};

// A column of the fryer's worktop: the box of one raw food over the plates that its fried batch fills.
struct FriedColumn {
    int recipe;
    Vec2 rawAt;
    Vec2 rackAt;
    int raw;
    int rawItem;
    const char* rawBox;
    const char* rawFood;
    int rawPieces;
    int inOil;
    int firstPlate;
    const char* plate;
    const char* plateFood;
    int layer;
    const char* rack;
};
constexpr FriedColumn kFriedColumns[] = {
    {kFrenchFries,
     {867, 58},
     {830, 311},
     kRawChips,
     kChipsPlate,
     "T38_ChipsRaw1.png",
     "T38_ChipsRaw%d.png",
     9,
     kChipsInOil,
     kChipsPlates,
     "T38_ChipsPlate1.png",
     "T38_ChipsPlate2.png",
     kChipsLayer,
     "T38_PlateRack3.png"},
    {kTikki,
     {642, 60},
     {619, 311},
     kRawTikki,
     kTikkiPlate,
     "T38_TikkiRaw1.png",
     "T38_TikkiRaw%d.png",
     7,
     kTikkiInOil,
     kTikkiPlates,
     "T38_TikkiPlate1.png",
     "T38_TikkiPlate2.png",
     kTikkiLayer,
     "T38_PlateRack1.png"},
    {kSausage,
     {757, 58},
     {722, 311},
     kRawSausage,
     kSausagePlate,
     "T38_SausageRaw1.png",
     "T38_SausageRaw%d.png",
     6,
     kSausageInOil,
     kSausagePlates,
     "T38_SausagePlate1.png",
     "T38_SausagePlate2.png",
     kSausageLayer,
     "T38_PlateRack2.png"},
};

Hook hop(float stagger) {
    return anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = stagger});
}

KitchenStyle describeKitchen() {
    const Tutorial bbq{kBBQ,
                       {{.tap = kRawBBQ,
                         .scale = kRing,
                         .seat = kFirstPlace,
                         .bubble = kFirstPlace,
                         .text = phrase("Customer wants BBQ. Let's get cooking!")},
                        {.wait = kBBQGrill, .scale = kRing, .offset = kGrillHint, .ring = false},
                        {.tap = kBBQGrill, .scale = kRing, .offset = kGrillHint, .bubble = kFirstPlace},
                        {.tap = kBBQTray, .scale = kRing, .bubble = kFirstPlace}}};
    const Tutorial cake{kCake,
                        {{.tap = kPastryOven,
                          .scale = kRing,
                          .offset = kOvenHint,
                          .seat = kLastPlace,
                          .bubble = kLastPlace,
                          .text = phrase("Customer wants Pastry. Let's get cooking!")},
                         {.wait = kPastryOven, .scale = kRing, .offset = kOvenHint, .ring = false},
                         {.tap = kCakePlates, .scale = kRing, .bubble = kLastPlace}}};
    const Tutorial fries{kFrenchFries,
                         {{.tap = kRawChips,
                           .scale = kRing,
                           .seat = kLastPlace,
                           .bubble = kLastPlace,
                           .text = phrase("Customer wants French Fries. Let's get cooking!")},
                          {.wait = kBigFryer, .scale = kRing, .ring = false},
                          {.tap = kBigFryer, .scale = kRing, .bubble = kLastPlace},
                          {.tap = kChipsPlates, .scale = kRing, .bubble = kLastPlace},
                          {.tap = kCooker,
                           .scale = kRing,
                           .offset = kCookerHint,
                           .seat = kFirstPlace,
                           .bubble = kFirstPlace,
                           .text = phrase("Customer wants Rice. Let's get cooking!")},
                          {.wait = kCooker, .scale = kRing, .offset = kCookerHint, .ring = false},
                          {.tap = kRiceTray, .scale = kRing, .bubble = kFirstPlace},
                          {.tap = kFishPan, .scale = kRing, .bubble = kFirstPlace},
                          {.wait = kFishPan, .scale = kRing, .ring = false},
                          {.tap = kFishPan, .scale = kRing, .bubble = kFirstPlace},
                          {.tap = kFishTray, .scale = kRing, .bubble = kFirstPlace},
                          {.tap = kComboPlate, .scale = kRing, .bubble = kFirstPlace},
                          {.tap = kGlasses, .scale = kRing, .seat = kSecondPlace, .bubble = kSecondPlace}}};
    return {
        .truck = r38::kTruck,
        .tapOrder = {kGlasses,     kCoffeeMaker,   kCakePlates,  kPastryOven, kComboPlate, kAvocadoBowl, kMayoBottle,
                     kRiceTray,    kFishTray,      kBBQTray,     kCooker,     kFishPan,    kBBQGrill,    kRawBBQ,
                     kTikkiPlates, kSausagePlates, kChipsPlates, kRawTikki,   kRawSausage, kRawChips,    kBigFryer},
        .presented = {kTikkiPlates, kSausagePlates, kRiceTray, kFishTray, kBBQTray, kAvocadoBowl, kMayoBottle},
        .presentsHolders = true,
        .tutorials = {bbq, cake, fries},
        .burnBar = kCookingRim,
        .barsHiddenDuringHint = true,
        .counter = {.stationsOnWorktops = true, .backRowBeforeTheLip = true}};
}

// Each storage's portions stack by depth on their tray: the rice's each under the one before, the fish's and the
// BBQ's each over it.
constexpr int kPortionZ = 10;
constexpr int kPortionsUnder = -1;
constexpr int kPortionsOver = 1;

// A storage's three portions, one over the other on its tray.
Stock portions(int firstIdentity, int capacityOf, std::array<const char*, 3> pictures, int zStep) {
    Stock stock{.firstIdentity = firstIdentity, .capacityOf = capacityOf};
    int z = kPortionZ;
    for (const char* picture : pictures) {
        stock.slots.push_back({.at = kPortionsOnTray, .z = z, .picture = picture});
        z += zStep;
    }
    return stock;
}

}  // namespace

T38_FishSizzler::T38_FishSizzler() : Kitchen(describeKitchen()) {}

void T38_FishSizzler::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kCoffee)) setupCoffee();
    if (isUnlocked(kCake)) setupPastry();
    if (isUnlocked(kRice)) setupComboPlate();
    if (isUnlocked(kFrenchFries)) setupBigFryer();
}

// The machine brews by itself, and again whenever a glass is served; as a brew ends every empty glass comes in full
// where it stands. A tap on any glass serves the first that is full, and coffee is never thrown away.
void T38_FishSizzler::setupCoffee() {
    addScenery("T38_CoffeeTop.png", kCoffeeTopAt, kWorktopZ);
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kCoffeeMachine,
                .slots = {{{153, 276}, 7, 1.f}, {{119, 220}, 8, 0.98f}, {{84, 164}, 9, 0.97f}},
                .look = {.picture = "T38_CoffeeGlass1.png", .parts = kCoffeeGlassParts},
                .dishes = {{kCoffee, {kCoffeeLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
            },
        .jug =
            {
                .identity = kCoffeeMaker,
                .item = kCoffeeMachine,
                .slot = {.at = {178, 352}, .z = 5, .bar = Vec2{148, 368}},
                .look = {.picture = "T38_CoffeeMachine1.png",
                         .parts = kCoffeeMachineParts,
                         .dress = dressCoffeeMachine,
                         .anchor = kCoffeeMachineStand},
                .startsBy = StartsBy::Itself,
                .gives = {.layer = kCoffeeLayer, .entrance = kCoffeeUp},
                .onStart = brewCoffee,
            },
    });
}

// A tap on the idle oven bakes a cake for every empty plate; a cake that finds none is lost. A tap on any plate serves
// the first that holds a cake, and a cake is never thrown away.
void T38_FishSizzler::setupPastry() {
    addScenery("T38_PastryTop.png", kPastryTopAt, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kCakePlates,
        .capacityOf = kOven,
        .slots = {{{1007, 203}, 9, 1.f}, {{967, 275}, 8, 0.9f}, {{937, 337}, 7, 0.8f}},
        .look = {.picture = "T38_CakePlate1.png", .parts = kCakePlateParts},
        .dishes = {{kCake, {kCakeLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 3_COMMON.mp3",
    });
    add(Machine{
        .identity = kPastryOven,
        .item = kOven,
        .slot = {.at = {995, 57}, .z = 1, .bar = Vec2{988, 98}},
        .look = {.picture = "T38_Oven1.png", .parts = kOvenParts, .dress = dressOven, .anchor = kOvenStand},
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kCakeLayer, .entrance = kCakeIn},
        .sound = "LEFT OVEN RUN_TRUCK 17.mp3",
        .startSound = "OVEN DOOR 2_TRUCK 6.mp3",
        .onStart = bakeCake,
        .onFinish = restOven,
    });
}

// One plate takes a base of rice or BBQ, and then fish, avocado and mayonnaise in any order: each dish is a first
// part of that list, and a plate of rice and mayonnaise is none, and can only be thrown away. The bases and the fish
// come from storages that a whole batch fills at once.
void T38_FishSizzler::setupComboPlate() {
    addScenery("T38_ComboTop.png", kComboTopAt, kWorktopZ);
    auto& plate = add(Containers{
        .firstIdentity = kComboPlate,
        .slots = {{{462, 312}, 10}},
        .look = {.picture = "T38_ComboPlate1.png", .parts = kComboPlateParts},
        .dishes = {{kRice, {kRiceLayer}},
                   {kRiceFish, {kRiceLayer, kFishLayer}},
                   {kRiceFishAvocado, {kRiceLayer, kFishLayer, kAvocadoLayer}},
                   {kRiceFishAvocadoMayo, {kRiceLayer, kFishLayer, kAvocadoLayer, kMayoLayer}},
                   {kBBQ, {kBBQLayer}},
                   {kBBQFish, {kBBQLayer, kFishLayer}},
                   {kBBQFishAvocado, {kBBQLayer, kFishLayer, kAvocadoLayer}},
                   {kBBQFishAvocadoMayo, {kBBQLayer, kFishLayer, kAvocadoLayer, kMayoLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        // It squashes tall, wide and back, 0.15 s a step, as each part lands, unless it is moving already.
        .onArrive = anim::landingSquash(0.15f),
    });

    setupRice(plate);
    setupFish(plate);

    add(Topping{
        .identity = kAvocadoBowl,
        .item = kAvocado,
        .slot = {kAvocadoAt, 9},
        .look = {"T38_Avocado1.png", {{"T38_Avocado%d.png", 2, 5}}},
        .gives = {.onto = plate, .layer = kAvocadoLayer, .fit = Fit::Filled, .sound = kSoundAdd, .entrance = kSlicesIn},
        .onGive = hop(0.02f),
    });
    add(Topping{
        .identity = kMayoBottle,
        .item = kMayonnaise,
        .slot = {kMayoAt, 10},
        .look = {"T38_Mayo1.png", {{"T38_Mayo2.png"}}},
        .gives = {.onto = plate, .layer = kMayoLayer, .fit = Fit::Filled, .sound = kSoundCream, .entrance = kSquirtIn},
    });

    if (!isUnlocked(kAvocado)) addScenery("T38_AvocadoPlace.png", kAvocadoAt, kWorktopZ + 1);
    if (!isUnlocked(kMayonnaise)) addScenery("T38_MayoPlace.png", kMayoAt, kWorktopZ + 1);

    setupBBQ(plate);
}

void T38_FishSizzler::setupRice(StationGroup& plate) {
    // Rice: the cooker boils a batch for every free portion of its storage, and never burns.
    auto& rice =
        add(portions(kRicePortions, kRiceCooker,
                     {"T38_RicePortion1.png", "T38_RicePortion2.png", "T38_RicePortion3.png"}, kPortionsUnder));
    add(Source{
        .identity = kRiceTray,
        .item = kRiceStorage,
        .slot = {{531, 184}, 7},
        .look = {"T38_RiceStorage1.png"},
        .gives = {.onto = plate, .layer = kRiceLayer, .sound = kSoundAdd, .entrance = kRiceIn},
        .spends = rice,
        .holdsStock = true,
    });
    add(Machine{
        .identity = kCooker,
        .item = kRiceCooker,
        .slot = {.at = {367, 13}, .z = 10, .bar = Vec2{383, 47}},
        .look = {.picture = "T38_RiceCooker1.png",
                 .parts = kRiceCookerParts,
                 .dress = dressRiceCooker,
                 .anchor = kRiceCookerStand},
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = rice, .sound = kSoundAdd, .onArrive = anim::popUp()},
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .onStart = boilRice,
        .onFinish = restRiceCooker,
    });
}

void T38_FishSizzler::setupFish(StationGroup& plate) {
    // Fish: the pan fries on a tap, and a tap on the fried fish fills every free portion of its storage.
    auto& fishes =
        add(portions(kFishPortions, kFryPan, {"T38_FishPortion1.png", "T38_FishPortion2.png", "T38_FishPortion3.png"},
                     kPortionsOver));
    add(Source{
        .identity = kFishTray,
        .item = kFishStorage,
        .slot = {{395, 206}, 7},
        .look = {"T38_FishStorage1.png"},
        .gives = {.onto = plate,
                  .layer = kFishLayer,
                  .needsAnyOf = {kRiceLayer, kBBQLayer},
                  .sound = kSoundAdd,
                  .entrance = kFishIn},
        .spends = fishes,
        .holdsStock = true,
    });
    addScenery("T38_FishStove.png", {499, 24}, 10).setAnchor(kFishStoveStand);
    add(Cookers{
        .firstIdentity = kFishPan,
        .item = kFryPan,
        .slots = {{.at = {519, 49}, .z = 10, .bar = Vec2{546, 88}}},
        .look = {"T38_FishPan1.png", kFishPanParts, dressFishPan, kFishPanStand},
        .startsBy = StartsBy::Tap,
        .hintTime = kHintHalfTime,
        .gives = {.onto = fishes, .toAll = true, .sound = kSoundAdd, .onArrive = anim::popUp()},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .soundAt = kOnceSettled,
        .onStart = fryFish,
        .onReady = stopSteaming,
        .onBurning = anim::scorchHalf,
        .onReset = emptyFishPan,
    });
}

void T38_FishSizzler::setupBBQ(StationGroup& plate) {
    // BBQ: raw meat onto the grill, and a tap on the grilled meat fills every free portion of its storage.
    if (!isUnlocked(kGrill)) {
        addScenery("T38_GrillPlace.png", kBBQTrayAt, kWorktopZ + 1);
        return;
    }
    auto& bbq = add(portions(kBBQPortions, kGrill,
                             {"T38_BBQPortion1.png", "T38_BBQPortion2.png", "T38_BBQPortion3.png"}, kPortionsOver));
    add(Source{
        .identity = kBBQTray,
        .item = kBBQStorage,
        .slot = {kBBQTrayAt, 7},
        .look = {"T38_BBQStorage1.png"},
        .gives = {.onto = plate, .layer = kBBQLayer, .sound = kSoundAdd, .entrance = kSlantIn},
        .spends = bbq,
        .holdsStock = true,
    });
    auto& grill = add(Cookers{
        .firstIdentity = kBBQGrill,
        .item = kGrill,
        .slots = {{.at = {204, 43}, .z = 10, .bar = Vec2{169, 88}}},
        .look = {"T38_Grill1.png", kGrillParts, dressGrill, kGrillStand},
        .hintTime = kHintHalfTime,
        .gives = {.onto = bbq, .toAll = true, .sound = kSoundAdd, .onArrive = anim::popUp()},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .soundAt = kOnceSettled,
        .onStart = grillSkewers,
        .onReady = stopSteaming,
        .onBurning = anim::scorchHalf,
        .onReset = restGrill,
    });
    add(Source{
        .identity = kRawBBQ,
        .item = kGrill,
        .slot = {{73, 30}, 8},
        .look = {"T38_BBQRaw1.png", {{"T38_BBQRaw2.png"}}, {}, kRawBBQStand},
        .gives = {grill},
    });
}

// One fryer fries three foods, one batch at a time: a tap on a box of raw food puts it in the basket, and the fried
// batch fills every free plate of that food's column. A fried dish is only ever served, never thrown away.
void T38_FishSizzler::setupBigFryer() {
    addScenery("T38_FryerTop.png", kFryerTopAt, kWorktopZ);
    auto& gauge = *playLayer().addChild(engine::make<CookTimer>(1.f, false), kOilGaugeZ);
    gauge.setPosition(kOilGaugeAt);
    auto& fryer = add(Cookers{
        .firstIdentity = kBigFryer,
        .item = kFryer,
        .slots = {{.at = {737, 180}, .z = 10, .bar = Vec2{801, 218}}},
        .look = {"T38_Fryer1.png", kFryerParts, dressFryer},
        .hintTime = kHintHalfTime,
        .wear = kOil,
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fryStart,
        .onBurning = fryBurning,
        .onReset = resetFryer,
        .onWear = [&gauge](Station&, float share) { showOilUsed(gauge, share); },
        .onRefill = refillOil,
    });
    for (const FriedColumn& column : kFriedColumns) {
        // A column whose food comes later is a marked place on the worktop until then.
        if (!isUnlocked(column.recipe)) {
            addScenery("T38_FryerPlace.png", column.rackAt, kWorktopZ + 1);
            addScenery("T38_RawPlace.png", column.rawAt, kWorktopZ + 1);
            continue;
        }
        // The plates stand in their rack, which bounces with them as a batch lands.
        MSSprite& rack = addScenery(column.rack, column.rackAt, kWorktopZ + 1);
        std::vector<Slot> slots;
        for (int row = 0; row < 3; ++row) {
            const float up = kPlatePitch * static_cast<float>(1 - row);
            slots.push_back({.at = rack.size().center() + Vec2{0, up}, .z = 9 + row, .parent = &rack});
        }
        auto& plates = add(Containers{
            .firstIdentity = column.firstPlate,
            .capacityOf = kFryer,
            .slots = std::move(slots),
            .look = {.picture = column.plate, .parts = {{column.plateFood, {.tag = column.layer}}}},
            .hiddenWhenEmpty = true,
            .dishes = {{column.recipe, {column.layer}}},
            .throwable = false,
            .resetSound = "PICK 1_COMMON.mp3",
            .onReset = rackBounces,
        });
        add(Source{
            .identity = column.raw,
            .item = column.rawItem,
            .slot = {column.rawAt, 1},
            .look = {column.rawBox, {{column.rawFood, 2, column.rawPieces + 1}}},
            .gives = {.onto = fryer, .layer = column.inOil},
            .then = {.onto = plates, .layer = column.layer, .toAll = true, .sound = kSoundAdd, .onArrive = plateHops},
            .onGive = hop(0.025f),
        });
    }
}
