/*
 * Sets up the kitchen of restaurant 2, with four separate lines: juice, bruschetta, cake and
 * burgers. Juice and cake come from machines that start themselves and fill their glasses or
 * plates. Bruschetta and burgers are built by tapping: a box lays the bread, a pan or grill adds
 * what it cooked, and trays add the toppings. The needs of each layer enforce that order. Within a
 * line the plates are added first, then the cookers, then the trays, because each giver refers to
 * its receiver.
 */
#include "restaurants/r02/t2_burger.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r02/t2_cfg.h"
#include "restaurants/r02/t2_looks.h"

using namespace engine;
using namespace r02;

namespace {

// These number stations, not items. Rows of three take consecutive numbers from the first, so the
// glasses are 5 to 7, the pans 15 to 17 and the burger plates 28 to 30; a fourth slot in a row
// would run into the next station.
enum Identity : int {
    kMixer = 4,
    kGlasses = 5,
    kOven = 8,
    kCakePlates = 9,
    kBaguetteBox = 12,
    kVegetableBasket = 13,
    kSausageTray = 14,
    kPans = 15,
    kBruschettaPlates = 18,
    kMeatTray = 21,
    kBunBox = 22,
    kCabbageTray = 23,
    kCheeseTray = 24,
    kGrills = 25,
    kBurgerPlates = 28,
};

// The second and third of a row stand further back.
constexpr float kMiddle = 0.93f;
constexpr float kBack = 0.8556f;
// The glasses and cake plates, at the two ends of the counter, shrink a little less: 0.95 and
// 0.8756 against 0.93 and 0.8556.
constexpr float kEdgeMiddle = 0.95f;
constexpr float kEdgeBack = 0.8756f;

KitchenStyle describeKitchen() {
    // The bun comes before the meat because a patty can only go onto a plate that has buns. The
    // juice at the end is for another customer, at seat 0.
    const Tutorial firstBurger{
        kBurger,
        {{.tap = kBunBox, .seat = 3, .bubble = 3, .text = phrase("Customer wants a Ham Burger. Let's get cooking!")},
         {.tap = kMeatTray},
         {.wait = kGrills, .ring = false},
         {.tap = kGrills},
         {.tap = kBurgerPlates, .bubble = 3},
         {.tap = kGlasses, .seat = 0, .bubble = 0}}};
    // Bread is laid first here too, since the fried vegetables need it on the plate.
    const Tutorial firstBruschetta{kBruschetta,
                                   {{.tap = kBaguetteBox, .scale = 0.8f, .seat = 3},
                                    {.tap = kVegetableBasket, .scale = 0.8f},
                                    {.wait = kPans, .hidden = true},
                                    {.tap = kPans},
                                    {.tap = kBruschettaPlates, .scale = 0.8f}}};
    // The mixer and the oven are missing from the tap order because they start themselves; the
    // oven is still among the presented stations.
    return {.truck = r02::kTruck,
            .tapOrder = {kCakePlates, kGlasses, kBurgerPlates, kCabbageTray, kCheeseTray, kBunBox, kMeatTray, kGrills,
                         kBruschettaPlates, kVegetableBasket, kBaguetteBox, kSausageTray, kPans},
            .presented = {kSausageTray, kOven, kCabbageTray, kCheeseTray},
            .tutorials = {firstBurger, firstBruschetta},
            .counter = {.decorBehindTheCustomers = false}};
}

}  // namespace

T2_Burger::T2_Burger() : Kitchen(describeKitchen()) {}

void T2_Burger::setupPlayArea() {
    addRoom(*this);
    // Each line hangs on its plainest recipe. The lines share no stations, so any of them can be
    // absent without harm to the others.
    if (isUnlocked(kJuice)) setupJuice();
    if (isUnlocked(kBruschetta)) setupGarlikBread();
    if (isUnlocked(kLoafCake)) setupCake();
    if (isUnlocked(kBurger)) setupBurger();
}

