/*
 * Builds the play area of a kitchen with three kinds of dish: punch, fried chicken and puff pastry
 * with toppings. Food passes along stations that refer to one another: a source feeds a pan or
 * trays, these put a layer on a plate, and toppings add further layers there. The set of layers on
 * a plate decides which recipe it holds. As a giver needs a reference to its receiver, the
 * stations are added against the flow of the food: plates, then what cooks for them, then the raw
 * food. The numbers in Identity tie the stations to the tapping order and the tutorial.
 */
#include "restaurants/r05/t5_puff_pastry.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r05/t5_cfg.h"
#include "restaurants/r05/t5_looks.h"

using namespace engine;
using namespace r05;

namespace {

// A group takes a run of numbers from its first one, one for each slot: the three glasses are 5 to
// 7, the chicken plates 10 to 12, the four trays 17 to 20 and the four pastry plates 21 to 24. A
// further slot would run into the next station's number, so the later numbers would have to move
// up with it.
enum Identity : int {
    kPot = 4,
    kGlasses,
    kChickenBox = 8,
    kChickenPan,
    kChickenPlates,
    kPuffStack = 13,
    kCreamTub,
    kStrawberryTub,
    kKiwiTub,
    kTrays,
    kPuffPlates = 21,
};

// Must match the parents in the slots of the trays, where the first two belong to the lower oven
// and the next two to the upper one.
constexpr int kTraysInAnOven = 2;
// The punch bowl, its glasses and their plate stand this much lower than the bowl's picture was drawn for, so that the
// bowl stays below the ledge, clear of the customers' hands.
constexpr Vec2 kDrinksLowered{0, 36};

// Y grows upwards, so a positive height starts a layer above its place on the plate: dropFrom(40)
// begins 40 points over it. A larger stagger spreads the pieces of a layer further apart in time.
constexpr Entrance dropFrom(float height, float stagger = 0.05f) {
    return {.from = {0, height}, .seconds = 0.1f, .wait = 0.05f, .stagger = stagger};
}

KitchenStyle describeKitchen() {
    // The lesson follows one pastry from the stack to the customer, then points at a glass without
    // any step for making the punch, because the pot starts by itself. The waiting step has no
    // ring, as there is nothing to tap until the baking is done.
    const Tutorial firstPuff{kPuff,
                             {{.tap = kPuffStack,
                               .scale = 0.8f,
                               .offset = {0, 30},
                               .seat = 3,
                               .bubble = 3,
                               .text = phrase("Customer wants a Puff Pastry . Let's get cooking!")},
                              {.wait = kTrays, .ring = false},
                              {.tap = kTrays},
                              {.tap = kPuffPlates, .scale = 0.8f, .bubble = 3},
                              {.tap = kGlasses,
                               .scale = 0.8f,
                               .seat = 1,
                               .bubble = 1,
                               .text = phrase("Customer wants a Christmas Punch!")}}};
    // The pot has no place in the tapping order, since it needs no tap. A new station that the
    // player taps needs its identity here as well as in its set-up method.
    return {.truck = r05::kTruck,
            .tapOrder = {kGlasses, kChickenBox, kChickenPan, kChickenPlates, kPuffStack, kCreamTub, kStrawberryTub,
                         kKiwiTub, kPuffPlates, kTrays},
            .presented = {kCreamTub, kKiwiTub, kStrawberryTub},
            .tutorials = {firstPuff},
            .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false}};
}

}  // namespace

T5_PuffPastry::T5_PuffPastry() : Kitchen(describeKitchen()) {}

// The room comes first and the stations are added to it. A line of dishes is built only when its
// plain recipe is unlocked, so a locked one leaves no stations behind.
void T5_PuffPastry::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kPunch)) setUpDrink();
    if (isUnlocked(kChicken)) setUpChicken();
    if (isUnlocked(kPuff)) setUpPuffPastry();
}

