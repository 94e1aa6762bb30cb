/*
 * Builds a kitchen from four independent station groups, each added when its plain recipe is
 * unlocked. Trays give raw food to boilers and fryers, which pass a cooked layer on to plates and
 * buckets, where toppings add theirs; the fountain and the freezer fill glasses and cups without a
 * step between. Receivers are added first, because the givers keep references to them. The hooks
 * from t8_looks.h animate the stations, and the boilers alone also need state kept in the kitchen,
 * the boiled_ flags.
 */
#include "restaurants/r08/t8_crispy_chicken.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r08/t8_cfg.h"
#include "restaurants/r08/t8_looks.h"

using namespace engine;
using namespace r08;

namespace {

// A group of three slots takes its own number and the two after it: kBoilers covers 15 to 17, so
// kNoodlePlates starts at 18. Lone stations follow one another without a gap.
enum Identity : int {
    kFountain = 4,
    kGlasses = 5,
    kFreezer = 8,
    kCups = 9,
    kNoodleTray = 12,
    kKetchupBottle = 13,
    kCheeseBoard = 14,
    kBoilers = 15,
    kNoodlePlates = 18,
    kChickenTray = 21,
    kSauceBowl = 22,
    kVegTray = 23,
    kSprinkleBowl = 24,
    kFryers = 25,
    kBuckets = 28,
};

// Glasses and cups stand on their position.
constexpr Vec2 kOnItsFoot{0.5, 0};
// The tutorial points at a station's position, which for glasses and cups is the foot. These
// offsets lift the pointer to the middle of the picture, and would need changing along with
// kOnItsFoot.
constexpr Vec2 kGlassMiddle{0, 48};
constexpr Vec2 kCupMiddle{0, 44};

// The noodles and the pieces of chicken all show over the plate or bucket at once and drop in one after another.
constexpr Entrance kLayOn{.from = {0, 60}, .seconds = 0.1f, .stagger = 0.03f, .waitsInView = true};
// A topping is full size before it has fallen onto the dish.
constexpr Entrance kFall{
    .from = {0, 80}, .scale = {0, 0}, .seconds = 0.15f, .wait = 0.1f, .stagger = 0.08f, .growFor = 0.08f};
// Shared by the five toppings, whose parts hop 0.02 s apart; in a bowl of ten parts the last one
// starts after about 0.2 s.
constexpr anim::Hop kToppingHop{.wait = 0.02f, .stagger = 0.02f};

KitchenStyle describeKitchen() {
    // The sauce step has to come before the tap on the bucket, since chicken without the sauce
    // layer matches no dish and could not be served. The last step moves on to a second customer,
    // at seat 2, for a drink.
    const Tutorial chicken{kChicken,
                           {{.tap = kChickenTray,
                             .scale = 0.8f,
                             .seat = 0,
                             .bubble = 0,
                             .text = phrase("Customer wants a Chicken. Let's get cooking!")},
                            {.wait = kFryers, .scale = 0.8f, .ring = false},
                            {.tap = kFryers, .scale = 0.8f},
                            {.tap = kSauceBowl, .scale = 0.8f},
                            {.tap = kBuckets, .scale = 0.8f, .bubble = 0},
                            {.tap = kGlasses, .scale = 0.8f, .offset = kGlassMiddle, .seat = 2, .bubble = 2}}};
    const Tutorial noodles{kNoodles,
                           {{.tap = kNoodleTray,
                             .scale = 0.8f,
                             .offset = {0, 30},
                             .seat = 3,
                             .bubble = 3,
                             .text = phrase("Customer wants a Noodles. Let's get cooking!")},
                            {.wait = kBoilers, .scale = 0.7f, .ring = false},
                            {.tap = kBoilers, .scale = 0.7f},
                            {.tap = kNoodlePlates, .scale = 0.8f, .bubble = 3}}};
    // This lesson is a step shorter than the noodles: the freezer fills the cups itself, so no tap
    // is needed between waiting and serving.
    const Tutorial iceCream{kIceCream,
                            {{.tap = kFreezer,
                              .scale = 0.8f,
                              .seat = 0,
                              .bubble = 0,
                              .text = phrase("Customer wants an Ice Cream. Let's get cooking!")},
                             {.wait = kFreezer, .scale = 0.8f, .ring = false},
                             {.tap = kCups, .scale = 0.8f, .offset = kCupMiddle, .bubble = 0}}};
    // The order matters where pictures overlap: the freezer stands before the fryers in tapOrder
    // and would win a tap that both could take. The fountain is left out because it runs unasked.
    return {.truck = r08::kTruck,
            .tapOrder = {kCups, kFreezer, kGlasses, kNoodlePlates, kNoodleTray, kKetchupBottle, kCheeseBoard, kBoilers,
                         kFryers, kSauceBowl, kVegTray, kSprinkleBowl, kChickenTray, kBuckets},
            .presented = {kVegTray, kSprinkleBowl, kKetchupBottle, kCheeseBoard},
            .tutorials = {chicken, noodles, iceCream},
            .throwReportDelay = 0.2f,
            .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false}};
}

}  // namespace

