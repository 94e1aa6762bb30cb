/*
 * Sets up a kitchen out of linked groups of stations. The constructor passes on the fixed style,
 * with tap order, tutorials and sounds; setupPlayArea then adds the room and the food families
 * that are unlocked. Within a family the receiving group is added before the one that gives to it,
 * because the giver holds a reference to it. Food moves along these links and becomes layers on a
 * plate, and the set of layers decides which recipe the plate holds. Timed looks come in as hooks
 * from the looks file.
 */
#include "restaurants/r25/t25_corn_dog.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r25/t25_cfg.h"
#include "restaurants/r25/t25_looks.h"

using namespace engine;
using namespace r25;

namespace {

// A group takes consecutive numbers from its first identity, so the gaps are room for its slots:
// three soup plates use 5 to 7 and the toaster follows at 8. A group given another slot needs the
// numbers behind it moved up.
enum Identity : int {
    kPot = 4,
    kSoupPlates = 5,
    kToasterMachine = 8,
    kToastSlots = 9,
    kRawBread = 12,
    kMustardBottle = 13,
    kCucumberBowl = 14,
    kTomatoBowl = 15,
    // The three grills take 16 to 18, and the bread plates start right after them.
    kGrills = 16,
    kBreadPlates = 19,
    kRawCornDogs = 22,
    kRawSausages = 23,
    kOvenMachine = 24,
    kHerbDipBowl = 25,
    kCornDogPlates = 26,
    kSausagePlates = 28,
};

// The tutorial rings every station whole, and keeps the ring round what cooks while nothing may be tapped.
constexpr float kRing = 1;
// While the bread grills, the ring stands half the grill's height (of its 78 points) above it.
constexpr Vec2 kOverTheGrill{0, 39};

// This kitchen asks for the dustbin's sound by its short name.
constexpr const char* kThrowSound = "dustbin throw.mp3";

KitchenStyle describeKitchen() {
    // The oven is the one identity left out of tapOrder, since food starts it and its bake goes to
    // the plates without a tap; the tutorials only wait for it. Tutorial steps must follow the way
    // the stations work. The pot is tapped once to start and again to serve, and in the soup with
    // bread the soup is served before the toast, because a slice needs soup under it.
    return {.truck = r25::kTruck,
            .tapOrder = {kSoupPlates, kToastSlots, kPot, kToasterMachine, kBreadPlates, kMustardBottle, kCucumberBowl,
                         kTomatoBowl, kRawBread, kGrills, kCornDogPlates, kSausagePlates, kRawCornDogs, kRawSausages,
                         kHerbDipBowl},
            .presented = {kCucumberBowl, kTomatoBowl, kMustardBottle, kHerbDipBowl},
            // French bread first, then the soup for the customer after.
            .tutorials = {{kFrenchBread,
                           {{.tap = kRawBread,
                             .scale = kRing,
                             .seat = 3,
                             .bubble = 3,
                             .text = phrase("Customer wants French Bread. Let's get cooking!")},
                            {.wait = kGrills, .scale = kRing, .offset = kOverTheGrill},
                            {.tap = kGrills, .scale = kRing, .bubble = 3},
                            {.tap = kBreadPlates, .scale = kRing, .bubble = 3},
                            {.tap = kPot,
                             .scale = kRing,
                             .seat = 2,
                             .bubble = 2,
                             .text = phrase("Customer wants Soup. Let's get cooking!")},
                            {.wait = kPot, .scale = kRing},
                            {.tap = kPot, .scale = kRing, .bubble = 2},
                            {.tap = kSoupPlates, .scale = kRing, .bubble = 2}}},
                          {kSoupToast,
                           {{.tap = kPot,
                             .scale = kRing,
                             .seat = 2,
                             .bubble = 2,
                             .text = phrase("Customer wants Soup With Bread. Let's get cooking!")},
                            {.wait = kPot, .scale = kRing},
                            {.tap = kPot, .scale = kRing, .bubble = 2},
                            {.tap = kToasterMachine, .scale = kRing, .bubble = 2},
                            {.wait = kToasterMachine, .scale = kRing},
                            {.tap = kToastSlots, .scale = kRing, .bubble = 2},
                            {.tap = kSoupPlates, .scale = kRing, .bubble = 2}}},
                          {kCornDog,
                           {{.tap = kRawCornDogs,
                             .scale = kRing,
                             .seat = 1,
                             .bubble = 1,
                             .text = phrase("Customer wants a Corn Dog. Let's get cooking!")},
                            {.wait = kOvenMachine, .scale = kRing},
                            {.tap = kCornDogPlates, .scale = kRing, .bubble = 1}}},
                          {kSausage,
                           {{.tap = kRawSausages,
                             .scale = kRing,
                             .seat = 3,
                             .bubble = 3,
                             .text = phrase("Customer wants Sausage. Let's get cooking!")},
                            {.wait = kOvenMachine, .scale = kRing},
                            {.tap = kSausagePlates, .scale = kRing, .bubble = 3}}}},
            .throwReportDelay = 0.2f,
            .throwSound = kThrowSound,
            .burnBar = kCookingRim,
            .barsHiddenDuringHint = true,
            .counter = {.stationsOnWorktops = true, .backRowBeforeTheLip = true}};
}

}  // namespace

