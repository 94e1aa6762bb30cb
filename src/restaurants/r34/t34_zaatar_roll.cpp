#include "restaurants/r34/t34_zaatar_roll.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r34/t34_cfg.h"
#include "restaurants/r34/t34_looks.h"

using namespace engine;
using namespace r34;

namespace {

enum Identity : int {
    kStoredRolls = 1,
    kCakeOven = 4,
    kCupcakePlates = 5,
    kDatesBowl = 8,
    kKhirSource = 9,
    kSyrupBottle = 10,
    kPistaBowl = 11,
    kRollDough = 12,
    kRollOvenStation = 13,
    kRollStorage = 14,
    kKhirPans = 15,
    kRollPlates = 18,
    kPakoraBatter = 21,
    kSauceBottle = 22,
    kCabbageBowl = 23,
    kFryers = 24,
    kPakoraPlates = 27,
    kTeaPotStation = 30,
    kStrawberryBowl = 31,
    kCreamBowl = 32,
    kCups = 33,
};

// Each family stands on a worktop of its own, which lies on the counter under its stations.
constexpr int kWorktopZ = 1;
constexpr float kRing = 0.8f;
// The baked rolls share the basket's canvas and stand at its middle.
constexpr Vec2 kRollsInBasket{45, 30};

// A lesson rings the khir pan at the khir in it.
constexpr Vec2 kKhirPanHint{-10, 40};
// The back fryers stand a little askew in the row, the middle one turned one way and the last the other.
constexpr float kFryerAskew = 2;
// A pakora plate stands by a point left of its middle and low on it, so that its row runs up beside the fryers.
constexpr Vec2 kPakoraPlateStand{0.45f, 0.3f};
// The back pakora plate stands right under the ledge, so what lands on it comes from no higher than this.
constexpr float kBackPakoraPlateHeadroom = 8;

KitchenStyle describeKitchen() {
    return {
        .truck = r34::kTruck,
        .tapOrder = {kRollDough, kRollStorage, kKhirSource, kPistaBowl, kSyrupBottle, kKhirPans, kRollPlates,
                     kStrawberryBowl, kCreamBowl, kCupcakePlates, kDatesBowl, kCups, kTeaPotStation, kCabbageBowl,
                     kSauceBottle, kFryers, kPakoraPlates, kPakoraBatter},
        .presented = {kDatesBowl, kSyrupBottle, kPistaBowl, kStrawberryBowl, kCreamBowl, kSauceBottle, kCabbageBowl},
        // The roll is served to the second place, and then the cupcake that the oven has baked meanwhile to the
        // first.
        .tutorials = {{kZaatarRoll,
                       {{.tap = kRollDough,
                         .scale = kRing,
                         .seat = 1,
                         .bubble = 1,
                         .text = phrase("Customer wants Zaatar Roll. Let's get cooking!")},
                        {.wait = kRollOvenStation, .scale = kRing, .offset = {10, -40}, .ring = false},
                        {.tap = kRollStorage, .scale = kRing},
                        {.tap = kKhirSource, .scale = kRing},
                        {.wait = kKhirPans, .scale = kRing, .offset = kKhirPanHint, .ring = false},
                        {.tap = kKhirPans, .scale = kRing, .offset = kKhirPanHint},
                        {.tap = kRollPlates, .scale = kRing, .bubble = 1},
                        {.tap = kCupcakePlates, .scale = kRing, .seat = 0, .bubble = 0}}},
                      {kPakora,
                       {{.tap = kPakoraBatter,
                         .scale = kRing,
                         .offset = {0, 15},
                         .seat = 3,
                         .bubble = 3,
                         .text = phrase("Customer wants Crispy Pakora. Let's get cooking!")},
                        {.wait = kFryers, .ring = false},
                        {.tap = kFryers},
                        {.tap = kPakoraPlates, .scale = kRing, .bubble = 3}}},
                      {kArabicTea,
                       {{.tap = kTeaPotStation,
                         .scale = kRing,
                         .offset = {0, -20},
                         .seat = 0,
                         .bubble = 0,
                         .text = phrase("Customer wants Arabic Tea. Let's get cooking!")},
                        {.wait = kTeaPotStation, .scale = kRing, .offset = {0, -20}, .ring = false},
                        {.tap = kCups, .scale = kRing, .bubble = 0}}}},
        .burnBar = kCookingRim,
        .counter = {.stationsOnWorktops = true}};
}

}  // namespace

