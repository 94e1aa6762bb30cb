#include "restaurants/r19/t19_crab.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r19/t19_cfg.h"
#include "restaurants/r19/t19_looks.h"

using namespace engine;
using namespace r19;

namespace {

enum Identity : int {
    kJug = 4,
    kGlasses = 5,
    kSizzlerPlateStation = 8,
    kMeatPortions = 9,
    kRicePortions = 12,
    kSauceBowl = 15,
    kBreadBasket = 16,
    kGrillerMachine = 17,
    kBoilerMachine = 18,
    kCrabBasket = 19,
    kSpinachBowl = 20,
    kMustardBottle = 21,
    kPans = 22,
    kCrabPlates = 25,
    kOven = 28,
    kPastryPlates = 29,
};

// A lesson rings the griller at its middle, the crab basket at the crabs in it and the pan at its middle.
constexpr Vec2 kGrillerHint{0, 50};
constexpr Vec2 kCrabBasketHint{0, 35};
constexpr Vec2 kPanHint{6, 10};

KitchenStyle describeKitchen() {
    return {.truck = r19::kTruck,
            .tapOrder = {kGlasses, kPastryPlates, kOven, kCrabBasket, kPans, kCrabPlates, kSpinachBowl, kMustardBottle,
                         kGrillerMachine, kBoilerMachine, kMeatPortions, kRicePortions, kSauceBowl, kBreadBasket,
                         kSizzlerPlateStation},
            .presented = {kMustardBottle, kSpinachBowl, kSauceBowl, kBreadBasket},
            // The sizzler first, then the crab for the customer after.
            .tutorials = {{kMeatSizzler,
                           {{.tap = kGrillerMachine,
                             .scale = 0.8f,
                             .offset = kGrillerHint,
                             .seat = 3,
                             .bubble = 3,
                             .text = phrase("Customer wants a Meat Sizzler. Let's get cooking!")},
                            {.wait = kGrillerMachine, .scale = 0.8f, .offset = kGrillerHint, .ring = false},
                            {.tap = kMeatPortions, .scale = 0.7f},
                            {.tap = kSizzlerPlateStation, .scale = 0.8f, .bubble = 3},
                            {.tap = kCrabBasket,
                             .scale = 0.7f,
                             .offset = kCrabBasketHint,
                             .seat = 0,
                             .bubble = 0,
                             .text = phrase("Customer wants a Crab. Let's get cooking!")},
                            {.wait = kPans, .scale = 0.8f, .offset = kPanHint, .ring = false},
                            {.tap = kPans, .scale = 0.8f, .offset = kPanHint},
                            {.tap = kCrabPlates, .scale = 0.7f, .bubble = 0}}}},
            .burnBar = kCookingRim,
            .counter = {.stationsOnWorktops = true}};
}

}  // namespace

T19_Crab::T19_Crab() : Kitchen(describeKitchen()) {}

void T19_Crab::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kOrangeJuice)) setupJuice();
    if (isUnlocked(kPastry)) setupPastry();
    if (isUnlocked(kCrab)) setupCrab();
    if (isUnlocked(kMeatSizzler)) setupMeatSizzler();
}

// The back glass's top stands so near the ledge that its garnish drops onto it from no higher than this.
constexpr float kBackGlassHeadroom = 20;

// One pour fills every empty glass, and the jug pours again after each serve, even when no glass is empty; a tap on
// any glass serves the first that is full. The jug's bar stands above its board beside the first glass: on the board
// the jug would lean and rise over it.
void T19_Crab::setupJuice() {
    addScenery("T19_JugStand.png", {1072, 69}, 10);
    Part& ownGlass = addOwnGlass(*this);
    add(JuiceCorner{
        .glasses = {.firstIdentity = kGlasses,
                    .capacityOf = kJuiceJug,
                    .slots = {{{1026, 163}, 9},
                              {{984, 238}, 8, 0.9f},
                              {.at = {946, 310}, .z = 7, .scale = 0.8f, .headroom = kBackGlassHeadroom}},
                    .look = {.picture = "T19_JuiceGlass1.png", .parts = kGlassParts, .anchor = kGlassFoot},
                    .dishes = {{kOrangeJuice, {kJuiceLayer}}},
                    .resetSound = "PICK 4_COMMON.mp3",
                    .onArrive = anim::landingSquash(0.15f, false)},
        .jug = {.identity = kJug,
                .item = kJuiceJug,
                .slot = {.at = {1072, 109}, .z = 11, .bar = Vec2{1098, 211}},
                .look = {.picture = "T19_JuiceJug1.png", .dress = dressJug},
                .startsBy = StartsBy::Itself,
                .runsWhenFull = true,
                .gives = {.layer = kJuiceLayer, .onArrive = garnishJuice},
                .sound = "DRINK POUR_TRUCK 1.mp3",
                .onStart = [&ownGlass](Station& jug, float seconds) { pourJuice(jug, ownGlass, seconds); },
                .onFinish = [&ownGlass](Station&) { emptyOwnGlass(ownGlass); }},
        .soundTiming = {.wait = 0.2f},
    });
}

