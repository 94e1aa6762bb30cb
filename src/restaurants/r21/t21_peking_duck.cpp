#include "restaurants/r21/t21_peking_duck.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r21/t21_cfg.h"
#include "restaurants/r21/t21_looks.h"
#include "widgets/tags.h"

using namespace engine;
using namespace r21;

namespace {

enum Identity : int {
    kJuicer = 4,
    kGlasses = 5,
    kRiceStorage = 8,
    kCabbageBowl = 9,
    kCutletTray = 10,
    kBoilers = 11,
    kRicePlates = 14,
    kDuckRack = 17,
    kBunBasket = 18,
    kSauceBowl = 19,
    kAsparagusTray = 20,
    kPans = 21,
    kDuckPlates = 25,
};

// The back plates stand right under the ledge, so what lands on them comes from no higher than this.
constexpr float kBackHeadroom = 5;

constexpr const char* kRackDuck = "RackDuck";

// The duck for the customer at the right, rice for the one at the left, and juice for the next. Every station is rung
// whole, and the pan and the boiler stay rung while they cook.
KitchenStyle describeKitchen() {
    constexpr float kRing = 1;
    constexpr Vec2 kAboveBoiler{0, 30};
    return {.truck = r21::kTruck,
            .tapOrder = {kGlasses, kRicePlates, kCabbageBowl, kCutletTray, kRiceStorage, kBoilers, kDuckPlates,
                         kAsparagusTray, kSauceBowl, kDuckRack, kBunBasket, kPans},
            .presented = {kSauceBowl, kCabbageBowl, kBunBasket, kCutletTray, kAsparagusTray},
            .tutorials = {{kDuck,
                           {{.tap = kDuckRack,
                             .scale = kRing,
                             .seat = 3,
                             .bubble = 3,
                             .text = phrase("Customer wants a Fried Peking Duck. Let's get cooking!")},
                            {.wait = kPans, .scale = kRing},
                            {.tap = kPans, .scale = kRing, .bubble = 3},
                            {.tap = kDuckPlates, .scale = kRing, .bubble = 3},
                            {.tap = kRiceStorage,
                             .scale = kRing,
                             .seat = 0,
                             .bubble = 0,
                             .text = phrase("Customer wants Rice. Let's get cooking!")},
                            {.wait = kBoilers, .scale = kRing, .offset = kAboveBoiler},
                            {.tap = kBoilers, .scale = kRing, .offset = kAboveBoiler, .bubble = 0},
                            {.tap = kRicePlates, .scale = kRing, .bubble = 0},
                            {.tap = kGlasses, .scale = kRing, .offset = {0, 25}, .seat = 1, .bubble = 1}}}},
            .burnBar = kCookingRim};
}

}  // namespace

T21_PekingDuck::T21_PekingDuck() : Kitchen(describeKitchen()) {}

void T21_PekingDuck::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kJuice)) setupJuice();
    if (isUnlocked(kRice)) setupRice();
    setupDuck();
}