void T5_PuffPastry::setUpDrink() {
    // The glasses are added before the pot that fills them, so they need a higher z to stand in front of it.
    addScenery("T5_DrinkGlassBasePlate.png", Vec2{142, 198} - kDrinksLowered, 4);
    // The number of glasses is the capacity of the pot, so upgrading the pot is what brings out
    // more glasses. The reference is kept because the pot below pours into this group.
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kPunchPot,
        .slots = {{Vec2{200, 274} - kDrinksLowered, 5, 1, Vec2{233, 294} - kDrinksLowered},
                  {Vec2{144, 231} - kDrinksLowered, 5, 1, Vec2{177, 233} - kDrinksLowered},
                  {Vec2{79, 188} - kDrinksLowered, 5, 1, Vec2{111, 189} - kDrinksLowered}},
        .look = {.picture = "T5_DrinkGlass0.png", .dress = dressGlass},
        .dishes = {{kPunch, {kPunchLayer}}},
        .servesFirstReady = true,
        .serveSound = "PICK 4_COMMON.mp3",
    });
    add(Machine{
        .identity = kPot,
        .item = kPunchPot,
        .slot = {Vec2{190, 360} - kDrinksLowered, 4, 0.9f},
        .look = {.picture = "T5_DrinkStorage0.png", .dress = dressPot},
        .startsBy = StartsBy::Itself,
        .timerPerSlot = true,
        .gives = {.onto = glasses,
                  .layer = kPunchLayer,
                  .entrance = {.from = {0, 15}, .seconds = 0.1f, .wait = 0.1f, .stagger = 0.05f},
                  .onArrive = finishPunch},
        // Each glass's ladle pours once it has reached the glass, a tenth into the filling, until the glass is full.
        .sound = "DRINK POUR_TRUCK 1.mp3",
        .soundAt = {.share = 0.1f},
        .soundShare = 0.9f,
        .soundFor = SoundFor::Container,
        .onPour = ladlePunch,
    });
}

void T5_PuffPastry::setUpChicken() {
    // Plates and pan both count by the capacity of kPan, so the two grow together: a pan for two
    // pieces has two plates to put them on.
    auto& plates = add(Containers{
        .firstIdentity = kChickenPlates,
        .capacityOf = kPan,
        .slots = {{{303, 192}, 6}, {{330, 275}, 5, 0.92f}, {{353, 354}, 4, 0.85f}},
        .look = {.picture = "T5_ChickenUsePlate0.png", .parts = kChickenPlateParts},
        .dishes = {{kChicken, {kChickenLayer}}},
        .serveSound = "PICK 3_COMMON.mp3",
    });
    // The pan waits for food from the chicken box instead of starting by itself as the punch pot
    // does. One sound stands for the whole batch, however many pieces land on the plates.
    auto& pan = add(Machine{
        .identity = kChickenPan,
        .item = kPan,
        .slot = {.at = {271, 57}, .z = 7, .bar = Vec2{214, 118}},
        .look = {.picture = "T5_ChickenPan1.png", .dress = dressPan},
        .startsBy = StartsBy::Food,
        .runsWhenFull = true,
        .gives =
            {.onto = plates, .layer = kChickenLayer, .sound = kSoundAdd, .soundOnce = true, .entrance = dropFrom(40)},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .onStart = fryChicken,
        .onFinish = [](Station& emptied) { anim::rest(emptied.parts()); },
    });
    add(Source{
        .identity = kChickenBox,
        .slot = {{127, 69}, 1},
        .look = {.picture = "T5_ChickenStorage0.png", .dress = dressChickenBox},
        .gives = {pan},
        .onGive = hopTub,
    });
}