// A tap on the oven bakes pastry for every empty plate, even when none is empty: that pastry is lost. A tap on any
// plate serves the first that holds pastry.
void T19_Crab::setupPastry() {
    addScenery("T19_PastryWorktop.png", {140, 250}, 1);
    auto& plates = add(Containers{
        .firstIdentity = kPastryPlates,
        .capacityOf = kPastryOven,
        .slots = {{{128, 195}, 9}, {{177, 279}, 8, 0.9f}, {{215, 352}, 7, 0.8f}},
        .look = {.picture = "T19_PastryPlate1.png", .parts = kPastryPlateParts},
        .dishes = {{kPastry, {kPastryLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 3_COMMON.mp3",
        .onArrive = anim::landingSquash(0.15f, false),
    });
    add(Machine{
        .identity = kOven,
        .item = kPastryOven,
        // In front of the plates, which the batter bowl leans over as it pours.
        .slot = {.at = {65, 57}, .z = 10, .bar = Vec2{106, 31}},
        .look = {.picture = "T19_PastryOven1.png", .dress = dressOven, .anchor = kOvenStand},
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = plates,
                  .layer = kPastryLayer,
                  .sound = kSoundAdd,
                  .entrance = riseAndSettle(30, 0.15f, 0.15f, 0, 0.15f, 0),
                  .onArrive = jamOnPastry},
        .sound = "PAN CAKE FRY_TRUCK 20.mp3",
        .soundAt = {.share = 0.15f},
        .onStart = bakePastry,
        .onFinish = restOven,
    });
}

// Crab from the basket into the first free pan, and from the pan onto a plate; spinach and mustard only on a crab.
void T19_Crab::setupCrab() {
    const Layers crab{kCrabLayer};
    auto& plates = add(Containers{
        .firstIdentity = kCrabPlates,
        .capacityOf = kCrabPlate,
        .slots = {{{550, 315}, 10}, {{426, 315}, 9}, {{306, 315}, 8}},
        .look = {.picture = "T19_CrabPlate1.png", .parts = kCrabPlateParts},
        .dishes = {{kCrab, crab},
                   {kCrabSpinach, {kCrabLayer, kSpinachLayer}},
                   {kCrabMustard, {kCrabLayer, kMustardLayer}},
                   {kCrabSpinachMustard, {kCrabLayer, kSpinachLayer, kMustardLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = anim::landingSquash(0.15f, false),
    });
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kCrabPan,
        .slots = {{.at = {503, 188}, .z = 14, .bar = Vec2{498, 159}},
                  {.at = {377, 188}, .z = 13, .bar = Vec2{362, 155}, .barScale = 0.89f},
                  {.at = {249, 188}, .z = 12, .bar = Vec2{235, 159}, .barScale = 0.79f}},
        .look = {"T19_CrabPan1.png", kCrabPanParts, dressCrabPan},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kCrabLayer, .sound = kSoundAdd, .entrance = kCrabIn},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .onStart = fryCrab,
        .onBurning = scorchCrab,
        .onReset = restCrabPan,
    });
    add(Source{
        .identity = kCrabBasket,
        .slot = {{494, 34}, 2},
        .look = {.picture = "T19_CrabBasket1.png",
                 .parts = {{"T19_CrabBasket%d.png", 2, 9}},
                 .anchor = kCrabBasketStand},
        .gives = {.onto = pans},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.18f, .stagger = 0.018f}),
    });
    add(Topping{
        .identity = kSpinachBowl,
        .item = kSpinach,
        .slot = {{358, 64}, 2},
        .look = {"T19_Spinach1.png", {{"T19_Spinach%d.png", 2, 9}}},
        .gives = {.onto = plates, .layer = kSpinachLayer, .needs = crab, .sound = kSoundAdd, .entrance = kSpinachIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kMustardBottle,
        .item = kMustard,
        .slot = {{235, 69}, 2},
        .look = {"T19_Mustard1.png", kMustardParts},
        .gives = {.onto = plates, .layer = kMustardLayer, .needs = crab, .sound = kSoundCream, .entrance = kMustardIn},
        .onGive = squeezeMustard,
    });
}

// The griller and the boiler each fill every free portion of their tray at once, and start at a tap even when none is
// free; a portion is tapped onto the one
// sizzler plate, the meat first, and the rice, sauce and bread only on the meat.
void T19_Crab::setupMeatSizzler() {
    const Layers meat{kMeatLayer};
    auto& plate = add(Containers{
        .firstIdentity = kSizzlerPlateStation,
        .slots = {{{699, 297}, 9}},
        .look = {.picture = "T19_SizzlerPlate1.png", .parts = kSizzlerParts},
        .dishes = {{kMeatSizzler, meat},
                   {kSizzlerSauce, {kMeatLayer, kSauceLayer}},
                   {kSizzlerSauceBread, {kMeatLayer, kSauceLayer, kBreadLayer}},
                   {kSizzlerAll, {kMeatLayer, kSauceLayer, kBreadLayer, kRiceLayer}},
                   {kSizzlerSauceRice, {kMeatLayer, kSauceLayer, kRiceLayer}},
                   {kSizzlerRice, {kMeatLayer, kRiceLayer}},
                   {kSizzlerBread, {kMeatLayer, kBreadLayer}},
                   {kSizzlerRiceBread, {kMeatLayer, kBreadLayer, kRiceLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = anim::landingSquash(0.15f, false),
    });
    MSSprite& meatTray = addTappableTray("T19_MeatTray1.png", {656, 181}, 12);
    auto& meatPortions = add(Stock{
        .firstIdentity = kMeatPortions,
        .capacityOf = kGriller,
        .slots = {{.at = {60, 44}, .z = 2, .parent = &meatTray},
                  {.at = {30, 30}, .z = 1, .parent = &meatTray},
                  {.at = {88, 30}, .z = 1, .parent = &meatTray}},
        .look = {.picture = "T19_MeatPortion.png"},
        .gives = {.onto = plate, .layer = kMeatLayer, .sound = kSoundAdd, .entrance = kWobbleIn},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    add(Machine{
        .identity = kGrillerMachine,
        .item = kGriller,
        .slot = {.at = {700, 13}, .z = 15, .bar = Vec2{646, 33}},
        .look = {.picture = "T19_Griller1.png", .dress = dressGriller, .anchor = kGrillerStand},
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = meatPortions, .onArrive = portionOnTray(kMeatPortionIn, 0.1f)},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = grillMeat,
        .onFinish = restGriller,
    });
    if (isUnlocked(kRiceBoiler)) {
        MSSprite& riceTray = addTappableTray("T19_RiceTray1.png", {908, 182}, 13);
        auto& ricePortions = add(Stock{
            .firstIdentity = kRicePortions,
            .capacityOf = kRiceBoiler,
            .slots = {{.at = {50, 50}, .z = 2, .parent = &riceTray},
                      {.at = {76, 34}, .z = 1, .parent = &riceTray},
                      {.at = {24, 34}, .z = 1, .parent = &riceTray}},
            .look = {.picture = "T19_RicePortion.png"},
            .gives = {.onto = plate, .layer = kRiceLayer, .needs = meat, .sound = kSoundAdd, .entrance = kDropOn},
            .resetSound = "PICK 2_COMMON.mp3",
        });
        add(Machine{
            .identity = kBoilerMachine,
            .item = kRiceBoiler,
            // A point higher than its row's line, so that its shadow stays whole on the screen.
            .slot = {.at = {901, 12}, .z = 14, .bar = Vec2{953, 53}},
            .look = {.picture = "T19_RiceBoiler1.png", .dress = dressBoiler, .anchor = kBoilerFoot},
            .hintTime = kHintHalfTime,
            .runsWhenFull = true,
            .gives = {.onto = ricePortions, .onArrive = portionOnTray(kRicePortionIn, 0.15f)},
            .sound = "RICE BOIL_TRUCK 6.mp3",
            .readySound = "FISH LID RELEASE_TRUCK 13.mp3",
            .readySoundAt = {.share = 1, .seconds = -0.2f},  // As the lid lifts.
            .onStart = boilRice,
            .onFinish = restBoiler,
        });
    }
    // clang-format off
    addToppings(plate, {
        // identity, item, slot, look; layer, needs, excludes, sound, entrance, hop
        {kSauceBowl,   kSauce, {{781, 191}, 11}, {"T19_Sauce1.png", {{"T19_Sauce2.png"}}},
         kSauceLayer, meat, {}, kSoundCream, kSauceIn, anim::hopParts({.height = 25, .seconds = 0.18f})},
        {kBreadBasket, kBread, {{848, 297}, 10}, {"T19_Bread1.png", {{"T19_Bread%d.png", 2, 6}}},
         kBreadLayer, meat, {}, kSoundAdd,   kBreadIn,
         anim::hopParts({.height = 40, .seconds = 0.15f, .stagger = 0.03f})},
    });
    // clang-format on
}
