#include "restaurants/r27/t27_ham_cheese_hot_dog.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r27/t27_cfg.h"
#include "restaurants/r27/t27_looks.h"

using namespace engine;
using namespace r27;

namespace {

enum Identity : int {
    kJug = 4,
    kGlasses = 5,
    kKiwiBowl = 8,
    kOrangeBowl = 9,
    kBerryBowl = 10,
    kJellyPlate = 11,
    kSausageBox = 12,
    kBreadBasket = 13,
    kCabbageBowl = 14,
    kCheeseBoard = 15,
    kOnionBowl = 16,
    kGrillers = 17,
    kHotDogPlates = 20,
    kBatterBowl = 23,
    kScoop = 24,
    kStrawberryBowl = 25,
    kIrons = 26,
    kWafflePlates = 29,
};

// The counter places, from the left, where the tutorials seat their customers.
constexpr int kSecondPlace = 1;
constexpr int kThirdPlace = 2;
constexpr int kLastPlace = 3;
constexpr float kRing = 0.8f;
// The juice lesson points half a glass's height over the glass's anchor, which stands low on the glass and a little
// right of its middle: six points right of our glass's middle and 26 up, on its rim's near side.
constexpr Vec2 kUpTheGlass{6, 26};

KitchenStyle describeKitchen() {
    return {
        .truck = r27::kTruck,
        .tapOrder = {kGlasses, kBatterBowl, kIrons, kWafflePlates, kScoop, kStrawberryBowl, kOnionBowl, kGrillers,
                     kCabbageBowl, kCheeseBoard, kHotDogPlates, kBreadBasket, kSausageBox, kOrangeBowl, kBerryBowl,
                     kKiwiBowl, kJellyPlate},
        .presented = {kOnionBowl, kCabbageBowl, kCheeseBoard, kScoop, kStrawberryBowl, kOrangeBowl, kBerryBowl},
        // The hot dog, then a juice for the customer after; the waffle; the kiwi jelly.
        .tutorials =
            {{kHotDog,
              {{.tap = kBreadBasket,
                .scale = kRing,
                .seat = kLastPlace,
                .bubble = kLastPlace,
                .text = phrase("Customer wants HotDog. Let's get cooking!")},
               {.tap = kSausageBox, .scale = kRing, .bubble = kLastPlace},
               {.wait = kGrillers, .scale = kRing, .ring = false},
               {.tap = kGrillers, .scale = kRing, .bubble = kLastPlace},
               {.tap = kHotDogPlates, .scale = kRing, .bubble = kLastPlace},
               {.tap = kGlasses, .scale = kRing, .offset = kUpTheGlass, .seat = kThirdPlace, .bubble = kThirdPlace}}},
             {kWaffle,
              {{.tap = kBatterBowl,
                .scale = kRing,
                .seat = kLastPlace,
                .bubble = kLastPlace,
                .text = phrase("Customer wants Waffle. Let's get cooking!")},
               {.wait = kIrons, .scale = kRing, .ring = false},
               {.tap = kIrons, .scale = kRing, .bubble = kLastPlace},
               {.tap = kWafflePlates, .scale = kRing, .bubble = kLastPlace}}},
             {kKiwi,
              {{.tap = kKiwiBowl,
                .scale = kRing,
                .seat = kSecondPlace,
                .bubble = kSecondPlace,
                .text = phrase("Customer wants KiwiJelly.")},
               {.tap = kJellyPlate, .scale = kRing, .bubble = kSecondPlace}}}},
        .burnBar = kCookingRim};
}

}  // namespace

T27_HamCheeseHotDog::T27_HamCheeseHotDog() : Kitchen(describeKitchen()) {}

void T27_HamCheeseHotDog::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kCherryJuice)) setupJuice();
    if (isUnlocked(kWaffle)) setupWaffle();
    if (isUnlocked(kHotDog)) setupHotDog();
    if (isUnlocked(kKiwi)) setupJelly();
}

namespace {

// The jug leans in over the first glass beside it, 67 points right and 30 down, to 35 degrees in 0.2 s, goes on 20
// points up leaning 10 degrees more over the run less 0.4 s, and comes back upright in 0.2 s. Its spout starts just
// over that glass's rim, and it rises no higher than the ledge lets it: the glass stands low for it.
const FirstGlassPour kJuicePour{
    .tilt = {.to = {67, -30}, .tip = 35, .by = {0, 20}, .tipBy = 10},
    .spout = kJugSpout,
    .stream = "T27_JuiceStream.png",
    .glass = kGlasses,
    .layer = kJuiceLayer,
};

}  // namespace