void T2_Burger::setupJuice() {
    // The mixer's capacity also sets the number of glasses, so the two grow together.
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kJuiceMixer,
        .slots = {{{128, 233}, 9}, {{166, 295}, 8, kEdgeMiddle}, {{198, 355}, 7, kEdgeBack}},
        .look = {.picture = "T2BurgerJCGlass1.png", .dress = dressGlass},
        .hiddenWhenEmpty = true,
        .dishes = {{kJuice, {kJuiceLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 2_COMMON.mp3",
    });
    // kMixer is the station's identity, while kJuiceMixer is the item that it is upgraded by.
    add(Machine{
        .identity = kMixer,
        .item = kJuiceMixer,
        .slot = {.at = {77, 54}, .z = 10, .bar = Vec2{48, 132}},
        .look = {.picture = "T2BurgerJCMC1.png", .dress = dressMixer, .anchor = {0.5, 0}},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = glasses,
                  .layer = kJuiceLayer,
                  .onArrive = anim::arrive({.from = {0, -20}, .seconds = 0.2f, .jump = 30})},
        .sound = "DRINK POUR_TRUCK 1.mp3",
        .onStart = runMixer,
    });
}

void T2_Burger::setupGarlikBread() {
    // One stove carries the whole row; its z of 10 keeps it under the pans at 13 to 15.
    addScenery("T2BurgerGBStove1.png", {287, 232}, 10);
    // The z falls from 15 to 13 towards the back, so a nearer plate is drawn over the one behind
    // it.
    auto& plates = add(Containers{
        .firstIdentity = kBruschettaPlates,
        .capacityOf = kBruschettaPlate,
        .slots = {{{424, 172}, 15}, {{438, 257}, 14, kMiddle}, {{452, 336}, 13, kBack}},
        .look = {.picture = "T2BurgerGBFoodPlate1.png", .parts = kBruschettaPlateParts},
        .dishes = {{kBruschetta, {kBread, kVegetables}}, {kSausageBruschetta, {kBread, kVegetables, kSausages}}},
    });
    // Vegetables never burn, so there is no onBurning. They do need kBread: with no bread laid
    // out, a finished pan has nowhere to empty itself.
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kVegetablePan,
        .slots = {{{286, 185}, 15, 1, Vec2{220, 182}},
                  {{313, 261}, 14, kMiddle, Vec2{247, 261}},
                  {{337, 332}, 13, kBack, Vec2{276, 331}}},
        .look = {.picture = "T2BurgerGBPan1.png", .dress = dressPan},
        .burns = false,
        .gives = {.onto = plates, .layer = kVegetables, .needs = {kBread}, .sound = kSoundAdd, .entrance = kPopIn},
        .sound = "BBQ_TRUCK 2.mp3",
        .onStart = fryVegetables,
    });
    // One tap is meant for all the pans together, unlike the meat tray, which names the grills
    // without toAll.
    add(Source{
        .identity = kVegetableBasket,
        .slot = {{259, 64}, 10},
        .look = {.picture = "T2BurgerGBVeggiRaw1.png", .parts = kVegetableBasketParts},
        .gives = {.onto = pans, .toAll = true},
        .onGive = tossVegetables,
    });
    // Bread needs nothing beneath it, so this box begins a bruschetta.
    add(Source{
        .identity = kBaguetteBox,
        .slot = {{424, 56}, 17},
        .look = {"T2BurgerGBRaw1.png", {{"T2BurgerGBRaw%d.png", 2, 8}}},
        .gives = {.onto = plates, .layer = kBread, .sound = kSoundAdd, .entrance = kPopIn},
        .onGive = hopBaguettes,
    });
    // Asking for kVegetables is enough, as those already asked for kBread.
    add(Topping{
        .identity = kSausageTray,
        .item = kSausage,
        .slot = {{567, 173}, 10},
        .look = {"T2BurgerGBTopping1.png", {{"T2BurgerGBTopping%d.png", 2, 8}}},
        .gives = {.onto = plates, .layer = kSausages, .needs = {kVegetables}, .entrance = kPopIn},
        .onGive = anim::hopParts({.wait = 0.02f}),
    });
}

void T2_Burger::setupCake() {
    // Plates and oven both go by the capacity of kCakeFryer, so every cake of a batch has a plate
    // of its own to land on.
    auto& plates = add(Containers{
        .firstIdentity = kCakePlates,
        .capacityOf = kCakeFryer,
        .slots = {{{1023, 182}, 9}, {{985, 258}, 8, kEdgeMiddle}, {{950, 335}, 7, kEdgeBack}},
        .look = {.picture = "T2Burger_CakePlate1.png", .parts = kCakePlateParts},
        .dishes = {{kLoafCake, {kCake}}},
        .servesFirstReady = true,
        .resetSound = "PICK 3_COMMON.mp3",
    });
    // Drawn at z 1, behind the plates at 7 to 9. Baking has two hooks: bakeCake runs when it
    // begins and openOven when it is done.
    add(Machine{
        .identity = kOven,
        .item = kCakeFryer,
        .slot = {.at = {1015, 108}, .z = 1, .bar = Vec2{1085, 111}},
        .look = {.picture = "T2Burger_CakeOwn1.png", .parts = kOvenParts},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = plates, .layer = kCake, .entrance = {.seconds = 0.22f, .jump = 22}},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bakeCake,
        .onFinish = openOven,
    });
}

