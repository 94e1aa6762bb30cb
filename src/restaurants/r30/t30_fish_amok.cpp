/*
 * Sets up four groups of stations, one for each kind of base dish, and wires them so that food
 * flows from a box or machine onto plates or glasses, where toppings complete it. A dish is
 * recognised by the set of layers on its plate, so the layer a station gives and the dishes its
 * plates list have to agree. Within a group the receivers are added before the givers, because a
 * giver is handed a reference to what it fills. The identities tie the stations to the tap order
 * and the tutorials, and the item ids tie them to the config tables.
 */
#include "restaurants/r30/t30_fish_amok.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r30/t30_cfg.h"
#include "restaurants/r30/t30_looks.h"

using namespace engine;
using namespace r30;

namespace {

// A family takes consecutive numbers from its first identity, one for each slot: the stove's three
// pots are 11 to 13, so the plates start at 14. The gaps after kFishGrills, kSalmonPlates,
// kGlasses and kRollPlates are taken in the same way. A fourth slot in a family would run into the
// next station's number.
enum Identity : int {
    kFishBox = 4,
    kAmokBox = 5,
    kRiceBowl = 6,
    kRedSauceBowl = 7,
    kFishGrills = 8,
    kStovePots = 11,
    kAmokPlates = 14,
    kSalmonBox = 17,
    kBroccoliBowl = 18,
    kBrownSauceJug = 19,
    kGrill = 20,
    kSalmonPlates = 21,
    kFrozenBluePot = 24,
    kGlasses = 25,
    kOven = 28,
    kCreamBowl = 29,
    kCoffeeCup = 30,
    kRollPlates = 31,
};

// Places count from 0, and the tutorials use them both for the customer's seat and for the bubble.
// No step uses place 1, so the second named place is 2.
constexpr int kFirstPlace = 0;
constexpr int kSecondPlace = 2;
constexpr int kLastPlace = 3;
// Ring scale for the tutorial taps on boxes, plates, glasses and the oven. The taps on the stove
// pots and the salmon grill leave it out and keep the default.
constexpr float kRing = 0.8f;
// The glasses stand and squash on their foot, a little left of its middle.
constexpr Vec2 kGlassFoot{0.25, 0.05};
// The roll plates stand and squash about a point a little under their middle.
constexpr Vec2 kRollPlateFoot{0.5, 0.4};
// Each family stands on a worktop of its own, which lies on the counter under its stations.
constexpr int kWorktopZ = 1;
// Glasses that are locked count as empty to the pot, so below three glasses it stirs after every serve.
constexpr int kAllGlasses = 3;
// Marks parts 3 to 7 of the cream bowl, so that its onGive can fetch the berries without part 2.
constexpr const char* kCreamBerry = "CreamBerry";

// Describes what belongs to the kitchen as a whole, before any station exists; stations are
// therefore named by identity and not by reference. A family is named by its first identity alone.
// A new station that takes taps needs its place in the tap order.
KitchenStyle describeKitchen() {
    // The blue pot is the one station left out of the tap order, as it starts by itself. The
    // presented stations are the additions, which unlock later than their base dish; the bases
    // have tutorials instead. The amok tutorial ends with the drink, since both unlock at level 1.
    // The roll's steps go from the wait straight to the plate, because the oven delivers by
    // itself, while amok and salmon need a tap on the cooker first.
    return {.truck = r30::kTruck,
            .tapOrder = {kGlasses, kSalmonBox, kBroccoliBowl, kBrownSauceJug, kGrill, kSalmonPlates, kRiceBowl,
                         kAmokBox, kRedSauceBowl, kStovePots, kAmokPlates, kFishBox, kFishGrills, kCoffeeCup,
                         kCreamBowl, kRollPlates, kOven},
            .presented = {kCreamBowl, kCoffeeCup, kFishBox, kRiceBowl, kRedSauceBowl, kBroccoliBowl, kBrownSauceJug},
            .tutorials = {{kAmok,
                           {{.tap = kAmokBox,
                             .scale = kRing,
                             .seat = kLastPlace,
                             .bubble = kLastPlace,
                             .text = phrase("Customer wants a Fish Amok. Let's get cooking!")},
                            {.wait = kStovePots, .ring = false},
                            {.tap = kStovePots},
                            {.tap = kAmokPlates, .scale = kRing, .bubble = kLastPlace},
                            {.tap = kGlasses,
                             .scale = kRing,
                             .seat = kSecondPlace,
                             .bubble = kSecondPlace,
                             .text = phrase("Customer wants a Frozen Blue!")}}},
                          {kGrilledSalmon,
                           {{.tap = kSalmonBox,
                             .scale = kRing,
                             .seat = kFirstPlace,
                             .bubble = kFirstPlace,
                             .text = phrase("Customer wants a Grilled Salmon Fish. Let's get cooking!")},
                            {.wait = kGrill, .ring = false},
                            {.tap = kGrill},
                            {.tap = kSalmonPlates, .scale = kRing, .bubble = kFirstPlace}}},
                          {kCrescentRoll,
                           {{.tap = kOven,
                             .scale = kRing,
                             .seat = kLastPlace,
                             .bubble = kLastPlace,
                             .text = phrase("Customer wants a Crescent Roll. Let's get cooking!")},
                            {.wait = kOven, .ring = false},
                            {.tap = kRollPlates, .scale = kRing, .bubble = kLastPlace}}}},
            .burnBar = kCookingRim,
            .counter = {.stationsOnWorktops = true}};
}

}  // namespace

