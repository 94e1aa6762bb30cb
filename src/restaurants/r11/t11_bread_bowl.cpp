/*
 * Builds the kitchen as data: each station is described by its place, look, sounds and the layer
 * it hands over, and is then passed to add. The constructor supplies the kitchen-wide settings,
 * while setupPlayArea adds the room and the stations of each unlocked product line. Food travels
 * as layers, and a container's dishes say which set of layers makes which recipe. A giver refers
 * to its receiver, so receivers are added first, in the reverse of the order in which the food
 * moves.
 */
#include "restaurants/r11/t11_bread_bowl.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r11/t11_cfg.h"
#include "restaurants/r11/t11_looks.h"

using namespace engine;
using namespace r11;

namespace {

// Numbers that name the stations in the tap order and the tutorial. A group of three slots names
// only its first number and the next two stay unused here: kGlasses is 6 and the next name is 9,
// while kBowlPlates at 23 leaves 24 and 25. Keep these gaps when adding a station.
enum Identity : int {
    kDrinkMachine = 4,
    kCupcakeStand = 5,
    kGlasses = 6,
    kChurrosFryer = 9,
    kKiwiTub = 10,
    kChocolatePot = 11,
    kChurrosPlates = 12,
    kOvenSlots = 15,
    kBreadBasket = 18,
    kGravyPot = 19,
    kPineappleBox = 20,
    kBeanPot = 21,
    kOnionBox = 22,
    kBowlPlates = 23,
};

KitchenStyle describeKitchen() {
    constexpr float kRing = 0.8f;
    constexpr Vec2 kAboveFryer{0, 30};
    // Follows one plain bowl and then one kiwi churros, using only stations whose items are open
    // from level 1. The wait steps on the oven and the fryer come before the step that needs the
    // cooked food, and draw no ring because there is nothing to tap yet.
    const Tutorial bowlAndChurros{kBowl,
                                  {{.tap = kBreadBasket,
                                    .scale = kRing,
                                    .seat = 0,
                                    .bubble = 0,
                                    .onTheBubble = true,
                                    .text = phrase("Customer wants a Bread Bowl. Let's get cooking!")},
                                   {.tap = kBowlPlates, .scale = kRing},
                                   {.wait = kOvenSlots, .scale = kRing, .ring = false},
                                   {.tap = kOvenSlots, .scale = kRing},
                                   {.tap = kChurrosFryer,
                                    .scale = kRing,
                                    .offset = kAboveFryer,
                                    .seat = 2,
                                    .bubble = 2,
                                    .onTheBubble = true,
                                    .text = phrase("Customer wants a Churros. Let's get cooking!")},
                                   {.wait = kChurrosFryer, .scale = kRing, .offset = kAboveFryer, .ring = false},
                                   {.tap = kKiwiTub, .scale = kRing},
                                   {.tap = kChurrosPlates, .scale = kRing}}};
    // The tap order names each of the fourteen identities once, so a new station needs a place in
    // it too. The presented list holds the five toppings that unlock after level 1; gravy and kiwi
    // ice cream, open from the start, are not in it.
    return {.truck = r11::kTruck,
            .tapOrder = {kDrinkMachine, kGlasses, kCupcakeStand, kBowlPlates, kGravyPot, kPineappleBox, kBeanPot,
                         kOnionBox, kBreadBasket, kOvenSlots, kChurrosFryer, kChurrosPlates, kKiwiTub, kChocolatePot},
            .presented = {kBeanPot, kPineappleBox, kOnionBox, kChocolatePot, kCupcakeStand},
            .tutorials = {bowlAndChurros},
            .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false}};
}

}  // namespace

// describeKitchen runs before the base class is built, so its result must not depend on any state
// of the kitchen, such as what is unlocked.
T11_BreadBowl::T11_BreadBowl() : Kitchen(describeKitchen()) {}

