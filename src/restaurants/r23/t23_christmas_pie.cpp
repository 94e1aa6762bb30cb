/*
 * Describes the kitchen of restaurant 23 as data: the constructor gives the base its style, and
 * setupPlayArea adds the stations of those corners whose plain dish is unlocked. Food moves from a
 * source, through a cooker where it needs one, to a plate or stand, and toppings add further
 * layers there. What a plate holds is a list of layers, and its dishes table says which lists make
 * a dish. In the bread, pie and cake corners the receiving station is added first, because the
 * givers name it in gives.onto by the reference that add returned.
 */
#include "restaurants/r23/t23_christmas_pie.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r23/t23_cfg.h"
#include "restaurants/r23/t23_looks.h"

using namespace engine;
using namespace r23;

namespace {

// A group of stations takes consecutive numbers from its first, one per slot: the two pans are 7
// and 8, so the bread plates start at 9, and the three ovens are 16 to 18, with the pie plates
// from 19. Another slot in a group needs a free number after it, or it runs into the next group.
// These are not the item ids of t23_cfg.h, though both turn into int without complaint: kRawPie is
// station 12, while kPieRaw is item 5.
enum Identity : int {
    kRawBread = 4,
    kLemonBowl = 5,
    kSauceBowl = 6,
    kPans = 7,
    kBreadPlates = 9,
    kRawPie = 12,
    kStrawberryBowl = 13,
    kBerryCreamBowl = 14,
    kFruitBowl = 15,
    kOvens = 16,
    kPiePlates = 19,
    kJug = 22,
    kGlasses = 23,
    kRawCake = 26,
    kBeater = 28,
    kBerryBowl = 29,
    kCakePlate = 30,
};

// The size of the tutorial's ring round most stations.
constexpr float kRing = 0.8f;
// One height for the three ovens, so that their bars stay level with each other.
constexpr float kOvenBarHeight = 34;

// The jug leans in over the first glass, 10 points left and 18 up, to -25 degrees in 0.2 s, goes on 14 points up
// leaning 15 degrees more over the run less 0.4 s, and comes back upright in 0.2 s. It stands beside that glass, as
// near as its spout reaches over it, and rises as high as it can under the ledge.
const FirstGlassPour kJuicePour{
    .tilt = {.to = {-10, 18}, .tip = -25, .by = {0, 14}, .tipBy = -15},
    .spout = kJugSpout,
    .stream = "T23_JuiceStream.png",
    .glass = kGlasses,
    .layer = kJuiceLayer,
};

// The tap order names every station group but the jug, which starts by itself. There are three
// tutorials for four corners, because the pie's goes on to the juice in its last step. The steps
// that wait for an oven or a pan show no ring, as there is nothing to tap yet; the cake's has no
// such step, since its sponge goes straight from the source to the stand.
KitchenStyle describeKitchen() {
    return {.truck = r23::kTruck,
            .tapOrder = {kGlasses, kRawPie, kStrawberryBowl, kFruitBowl, kBerryCreamBowl, kOvens, kPiePlates, kRawBread,
                         kBreadPlates, kLemonBowl, kSauceBowl, kPans, kRawCake, kBeater, kBerryBowl, kCakePlate},
            .presented = {kLemonBowl, kSauceBowl, kStrawberryBowl, kFruitBowl, kBerryCreamBowl, kBeater, kBerryBowl},
            .tutorials = {{kPie,
                           {{.tap = kRawPie,
                             .scale = kRing,
                             .seat = 0,
                             .bubble = 0,
                             .text = phrase("Customer wants Christmas Pie. Let's get cooking!")},
                            {.wait = kOvens, .scale = 1, .ring = false},
                            {.tap = kOvens, .scale = 1},
                            {.tap = kPiePlates, .scale = kRing, .bubble = 0},
                            {.tap = kGlasses,
                             .scale = kRing,
                             .seat = 2,
                             .bubble = 2,
                             .text = phrase("Customer wants Watermelon Juice!")}}},
                          {kBread,
                           {{.tap = kRawBread,
                             .scale = kRing,
                             .seat = 1,
                             .bubble = 1,
                             .text = phrase("Customer wants Christmas Bread. Let's get cooking!")},
                            {.wait = kPans, .scale = 1, .ring = false},
                            {.tap = kPans, .scale = 1},
                            {.tap = kBreadPlates, .scale = kRing, .bubble = 1}}},
                          {kCake1,
                           {{.tap = kRawCake,
                             .scale = kRing,
                             .seat = 1,
                             .bubble = 1,
                             .text = phrase("Customer wants Christmas Cake. Let's get cooking!")},
                            {.tap = kCakePlate, .scale = kRing, .bubble = 1}}}},
            .burnBar = kCookingRim,
            .counter = {.stationsOnWorktops = true}};
}

}  // namespace

