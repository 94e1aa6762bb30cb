/*
 * Lays out the kitchen of restaurant 4 as three separate lines for juice, pancakes and chicken.
 * Food passes from a source to a cooker and on to a plate, where toppings add their layers; juice
 * goes from its machine straight into the glasses. Each station is given a reference to the one it
 * fills, so every line is built from its end backwards: plates or glasses first, then what cooks
 * or pours, then what is tapped to start. The looks and most of the animations are named here but
 * defined elsewhere.
 */
#include "restaurants/r04/t4_chicken.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r04/t4_cfg.h"
#include "restaurants/r04/t4_looks.h"

using namespace engine;
using namespace r04;

namespace {

// A group of stations takes consecutive numbers from its first identity, one for each slot. The
// three pans use 11 to 13 and the cake plates start at 14, so a fourth slot in a group would run
// into its neighbour.
enum Identity : int {
    kJuiceMachine = 4,
    kGlasses = 5,
    kBatterBowl = 8,
    kJamJar = 9,
    kBerryBasket = 10,
    kPans = 11,
    kCakePlates = 14,
    kChickenPot = 17,
    kLemonBoard = 18,
    kCherryBowl = 19,
    kGrills = 20,
    kChickenPlates = 23,
};

// Shared by the lemon, cherry and berry stations, so a change here is seen at all three.
constexpr anim::Hop kToppingHop{.wait = 0.02f, .stagger = 0.02f};

KitchenStyle describeKitchen() {
    // The lesson walks through two whole dishes: the chicken for seat 0 from pot to grill to
    // plate, then the pancake for seat 3 from bowl to pan to plate. The waiting steps stand
    // between filling a cooker and tapping it, because the food has to cook first.
    const Tutorial firstDishes{kChicken,
                               {{.tap = kChickenPot,
                                 .scale = 0.8f,
                                 .offset = {0, 50},
                                 .seat = 0,
                                 .bubble = 0,
                                 .text = phrase("Customer wants a Chicken . Let's get cooking!")},
                                {.wait = kGrills, .ring = false},
                                {.tap = kGrills},
                                {.tap = kChickenPlates, .scale = 0.8f, .bubble = 0},
                                {.tap = kBatterBowl, .scale = 0.8f, .seat = 3, .bubble = 3},
                                {.wait = kPans, .scale = 0.9f, .ring = false},
                                {.tap = kPans, .scale = 0.9f},
                                {.tap = kCakePlates, .scale = 0.8f, .bubble = 3}}};
    // The juice machine is missing from the tap order, as it starts by itself. A new station that
    // is to be tapped needs its place in this list.
    return {.truck = r04::kTruck,
            .tapOrder = {kGlasses, kChickenPlates, kChickenPot, kLemonBoard, kCherryBowl, kGrills, kCakePlates,
                         kBatterBowl, kJamJar, kBerryBasket, kPans},
            .presented = {kCherryBowl, kLemonBoard, kJamJar, kBerryBasket},
            .tutorials = {firstDishes},
            .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false}};
}

}  // namespace

T4_Chicken::T4_Chicken() : Kitchen(describeKitchen()) {}

void T4_Chicken::setupPlayArea() {
    addRoom(*this);
    // Each line depends on its plainest dish. Juice unlocks at 8 in the tables, so before that
    // neither the machine nor the glasses are built, while pancakes and chicken are there from 1.
    if (isUnlocked(kJuice)) setupJuice();
    if (isUnlocked(kPancake)) setupPanCake();
    if (isUnlocked(kChicken)) setupChicken();
}

