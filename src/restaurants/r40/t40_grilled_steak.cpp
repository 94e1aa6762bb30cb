/*
 * Lays out the kitchen as four families of stations, soup, steak, sandwich and juice, each added
 * only when its basic recipe is unlocked. Food moves along links set in the gives fields: trays
 * give to cookers or straight to plates, cookers and machines give layers to containers, and a
 * container's dishes list says which set of layers makes which recipe. Since a link refers to a
 * group that exists already, every setup function adds its containers first, then what cooks for
 * them, then the trays that feed the cookers. Pictures and motion come from the hooks in
 * t40_looks, and numbers from the tables in t40_cfg.
 */
#include "restaurants/r40/t40_grilled_steak.h"

#include <memory>

#include "restaurants/kit/animations.h"
#include "restaurants/r40/t40_cfg.h"
#include "restaurants/r40/t40_looks.h"
#include "restaurants/r40/t40_soup_pot.h"

using namespace engine;
using namespace r40;

namespace {

// A group of three stations is numbered upward from its first identity, which is why the list has
// gaps: the bowls take 9 to 11, the pans 13 to 15, the steak plates 16 to 18, the grills 20 to 22,
// the sandwich plates 28 to 30 and the glasses 32 to 34. A fourth bowl would collide with
// kRawSteak at 12.
enum Identity : int {
    kCucumberTray = 4,
    kCornTray = 5,
    kMeatTray = 6,
    kStockPot = 7,
    kPot = 8,
    kBowls = 9,
    kRawSteak = 12,
    kPans = 13,
    kSteakPlates = 16,
    kEggplantTray = 19,
    kGrills = 20,
    kDipBowl = 23,
    kOnionTray = 24,
    kMaker = 25,
    kCabbageTray = 26,
    kTomatoTray = 27,
    kSandwichPlates = 28,
    kJug = 31,
    kGlasses = 32,
};

// The stock takes this long to pour into the pot, whatever the pot's level.
constexpr float kPourSeconds = 1.5f;
constexpr float kRing = 0.8f;
// The soup pot stands by a point just above its stove's foot, 5 points under its place, so that its picture ends
// under the ledge.
constexpr Vec2 kPotFoot{0.5, 0.1};
// Only the pot's picture follows this point. Its bar has a position of its own in setupSoup, so
// moving the pot means moving the bar as well.
constexpr Vec2 kPotAt{289, 243};
// The glasses' timers are small enough to stand in the gaps below the row.
constexpr float kGlassTimerScale = 0.6f;

// The tap order names every identity except kJug, which starts by itself and is served through its
// glasses. The first tutorial hangs on kSteak but teaches soup, steak and juice in one run. Its
// soup steps must follow the chain of needs in setupSoup, meat, cucumber, corn, stock, or it would
// ask for a tap that the pot refuses. The pot then has two pairs of wait and tap: the pour ends
// and a tap cooks, the soup is ready and a tap serves. The toaster has a wait but no second tap,
// because it delivers its toast by itself.
KitchenStyle describeKitchen() {
    return {
        .truck = r40::kTruck,
        .tapOrder = {kGlasses, kSandwichPlates, kCabbageTray, kTomatoTray, kMaker, kPans, kSteakPlates, kRawSteak,
                     kOnionTray, kDipBowl, kGrills, kEggplantTray, kPot, kCornTray, kCucumberTray, kMeatTray, kStockPot,
                     kBowls},
        .presented = {kTomatoTray, kCabbageTray, kDipBowl, kOnionTray},
        .tutorials = {{kSteak,
                       {{.tap = kMeatTray,
                         .scale = 0.7f,
                         .seat = 0,
                         .bubble = 0,
                         .text = phrase("Customer wants Soup. You Will Need To Learn The Right Order To Cook Soup")},
                        {.tap = kCucumberTray, .scale = 0.7f, .bubble = 0, .text = phrase("Then Tap The Veggies")},
                        {.tap = kCornTray, .scale = 0.7f, .bubble = 0, .text = phrase("Now Add The Corn")},
                        {.tap = kStockPot, .scale = 0.7f, .bubble = 0, .text = phrase("Now Add The Liquid")},
                        {.wait = kPot, .scale = kRing, .offset = {0, 40}, .ring = false},
                        {.tap = kPot, .scale = kRing, .offset = {0, 40}},
                        {.wait = kPot, .scale = kRing, .offset = {0, 40}, .ring = false},
                        {.tap = kPot, .scale = kRing, .offset = {0, 40}},
                        {.tap = kBowls, .scale = kRing, .bubble = 0},
                        {.tap = kRawSteak,
                         .scale = kRing,
                         .seat = 2,
                         .bubble = 2,
                         .text = phrase("Customer wants Grilled Steak. Let's get cooking!")},
                        {.wait = kPans, .scale = kRing, .ring = false},
                        {.tap = kPans, .scale = kRing},
                        {.tap = kSteakPlates, .scale = kRing, .bubble = 2},
                        {.tap = kGlasses, .scale = kRing, .bubble = 2}}},
                      {kSandwich,
                       {{.tap = kMaker,
                         .scale = kRing,
                         .seat = 3,
                         .bubble = 3,
                         .text = phrase("Customer wants Sandwich. Let's get cooking!")},
                        {.wait = kMaker, .scale = kRing, .ring = false},
                        {.tap = kSandwichPlates, .scale = kRing, .bubble = 3}}}},
        .throwRise = 0};
}

}  // namespace