// The jug pours by itself into every empty glass, and again after each serve; a tap on any glass serves the first
// full one.
void T27_HamCheeseHotDog::setupJuice() {
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kDrinkJug,
                .slots = {{{203, 259}, 6}, {{271, 259}, 6}, {{336, 259}, 6}},
                .look = {.picture = "T27_JuiceGlass1.png", .parts = kGlassParts},
                .dishes = {{kCherryJuice, {kJuiceLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
                .onArrive = kLandingSquash,
            },
        .jug =
            {
                .identity = kJug,
                .item = kDrinkJug,
                .slot = {.at = {88, 318}, .z = 7, .scale = 0.8f, .bar = Vec2{32, 258}},
                .look = {.picture = "T27_JuiceJug1.png",
                         .dress =
                             [](Station& jug) {
                                 dressJug(jug);
                                 anim::addFirstGlassStream(jug, kJuicePour);
                             }},
                .startsBy = StartsBy::Itself,
                .gives = {.layer = kJuiceLayer, .onArrive = kGarnishOnceFull},
                .onStart =
                    [](Station& jug, float seconds) {
                        anim::firstGlassPour(kJuicePour)(jug, seconds);
                        calmJug(jug, seconds);
                    },
            },
        .soundTiming = kOverTheGlasses,
    });
}