// Each line is gated on its earliest recipe: kMocktail comes at level 12 and kCupcakeMocktail at
// 16, so testing the latter would hold back the whole drink corner for four levels.
void T11_BreadBowl::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kMocktail)) setupDrink();
    if (isUnlocked(kKiwiChurros)) setupChurros();
    if (isUnlocked(kBowl)) setupBreadBowl();
}

void T11_BreadBowl::setupDrink() {
    addScenery("T11_BasePart3.png", {1032, -21}, 9);
    addScenery("T11_BasePart1.png", {806, 54}, 1);
    // The number of glasses follows the mixer's capacity of 1, 2 or 3, since the glass item has no
    // capacity of its own. One upgrade thus widens both the pour and the room for it.
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kMixer,
        .slots = {{{1007, 118.5}, 9}, {{971, 191.5}, 8, 0.94f}, {{937, 260.5}, 7, 0.9f}},
        .look = {.picture = "T11_Drink_Plate_1.png", .parts = kGlassParts, .anchor = {0.5, 0}},
        .hiddenWhenEmpty = true,
        .dishes = {{kMocktail, {kDrinkLayer}}, {kCupcakeMocktail, {kDrinkLayer, kCupcakeLayer}}},
        .resetSound = "PICK 5_COMMON.mp3",
    });
    // DrinkAction splits the run time into four equal beats: at 6 seconds the jug tilts from 1.5
    // to 3 and swings back from 4.5 to 6. The shiver it starts repeats forever, so
    // stopDrinkMachine has to end it.
    add(Machine{
        .identity = kDrinkMachine,
        .item = kMixer,
        .slot = {.at = {1057, -23}, .z = 10, .bar = Vec2{1090, 180}},
        .look = {.picture = "T11_Drink_Machine_1.png", .dress = dressDrinkMachine, .anchor = {0.5, 0}},
        .gives = {.onto = glasses, .layer = kDrinkLayer, .onArrive = anim::springUp(0.1f)},
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .soundShare = 0.25f,
        .onStart = DrinkAction,
        .onFinish = stopDrinkMachine,
    });
    add(Topping{
        .identity = kCupcakeStand,
        .item = kCupcake,
        .slot = {{881, 50}, 1},
        .look = {"T11_Drink_Topping_1.png", {{"T11_Drink_Topping_%d.png", 2, 5}}},
        .gives = {.onto = glasses,
                  .layer = kCupcakeLayer,
                  .sound = kSoundAdd,
                  .entrance = {.from = {0, 30}, .seconds = 0.1f, .wait = 0.1f},
                  .onArrive = squash},
        .onGive = anim::hopParts({.wait = 0.02f}),
    });
}

