#include "restaurants/r16/t16_confit.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r16/t16_cfg.h"
#include "restaurants/r16/t16_looks.h"

using namespace engine;
using namespace r16;

namespace {

// The back plates stand near the ledge, so what lands on them comes from no higher than this: the pie plate's
// flight room, and the confit plate, which stands right under it, hardly any.
constexpr float kBackPieHeadroom = 40;
constexpr float kBackPlateHeadroom = 5;

enum Identity : int {
    kFriesBoxes = 1,
    kJuicerMachine = 4,
    kGlasses = 5,
    kBreadBox = 8,
    kChocoCreamPot = 9,
    kFruitBowl = 10,
    kToasters = 11,
    kSlicePlates = 14,
    kConfitTray = 17,
    kPickleJar = 18,
    kSauceBoat = 19,
    kFriesStorage = 20,
    kFryer = 21,
    kPans = 22,
    kConfitPlates = 25,
    kPieOven = 28,
    kIcingPot = 29,
    kRaspberryBowl = 30,
    kPiePlates = 31,
};

constexpr float kRing = 0.8f;
// The oven door shuts, and the oven hums, once the pie is in.
constexpr SoundMoment kDoorShuts{.share = 0.05f};

// The first slice is toasted, plated and served, and then a pie is baked for the next customer.
Tutorial sliceAndPie() {
    return {kSlice,
            {{.tap = kBreadBox,
              .scale = kRing,
              .seat = 1,
              .bubble = 1,
              .text = phrase("Customer wants a Bread Slice. Let's get cooking!")},
             {.wait = kToasters},
             {.tap = kToasters},
             {.tap = kSlicePlates, .scale = kRing, .bubble = 1},
             {.tap = kPieOven,
              .scale = kRing,
              .seat = 0,
              .bubble = 0,
              .text = phrase("Customer wants a Pie. Let's get cooking!")},
             {.wait = kPieOven},
             {.tap = kPiePlates, .scale = kRing, .bubble = 0}}};
}

// Confit from the pan, then fries from the fryer on top of it.
Tutorial confitFries() {
    return {kConfitFries,
            {{.tap = kConfitTray,
              .scale = kRing,
              .seat = 3,
              .bubble = 3,
              .text = phrase("Customer wants a Confit. Let's get cooking!")},
             {.wait = kPans},
             {.tap = kPans},
             {.tap = kFryer},
             {.wait = kFryer, .ring = false},
             {.tap = kFriesStorage},
             {.tap = kConfitPlates, .scale = kRing, .bubble = 3}}};
}

KitchenStyle describeKitchen() {
    return {.truck = r16::kTruck,
            .tapOrder = {kGlasses, kPickleJar, kSauceBoat, kFriesStorage, kPans, kConfitPlates, kFryer, kConfitTray,
                         kPieOven, kIcingPot, kRaspberryBowl, kPiePlates, kBreadBox, kChocoCreamPot, kFruitBowl,
                         kToasters, kSlicePlates},
            .presented = {kChocoCreamPot, kFruitBowl, kIcingPot, kPickleJar, kFriesStorage},
            .tutorials = {confitFries(), sliceAndPie()}};
}

// A topping that lies on a base, from a station that hops when it gives.
// The toppings' bowls and jars give a little hop, their parts one after another; the icing stands still.
Hook hopTopping() {
    return anim::hopParts({.height = 30, .seconds = 0.1f, .stagger = 0.01f});
}

}  // namespace

T16_Confit::T16_Confit() : Kitchen(describeKitchen()) {}

void T16_Confit::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kKiwiPunch)) setUpJuice();
    if (isUnlocked(kPie)) setUpPie();
    if (isUnlocked(kSlice)) setUpBread();
    if (isUnlocked(kConfitFries)) setUpConfit();
}

