/*
 * Lays out the stations of the kitchen and wires them so that food passes from boxes and machines
 * to what is served. The constructor hands over only the style, with tap order and tutorials;
 * setupPlayArea then adds the room and each group of stations whose basic dish is unlocked. Within
 * a group the containers come first, because machines, sources and toppings refer to them as the
 * place their food goes. Layer ids carry the state: they tell which food a pan or plate holds,
 * which toppings it may take and which dish it makes. The animations are hooks from the looks.
 */
#include "restaurants/r12/t12_crispy_chicken.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r12/t12_cfg.h"
#include "restaurants/r12/t12_looks.h"

using namespace engine;
using namespace r12;

namespace {

// A station group with several slots starts at the number given and leaves room for one number per
// slot. Buckets begin at 6 with three slots, so 6 to 8 are theirs and the pot takes 9; four pans
// from 19 reach 22, and the plates begin at 23. Adding a slot to a group means moving the numbers
// after it.
enum Identity : int {
    kPopcornMachine = 4,
    kCandyJar = 5,
    kBuckets = 6,
    kPot = 9,
    kBowls = 10,
    kChickenBox = 13,
    kFishBox = 14,
    kDipBowl = 15,
    kCucumberBox = 16,
    kRiceBowl = 17,
    kOnionBox = 18,
    kPans = 19,
    kPlates = 23,
};

// The fish tutorial is the chicken's, from another box.
Tutorial fried(int recipe, int box, const char* text) {
    constexpr float kRing = 0.8f;
    // The player taps the box, waits for the pan with no ring shown, then taps the pan and the
    // plate. Only the first step carries text. Pan and plate are named by the first number of
    // their group.
    return {recipe,
            {{.tap = box, .scale = kRing, .seat = 0, .bubble = 0, .text = text},
             {.wait = kPans, .scale = kRing, .ring = false},
             {.tap = kPans, .scale = kRing},
             {.tap = kPlates, .scale = kRing}}};
}

// What lies still in a box or bowl, under or among what hops.
constexpr PartStyle kLiesStill{.name = kNameNotJump};

// Boxes and bowls give a little hop, their parts one after another, but for those that lie still; the wait grows only
// by the parts that hop.
Hook hop(float stagger) {
    // The stagger is captured by value, since the hook runs long after this function has returned.
    // The parts are gathered anew on each call.
    return [stagger](Station& station) {
        Parts hopping;
        for (Part* part : station.parts()) {
            if (part->name() != kNameNotJump) hopping.push_back(part);
        }
        // Seven of the fish box's ten parts hop, so at a stagger of 0.02 s the last sets off 0.12
        // s after the first. The chicken box can pass 0 because only one of its parts hops.
        anim::hop(hopping, {.height = 25, .seconds = 0.11f, .stagger = stagger});
    };
}

KitchenStyle describeKitchen() {
    constexpr float kRing = 0.8f;
    // Soup has no box or pan: the pot is both what is tapped and what is waited for, and the bowl
    // is tapped last.
    const Tutorial soup{kCarrotSoup,
                        {{.tap = kPot,
                          .scale = kRing,
                          .seat = 0,
                          .bubble = 0,
                          .text = phrase("Customer wants Carrot Soup. Let's get cooking!")},
                         {.wait = kPot, .scale = kRing, .ring = false},
                         {.tap = kBowls, .scale = kRing}}};
    // The popcorn machine is the one identity left out of tapOrder, as it starts by itself. The
    // presented stations are exactly the five toppings.
    return {.truck = r12::kTruck,
            .tapOrder = {kBuckets, kCandyJar, kBowls, kPot, kPlates, kChickenBox, kFishBox, kDipBowl, kCucumberBox,
                         kRiceBowl, kOnionBox, kPans},
            .presented = {kDipBowl, kCucumberBox, kRiceBowl, kOnionBox, kCandyJar},
            .tutorials = {fried(kChicken, kChickenBox, phrase("Customer wants a Crispy Chicken. Let's get cooking!")),
                          fried(kFishFry, kFishBox, phrase("Customer wants a Fish Fry. Let's get cooking!")), soup},
            .counter = {.decorBehindTheCustomers = false}};
}

}  // namespace

// No station is added here: a virtual call from the base constructor would not reach this class's
// setupPlayArea.
T12_CrispyChicken::T12_CrispyChicken() : Kitchen(describeKitchen()) {}

void T12_CrispyChicken::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kPopcorn)) setupPopCorn();
    if (isUnlocked(kCarrotSoup)) setupSoup();
    // Chicken alone is tested. The fish box and the toppings are added in the same go, though
    // their items have later unlock levels in the tables.
    if (isUnlocked(kChicken)) setupChickenFishFry();
}