void T2_Burger::setupBurger() {
    // Food slides in from the side where its station stands: the grills are to the right of the
    // plates, so the patty starts 40 to the right, and the trays are to the left, so leaves and
    // cheese start 40 to the left.
    constexpr Entrance kFromGrill{.from = {40, 0}, .seconds = 0.1f};
    constexpr Entrance kFromTray{.from = {-40, 20}, .seconds = 0.1f};
    // The dishes build on each other: leaves turn a burger into a cabbage burger, and cheese turns
    // that into a cheese burger.
    auto& plates = add(Containers{
        .firstIdentity = kBurgerPlates,
        .capacityOf = kBurgerPlate,
        .slots = {{{712, 167}, 15}, {{702, 254}, 14, kMiddle}, {{688, 338}, 13, kBack}},
        .look = {.picture = "T2BurgerFood1.png", .parts = kBurgerPlateParts},
        .dishes = {{kBurger, {kBuns, kPatty}},
                   {kCabbageBurger, {kBuns, kPatty, kLeaves}},
                   {kCheeseBurger, {kBuns, kPatty, kLeaves, kCheeseSlice}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    // The patty goes in under the top bun, so its arrival calls raiseTopBun with 12. Leaves and
    // cheese do the same with 6 and 5, and a new filling between the buns needs its own value.
    auto& grills = add(Cookers{
        .firstIdentity = kGrills,
        .item = kMeatFryer,
        .slots = {{{864, 171}, 15, 1, Vec2{803, 179}},
                  {{840, 252}, 14, kMiddle, Vec2{785, 257}},
                  {{816, 326}, 13, kBack, Vec2{766, 336}}},
        .look = {.picture = "T2BurgerGrill1.png", .dress = dressGrill},
        .gives = {.onto = plates,
                  .layer = kPatty,
                  .needs = {kBuns},
                  .sound = kSoundAdd,
                  .entrance = kFromGrill,
                  .onArrive = raiseTopBun(12)},
        .sound = "IMPACK FRY_TRUCK 2.mp3",
        .onStart = grillPatty,
        .onBurning = scorchPatty,
    });
    // Lays both halves as the one layer kBuns, the ground for the whole burger.
    add(Source{
        .identity = kBunBox,
        .slot = {{707, 71}, 2},
        .look = {.picture = "T2BurgerRaw1.png", .dress = dressBunBox},
        .gives = {.onto = plates, .layer = kBuns, .sound = kSoundAdd, .entrance = kPopIn},
        .onGive = sliceBun,
    });
    // Gives no layer: raw meat starts a grill, and the grill lays kPatty once it is cooked.
    add(Source{
        .identity = kMeatTray,
        .slot = {{881, 75}, 15},
        .look = {.picture = "T2BurgerMeatRaw4.png", .dress = dressMeatTray},
        .gives = {grills},
        .onGive = takePatty,
    });
    add(Topping{
        .identity = kCabbageTray,
        .item = kCabbage,
        .slot = {{569, 259}, 9},
        .look = {"T2BurgerCabbage1.png", {{"T2BurgerCabbage%d.png", 2, 5}}},
        .gives =
            {.onto = plates, .layer = kLeaves, .needs = {kPatty}, .entrance = kFromTray, .onArrive = raiseTopBun(6)},
    });
    // Cheese asks for leaves and not merely for a patty, because no dish has cheese without
    // cabbage.
    add(Topping{
        .identity = kCheeseTray,
        .item = kCheese,
        .slot = {{573, 340}, 9},
        .look = {"T2BurgerCheese1.png", {{"T2BurgerCheese%d.png", 2, 9}}},
        .gives = {.onto = plates,
                  .layer = kCheeseSlice,
                  .needs = {kLeaves},
                  .entrance = kFromTray,
                  .onArrive = raiseTopBun(5)},
    });
}