T34_ZaatarRoll::T34_ZaatarRoll() : Kitchen(describeKitchen()) {}

void T34_ZaatarRoll::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kArabicTea)) setupTea();
    if (isUnlocked(kZaatarRoll)) setupZaatarRoll();
    if (isUnlocked(kCupcake)) setupCupcake();
    if (isUnlocked(kPakora)) setupPakora();
}

// A tap on the pot pours tea into every free cup, even when none is free: that tea is lost. The pot lifts to pour, so a
// tap leaves it without a bounce. Dates go only on tea.
void T34_ZaatarRoll::setupTea() {
    addScenery("T34_TeaTop.png", kTeaTopAt, kWorktopZ);
    auto& cups = add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kCups,
                .capacityOf = kTeaPot,
                .slots = {{{330, 175}, 8}, {{357, 258}, 7, 0.95f}, {{377, 337}, 6, 0.8f}},
                .look = {.picture = "T34_TeaCup1.png", .parts = kCupParts},
                .dishes = {{kArabicTea, {kTeaLayer}}, {kArabicTeaDates, {kTeaLayer, kDatesLayer}}},
                .servesFirstReady = false,
                .serveSound = "PICK 3_COMMON.mp3",
                .onArrive = kLandingSquash,
            },
        .jug =
            {
                .identity = kTeaPotStation,
                .item = kTeaPot,
                .slot = {.at = kTeaPotPlaceAt, .z = 9, .bar = Vec2{332, 31}},
                .look = {.picture = "T34_TeaPotPlace.png", .dress = dressTeaPot, .tapEffect = false},
                .runsWhenFull = true,
                .gives = {.layer = kTeaLayer, .sound = kSoundAdd, .entrance = kContentPop},
                .onStart = pourTea,
                .onFinish = putAwayPouringGlass,
            },
        .soundTiming = kFromTheFirstGlass,
    });
    add(Topping{
        .identity = kDatesBowl,
        .item = kChocoDates,
        .slot = {{216, 160}, 5},
        .look = {"T34_Dates1.png", {{"T34_Dates%d.png", 2, 9}}},
        .gives = {.onto = cups,
                  .layer = kDatesLayer,
                  .needs = {kTeaLayer},
                  .sound = kSoundCream,
                  .entrance = kDatesIn,
                  .onArrive = anim::withPart(kLandingSquash, kMiddleDate, kMiddleDateIn)},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.008f}),
    });
}

