#include "restaurants/r45/t45_shrimp.h"

#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/r45/t45_cfg.h"
#include "restaurants/r45/t45_looks.h"
#include "widgets/tags.h"

using namespace engine;
using namespace r45;

namespace {

enum Identity : int {
    kRawShrimp = 4,
    kKetchupBottle = 5,
    kOnionBasket = 6,
    kPeasBowl = 7,
    kAvocadoBowl = 8,
    kFryers = 9,
    kShrimpPlates = 12,
    kFishShelf = 15,
    kFishOven = 16,
    kPizzaShelf = 17,
    kPizzaOven = 18,
    kChickenShelf = 19,
    kChickenOven = 20,
    kAsparagusTray = 21,
    kDipBowl = 22,
    kPotatoTray = 23,
    kBakedPlate = 27,
    kChocolateMixer = 28,
    kChocolateGlass = 29,
    kStrawberryMixer = 30,
    kStrawberryGlass = 31,
    kBlueberryMixer = 32,
    kBlueberryGlass = 33,
    kSandwichOvenSlot = 38,
    kToasterSlot = 39,
    kSandwichPlates = 40,
    // The portions that an oven puts on its shelf; they are tapped through the shelf.
    kFishPortions = 50,
    kPizzaPortions = 53,
    kChickenPortions = 56,
};

constexpr int kFirstPlace = 0;
// What lies still in a basket, bowl or tray among what hops: a spoon in the dip, a pod among the peas.
constexpr PartStyle kLiesStill{.name = kNameNotJump};
constexpr int kSecondPlace = 1;
constexpr float kRing = 0.8f;
// Every bar shows at three quarters of its size, and at its whole size while the food burns.
constexpr float kBarScale = 0.75f;
constexpr int kWorktopZ = 1;
// The chocolate glass's highlight stands 40 points above the glass's foot, by which the glass stands.
constexpr Vec2 kOverTheScoop{0, 40};
// Stations stand as large as their neighbours allow: the ovens share the baked family's back row, the fryers and
// plates the shrimp family's rows, 85 points apart.
constexpr float kOvenScale = 1.0f;
constexpr float kFryerScale = 1.0f;
constexpr float kShrimpPlateScale = 1.0f;
// The back row stays below the ledge: each shelf stands on its oven under the ledge's front edge, and the mixers,
// drawn taller than the room behind the glasses, stand a little smaller.
constexpr float kMixerScale = 0.8f;
// A glass stands on its foot in front of its mixer, clear of the sandwich boards before it; the toaster stands by a
// point near its foot, which by its middle would leave the screen.
constexpr Vec2 kGlassFoot{0.5f, 0};
// In front of its mixer, whose base would otherwise cover the float's scoop.
constexpr int kGlassZ = 8;
constexpr Vec2 kToasterFoot{0.6f, 0.1f};

KitchenStyle describeKitchen() {
    return {
        .truck = r45::kTruck,
        .tapOrder = {kSandwichPlates, kToasterSlot, kShrimpPlates, kRawShrimp,      kPeasBowl,        kOnionBasket,
                     kKetchupBottle,  kAvocadoBowl, kFryers,       kChocolateGlass, kStrawberryGlass, kBlueberryGlass,
                     kFishShelf,      kFishOven,    kPizzaShelf,   kPizzaOven,      kChickenShelf,    kChickenOven,
                     kBakedPlate,     kPotatoTray,  kDipBowl,      kAsparagusTray},
        .presented = {kKetchupBottle, kOnionBasket, kPeasBowl, kAvocadoBowl, kDipBowl, kPotatoTray, kAsparagusTray},
        .tutorials = {{kShrimp,
                       {{.tap = kRawShrimp,
                         .scale = kRing,
                         .seat = kFirstPlace,
                         .bubble = kFirstPlace,
                         .text = phrase("Customer wants Shrimp. Let's get cooking!")},
                        {.wait = kFryers, .scale = kRing, .ring = false},
                        {.tap = kFryers, .scale = kRing},
                        {.tap = kShrimpPlates, .scale = kRing, .bubble = kFirstPlace},
                        {.tap = kFishOven,
                         .scale = kRing,
                         .seat = kSecondPlace,
                         .bubble = kSecondPlace,
                         .text = phrase("Customer wants Fish Fry. Let's get cooking!")},
                        {.wait = kFishOven, .scale = kRing, .ring = false},
                        {.tap = kFishOven, .scale = kRing},
                        {.tap = kFishShelf, .scale = kRing},
                        {.tap = kBakedPlate, .scale = kRing, .bubble = kSecondPlace},
                        {.tap = kChocolateGlass, .scale = kRing, .offset = kOverTheScoop, .bubble = kSecondPlace}}},
                      {kPizzaBowl,
                       {{.tap = kPizzaOven,
                         .scale = kRing,
                         .seat = kSecondPlace,
                         .bubble = kSecondPlace,
                         .text = phrase("Customer wants Pizza Bowl. Let's get cooking!")},
                        {.wait = kPizzaOven, .scale = kRing, .ring = false},
                        {.tap = kPizzaOven, .scale = kRing},
                        {.tap = kPizzaShelf, .scale = kRing},
                        {.tap = kBakedPlate, .scale = kRing, .bubble = kSecondPlace}}},
                      {kChicken,
                       {{.tap = kChickenOven,
                         .scale = kRing,
                         .seat = kFirstPlace,
                         .bubble = kFirstPlace,
                         .text = phrase("Customer wants Chicken. Let's get cooking!")},
                        {.wait = kChickenOven, .scale = kRing, .ring = false},
                        {.tap = kChickenOven, .scale = kRing},
                        {.tap = kChickenShelf, .scale = kRing},
                        {.tap = kBakedPlate, .scale = kRing, .bubble = kFirstPlace}}},
                      {kSandwich,
                       {{.tap = kToasterSlot,
                         .scale = kRing,
                         .seat = kFirstPlace,
                         .bubble = kFirstPlace,
                         .text = phrase("Customer wants Sandwich. Let's get cooking!")},
                        {.wait = kToasterSlot, .scale = kRing, .ring = false},
                        {.tap = kToasterSlot, .scale = kRing},
                        {.wait = kSandwichOvenSlot, .scale = kRing, .ring = false},
                        {.tap = kSandwichPlates, .scale = kRing, .bubble = kFirstPlace}}}},
        .throwTarget = {1200, 54},
        .counter = {.backRowBeforeTheLip = true}};
}

// Each base of the platter with every choice of its sides, in the order of the recipes.
Dishes bakedDishes() {
    struct Base {
        int recipe;
        int layer;
    };
    const Base bases[] = {{.recipe = kChicken, .layer = kChickenLayer},
                          {.recipe = kPizzaBowl, .layer = kPizzaLayer},
                          {.recipe = kFish, .layer = kFishLayer}};
    const Layers sides[] = {{},
                            {kPotatoLayer},
                            {kSideDipLayer},
                            {kAsparagusLayer},
                            {kPotatoLayer, kSideDipLayer},
                            {kPotatoLayer, kAsparagusLayer},
                            {kSideDipLayer, kAsparagusLayer},
                            {kSideDipLayer, kAsparagusLayer, kPotatoLayer}};
    Dishes dishes;
    for (const Base& base : bases) {
        int recipe = base.recipe;
        for (const Layers& choice : sides) {
            Layers layers{base.layer};
            layers.insert(layers.end(), choice.begin(), choice.end());
            dishes.push_back({recipe++, layers});
        }
    }
    return dishes;
}

}  // namespace