// The juicer pours into every empty glass by itself, each on its own timer, and a tap serves the first full one.
void T16_Confit::setUpJuice() {
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kJuicer,
        .slots = {{{1050, 217}, 6, 1, Vec2{1077, 190}},
                  {{1010, 277}, 5, 0.9f, Vec2{1045, 275}},
                  {{975, 339}, 4, 0.8f, Vec2{1007, 349}}},
        .look = {.picture = "T16_DrinkGlass0.png", .parts = kGlassParts},
        .dishes = {{kKiwiPunch, {kPunchLayer}}},
        .servesFirstReady = true,
        .serveSound = "PICK 4_COMMON.mp3",
        // The juicer takes it up again at once.
        .stillWhenServed = true,
    });
    add(Machine{
        .identity = kJuicerMachine,
        .item = kJuicer,
        .slot = {{1056, 75}, 3},
        .look = {.picture = "T16_DrinkMachine0.png", .dress = dressJuicer},
        .startsBy = StartsBy::Itself,
        .timerPerSlot = true,
        .gives = {.onto = glasses, .layer = kPunchLayer, .sound = "PICK 4_COMMON.mp3", .onArrive = topUpPunch},
        .sound = "DRINK POUR_TRUCK 1.mp3",
        .soundLoops = true,
        .soundAgainEvery = 5,
        .onStart = startJuicer,
        .onFinish = stopJuicer,
    });
}

// The oven bakes a pie onto every empty plate at once; icing and raspberries go on in either order.
void T16_Confit::setUpPie() {
    auto& plates = add(Containers{
        .firstIdentity = kPiePlates,
        .capacityOf = kOven,
        .slots = {{{202, 163}, 6},
                  {{236, 249}, 5, 0.9f},
                  {.at = {266, 327}, .z = 4, .scale = 0.8f, .headroom = kBackPieHeadroom}},
        .look = {.picture = "T16_PiePlate0.png", .parts = kPiePlateParts},
        .dishes = {{kPie, {kPieLayer}},
                   {kPieChoco, {kPieLayer, kIcingLayer}},
                   {kPieBerry, {kPieLayer, kRaspberryLayer}},
                   {kPieChocoBerry, {kPieLayer, kIcingLayer, kRaspberryLayer}}},
        .serveSound = "PICK 3_COMMON.mp3",
    });
    add(Machine{
        .identity = kPieOven,
        .item = kOven,
        .slot = {.at = {103, 66}, .z = 3, .bar = Vec2{46, 65}},
        .look = {.picture = "T16_PieOven0.png", .dress = dressOven},
        // A bake that finds every plate full is lost.
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kPieLayer, .onArrive = flipOnto(kPieLayer)},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .soundAt = kDoorShuts,
        .soundShare = 1 - kDoorShuts.share,
        .startSound = "OVEN DOOR_TRUCK 2.mp3",
        .startSoundAt = kDoorShuts,
        .readySound = "OVEN DOOR_TRUCK 2.mp3",
        .onStart = bake,
        .onFinish = openOven,
    });
    add(Topping{
        .identity = kIcingPot,
        .item = kIcingChoco,
        .slot = {{94, 188}, 7},
        .look = {"T16_PieChoco0.png", kIcingPotParts},
        .gives =
            {.onto = plates, .layer = kIcingLayer, .needs = {kPieLayer}, .sound = kSoundCream, .entrance = kSpreadIn},
    });
    add(Topping{
        .identity = kRaspberryBowl,
        .item = kRaspberry,
        .slot = {{163, 303}, 7},
        .look = {"T16_PieBerry0.png", kRaspberryBowlParts},
        .gives = {.onto = plates,
                  .layer = kRaspberryLayer,
                  .needs = {kPieLayer},
                  .sound = kSoundAdd,
                  .entrance = kBerriesIn,
                  .onArrive = strewBerries},
        .onGive = hopTopping(),
    });
}