void T4_Chicken::setupJuice() {
    // The number of glasses follows the capacity of the juicer, not an upgrade of the glass. The
    // depth falls from 9 to 7 as the slots go up the screen, so the lower glass lies in front.
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kJuicer,
        .slots = {{{1041, 203}, 9}, {{1002, 275}, 8}, {{965, 347}, 7}},
        .look = {.picture = "T4Chi_JuiceGlass1.png", .dress = dressGlass},
        .dishes = {{kJuice, {kJuiceLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    // The juice is poured as a layer onto a glass, and its arrival makes it drop 20 points into
    // place.
    add(Machine{
        .identity = kJuiceMachine,
        .item = kJuicer,
        .slot = {.at = {1041, 65}, .z = 1, .bar = Vec2{1088, 40}},
        .look = {.picture = "T4Chi_JuiceMachine1.png", .dress = dressJuicer},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = glasses,
                  .layer = kJuiceLayer,
                  .onArrive = anim::arrive({.from = {0, -20}, .seconds = 0.2f, .jump = 30})},
        .sound = "DRINK POUR_TRUCK 1.mp3",
        .onStart = runJuicer,
        .onFinish = stopJuicer,
    });
}

void T4_Chicken::setupPanCake() {
    constexpr Entrance kSpoonOn{.from = {0, 20}, .scale = {0, 0}, .seconds = 0.12f};
    // Berries grow as they go straight up 30 points, and come straight back down onto the pancake.
    constexpr Entrance kToss{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.04f, .rise = 30, .fallFor = 0.1f};

    // A dish is told by its layers: cake alone is the plain pancake, and cake with berries and jam
    // is the full one. A new topping needs a layer of its own and a row for every mixture it can
    // make.
    auto& plates = add(Containers{
        .firstIdentity = kCakePlates,
        .capacityOf = kCakePlate,
        .slots = {{{631, 149}, 9}, {{623, 249}, 8, 0.87f}, {{614, 339}, 7, 0.77f}},
        .look = {.picture = "T4Chi_CakePlate1.png", .parts = kCakePlateParts},
        .dishes = {{kPancake, {kCakeLayer}},
                   {kBerryPancake, {kCakeLayer, kBerryLayer}},
                   {kJamPancake, {kCakeLayer, kJamLayer}},
                   {kBerryJamPancake, {kCakeLayer, kBerryLayer, kJamLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
    });
    // The pans shrink with height, 1, 0.91 and 0.82, to look farther away; the last point in each
    // slot is given apart from the pan's own place and has to be moved along with it.
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kPan,
        .slots = {{{904, 182}, 9, 1, Vec2{955, 220}},
                  {{870, 264}, 8, 0.91f, Vec2{923, 298}},
                  {{841, 337}, 7, 0.82f, Vec2{889, 351}}},
        .look = {.picture = "T4Chi_CakePan1.png", .dress = dressPan},
        .gives = {.onto = plates, .layer = kCakeLayer, .sound = kSoundAdd, .onArrive = stackPancakes},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .onStart = fryPancake,
        .onBurning = anim::scorchHalf,
    });
    // The bowl has no item and no upgrades here; it only hands batter to the pans, so the pans
    // must already exist.
    add(Source{
        .identity = kBatterBowl,
        .slot = {{816, 63}, 1},
        .look = {"T4Chi_CakeRaw1.png", {{"T4Chi_CakeRaw%d.png", 2, 5}}, addWhisk},
        .gives = {pans},
    });
    add(Topping{
        .identity = kJamJar,
        .item = kJam,
        .slot = {{730, 318}, 6},
        .look = {"T4Chi_CakeJamRaw1.png", {{"T4Chi_CakeJamRaw%d.png", 2, 6}}},
        .gives = {.onto = plates, .layer = kJamLayer, .entrance = kSpoonOn},
        .onGive = anim::hopParts({.wait = 0.03f, .stagger = 0.03f}),
    });
    // Berries start 0.04 seconds apart, and each is in the air for a quarter of a second: 0.15 up
    // and 0.1 down.
    add(Topping{
        .identity = kBerryBasket,
        .item = kBlueberry,
        .slot = {{755, 192}, 6},
        .look = {"T4Chi_BlueBerryRaw1.png", {{"T4Chi_BlueBerryRaw%d.png", 2, 8}}},
        .gives = {.onto = plates, .layer = kBerryLayer, .entrance = kToss},
        .onGive = anim::hopParts(kToppingHop),
    });
}

void T4_Chicken::setupChicken() {
    constexpr Entrance kLayOn{.from = {0, 60}, .seconds = 0.1f};
    // The slices reach full size in 0.08 seconds, about halfway through their fall of 0.15. With
    // the wait and the stagger, the third starts at 0.26 seconds (0.1 + 2 × 0.08) and lands at
    // 0.41.
    constexpr Entrance kFall{
        .from = {0, 80}, .scale = {0, 0}, .seconds = 0.15f, .wait = 0.1f, .stagger = 0.08f, .growFor = 0.08f};
    constexpr Entrance kPop{.scale = {0, 0}, .seconds = 0.18f, .ease = Ease::BackOut};

    // The number of plates has its own upgrade, separate from that of the grills, so there can be
    // more grills than plates or the other way round.
    auto& plates = add(Containers{
        .firstIdentity = kChickenPlates,
        .capacityOf = kChickenPlate,
        .slots = {{{456, 144}, 9}, {{466, 243}, 8, 0.91f}, {{473, 334}, 7, 0.84f}},
        .look = {.picture = "T4Chi_CPlate1.png", .parts = kChickenPlateParts},
        .dishes = {{kChicken, {kChickenLayer}},
                   {kCherryChicken, {kChickenLayer, kCherryLayer}},
                   {kLemonChicken, {kChickenLayer, kLemonLayer}},
                   {kCherryLemonChicken, {kChickenLayer, kCherryLayer, kLemonLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    // Cooked chicken comes down from 60 points above the plate, and chicken left too long is
    // scorched by the same animation as the pancakes.
    auto& grills = add(Cookers{
        .firstIdentity = kGrills,
        .item = kGrill,
        .slots = {{{100, 166}, 9, 1, Vec2{39, 176}},
                  {{139, 241}, 8, 0.94f, Vec2{65, 255}},
                  {{172, 314}, 7, 0.88f, Vec2{91, 326}}},
        .look = {.picture = "T4Chi_CGriller1.png", .dress = dressGrill},
        .gives = {.onto = plates, .layer = kChickenLayer, .sound = kSoundAdd, .entrance = kLayOn},
        .sound = "BBQ_TRUCK 2.mp3",
        .onStart = grillChicken,
        .onBurning = anim::scorchHalf,
    });
    add(Topping{
        .identity = kLemonBoard,
        .item = kLemon,
        .slot = {{332, 318}, 9},
        .look = {"T4Chi_CLemmon1.png", {{"T4Chi_CLemmon%d.png", 2, 4}}},
        .gives = {.onto = plates, .layer = kLemonLayer, .entrance = kFall},
        .onGive = anim::hopParts(kToppingHop),
    });
    add(Topping{
        .identity = kCherryBowl,
        .item = kCherry,
        .slot = {{295, 200}, 9},
        .look = {"T4Chi_CCheeryRaw1.png", {{"T4Chi_CCheeryRaw%d.png", 2, 4}}},
        .gives = {.onto = plates, .layer = kCherryLayer, .entrance = kPop},
        .onGive = anim::hopParts(kToppingHop),
    });
    // Comes after the grills because it fills them.
    add(Source{
        .identity = kChickenPot,
        .slot = {{270, 19}, 9},
        .look = {.picture = "T4Chi_CRaw1.png", .dress = dressChickenPot},
        .gives = {grills},
        .onGive = liftChicken,
    });
}
