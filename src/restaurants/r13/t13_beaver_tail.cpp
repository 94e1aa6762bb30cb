/*
 * Wires up the stations of this kitchen, handing their looks and behaviour to the Kitchen base as
 * data and hooks. The constructor passes on the tap order and the tutorials, and setupPlayArea
 * builds the room and one group of stations for each unlocked base dish. Food goes from a source
 * through a cooker to a plate, or from a machine into a glass or bowl, while toppings go straight
 * onto a plate. A giver names its receiver by reference, so each group is built backwards:
 * containers first, then cookers or machines, then sources and toppings.
 */
#include "restaurants/r13/t13_beaver_tail.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r13/t13_cfg.h"
#include "restaurants/r13/t13_looks.h"

using namespace engine;
using namespace r13;

namespace {

// A row takes one number per slot, counted up from its first, which is why the values have gaps.
// The three glasses fill 5 to 7 and the pot follows at 8; the steamers fill 28 to 30 and the momo
// plates start at 31. A fourth glass would collide with the pot.
enum Identity : int {
    kMixerMachine = 4,
    kGlasses = 5,
    kPot = 8,
    kBowls = 9,
    kNoodleBox = 12,
    kBallJar = 13,
    kCabbageBoard = 14,
    kChutneyBowl = 15,
    kWoks = 16,
    kNoodlePlates = 19,
    kMomoTray = 22,
    kMeatTray = 23,
    kGreenBowl = 24,
    kMeatPans = 25,
    kSteamers = 28,
    kMomoPlates = 31,
};

// Both tutorials go from the raw food to its cooker, wait for it, and carry the food to the plate.
struct Lesson {
    int recipe;
    int source;
    // The first number of a row of cookers, used both for the wait and for the tap after it.
    int cookers;
    int plates;
    // Serves as seat and bubble of the first step and as the bubble of the last.
    int seat;
    // Where the rings stand above the source and the cooker.
    Vec2 aboveSource;
    Vec2 aboveCooker;
    // Ring scale at the cooker only; the source and the plate have a fixed 0.8.
    float cookerRing;
    const char* text;
};

// The fields are unpacked by position, so a field added to Lesson or moved in it must be added or
// moved here and in both lists in describeKitchen. The wait shows no ring; the tap that follows
// puts one at the same offset, for the momos 50 points above the steamer at scale 0.7.
Tutorial cooked(const Lesson& lesson) {
    const auto& [recipe, source, cookers, plates, seat, aboveSource, aboveCooker, cookerRing, text] = lesson;
    return {recipe,
            {{.tap = source, .scale = 0.8f, .offset = aboveSource, .seat = seat, .bubble = seat, .text = text},
             {.wait = cookers, .scale = cookerRing, .offset = aboveCooker, .ring = false},
             {.tap = cookers, .scale = cookerRing, .offset = aboveCooker},
             {.tap = plates, .scale = 0.8f, .bubble = seat}}};
}

// Boxes, jars and trays give a hop 25 points high for 0.3 s, their parts 0.03 s apart.
Hook hop() {
    // The stagger makes the length depend on the number of parts. The meat tray has pictures 2 to
    // 12, eleven parts, so its last part starts 10 * 0.03 = 0.3 s after the first.
    return anim::hopParts({.height = 25, .seconds = 0.3f, .stagger = 0.03f});
}

// The pot rests, and the tray that the bowls stand on gives a shake as the soup is ladled out.
Hook ladleOut(Node& tray) {
    // The hook runs long after this function has returned, so it must refer to the tray node
    // itself, which has to live as long as the pot can finish. When a shake is still under way
    // shakeTray returns at once, so quick finishes don't pile up.
    return [&tray](Station& pot) {
        restSoup(pot);
        shakeTray(tray);
    };
}

// Rows stand in the tap order by their first number. The mixer is the one identity left out of it,
// as it starts by itself. Both lessons teach a dish that needs a single cooked layer, so neither
// has a step for meat or toppings.
KitchenStyle describeKitchen() {
    return {.truck = r13::kTruck,
            .tapOrder = {kGlasses, kPot, kBowls, kNoodleBox, kWoks, kNoodlePlates, kBallJar, kCabbageBoard,
                         kChutneyBowl, kGreenBowl, kMomoTray, kMeatTray, kMomoPlates, kSteamers, kMeatPans},
            .presented = {kCabbageBoard, kBallJar, kChutneyBowl, kGreenBowl, kPot},
            .tutorials = {cooked({kMomos,
                                  kMomoTray,
                                  kSteamers,
                                  kMomoPlates,
                                  3,
                                  {0, 30},
                                  {0, 50},
                                  0.7f,
                                  phrase("Customer wants a Momos Roll. Let's get cooking!")}),
                          cooked({kNoodles,
                                  kNoodleBox,
                                  kWoks,
                                  kNoodlePlates,
                                  0,
                                  {},
                                  {},
                                  0.8f,
                                  phrase("Customer wants a Grilled Noodle. Let's get cooking!")})},
            .machinesStartAfter = 1,
            .counter = {.decorBehindTheCustomers = false}};
}

}  // namespace