// Passes on the style alone; the stations are added later, in setupPlayArea.
T23_ChristmasPie::T23_ChristmasPie() : Kitchen(describeKitchen()) {}

// The corners share no references, so each can be left out without touching the others. Each test
// looks at the plain dish only, and the toppings come in with their corner. By the recipe table
// the pie and the juice unlock at level 1, the bread at 3 and the cake at 9.
void T23_ChristmasPie::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kBread)) setupBread();
    if (isUnlocked(kPie)) setupPie();
    if (isUnlocked(kCake1)) setupCake();
    if (isUnlocked(kWatermelonJuice)) setupJuice();
}

// Dough from the basket into the first free pan, and from the pan onto a plate; lemon and sauce only on bread.
void T23_ChristmasPie::setupBread() {
    addBreadTop(*this);
    // Used both as the plain dish and as what lemon and sauce need, so the two cannot drift apart.
    const Layers bread{kBreadLayer};
    // Three slots match the highest capacity of kBreadPlate, whose levels give 1, 2 and 3. The
    // reference is kept for the pans and both bowls below.
    auto& plates = add(Containers{
        .firstIdentity = kBreadPlates,
        .capacityOf = kBreadPlate,
        .slots = {{{146, 324}, 3}, {{253, 323}, 4}, {{363, 325}, 5}},
        .look = {.picture = "T23_BreadPlate1.png", .parts = kBreadPlateParts},
        .dishes = {{kBread, bread},
                   {kBreadLemon, {kBreadLayer, kLemonLayer}},
                   {kBreadSauce, {kBreadLayer, kSauceLayer}},
                   {kBreadLemonSauce, {kBreadLayer, kLemonLayer, kSauceLayer}}},
        .serveSound = "PICK 2_COMMON.mp3",
        .onArrive = anim::landingSquash(0.15f, false),
    });
    // Two slots, as kBreadPan has only two levels, with capacities 1 and 2. What leaves a pan
    // becomes kBreadLayer on a plate, the layer that the toppings then look for.
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kBreadPan,
        .slots = {{.at = {177, 218}, .z = 6, .bar = Vec2{90, 227}}, {.at = {336, 218}, .z = 6, .bar = Vec2{413, 227}}},
        .look = {"T23_BreadPan1.png", kBreadPanParts, dressPan},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kBreadLayer, .sound = kSoundAdd, .entrance = kWobbleIn},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .onStart = fryBread,
        .onBurning = anim::scorchHalf,
    });
    // The dough goes to the pans and not to a plate, so no layer is named here; the pan names it
    // when it passes the bread on.
    add(Source{
        .identity = kRawBread,
        .slot = {{172, 46}, 7},
        .look = {"T23_BreadRaw1.png", {{"T23_BreadRaw%d.png", 2, 5}}},
        .gives = {.onto = pans},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    // Lemon and sauce neither need nor exclude each other, so one bread can carry both and become
    // kBreadLemonSauce.
    add(Topping{
        .identity = kLemonBowl,
        .item = kLemon,
        .slot = {{323, 130}, 6},
        .look = {"T23_Lemon1.png", {{"T23_Lemon%d.png", 2, 6}}},
        .gives = {.onto = plates,
                  .layer = kLemonLayer,
                  .needs = bread,
                  .sound = kSoundAdd,
                  .entrance = kLemonIn,
                  .onArrive = zestBread},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
    add(Topping{
        .identity = kSauceBowl,
        .item = kSauce,
        .slot = {{146, 133}, 6},
        .look = {"T23_Sauce1.png", {{"T23_Sauce%d.png", 2, 3}}},
        .gives = {.onto = plates, .layer = kSauceLayer, .needs = bread, .sound = kSoundCream, .entrance = kSauceOn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
}

// A raw pie bakes in the first free oven and goes from there onto a plate; strawberry cream goes on a pie, and then
// either fruit or berry cream.
void T23_ChristmasPie::setupPie() {
    addPieTop(*this);
    const Layers pie{kPieLayer};
    // The second step of the pie: fruit and berry cream both need this list, so neither goes on a
    // pie without strawberry cream.
    const Layers creamed{kPieLayer, kStrawberryLayer};
    // The layers here are not the items that the recipe table counts. kPieBerryCream needs the
    // strawberry layer on the plate, although its recipe lists only kPieRaw and kPieCream, so a
    // change to one table does not carry over to the other.
    auto& plates = add(Containers{
        .firstIdentity = kPiePlates,
        .capacityOf = kPiePlate,
        .slots = {{{501, 167}, 12}, {{504, 257}, 11, 0.88f}, {{508, 337}, 10, 0.77f}},
        .look = {.picture = "T23_PiePlate1.png", .parts = kPiePlateParts},
        .dishes = {{kPie, pie},
                   {kPieStrawberry, creamed},
                   {kPieStrawberryFruits, {kPieLayer, kStrawberryLayer, kFruitLayer}},
                   {kPieBerryCream, {kPieLayer, kStrawberryLayer, kBerryCreamLayer}}},
        .serveSound = "PICK 1_COMMON.mp3",
        .onArrive = anim::landingSquash(0.15f, false),
    });
    // restOven serves both as onReady and as onReset, so an oven comes back to the same resting
    // look whether its pie is done or the station is reset. The door's sound plays twice in a run,
    // once at the start, 0.1 s late, and again when the pie is ready.
    auto& ovens = add(Cookers{
        .firstIdentity = kOvens,
        .item = kPieOven,
        // The bars stand 4 points above the ovens' places, so that they stay whole on the screen as they spring up.
        .slots = {{.at = {469, 30}, .z = 6, .bar = Vec2{417, kOvenBarHeight}},
                  {.at = {582, 30}, .z = 6, .bar = Vec2{538, kOvenBarHeight}},
                  {.at = {693, 30}, .z = 6, .bar = Vec2{650, kOvenBarHeight}}},
        .look = {.picture = "T23_Oven1.png",
                 .parts = kOvenParts,
                 .dress = dressOven,
                 .anchor = kOvenStand,
                 .lock = {.picture = "T23_OvenLock%d.png", .at = {{574, 58}}, .z = {6}}},
        .gives = {.onto = plates, .layer = kPieLayer, .sound = kSoundAdd, .entrance = kWobbleIn},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .startSound = "OVEN DOOR_TRUCK 2.mp3",
        .startSoundAt = {.seconds = 0.1f},  // The door shuts behind the pie.
        .readySound = "OVEN DOOR_TRUCK 2.mp3",
        .onStart = bake,
        .onReady = restOven,
        .onBurning = anim::scorchHalf,
        .onReset = restOven,
    });
    // As with the dough, no layer is named: the oven adds kPieLayer when the baked pie moves to a
    // plate.
    add(Source{
        .identity = kRawPie,
        .slot = {{331, 39}, 6},
        .look = {"T23_PieRaw1.png", kRawPieParts},
        .gives = {.onto = ovens},
        .onGive = glazeRawPie,
    });
    // This layer turns a plain pie into the creamed list, and so opens the way for the two bowls
    // below.
    add(Topping{
        .identity = kStrawberryBowl,
        .item = kStrawberryCream,
        .slot = {{666, 177}, 8},
        .look = {"T23_StrawberryCream1.png", kStrawberryCreamParts},
        .gives = {.onto = plates, .layer = kStrawberryLayer, .needs = pie, .sound = kSoundCream, .entrance = kCreamIn},
        .onGive = hopStrawberryCream,
    });
    // The exclusion has to stand in both bowls, here against berry cream and below against fruit.
    // With pie, strawberry and fruit on a plate, the berry cream's own exclusion refuses it; with
    // only one of the two entries, the order of taps would decide whether both could land, and no
    // dish holds both.
    add(Topping{
        .identity = kFruitBowl,
        .item = kFruits,
        .slot = {{649, 266}, 7},
        .look = {"T23_Fruit1.png", {{"T23_Fruit%d.png", 2, 11}}},
        .gives = {.onto = plates,
                  .layer = kFruitLayer,
                  .needs = creamed,
                  .excludes = {kBerryCreamLayer},
                  .sound = kSoundAdd,
                  .entrance = kDropOn,
                  .onArrive = fruitOnPie},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.18f, .stagger = 0.016f}),
    });
    // No entrance is named here, unlike for the other pie toppings; the arrival is left to
    // pipeBerryCream.
    add(Topping{
        .identity = kBerryCreamBowl,
        .item = kPieCream,
        .slot = {{646, 355}, 7},
        .look = {"T23_BerryCream1.png", {{"T23_BerryCream2.png"}}},
        .gives = {.onto = plates,
                  .layer = kBerryCreamLayer,
                  .needs = creamed,
                  .excludes = {kFruitLayer},
                  .sound = kSoundAdd,
                  .onArrive = pipeBerryCream},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
}

// Up to three layers of sponge on the cake stand while it carries neither cream nor berries; one portion of the
// beater creams every layer at once, and an empty beater mixes a new batch.
void T23_ChristmasPie::setupCake() {
    addCakeTop(*this);
    // The single stand has no capacityOf, so no upgrade is tied to its number. Repeated layers in
    // a dish are counted: cream appears once for each sponge, but berries once for the whole cake.
    // So kCake2Both is two sponges, two creams and one berries, five entries, and kCake3Both has
    // seven. Three sponges with two creams match nothing in the table.
    auto& plate = add(Containers{
        .firstIdentity = kCakePlate,
        .slots = {{{780, 294}, 6}},
        .look = {.picture = "T23_CakePlate1.png", .parts = kCakePlateParts},
        .dishes =
            {{kCake1, {kCakeLayer}},
             {kCake1Cream, {kCakeLayer, kCakeCreamLayer}},
             {kCake1Berries, {kCakeLayer, kBerriesLayer}},
             {kCake1Both, {kCakeLayer, kCakeCreamLayer, kBerriesLayer}},
             {kCake2, {kCakeLayer, kCakeLayer}},
             {kCake2Cream, {kCakeLayer, kCakeLayer, kCakeCreamLayer, kCakeCreamLayer}},
             {kCake2Berries, {kCakeLayer, kCakeLayer, kBerriesLayer}},
             {kCake2Both, {kCakeLayer, kCakeLayer, kCakeCreamLayer, kCakeCreamLayer, kBerriesLayer}},
             {kCake3, {kCakeLayer, kCakeLayer, kCakeLayer}},
             {kCake3Cream, {kCakeLayer, kCakeLayer, kCakeLayer, kCakeCreamLayer, kCakeCreamLayer, kCakeCreamLayer}},
             {kCake3Berries, {kCakeLayer, kCakeLayer, kCakeLayer, kBerriesLayer}},
             {kCake3Both,
              {kCakeLayer, kCakeLayer, kCakeLayer, kCakeCreamLayer, kCakeCreamLayer, kCakeCreamLayer, kBerriesLayer}}},
        .serveSound = "PICK 3_COMMON.mp3",
        .onArrive = anim::landingSquash(0.15f, false),
    });
    // The exclusions keep sponge and cream equal in number. If a third sponge could follow the
    // creaming of two, the stand would hold three sponges and two creams, which is no dish. The
    // limit of 3 matches the tallest cake in the table above.
    add(Source{
        .identity = kRawCake,
        .slot = {{808, 69}, 1},
        .look = {"T23_CakeRaw1.png", {{"T23_CakeRaw%d.png", 2, 4}}},
        .gives = {.onto = plate,
                  .layer = kCakeLayer,
                  .excludes = {kCakeCreamLayer, kBerriesLayer},
                  .fit = Fit::Any,
                  .upTo = 3,
                  .stackRests = kSpongeRests,
                  .sound = kSoundAdd,
                  .entrance = kLandOn,
                  .onArrive = stackSponge},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    // perLayer makes one portion add as many creams as there are sponges: on two sponges it adds
    // two, which gives kCake2Cream. The item here is the machine, kBeaterMachine, whose capacity
    // is 1, 2 or 3 by level, while the recipes count the cream as kCakeBeater. The onStart lambda
    // asks the kitchen for that capacity at each start, so mix gets the current value and not one
    // fixed during setup.
    add(Mixer{
        .identity = kBeater,
        .item = kBeaterMachine,
        .slot = {.at = {1014, 102}, .z = 3, .bar = Vec2{943, 64}},
        .look = {.picture = "T23_Beater1.png", .dress = dressBeater},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plate,
                  .layer = kCakeCreamLayer,
                  .needs = {kCakeLayer},
                  .perLayer = kCakeLayer,
                  .sound = kSoundCream,
                  .entrance = kCreamHop,
                  .onArrive = creamCake},
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .onStart = [](Station& beater,
                      float seconds) { mix(beater, seconds, beater.kitchen().capacity(kBeaterMachine)); },
        .onPortions = showPortions,
    });
    // There is no perLayer here, so a cake of any height takes a single berries layer, as the
    // dishes above expect. Once it lies there, the raw cake's exclusion stops further sponge. The
    // pictures numbered 2 to 16 are fifteen separate berries parts over the bowl.
    add(Topping{
        .identity = kBerryBowl,
        .item = kBerries,
        .slot = {{826, 182}, 7},
        .look = {"T23_Berries1.png", {{"T23_Berries%d.png", 2, 16}}},
        .gives = {.onto = plate,
                  .layer = kBerriesLayer,
                  .needs = {kCakeLayer},
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .entrance = kBerriesOn,
                  .onArrive = crownCake},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.13f, .stagger = 0.012f}),
    });
}

// The jug pours by itself into every empty glass; a tap on any glass serves the first that is full, and a glass is
// never thrown away.
void T23_ChristmasPie::setupJuice() {
    addJuiceTop(*this);
    // Glasses and jug are added as one unit, so the jug's gives names a layer but no receiver.
    // Both take their capacity or level from kJuicePot, while the coins belong to kJuiceGlass. The
    // order of the slots matters: the first, at {1024, 228}, is station 23, the glass that
    // kJuicePour aims at. The next two are not in order from right to left, as the second stands
    // at x 902 and the third between them at 963, with z values that follow the places and not the
    // order.
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kJuicePot,
                .slots = {{{1024, 228}, 5}, {{902, 284}, 3, 0.95f}, {{963, 256}, 4, 0.95f}},
                .look = {.picture = "T23_Glass1.png", .parts = kGlassParts},
                .dishes = {{kWatermelonJuice, {kJuiceLayer}}},
                .serveSound = "PICK 4_COMMON.mp3",
            },
        .jug =
            {
                .identity = kJug,
                .item = kJuicePot,
                .slot = {.at = {1076, 287}, .z = 7, .scale = 0.75f, .bar = Vec2{1070, 180}},
                .look = {.picture = "T23_Jug1.png",
                         .dress =
                             [](Station& jug) {
                                 dressJug(jug);
                                 // The stream is set up from the same kJuicePour that drives the
                                 // jug's motion in onStart below, so spout, glass and tilt are
                                 // changed in one place for both. It is a constant at namespace
                                 // scope, which is why the lambda needs no capture.
                                 anim::addFirstGlassStream(jug, kJuicePour);
                             }},
                .startsBy = StartsBy::Itself,
                .gives = {.layer = kJuiceLayer, .onArrive = garnish},
                .onStart = anim::firstGlassPour(kJuicePour),
            },
        .soundTiming = kOverTheGlasses,
    });
}
