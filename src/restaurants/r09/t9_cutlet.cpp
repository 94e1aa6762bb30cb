/*
 * Builds the kitchen's stations and links them into chains: a source fills pans, pans and toppings
 * fill plates, and machines fill their containers without a source. The style with its tutorials
 * goes to the base class at construction; the stations come later, in setupPlayArea, one setup
 * method per dish. Each method adds the receiving stations first, since the givers need a
 * reference to them. Layer constants tie a chain together: the giver, the dish list and the
 * plate's parts must name the same one.
 */
#include "restaurants/r09/t9_cutlet.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r09/t9_cfg.h"
#include "restaurants/r09/t9_looks.h"

using namespace engine;
using namespace r09;

namespace {

// Stations that come in threes take three consecutive numbers from the one given here, so pastry
// plates hold 5 to 7 and juicers start at 8. A fourth slot in a row would run into the next
// station's number.
enum Identity : int {
    kPastryOven = 4,
    kPastryPlates = 5,
    kJuicers = 8,
    kGlasses = 11,
    kSoupCrate = 14,
    kBreadBasket = 15,
    kSausageBoard = 16,
    kSoupPans = 17,
    kSoupPlates = 20,
    kCutletTray = 23,
    kSauceBowl = 24,
    kAsparagusTray = 25,
    kCutletPans = 26,
    kCutletPlates = 29,
};

// Shared by the asparagus, bread and sausage, so a change here alters all three.
constexpr anim::Hop kToppingHop{.wait = 0.01f, .stagger = 0.01f};

// The tutorials name the first identity of a row, such as kSoupPans for the soup pans, so they
// point at the station in the first slot.
KitchenStyle describeKitchen() {
    constexpr Vec2 kAboveTheHandle{0, 20};
    // Takes the player through soup, cutlet and juice in one go. Soup and cutlet each have a wait
    // step on the pan followed by a tap on the same pan, because pans give up their food only when
    // tapped. The juice needs a single tap on the glass, as its machine starts by itself.
    const Tutorial firstDishes{kCutlet,
                               {{.tap = kSoupCrate,
                                 .scale = 0.8f,
                                 .seat = 3,
                                 .bubble = 3,
                                 .text = phrase("Customer wants a Soup. Let's get cooking!")},
                                {.wait = kSoupPans, .scale = 0.8f, .ring = false},
                                {.tap = kSoupPans, .scale = 0.8f},
                                {.tap = kSoupPlates, .scale = 0.8f, .bubble = 3},
                                {.tap = kCutletTray,
                                 .scale = 0.8f,
                                 .seat = 0,
                                 .bubble = 0,
                                 .text = phrase("Customer wants a Cutlet. Let's get cooking!")},
                                {.wait = kCutletPans, .scale = 0.8f, .offset = kAboveTheHandle, .ring = false},
                                {.tap = kCutletPans, .scale = 0.8f, .offset = kAboveTheHandle},
                                {.tap = kCutletPlates, .scale = 0.8f, .bubble = 0},
                                {.tap = kGlasses, .scale = 0.8f, .bubble = 0}}};
    // The oven puts its pastry on the plates by itself, so after the wait the next tap is on the
    // plate and not on the oven again.
    const Tutorial pastry{kPastry,
                          {{.tap = kPastryOven,
                            .scale = 0.8f,
                            .seat = 3,
                            .bubble = 3,
                            .text = phrase("Customer wants a Pastry. Let's get cooking!")},
                           {.wait = kPastryOven, .scale = 0.8f, .ring = false},
                           {.tap = kPastryPlates, .scale = 0.8f, .bubble = 3}}};
    // The juicers are missing from the tap order because they start by themselves and the player
    // taps their glasses instead. The presented stations stand in the order in which their items
    // unlock: bread at 3, sauce at 5, sausage at 7, asparagus at 9, the oven at 15.
    return {.truck = r09::kTruck,
            .tapOrder = {kGlasses, kPastryOven, kPastryPlates, kCutletPlates, kAsparagusTray, kSauceBowl, kCutletTray,
                         kCutletPans, kSoupPlates, kBreadBasket, kSausageBoard, kSoupCrate, kSoupPans},
            .presented = {kBreadBasket, kSauceBowl, kSausageBoard, kAsparagusTray, kPastryOven},
            .tutorials = {firstDishes, pastry},
            .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false}};
}

}  // namespace