void T11_BreadBowl::setupChurros() {
    addScenery("T11_BasePart2.png", {729, 21}, 1);
    // Both dishes need a topping, so a plate holding churros alone matches no recipe. Capacity
    // comes from the fryer, as the plate item has no upgrades.
    auto& plates = add(Containers{
        .firstIdentity = kChurrosPlates,
        .capacityOf = kFryer,
        .slots = {{{699, 165}, 9}, {{684, 257}, 8, 0.9f}, {{670, 339}, 7, 0.8f}},
        .look = {.picture = "T11_ChurrosPlate_1.png", .parts = kChurrosPlateParts},
        .dishes = {{kKiwiChurros, {kChurrosLayer, kKiwiLayer}}, {kChocolateChurros, {kChurrosLayer, kChocolateLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    // The entrance lasts 0.2 seconds, and plateChurros waits the same 0.2 before it shrinks the
    // churros to half size and lets them grow back. Change the two together, or the squeeze starts
    // in mid-flight or after a pause.
    add(Machine{
        .identity = kChurrosFryer,
        .item = kFryer,
        .slot = {.at = {745, 35}, .z = 10, .bar = Vec2{667, 86}},
        .look = {.picture = "T11_Churros_Fryer_1.png", .dress = dressFryer},
        .runsWhenFull = true,
        .gives = {.onto = plates,
                  .layer = kChurrosLayer,
                  .sound = kSoundAdd,
                  .entrance = {.from = {0, 50}, .scale = {0.3, 0.3}, .rotation = -90, .seconds = 0.2f},
                  .onArrive = plateChurros},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fryChurros,
        .onFinish = stopFrying,
    });

    // A topping is full size half way through its hop onto the churros.
    constexpr Entrance kPlop{.scale = {0, 0}, .seconds = 0.2f, .jump = 20, .growFor = 0.1f};
    // Kiwi and chocolate each exclude the other, and no dish has both; with only one of the
    // exclusions, the order of adding would decide whether they could mix. While a scoop is still
    // playing, about 2.1 seconds, scoopKiwi just repeats the hop.
    add(Topping{
        .identity = kKiwiTub,
        .item = kKiwiIceCream,
        .slot = {{817, 321}, 12},
        .look = {"T11_KiwiIcecream_1.png", {{"T11_KiwiIcecream_%d.png", 2, 7}}, dressKiwiTub},
        .gives = {.onto = plates,
                  .layer = kKiwiLayer,
                  .excludes = {kChocolateLayer},
                  .sound = kSoundAdd,
                  .entrance = kPlop,
                  .onArrive = squash},
        .onGive = scoopKiwi,
    });
    // meltChocolate returns at once while the bar is still sinking, which takes 2 seconds, so
    // helpings given in quick succession share one animation.
    add(Topping{
        .identity = kChocolatePot,
        .item = kChocolate,
        .slot = {{852, 190}, 12},
        .look = {.picture = "T11_ChocoSause_1.png", .dress = dressChocolatePot},
        .gives = {.onto = plates,
                  .layer = kChocolateLayer,
                  .excludes = {kKiwiLayer},
                  .sound = kSoundCream,
                  .entrance = kPlop,
                  .onArrive = squash},
        .onGive = meltChocolate,
    });
}

void T11_BreadBowl::setupBreadBowl() {
    // Shared by the oven slots and the plates, because a bowl keeps its fillings when it moves
    // from one to the other. Two tables that differed could make a bowl valid on the plate and
    // unknown in the oven.
    const Dishes bowls{{kBowl, {kBowlLayer}},
                       {kGravyBowl, {kBowlLayer, kGravyLayer}},
                       {kPineappleBowl, {kBowlLayer, kPineappleLayer}},
                       {kGravyPineappleBowl, {kBowlLayer, kGravyLayer, kPineappleLayer}},
                       {kBeanBowl, {kBowlLayer, kBeanLayer}},
                       {kOnionBowl, {kBowlLayer, kOnionLayer}},
                       {kBeanOnionBowl, {kBowlLayer, kBeanLayer, kOnionLayer}}};
    Node& oven = addOven(*this);
    // The slots hang on the oven node, so that node has to exist first. The running sound and the
    // door's sound both wait for kDoorShuts, which ties them to the moment the door closes.
    auto& ovenSlots = add(Cookers{
        .firstIdentity = kOvenSlots,
        .item = kOven,
        .slots = {{.at = {126, 69}, .z = 1, .bar = Vec2{85, 91}, .parent = &oven},
                  {.at = {125, 150}, .z = 3, .bar = Vec2{90, 171}, .parent = &oven},
                  {.at = {133, 231}, .z = 5, .bar = Vec2{101, 256}, .parent = &oven}},
        .look = {.picture = "T11_OvenFood_0.png", .dress = dressOvenSlot},
        .hiddenWhenEmpty = true,
        .dishes = bowls,
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .soundAt = kDoorShuts,
        .startSound = kSoundOvenDoor,
        .startSoundAt = kDoorShuts,
        .readySound = kSoundOvenDoor,
        .onStart = bakeBowl,
        .onReady = finishBaking,
        .onReset = openDoor,
    });
    // This delivery names no layer, unlike the others: with carries set, the plate passes on the
    // bowl with what is in it. Fillings therefore belong on the plate, before baking.
    auto& plates = add(Containers{
        .firstIdentity = kBowlPlates,
        .capacityOf = kBowlPlate,
        .slots = {{{533, 168}, 9}, {{536, 258}, 8, 0.9f}, {{536, 338}, 7, 0.8f}},
        .look = {.picture = "T11_BreadBowl_Plate_0.png", .dress = dressBowlPlate},
        .dishes = bowls,
        .gives = {.onto = ovenSlots, .carries = true},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    // Supplies kBowlLayer, the layer that all seven bowls start from; no dish consists of fillings
    // alone.
    add(Source{
        .identity = kBreadBasket,
        .slot = {{530, 49}, 2},
        .look = {.picture = "T11_BreadRaw_1.png", .dress = dressBreadBasket},
        .gives = {.onto = plates,
                  .layer = kBowlLayer,
                  .sound = kSoundAdd,
                  .entrance = {.scale = {0, 0}, .seconds = 0.15f},
                  .onArrive = hollowLoaf},
        .onGive = tossLoaves,
    });
    setupFillings(plates);
}

// Gravy goes with pineapple and beans with onion, but the two pairs do not mix.
void T11_BreadBowl::setupFillings(StationGroup& plates) {
    // Holds what the four fillings have in common, so that they differ only in layer, exclusions,
    // stagger, settling and sound. The layer is used twice, for the delivery and for
    // settleFilling, and must be the same in both.
    const auto filling = [&](int layer, const Layers& excludes, float stagger, const Settling& settling,
                             const char* sound = kSoundAdd) {
        return Delivery{.onto = plates,
                        .layer = layer,
                        .excludes = excludes,
                        .sound = sound,
                        .entrance = {.from = {0, 30}, .seconds = 0.1f, .stagger = stagger},
                        .onArrive = settleFilling(layer, settling)};
    };
    // Each filling excludes the opposite pair: a bowl with gravy still takes pineapple but refuses
    // beans and onion. This matches the dishes, where the only bowls with two fillings are gravy
    // with pineapple and beans with onion.
    const Layers sweet{kGravyLayer, kPineappleLayer};
    const Layers hearty{kBeanLayer, kOnionLayer};
    add(Topping{
        .identity = kGravyPot,
        .item = kGravy,
        .slot = {{381, 264}, 7},
        .look = {.picture = "T11_BreadGravy_1.png", .dress = dressGravyPot},
        .gives = filling(kGravyLayer, hearty, 0.05f, {.wellsUp = 1, .lie = {14}}, kSoundCream),
        // The ladle hops first, and the gravy and the herb a moment after it.
        .onGive = stir(20, {.height = 30, .seconds = 0.2f}, {0.01f, 0, 0.01f}),
    });
    add(Topping{
        .identity = kPineappleBox,
        .item = kPineapple,
        .slot = {{397, 356}, 6},
        .look = {.picture = "T11_BreadPineApple_1.png", .dress = dressPineappleBox},
        .gives = filling(kPineappleLayer, hearty, 0, {.lie = {1}}),
        .onGive = stir(30, {.height = 30, .seconds = 0.15f, .stagger = 0.03f}),
    });
    add(Topping{
        .identity = kBeanPot,
        .item = kBeans,
        .slot = {{352, 168}, 8},
        .look = {.picture = "T11_BreadBean_1.png", .dress = dressBeanPot},
        .gives = filling(kBeanLayer, sweet, 0.05f, {.wellsUp = 1, .lie = {2, 9}}),
        .onGive = stir(0, {.height = 30, .seconds = 0.15f, .stagger = 0.01f}),
    });
    // The picture row from 2 to 2 adds a single part, and the empty settling leaves settleFilling
    // with its defaults.
    add(Topping{
        .identity = kOnionBox,
        .item = kOnion,
        .slot = {{364, 36}, 2},
        .look = {"T11_BreadOnion_1.png", {{"T11_BreadOnion_%d.png", 2, 2}}},
        .gives = filling(kOnionLayer, sweet, 0.02f, {}),
        .onGive = stir(0, {.seconds = 0.2f}),
    });
}
