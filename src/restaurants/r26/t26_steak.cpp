/*
 * Builds one kitchen mostly out of data: describeKitchen() gives the base class the tap order and
 * the lessons, and setupPlayArea() adds the sections whose recipes are unlocked. A section adds
 * its plates before the stations that fill them, because those name the plates in gives.onto.
 * Steak, tacos filling and pie go from a source through a cooker or oven to a plate, where they
 * become a layer, and the layers on a plate decide which of its dishes it holds. The Identity
 * numbers tie the tap order and lessons to the stations. dustbinAction() widens a throw of burnt
 * food.
 */
#include "restaurants/r26/t26_steak.h"

#include <algorithm>

#include "restaurants/kit/animations.h"
#include "restaurants/r26/t26_cfg.h"
#include "restaurants/r26/t26_looks.h"

using namespace engine;
using namespace r26;

namespace {

// Containers and cookers are told only their first identity and fill the numbers after it, one for
// a slot. A group of three therefore needs two free numbers behind it: the grills take 29, 30 and
// 31, and kSteakPlates starts at 32. A new station must not take a number inside such a gap. The
// tap order and the lessons name a whole group by its first number.
enum Identity : int {
    kRawPie = 4,
    kPieOvenMachine = 5,
    kCreamBowl = 6,
    kPiePlates = 7,
    kJug = 10,
    kGlasses = 11,
    kPastryFridge = 14,
    kPastryPlates = 15,
    kRawTacos = 18,
    kOnionBowl = 19,
    kPans = 20,
    kTacosPlates = 23,
    kRawSteak = 26,
    kCheeseBoard = 27,
    kDipBowl = 28,
    kGrills = 29,
    kSteakPlates = 32,
};

// The size of the tutorial's ring round most stations.
// Where a lesson rings the raw steak, the grill it waits on, the juice glass and the fridge it waits on, from each.
constexpr Vec2 kRawSteakHint{-10, 10};
constexpr Vec2 kGrillWaitHint{-10, 0};
constexpr Vec2 kGlassHint{10, 30};
constexpr Vec2 kFridgeWaitHint{0, 5};
// The lesson steps use this scale except for the first taps of the tacos and pie lessons, which
// use 0.9.
constexpr float kRing = 0.8f;

// The jug leans in over the first glass, beside it, 18 points left and 8 up, to -40 degrees in 0.2 s, goes on 20
// points up leaning 10 degrees more over the run less 0.4 s, and comes back upright in 0.2 s. It stands as near the
// glass as its spout reaches over it, and rises as high as it can under the ledge.
const FirstGlassPour kJuicePour{
    .tilt = {.to = {-18, 8}, .tip = -40, .by = {0, 20}, .tipBy = -10},
    .spout = kJugSpout,
    .stream = "T26_JuiceStream.png",
    .glass = kGlasses,
    .layer = kJuiceLayer,
};

KitchenStyle describeKitchen() {
    // The oven and the jug are absent from tapOrder: a raw pie starts the one and the other starts
    // itself, so neither needs a tap. The presented list holds the four topping stations.
    return {.truck = r26::kTruck,
            .tapOrder = {kGlasses, kPastryPlates, kPastryFridge, kGrills, kCheeseBoard, kDipBowl, kRawSteak,
                         kSteakPlates, kTacosPlates, kRawTacos, kOnionBowl, kPans, kRawPie, kPiePlates, kCreamBowl},
            .presented = {kDipBowl, kCheeseBoard, kCreamBowl, kOnionBowl},
            .tutorials = {{kSteak,
                           {{.tap = kRawSteak,
                             .scale = kRing,
                             .offset = kRawSteakHint,
                             .seat = 1,
                             .bubble = 1,
                             .text = phrase("Customer wants a Steak. Let's get cooking!")},
                            {.wait = kGrills, .scale = kRing, .offset = kGrillWaitHint, .ring = false},
                            {.tap = kGrills, .scale = kRing},
                            {.tap = kSteakPlates, .scale = kRing, .bubble = 1},
                            {.tap = kGlasses,
                             .scale = kRing,
                             .offset = kGlassHint,
                             .seat = 2,
                             .bubble = 2,
                             .text = phrase("Customer wants Orange Juice."),
                             .popup = false}}},
                          {kTacos,
                           {{.tap = kRawTacos,
                             .scale = 0.9f,
                             .seat = 2,
                             .bubble = 2,
                             .text = phrase("Customer wants Tacos. Let's get cooking!")},
                            {.wait = kPans, .scale = kRing, .ring = false},
                            {.tap = kPans, .scale = kRing},
                            {.tap = kTacosPlates, .scale = kRing, .bubble = 2}}},
                          {kPastry,
                           {{.tap = kPastryFridge,
                             .scale = kRing,
                             .seat = 3,
                             .bubble = 3,
                             .text = phrase("Customer wants Pastry. Let's get cooking!")},
                            {.wait = kPastryFridge, .scale = kRing, .offset = kFridgeWaitHint, .ring = false},
                            {.tap = kPastryPlates, .scale = kRing, .bubble = 3}}},
                          {kPie,
                           {{.tap = kRawPie,
                             .scale = 0.9f,
                             .seat = 0,
                             .bubble = 0,
                             .text = phrase("Customer wants Pie. Let's get cooking!")},
                            {.wait = kPieOvenMachine, .scale = kRing, .ring = false},
                            {.tap = kPiePlates, .scale = kRing, .bubble = 0}}}},
            .burnBar = kCookingRim,
            .counter = {.stationsOnWorktops = true}};
}

}  // namespace