void T12_CrispyChicken::setupPopCorn() {
    // The number of buckets follows the popcorn maker's capacity, not the Popcorn Bucket item,
    // which has coins but no capacity. Slots higher on the screen have a lower z and a smaller
    // scale, so nearer buckets overlap those behind.
    auto& buckets = add(Containers{
        .firstIdentity = kBuckets,
        .capacityOf = kPopcornMaker,
        .slots = {{{66, 131}, 9}, {{143, 214}, 8, 0.95f}, {{218, 284}, 7, 0.9f}},
        .look = {.picture = "T12_Popcorn_Bucket1.png", .parts = kBucketParts, .anchor = {0.6, 0.1}},
        .dishes = {{kPopcorn, {kPopcornLayer}}, {kCandyPopcorn, {kPopcornLayer, kCandyLayer}}},
        .resetSound = "PICK 5_COMMON.mp3",
    });
    // popCorn starts an emitter and a shake that repeats forever, so stopPopcorn has to follow it
    // as onFinish. In a 7 s run the nine kernels appear 0.35 s apart, the last at 3.15 s.
    add(Machine{
        .identity = kPopcornMachine,
        .item = kPopcornMaker,
        .slot = {.at = {99, 74}, .z = 2, .bar = Vec2{146, 77}},
        .look = {.picture = "T12_Popcorn_Machine1.png", .dress = dressPopcornMachine},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = buckets, .layer = kPopcornLayer, .sound = kSoundAdd, .entrance = kFromThePan},
        .sound = "POPCORN MACHINE_TRUCK 20.mp3",
        .soundLoops = true,
        .onStart = popCorn,
        .onFinish = stopPopcorn,
    });
    // Candy needs popcorn under it, so an empty bucket refuses it and no bucket can hold candy
    // alone, a mix for which there is no dish.
    add(Topping{
        .identity = kCandyJar,
        .item = kCandy,
        .slot = {{161, 161}, 10},
        .look = {"T12_Popcorn_Candy1.png",
                 {{"T12_Popcorn_Candy%d.png", 2, 14}, {"T12_Popcorn_Candy15.png", kLiesStill}}},
        .gives = {.onto = buckets,
                  .layer = kCandyLayer,
                  .needs = {kPopcornLayer},
                  .sound = kSoundAdd,
                  .entrance = {.from = {0, 40}, .seconds = 0.1f, .stagger = 0.025f}},
        .onGive = hop(0.005f),
    });
}

