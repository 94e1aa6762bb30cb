/*
 * Builds the event restaurant's kitchen out of the kit's stations and wires them into chains from
 * raw food to finished dish. The constructor gives Kitchen its style, with the tap order and
 * tutorials, and setupPlayArea later adds the room and one family of stations for each basic dish
 * that is unlocked. Within a family the receiving stations are added first, because each giver
 * holds a reference to what it gives onto. Identity numbers link the stations to the tutorials and
 * the tap order, while layers link what a station gives to the dishes a container can become.
 */
#include "event_restaurant/kitchen/bue_truck1.h"

#include "event_restaurant/kitchen/bue_looks.h"
#include "event_restaurant/kitchen/bue_t1_cfg.h"
#include "restaurants/kit/animations.h"

using namespace engine;
using namespace bue;

namespace {

// A plural name is the first of three consecutive numbers, one for each slot: the grills are 7, 8
// and 9, and the burger plates start at 10. A fourth slot in such a row would run into the next
// station's number, so the numbers after it would have to move up.
enum Identity : int {
    kPattySource = 4,
    kSauceBottle = 5,
    kFriesSource = 6,
    kGrills = 7,
    kBurgerPlates = 10,
    kMilkSource = 13,
    kSprinkleSource = 14,
    kChocolateBowls = 15,
    kMelter = 18,
    kShakeMakers = 19,
    kShakeGlasses = 22,
    kMoulds = 25,
    kCandyPlates = 26,
    kDrinkMachine = 29,
    kDrinkGlasses = 30,
};

// The first drinks stand ready before the first customer comes.
constexpr float kFirstPourDelay = 2;
// Shared by the shake makers and the candy moulds.
constexpr const char* kSoundMotor = "TOASTER RUN_TRUCK 10.mp3";
// Shared by the patties, the fries and the sprinkles; the milk has a hop of its own.
constexpr anim::Hop kSourceHop{.height = 25, .seconds = 0.3f, .stagger = 0.03f};
// The front shelf's tray, milk, fries and candy tub stand at their places by points low on their pictures, so that each
// stands with its foot on the screen's bottom edge, or just above it, where by its middle it would hang half under it:
// the fries' place is 40 points over its foot, of its 106, and the candy tub's 11, of its 144.
constexpr Vec2 kOnItsFoot{0.5, 0};
// An anchor is a share of the picture's height, so with the fries placed at y 40 the foot comes to
// 40 - 106 * 40 / 106 = 0. The float literal matters, as 40 / 106 in integers would be 0. A new
// picture height or a new place needs a new share.
constexpr Vec2 kFriesStand{0.5, 40.0f / 106};
constexpr Vec2 kCandyTubStand{0.5, 11.0f / 144};

// From the milk to the glass.
std::vector<HintStep> shakeSteps(const char* text) {
    // The text comes with the first step alone, and the glass must stay the last step, because the
    // chocolate tutorial inserts its own steps just before it.
    return {{.tap = kMilkSource, .scale = 0.8f, .offset = {0, 50}, .seat = 0, .bubble = 0, .text = text},
            {.wait = kShakeMakers, .scale = 0.7f, .ring = false},
            {.tap = kShakeMakers, .scale = 0.7f},
            {.tap = kShakeGlasses, .scale = 0.8f, .bubble = 0}};
}

std::vector<Tutorial> describeTutorials() {
    // Ends with a drink for another seat. It needs no step for the pot, which starts by itself,
    // and the glasses are there because the drink and the burger both unlock at level 1.
    const Tutorial burger{kBurger,
                          {{.tap = kPattySource,
                            .scale = 0.8f,
                            .offset = {0, 25},
                            .seat = 3,
                            .bubble = 3,
                            .text = phrase("Customer wants a Burger. Let's get cooking!")},
                           {.wait = kGrills, .scale = 0.8f, .ring = false},
                           {.tap = kGrills, .scale = 0.8f},
                           {.tap = kBurgerPlates, .scale = 0.8f, .bubble = 3},
                           {.tap = kDrinkGlasses, .scale = 0.8f, .seat = 2, .bubble = 2}}};
    const Tutorial shake{kShake, shakeSteps(phrase("Customer wants a Smoothie. Let's get cooking!"))};

    // Not const, unlike the others, since its steps are extended below.
    Tutorial chocolate{kChocolateShake,
                       shakeSteps(phrase("Customer wants a Smoothie With Chocolate. Let's get cooking!"))};
    // Inserting before the last element keeps the glass at the end: milk, wait, shake maker, then
    // melter, wait, bowl, and finally the glass, seven steps in all. The shake is thus in the
    // glass before the chocolate, and there is no dish with chocolate alone.
    chocolate.steps.insert(chocolate.steps.end() - 1, {{.tap = kMelter, .scale = 0.8f},
                                                       {.wait = kMelter, .scale = 0.8f, .ring = false},
                                                       {.tap = kChocolateBowls, .scale = 0.7f, .offset = {0, 26}}});
    const Tutorial candy{kCandy,
                         {{.tap = kMoulds,
                           .scale = 0.8f,
                           .offset = {0, 60},
                           .seat = 3,
                           .bubble = 3,
                           .text = phrase("Customer wants a Candy. Let's get cooking!")},
                          {.wait = kMoulds, .scale = 0.8f, .offset = {0, 60}, .ring = false},
                          {.tap = kCandyPlates, .scale = 0.8f, .bubble = 3}}};
    return {burger, shake, chocolate, candy};
}

KitchenStyle describeKitchen() {
    // Starts with the single stations that are listed by themselves; the loop then adds the second
    // and third place of each row, which belong to capacities 2 and 3 in the item tables. The
    // grills, from 7, add 8 and 9. With seven rows the list ends at 4 + 7 * 2 = 18 entries.
    std::vector<int> presented{kFriesSource, kSauceBottle, kSprinkleSource, kMelter};
    for (int row :
         {kDrinkGlasses, kCandyPlates, kGrills, kBurgerPlates, kChocolateBowls, kShakeMakers, kShakeGlasses}) {
        presented.insert(presented.end(), {row + 1, row + 2});
    }
    // In tapOrder a row is named by its first identity. The drink machine is absent from it, since
    // it starts by itself.
    return {.truck = kEventTruck,
            .tapOrder = {kDrinkGlasses, kCandyPlates, kMoulds, kPattySource, kFriesSource, kSauceBottle, kGrills,
                         kBurgerPlates, kMilkSource, kShakeMakers, kChocolateBowls, kSprinkleSource, kShakeGlasses,
                         kMelter},
            .presented = presented,
            .tutorials = describeTutorials(),
            .machinesStartAfter = kFirstPourDelay,
            .embedded = true,
            .counter = {.decorBehindTheCustomers = false}};
}

}  // namespace