T25_CornDog::T25_CornDog() : Kitchen(describeKitchen()) {}

void T25_CornDog::setupPlayArea() {
    // The room goes in first, as the backdrop and counter that the families' worktops are laid
    // over.
    addRoom(*this);
    // These checks use recipe ids, while those inside the families use item ids. Soup and French
    // bread open at level 1 and corn dogs at level 7, so an early kitchen has no oven side at all.
    if (isUnlocked(kSoupBowl)) setupSoup();
    if (isUnlocked(kFrenchBread)) setupFrenchBread();
    if (isUnlocked(kCornDog)) setupCornDog();
}

// A tap on the pot starts the soup, and a tap on the ready soup fills every empty bowl at once.
void T25_CornDog::setupSoup() {
    // The stove must be in place before the pot: both have depth 10, and the later one is drawn on
    // top.
    addSoupTop(*this);
    // Slots run from front to back: y rises while depth and scale fall, so a nearer bowl covers
    // the one behind it. The capacity row of kSoupPlate, 1, 2 and 3, matches these three slots.
    // Toast without soup is not among the dishes, and the needs of the toast keep it from coming
    // about.
    auto& bowls = add(Containers{
        .firstIdentity = kSoupPlates,
        .capacityOf = kSoupPlate,
        .slots = {{{897, 184}, 9}, {{866, 262}, 8, 0.92f}, {{844, 336}, 7, 0.87f}},
        .look = {.picture = "T25_SoupPlate1.png", .parts = kSoupPlateParts},
        .dishes = {{kSoupBowl, {kSoupLayer}}, {kSoupToast, {kSoupLayer, kToastLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    // cookSoup places its changes as shares of the cooking time: in a run of 7 seconds the cooked
    // soup starts to show at 2.1 and is fully in at 4.9. The serving hook, dropSoupPieces, makes
    // the bowl squash itself before the vegetables drop in.
    add(Cookers{
        .firstIdentity = kPot,
        .item = kSoupPot,
        .slots = {{.at = {865, 66}, .z = 10, .bar = Vec2{792, 103}}},
        .look = {"T25_SoupPot1.png", kPotParts, dressPot},
        .startsBy = StartsBy::Tap,
        .hintTime = kHintHalfTime,
        .gives = {.onto = bowls,
                  .layer = kSoupLayer,
                  .toAll = true,
                  .sound = kSoundAdd,
                  .entrance = kSoupUp,
                  .onArrive = dropSoupPieces},
        .sound = "SOUP BOIL_TRUCK 13.mp3",
        .onStart = cookSoup,
        .onBurning = anim::scorchHalf,
    });
    // The toaster opens at level 5, together with the recipe for soup with bread. It needs the
    // bowls to exist, as its slices are given to them.
    if (isUnlocked(kToaster)) setupToast(bowls);
}

// The toaster fills every free slot of its rack at once; a slice goes onto soup that has none.
void T25_CornDog::setupToast(GroupRef soupPlates) {
    // The rack takes its capacity from the toaster, so one upgrade raises both the batch and the
    // room for it. The kToastBread row only carries the coins. Slot order also sets the timing in
    // popToast, where each slice waits 0.05 s longer than the one before: the third starts after
    // 0.1 s.
    auto& rack = add(Stock{
        .firstIdentity = kToastSlots,
        .capacityOf = kToaster,
        .slots = {{.at = {1011, 208}, .z = 9},
                  {.at = {971, 280}, .z = 8, .scale = 0.9f},
                  {.at = {935, 345}, .z = 7, .scale = 0.8f}},
        .look = {.picture = "T25_Toast1.png"},
        .gives =
            {.onto = soupPlates, .layer = kToastLayer, .needs = {kSoupLayer}, .sound = kSoundAdd, .entrance = kToastOn},
    });
    // The start and finish hooks belong together. toast leaves the machine trembling without end,
    // with its lever down and its warmth on, and restToaster undoes all of that. In a run of 7
    // seconds the two squashes take 0.063 s each, so the warmth starts after about 0.13 s.
    add(Machine{
        .identity = kToasterMachine,
        .item = kToaster,
        .slot = {.at = {1041, 110}, .z = 13, .bar = Vec2{982, 110}},
        .look = {.picture = "T25_Toaster1.png", .dress = dressToaster},
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = rack, .onArrive = popToast},
        .sound = "TOASTER RUN_TRUCK 10.mp3",
        .onStart = toast,
        .onFinish = restToaster,
    });
}

// Bread from the basket onto the first free grill, and from the grill onto a plate; the mustard goes on the bread,
// and cucumber and tomato on the mustard.
void T25_CornDog::setupFrenchBread() {
    addBreadTop(*this);
    // Each of these sets serves twice, as a finished dish and as what the next topping needs.
    // Sharing them keeps the two uses in step.
    const Layers bread{kBreadLayer};
    const Layers sauced{kBreadLayer, kMustardLayer};
    // Cucumber and tomato appear only together with mustard, which matches what those toppings
    // need below. A new topping needs a dish for every mix of layers it can lead to.
    auto& plates = add(Containers{
        .firstIdentity = kBreadPlates,
        .capacityOf = kBreadPlate,
        .slots = {{{585, 173}, 9}, {{580, 261}, 8, 0.9f}, {{578, 339}, 7, 0.8f}},
        .look = {.picture = "T25_BreadPlate1.png", .parts = kBreadPlateParts},
        .dishes = {{kFrenchBread, bread},
                   {kBreadMustard, sauced},
                   {kBreadCucumber, {kBreadLayer, kMustardLayer, kCucumberLayer}},
                   {kBreadTomato, {kBreadLayer, kMustardLayer, kTomatoLayer}},
                   {kBreadCombo, {kBreadLayer, kMustardLayer, kCucumberLayer, kTomatoLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    // The grill's flare is put out both when the bread is ready and on a reset, because a grill
    // may be cleared before its bread is done. In a run of 7 seconds the flare starts at 0.49, and
    // the grilled look comes in from 2.1 to 5.6. The small fire that dressGrill lights has no such
    // tag, so putOutGrill leaves it burning.
    auto& grills = add(Cookers{
        .firstIdentity = kGrills,
        .item = kGriller,
        .slots = {{.at = {745, 170}, .z = 6, .bar = Vec2{695, 185}},
                  {.at = {726, 249}, .z = 5, .scale = 0.89f, .bar = Vec2{686, 259}, .barScale = 0.9f},
                  {.at = {712, 320}, .z = 4, .scale = 0.8f, .bar = Vec2{677, 334}, .barScale = 0.8f}},
        .look = {"T25_Grill1.png", kGrillParts, dressGrill},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kBreadLayer, .sound = kSoundAdd, .entrance = kWobbleIn},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = grillBread,
        .onReady = putOutGrill,
        .onBurning = charBread,
        .onReset = putOutGrill,
    });
    // No item is named here, so the basket comes with the family, unlike the toppings below, which
    // name items with later unlock levels.
    add(Source{
        .identity = kRawBread,
        .slot = {{612, 47}, 10},
        .look = {"T25_BreadRaw1.png", {{"T25_BreadRaw%d.png", 2, 8}}},
        .gives = {.onto = grills},
        .onGive = anim::hopParts(kSpringOff),
    });
    // The six drops that dropMustard lets fall start 0.1 s after landing and 0.03 s apart, so the
    // last one starts at 0.25 s.
    add(Topping{
        .identity = kMustardBottle,
        .item = kMustard,
        .slot = {{452, 76}, 10},
        .look = {"T25_Mustard1.png", {{"T25_Mustard2.png"}}, dressMustard},
        .gives = {.onto = plates,
                  .layer = kMustardLayer,
                  .needs = bread,
                  .sound = kSoundCream,
                  .entrance = kMustardOn,
                  .onArrive = dropMustard},
        .onGive = anim::hopParts(kSpringOff),
    });
    // sprinkleLast finds its pieces by layer, so it must get the same layer as the topping gives.
    // The cucumber has five pieces, one of them the sprinkle, which therefore waits for four
    // staggers.
    add(Topping{
        .identity = kCucumberBowl,
        .item = kCucumber,
        .slot = {{447, 193}, 9},
        .look = {"T25_Cucumber1.png", {{"T25_Cucumber%d.png", 2, 9}}},
        .gives = {.onto = plates,
                  .layer = kCucumberLayer,
                  .needs = sauced,
                  .sound = kSoundAdd,
                  .entrance = kSliceOn,
                  .onArrive = sprinkleLast(kCucumberLayer)},
        .onGive = anim::hopParts(kSpringOff),
    });
    // Tomato asks for the same layers as cucumber and not for cucumber itself, so the combo can be
    // built in either order.
    add(Topping{
        .identity = kTomatoBowl,
        .item = kTomato,
        .slot = {{460, 322}, 8},
        .look = {"T25_Tomato1.png", {{"T25_Tomato%d.png", 2, 7}}},
        .gives = {.onto = plates,
                  .layer = kTomatoLayer,
                  .needs = sauced,
                  .sound = kSoundAdd,
                  .entrance = kSliceOn,
                  .onArrive = sprinkleLast(kTomatoLayer)},
        .onGive = anim::hopParts(kSpringOff),
    });
}

// One oven bakes corn dogs or sausages, whichever box starts it, and fills every free plate of that food; herb dip
// only on a corn dog.
void T25_CornDog::setupCornDog() {
    // The worktop has depth 1, as do the oven and the sausage box, so it has to be added before
    // them to lie underneath.
    addCornDogTop(*this);
    // The plates have no item of their own: their number follows the oven's capacity, one at first
    // and two after its upgrade.
    auto& cornDogPlates = add(Containers{
        .firstIdentity = kCornDogPlates,
        .capacityOf = kOven,
        .slots = {{{294, 165}, 9}, {{320, 246}, 8, 0.9f}},
        .look = {.picture = "T25_CornDogPlate1.png", .parts = kCornDogPlateParts},
        .dishes = {{kCornDog, {kCornDogLayer}}, {kCornDogDip, {kCornDogLayer, kDipLayer}}},
        .resetSound = "PICK 5_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    // The oven names no receiver, because what leaves it depends on the box that started it. Each
    // box carries that second step in its own "then".
    auto& oven = add(Machine{
        .identity = kOvenMachine,
        .item = kOven,
        .slot = {.at = {315, 70}, .z = 1, .bar = Vec2{275, 81}},
        .look = {.picture = "T25_Oven1.png", .dress = dressOven},
        .startsBy = StartsBy::Food,
        .hintTime = kHintHalfTime,
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bake,
        .onFinish = restOven,
    });
    // Both foods have pictures in the oven under the same raw and cooked tags, so bake cannot tell
    // them apart; bakes hides the pair that is not wanted. The hook captures a reference to the
    // machine itself, so it stays usable after this method returns, for as long as the kitchen
    // keeps the oven.
    add(Source{
        .identity = kRawCornDogs,
        .slot = {{86, 121}, 10},
        .look = {"T25_CornDogRaw1.png", {{"T25_CornDogRaw2.png"}}},
        .gives = {.onto = oven},
        .then = {.onto = cornDogPlates, .layer = kCornDogLayer, .onArrive = rockOutOfOven(kCornDogLayer)},
        .onGive = [&oven](Station&) { bakes(oven.first(), kCornDogs); },
    });
    // Plates and box come together from level 14. Before that the oven only ever gets corn dogs.
    if (isUnlocked(kSausageRaw)) {
        auto& sausagePlates = add(Containers{
            .firstIdentity = kSausagePlates,
            .capacityOf = kOven,
            .slots = {{{158, 230}, 9}, {{210, 338}, 8, 0.9f}},
            .look = {.picture = "T25_SausagePlate1.png", .parts = kSausagePlateParts},
            .dishes = {{kSausage, {kSausageLayer}}},
            .resetSound = "PICK 3_COMMON.mp3",
            .onArrive = kLandingSquash,
        });
        // The layer in "then" and the one given to rockOutOfOven must match, or the hook would
        // move no food. The second plate's sausage springs up 0.1 s after the first.
        add(Source{
            .identity = kRawSausages,
            .item = kSausageRaw,
            .slot = {{148, 51}, 1},
            .look = {"T25_SausageRaw1.png", {{"T25_SausageRaw2.png"}}},
            .gives = {.onto = oven},
            .then = {.onto = sausagePlates, .layer = kSausageLayer, .onArrive = rockOutOfOven(kSausageLayer)},
            .onGive = [&oven](Station&) { bakes(oven.first(), kSausages); },
        });
    }
    // This stands outside the sausage check, since the dip depends only on the corn dog plates.
    // Its own item opens at level 16, with the recipe that uses it.
    add(Topping{
        .identity = kHerbDipBowl,
        .item = kHerbDip,
        .slot = {{348, 335}, 4},  // As far back as the lip lets it stand.
        .look = {"T25_HerbDip1.png", {{"T25_HerbDip%d.png", 2, 6}}},
        .gives = {.onto = cornDogPlates,
                  .layer = kDipLayer,
                  .needs = {kCornDogLayer},
                  .sound = kSoundAdd,
                  .entrance = kHerbDipOn},
        .onGive = anim::hopParts(kSpringOff),
    });
}
