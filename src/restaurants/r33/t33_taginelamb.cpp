#include "restaurants/r33/t33_taginelamb.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r33/t33_cfg.h"
#include "restaurants/r33/t33_looks.h"

using namespace engine;
using namespace r33;

namespace {

enum Identity : int {
    kRollTray = 4,
    kSauceBottle = 5,
    kMayoBottle = 6,
    kRollPans = 7,
    kRollPlates = 10,
    kLambTray = 13,
    kTomatoBowl = 14,
    kDough = 15,
    kKuboosPanStation = 16,
    kTaginePans = 17,
    kTaginePlates = 20,
    kKuboosPlaces = 23,
    kPastryTray = 26,
    kChiller = 27,
    kPastryPlates = 29,
    kJug = 32,
    kCups = 33,
};

// The seats of the customers whom the tutorials seat first.
constexpr int kTagineSeat = 1;
constexpr int kRollSeat = 2;
constexpr int kPastrySeat = 0;
constexpr float kRing = 0.8f;
constexpr float kSmallRing = 0.7f;
constexpr int kWorktopZ = 1;
// The cezve pours into the first cup alone, once it has been shaken.
const FirstGlassPour kCoffeePour{
    .tilt = kOverTheFirstCup,
    .tiltAfter = kJugShakeSeconds,
    .spout = kJugLip,
    .stream = "T33_CoffeeStream.png",
    .glass = kCups,
    .layer = kCoffeeLayer,
    .narrowsTo = 0.9f,
};
// As the pour ends every other empty cup pops up from nothing, and its crema and lokum drop onto it together from 50
// points up a fifth of a second later, in 0.15 s; onto the back cup from 15, as from higher they would rise over the
// ledge. The first cup, which the cezve has filled in plain sight, stands still, full where it is, as they drop.
constexpr int kBackCup = kCups + 2;
const Hook kCupPops =
    anim::withParts(anim::landingPop(0.15f), kGarnish, {.from = {0, 50}, .seconds = 0.15f, .wait = 0.2f});
const Hook kFirstCupStays =
    anim::withParts(anim::kStandsStill, kGarnish, {.from = {0, 50}, .seconds = 0.15f, .wait = 0.2f});
const Hook kBackCupPops =
    anim::withParts(anim::landingPop(0.15f), kGarnish, {.from = {0, 15}, .seconds = 0.15f, .wait = 0.2f});

// The pastry plates stand larger than drawn, at the size a player can tap.
constexpr float kPastryPlateScale = 1.1f;

// Where a lesson rings the tagine pan, the kuboos pan it waits on and the pastry oven, from each.
constexpr Vec2 kTagineHint{0, 25};
constexpr Vec2 kKuboosPanHint{-20, 40};
constexpr Vec2 kChillerWaitHint{-20, -10};
constexpr Vec2 kChillerHint{-20, -30};

KitchenStyle describeKitchen() {
    return {.truck = r33::kTruck,
            .tapOrder = {kCups, kLambTray, kDough, kKuboosPlaces, kTomatoBowl, kTaginePans, kTaginePlates, kRollTray,
                         kSauceBottle, kMayoBottle, kRollPans, kRollPlates, kPastryPlates, kPastryTray, kChiller},
            .presented = {kSauceBottle, kMayoBottle, kTomatoBowl},
            .tutorials = {{kTagineLamb,
                           {{.tap = kLambTray,
                             .scale = kRing,
                             .seat = kTagineSeat,
                             .bubble = kTagineSeat,
                             .text = phrase("Customer wants a Tagine Lamb. Let's get cooking!")},
                            {.wait = kTaginePans, .scale = kRing, .offset = kTagineHint, .ring = false},
                            {.tap = kTaginePans, .scale = kRing, .offset = kTagineHint},
                            {.tap = kTaginePlates, .scale = kRing, .bubble = kTagineSeat},
                            {.tap = kCups, .scale = kRing, .bubble = kTagineSeat}}},
                          {kLambKuboos,
                           {{.tap = kLambTray,
                             .scale = kRing,
                             .seat = kTagineSeat,
                             .bubble = kTagineSeat,
                             .text = phrase("Customer wants a Tagine Lamb with Kuboos. Let's get cooking!")},
                            {.wait = kTaginePans, .scale = kSmallRing, .offset = kTagineHint, .ring = false},
                            {.tap = kTaginePans, .scale = kSmallRing, .offset = kTagineHint},
                            {.tap = kDough, .scale = kSmallRing},
                            {.wait = kKuboosPanStation, .scale = kSmallRing, .offset = kKuboosPanHint, .ring = false},
                            {.tap = kKuboosPlaces, .scale = kSmallRing},
                            {.tap = kTaginePlates, .scale = kRing, .bubble = kTagineSeat}}},
                          {kCheeseRoll,
                           {{.tap = kRollTray,
                             .scale = kRing,
                             .seat = kRollSeat,
                             .bubble = kRollSeat,
                             .text = phrase("Customer wants a Crispy Cheese Roll. Let's get cooking!")},
                            {.wait = kRollPans, .scale = kSmallRing, .ring = false},
                            {.tap = kRollPans, .scale = kSmallRing},
                            {.tap = kRollPlates, .scale = kRing, .bubble = kRollSeat}}},
                          {kMangoPastry,
                           {{.tap = kPastryTray,
                             .scale = kRing,
                             .seat = kPastrySeat,
                             .bubble = kPastrySeat,
                             .text = phrase("Customer wants a Mango Pastry. Let's get cooking!")},
                            {.wait = kChiller, .scale = kSmallRing, .offset = kChillerWaitHint, .ring = false},
                            {.tap = kChiller, .scale = kSmallRing, .offset = kChillerHint},
                            {.tap = kPastryPlates, .scale = kRing, .bubble = kPastrySeat}}}},
            .burnBar = kCookingRim,
            .counter = {.stationsOnWorktops = true}};
}

}  // namespace