// The base constructor cannot reach this class's setupPlayArea(), because virtual calls made
// during construction stay in the base, so the stations are added later.
T26_Steak::T26_Steak() : Kitchen(describeKitchen()) {}

// The room comes first and the sections follow from left to right. The test for a section is its
// plain recipe, the one without toppings; the toppings are added along with their section and get
// no test of their own here.
void T26_Steak::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kPie)) setupPie();
    if (isUnlocked(kSteak)) setupSteak();
    if (isUnlocked(kTacos)) setupTacos();
    // Pastry and juice share this worktop, so it is laid here once when either is unlocked. Laying
    // it inside both setups would add it twice when both are.
    if (isUnlocked(kPastry) || isUnlocked(kOrangeJuice)) addDrinksTop(*this);
    if (isUnlocked(kPastry)) setupPastry();
    if (isUnlocked(kOrangeJuice)) setupJuice();
}

// Handles the case where one piece of a burnt heap is handed in: if that piece is among several
// parts of the slot tagged kTagBurnt, the whole set is thrown in its place. With five burnt parts
// and one of them in pieces, five nodes go to the base class in one call. A lone burnt part, an
// unburnt piece, an empty list or a list of two or more goes on unchanged. The base is called by
// its qualified name, since a plain call would come back here.
void T26_Steak::dustbinAction(Station& slot, const std::vector<Node*>& pieces) {
    const Parts burnt = slot.parts(kTagBurnt);
    // The size test has to stay first: front() on an empty vector is undefined, and && stops
    // before reaching it.
    const bool burntFilling = pieces.size() == 1 && burnt.size() > 1 &&
                              std::ranges::find(burnt, static_cast<Part*>(pieces.front())) != burnt.end();
    if (!burntFilling) {
        Kitchen::dustbinAction(slot, pieces);
        return;
    }
    // The pieces that were not handed in are about to fly too, so the whole set is restarted and
    // made opaque before the throw begins.
    for (Part* piece : burnt) {
        piece->restart();
        piece->setOpacity(255);
    }
    // A container of Part pointers does not convert to a vector of Node pointers, so a new one is
    // built from its range. The nodes themselves are not copied.
    Kitchen::dustbinAction(slot, std::vector<Node*>(burnt.begin(), burnt.end()));
}