T45_Shrimp::T45_Shrimp() : Kitchen(describeKitchen()) {}

void T45_Shrimp::setupPlayArea() {
    addRoom(*this);
    setupBaked();
    if (isUnlocked(kShrimp)) setupShrimp();
    if (isUnlocked(kSandwich)) setupSandwich();
    setupFloats();
}

// Raw shrimp go into the first free fryer; the fried shrimp onto an empty plate.
void T45_Shrimp::setupShrimp() {
    addScenery("T45_ShrimpTop.png", kShrimpTopAt, kWorktopZ);
    const Layers shrimp{kShrimpLayer};
    auto& plates = add(Containers{
        .firstIdentity = kShrimpPlates,
        .capacityOf = kShrimpPlate,
        .slots = {{{579, 153}, 9, kShrimpPlateScale},
                  {{581, 251}, 8, 0.9f * kShrimpPlateScale},
                  {{580, 334}, 7, 0.8f * kShrimpPlateScale}},
        .look = {.picture = "T45_ShrimpPlate1.png", .parts = kShrimpPlateParts, .lock = {.picture = kShrimpPlatePlace}},
        .dishes = {{kShrimp, shrimp},
                   {kShrimpKetchup, {kShrimpLayer, kKetchupLayer}},
                   {kShrimpOnion, {kShrimpLayer, kOnionLayer}},
                   {kShrimpKetchupOnion, {kShrimpLayer, kKetchupLayer, kOnionLayer}},
                   {kShrimpDip, {kShrimpLayer, kAvocadoLayer}},
                   {kShrimpDipOnion, {kShrimpLayer, kAvocadoLayer, kOnionLayer}},
                   {kShrimpDipOnionPeas, {kShrimpLayer, kAvocadoLayer, kOnionLayer, kPeasLayer}},
                   {kShrimpKetchupOnionPeas, {kShrimpLayer, kKetchupLayer, kOnionLayer, kPeasLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    auto& fryers = add(Cookers{
        .firstIdentity = kFryers,
        .item = kFryer,
        .slots = {{.at = {715, 167},
                   .z = 8,
                   .scale = kFryerScale,
                   .bar = Vec2{766, 159},
                   .barScale = kBarScale,
                   .burnBarScale = 1},
                  {.at = {704, 249},
                   .z = 7,
                   .scale = 0.9f * kFryerScale,
                   .bar = Vec2{752, 246},
                   .barScale = kBarScale,
                   .burnBarScale = 1},
                  {.at = {688, 325},
                   .z = 6,
                   .scale = 0.85f * kFryerScale,
                   .bar = Vec2{738, 326},
                   .barScale = kBarScale,
                   .burnBarScale = 1}},
        .look = {.picture = "T45_Fryer1.png",
                 .parts = kFryerParts,
                 .dress = dressFryer,
                 .lock = {.picture = "T45_FryerLock%d.png", .firstNumber = 0, .z = {10, 9, 8}}},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kShrimpLayer, .sound = kSoundAdd, .entrance = kShrimpIn},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .burntFliesApart = true,
        .onStart = fryShrimp,
        // Left in the oil, the shrimp darken over the second half of their burning time.
        .onBurning = anim::scorchHalf,
        .onReset = stirOil,
    });
    add(Source{
        .identity = kRawShrimp,
        .item = kShrimpRaw,
        .slot = {{712, 65}, 3},
        // The ice, three shrimps, the lemon and the parsley, which lies still.
        .look = {"T45_RawShrimp1.png",
                 {{"T45_RawShrimp%d.png", 2, 6}, {"T45_RawShrimp7.png", {.name = kNameNotJump}}},
                 dressRawShrimp},
        .gives = {fryers},
        .onGive = dipShrimp,
    });
    setupShrimpToppings(plates, shrimp);
}

// Ketchup or avocado dip, never both, and onion rings go on the shrimp in any order; peas crown a plate that holds
// onion rings and a sauce.
void T45_Shrimp::setupShrimpToppings(StationGroup& plates, const Layers& shrimp) {
    add(Topping{
        .identity = kKetchupBottle,
        .item = kKetchup,
        .slot = {{449, 187}, 10},
        .look = {"T45_Ketchup1.png", {{"T45_Ketchup%d.png", 2, 8}}},
        .gives = {.onto = plates,
                  .layer = kKetchupLayer,
                  .needs = shrimp,
                  .excludes = {kAvocadoLayer},
                  .sound = kSoundCream,
                  .entrance = kSauceIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.015f}),
    });
    add(Topping{
        .identity = kAvocadoBowl,
        .item = kAvocadoDip,
        .slot = {{482, 313}, 6},
        .look = {"T45_Avocado1.png",
                 {{"T45_Avocado%d.png", 2, 3}, {"T45_Avocado6.png", kLiesStill}, {"T45_Avocado%d.png", 4, 5}}},
        .gives = {.onto = plates,
                  .layer = kAvocadoLayer,
                  .needs = shrimp,
                  .excludes = {kKetchupLayer},
                  .sound = kSoundCream,
                  .entrance = kSauceIn},
        .onGive = anim::hopAllButStill({.height = 25, .seconds = 0.11f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kOnionBasket,
        .item = kOnionRing,
        .slot = {{464, 47}, 2},
        .look = {"T45_Onion1.png",
                 {{"T45_Onion7.png", kLiesStill}, {"T45_Onion%d.png", 2, 6}, {"T45_Onion%d.png", 8, 9, kLiesStill}}},
        .gives = {.onto = plates, .layer = kOnionLayer, .needs = shrimp, .sound = kSoundAdd, .entrance = kFallIn},
        .onGive = anim::hopAllButStill({.height = 25, .seconds = 0.11f, .stagger = 0.03f}),
    });
    add(Topping{
        .identity = kPeasBowl,
        .item = kPeas,
        .slot = {{591, 40}, 2},
        .look = {"T45_Peas1.png",
                 {{"T45_Peas%d.png", 2, 9},
                  {"T45_Peas11.png", kLiesStill},
                  {"T45_Peas10.png"},
                  {"T45_Peas12.png", kLiesStill}}},
        .gives = {.onto = plates,
                  .layer = kPeasLayer,
                  .needs = {kShrimpLayer, kOnionLayer},
                  .needsAnyOf = {kKetchupLayer, kAvocadoLayer},
                  .sound = kSoundAdd,
                  .entrance = kPeasIn},
        .onGive = anim::hopAllButStill({.height = 25, .seconds = 0.11f, .stagger = 0.015f}),
    });
}

// A tap on an oven bakes a tray of its own food; a tap on the ready tray fills the shelf above with every portion it
// has room for. A shelf's portion goes onto the empty platter, where potato, dip and asparagus go in any order.
void T45_Shrimp::setupBaked() {
    addScenery("T45_BakedTop.png", kBakedTopAt, kWorktopZ);
    auto& plate = add(Containers{
        .firstIdentity = kBakedPlate,
        .slots = {{{283, 195}, 9}},
        .look = {.picture = "T45_BakedPlate1.png", .parts = kBakedPlateParts},
        .dishes = bakedDishes(),
        .resetSound = "PICK 1_COMMON.mp3",
    });
    if (isUnlocked(kFish)) {
        addBakedFood(plate, {.oven = kFishOven,
                             .shelf = kFishShelf,
                             .portions = kFishPortions,
                             .layer = kFishLayer,
                             .x = 139,
                             .bar = {153, 265},
                             .ovenPicture = "T45_FishOven1.png",
                             .ovenParts = kFishOvenParts,
                             .shelfPicture = "T45_FishShelf1.png",
                             .portionPicture = "T45_FishPortion1.png"});
    }
    if (isUnlocked(kPizzaBowl)) {
        addBakedFood(plate, {.oven = kPizzaOven,
                             .shelf = kPizzaShelf,
                             .portions = kPizzaPortions,
                             .layer = kPizzaLayer,
                             .x = 245,
                             .bar = {265, 265},
                             .ovenPicture = "T45_PizzaOven1.png",
                             .ovenParts = kPizzaOvenParts,
                             .shelfPicture = "T45_PizzaShelf1.png",
                             .portionPicture = "T45_PizzaPortion1.png"});
    }
    if (isUnlocked(kChicken)) {
        addBakedFood(plate, {.oven = kChickenOven,
                             .shelf = kChickenShelf,
                             .portions = kChickenPortions,
                             .layer = kChickenLayer,
                             .x = 349,
                             .bar = {382, 269},
                             .ovenPicture = "T45_ChickenOven1.png",
                             .ovenParts = kChickenOvenParts,
                             .shelfPicture = "T45_ChickenShelf1.png",
                             .portionPicture = "T45_ChickenPortion1.png"});
    }
    const Layers anyBase{kFishLayer, kPizzaLayer, kChickenLayer};
    add(Topping{
        .identity = kPotatoTray,
        .item = kPotato,
        .slot = {{99, 179}, 10},
        .look = {"T45_Potato1.png",
                 {{"T45_Potato15.png", kLiesStill},
                  {"T45_Potato%d.png", 2, 10},
                  {"T45_Potato16.png", kLiesStill},
                  {"T45_Potato%d.png", 11, 12, {.z = 0}},
                  {"T45_Potato13.png"},
                  {"T45_Potato17.png", kLiesStill},
                  {"T45_Potato14.png"}}},
        .gives = {.onto = plate,
                  .layer = kPotatoLayer,
                  .needsAnyOf = anyBase,
                  .sound = kSoundAdd,
                  .entrance = kPotatoesIn,
                  .onArrive = spreadPotatoes},
        .onGive = anim::hopAllButStill({.height = 25, .seconds = 0.11f, .stagger = 0.01f}),
    });
    add(Topping{
        .identity = kDipBowl,
        .item = kDip,
        .slot = {{136, 68}, 11},
        .look = {"T45_Dip1.png",
                 {{"T45_Dip%d.png", 4, 6, {.z = 0}}, {"T45_Dip%d.png", 2, 3}, {"T45_Dip%d.png", 7, 10}}},
        .gives =
            {.onto = plate, .layer = kSideDipLayer, .needsAnyOf = anyBase, .sound = kSoundCream, .entrance = kSideIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.01f}),
    });
    add(Topping{
        .identity = kAsparagusTray,
        .item = kAsparagus,
        .slot = {{321, 53}, 10},
        .look = {"T45_Asparagus1.png",
                 {{"T45_Asparagus8.png", {.z = -1}},
                  {"T45_Asparagus2.png"},
                  {"T45_Asparagus9.png", kLiesStill},
                  {"T45_Asparagus%d.png", 3, 7}}},
        .gives =
            {.onto = plate, .layer = kAsparagusLayer, .needsAnyOf = anyBase, .sound = kSoundAdd, .entrance = kSideIn},
        .onGive = anim::hopAllButStill({.height = 25, .seconds = 0.11f, .stagger = 0.01f}),
    });
}

// An oven bakes its own food when tapped, and a tap on the ready tray fills every free place on the shelf above it,
// from which a tap sends one portion onto the platter.
void T45_Shrimp::addBakedFood(StationGroup& plate, const BakedFood& food) {
    // An oven's tray bakes up to three portions, which wait on the shelf above it.
    auto& portions = add(Stock{
        .firstIdentity = food.portions,
        .slots = {{.at = {26, 28}, .z = 1, .picture = food.portionPicture},
                  {.at = {56, 28}, .z = 2, .picture = food.portionPicture},
                  {.at = {86, 28}, .z = 3, .picture = food.portionPicture}},
        .look = {.anchor = {0.5, 0.5}},
    });
    add(Cookers{
        .firstIdentity = food.oven,
        .item = kBakeOven,
        .slots = {{.at = {food.x, 268},
                   .z = 9,
                   .scale = kOvenScale,
                   .bar = food.bar,
                   .barScale = kBarScale,
                   .burnBarScale = 1}},
        .look = {food.ovenPicture, food.ovenParts, dressOven},
        .startsBy = StartsBy::Tap,
        .hintTime = kHintHalfTime,
        .gives = {.onto = portions,
                  .toAll = true,
                  .sound = kSoundAdd,
                  .soundOnce = true,
                  .onArrive = anim::arriveTapHolder(kStoreIn)},
        .sound = "LEFT OVEN RUN_TRUCK 17.mp3",
        .onStart = bake,
        .onReady = doneBaking,
        // A bake left in the oven darkens over the second half of its burning time.
        .onBurning = anim::scorchHalf,
        .onReset = trayAtRest,
    });
    add(Source{
        .identity = food.shelf,
        .slot = {{food.x, 341}, 10},
        .look = {food.shelfPicture},
        .gives = {.onto = plate, .layer = food.layer, .sound = kSoundAdd, .entrance = kPortionIn},
        .spends = portions,
        .holdsStock = true,
    });
}

// Each mixer whirls a float of its own by itself whenever its glass is empty; a glass is never thrown away.
void T45_Shrimp::setupFloats() {
    if (!isUnlocked(kChocolateFloat) && !isUnlocked(kStrawberryFloat) && !isUnlocked(kBlueberryFloat)) return;
    addScenery("T45_FloatTop.png", kFloatTopAt, kWorktopZ);
    if (isUnlocked(kChocolateFloat)) {
        addFloat({.recipe = kChocolateFloat,
                  .mixer = kChocolateMixer,
                  .glass = kChocolateGlass,
                  .layer = kChocolateLayer,
                  .x = 796,
                  .glassX = 824,
                  .bar = {830, 328},
                  .mixerPicture = "T45_ChocolateMixer1.png",
                  .mixerParts = kChocolateMixerParts,
                  .swirlFrames = "T45_ChocolateSwirl%d.png",
                  .glassPicture = "T45_ChocolateGlass1.png",
                  .glassParts = kChocolateGlassParts});
    }
    if (isUnlocked(kStrawberryFloat)) {
        addFloat({.recipe = kStrawberryFloat,
                  .mixer = kStrawberryMixer,
                  .glass = kStrawberryGlass,
                  .layer = kStrawberryLayer,
                  .x = 878,
                  .glassX = 917,
                  .bar = {917, 334},
                  .mixerPicture = "T45_StrawberryMixer1.png",
                  .mixerParts = kStrawberryMixerParts,
                  .swirlFrames = "T45_StrawberrySwirl%d.png",
                  .glassPicture = "T45_StrawberryGlass1.png",
                  .glassParts = kStrawberryGlassParts});
    }
    if (isUnlocked(kBlueberryFloat)) {
        addFloat({.recipe = kBlueberryFloat,
                  .mixer = kBlueberryMixer,
                  .glass = kBlueberryGlass,
                  .layer = kBlueberryLayer,
                  .x = 962,
                  .glassX = 991,
                  .bar = {1003, 336},
                  .mixerPicture = "T45_BlueberryMixer1.png",
                  .mixerParts = kBlueberryMixerParts,
                  .swirlFrames = "T45_BlueberrySwirl%d.png",
                  .glassPicture = "T45_BlueberryGlass1.png",
                  .glassParts = kBlueberryGlassParts});
    }
}

// The mixer whirls its float by itself whenever the glass before it is empty.
void T45_Shrimp::addFloat(const FloatFlavour& flavour) {
    auto& glass = add(Containers{
        .firstIdentity = flavour.glass,
        .slots = {{{flavour.glassX, 190}, kGlassZ}},
        .look = {.picture = flavour.glassPicture, .parts = flavour.glassParts, .anchor = kGlassFoot},
        .dishes = {{flavour.recipe, {flavour.layer}}},
        .throwable = false,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    add(Machine{
        .identity = flavour.mixer,
        .item = kFloatMixer,
        .slot = {.at = {flavour.x, 317},
                 .z = 6,
                 .scale = kMixerScale,
                 .bar = flavour.bar,
                 .barScale = kBarScale,
                 .burnBarScale = 1},
        .look = {.picture = flavour.mixerPicture, .parts = flavour.mixerParts},
        .startsBy = StartsBy::Itself,
        .hintTime = kHintHalfTime,
        .gives = {.onto = glass, .layer = flavour.layer, .sound = kSoundAdd, .onArrive = floatIn(flavour.layer)},
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .onStart = mixFloat(flavour.swirlFrames),
        .onFinish = anim::restMachine,
    });
}

// A tap on the toaster toasts its bread; a tap on the ready toast sends it into the little oven, which nobody taps,
// and which fills every empty sandwich board at once, and takes the toast even when every board is full: that bake is
// lost. A tap on any board serves the first ready sandwich.
void T45_Shrimp::setupSandwich() {
    addScenery("T45_SandwichTop.png", kSandwichTopAt, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kSandwichPlates,
        .capacityOf = kSandwichOven,
        .slots = {{{828, 150}, 7}, {{918, 150}, 7}, {{1008, 150}, 7}},
        .look = {.picture = "T45_SandwichPlate1.png",
                 .parts = kSandwichPlateParts,
                 .lock = {.picture = kSandwichPlatePlace}},
        .dishes = {{kSandwich, {kSandwichLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 3_COMMON.mp3",
    });
    auto& oven = add(Machine{
        .identity = kSandwichOvenSlot,
        .item = kSandwichOven,
        .slot = {.at = {990, 50}, .z = 7, .bar = Vec2{995, 68}, .barScale = kBarScale, .burnBarScale = 1},
        .look = {.picture = "T45_SandwichOven1.png", .parts = kSandwichOvenParts, .dress = dressSandwichOven},
        .startsBy = StartsBy::Food,
        .runsWhenFull = true,
        .gives = {.onto = plates,
                  .layer = kSandwichLayer,
                  .sound = kSoundAdd,
                  .entrance = kSandwichIn,
                  .onArrive = topSandwich},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .soundShare = 0.8f,
        .onStart = pressSandwich,
        .onFinish = sandwichPressed,
    });
    add(Cookers{
        .firstIdentity = kToasterSlot,
        .item = kToaster,
        .slots = {{.at = {865, 11}, .z = 8, .bar = Vec2{804, 46}, .barScale = kBarScale, .burnBarScale = 1}},
        .look = {"T45_Toaster1.png", kToasterParts, dressToaster, kToasterFoot},
        .startsBy = StartsBy::Tap,
        .gives = {.onto = oven},
        // Its hum is switched on once and runs down by itself, whatever the toasting's length.
        .sound = "TOASTER RUN_TRUCK 10.mp3",
        .soundPlaysOut = true,
        .onStart = toast,
        // Left in it, the toast darkens over the second half of its burning time.
        .onBurning = anim::scorchHalf,
    });
}