// Batter into the first free iron; a baked waffle onto an empty plate, and ice cream and strawberry only on a waffle,
// each once and in either order.
void T27_HamCheeseHotDog::setupWaffle() {
    const Layers waffle{kWaffleLayer};
    auto& plates = add(Containers{
        .firstIdentity = kWafflePlates,
        .capacityOf = kWafflePlate,
        .slots = {{{808, 163}, 10}, {{778, 246}, 9, 0.9f}, {{753, 325}, 8, 0.8f}},
        .look = {.picture = "T27_WafflePlate1.png", .parts = kWafflePlateParts},
        .dishes = {{kWaffle, waffle},
                   {kWaffleIceCream, {kWaffleLayer, kIceCreamLayer}},
                   {kWaffleStrawberry, {kWaffleLayer, kStrawberryLayer}},
                   {kWaffleIceCreamStrawberry, {kWaffleLayer, kIceCreamLayer, kStrawberryLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    auto& irons = add(Cookers{
        .firstIdentity = kIrons,
        .item = kWaffleMachine,
        .slots = {{.at = {1066, 164}, .z = 9, .bar = Vec2{1060, 131}},
                  {.at = {1019, 259}, .z = 8, .scale = 0.9f, .bar = Vec2{1010, 230}, .barScale = 0.9f},
                  {.at = {969, 344}, .z = 7, .scale = 0.8f, .bar = Vec2{955, 316}, .barScale = 0.8f}},
        .look = {"T27_WaffleIron1.png", kIronParts, dressIron},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kWaffleLayer, .sound = kSoundAdd, .entrance = kWaffleIn},
        .burntFliesApart = true,
        .onStart = bakeWaffle,
        .onReady = openIron,
        .onBurning = anim::scorchHalf,
        .onReset = openIron,
    });
    add(Source{
        .identity = kBatterBowl,
        .item = kWaffleRaw,
        .slot = {{1007, 46}, 1},
        .look = {.picture = "T27_BatterBowl1.png", .parts = kBatterBowlParts, .onTap = squashBowl},
        .gives = {irons},
        .onGive = pourBatter,
    });
    add(Topping{
        .identity = kScoop,
        .item = kIceCream,
        .slot = {{939, 181}, 9},
        .look = {"T27_IceCream1.png", kTubParts, dressTub},
        .gives = {.onto = plates,
                  .layer = kIceCreamLayer,
                  .needs = waffle,
                  .sound = kSoundCream,
                  .entrance = kScoopOn,
                  .onArrive = kScoopSquash},
        .onGive = scoopIceCream,
    });
    add(Topping{
        .identity = kStrawberryBowl,
        .item = kStrawberry,
        .slot = {{877, 308}, 6},
        .look = {"T27_Strawberry1.png", {{"T27_Strawberry%d.png", 2, 15}}},
        .gives = {.onto = plates, .layer = kStrawberryLayer, .needs = waffle, .sound = kSoundAdd, .entrance = kDropOn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.012f}),
    });
}

// A bun onto an empty plate, and a sausage from the griddle onto the bun. Cabbage and onion exclude each other, and
// cheese goes only on cabbage.
void T27_HamCheeseHotDog::setupHotDog() {
    const Layers bun{kBunLayer};
    auto& plates = add(Containers{
        .firstIdentity = kHotDogPlates,
        .capacityOf = kHotDogPlate,
        .slots = {{{672, 174}, 8}, {{656, 259}, 7, 0.9f}, {{642, 338}, 6, 0.8f}},
        .look = {.picture = "T27_HotDogPlate1.png", .parts = kHotDogPlateParts},
        .dishes = {{kHotDog, {kBunLayer, kSausageLayer}},
                   {kHotDogCabbage, {kBunLayer, kSausageLayer, kCabbageLayer}},
                   {kHotDogOnion, {kBunLayer, kSausageLayer, kOnionLayer}},
                   {kHotDogCabbageCheese, {kBunLayer, kSausageLayer, kCabbageLayer, kCheeseLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    addScenery("T27_Griddle.png", kGriddleAt, 9);
    auto& grillers = add(Cookers{
        .firstIdentity = kGrillers,
        .item = kMeatGriller,
        .slots = {{.at = {360, 123}, .z = 12, .bar = Vec2{326, 75}},
                  {.at = {443, 123}, .z = 11, .bar = Vec2{416, 75}, .barScale = 0.9f},
                  {.at = {522, 122}, .z = 10, .bar = Vec2{501, 76}, .barScale = 0.8f}},
        .look = {"T27_Griller1.png", kGrillerParts, dressGriller},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kSausageLayer, .needs = bun, .sound = kSoundAdd, .entrance = kSausageIn},
        .sound = "IMPACK FRY_TRUCK 2.mp3",
        .onStart = grillSausage,
        .onBurning = anim::scorchHalf,
        .onThrow = anim::stillRaw,
    });
    add(Source{
        .identity = kSausageBox,
        .item = kMeatRaw,
        .slot = {{637, 68}, 9},
        .look = {"T27_SausageBox1.png", {{"T27_SausageBox%d.png", 2, 6}}},
        .gives = {grillers},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
    add(Source{
        .identity = kBreadBasket,
        .item = kHotDogBread,
        .slot = {{825, 82}, 1},
        .look = {"T27_BreadBasket1.png", {{"T27_BreadBasket%d.png", 2, 4}}},
        .gives = {.onto = plates, .layer = kBunLayer, .sound = kSoundAdd, .entrance = kBunIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
    // Cabbage or onion, never both; cheese goes only on cabbage.
    const auto hop = [](float stagger) { return anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = stagger}); };
    // clang-format off
    addToppings(plates, {
        // identity, item, slot, look; layer, needs, excludes, sound, entrance, hop
        {kCabbageBowl, kCabbage, {{459, 244}, 8}, {"T27_Cabbage1.png", {{"T27_Cabbage%d.png", 2, 3}}},
         kCabbageLayer, bun,                      {kOnionLayer},   kSoundAdd, kToppingIn, hop(0.03f)},
        {kCheeseBoard, kCheese,  {{422, 332}, 7}, {"T27_Cheese1.png", {{"T27_Cheese%d.png", 2, 7}}},
         kCheeseLayer,  {kBunLayer, kCabbageLayer}, {},            kSoundAdd, kToppingIn, hop(0.015f)},
        {kOnionBowl,   kOnion,   {{532, 330}, 7}, {"T27_Onion1.png", {{"T27_Onion%d.png", 2, 6}}},
         kOnionLayer,   bun,                      {kCabbageLayer}, kSoundAdd, kToppingIn, hop(0.02f)},
    });
    // clang-format on
}

// One cold plate takes the three jellies in any order, each once; every choice of them is a dish.
void T27_HamCheeseHotDog::setupJelly() {
    auto& plate = add(Containers{
        .firstIdentity = kJellyPlate,
        .slots = {{{230, 170}, 10, 0.9f}},
        .look = {.picture = "T27_JellyPlate1.png", .parts = kJellyPlateParts},
        .dishes = {{kKiwi, {kKiwiLayer}},
                   {kOrange, {kOrangeLayer}},
                   {kKiwiOrange, {kKiwiLayer, kOrangeLayer}},
                   {kBerry, {kBerryLayer}},
                   {kBerryOrange, {kBerryLayer, kOrangeLayer}},
                   {kBerryKiwi, {kBerryLayer, kKiwiLayer}},
                   {kJellyCombo, {kKiwiLayer, kOrangeLayer, kBerryLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    add(Topping{
        .identity = kKiwiBowl,
        .item = kKiwiJelly,
        .slot = {{143, 58}, 12},
        .look = {"T27_KiwiBowl1.png", {{"T27_KiwiBowl%d.png", 2, 4}}},
        .gives = {.onto = plate,
                  .layer = kKiwiLayer,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .entrance = kJellyIn,
                  .onArrive = fruitDropsOn(kKiwiLayer, 0.08f, 0.04f, {.at = 0.27f})},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
    add(Topping{
        .identity = kOrangeBowl,
        .item = kOrangeJelly,
        .slot = {{81, 133}, 11},
        .look = {"T27_OrangeBowl1.png", {{"T27_OrangeBowl%d.png", 2, 6}}},
        .gives = {.onto = plate,
                  .layer = kOrangeLayer,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .entrance = kJellyIn,
                  .onArrive = fruitDropsOn(kOrangeLayer, 0.1f, 0.05f, {.at = 0.2f, .growFor = 0.15f})},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
    add(Topping{
        .identity = kBerryBowl,
        .item = kBerryJelly,
        .slot = {{245, 121}, 11},
        .look = {"T27_BerryBowl1.png", {{"T27_BerryBowl%d.png", 2, 5}}},
        .gives = {.onto = plate,
                  .layer = kBerryLayer,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .entrance = kJellyIn,
                  .onArrive = fruitDropsOn(kBerryLayer, 0.15f, 0)},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f}),
    });
}