T13_BeaverTail::T13_BeaverTail() : Kitchen(describeKitchen()) {}

// The test is made on the simplest dish of each group, because the richer dishes use the same
// plates and cookers. The recipe table lists noodles at level 3 and their first topping at 5, so
// the group is there before its toppings matter.
void T13_BeaverTail::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kDrink)) setupDrink();
    if (isUnlocked(kMomoSoup)) setupSoup();
    if (isUnlocked(kNoodles)) setupNoodle();
    if (isUnlocked(kMomos)) setupMomos();
}

void T13_BeaverTail::setupDrink() {
    // The number of glasses follows the capacity of the mixer, 1 to 3, and not the glass item, so
    // the slots must cover the highest capacity. Slot order matters too: fillGlass takes index 2
    // for the back glass and gives its cream a lower hop.
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kMixer,
        .slots = {{{130, 206}, 8}, {{221, 201}, 9}, {{270, 322}, 7, 0.92f}},
        .look = {.picture = "T13_Glass1.png", .parts = kGlassParts, .anchor = {0.7, 0}},
        .hiddenWhenEmpty = true,
        .dishes = {{kDrink, {kDrinkLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 5_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    // runMixer sets the jug and the lamp going without end, so stopMixer must run at the finish to
    // bring them to rest.
    add(Machine{
        .identity = kMixerMachine,
        .item = kMixer,
        .slot = {.at = {178, 318}, .z = 6, .scale = 0.9f, .bar = Vec2{66, 318}},
        .look = {.picture = "T13_Mixer1.png", .dress = dressMixer},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = glasses, .layer = kDrinkLayer, .onArrive = fillGlass},
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .onStart = runMixer,
        .onFinish = stopMixer,
    });
}

// The bowls stand on a tray, which gives a shake when the soup is ladled out.
void T13_BeaverTail::setupSoup() {
    // The tray comes first because it is the parent of the bowls, whose positions are measured
    // within it, and because the pot's finish hook needs it.
    MSSprite& tray = addScenery("T13_SoupTray.png", {148, 155}, 12);
    auto& bowls = add(Containers{
        .firstIdentity = kBowls,
        .capacityOf = kSoupPot,
        .slots = {{.at = {66, 45}, .z = 10, .parent = &tray},
                  {.at = {201, 51}, .z = 11, .parent = &tray},
                  {.at = {131, 14}, .z = 12, .parent = &tray}},
        .look = {.picture = "T13_SoupBowl1.png", .parts = kBowlParts, .anchor = {0.5, 0}},
        .hiddenWhenEmpty = true,
        .dishes = {{kMomoSoup, {kSoupLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 3_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    // boilSoup ignores the length of the run and loops its bubbles and steam forever; only
    // restSoup, called through ladleOut, ends them.
    add(Machine{
        .identity = kPot,
        .item = kSoupPot,
        .slot = {.at = {150, 54}, .z = 14, .bar = Vec2{58, 82}},
        .look = {.picture = "T13_SoupPot1.png", .dress = dressSoupPot},
        // The soup is made even when every bowl is full, and what finds none is poured away.
        .runsWhenFull = true,
        .gives = {.onto = bowls, .layer = kSoupLayer, .entrance = kLadleIn, .onArrive = anim::arrive(kBowlUp)},
        .sound = "SOUP BOIL_TRUCK 13.mp3",
        .onStart = boilSoup,
        .onFinish = ladleOut(tray),
    });
}

// Noodles go first on a plate, then any of the three toppings; without cabbage it is no dish.
void T13_BeaverTail::setupNoodle() {
    // One set with two uses: it is the plain dish and also what each topping asks for.
    const Layers noodles{kNoodleLayer};
    const Layers cabbage{kNoodleLayer, kCabbageLayer};
    addScenery("T13_NoodleWorktop.png", {466, 250}, 1);
    // Balls or chutney may land before the cabbage, which leaves a plate that matches no row for a
    // while. Noodles and balls match nothing; adding cabbage makes kNoodlesCabbageBalls, and
    // chutney after that makes the combo.
    auto& plates = add(Containers{
        .firstIdentity = kNoodlePlates,
        .capacityOf = kNoodlePlate,
        .slots = {{{613, 160}, 12}, {{610, 259}, 11, 0.9f}, {{603, 343}, 10, 0.8f}},
        .look = {.picture = "T13_NoodlePlate1.png", .parts = kNoodlePlateParts},
        .dishes = {{kNoodles, noodles},
                   {kNoodlesCabbage, cabbage},
                   {kNoodlesCabbageBalls, {kNoodleLayer, kCabbageLayer, kBallLayer}},
                   {kNoodlesCabbageChutney, {kNoodleLayer, kCabbageLayer, kChutneyLayer}},
                   {kNoodlesCombo, {kNoodleLayer, kCabbageLayer, kBallLayer, kChutneyLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    // boilNoodles scales with the cooking time. For 5 s the cooked noodles begin to show at 2 s,
    // the water starts to shrink at 2.5 s and the raw ones fade from 3 s.
    auto& woks = add(Cookers{
        .firstIdentity = kWoks,
        .item = kNoodleGriller,
        .slots = {{.at = {328, 155}, .z = 10, .bar = Vec2{286, 202}},
                  {.at = {357, 254}, .z = 9, .scale = 0.9f, .bar = Vec2{318, 292}, .barScale = 0.91f},
                  {.at = {378, 340}, .z = 8, .scale = 0.8f, .bar = Vec2{347, 361}, .barScale = 0.81f}},
        .look = {"T13_Wok1.png", kWokParts, dressWok},
        .gives =
            {.onto = plates, .layer = kNoodleLayer, .sound = kSoundAdd, .entrance = kTossIn, .onArrive = tossNoodles},
        .sound = "CHOCOLATE BOIL_TRUCK 6.mp3",
        .onStart = boilNoodles,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kNoodleBox,
        .slot = {{385, 52}, 2},
        .look = {"T13_NoodleBox1.png", {{"T13_NoodleBox%d.png", 2, 3}}},
        .gives = {.onto = woks},
        .onGive = hop(),
    });
    add(Topping{
        .identity = kBallJar,
        .item = kNoodleBalls,
        .slot = {{546, 49}, 2},
        .look = {"T13_BallJar1.png", {{"T13_BallJar%d.png", 2, 10}}},
        .gives = {.onto = plates, .layer = kBallLayer, .needs = noodles, .sound = kSoundAdd, .entrance = kBallsIn},
        .onGive = hop(),
    });
    add(Topping{
        .identity = kCabbageBoard,
        .item = kCabbage,
        .slot = {{474, 172}, 10},
        .look = {"T13_Cabbage1.png", {{"T13_Cabbage2.png"}}},
        .gives = {.onto = plates,
                  .layer = kCabbageLayer,
                  .needs = noodles,
                  .sound = kSoundAdd,
                  .entrance = kPopUp,
                  .onArrive = tossCabbage},
        // The cabbage lies too heavy on its board to hop.
    });
    add(Topping{
        .identity = kChutneyBowl,
        .item = kNoodleChutney,
        .slot = {{491, 296}, 9},
        .look = {"T13_RedChutney1.png", {{"T13_RedChutney%d.png", 2, 6}}},
        .gives = {.onto = plates, .layer = kChutneyLayer, .needs = noodles, .sound = kSoundCream, .entrance = kPopUp},
        .onGive = hop(),
    });
}

// Momos and meat come from two cookers and go on a plate in either order; the green chutney only on both.
void T13_BeaverTail::setupMomos() {
    addScenery("T13_MomoWorktop.png", {818, 250}, 1);
    // Meat alone matches no row, so a plate that gets meat first can't be served until momos join
    // it.
    auto& plates = add(Containers{
        .firstIdentity = kMomoPlates,
        .capacityOf = kMomoPlate,
        .slots = {{{759, 152}, 12}, {{740, 245}, 11, 0.9f}, {{721, 332}, 10, 0.8f}},
        .look = {.picture = "T13_MomoPlate1.png", .parts = kMomoPlateParts},
        .dishes = {{kMomos, {kMomoLayer}},
                   {kMomosMeat, {kMomoLayer, kMeatLayer}},
                   {kMomosCombo, {kMomoLayer, kMeatLayer, kGreenLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    // Fit::Any lets the meat onto a plate whether or not momos lie there; the steamers use it for
    // the same reason.
    auto& pans = add(Cookers{
        .firstIdentity = kMeatPans,
        .item = kDeepPan,
        .slots = {{.at = {902, 157}, .z = 15, .bar = Vec2{854, 180}},
                  {.at = {865, 247}, .z = 14, .scale = 0.9f, .bar = Vec2{828, 269}, .barScale = 0.91f},
                  {.at = {832, 329}, .z = 13, .scale = 0.8f, .bar = Vec2{802, 361}, .barScale = 0.81f}},
        .look = {"T13_MeatPan1.png", kMeatPanParts, dressMeatPan},
        .gives = {.onto = plates, .layer = kMeatLayer, .fit = Fit::Any, .sound = kSoundAdd, .entrance = kPopUp},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .onStart = fryMeat,
        .onBurning = scorchMeat,
    });
    // The share of 0.95 is tied to the lid in steamMomos, which waits 1, closes for 1 and stays
    // shut for 17 twentieths of the time, so it opens at 19/20. For 5 s both fall at 4.75 s;
    // change one and the other must follow. A reset may come in the middle of that sequence, so
    // closeLid puts the lid to rest.
    auto& steamers = add(Cookers{
        .firstIdentity = kSteamers,
        .item = kSteamer,
        .slots = {{.at = {1043, 109}, .z = 12, .bar = Vec2{1105, 194}},
                  {.at = {998, 201}, .z = 11, .scale = 0.9f, .bar = Vec2{1061, 280}, .barScale = 0.91f},
                  {.at = {956, 290}, .z = 10, .scale = 0.82f, .bar = Vec2{1020, 361}, .barScale = 0.81f}},
        .look = {"T13_Steamer1.png", kSteamerParts, dressSteamer, {0.45f, 0.05f}},
        .gives = {.onto = plates, .layer = kMomoLayer, .fit = Fit::Any, .sound = kSoundAdd, .entrance = kMomosIn},
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .readySound = "FISH LID RELEASE_TRUCK 13.mp3",
        .readySoundAt = {.share = 0.95f},
        .onStart = steamMomos,
        .onBurning = scorchMomos,
        .onReset = closeLid,
    });
    add(Source{
        .identity = kMomoTray,
        .slot = {{1014, 50}, 3},
        .look = {"T13_MomoTray1.png", {{"T13_MomoTray%d.png", 2, 11}}},
        .gives = {.onto = steamers},
        .onGive = hop(),
    });
    add(Source{
        .identity = kMeatTray,
        .item = kMomoMeat,
        .slot = {{893, 35}, 3},
        .look = {"T13_MeatTray1.png", {{"T13_MeatTray%d.png", 2, 12}}},
        .gives = {.onto = pans},
        .onGive = hop(),
    });
    // Asking for both layers keeps the chutney off a plate with momos or meat alone, for which
    // there is no dish.
    add(Topping{
        .identity = kGreenBowl,
        .item = kGreenChutney,
        .slot = {{722, 42}, 4},
        .look = {"T13_GreenChutney1.png", {{"T13_GreenChutney%d.png", 2, 5}}},
        .gives = {.onto = plates,
                  .layer = kGreenLayer,
                  .needs = {kMomoLayer, kMeatLayer},
                  .sound = kSoundCream,
                  .entrance = kPopUp,
                  .onArrive = spoonOnGreen},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
}