// Only the style is passed on here. Stations are made in setupPlayArea, an override that cannot be
// reached while the base is still under construction.
T40_GrilledSteak::T40_GrilledSteak() : Kitchen(describeKitchen()) {}

// The room goes in first and the families follow, each behind the unlock check of its plainest
// recipe. By the tables soup, steak and juice are there from level 1 and the sandwich from level
// 4. The shared cloth is laid here and not in the two setup functions, since with both families
// open it would be laid twice.
void T40_GrilledSteak::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kSoup)) setupSoup();
    if (isUnlocked(kSteak)) setupSteak();
    // The sandwiches and the juice share a cloth, which the juice has from the first level.
    if (isUnlocked(kSandwich) || isUnlocked(kCherryJuice)) addSandwichTop(*this);
    if (isUnlocked(kSandwich)) setupSandwich();
    if (isUnlocked(kCherryJuice)) setupCherryJuice();
}

// Meat, cucumber, corn and then the stock go into the pot in that order; a tap cooks it, and a tap on the soup fills
// every empty bowl while the pot lasts.
void T40_GrilledSteak::setupSoup() {
    // The order below matters: the pot takes a reference to the bowls, and the four ingredients
    // take one to the pot.
    addSoupTop(*this);
    // The farther a bowl stands up the counter, the smaller it is and the lower its z, so nearer
    // bowls overlap the ones behind. The other rows of three are laid out the same way.
    auto& bowls = add(Containers{
        .firstIdentity = kBowls,
        .capacityOf = kSoupBowl,
        .slots = {{{62, 165}, 9}, {{117, 254}, 8, 0.9f}, {{163, 333}, 7, 0.8f}},
        .look = {.picture = "T40_SoupBowl1.png", .parts = kBowlParts},
        .dishes = {{kSoup, {kSoupLayer}}},
        .throwable = false,
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = kSquashesTall,
    });
    // The pour sound waits for kStockStreamAfter, the same delay after which pourStock lets the
    // stream run, so sound and picture start together. The hooks follow a batch through:
    // pourStock, simmer, soupReady, which hides the four ingredients and shows the soup, then
    // ladle, which lowers the soup by the share that is gone, 7 of its 14 points at a share of one
    // half. emptyPot clears it all for the next batch.
    auto& pot = add(std::make_unique<SoupPotGroup>(
        *this, SoupPot{
                   .identity = kPot,
                   .item = kSoupPot,
                   .slot = {.at = kPotAt, .z = 6, .bar = Vec2{213, 313}},
                   .look = {"T40_SoupPot1.png", kPotParts, dressPot, kPotFoot},
                   .ingredients = {kMeatLayer, kCucumberLayer, kCornLayer, kStockLayer},
                   .pourSeconds = kPourSeconds,
                   .gives = {.onto = bowls, .layer = kSoupLayer, .sound = kSoundAdd, .entrance = kSoupIn},
                   .pourSound = "DRINK POUR_TRUCK 1.mp3",
                   .pourSoundAt = {.seconds = kStockStreamAfter},
                   .sound = "SOUP BOIL_TRUCK 13.mp3",
                   .onPour = pourStock,
                   .onStart = simmer,
                   .onReady = soupReady,
                   .onServe = ladle,
                   .onReset = emptyPot,
               }));
    // The meat has no needs, so it is the one ingredient that can go into an empty pot. Each of
    // the other three needs the layer before it, and that chain alone sets the order of the
    // recipe.
    add(Source{
        .identity = kMeatTray,
        .slot = {{69, 45}, 10},
        .look = {"T40_MeatTray1.png", {{"T40_MeatTray%d.png", 2, 5}}},
        .gives =
            {.onto = pot, .layer = kMeatLayer, .sound = kSoundAdd, .entrance = kIngredientIn, .onArrive = kMeatLands},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    // Excluding its own layer keeps cucumber to one helping: a pot with meat takes it, a pot with
    // meat and cucumber refuses it and is open to corn.
    add(Topping{
        .identity = kCucumberTray,
        .slot = {{257, 150}, 10},
        .look = {"T40_CucumberTray1.png", {{"T40_CucumberTray%d.png", 2, 6}}},
        .gives = {.onto = pot,
                  .layer = kCucumberLayer,
                  .needs = {kMeatLayer},
                  .excludes = {kCucumberLayer},
                  .sound = kSoundAdd,
                  .entrance = kIngredientIn,
                  .onArrive = kSquashesTall},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    // Naming cucumber is enough, because cucumber cannot be in the pot without meat.
    add(Topping{
        .identity = kCornTray,
        .slot = {{169, 151}, 10},
        .look = {"T40_CornTray1.png", {{"T40_CornTray%d.png", 2, 5}}},
        .gives = {.onto = pot,
                  .layer = kCornLayer,
                  .needs = {kCucumberLayer},
                  .excludes = {kCornLayer},
                  .sound = kSoundAdd,
                  .entrance = kIngredientIn,
                  .onArrive = kSquashesTall},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    // The stock ends the chain, and with it the pot has all four ingredients. ladleOutStock brings
    // the shelf stock back up a fixed 2 seconds after the tap, while the pour takes 1.5. If
    // kPourSeconds grew past 2, the stock would stand full again while the ladle was still
    // pouring.
    add(Topping{
        .identity = kStockPot,
        .slot = {{224, 48}, 4},
        .look = {"T40_StockPot1.png", kStockPotParts, dressStockPot},
        .gives = {.onto = pot,
                  .layer = kStockLayer,
                  .needs = {kCornLayer},
                  .excludes = {kStockLayer},
                  .sound = kSoundAdd,
                  .entrance = kPourIn},
        .onGive = ladleOutStock,
    });
}

// Steak from the tray into the first free pan and from the pan onto a plate; eggplant from the griller, and dip or
// onion (never both), only on a steak.
void T40_GrilledSteak::setupSteak() {
    addSteakTop(*this);
    // The steak layer alone is both the plain dish and the condition for every topping, so nothing
    // can be laid on an empty plate.
    const Layers steak{kSteakLayer};
    // The list holds every mix the toppings allow, so no plate can end up as something without a
    // recipe. Eggplant asks only for the steak, so it may come before or after the dip: both ways
    // give kSteakEggplantDip. A new topping needs a row here for each mix it can be part of.
    auto& plates = add(Containers{
        .firstIdentity = kSteakPlates,
        .capacityOf = kSteakPlate,
        .slots = {{{416, 152}, 9}, {{434, 245}, 8, 0.9f}, {{449, 331}, 7, 0.8f}},
        .look = {.picture = "T40_SteakPlate1.png", .parts = kSteakPlateParts},
        .dishes = {{kSteak, steak},
                   {kSteakOnion, {kSteakLayer, kOnionLayer}},
                   {kSteakDip, {kSteakLayer, kDipLayer}},
                   {kSteakEggplant, {kSteakLayer, kEggplantLayer}},
                   {kSteakEggplantDip, {kSteakLayer, kEggplantLayer, kDipLayer}},
                   {kSteakEggplantOnion, {kSteakLayer, kEggplantLayer, kOnionLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
        .onArrive = kSquashesTall,
    });
    // dressPan and fryInOil belong together: the first adds the oil under a name, and the second
    // looks it up by that name when a steak starts to fry. The parts tagged raw, cooked and burnt
    // in kPanParts are the looks of the steak itself.
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kSteakPan,
        .slots = {{.at = {700, 185}, .z = 9, .bar = Vec2{749, 169}},
                  {.at = {688, 267}, .z = 8, .scale = 0.9f, .bar = Vec2{739, 255}},
                  {.at = {678, 342}, .z = 7, .scale = 0.8f, .bar = Vec2{726, 336}}},
        .look = {"T40_SteakPan1.png", kPanParts, dressPan},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kSteakLayer, .sound = kSoundAdd, .entrance = kFlopIn},
        .sound = "IMPACK FRY_TRUCK 2.mp3",
        .onStart = fryInOil,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kRawSteak,
        .slot = {{713, 43}, 10},
        .look = {"T40_SteakRaw1.png", {{"T40_SteakRaw%d.png", 2, 7}}},
        .gives = {.onto = pans},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    // Onion or dip, never both.
    // clang-format off
    addToppings(plates, {
        // identity, item, slot, look; layer, needs, excludes, sound, entrance, hop; needs any of, landing
        {kOnionTray, kOnion, {{358, 55}, 10}, {"T40_Onion1.png", {{"T40_Onion%d.png", 2, 8}}},
         kOnionLayer, steak, {kDipLayer},   kSoundAdd,   kOnionIn,
         anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}), {}, kOnionLands},
        {kDipBowl,   kDip,   {{589, 61}, 10}, {"T40_Dip1.png", {{"T40_Dip%d.png", 2, 3}}},
         kDipLayer,   steak, {kOnionLayer}, kSoundCream, kDipIn,
         anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f})},
    });
    // clang-format on
    if (!isUnlocked(kSteakEggplant)) return;
    // From here on the code runs only once eggplant is unlocked, at level 9 by the tables.
    // Whatever a plain steak needs has to stand above the return.
    addGriller(*this);
    // The grills work like the pans, with one difference: the eggplant needs a steak on the plate.
    // With one plate empty and one holding a steak, it goes to the steak.
    auto& grills = add(Cookers{
        .firstIdentity = kGrills,
        .item = kGriller,
        .slots = {{.at = {573, 169}, .z = 9, .bar = Vec2{531, 142}},
                  {.at = {573, 248}, .z = 8, .scale = 0.9f, .bar = Vec2{530, 237}},
                  {.at = {568, 320}, .z = 7, .scale = 0.8f, .bar = Vec2{532, 313}}},
        .look = {.picture = "T40_Grill1.png",
                 .parts = kGrillParts,
                 .dress = dressGrill,
                 .lock = {.picture = "T40_GrillLock%d.png", .at = {{573, 236}}}},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates,
                  .layer = kEggplantLayer,
                  .needs = steak,
                  .sound = kSoundAdd,
                  .entrance = kEggplantIn,
                  .onArrive = kEggplantLands},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = grillEggplant,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kEggplantTray,
        .item = kEggplantRaw,
        .slot = {{474, 48}, 10},
        .look = {"T40_EggplantRaw1.png", {{"T40_EggplantRaw%d.png", 2, 7}}},
        .gives = {.onto = grills},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
}

// A tap on the toaster lays a slice of toast on every empty plate; cabbage or tomato (one of them) goes on the toast.
void T40_GrilledSteak::setupSandwich() {
    const Layers bread{kBreadLayer};
    // The number of plates follows the toaster's capacity and not an item of their own, so one
    // upgrade brings a slice and the plate for it together. The glasses follow the jug in the same
    // way.
    auto& plates = add(Containers{
        .firstIdentity = kSandwichPlates,
        .capacityOf = kSandwichMaker,
        .slots = {{{847, 168}, 9}, {{817, 257}, 8, 0.9f}, {{789, 329}, 7, 0.8f}},
        .look = {.picture = "T40_SandwichPlate1.png", .parts = kSandwichPlateParts},
        .dishes = {{kSandwich, bread},
                   {kCabbageSandwich, {kBreadLayer, kCabbageLayer}},
                   {kTomatoSandwich, {kBreadLayer, kTomatoLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = kSquashesTall,
    });
    // toast times most of its pieces as shares of the batch, so they keep step at every level: in
    // a batch of 5 seconds the slice slides for 3, the press shows at 4 and the toast pops at
    // 4.25. restToaster must run at the end, since it hides the pieces and puts them back for the
    // next batch.
    add(Machine{
        .identity = kMaker,
        .item = kSandwichMaker,
        .slot = {.at = {902, 47}, .z = 11, .bar = Vec2{977, 65}},
        .look = {.picture = "T40_Toaster1.png", .dress = dressToaster},
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kBreadLayer, .sound = kSoundAdd, .entrance = kToastIn},
        .onStart = toast,
        .onFinish = restToaster,
    });
    // Holds just what differs between the two trays; the rest of the topping is written once in
    // the loop.
    struct Filling {
        int identity;
        int item;
        Vec2 at;
        int layer;
        const char* tray;
        // The pieces on the tray, numbered from 2.
        const char* food;
        // The last number that exists for the food picture: the cabbage has pieces 2 and 3, the
        // tomato 2 to 5.
        int lastPiece;
    };
    for (const Filling& filling :
         {Filling{kCabbageTray, kCabbage, {1002, 142}, kCabbageLayer, "T40_Cabbage1.png", "T40_Cabbage%d.png", 3},
          Filling{kTomatoTray, kTomato, {1061, 33}, kTomatoLayer, "T40_Tomato1.png", "T40_Tomato%d.png", 5}}) {
        // Both trays exclude both fillings, their own included. Once cabbage is on the toast,
        // neither a second cabbage nor a tomato is taken, which matches the dishes above, where no
        // sandwich has two fillings.
        add(Topping{
            .identity = filling.identity,
            .item = filling.item,
            .slot = {filling.at, 10},
            .look = {filling.tray, {{filling.food, 2, filling.lastPiece}}},
            .gives = {.onto = plates,
                      .layer = filling.layer,
                      .needs = bread,
                      .excludes = {kCabbageLayer, kTomatoLayer},
                      .sound = kSoundAdd,
                      .entrance = kFillingIn},
            .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
        });
    }
}

// The jug pours into a glass of its own beside it while each empty glass of the row fills on a timer of its own, and
// each comes in full as its timer ends; a tap on any glass serves the first full one.
void T40_GrilledSteak::setupCherryJuice() {
    // The three hooks below share this one object and outlive this function, so each lambda holds
    // a shared pointer by value. A reference to a local would dangle as soon as the setup
    // returned.
    auto pour = std::make_shared<JugPour>();
    // start remembers the stand and tilts the jug. glassFull then runs for each glass: while
    // another glass of the row is busy the jug rocks on, and when none is, the place where it
    // stopped is kept. finish brings the jug home from that place. The jug names no target in its
    // gives, since the corner gets its glasses right beside it.
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kJuiceJug,
                // Each glass's timer stands small below its right side.
                .slots = {{{904, 248}, 8, 1, Vec2{934, 190}, kGlassTimerScale},
                          {{964, 248}, 7, 1, Vec2{994, 190}, kGlassTimerScale},
                          {{1024, 248}, 6, 1, Vec2{1054, 190}, kGlassTimerScale}},
                .look = {.picture = "T40_Glass1.png", .parts = kGlassParts},
                .dishes = {{kCherryJuice, {kJuiceLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
            },
        .jug = {
            .identity = kJug,
            .item = kJuiceJug,
            // The stand's top, where the jug rests, is the jug's place; its glass stands below it.
            .slot = {{999, 314}, 5},
            .look = {.picture = "T40_JuiceStand.png", .dress = dressJugStand},
            .startsBy = StartsBy::Itself,
            .timerPerSlot = true,
            .gives = {.layer = kJuiceLayer,
                      .entrance = kJuiceIn,
                      .onArrive = [pour](Station& glass) { pour->glassFull(glass); }},
            .onStart = [pour](Station& stand, float seconds) { pour->start(stand, seconds); },
            .onFinish = [pour](Station& stand) { pour->finish(stand); },
        },
        .soundTiming = kFromTheFirstGlass,
    });
}