void T12_CrispyChicken::setupSoup() {
    // As with the buckets, the pot's capacity decides how many bowls there are.
    auto& bowls = add(Containers{
        .firstIdentity = kBowls,
        .capacityOf = kSoupPot,
        .slots = {{{293, 176}, 9}, {{316, 257}, 8, 0.95f}, {{342, 334}, 7, 0.85f}},
        .look = {.picture = "T12_Soup_Bowl1.png", .parts = kBowlParts},
        .dishes = {{kCarrotSoup, {kSoupLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 3_COMMON.mp3",
    });
    // stirSoup ignores the length of the run and sweeps the ladle in rounds of 1.6 s without end.
    // A 7 s run stops partway through the fifth round, so restSoup is what puts the ladle back and
    // sets it rocking again.
    add(Machine{
        .identity = kPot,
        .item = kSoupPot,
        .slot = {.at = {253, 59}, .z = 10, .bar = Vec2{314, 33}},
        .look = {.picture = "T12_Soup_Pot1.png", .dress = dressSoupPot},
        // Soup that finds no empty bowl is poured away.
        .runsWhenFull = true,
        .gives = {.onto = bowls, .layer = kSoupLayer, .sound = kSoundAdd, .entrance = kFromThePan},
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .soundLoops = true,
        .onStart = stirSoup,
        .onFinish = restSoup,
    });
}

// Chicken and fish share the pans. Each pan remembers which it fries, and the plate that takes it then wants toppings
// of its own kind: rice and onion for chicken, dip and cucumber for fish.
void T12_CrispyChicken::setupChickenFishFry() {
    // These serve as the "needs" of the toppings below. An empty plate takes no topping, and rice
    // cannot land on fish nor dip on chicken, which is why the "excludes" column can stay empty.
    const Layers chicken{kChickenLayer};
    const Layers fish{kFishLayer};
    // Each food is listed plain, with either of its toppings and with both, which makes eight
    // dishes. A new topping needs a dish for every mix it allows.
    auto& plates = add(Containers{
        .firstIdentity = kPlates,
        .capacityOf = kChickenPlate,
        .slots = {{{457, 193}, 9}, {{626, 193}, 8}, {{467, 310}, 7, 0.85f}, {{611, 314}, 6, 0.85f}},
        .look = {.picture = "T12_Chicken_Plate1.png", .parts = kPlateParts},
        .dishes = {{kChicken, {kChickenLayer}},
                   {kChickenRice, {kChickenLayer, kRiceLayer}},
                   {kChickenOnion, {kChickenLayer, kOnionLayer}},
                   {kChickenCombo, {kChickenLayer, kRiceLayer, kOnionLayer}},
                   {kFishFry, {kFishLayer}},
                   {kFishDip, {kFishLayer, kDipLayer}},
                   {kFishCucumber, {kFishLayer, kCucumberLayer}},
                   {kFishCombo, {kFishLayer, kDipLayer, kCucumberLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    // fry and scorchFried ask whether the pan holds kChickenInPan and treat anything else as fish,
    // so the raw layer must be in the pan before they run. A third food would need a case of its
    // own in the looks.
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kFryPan,
        .slots = {{.at = {816, 201}, .z = 10, .bar = Vec2{783, 153}},
                  {.at = {988, 201}, .z = 9, .bar = Vec2{961, 159}},
                  {.at = {782, 319}, .z = 8, .scale = 0.9f, .bar = Vec2{745, 282}},
                  {.at = {939, 319}, .z = 7, .scale = 0.9f, .bar = Vec2{904, 277}}},
        .look = {.picture = "T12_ChickenFish_Pan1.png", .dress = dressPan},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fry,
        .onReady = stopFrying,
        .onBurning = scorchFried,
    });
    // The food goes two ways in turn: raw into a pan under one layer id, then fried onto a plate
    // under another. The first picks the pictures in the pan, the second decides the toppings and
    // the dish.
    add(Source{
        .identity = kChickenBox,
        .item = kRawChicken,
        .slot = {{1039, 58}, 1},
        .look = {"T12_Chicken_Raw1.png",
                 {{"T12_Chicken_Raw2.png", kLiesStill},
                  {"T12_Chicken_Raw3.png"},
                  {"T12_Chicken_Raw4.png", kLiesStill}}},
        .gives = {.onto = pans, .layer = kChickenInPan},
        .then = {.onto = plates, .layer = kChickenLayer, .sound = kSoundAdd, .entrance = kFromThePan},
        .onGive = hop(0),
    });
    add(Source{
        .identity = kFishBox,
        .item = kRawFish,
        .slot = {{919, 59}, 2},
        .look = {"T12_FishFry_Raw1.png",
                 {{"T12_FishFry_Raw2.png"},
                  {"T12_FishFry_Raw3.png", kLiesStill},
                  {"T12_FishFry_Raw%d.png", 4, 6},
                  {"T12_FishFry_Raw7.png", kLiesStill},
                  {"T12_FishFry_Raw%d.png", 8, 10},
                  {"T12_FishFry_Raw11.png", kLiesStill}}},
        .gives = {.onto = pans, .layer = kFishInPan},
        .then = {.onto = plates, .layer = kFishLayer, .sound = kSoundAdd, .entrance = kFromThePan},
        .onGive = hop(0.02f),
    });

    // All four toppings share this entrance. The cucumber layer has eight pictures on the plate,
    // the others one each.
    constexpr Entrance kSpoonOn = riseAndSettle(30, 0.1f, 0.1f, 0, 0.1f, 0, 0.01f);
    // clang-format off
    addToppings(plates, {
        // identity, item, slot, look; layer, needs, excludes, sound, entrance, hop
        {kDipBowl,     kDip,      {{796, 54}, 10}, {"T12_FishFry_Dip1.png", {{"T12_FishFry_Dip2.png"}}},
         kDipLayer,      fish,    {}, kSoundCream, kSpoonOn, hop(0.06f)},
        {kCucumberBox, kCucumber, {{661, 57}, 10},
         {"T12_FishFry_Cucumber1.png", {{"T12_FishFry_Cucumber2.png", kLiesStill},
                                        {"T12_FishFry_Cucumber%d.png", 3, 5},
                                        {"T12_FishFry_Cucumber6.png", kLiesStill},
                                        {"T12_FishFry_Cucumber%d.png", 7, 9}}},
         kCucumberLayer, fish,    {}, kSoundAdd,   kSpoonOn, hop(0.02f)},
        // The rice bowl holds no parts: it only squashes as it is tapped, rice and all.
        {kRiceBowl,    kRice,     {{532, 66}, 10}, {"T12_Chicken_Rice1.png"},
         kRiceLayer,     chicken, {}, kSoundAdd,   kSpoonOn, {}},
        {kOnionBox,    kOnion,    {{407, 54}, 10},
         {"T12_Chicken_Onion1.png", {{"T12_Chicken_Onion2.png", kLiesStill}, {"T12_Chicken_Onion%d.png", 3, 4}}},
         kOnionLayer,    chicken, {}, kSoundAdd,   kSpoonOn, hop(0.025f)},
    });
    // clang-format on
}