// The juicer presses by itself into every empty glass, and again whenever one is served.
void T21_PekingDuck::setupJuice() {
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kJuiceMaker,
        .slots = {{{120, 221}, 7}, {{163, 263}, 6, 0.95f}, {{205, 308}, 5, 0.9f}},
        .look = {.picture = "T21_JuiceGlass1.png", .parts = kGlassParts},
        .dishes = {{kJuice, {kJuiceLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    add(Machine{
        .identity = kJuicer,
        .item = kJuiceMaker,
        .slot = {.at = {107, 95}, .z = 2, .bar = Vec2{187, 34}},
        .look = {.picture = "T21_Juicer1.png", .dress = dressJuicer},
        .startsBy = StartsBy::Itself,
        .hintTime = kHintHalfTime,
        .gives = {.onto = glasses, .layer = kJuiceLayer, .entrance = kGrowIn, .onArrive = popGlass},
        .sound = "DRINK POUR_TRUCK 1.mp3",
        .onStart = pressJuice,
        .onFilling = fillGlasses,
        .onFinish = restJuicer,
    });
}

// Rice boils under a lid and goes onto an empty plate, where cabbage and a cutlet may join it.
void T21_PekingDuck::setupRice() {
    auto& plates = add(Containers{
        .firstIdentity = kRicePlates,
        .capacityOf = kRicePlate,
        .slots = {{{514, 163}, 9},
                  {{521, 253}, 8, 0.9f},
                  {.at = {528, 335}, .z = 7, .scale = 0.8f, .headroom = kBackHeadroom}},
        .look = {.picture = "T21_RicePlate1.png", .parts = kRicePlateParts},
        .dishes = {{kRice, {kRiceLayer}},
                   {kRiceCutlet, {kRiceLayer, kCutletLayer}},
                   {kRiceCabbage, {kRiceLayer, kCabbageLayer}},
                   {kRiceCombo, {kRiceLayer, kCutletLayer, kCabbageLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    auto& boilers = add(Cookers{
        .firstIdentity = kBoilers,
        .item = kRiceBoiler,
        // A few points apart from their designed places, where each boiler's box would run into the next one's.
        .slots = {{.at = {243, 120}, .z = 9, .bar = Vec2{285, 148}},
                  {.at = {277, 212}, .z = 8, .scale = 0.9f, .bar = Vec2{316, 246}},
                  {.at = {307, 294}, .z = 7, .scale = 0.8f, .bar = Vec2{337, 319}}},
        .look = {"T21_RiceBoiler1.png", kBoilerParts, dressBoiler},
        .hintTime = kHintHalfTime,
        .gives =
            {.onto = plates, .layer = kRiceLayer, .sound = kSoundAdd, .entrance = kScoopIn, .onArrive = squashPlate},
        // The water comes to the boil a twentieth into the cooking, and is heard for a whole cook time from then.
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .soundAt = {.share = 0.05f},
        .soundShare = 1,
        .onStart = boilRice,
        .onBurning = anim::scorchHalf,
        .onReset = restBoiler,
    });
    add(Source{
        .identity = kRiceStorage,
        .item = kRawRice,
        .slot = {{384, 54}, 8},
        .look = {"T21_RiceSack1.png", {{"T21_RiceSack%d.png", 2, 3}}},
        .gives = {.onto = boilers},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.15f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kCabbageBowl,
        .item = kCabbage,
        .slot = {{383, 208}, 8},
        .look = {"T21_Cabbage1.png", {{"T21_Cabbage2.png"}}},
        .gives = {.onto = plates,
                  .layer = kCabbageLayer,
                  .needs = {kRiceLayer},
                  .sound = kSoundAdd,
                  .entrance = kCabbageIn,
                  .onArrive = squashPlate},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.07f}),
    });
    add(Topping{
        .identity = kCutletTray,
        .item = kCutlet,
        .slot = {{409, 302}, 8},
        .look = {"T21_CutletTray1.png", {{"T21_CutletTray%d.png", 2, 5}}},
        .gives = {.onto = plates,
                  .layer = kCutletLayer,
                  .needs = {kRiceLayer},
                  .sound = kSoundAdd,
                  .onArrive = tossOnto(kCutletLayer)},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
}

// Ducks and buns share the pans. Each pan remembers which it fries, and a plate takes one duck and one bun, in either
// order; sauce and asparagus go on a plate that holds either.
void T21_PekingDuck::setupDuck() {
    addStove(*this);
    const Layers duckOrBun{kDuckLayer, kBunLayer};
    auto& plates = add(Containers{
        .firstIdentity = kDuckPlates,
        .capacityOf = kDuckPlate,
        .slots = {{{1011, 162}, 8},
                  {{962, 250}, 7, 0.9f},
                  {.at = {922, 332}, .z = 6, .scale = 0.85f, .headroom = kBackHeadroom}},
        .look = {.picture = "T21_DuckPlate1.png", .parts = kDuckPlateParts},
        .dishes = {{kDuck, {kDuckLayer}},
                   {kDuckSauce, {kDuckLayer, kSauceLayer}},
                   {kDuckAsparagus, {kDuckLayer, kAsparagusLayer}},
                   {kDuckAsparagusSauce, {kDuckLayer, kAsparagusLayer, kSauceLayer}},
                   {kDuckBun, {kDuckLayer, kBunLayer}},
                   {kDuckBunSauce, {kDuckLayer, kBunLayer, kSauceLayer}},
                   {kDuckBunAsparagus, {kDuckLayer, kBunLayer, kAsparagusLayer}},
                   {kPekingDuck, {kDuckLayer, kBunLayer, kAsparagusLayer, kSauceLayer}},
                   {kBun, {kBunLayer}},
                   {kBunSauce, {kBunLayer, kSauceLayer}},
                   {kBunAsparagus, {kBunLayer, kAsparagusLayer}},
                   {kBunAsparagusSauce, {kBunLayer, kAsparagusLayer, kSauceLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kFrypan,
        .slots = {{.at = {792, 227}, .z = 10, .bar = Vec2{858, 200}},
                  {.at = {663, 225}, .z = 9, .bar = Vec2{609, 197}},
                  {.at = {773, 322}, .z = 8, .scale = 0.9f, .bar = Vec2{842, 342}},
                  {.at = {658, 320}, .z = 7, .scale = 0.9f, .bar = Vec2{594, 348}}},
        .look = {"T21_FryPan1.png", {}, dressPan},
        .hintTime = kHintHalfTime,
        .onStart = fry,
        .onReady = stopSteaming,
        .onBurning = scorchFried,
        .onReset = restPan,
    });
    add(Source{
        .identity = kDuckRack,
        .item = kRawDuck,
        .slot = {{685, 41}, 2},
        .look = {"T21_DuckRack1.png", {{"T21_DuckRack%d.png", 2, 7, {.name = kRackDuck}}, {"T21_DuckRack8.png"}}},
        .gives = {.onto = pans, .layer = kDuckInPan, .entrance = kSlideIn},
        .then = {.onto = plates, .layer = kDuckLayer, .fit = Fit::Any, .sound = kSoundAdd, .onArrive = landDuck},
        // The six ducks hop in turn; the tray's front lip stays.
        .onGive = [](Station& rack) { anim::hop(rack.parts(kRackDuck), {.height = 25, .seconds = 0.2f}); },
    });
    add(Source{
        .identity = kBunBasket,
        .item = kRawBun,
        // It stands by a point low on its picture, 29 points over its foot of its 70, so that its foot stays on the
        // screen's bottom edge, where by its middle it would hang under it.
        .slot = {{900, 29}, 1},
        .look = {.picture = "T21_BunBasket1.png",
                 .parts = {{"T21_BunBasket%d.png", 2, 7}, {"T21_BunBasket8.png", {.name = kNameNotJump}}},
                 .anchor = {0.5f, 29.0f / 70}},
        .gives = {.onto = pans, .layer = kBunInPan, .entrance = {.from = {0, 50}, .seconds = 0.1f, .stagger = 0.1f}},
        .then =
            {.onto = plates, .layer = kBunLayer, .fit = Fit::Any, .sound = kSoundAdd, .onArrive = tossOnto(kBunLayer)},
        .onGive = anim::hopAllButStill({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    // Sauce and asparagus drop onto a plate that holds a duck or a bun, and the plate squashes.
    add(Topping{
        .identity = kSauceBowl,
        .item = kSauce,
        .slot = {{694, 122}, 10},
        .look = {"T21_SauceBowl1.png",
                 {{"T21_SauceBowl2.png"},
                  {"T21_SauceBowl3.png", {.tag = kTagRunningLayer, .name = kSauceDrop, .idles = true}}},
                 swirlSauce},
        .gives = {.onto = plates,
                  .layer = kSauceLayer,
                  .needsAnyOf = duckOrBun,
                  .sound = kSoundCream,
                  .entrance = {.from = {0, 50}, .seconds = 0.15f, .wait = 0.1f},
                  .onArrive = squashPlate},
    });
    add(Topping{
        .identity = kAsparagusTray,
        .item = kAsparagus,
        .slot = {{826, 131}, 11},
        .look = {"T21_AsparagusTray1.png",
                 {{"T21_AsparagusTray%d.png", 2, 8}, {"T21_AsparagusTray9.png", {.name = kNameNotJump}}}},
        .gives = {.onto = plates,
                  .layer = kAsparagusLayer,
                  .needsAnyOf = duckOrBun,
                  .sound = kSoundAdd,
                  .entrance = kStalksIn,
                  .onArrive = squashPlate},
        .onGive = anim::hopAllButStill({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
}