BUE_Truck1::BUE_Truck1() : Kitchen(describeKitchen()) {}

// Each family depends on its plainest dish: drink and burger from level 1, shake from 3, candy
// from 20. Sauce, fries, sprinkles and chocolate have later unlock levels but are not checked
// here; they are added along with their family and name their own item.
void BUE_Truck1::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kDrink)) setUpDrink();
    if (isUnlocked(kBurger)) setUpBurger();
    if (isUnlocked(kShake)) setUpMilkShake();
    if (isUnlocked(kCandy)) setUpCandy();
}

void BUE_Truck1::setUpDrink() {
    // The number of glasses follows the pot's capacity, not the kDrinkGlass item, whose row has
    // coins but no capacity. Three slots match the highest capacity, 3.
    auto& glasses = add(Containers{
        .firstIdentity = kDrinkGlasses,
        .capacityOf = kDrinkPot,
        .slots = {{{866, 299}, 8}, {{850, 346}, 6}, {{910, 326}, 7}},
        .look = {.picture = "BUE_ET1_DrinkGlass1.png", .parts = kDrinkGlassParts},
        .dishes = {{kDrink, {kDrinkLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    // The punch pot stands with its lower left corner at its place, drawn at 0.8 so that its lid stays before the ledge
    // and its stool above the candy plates; its bar stands over the jug's left shoulder.
    add(Machine{
        .identity = kDrinkMachine,
        .item = kDrinkPot,
        .slot = {.at = {1010, 321}, .z = 6, .scale = 0.8f, .bar = Vec2{983, 369}},
        .look = {.picture = "BUE_ET1_DrinkPot1.png", .dress = dressDrinkPot},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = glasses, .layer = kDrinkLayer, .onArrive = fillDrinkGlass},
        .sound = "DRINK POUR_TRUCK 1.mp3",
        .soundAt = {.share = 0.1f},
        .soundShare = 0.9f,
        .onStart = pourDrink,
        .onFinish = stopPouring,
    });
}

// A patty goes from the source to a grill and from there to a plate, while sauce and fries go
// straight to the plate. The stations are therefore added in the opposite direction, plates first.
void BUE_Truck1::setUpBurger() {
    addGrillPit(*this);
    // The layers on a plate decide its dish: patty and fries make kFriesBurger, and sauce on top
    // of those makes kBurgerCombo. A layer given by a station below has to appear in these lists.
    // closeBun runs when the patty arrives and openBun when the plate is reset, so change the two
    // together.
    auto& plates = add(Containers{
        .firstIdentity = kBurgerPlates,
        .capacityOf = kBurgerPlate,
        .slots = {{{589, 163}, 10}, {{588, 259}, 9, 0.9f}, {{585, 345}, 8, 0.8f}},
        .look = {.picture = "BUE_ET1_BurgerPlate1.png", .dress = dressBurgerPlate},
        .dishes = {{kBurger, {kPattyLayer}},
                   {kSauceBurger, {kPattyLayer, kSauceLayer}},
                   {kFriesBurger, {kPattyLayer, kFriesLayer}},
                   {kBurgerCombo, {kPattyLayer, kFriesLayer, kSauceLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onReset = openBun,
    });
    // Slots run from the front of the counter to the back: as y rises, z falls from 10 to 8 and
    // the scale from 1 to 0.8, so that nearer grills overlap farther ones. Grills and plates share
    // the schedule {4, 7}, which keeps their numbers equal as they are upgraded.
    auto& grills = add(Cookers{
        .firstIdentity = kGrills,
        .item = kGrill,
        .slots = {{{756, 178}, 10, 1, Vec2{685, 176}},
                  {{739, 252}, 9, 0.9f, Vec2{676, 251}, 0.9f},
                  {{724, 318}, 8, 0.8f, Vec2{668, 316}, 0.8f}},
        .look = {.picture = "BUE_ET1_Grill1.png",
                 .dress = dressGrill,
                 .lock = {.picture = "BUE_ET1_GrillLock%d.png",
                          .firstNumber = 0,
                          .at = {{756, 178}, {746, 254}, {731, 318}}}},
        .gives = {.onto = plates,
                  .layer = kPattyLayer,
                  .sound = kSoundAdd,
                  .entrance = {.scale = {0, 0}, .seconds = 0.08f, .ease = Ease::BackOut, .stagger = 0.06f},
                  .onArrive = closeBun},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = grillPatty,
        .onBurning = anim::scorchHalf,
    });
    // Names no layer, because raw patties go to the grills; kPattyLayer comes into play when a
    // grill gives onto a plate.
    add(Source{
        .identity = kPattySource,
        .slot = {{773, 1}, 10},
        .look = {.picture = "BUE_ET1_TikkiRaw1.png", .parts = kPattySourceParts, .anchor = kOnItsFoot},
        .gives = {grills},
        .onGive = hopFood(kSourceHop),
    });
    add(Topping{
        .identity = kSauceBottle,
        .item = kSauce,
        .slot = {{437, 53}, 15},
        .look = {.picture = "BUE_ET1_Sauce1.png", .parts = kSauceBottleParts},
        .gives = {.onto = plates,
                  .layer = kSauceLayer,
                  .sound = kSoundCream,
                  .entrance = {.scale = {0, 0}, .seconds = 0.1f, .ease = Ease::BackOut},
                  .onArrive = receive},
        .onGive = squeezeSauce,
    });
    // Sets no entrance, unlike the sauce, and has dropFries on arrival where the sauce has
    // receive.
    add(Topping{
        .identity = kFriesSource,
        .item = kFries,
        .slot = {{581, 40}, 16},
        .look = {.picture = "BUE_ET1_FrechFries1.png", .parts = kFriesSourceParts, .anchor = kFriesStand},
        .gives = {.onto = plates, .layer = kFriesLayer, .sound = kSoundAdd, .onArrive = dropFries},
        .onGive = hopFood(kSourceHop),
    });
}

void BUE_Truck1::setUpMilkShake() {
    addColdCounter(*this);
    // Glasses and shake makers take their numbers from different items, kShakeGlass and kFridge.
    // Both have the schedule {7, 10}, so they grow together; changing one alone would leave makers
    // without a matching glass, or the reverse.
    auto& glasses = add(Containers{
        .firstIdentity = kShakeGlasses,
        .capacityOf = kShakeGlass,
        .slots = {{{415, 179}, 15}, {{430, 271}, 14, 0.9f}, {{443, 349}, 13, 0.8f}},
        .look = {.picture = "BUE_ET1_MSPlate1.png", .parts = kShakeGlassParts},
        .dishes = {{kShake, {kShakeLayer}},
                   {kChocolateShake, {kShakeLayer, kChocolateLayer}},
                   {kSprinkleShake, {kShakeLayer, kSprinkleLayer}},
                   {kShakeCombo, {kShakeLayer, kChocolateLayer, kSprinkleLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    // No entrance is given, since popUpGlass itself makes the glass spring up from nothing. The
    // locks have their own z, 10 to 8, to stand in front of the makers at 4 to 2.
    auto& makers = add(Cookers{
        .firstIdentity = kShakeMakers,
        .item = kFridge,
        .slots = {{{104, 176}, 4, 1, Vec2{180, 190}},
                  {{148, 255}, 3, 0.95f, Vec2{217, 267}, 0.9f},
                  {{190, 327}, 2, 0.9f, Vec2{251, 338}, 0.8f}},
        .look = {.picture = "BUE_ET1_Fridge1.png",
                 .dress = dressShakeMaker,
                 .lock = {.picture = "BUE_ET1_FridgeLock%d.png",
                          .firstNumber = 0,
                          .at = {{104, 176}, {152, 266}, {194, 337}},
                          .z = {10, 9, 8}}},
        .burnBar = BurnBar{.pictures = 3, .flame = false},
        .gives = {.onto = glasses, .layer = kShakeLayer, .sound = kSoundAdd, .onArrive = popUpGlass},
        .sound = kSoundMotor,
        .onStart = churnShake,
        .onBurning = anim::scorchHalf,
    });
    // The milk leaps higher and quicker than the other sources: 40 points in 0.15 s against 25 in
    // 0.3 s.
    add(Source{
        .identity = kMilkSource,
        .slot = {{104, 0}, 10},
        .look = {.picture = "BUE_ET1_MilkRaw1.png", .parts = {{"BUE_ET1_MilkRaw%d.png", 2, 3}}, .anchor = kOnItsFoot},
        .gives = {makers},
        .onGive = anim::hopParts({.height = 40, .seconds = 0.15f, .stagger = 0.08f}),
    });
    // The sprinkles wait 0.1 s and then drop 30 points in 0.1 s, so they lie in place 0.2 s after
    // they are given.
    add(Topping{
        .identity = kSprinkleSource,
        .item = kSprinkles,
        .slot = {{338, 310}, 10},
        .look = {.picture = "BUE_ET1_Sprinkle1.png", .parts = kSprinkleSourceParts},
        .gives = {.onto = glasses,
                  .layer = kSprinkleLayer,
                  .sound = kSoundAdd,
                  .entrance = {.from = {0, 30}, .seconds = 0.1f, .wait = 0.1f},
                  .onArrive = receive},
        .onGive = hopFood(kSourceHop),
    });
    // Comes after the glasses exist, because the chocolate bowls give onto this same group.
    setUpChocolate(glasses);
}

void BUE_Truck1::setUpChocolate(StationGroup& glasses) {
    Node* holder = &addChocolateHolder(*this);
    // The slots are measured within the holder, their parent, so moving the holder takes the bowls
    // along. The number of bowls follows the capacity of kChocolateMaker, the same item that runs
    // the melter.
    auto& bowls = add(Stock{
        .firstIdentity = kChocolateBowls,
        .capacityOf = kChocolateMaker,
        .slots = {{.at = {79, 13}, .z = 12, .parent = holder},
                  {.at = {40, 47}, .z = 11, .parent = holder},
                  {.at = {102, 55}, .z = 10, .parent = holder}},
        .look = {.picture = "BUE_ET1_ChocoBowl.png", .anchor = {0.5, 0}},
        .gives = {.onto = glasses,
                  .layer = kChocolateLayer,
                  .fit = Fit::Filled,
                  .sound = kSoundCream,
                  .entrance = {.scale = {0, 0}, .seconds = 0.1f},
                  .onArrive = receive},
        .onGive = takeChocolate,
    });
    // The holder is built in two parts around the bowls: its node must exist before them to be
    // their parent, and its front is added after them.
    addHolderFront(*holder);
    // The melter fills the bowls rather than the glasses, so it names no layer; the bowls add
    // kChocolateLayer when they give. It is the one machine here that sets runsWhenFull.
    add(Machine{
        .identity = kMelter,
        .item = kChocolateMaker,
        .slot = {.at = {300, 62}, .z = 12, .bar = Vec2{353, 84}},
        .look = {.picture = "BUE_ET1_ChocoMaker1.png", .dress = dressMelter},
        .runsWhenFull = true,
        .gives = {.onto = bowls, .onArrive = fillChocolateBowl},
        .sound = "CHOCOLATE BOIL_TRUCK 6.mp3",
        .onStart = meltChocolate,
        .onFinish = restMelter,
    });
}

void BUE_Truck1::setUpCandy() {
    // As with the drink, the machine's capacity sets the number of plates: one, two or three along
    // with the candy maker's upgrades.
    auto& plates = add(Containers{
        .firstIdentity = kCandyPlates,
        .capacityOf = kCandyMaker,
        .slots = {{{883, 198}, 8}, {{957, 198}, 7}, {{1032, 198}, 6}},
        .look = {.picture = "BUE_ET1_CandyPlate1.png", .parts = kCandyPlateParts},
        .dishes = {{kCandy, {kCandyLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 7_COMMON.mp3",
    });
    // Unlike the drink pot, the moulds are not set to start by themselves, and the candy tutorial
    // opens with a tap on them. fillCandyPlate staggers the plates by 0.05 s, so the third takes
    // its candy 0.1 s after the first. The place at y 11 belongs with kCandyTubStand, which puts
    // the tub's foot at 0.
    add(Machine{
        .identity = kMoulds,
        .item = kCandyMaker,
        .slot = {.at = {977, 11}, .z = 15, .bar = Vec2{874, 84}},
        .look = {.picture = "BUE_ET1_CandyMaker1.png", .dress = dressMoulds, .anchor = kCandyTubStand},
        .gives = {.onto = plates, .layer = kCandyLayer, .onArrive = fillCandyPlate},
        .sound = kSoundMotor,
        .onStart = pourCandy,
        .onFinish = emptyMoulds,
    });
}