// Bread goes into the first free toaster; a tap on the toast puts it on an empty plate, and the spreads go on it.
void T16_Confit::setUpBread() {
    auto& plates = add(Containers{
        .firstIdentity = kSlicePlates,
        .capacityOf = kSlicePlate,
        .slots = {{{452, 156}, 6}, {{465, 250}, 5, 0.9f}, {{478, 333}, 4, 0.8f}},
        .look = {.picture = "T16_BreadPlate0.png", .parts = kSlicePlateParts},
        .dishes = {{kSlice, {kToastLayer}},
                   {kSliceChoco, {kToastLayer, kChocoCreamLayer}},
                   {kSliceBerry, {kToastLayer, kFruitLayer}},
                   {kSliceChocoBerry, {kToastLayer, kChocoCreamLayer, kFruitLayer}}},
        .serveSound = "PICK 1_COMMON.mp3",
    });
    auto& toasters = add(Cookers{
        .firstIdentity = kToasters,
        .item = kToaster,
        .slots = {{.at = {317, 184}, .z = 6, .bar = Vec2{381, 167}},
                  {.at = {344, 266}, .z = 5, .scale = 0.9f, .bar = Vec2{381, 267}},
                  {.at = {368, 340}, .z = 4, .scale = 0.8f, .bar = Vec2{406, 347}}},
        .look = {"T16_BreadToaster0.png", kToasterParts, dressToaster},
        .gives = {.onto = plates, .layer = kToastLayer, .sound = kSoundAdd, .onArrive = flipOnto(kToastLayer)},
        .sound = "TOASTER RUN_TRUCK 10.mp3",
        .soundAt = {.share = kToasterHumsFrom},
        .soundLoops = true,
        .onStart = toast,
        .onReady = popUp,
        .onBurning = anim::scorchHalf,
        .onReset = raiseLever,
    });
    add(Source{
        .identity = kBreadBox,
        .item = kBread,
        .slot = {{280, 45}, 3},
        .look = {"T16_BreadRaw0.png", kBreadBoxParts},
        .gives = {toasters},
        .onGive = anim::hopParts({.height = 30, .seconds = 0.1f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kChocoCreamPot,
        .item = kChocoCream,
        .slot = {{421, 42}, 3},
        .look = {"T16_BreadChoco0.png", kChocoCreamParts},
        .gives = {.onto = plates,
                  .layer = kChocoCreamLayer,
                  .needs = {kToastLayer},
                  .sound = kSoundCream,
                  .entrance = kSpreadIn},
        .onGive = hopTopping(),
    });
    add(Topping{
        .identity = kFruitBowl,
        .item = kFruits,
        .slot = {{551, 42}, 3},
        .look = {"T16_BreadBerryPlate0.png", kFruitBowlParts},
        .gives = {.onto = plates,
                  .layer = kFruitLayer,
                  .needs = {kToastLayer},
                  .sound = kSoundAdd,
                  .entrance = {.from = {0, 30}, .seconds = 0.1f, .stagger = 0.02f}},
        .onGive = anim::hopParts({.height = 30, .seconds = 0.1f, .stagger = 0.02f}),
    });
}

// Confit fries in the pans and goes on a plate; the fries come from the fryer into boxes, one box for each upgrade
// of the fryer, and a tap on the boxes puts one on a plate that holds confit. The dish is there only with both.
void T16_Confit::setUpConfit() {
    auto& plates = add(Containers{
        .firstIdentity = kConfitPlates,
        .capacityOf = kConfitPlate,
        .slots = {{{614, 153}, 6},
                  {{607, 247}, 5, 0.9f},
                  {.at = {601, 336}, .z = 4, .scale = 0.8f, .headroom = kBackPlateHeadroom}},
        .look = {.picture = "T16_ConfitPlate0.png", .parts = kConfitPlateParts},
        .dishes = {{kConfitFries, {kConfitLayer, kFriesLayer}},
                   {kConfitFriesPickle, {kConfitLayer, kFriesLayer, kPickleLayer}},
                   {kConfitFriesSauce, {kConfitLayer, kFriesLayer, kSauceLayer}},
                   {kConfitFriesSauceVeg, {kConfitLayer, kFriesLayer, kPickleLayer, kSauceLayer}}},
        .serveSound = "PICK 2_COMMON.mp3",
    });
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kConfitFryer,
        .slots = {{.at = {930, 153}, .z = 6, .bar = Vec2{875, 157}},
                  {.at = {891, 245}, .z = 5, .scale = 0.9f, .bar = Vec2{840, 248}},
                  {.at = {857, 328}, .z = 4, .scale = 0.8f, .bar = Vec2{808, 333}}},
        .look = {"T16_ConfitPan0.png", kPanParts, dressPan},
        .gives = {.onto = plates, .layer = kConfitLayer, .sound = kSoundAdd, .entrance = kSlideIn},
        .sound = "IMPACK FRY_TRUCK 2.mp3",
        .onStart = fryConfit,
        .onReady = confitDone,
        .onBurning = scorchConfit,
    });
    add(Source{
        .identity = kConfitTray,
        .item = kRawConfit,
        .slot = {{855, 54}, 3},
        .look = {"T16_ConfitRaw0.png", kConfitTrayParts},
        .gives = {pans},
        .onGive = anim::hopParts({.height = 20, .seconds = 0.1f, .stagger = 0.05f}),
    });
    auto& boxes = add(Stock{
        .firstIdentity = kFriesBoxes,
        .levelOf = kFriesFryer,
        .slots = {{.at = {93, 73}, .z = 3, .picture = "T16_ConfitFriesBox1.png"},
                  {.at = {47, 28}, .z = 4, .picture = "T16_ConfitFriesBox1.png"},
                  {.at = {110, 10}, .z = 5, .picture = "T16_ConfitFriesBox1.png"}},
        .look = {.parts = kFriesBoxParts, .anchor = {0.5, 0}},
    });
    add(Topping{
        .identity = kFriesStorage,
        .item = kFries,
        .slot = {{778, 155}, 5},
        .look = {"T16_ConfitFriesStoragePlate.png"},
        .gives = {.onto = plates,
                  .layer = kFriesLayer,
                  .needs = {kConfitLayer},
                  .sound = kSoundAdd,
                  .onArrive = friesOnto(kFriesLayer)},
        .spends = boxes,
        .holdsStock = true,
        // The boxes that are left hop one after another.
        .onGive = anim::hopHeld({.height = 20, .seconds = 0.1f, .stagger = 0.1f}, false),
    });
    add(Machine{
        .identity = kFryer,
        .item = kFriesFryer,
        .slot = {.at = {712, 62}, .z = 3, .bar = Vec2{660, 63}},
        .look = {.picture = "T16_ConfitFriesFryer0.png", .dress = dressFryer},
        // A batch that finds every box full is lost.
        .runsWhenFull = true,
        .gives = {.onto = boxes, .sound = kSoundAdd, .soundOnce = true, .onArrive = fillBox},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fryFries,
        .onFinish = liftBasket,
    });
    const Layers confit{kConfitLayer};
    constexpr Entrance kPicklesIn{.from = {0, 40}, .seconds = 0.1f, .stagger = 0.02f};
    // clang-format off
    addToppings(plates, {
        // identity, item, slot, look; layer, needs, excludes, sound, entrance, hop
        {kPickleJar, kSweetPickle, {{733, 330}, 4}, {"T16_ConfitVeg0.png", kPickleJarParts},
         kPickleLayer, confit, {}, kSoundAdd,   kPicklesIn, hopTopping()},
    });
    // clang-format on
    // The sauce boat stands still as it gives.
    add(Topping{.identity = kSauceBoat,
                .item = kSauce,
                .slot = {{750, 237}, 4},
                .look = {"T16_ConfitSauce0.png", kSauceBoatParts},
                .gives = {.onto = plates,
                          .layer = kSauceLayer,
                          .needs = confit,
                          .sound = kSoundCream,
                          .onArrive = flipOnto(kSauceLayer)}});
}