T33_Taginelamb::T33_Taginelamb() : Kitchen(describeKitchen()) {}

void T33_Taginelamb::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kTurkishCoffee)) setupCoffee();
    if (isUnlocked(kTagineLamb)) setupTagine();
    if (isUnlocked(kCheeseRoll)) setupCheeseRoll();
    if (isUnlocked(kMangoPastry)) setupPastry();
}

// The jug pours by itself whenever a cup is empty and fills every empty cup in one pour. A tap on the cups serves the
// first full one, and a cup is never thrown away.
void T33_Taginelamb::setupCoffee() {
    addScenery("T33_CoffeeTop.png", kCoffeeTopAt, kWorktopZ);
    addScenery("T33_JugBase.png", {95, 306}, 2);
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kCups,
                .capacityOf = kCoffeeJug,
                .slots = {{{243, 284}, 6}, {{323, 284}, 5}, {{293, 344}, 4}},
                .look = {.picture = "T33_CoffeeCup1.png", .parts = kCupParts},
                .dishes = {{kTurkishCoffee, {kCoffeeLayer}}},
                .serveSound = "PICK 4_COMMON.mp3",
                .onArrive =
                    [](Station& cup) {
                        const int identity = cup.getIdentity();
                        (identity == kCups ? kFirstCupStays : identity == kBackCup ? kBackCupPops : kCupPops)(cup);
                    },
            },
        .jug =
            {
                .identity = kJug,
                .item = kCoffeeJug,
                .slot = {.at = {95, 325}, .z = 2, .scale = 0.7f, .bar = Vec2{115, 301}},
                .look = {.picture = "T33_CoffeeJug1.png",
                         .dress =
                             [](Station& jug) {
                                 dressJug(jug);
                                 anim::addFirstGlassStream(jug, kCoffeePour);
                             }},
                .startsBy = StartsBy::Itself,
                .gives = {.layer = kCoffeeLayer, .entrance = kDrinkSpringsUp},
                .onStart =
                    [](Station& jug, float seconds) {
                        shakeJug(jug, seconds);
                        anim::firstGlassPour(kCoffeePour)(jug, seconds);
                    },
            },
        .soundTiming = {.wait = 1.8f, .shorter = 2},
    });
}