T8_CrispyChicken::T8_CrispyChicken() : Kitchen(describeKitchen()) {}

// The checks ask for the plain recipes, so a group appears whole. The noodle group, for one,
// arrives at level 3 together with its ketchup, an item that unlocks at 11.
void T8_CrispyChicken::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kDrink)) setupCoke();
    if (isUnlocked(kIceCream)) setupIceCream();
    if (isUnlocked(kNoodles)) setupNoodle();
    if (isUnlocked(kChicken)) setupChicken();
}

// The glasses stay in view while empty, unlike the ice-cream cups, and take their capacity from
// the machine that fills them.
void T8_CrispyChicken::setupCoke() {
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kDrinkMachine,
        .slots = {{{156, 125}, 9, 1, Vec2{152, 227}},
                  {{95, 125}, 9, 1, Vec2{91, 227}},
                  // The last bar stands a point right of its glass, so it stays on the screen as it springs in.
                  {{33, 125}, 9, 1, Vec2{30, 227}}},
        .look = {.picture = "T8CC_CokeGlass1.png", .dress = dressGlass, .anchor = kOnItsFoot},
        .dishes = {{kDrink, {kDrinkLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    // The fountain itself has no bar: with timerPerSlot the time shows at the bars given in the
    // glasses' slots. runFountain turns on the jet and raises the liquid over the whole pouring
    // time, and stopFountain must hide both again before the next glass.
    add(Machine{
        .identity = kFountain,
        .item = kDrinkMachine,
        .slot = {{163, 122}, 1},
        .look = {.picture = "T8CC_CokeMachine1.png", .dress = dressFountain},
        .startsBy = StartsBy::Itself,
        .timerPerSlot = true,
        // A glass is full when its time is up, and stands as it is.
        .gives = {.onto = glasses, .layer = kDrinkLayer, .onArrive = anim::standStill},
        .sound = "DRINK POUR_TRUCK 1.mp3",
        .onStart = runFountain,
        .onFinish = stopFountain,
    });
    // Added here and not in addRoom, so that it shows only once the drink is unlocked.
    addScenery("T8CC_CokeMate.png", {119, 149}, 1);
}

void T8_CrispyChicken::setupIceCream() {
    // The cups' z of 3, 2 and 1 keeps them behind the freezer at 4.
    auto& cups = add(Containers{
        .firstIdentity = kCups,
        .capacityOf = kIceCreamMachine,
        .slots = {{{1005, 214}, 3}, {{976, 264}, 2, 0.9f}, {{954, 307}, 1, 0.85f}},
        .look = {.picture = "T8CC_ICCup1.png", .parts = kCupParts, .anchor = kOnItsFoot},
        .hiddenWhenEmpty = true,
        .dishes = {{kIceCream, {kIceCreamLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 5_COMMON.mp3",
    });
    // runFreezer divides the time into tenths. At 7 s the soft ice grows for 4.9 s, the three
    // swirls follow at 4.9, 5.6 and 6.3 s, and the cup in the machine is emptied at 7.7 s, a
    // little after the finish, so that it does not go bare before the served cups pop up.
    add(Machine{
        .identity = kFreezer,
        .item = kIceCreamMachine,
        .slot = {.at = {1022, 109}, .z = 4, .bar = Vec2{1058, 189}},
        // It stands to the right of its position, or it would take the taps of the nearest fryer.
        .look = {"T8CC_ICMachine1.png", {{"T8CC_ICMachine%d.png", 2, 6}}, dressFreezer, {0.3, 0.5}},
        .gives = {.onto = cups, .layer = kIceCreamLayer, .onArrive = presentCup},
        .sound = "ICE CREAM MACHINE_TRUCK 8.mp3",
        .onStart = runFreezer,
        .onFinish = stopFreezer,
    });
}

void T8_CrispyChicken::setupNoodle() {
    // Ketchup sets off at once, without the 0.1 s wait of kFall, and reaches full size about
    // halfway down, after 0.08 of 0.15 s.
    constexpr Entrance kSqueeze{.from = {0, 80}, .scale = {0, 0}, .seconds = 0.15f, .growFor = 0.08f};

    // Each dish needs the noodle layer, so a topping alone makes none. Noodles with cheese are
    // kCheeseNoodles, and ketchup on top of that makes them kKetchupCheeseNoodles.
    auto& plates = add(Containers{
        .firstIdentity = kNoodlePlates,
        .capacityOf = kNoodlePlate,
        .slots = {{{491, 150}, 12}, {{504, 238}, 11, 0.9f}, {{514, 315}, 10, 0.8f}},
        .look = {.picture = "T8CC_NPlate1.png", .parts = kNoodlePlateParts},
        .dishes = {{kNoodles, {kNoodleLayer}},
                   {kKetchupNoodles, {kNoodleLayer, kKetchupLayer}},
                   {kCheeseNoodles, {kNoodleLayer, kCheeseLayer}},
                   {kKetchupCheeseNoodles, {kNoodleLayer, kKetchupLayer, kCheeseLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    // Both lambdas capture the kitchen to reach boiled_, so they must not be called after it is
    // gone. The array has three entries for the three slots; a fourth slot would index past its
    // end.
    auto& boilers = add(Cookers{
        .firstIdentity = kBoilers,
        .item = kBoiler,
        .slots = {{{266, 214}, 12, 1, Vec2{337, 267}},
                  {{201, 280}, 11, 0.87f, Vec2{162, 339}},
                  {{308, 321}, 10, 0.85f, Vec2{361, 351}}},
        .look = {.picture = "T8CC_NBoiler1.png", .dress = dressBoiler},
        .gives = {.onto = plates, .layer = kNoodleLayer, .sound = kSoundAdd, .entrance = kLayOn},
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .onStart =
            [this](Station& boiler, float seconds) {
                // Set as the cooking starts, not when it is done, so that a boiler reset halfway
                // is emptied too. The flag is not cleared again: from then on the water is shown
                // by boilNoodles and hidden at a reset.
                boiled_[boiler.getIndex()] = true;
                boilNoodles(boiler, seconds);
            },
        .onBurning = boilDry,
        .onReset =
            [this](Station& boiler) {
                // Without this check a reset before the first cooking would hide the water that
                // dressBoiler has put in.
                if (boiled_[boiler.getIndex()]) emptyBoiler(boiler);
            },
    });
    add(Source{
        .identity = kNoodleTray,
        .slot = {{473, 71}, 6},
        .look = {"T8CC_NRaw1.png", {{"T8CC_NRaw%d.png", 2, 4}}},
        .gives = {boilers},
    });
    add(Topping{
        .identity = kKetchupBottle,
        .item = kKetchup,
        .slot = {{377, 173}, 13},
        .look = {"T8CC_NSauce1.png", {{"T8CC_NSauce%d.png", 2, 6}}},
        .gives = {.onto = plates, .layer = kKetchupLayer, .sound = kSoundCream, .entrance = kSqueeze},
        .onGive = anim::hopParts(kToppingHop),
    });
    add(Topping{
        .identity = kCheeseBoard,
        .item = kCheese,
        .slot = {{410, 302}, 12},
        .look = {"T8CC_NCheese1.png", {{"T8CC_NCheese%d.png", 2, 7}}},
        .gives = {.onto = plates, .layer = kCheeseLayer, .sound = kSoundAdd, .entrance = kFall},
        .onGive = anim::hopParts(kToppingHop),
    });
}

// Buckets, fryers, tray and toppings are added in this order because the later ones give to the
// earlier.
void T8_CrispyChicken::setupChicken() {
    // The sauce lands in 0.1 s and swells past its size a little longer.
    constexpr Entrance kSpoonOn{
        .from = {0, 20}, .scale = {0, 0}, .seconds = 0.1f, .growFor = 0.18f, .growEase = Ease::BackOut};

    // The dishes list complete sets of layers. Chicken and sauce make kChicken, vegetables turn it
    // into kVegChicken, and sprinkles on top of those into kVegSprinkleChicken. A new topping
    // needs an entry for each combination it may appear in.
    auto& buckets = add(Containers{
        .firstIdentity = kBuckets,
        .capacityOf = kBucket,
        .slots = {{{661, 131}, 14}, {{650, 244}, 13, 0.9f}, {{647, 343}, 12, 0.8f}},
        .look = {.picture = "T8CC_CPlate1.png", .dress = dressBucket},
        .dishes = {{kChicken, {kChickenLayer, kSauceLayer}},
                   {kVegChicken, {kChickenLayer, kSauceLayer, kVegLayer}},
                   {kSprinkleChicken, {kChickenLayer, kSauceLayer, kSprinkleLayer}},
                   {kVegSprinkleChicken, {kChickenLayer, kSauceLayer, kVegLayer, kSprinkleLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
    });
    // The three hooks depend on one another. fryChicken lowers the basket, stops the steam and
    // lets the oil foam for 0.4 of the time, 2.8 s of 7. liftBasket raises the basket and starts
    // the steam again, so without it done chicken would stay covered and never steam. burnChicken
    // first stops the pieces and puts them back in place, so that the fried and burnt pictures
    // tremble from the same spot.
    auto& fryers = add(Cookers{
        .firstIdentity = kFryers,
        .item = kFryer,
        .slots = {{{922, 164}, 12, 1, Vec2{859, 189}},
                  {{888, 246}, 11, 0.9f, Vec2{838, 252}},
                  {{861, 318}, 10, 0.8f, Vec2{816, 325}}},
        .look = {.picture = "T8CC_CFryer1.png", .dress = dressFryer},
        .gives = {.onto = buckets, .layer = kChickenLayer, .sound = kSoundAdd, .entrance = kLayOn},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fryChicken,
        .onReady = liftBasket,
        .onBurning = burnChicken,
    });
    add(Source{
        .identity = kChickenTray,
        .slot = {{846, 54}, 6},
        .look = {"T8CC_CRaw1.png", {{"T8CC_CRaw%d.png", 2, 9}}},
        .gives = {fryers},
    });
    // The sauce is the one topping no bucket can be served without, and its item unlocks at level
    // 1 together with the chicken.
    add(Topping{
        .identity = kSauceBowl,
        .item = kSauce,
        .slot = {{793, 150}, 13},
        .look = {"T8CC_CSauce1.png", {{"T8CC_CSauce%d.png", 2, 7}}},
        .gives = {.onto = buckets, .layer = kSauceLayer, .sound = kSoundCream, .entrance = kSpoonOn},
        .onGive = anim::hopParts(kToppingHop),
    });
    add(Topping{
        .identity = kVegTray,
        .item = kVegetables,
        .slot = {{752, 323}, 11, 0.9f},
        .look = {"T8CC_CVeg1.png", {{"T8CC_CVeg%d.png", 2, 6}}},
        .gives = {.onto = buckets, .layer = kVegLayer, .sound = kSoundAdd, .entrance = kFall},
        .onGive = anim::hopParts(kToppingHop),
    });
    // The sprinkles are seven parts on the bucket, so kFall takes longest here: the last sets off
    // at 0.1 + 6 × 0.08 = 0.58 s and lands at 0.73 s.
    add(Topping{
        .identity = kSprinkleBowl,
        .item = kSprinkle,
        .slot = {{773, 248}, 12, 1.1f},
        .look = {"T8CC_CSprinkle1.png", {{"T8CC_CSprinkle%d.png", 2, 11}}},
        .gives = {.onto = buckets, .layer = kSprinkleLayer, .sound = kSoundAdd, .entrance = kFall},
        .onGive = anim::hopParts(kToppingHop),
    });
}