// A raw pie goes into the oven, which bakes one for every empty plate; cream only on a pie.
void T26_Steak::setupPie() {
    addPieTop(*this);
    const Layers pie{kPieLayer};
    // The plates are counted by the oven's capacity, not by an item of their own, so upgrading
    // kPieOven raises both together. The slots climb the screen: y goes from 159 to 334 while the
    // scale shrinks to 0.8 and z drops from 9 to 7, which makes a farther plate smaller and keeps
    // it behind a nearer one. The steak and tacos plates follow the same pattern.
    auto& plates = add(Containers{
        .firstIdentity = kPiePlates,
        .capacityOf = kPieOven,
        .slots = {{{106, 159}, 9}, {{155, 252}, 8, 0.9f}, {{202, 334}, 7, 0.8f}},
        .look = {.picture = "T26_PiePlate1.png", .parts = kPiePlateParts},
        .dishes = {{kPie, pie}, {kPieCream, {kPieLayer, kCreamLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    // StartsBy::Food lets a raw pie set the oven going without a tap. The bar is placed in the
    // kitchen's coordinates, not relative to the slot: {94, 31} lies 32 points left of {126, 66}
    // and 35 below it. Moving a slot therefore means moving its bar as well, here and on the
    // grills, pans, fridge and jug.
    auto& oven = add(Machine{
        .identity = kPieOvenMachine,
        .item = kPieOven,
        .slot = {.at = {126, 66}, .z = 2, .bar = Vec2{94, 31}},
        .look = {.picture = "T26_PieOven1.png", .dress = dressOven},
        .startsBy = StartsBy::Food,
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kPieLayer, .sound = kSoundAdd, .entrance = kRiseOn},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .startSound = "OVEN DOOR_TRUCK 2.mp3",
        .readySound = "OVEN DOOR_TRUCK 2.mp3",
        .onStart = bake,
        .onFinish = bakeDone,
    });
    // Names no layer, because a pie becomes a layer only when the oven gives it to a plate. The
    // raw steak and the raw filling work the same way with their cookers.
    add(Source{
        .identity = kRawPie,
        .slot = {{333, 36}, 3},
        .look = {"T26_PieRaw1.png", {{"T26_PieRaw2.png"}}, dressRawPie},
        .gives = {.onto = oven},
        .onGive = takePie,
    });
    // Cream alone matches no dish, so needs keeps it off a bare plate.
    add(Topping{
        .identity = kCreamBowl,
        .item = kCream,
        .slot = {{282, 334}, 6},
        .look = {"T26_Cream1.png",
                 {{"T26_CreamSwirl1.png", {.name = kSwirlPart}}, {"T26_Cream2.png", {.name = kUtensilPart}}}},
        .gives = {.onto = plates,
                  .layer = kCreamLayer,
                  .needs = pie,
                  .sound = kSoundCream,
                  .entrance = kCreamOn,
                  .onArrive = creamOnPie},
        .onGive = stirTwice,
    });
}

// Steak from the tray onto the first free grill, and from the grill onto a plate; cheese and dip only on a steak.
void T26_Steak::setupSteak() {
    addSteakTop(*this);
    const Layers steak{kSteakLayer};
    // Cheese and dip both need only the steak, so either may go on first, and the four dishes
    // cover every plate they can leave. Steak with dip is kSteakDip, and adding cheese turns it
    // into kSteakCheeseDip. A further topping would need a row for each new mix.
    auto& plates = add(Containers{
        .firstIdentity = kSteakPlates,
        .capacityOf = kSteakPlate,
        .slots = {{{382, 160}, 9}, {{401, 255}, 8, 0.9f}, {{420, 338}, 7, 0.8f}},
        .look = {.picture = "T26_SteakPlate1.png", .parts = kSteakPlateParts},
        .dishes = {{kSteak, steak},
                   {kSteakDip, {kSteakLayer, kDipLayer}},
                   {kSteakCheese, {kSteakLayer, kCheeseLayer}},
                   {kSteakCheeseDip, {kSteakLayer, kCheeseLayer, kDipLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    // Unlike the oven, a grill keeps its food until it is tapped, which is why the lesson waits on
    // kGrills and then taps it. Grills and plates take their numbers from different items, so
    // there can be more steaks than plates, and a steak left over the fire burns.
    auto& grills = add(Cookers{
        .firstIdentity = kGrills,
        .item = kMeatGriller,
        .slots = {{.at = {540, 169}, .z = 9, .bar = Vec2{587, 134}},
                  {.at = {544, 253}, .z = 8, .scale = 0.9f, .bar = Vec2{580, 232}},
                  {.at = {540, 327}, .z = 7, .scale = 0.8f, .bar = Vec2{575, 308}}},
        .look = {"T26_Grill1.png", kGrillParts, dressGrill},
        .hintTime = kHintHalfTime,
        .gives =
            {.onto = plates, .layer = kSteakLayer, .sound = kSoundAdd, .entrance = kWobbleIn, .onArrive = kSteakLands},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = grillSteak,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kRawSteak,
        .slot = {{534, 38}, 6},
        .look = {"T26_SteakRaw1.png", {{"T26_SteakRaw%d.png", 2, 5}}},
        .gives = {.onto = grills},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kCheeseBoard,
        .item = kCheese,
        .slot = {{270, 248}, 5},
        .look = {"T26_Cheese1.png", kCheeseParts, dressCheese},
        .gives = {.onto = plates,
                  .layer = kCheeseLayer,
                  .needs = steak,
                  .sound = kSoundAdd,
                  .entrance = kCheeseOn,
                  .onArrive = kCheeseLands},
        .onGive = cutAfterTopping,
    });
    // Both bowls that use stirTwice, this one and the cream, give one part the name kUtensilPart.
    add(Topping{
        .identity = kDipBowl,
        .item = kDip,
        .slot = {{242, 148}, 7},
        .look = {"T26_Dip1.png", {{"T26_Dip2.png", {.name = kUtensilPart}}}},
        .gives = {.onto = plates, .layer = kDipLayer, .needs = steak, .sound = kSoundCream, .entrance = kHopIn},
        .onGive = stirTwice,
    });
}

// Filling from the box into the first free pan, and from the pan into a tortilla; onion only on filling.
void T26_Steak::setupTacos() {
    addTacosTop(*this);
    const Layers filling{kTacosLayer};
    auto& plates = add(Containers{
        .firstIdentity = kTacosPlates,
        .capacityOf = kTacosPlate,
        .slots = {{{821, 168}, 9}, {{793, 263}, 8, 0.9f}, {{768, 347}, 7, 0.8f}},
        .look = {.picture = "T26_TacosPlate1.png", .parts = kTacosPlateParts},
        .dishes = {{kTacos, filling}, {kTacosOnion, {kTacosLayer, kOnionLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    // Burnt filling lies here in many pieces, the case for which dustbinAction() gathers the whole
    // heap into one throw.
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kTacosPan,
        .slots = {{.at = {690, 167}, .z = 9, .bar = Vec2{738, 137}},
                  {.at = {677, 257}, .z = 8, .scale = 0.9f, .bar = Vec2{730, 235}},
                  {.at = {664, 338}, .z = 7, .scale = 0.8f, .bar = Vec2{716, 322}}},
        .look = {"T26_TacosPan1.png", kPanParts, dressPan},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kTacosLayer, .sound = kSoundAdd, .entrance = kTacosIn},
        .sound = "IMPACK FRY_TRUCK 2.mp3",
        .onStart = fryTacos,
        .onBurning = anim::scorchHalf,
        .onThrow = anim::stillRaw,
    });
    add(Source{
        .identity = kRawTacos,
        .slot = {{693, 48}, 6},
        .look = {"T26_TacosRaw1.png", {{"T26_TacosRaw%d.png", 2, 9}}},
        .gives = {.onto = pans},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    // The stagger sets the pieces hopping one after another instead of all at once, as on the
    // trays of raw steak and filling.
    add(Topping{
        .identity = kOnionBowl,
        .item = kOnion,
        .slot = {{848, 45}, 6},
        .look = {"T26_Onion1.png", {{"T26_Onion%d.png", 2, 8}}},
        .gives = {.onto = plates, .layer = kOnionLayer, .needs = filling, .sound = kSoundAdd, .entrance = kOnionIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
}

// A tap on the cold cabinet makes pastry for every empty plate, and a tap on any plate serves the first that holds
// one.
void T26_Steak::setupPastry() {
    // The tray's z of 7 keeps it beneath the plates, which stand on it at 9.
    addScenery("T26_PastryTray.png", {992, 167}, 7);
    // These plates stand side by side, not one behind another, so they share one z and none is
    // scaled down.
    auto& plates = add(Containers{
        .firstIdentity = kPastryPlates,
        .capacityOf = kFridge,
        .slots = {{{935, 169}, 9}, {{1000, 172}, 9}, {{1064, 175}, 9}},
        .look = {.picture = "T26_PastryPlate1.png", .parts = kPastryPlateParts},
        .dishes = {{kPastry, {kPastryLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 3_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    // No source feeds the fridge: the player's tap starts it, and the pastry first appears as a
    // layer on the plates. Both take their numbers from kFridge, so its capacity also sets how
    // many plates there are.
    add(Machine{
        .identity = kPastryFridge,
        .item = kFridge,
        .slot = {.at = {1006, 66}, .z = 2, .bar = Vec2{959, 32}},
        .look = {.picture = "T26_Fridge1.png", .dress = dressFridge},
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kPastryLayer, .entrance = kRiseOn},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .startSound = "OVEN DOOR_TRUCK 2.mp3",
        .readySound = "OVEN DOOR_TRUCK 2.mp3",
        .onStart = chill,
        .onFinish = bakeDone,
    });
}

// The jug pours by itself whenever a glass is empty; a tap on any glass serves the first that is full.
void T26_Steak::setupJuice() {
    // The glasses and the jug are declared together, so the jug's gives block names a layer but no
    // onto. The glasses are counted by the jug's capacity.
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kJuiceJug,
                .slots = {{{1000, 238}, 8}, {{948, 258}, 8}, {{896, 278}, 8}},
                .look = {.picture = "T26_JuiceGlass1.png", .parts = kGlassParts},
                .dishes = {{kOrangeJuice, {kJuiceLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
                .onArrive = kLandingSquash,
            },
        .jug =
            {
                .identity = kJug,
                .item = kJuiceJug,
                .slot = {.at = {1064, 290}, .z = 9, .scale = 0.8f, .bar = Vec2{1070, 314}},
                .look = {.picture = "T26_JuiceJug1.png",
                         .dress =
                             [](Station& jug) {
                                 dressJug(jug);
                                 // The stream added here and the pour in onStart are both built
                                 // from kJuicePour, so a change to its glass, layer or tilt
                                 // reaches both. It lives at namespace scope, so the lambda needs
                                 // no capture.
                                 anim::addFirstGlassStream(jug, kJuicePour);
                             }},
                .startsBy = StartsBy::Itself,
                .gives = {.layer = kJuiceLayer, .onArrive = kGarnishOnceFull},
                .onStart = anim::firstGlassPour(kJuicePour),
            },
        .soundTiming = kOverTheGlasses,
    });
}