// Lamb goes into the first free tagine, which stands on its own stove, and a cooked one onto an empty plate; tomato and
// kuboos go on any lamb, in either order.
void T33_Taginelamb::setupTagine() {
    addScenery("T33_TagineTop.png", kTagineTopAt, kWorktopZ);
    const Layers lamb{kLambLayer};
    auto& plates = add(Containers{
        .firstIdentity = kTaginePlates,
        .capacityOf = kTaginePlate,
        .slots = {{{545, 157}, 9}, {{545, 237}, 8, 0.9f}, {{546, 312}, 7, 0.8f}},
        .look = {.picture = "T33_TaginePlate1.png", .parts = kTaginePlateParts},
        .dishes = {{kTagineLamb, lamb},
                   {kLambKuboos, {kLambLayer, kKuboosLayer}},
                   {kLambTomato, {kLambLayer, kTomatoLayer}},
                   {kLambKuboosTomato, {kLambLayer, kKuboosLayer, kTomatoLayer}}},
        .serveSound = "PICK 1_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    auto& pans = add(Cookers{
        .firstIdentity = kTaginePans,
        .item = kTaginePan,
        .slots = {{.at = {396, 147}, .z = 10, .bar = Vec2{444, 156}},
                  {.at = {416, 230}, .z = 9, .scale = 0.9f, .bar = Vec2{460, 234}},
                  {.at = {431, 306}, .z = 8, .scale = 0.8f, .bar = Vec2{472, 303}}},
        .look = {"T33_Tagine1.png", kTagineParts, dressTagine},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kLambLayer, .sound = kSoundAdd, .entrance = kLambIn},
        // The lamb simmers to the sound for a whole cook time from the moment it is in.
        .sound = "SOUP BOIL_TRUCK 13.mp3",
        .soundAt = {.share = 0.05f},
        .soundShare = 1,
        .onStart = simmerLamb,
        .onBurning = anim::scorchHalf,
        .onReset = restLid,
    });
    add(Source{
        .identity = kLambTray,
        .item = kLambRaw,
        .slot = {{388, 47}, 5},
        .look = {"T33_LambTray1.png", {{"T33_LambTray%d.png", 2, 7}}},
        .gives = {pans},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kTomatoBowl,
        .item = kTomato,
        .slot = {{668, 314}, 2},
        .look = {"T33_Tomato1.png", {{"T33_Tomato%d.png", 2, 8}}},
        .gives = {.onto = plates,
                  .layer = kTomatoLayer,
                  .needs = lamb,
                  .sound = kSoundAdd,
                  .entrance = kSlicesIn,
                  .onArrive = anim::withPart(kLandingSquash, kFirstSlice, kFirstSliceIn)},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    if (isUnlocked(kKuboosRaw)) setupKuboos(plates);
}

// The kuboos pan bakes at a tap on the dough and never burns; each bake fills as many empty places of the dish as
// the pan's upgrade level, and a bake that finds them full is lost. A tap on a kuboos lays it on lamb that has none.
void T33_Taginelamb::setupKuboos(GroupRef plates) {
    MSSprite& dish = addScenery("T33_KuboosDish.png", kKuboosDishAt, 6);
    auto& places = add(Stock{
        .firstIdentity = kKuboosPlaces,
        .levelOf = kKuboosPan,
        .slots = {{.at = kKuboosDishAt + Vec2{-40, 4}, .z = 7, .picture = "T33_KuboosPlace1.png"},
                  {.at = kKuboosDishAt + Vec2{0, 8}, .z = 8, .picture = "T33_KuboosPlace2.png"},
                  {.at = kKuboosDishAt + Vec2{40, 4}, .z = 7, .picture = "T33_KuboosPlace3.png"}},
        .gives =
            {.onto = plates, .layer = kKuboosLayer, .needs = {kLambLayer}, .sound = kSoundAdd, .entrance = kKuboosIn},
        .resetSound = "PICK 1_COMMON.mp3",
        .onGive = takeKuboos(dish),
    });
    auto& pan = add(Machine{
        .identity = kKuboosPanStation,
        .item = kKuboosPan,
        .slot = {.at = {723, 62}, .z = 10, .bar = Vec2{681, 62}},
        .look = {.picture = "T33_KuboosPan1.png", .parts = kKuboosPanParts, .dress = dressKuboosPan},
        .startsBy = StartsBy::Food,
        .runsWhenFull = true,
        .gives = {.onto = places, .onArrive = landKuboos(dish)},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .onStart = bakeKuboos,
        .onFinish = anim::restMachine,
    });
    add(Source{
        .identity = kDough,
        .item = kKuboosRaw,
        .slot = {{534, 46}, 10},
        .look = {"T33_Dough1.png", {{"T33_Dough%d.png", 2, 6}}},
        .gives = {pan},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
}

// Rolls go into the first free pan and a fried pair onto an empty plate; green sauce and mayonnaise go on any roll,
// in either order.
void T33_Taginelamb::setupCheeseRoll() {
    addScenery("T33_RollTop.png", kRollTopAt, kWorktopZ);
    const Layers roll{kRollLayer};
    auto& plates = add(Containers{
        .firstIdentity = kRollPlates,
        .capacityOf = kRollPlate,
        .slots = {{{853, 163}, 9}, {{822, 249}, 8, 0.9f}, {{797, 323}, 7, 0.8f}},
        .look = {.picture = "T33_RollPlate1.png", .parts = kRollPlateParts},
        .dishes = {{kCheeseRoll, roll},
                   {kRollSauce, {kRollLayer, kSauceLayer}},
                   {kRollMayo, {kRollLayer, kMayoLayer}},
                   {kRollSauceMayo, {kRollLayer, kSauceLayer, kMayoLayer}}},
        .serveSound = "PICK 3_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    auto& pans = add(Cookers{
        .firstIdentity = kRollPans,
        .item = kFryPan,
        .slots = {{.at = {1025, 179}, .z = 9, .bar = Vec2{981, 162}},
                  {.at = {981, 257}, .z = 8, .scale = 0.9f, .bar = Vec2{932, 250}},
                  {.at = {944, 327}, .z = 7, .scale = 0.8f, .bar = Vec2{894, 329}}},
        .look = {"T33_RollPan1.png", kRollPanParts, dressRollPan},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates,
                  .layer = kRollLayer,
                  .sound = kSoundAdd,
                  .entrance = kRollIn,
                  .onArrive = anim::withPart(kLandingSquash, kRollBed, kRollBedIn)},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fryRolls,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kRollTray,
        .item = kRollRaw,
        .slot = {{1069, 60}, 3},
        .look = {"T33_RollTray1.png", {{"T33_RollTray%d.png", 2, 5}}},
        .gives = {pans},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kSauceBottle,
        .item = kGreenSauce,
        .slot = {{937, 55}, 1},
        .look = {"T33_GreenSauce1.png", {{"T33_GreenSauce%d.png", 2, 3}}},
        .gives = {.onto = plates, .layer = kSauceLayer, .needs = roll, .sound = kSoundCream, .entrance = kSauceIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.03f}),
    });
    add(Topping{
        .identity = kMayoBottle,
        .item = kMayonnaise,
        .slot = {{825, 51}, 1},
        .look = {"T33_Mayo1.png", {{"T33_Mayo2.png"}}},
        .gives = {.onto = plates, .layer = kMayoLayer, .needs = roll, .sound = kSoundCream, .entrance = kSauceIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.03f}),
    });
}