// A zaatar roll is built in two parts: the oven bakes rolls into the storage, as many as its upgrade level, and a
// roll goes onto an empty plate; khir from a pan goes only onto a plate that holds a roll and nothing else, which
// makes it a dish. Syrup and pistachio go on the khir, in either order.
void T34_ZaatarRoll::setupZaatarRoll() {
    addScenery("T34_RollTop.png", kRollTopAt, kWorktopZ);
    const Layers filled{kRollLayer, kKhirLayer};
    auto& plates = add(Containers{
        .firstIdentity = kRollPlates,
        .capacityOf = kRollPlate,
        .slots = {{{601, 155}, 5}, {{603, 244}, 4, 0.9f}, {{600, 322}, 3, 0.9f}},
        .look = {.picture = "T34_RollPlate1.png", .parts = kRollPlateParts},
        .dishes = {{kZaatarRoll, filled},
                   {kZaatarRollPista, {kRollLayer, kKhirLayer, kPistaLayer}},
                   {kZaatarRollChoco, {kRollLayer, kKhirLayer, kChocoLayer}},
                   {kZaatarRollPistaChoco, {kRollLayer, kKhirLayer, kChocoLayer, kPistaLayer}}},
        .serveSound = "PICK 2_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    auto& pans = add(Cookers{
        .firstIdentity = kKhirPans,
        .item = kKhirPan,
        .slots = {{.at = {457, 167}, .z = 9, .bar = Vec2{414, 168}},
                  {.at = {469, 254}, .z = 8, .scale = 0.9f, .bar = Vec2{426, 256}},
                  // The front pan's bar stays at nine tenths of its size, clear of the tea rising in the cup beside it.
                  {.at = {479, 332}, .z = 7, .scale = 0.9f, .bar = Vec2{435, 336}, .barScale = 0.9f}},
        .look = {"T34_KhirPan1.png", kKhirPanParts, dressKhirPan},
        .hintTime = kHintHalfTime,
        .gives =
            {.onto = plates, .layer = kKhirLayer, .needs = {kRollLayer}, .sound = kSoundAdd, .entrance = kContentPop},
        .sound = "SOUP BOIL_TRUCK 13.mp3",
        .onStart = cookKhir,
        .onBurning = burnKhir,
        .onReset = restKhirPan,
    });
    add(Source{
        .identity = kKhirSource,
        .item = kKhirRaw,
        .slot = {{430, 47}, 10},
        .look = {"T34_KhirRaw1.png", {{"T34_KhirRaw%d.png", 2, 4}}},
        .gives = {pans},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
    add(Topping{
        .identity = kSyrupBottle,
        .item = kChocoSyrup,
        .slot = {{715, 330}, 4},
        .look = {"T34_Syrup1.png"},
        .gives = {.onto = plates, .layer = kChocoLayer, .needs = filled, .sound = kSoundCream, .entrance = kSyrupIn},
        .onGive = anim::hopParts({.height = 15, .seconds = 0.15f}),
    });
    add(Topping{
        .identity = kPistaBowl,
        .item = kPistachio,
        .slot = {{728, 247}, 4},
        .look = {"T34_Pista1.png", {{"T34_Pista%d.png", 2, 24}}},
        .gives = {.onto = plates, .layer = kPistaLayer, .needs = filled, .sound = kSoundCream, .entrance = kPiecesIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.006f}),
    });
    setupRollOven(plates);
}

// The roll oven bakes from raw dough into the storage, as many rolls as its upgrade level, and a tap on the storage
// puts a roll onto an empty plate.
void T34_ZaatarRoll::setupRollOven(StationGroup& plates) {
    auto& rolls = add(Stock{
        .firstIdentity = kStoredRolls,
        .levelOf = kRollOven,
        .slots = {{.at = kRollsInBasket, .z = 6, .picture = "T34_StoredRoll1.png"},
                  {.at = kRollsInBasket, .z = 6, .picture = "T34_StoredRoll2.png"},
                  {.at = kRollsInBasket, .z = 6, .picture = "T34_StoredRoll3.png"}},
    });
    add(Source{
        .identity = kRollStorage,
        .slot = {{749, 166}, 5},
        .look = {"T34_RollStorage1.png"},
        .gives = {.onto = plates, .layer = kRollLayer, .sound = kSoundAdd, .entrance = kRollIn},
        .spends = rolls,
        .holdsStock = true,
        .onGive = anim::hopHeld({.height = 25, .seconds = 0.11f, .stagger = 0.04f}),
    });
    auto& oven = add(Machine{
        .identity = kRollOvenStation,
        .item = kRollOven,
        .slot = {.at = {733, 66}, .z = 1, .bar = Vec2{795, 38}},
        .look = {.picture = "T34_RollOven1.png", .parts = kRollOvenParts, .dress = dressRollOven},
        .startsBy = StartsBy::Food,
        .runsWhenFull = true,
        .gives = {.onto = rolls, .sound = kSoundAdd, .soundOnce = true, .onArrive = anim::arriveOnHolder(kCakesIn)},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bakeRolls,
        .onFinish = coolDown,
    });
    add(Source{
        .identity = kRollDough,
        .item = kRollRaw,
        .slot = {{577, 43}, 1},
        .look = {"T34_RollDough1.png", {{"T34_RollDough%d.png", 2, 4}}},
        .gives = {oven},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
}

// The oven bakes by itself for every free plate, and again whenever a plate is emptied. Strawberry and sour cream go
// on the cupcake, in either order.
void T34_ZaatarRoll::setupCupcake() {
    addScenery("T34_CupcakeTop.png", kCupcakeTopAt, kWorktopZ);
    const Layers cake{kCakeLayer};
    auto& plates = add(Containers{
        .firstIdentity = kCupcakePlates,
        .capacityOf = kCupcakeOven,
        .slots = {{{98, 197}, 5}, {{143, 274}, 4, 0.9f}, {{184, 343}, 3, 0.8f}},
        .look = {.picture = "T34_CakePlate1.png", .parts = kCupcakePlateParts},
        .dishes = {{kCupcake, cake},
                   {kCupcakeStrawberry, {kCakeLayer, kStrawberryLayer}},
                   {kCupcakeStrawberryCream, {kCakeLayer, kCreamLayer, kStrawberryLayer}},
                   {kCupcakeCream, {kCakeLayer, kCreamLayer}}},
        .serveSound = "PICK 5_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    add(Machine{
        .identity = kCakeOven,
        .item = kCupcakeOven,
        .slot = {.at = {121, 66}, .z = 1, .bar = Vec2{148, 34}},
        .look = {.picture = "T34_CakeOven1.png", .parts = kCakeOvenParts, .dress = dressCupcakeOven},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = plates, .layer = kCakeLayer, .entrance = kCakesIn},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bakeCupcakes,
        .onFinish = coolDown,
    });
    add(Topping{
        .identity = kCreamBowl,
        .item = kSourCream,
        .slot = {{280, 336}, 4},
        .look = {"T34_Cream1.png", {{"T34_Cream%d.png", 2, 4}}},
        .gives = {.onto = plates, .layer = kCreamLayer, .needs = cake, .sound = kSoundCream, .entrance = kDollopIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
    add(Topping{
        .identity = kStrawberryBowl,
        .item = kStrawberry,
        .slot = {{244, 252}, 4},
        .look = {"T34_Strawberry1.png", {{"T34_Strawberry%d.png", 2, 7}}},
        .gives = {.onto = plates, .layer = kStrawberryLayer, .needs = cake, .sound = kSoundAdd, .entrance = kBerriesIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
}

// Batter into the first free fryer, fried pakora onto an empty plate; sauce and cabbage go on pakora in either
// order. The batter and the sauce stand close, so their pictures are cut to the room between them.
void T34_ZaatarRoll::setupPakora() {
    addScenery("T34_PakoraTop.png", kPakoraTopAt, kWorktopZ);
    const Layers pakora{kPakoraLayer};
    auto& plates = add(Containers{
        .firstIdentity = kPakoraPlates,
        .capacityOf = kPakoraPlate,
        .slots = {{{879, 162}, 8},
                  {{847, 247}, 7, 0.9f},
                  {.at = {818, 319}, .z = 6, .scale = 0.9f, .headroom = kBackPakoraPlateHeadroom}},
        .look = {.picture = "T34_PakoraPlate1.png", .parts = kPakoraPlateParts, .anchor = kPakoraPlateStand},
        .dishes = {{kPakora, pakora},
                   {kPakoraCabbage, {kPakoraLayer, kCabbageLayer}},
                   {kPakoraCabbageSauce, {kPakoraLayer, kSauceLayer, kCabbageLayer}},
                   {kPakoraSauce, {kPakoraLayer, kSauceLayer}}},
        .serveSound = "PICK 1_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    auto& fryers = add(Cookers{
        .firstIdentity = kFryers,
        .item = kPakoraFryer,
        .slots = {{.at = {1026, 174}, .z = 5, .bar = Vec2{1080, 160}},
                  {.at = {981, 247}, .z = 4, .scale = 0.9f, .bar = Vec2{1034, 250}, .turn = -kFryerAskew},
                  {.at = {948, 314}, .z = 3, .scale = 0.8f, .bar = Vec2{997, 323}, .turn = kFryerAskew}},
        .look = {"T34_Fryer1.png", kFryerParts, dressFryer},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kPakoraLayer, .sound = kSoundAdd, .entrance = kPiecesIn},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fry,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kPakoraBatter,
        .item = kPakoraRaw,
        .slot = {{1017, 81}, 1},
        .look = {"T34_Batter1.png", {{"T34_Batter%d.png", 2, 8}}},
        .gives = {fryers},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kSauceBottle,
        .item = kTomatoSauce,
        .slot = {{964, 72}, 9},
        .look = {"T34_Sauce1.png", {{"T34_Sauce2.png"}}},
        .gives = {.onto = plates,
                  .layer = kSauceLayer,
                  .needs = pakora,
                  .sound = kSoundCream,
                  .entrance = kDollopHops,
                  .onArrive = anim::withPart(kLandingSquash, kDrizzle, kSpreadIn)},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
    add(Topping{
        .identity = kCabbageBowl,
        .item = kCabbage,
        .slot = {{872, 65}, 9},
        .look = {"T34_Cabbage1.png", {{"T34_Cabbage%d.png", 2, 3}}},
        .gives = {.onto = plates, .layer = kCabbageLayer, .needs = pakora, .sound = kSoundAdd, .entrance = kCabbageIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
}