// No station is made here. setupPlayArea is a virtual override, and a call to it from Kitchen's
// own constructor would not reach this class.
T30_FishAmok::T30_FishAmok() : Kitchen(describeKitchen()) {}

// The room comes first, then the groups whose plain dish is unlocked. By the recipe table that
// means amok and the drink from level 1, salmon from 6 and rolls from 9. The groups share no
// stations, so a locked one can be left out whole.
void T30_FishAmok::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kFrozenBlue)) setupDrink();
    if (isUnlocked(kCrescentRoll)) setupCrescentRoll();
    if (isUnlocked(kGrilledSalmon)) setupSalmon();
    if (isUnlocked(kAmok)) setupAmok();
}

// The pot stirs by itself and fills every empty glass at once, and again whenever a glass is emptied. A tap on any
// glass serves the first that is full, and a glass is never thrown away.
void T30_FishAmok::setupDrink() {
    addScenery("KQ2T30_DrinkTop.png", kDrinkTopAt, kWorktopZ);
    // The pot's item gives the number of glasses, 1, 2 or 3 by its level, so one upgrade both
    // quickens the pot and adds a glass. The drink has a single layer and takes no topping, so a
    // filled glass is a finished dish.
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kFrozenPot,
        .slots = {{{968, 126}, 6}, {{1031, 130}, 5, 0.98f}, {{1092, 136}, 4, 0.95f}},
        .look = {.picture = "KQ2T30_FrozenBlue_Glass1.png", .parts = kGlassParts, .anchor = kGlassFoot},
        .dishes = {{kFrozenBlue, {kDrinkLayer}}},
        .servesFirstReady = true,
        .serveSound = "PICK 4_COMMON.mp3",
        .onArrive = kGlassPop,
    });
    // With a capacity of 1 or 2 the comparison with three glasses is true and the pot may run with
    // its glasses full; with 3 it is false. The sound starts with the pour and gets the rest of
    // the run: a starting share of 0.4 would leave it 0.6. In a run of 7 seconds the two stirs
    // take 2.8, and the ladle's pour of 6.3 is cut off by the finish. That is why restPot also
    // rests the parts on the ladle, before it rests the machine.
    add(Machine{
        .identity = kFrozenBluePot,
        .item = kFrozenPot,
        .slot = {.at = {1040, 38}, .z = 7, .bar = Vec2{992, 42}},
        .look = {.picture = "KQ2T30_FrozenBlue_Pot1.png", .parts = kPotParts, .dress = dressPot},
        .startsBy = StartsBy::Itself,
        .runsWhenFull = capacity(kFrozenPot) < kAllGlasses,
        .gives = {.onto = glasses, .layer = kDrinkLayer, .entrance = kDrinkIn},
        .sound = "DRINK POUR_TRUCK 1.mp3",
        .soundAt = kPourStarts,
        .soundShare = 1 - kPourStarts.share,
        .onStart = stirFrozenBlue,
        .onFinish = restPot,
    });
}