// Pastry goes into the chiller at a tap on the tray, and a tap on the chilled pastry lays one on every empty plate.
// Left too long it spoils. The plates are never thrown away.
void T33_Taginelamb::setupPastry() {
    addScenery("T33_PastryTop.png", kPastryTopAt, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kPastryPlates,
        .capacityOf = kPastryOven,
        .slots = {{{79, 178}, 6, kPastryPlateScale},
                  {{187, 175}, 7, kPastryPlateScale},
                  {{295, 176}, 8, kPastryPlateScale}},
        .look = {.picture = "T33_PastryPlate1.png", .parts = kPastryPlateParts},
        .dishes = {{kMangoPastry, {kPastryLayer}}},
        .throwable = false,
        .serveSound = "PICK 2_COMMON.mp3",
        .onArrive = landPastry,
    });
    auto& chiller = add(Cookers{
        .firstIdentity = kChiller,
        .item = kPastryOven,
        .slots = {{.at = {134, 79}, .z = 1, .bar = Vec2{156, 31}}},
        .look = {"T33_Chiller1.png", kChillerParts, dressChiller},
        .gives = {.onto = plates, .layer = kPastryLayer, .toAll = true, .sound = kSoundAdd, .entrance = kPastryIn},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .startSound = "OVEN DOOR_TRUCK 2.mp3",
        .readySound = "OVEN DOOR_TRUCK 2.mp3",
        .onStart = chillPastry,
        .onReady = pastrySet,
        .onBurning = anim::scorchHalf,
        .onReset = openChiller,
    });
    add(Source{
        .identity = kPastryTray,
        .item = kPastryRaw,
        .slot = {{276, 75}, 1},
        .look = {"T33_PastryTray1.png", {{"T33_PastryTray%d.png", 2, 8}}},
        .gives = {chiller},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
}