T9_Cutlet::T9_Cutlet() : Kitchen(describeKitchen()) {}

// Each dish is tested by its plainest recipe. Soup, cutlet and juice open at level 1 and pastry at
// 15, so until then neither the oven nor its plates are added. Toppings are added along with their
// dish, without a test of their own here.
void T9_Cutlet::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kPastry)) setupPesti();
    if (isUnlocked(kCutlet)) setupCrabCake();
    if (isUnlocked(kSoup)) setupSoup();
    if (isUnlocked(kJuice)) setupJuice();
}

// The plates take their capacity from the oven, as pastry plates are no item in the tables: an
// oven upgrade from 1 to 2 pastries also brings the second plate.
void T9_Cutlet::setupPesti() {
    auto& plates = add(Containers{
        .firstIdentity = kPastryPlates,
        .capacityOf = kOven,
        .slots = {{{1000, 179}, 9}, {{957, 260}, 8, 0.9f}, {{918, 333}, 7, 0.8f}},
        .look = {.picture = "T9CL_PestiPlate1.png", .parts = kPastryPlateParts},
        .dishes = {{kPastry, {kPastryLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 3_COMMON.mp3",
    });
    // One oven serves the whole row of plates, so it gives onto the group and names no slot. The
    // bar's position is in the same coordinates as the station's, not an offset from it: here it
    // lies 77 to the right and 27 higher.
    add(Machine{
        .identity = kPastryOven,
        .item = kOven,
        .slot = {.at = {1004, 63}, .z = 1, .bar = Vec2{1081, 90}},
        .look = {.picture = "T9CL_PestiOven1.png", .dress = dressOven},
        .runsWhenFull = true,
        .gives = {.onto = plates,
                  .layer = kPastryLayer,
                  .entrance = {.from = {0, 30}, .seconds = 0.12f, .stagger = 0.03f}},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bake,
        .onFinish = openOven,
    });
}

// Plates come first, then the pans that give onto them, then the tray that gives to the pans. Both
// toppings refer only to the plates.
void T9_Cutlet::setupCrabCake() {
    // A cutlet lands a little large and has shrunk to its size half way down.
    constexpr Entrance kLayOn{.from = {0, 25},
                              .scale = {1.2, 1.2},
                              .seconds = 0.2f,
                              .ease = Ease::BackOut,
                              .stagger = 0.015f,
                              .growFor = 0.1f};
    constexpr Entrance kSpoonOn{.from = {0, 28}, .seconds = 0.2f, .ease = Ease::BackOut};
    // The asparagus has six parts on the plate, so with this stagger the last sets off 0.1 s after
    // the first.
    constexpr Entrance kGarnish{.from = {0, 20}, .seconds = 0.12f, .ease = Ease::BackOut, .stagger = 0.02f};

    // Each dish is the one before it plus one layer. Cutlet with asparagus but no sauce matches no
    // entry, which is why the asparagus below needs the sauce layer.
    auto& plates = add(Containers{
        .firstIdentity = kCutletPlates,
        .capacityOf = kCutletPlate,
        .slots = {{{562, 157}, 9}, {{562, 252}, 8, 0.87f}, {{562, 332}, 7, 0.77f}},
        .look = {.picture = "T9CL_CCPlate1.png", .parts = kCutletPlateParts},
        .dishes = {{kCutlet, {kCutletLayer}},
                   {kSauceCutlet, {kCutletLayer, kSauceLayer}},
                   {kSauceAsparagusCutlet, {kCutletLayer, kSauceLayer, kAsparagusLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    // Slots run from front to back: z and scale fall as the pans move up the screen, so a nearer
    // pan covers the one behind it.
    auto& pans = add(Cookers{
        .firstIdentity = kCutletPans,
        .item = kCutletPan,
        .slots = {{{282, 156}, 9, 1, Vec2{338, 202}},
                  {{311, 244}, 8, 0.88f, Vec2{356, 284}},
                  {{339, 321}, 7, 0.8f, Vec2{390, 351}}},
        .look = {.picture = "T9CL_CCPan1.png", .dress = dressCutletPan},
        .gives = {.onto = plates, .layer = kCutletLayer, .sound = kSoundAdd, .entrance = kLayOn},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .onStart = fryCutlets,
        .onBurning = anim::scorchHalf,
    });
    // The base picture is number 1 and the row adds 2 to 11 as separate parts, which lets the
    // cutlets hop one after another.
    add(Source{
        .identity = kCutletTray,
        .slot = {{380, 55}, 1},
        .look = {"T9CL_CCRaw1.png", {{"T9CL_CCRaw%d.png", 2, 11}}},
        .gives = {pans},
        .onGive = anim::hopParts({.wait = 0.015f, .stagger = 0.015f}),
    });
    // The needs entry fixes the order of toppings: asparagus goes on only where sauce already
    // lies.
    add(Topping{
        .identity = kAsparagusTray,
        .item = kAsparagus,
        .slot = {{440, 308}, 9},
        .look = {"T9CL_CCVeggi1.png", {{"T9CL_CCVeggi%d.png", 2, 9}}},
        .gives = {.onto = plates,
                  .layer = kAsparagusLayer,
                  .needs = {kSauceLayer},
                  .sound = kSoundAdd,
                  .entrance = kGarnish},
        .onGive = anim::hopParts(kToppingHop),
    });
    add(Topping{
        .identity = kSauceBowl,
        .item = kSauce,
        .slot = {{417, 189}, 9},
        .look = {"T9CL_CCJam1.png", {{"T9CL_CCJam%d.png", 2, 19}}},
        .gives = {.onto = plates, .layer = kSauceLayer, .sound = kSoundAdd, .entrance = kSpoonOn},
    });
}

// Built in the same order as the cutlets, from the plates back to the crate. Bread leaps up where
// it lies, while sausage falls from 20 above.
void T9_Cutlet::setupSoup() {
    constexpr Entrance kToss{.seconds = 0.12f, .jump = 18, .stagger = 0.03f};
    constexpr Entrance kDrop{.from = {0, 20}, .seconds = 0.25f, .ease = Ease::BackOut, .stagger = 0.04f};

    auto& plates = add(Containers{
        .firstIdentity = kSoupPlates,
        .capacityOf = kSoupPlate,
        .slots = {{{708, 166}, 9}, {{692, 256}, 8, 0.88f}, {{679, 338}, 7, 0.79f}},
        .look = {.picture = "T9CL_SoupPlate1.png", .parts = kSoupPlateParts},
        .dishes = {{kSoup, {kSoupLayer}},
                   {kBreadSoup, {kSoupLayer, kBreadLayer}},
                   {kBreadSausageSoup, {kSoupLayer, kBreadLayer, kSausageLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    // The soup has hardly any entrance, only a wait of 0.02 s, since it is poured and does not
    // drop in pieces.
    auto& pans = add(Cookers{
        .firstIdentity = kSoupPans,
        .item = kSoupPan,
        .slots = {{{852, 173}, 9, 1, Vec2{885, 220}},
                  {{825, 255}, 8, 0.91f, Vec2{849, 300}},
                  {{803, 330}, 7, 0.83f, Vec2{812, 351}}},
        .look = {.picture = "T9CL_SoupPan1.png", .dress = dressSoupPan},
        .gives = {.onto = plates, .layer = kSoupLayer, .sound = kSoundCream, .entrance = {.wait = 0.02f}},
        .sound = "CHOCOLATE BOIL_TRUCK 6.mp3",
        .onStart = boilSoup,
        .onBurning = anim::scorchHalf,
    });
    // Has a toss of its own because only some of the crate's parts may move; the trays hop with
    // all of theirs.
    add(Source{
        .identity = kSoupCrate,
        .slot = {{859, 52}, 1},
        .look = {.picture = "T9CL_SoupRaw1.png", .parts = kSoupCrateParts},
        .gives = {pans},
        .onGive = tossVegetables,
    });
    add(Topping{
        .identity = kBreadBasket,
        .item = kBread,
        .slot = {{739, 63}, 9},
        .look = {"T9CL_SoupBun1.png", {{"T9CL_SoupBun%d.png", 2, 10}}},
        .gives = {.onto = plates, .layer = kBreadLayer, .sound = kSoundAdd, .entrance = kToss},
        .onGive = anim::hopParts(kToppingHop),
    });
    // Sausage needs bread on the plate first, in step with the dish list, which has no soup with
    // sausage alone.
    add(Topping{
        .identity = kSausageBoard,
        .item = kSausage,
        .slot = {{613, 65}, 9},
        .look = {"T9CL_SoupSausage1.png", {{"T9CL_SoupSausage%d.png", 2, 19}}},
        .gives =
            {.onto = plates, .layer = kSausageLayer, .needs = {kBreadLayer}, .sound = kSoundAdd, .entrance = kDrop},
        .onGive = anim::hopParts(kToppingHop),
    });
}

void T9_Cutlet::setupJuice() {
    // Measured at full size, so it has to be multiplied by a machine's scale before use.
    constexpr Vec2 kUnderTheSpout{48, 1};
    // The back machine's bar stands right of its glass, off the ledge: on its upper left it would cover the machine's
    // jug, as the middle machine's bar leaves it no room there.
    const std::vector<Slot> juicers{
        {{84, 214}, 9, 1, Vec2{48, 290}}, {{132, 288}, 8, 0.9f, Vec2{96, 365}}, {{175, 357}, 7, 0.8f, Vec2{258, 368}}};
    std::vector<Slot> places;
    // Glass places are derived from the machines, so moving a juicer moves its glass. The middle
    // one, at {132, 288} and scale 0.9, puts its glass at {175.2, 288.9}. The bar is left out on
    // purpose: it belongs to the machine, not to the glass.
    for (const Slot& slot : juicers) places.push_back({slot.at + kUnderTheSpout * slot.scale, slot.z, slot.scale});

    // Capacity comes from the juicer, so glasses and machines grow in number together.
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kJuicer,
        .slots = places,
        // A glass answers a touch without a bounce.
        .look = {.picture = "T9CL_JCGlass1.png", .parts = kGlassParts, .tapEffect = false},
        .dishes = {{kJuice, {kJuiceLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    // The glasses must exist before this loop, which makes one machine for each. A glass's index
    // also picks its entry in juicers, so there may be no more glasses than entries.
    for (Station* glass : glasses.stations()) {
        const int index = glass->getIndex();
        // Index 2 gives identity 10, the back slot, and juice for the third glass alone. The
        // lambda copies the glass pointer, because the loop variable is gone by the time the
        // machine starts; the station itself has to stay where it is for as long as the machine
        // can run.
        add(Machine{
            .identity = kJuicers + index,
            .item = kJuicer,
            .slot = juicers[index],
            .look = {.picture = "T9CL_JCMachine1.png", .parts = kJuicerParts},
            .startsBy = StartsBy::Itself,
            .gives = {.onto = glasses, .layer = kJuiceLayer, .slot = index, .onArrive = garnishGlass},
            .sound = "DRINK POUR_TRUCK 1.mp3",
            .onStart = [glass](Station& juicer, float seconds) { runJuicer(juicer, *glass, seconds); },
            .onFinish = anim::restMachine,
        });
    }
}