void T5_PuffPastry::setUpPuffPastry() {
    // No dish here holds both strawberry and kiwi; the toppings exclude each other to match. A new
    // combination needs a row here, and the toppings in it must not exclude one another.
    auto& plates = add(Containers{
        .firstIdentity = kPuffPlates,
        .capacityOf = kPuffPlate,
        .slots = {{{646, 202}, 5}, {{481, 202}, 5}, {{638, 321}, 4, 0.9f}, {{493, 321}, 4, 0.9f}},
        .look = {.picture = "T5_PuffPastryUsePlate0.png", .parts = kPuffPlateParts},
        .dishes = {{kPuff, {kPuffLayer}},
                   {kCreamPuff, {kPuffLayer, kCreamLayer}},
                   {kStrawberryPuff, {kPuffLayer, kStrawberryLayer}},
                   {kKiwiPuff, {kPuffLayer, kKiwiLayer}},
                   {kCreamStrawberryPuff, {kPuffLayer, kCreamLayer, kStrawberryLayer}},
                   {kCreamKiwiPuff, {kPuffLayer, kCreamLayer, kKiwiLayer}}},
        .serveSound = "PICK 2_COMMON.mp3",
    });

    // The ovens must exist before the trays, which become their children. A tray's position is
    // therefore counted within its oven, which is why both ovens repeat {252, 88} and {112, 84},
    // while the bars have separate positions for each tray.
    Node& upperOven = addOven(*this, {866, 310}, 0.85f);
    Node& lowerOven = addOven(*this, {915, 196}, 1);
    // With a capacity of 2 both trays fit in the lower oven and the upper one stays hidden; a
    // capacity of 3 puts the third tray in the upper oven, which then shows.
    upperOven.setVisible(capacity(kOven) > kTraysInAnOven);
    auto& trays = add(Cookers{
        .firstIdentity = kTrays,
        .item = kOven,
        .slots = {{.at = {252, 88}, .z = 1, .bar = Vec2{1043, 253}, .parent = &lowerOven},
                  {.at = {112, 84}, .z = 1, .bar = Vec2{764, 231}, .parent = &lowerOven},
                  {.at = {252, 88}, .z = 1, .bar = Vec2{981, 352}, .parent = &upperOven},
                  {.at = {112, 84}, .z = 1, .bar = Vec2{736, 349}, .parent = &upperOven}},
        .look = {.picture = "T5_PuffPastryInOvenPlate.png", .dress = dressTray},
        .hiddenWhenEmpty = true,
        .gives = {.onto = plates,
                  .layer = kPuffLayer,
                  .sound = kSoundAdd,
                  .entrance = {.scale = {0.2, 0.2}, .seconds = 0.1f, .jump = 30}},
        // The oven runs from when its door shuts behind the tray, a twentieth into the baking.
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .soundAt = {.share = kDoorShuts},
        .startSound = "OVEN DOOR_TRUCK 2.mp3",
        .startSoundAt = {.share = kDoorShuts},
        .onStart = bakePuff,
        .onBurning = anim::scorchHalf,
        .onBurnt = switchLightOff,
        .onReset = openOven,
    });
    add(Source{
        .identity = kPuffStack,
        .slot = {{1010, 53}, 1},
        .look = {.picture = "T5_PuffPastryRaw0.png", .dress = dressPuffStack},
        .gives = {trays},
        .onGive = hopTub,
    });
    setUpToppings(plates);
}

void T5_PuffPastry::setUpToppings(StationGroup& plates) {
    // Cream may land before or after the fruit, as neither excludes it. placeTopStrawberry
    // therefore runs on the arrival of cream and of strawberries alike, and must cope with a plate
    // that has just one of the two.
    add(Topping{
        .identity = kCreamTub,
        .item = kCream,
        .slot = {{562, 80}, 6},
        .look = {.picture = "T5_PuffPastryCream_Storage0.png", .dress = dressCreamTub},
        .gives = {.onto = plates,
                  .layer = kCreamLayer,
                  .sound = kSoundCream,
                  .entrance = dropFrom(40, 0.1f),
                  .onArrive = placeTopStrawberry},
        .onGive = hopTub,
    });
    // The ban on mixing fruit has to stand in both toppings, here against kiwi and below against
    // strawberry, because either fruit may be the first on the plate.
    add(Topping{
        .identity = kStrawberryTub,
        .item = kStrawberry,
        .slot = {{416, 80}, 6},
        .look = {.picture = "T5_PuffPastryStrawberry_Storage0.png", .dress = dressStrawberryTub},
        .gives = {.onto = plates,
                  .layer = kStrawberryLayer,
                  .excludes = {kKiwiLayer},
                  .sound = kSoundAdd,
                  .entrance = dropFrom(30),
                  .onArrive = placeTopStrawberry},
        .onGive = hopTub,
    });
    add(Topping{
        .identity = kKiwiTub,
        .item = kKiwi,
        .slot = {{723, 73}, 6},
        .look = {.picture = "T5_PuffPastry_KiwiStorage0.png", .dress = dressKiwiTub},
        .gives = {.onto = plates,
                  .layer = kKiwiLayer,
                  .excludes = {kStrawberryLayer},
                  .sound = kSoundAdd,
                  .entrance = dropFrom(20),
                  .onArrive = popMiddleKiwi},
        .onGive = hopTub,
    });
}