// A tap on the oven bakes a roll for every free plate, whether or not one is free; it never burns. Cream and coffee go
// on a roll in either order.
void T30_FishAmok::setupCrescentRoll() {
    addScenery("KQ2T30_RollTop.png", kRollTopAt, kWorktopZ);
    // Serves twice: as the plain dish, and as what the cream and the coffee need on a plate before
    // they can land there.
    const Layers roll{kRollLayer};
    // The four dishes cover the roll with neither, either or both toppings, so no order of taps
    // leaves a plate without a dish. The plates are counted by the oven's capacity and have no
    // item of their own.
    auto& plates = add(Containers{
        .firstIdentity = kRollPlates,
        .capacityOf = kRollOven,
        .slots = {{{869, 146}, 9}, {{842, 243}, 8, 0.98f}, {{811, 331}, 7, 0.8f}},
        .look = {.picture = "KQ2T30_CR_Plate1.png", .parts = kRollPlateParts, .anchor = kRollPlateFoot},
        .dishes = {{kCrescentRoll, roll},
                   {kRollCream, {kRollLayer, kCreamLayer}},
                   {kRollCoffee, {kRollLayer, kCoffeeLayer}},
                   {kRollCombo, {kRollLayer, kCreamLayer, kCoffeeLayer}}},
        .serveSound = "PICK 2_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    // There is no box of raw rolls: the tap on the oven is the whole order, and the raw roll's row
    // in the config serves the recipes and their price. At level 1 a bake takes 6 seconds for one
    // plate, at level 3 it takes 3 seconds for three.
    add(Machine{
        .identity = kOven,
        .item = kRollOven,
        .slot = {.at = {852, 76}, .z = 1, .bar = Vec2{800, 31}},
        .look = {.picture = "KQ2T30_CR_Oven1.png", .parts = kOvenParts, .dress = dressOven},
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kRollLayer, .sound = kSoundAdd, .entrance = kRollIn},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bakeRolls,
        .onFinish = anim::restMachine,
    });
    add(Topping{
        .identity = kCreamBowl,
        .item = kStrawberryCream,
        .slot = {{932, 329}, 4},
        .look = {"KQ2T30_CR_Cream1.png",
                 {{"KQ2T30_CR_Cream2.png"}, {"KQ2T30_CR_Cream%d.png", 3, 7, {.name = kCreamBerry}}}},
        .gives = {.onto = plates, .layer = kCreamLayer, .needs = roll, .sound = kSoundCream, .entrance = kCreamIn},
        // The cream lies still in its bowl as it gives; the strawberries on it hop one after another.
        .onGive =
            [](Station& bowl) {
                // With five berries and a stagger of 0.02 the last one starts 0.08 seconds after
                // the first.
                anim::hop(bowl.parts(kCreamBerry), {.height = 25, .seconds = 0.2f, .stagger = 0.02f});
            },
    });
    // Coffee unlocks at level 15 and cream at 18, so for three levels coffee is the roll's sole
    // topping. It needs the roll alone, not the cream, which keeps it usable then.
    add(Topping{
        .identity = kCoffeeCup,
        .item = kCoffee,
        .slot = {{992, 257}, 5},
        .look = {"KQ2T30_CR_Coffee1.png", {{"KQ2T30_CR_Coffee%d.png", 2, 5}}},
        .gives = {.onto = plates, .layer = kCoffeeLayer, .needs = roll, .sound = kSoundAdd, .entrance = kCoffeeIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
}

// Salmon from the box onto the one grill, and from the grill onto the first free plate; there are as many plates as
// the grill's upgrade level. Burnt salmon is thrown away with its grill, which comes back clean.
void T30_FishAmok::setupSalmon() {
    addScenery("KQ2T30_SalmonTop.png", kSalmonTopAt, kWorktopZ);
    const Layers salmon{kSalmonLayer};
    // The two toppings give four dishes, one for each way to add them. A new topping would need
    // its layer added here in each combination that is to be served.
    auto& plates = add(Containers{
        .firstIdentity = kSalmonPlates,
        .capacityOf = kSalmonGrill,
        .slots = {{{261, 164}, 6}, {{279, 255}, 5, 0.98f}, {{311, 336}, 4, 0.8f}},
        .look = {.picture = "KQ2T30_GS_Plate1.png", .parts = kSalmonPlateParts},
        .dishes = {{kGrilledSalmon, salmon},
                   {kSalmonSauce, {kSalmonLayer, kBrownSauceLayer}},
                   {kSalmonBroccoli, {kSalmonLayer, kBroccoliLayer}},
                   {kSalmonCombo, {kSalmonLayer, kBrownSauceLayer, kBroccoliLayer}}},
        .serveSound = "PICK 1_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    // The griller's body and embers are scenery at z 4, under the grill station at z 5. They stay
    // in place when the burnt grill flies off to the dustbin.
    decor::flickerAtRandomPace(
        decor::overlay(addScenery("KQ2T30_GS_Griller1.png", {108, 158}, 4), "KQ2T30_GS_Griller2.png"), kSalmonEmbers);
    // One slot, though the item's capacity rises to 3, because that number counts the plates. The
    // salmon needs more hooks than the stove: grillSalmon lights flames that have to be put out
    // both when the fillet burns and when the grill is reset, and the charred pieces are found by
    // name instead of by the burnt tag, so cleanSalmonGrill hides them itself.
    auto& grill = add(Cookers{
        .firstIdentity = kGrill,
        .item = kSalmonGrill,
        .slots = {{.at = {107, 175}, .z = 5, .bar = Vec2{129, 124}}},
        .look = {"KQ2T30_GS_Griller0.png", kSalmonGrillParts, dressSalmonGrill},
        .gives = {.onto = plates, .layer = kSalmonLayer, .sound = kSoundCream, .entrance = kSalmonIn},
        .sound = "BBQ_TRUCK 2.mp3",
        // The sizzle is started once as the salmon goes down and runs to the end of its file.
        .soundPlaysOut = true,
        .onStart = grillSalmon,
        .onBurning = charSalmon,
        .onBurnt = burnSalmon,
        .onReset = cleanSalmonGrill,
    });
    // Takes a reference to the grill, so it has to come after it. The fillet reaches a plate from
    // the grill, never straight from the box.
    add(Source{
        .identity = kSalmonBox,
        .item = kSalmonRaw,
        .slot = {{179, 47}, 1},
        .look = {"KQ2T30_GS_Raw1.png", {{"KQ2T30_GS_Raw%d.png", 2, 3}}},
        .gives = {grill},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
    add(Topping{
        .identity = kBroccoliBowl,
        .item = kBroccoli,
        .slot = {{143, 284}, 5},
        .look = {"KQ2T30_GS_Brocolli1.png", {{"KQ2T30_GS_Brocolli%d.png", 2, 6}}},
        .gives = {.onto = plates, .layer = kBroccoliLayer, .needs = salmon, .sound = kSoundAdd, .entrance = kPiecesIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    // Sauce and broccoli both ask for salmon and not for each other, so either may go on first.
    add(Topping{
        .identity = kBrownSauceJug,
        .item = kBrownSauce,
        .slot = {{172, 366}, 4},
        .look = {"KQ2T30_GS_Sauce1.png", {{"KQ2T30_GS_Sauce%d.png", 2, 4}}},
        .gives = {.onto = plates,
                  .layer = kBrownSauceLayer,
                  .needs = salmon,
                  .sound = kSoundCream,
                  .entrance = kBrownSauceIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.03f}),
    });
}

// Amok simmers in the stove's clay pots and goes onto the first free plate. Fish from its own grill, rice and red
// sauce go on amok in any order; rice and sauce without the fish make no dish.
void T30_FishAmok::setupAmok() {
    addScenery("KQ2T30_AmokTop.png", kAmokTopAt, kWorktopZ);
    const Layers amok{kAmokLayer};
    // Three additions make eight combinations; rice with sauce but no fish is the one left out,
    // which gives seven dishes. These plates have an item of their own, so pots and plates are
    // upgraded apart: with three pots and one plate, cooked amok can be left waiting on the stove.
    auto& plates = add(Containers{
        .firstIdentity = kAmokPlates,
        .capacityOf = kAmokPlate,
        .slots = {{{488, 157}, 6}, {{427, 236}, 5, 0.98f}, {{436, 334}, 4, 0.8f}},
        .look = {.picture = "KQ2T30_AMK_Plate1.png", .parts = kAmokPlateParts},
        .dishes = {{kAmok, amok},
                   {kAmokFish, {kAmokLayer, kFishLayer}},
                   {kAmokFishSauce, {kAmokLayer, kFishLayer, kRedSauceLayer}},
                   {kAmokFishRice, {kAmokLayer, kFishLayer, kRiceLayer}},
                   {kAmokSauce, {kAmokLayer, kRedSauceLayer}},
                   {kAmokRice, {kAmokLayer, kRiceLayer}},
                   {kAmokCombo, {kAmokLayer, kFishLayer, kRiceLayer, kRedSauceLayer}}},
        .serveSound = "PICK 3_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    // The coals lie at z 5, under the pots at 8 to 10, and belong to the stove as a whole, so they
    // glow whether or not a pot is cooking.
    lightCoals(addScenery("KQ2T30_AMK_Griller1.png", kStoveAt, 5), "KQ2T30_AMK_Griller2.png", kStoveCoals);
    // The z falls as y rises, so a pot nearer the front covers the one behind it. simmerAmok
    // leaves the cooked amok quivering, and charQuivering has to stop that and restore its scale
    // before the scorching starts. At level 1 the item's cook time is 7 and its burn time 20; at
    // level 3 they are 3 and 18.
    auto& pots = add(Cookers{
        .firstIdentity = kStovePots,
        .item = kStove,
        .slots = {{.at = {588, 273}, .z = 10, .bar = Vec2{579, 237}},
                  {.at = {519, 332}, .z = 9, .bar = Vec2{497, 306}},
                  {.at = {605, 337}, .z = 8, .bar = Vec2{640, 316}}},
        .look = {.picture = "KQ2T30_AMK_GrillerFood0.png",
                 .parts = kStovePotParts,
                 .dress = dressStovePot,
                 .lock = {.picture = "KQ2T30_AMK_GrillerLock%d.png", .at = {{567, 296}}}},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kAmokLayer, .sound = kSoundAdd, .entrance = kAmokIn},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = simmerAmok,
        .onBurning = charQuivering,
    });
    add(Source{
        .identity = kAmokBox,
        .item = kAmokRaw,
        .slot = {{660, 163}, 6},
        .look = {"KQ2T30_AMK_AmokRaw1.png", {{"KQ2T30_AMK_AmokRaw%d.png", 2, 4}}},
        .gives = {pots},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kRiceBowl,
        .item = kRice,
        .slot = {{716, 249}, 5},
        .look = {"KQ2T30_AMK_Rice1.png", {{"KQ2T30_AMK_Rice%d.png", 2, 3}}},
        .gives = {.onto = plates, .layer = kRiceLayer, .needs = amok, .sound = kSoundAdd, .entrance = kRiceIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
    // The red sauce's spoon lies still in its bowl as it gives; only the bowl squashes at the tap.
    add(Topping{
        .identity = kRedSauceBowl,
        .item = kRedSauce,
        .slot = {{695, 333}, 3},
        .look = {"KQ2T30_AMK_Sauce1.png", {{"KQ2T30_AMK_Sauce2.png"}}},
        .gives =
            {.onto = plates, .layer = kRedSauceLayer, .needs = amok, .sound = kSoundCream, .entrance = kRedSauceIn},
    });
    // The fish grills and their box come last because this return ends the setup. Below level 5
    // the kitchen has amok, rice and sauce stations but no fish. Anything added further down would
    // be tied to the fish as well.
    if (!isUnlocked(kAmokFish)) return;
    lightCoals(addScenery("KQ2T30_Fish_GrillerBack.png", kFishGrillAt, 3), "KQ2T30_Fish_GrillerPartUp.png", kGrillCoals,
               kFishGrillSparks);
    // The cooked fish needs a plate that already holds amok, unlike the amok itself, which goes
    // onto a free one. grillFish moves the whole station, swinging it in over a tenth of the cook
    // time, 0.7 seconds of 7, and brings it back to the position and scale of its slot; the slot
    // is thus the one place to change where a grill stands.
    auto& fishGrills = add(Cookers{
        .firstIdentity = kFishGrills,
        .item = kFishGriller,
        .slots = {{.at = {435, 30}, .z = 5, .bar = Vec2{391, 31}},
                  {.at = {552, 30}, .z = 4, .bar = Vec2{531, 31}},
                  {.at = {675, 30}, .z = 3, .bar = Vec2{655, 31}}},
        .look = {.picture = "KQ2T30_AMK_FishBbq1.png",
                 .parts = kFishGrillParts,
                 .dress = dressFishGrill,
                 .lock = {.picture = "KQ2T30_AMK_FishGrillerLock%d.png", .at = {{567, -7}}}},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates,
                  .layer = kFishLayer,
                  .needs = amok,
                  .sound = kSoundAdd,
                  .entrance = kFishIn,
                  .onArrive = kFishOn},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = grillFish,
        .onBurning = charQuivering,
    });
    // Stands behind the same unlock as the grills, since it has nothing else to fill.
    add(Source{
        .identity = kFishBox,
        .item = kFishRaw,
        .slot = {{322, 41}, 2},
        .look = {"KQ2T30_AMK_FishRaw1.png", {{"KQ2T30_AMK_FishRaw%d.png", 2, 5}}},
        .gives = {fishGrills},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
}
