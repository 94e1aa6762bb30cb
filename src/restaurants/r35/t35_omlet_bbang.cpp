#include "restaurants/r35/t35_omlet_bbang.h"

#include <optional>

#include "restaurants/r35/t35_cfg.h"
#include "restaurants/r35/t35_looks.h"

using namespace engine;
using namespace r35;

namespace {

enum Identity : int {
    kRawSteak = 4,
    kRiceCooker = 5,
    kRiceBowls = 6,
    kDipBowl = 9,
    kFigBowl = 10,
    kGrills = 11,
    kSteakPlates = 14,
    kRawOmelette = 17,
    kStrawberryBowl = 18,
    kCreamBowl = 19,
    kPans = 20,
    kOmelettePlates = 23,
    kMortarMachine = 26,
    kGlasses = 27,
    kMuffinOven = 30,
    kMuffinPlates = 31,
};

// The size of the tutorial's ring round most stations, and round the pans and the oven.
// A lesson rings the muffin oven a little under its middle, at its door.
constexpr Vec2 kMuffinOvenHint{0, -20};
constexpr float kRing = 0.8f;
constexpr float kWideRing = 0.9f;
// The mortar's first pounding comes this long after the kitchen is built, whether or not play has started.
constexpr float kMortarStartsAfter = 2;

// The juice glasses stand by their foot, a little right of their middle.
constexpr Vec2 kGlassFoot{0.7, 0.1};
// The back glass stands as far back as its rim and its cucumber slice stay under the ledge.
constexpr float kBackGlassFoot = 310;

// The toppings stand in bowls a little larger than drawn, as far as the plates beside them leave room.
constexpr float kBowlScale = 1.12f;

// A bowl whose food goes on a plate: strawberry and cream on an omelette, green dip and fig on a steak.
struct Bowl {
    int identity;
    int item;
    Vec2 at;
    int z;
    const char* picture;
    PartRow food;
    int layer;
    const char* sound;
    Entrance entrance;
    // The pieces in the bowl hop after a helping; the omelette's toppings stay still.
    std::optional<anim::Hop> hop;
};
// clang-format off
const Bowl kOmeletteBowls[] = {
    {kStrawberryBowl, kStrawberry, {664, 193}, 10, "T35_Strawberry1.png", "T35_Strawberry2.png", kStrawberryLayer,
     kSoundAdd, kBerriesIn, std::nullopt},
    {kCreamBowl, kCream, {640, 312}, 9, "T35_Cream1.png", "T35_Cream2.png", kCreamLayer, kSoundCream, kCreamIn,
     std::nullopt},
};
const Bowl kSteakBowls[] = {
    {kDipBowl, kGreenDip, {776, 200}, 8, "T35_GreenDip1.png", {"T35_GreenDip%d.png", 2, 3}, kDipLayer, kSoundAdd,
     kPlaceOn, anim::Hop{.height = 25, .seconds = 0.11f, .stagger = 0.02f}},
    {kFigBowl, kFig, {757, 310}, 7, "T35_Fig1.png", {"T35_Fig%d.png", 2, 12}, kFigLayer, kSoundAdd, kPlaceOn,
     anim::Hop{.height = 25, .seconds = 0.11f, .stagger = 0.015f}},
};
// clang-format on

KitchenStyle describeKitchen() {
    return {
        .truck = r35::kTruck,
        .tapOrder = {kMuffinPlates, kMuffinOven, kSteakPlates, kRawSteak, kDipBowl, kFigBowl, kRiceBowls, kRiceCooker,
                     kGrills, kOmelettePlates, kRawOmelette, kStrawberryBowl, kCreamBowl, kPans, kGlasses},
        .presented = {kRiceBowls, kDipBowl, kFigBowl, kStrawberryBowl, kCreamBowl},
        .tutorials = {{kSteak,
                       {{.tap = kRawSteak,
                         .scale = kRing,
                         .seat = 0,
                         .bubble = 0,
                         .text = phrase("Customer wants Grilled Steak. Let's get cooking!")},
                        {.wait = kGrills, .scale = kRing, .ring = false},
                        {.tap = kGrills, .scale = kRing},
                        {.tap = kSteakPlates, .scale = kRing, .bubble = 0},
                        {.tap = kGlasses, .scale = kRing, .seat = 1, .bubble = 1}}},
                      {kOmelette,
                       {{.tap = kRawOmelette,
                         .scale = kRing,
                         .seat = 1,
                         .bubble = 1,
                         .text = phrase("Customer wants an Omelette Bbang. Let's get cooking!")},
                        {.wait = kPans, .scale = kWideRing, .ring = false},
                        {.tap = kPans, .scale = kWideRing},
                        {.tap = kOmelettePlates, .scale = kRing, .bubble = 1}}},
                      {kSteakRice,
                       {{.tap = kRawSteak,
                         .scale = kRing,
                         .seat = 0,
                         .bubble = 0,
                         .text = phrase("Customer wants Steak With Rice. Let's get cooking!")},
                        {.wait = kGrills, .scale = kRing, .ring = false},
                        {.tap = kGrills, .scale = kRing},
                        {.tap = kRiceCooker, .scale = kRing},
                        {.wait = kRiceCooker, .scale = kRing, .ring = false},
                        {.tap = kRiceBowls, .scale = kRing},
                        {.tap = kSteakPlates, .scale = kRing, .bubble = 0}}},
                      {kPizzaMuffin,
                       {{.tap = kMuffinOven,
                         .scale = kWideRing,
                         .offset = kMuffinOvenHint,
                         .seat = 1,
                         .bubble = 1,
                         .text = phrase("Customer wants a Pizza Muffin. Let's get cooking!")},
                        {.wait = kMuffinOven, .scale = kWideRing, .offset = kMuffinOvenHint, .ring = false},
                        {.tap = kMuffinPlates, .scale = kRing, .bubble = 1}}}},
        .throwTarget = {1200, 54},
        .machinesStartAfter = kMortarStartsAfter,
        .burnBar = kCookingRim};
}

}  // namespace

T35_OmletBbang::T35_OmletBbang() : Kitchen(describeKitchen()) {}

void T35_OmletBbang::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kPizzaMuffin)) setupMuffin();
    if (isUnlocked(kCucumberJuice)) setupJuice();
    if (isUnlocked(kOmelette)) setupOmelette();
    if (isUnlocked(kSteak)) setupSteak();
}

// A tap on the oven bakes a muffin for every empty plate, and a muffin that finds none is lost; a tap on any plate
// serves the first that holds one.
void T35_OmletBbang::setupMuffin() {
    auto& plates = add(Containers{
        .firstIdentity = kMuffinPlates,
        .capacityOf = kOven,
        .slots = {{{214, 157}, 13}, {{87, 157}, 12}, {{175, 218}, 11}},
        .look = {.picture = "T35_MuffinPlate1.png", .parts = kMuffinPlateParts},
        .dishes = {{kPizzaMuffin, {kMuffinLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 5_COMMON.mp3",
        // Each plate squashes tall, then wide, as its muffin pops up, 0.05 s after the plate before it.
        .onArrive = anim::settleInTurn(0.05f),
    });
    add(Machine{
        .identity = kMuffinOven,
        .item = kOven,
        .slot = {.at = {160, 56}, .z = 1, .bar = Vec2{63, 77}},
        .look = {.picture = "T35_MuffinOven1.png", .dress = dressOven},
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kMuffinLayer, .sound = kSoundAdd, .entrance = kMuffinIn},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bakeMuffins,
        .onFinish = muffinsOut,
    });
}

// The mortar pounds cucumber by itself whenever a glass is empty; a tap on any glass serves the first that is full.
void T35_OmletBbang::setupJuice() {
    addJuiceTop(*this);
    // Locked glasses count as empty, so the mortar pounds on while the glasses it may fill are full.
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kMortar,
                // Beside the omelette pans, the back glass between and behind the other two.
                .slots = {{{309, 280}, 10}, {{243, 267}, 9}, {{266, kBackGlassFoot}, 8}},
                .look = {.picture = "T35_Glass1.png", .parts = kGlassParts, .anchor = kGlassFoot},
                .dishes = {{kCucumberJuice, {kJuiceLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
                // As the pour ends each glass pops in filled, tall first, 0.05 s after the one before it, and the
                // cucumber round drops onto its rim from 40 points up a tenth of a second later, 0.06 s apart by glass.
                .onArrive = anim::withPart(anim::popInTurn(0.05f), kGarnish, kGarnishIn),
            },
        .jug =
            {
                .identity = kMortarMachine,
                .item = kMortar,
                .slot = {.at = {84, 304}, .z = 7, .bar = Vec2{50, 257}},
                .look = {.picture = "T35_Mortar1.png", .dress = dressMortar},
                .startsBy = StartsBy::Itself,
                .hintTime = kHintHalfTime,
                .runsWhenFull = true,
                // The juice pops up in each glass as the glass pops in, 0.06 s after the one before it.
                .gives = {.layer = kJuiceLayer, .entrance = kJuicePops, .drinkPops = true},
                .sound = "SOUP BOIL_TRUCK 13.mp3",
                .onStart = pound,
                .onFinish = restMortar,
            },
        // The mortar pounds on its stand for the whole run and never pours: the glasses pop in full as it ends.
    });
}

namespace {

// A bowl's food goes on a plate that holds what it needs, within the plate's cap; a steak's topping rocks as it lands.
Topping bowlOf(const Bowl& bowl, StationGroup& plates, const Layers& needs, const Cap& cap = {}, bool rocks = false) {
    return Topping{
        .identity = bowl.identity,
        .item = bowl.item,
        .slot = {bowl.at, bowl.z, kBowlScale},
        .look = {bowl.picture, {bowl.food}},
        .gives = {.onto = plates,
                  .layer = bowl.layer,
                  .needs = needs,
                  .cap = cap,
                  .sound = bowl.sound,
                  .entrance = bowl.entrance,
                  .onArrive = rocks ? anim::twistIn(bowl.layer) : Hook{}},
        .onGive = bowl.hop ? anim::hopParts(*bowl.hop) : Hook{},
    };
}

}  // namespace

// Batter from the bowl into the first free pan, and from the pan onto an empty plate; strawberry and cream only on
// an omelette.
void T35_OmletBbang::setupOmelette() {
    addOmeletteTop(*this);
    const Layers omelette{kOmeletteLayer};
    auto& plates = add(Containers{
        .firstIdentity = kOmelettePlates,
        .capacityOf = kOmelettePlate,
        .slots = {{{521, 168}, 9}, {{520, 248}, 8, 0.9f}, {{520, 322}, 7, 0.8f}},
        .look = {.picture = "T35_OmelettePlate1.png", .parts = kOmelettePlateParts},
        .dishes = {{kOmelette, omelette},
                   {kOmeletteStrawberry, {kOmeletteLayer, kStrawberryLayer}},
                   {kOmeletteCream, {kOmeletteLayer, kCreamLayer}},
                   {kOmeletteCombo, {kOmeletteLayer, kStrawberryLayer, kCreamLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kFryPan,
        .slots = {{.at = {369, 167}, .z = 8, .bar = Vec2{426, 171}},
                  {.at = {386, 250}, .z = 7, .scale = 0.9f, .bar = Vec2{436, 256}},
                  {.at = {403, 327}, .z = 6, .scale = 0.8f, .bar = Vec2{446, 334}}},
        .look = {"T35_Pan1.png", kPanParts, dressPan},
        .hintTime = kHintHalfTime,
        // The plate squashes tall, then wide, as the omelette lands on it, whatever it was doing.
        .gives = {.onto = plates,
                  .layer = kOmeletteLayer,
                  .sound = kSoundAdd,
                  .entrance = kFoldIn,
                  .onArrive = anim::landingSquash(0.1f, false)},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .onStart = fryOmelette,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kRawOmelette,
        .slot = {{345, 37}, 2, 1.1f},
        .look = {"T35_OmeletteRaw1.png", {{"T35_OmeletteRaw%d.png", 2, 8}}},
        .gives = {.onto = pans},
        .onGive = anim::hopParts({.height = 50, .seconds = 0.15f, .stagger = 0.019f}),
    });
    for (const Bowl& bowl : kOmeletteBowls) add(bowlOf(bowl, plates, omelette));
}

// Steak from the tray onto the first free grill, and from the grill onto an empty plate. Rice from the cooker's
// bowls goes on any steak; green dip and fig only while the steak has at most one other thing on it.
void T35_OmletBbang::setupSteak() {
    addSteakTop(*this);
    const Layers steak{kSteakLayer};
    auto& plates = add(Containers{
        .firstIdentity = kSteakPlates,
        .capacityOf = kSteakPlate,
        .slots = {{{922, 161}, 9}, {{883, 256}, 8, 0.9f}, {{850, 337}, 7, 0.8f}},
        .look = {.picture = "T35_SteakPlate1.png", .parts = kSteakPlateParts},
        .dishes = {{kSteak, steak},
                   {kSteakRice, {kSteakLayer, kRiceLayer}},
                   {kSteakDip, {kSteakLayer, kDipLayer}},
                   {kSteakFig, {kSteakLayer, kFigLayer}},
                   {kSteakRiceDip, {kSteakLayer, kRiceLayer, kDipLayer}},
                   {kSteakFigDip, {kSteakLayer, kDipLayer, kFigLayer}},
                   {kSteakRiceFig, {kSteakLayer, kRiceLayer, kFigLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
    });
    auto& grills = add(Cookers{
        .firstIdentity = kGrills,
        .item = kGrill,
        // Each bar stands on its grill's front, over the knobs, clear of the steak.
        .slots = {{.at = {1039, 163}, .z = 9, .bar = Vec2{1104, 194}},
                  {.at = {987, 255}, .z = 8, .scale = 0.9f, .bar = Vec2{1055, 281}},
                  {.at = {948, 326}, .z = 7, .scale = 0.8f, .bar = Vec2{1012, 351}}},
        .look = {"T35_Grill1.png", kGrillParts, dressGrill},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates,
                  .layer = kSteakLayer,
                  .sound = kSoundAdd,
                  .entrance = kPlaceOn,
                  .onArrive = anim::twistIn(kSteakLayer)},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .soundAt = kOnceSettled,
        .onStart = searSteak,
        .onBurning = anim::scorchHalf,
    });
    add(Source{
        .identity = kRawSteak,
        .slot = {{989, 52}, 2},
        .look = {"T35_SteakRaw1.png", {{"T35_SteakRaw%d.png", 2, 7}}},
        .gives = {.onto = grills},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = 0.01f}),
    });
    if (isUnlocked(kCooker)) setupRice(plates, steak);
    const Cap twoToppings{.of = {kRiceLayer, kDipLayer, kFigLayer}, .most = 2};
    for (const Bowl& bowl : kSteakBowls) add(bowlOf(bowl, plates, steak, twoToppings, true));
}

// The cooker boils rice into the bowls on its tray at every tap, and rice that finds no empty bowl is lost. From them a
// tap puts rice on a steak.
void T35_OmletBbang::setupRice(StationGroup& plates, const Layers& steak) {
    MSSprite& riceTray = addScenery("T35_RiceTray.png", {592, 48}, 9);
    auto& bowls = add(Stock{
        .firstIdentity = kRiceBowls,
        .capacityOf = kCooker,
        // The cooker fills the bowl nearest to it first.
        .slots = {{.at = {211, 42}, .z = 1, .parent = &riceTray},
                  {.at = {127, 42}, .z = 2, .parent = &riceTray},
                  {.at = {44, 42}, .z = 3, .parent = &riceTray}},
        .look = {.picture = "T35_RiceBowl.png"},
        .gives = {.onto = plates,
                  .layer = kRiceLayer,
                  .needs = steak,
                  .sound = kSoundAdd,
                  .entrance = kPlaceOn,
                  // The rice rocks as it lands and the plate squashes tall, then wide, under it.
                  .onArrive = anim::twistIn(kRiceLayer, anim::landingSquash(0.1f, false))},
    });
    add(Machine{
        .identity = kRiceCooker,
        .item = kCooker,
        .slot = {.at = {792, 90}, .z = 10, .bar = Vec2{728, 113}},
        .look = {.picture = "T35_RiceCooker1.png", .dress = dressCooker},
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = bowls, .sound = kSoundAdd, .onArrive = fillBowl},
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .onStart = boilRice,
        .onFinish = restCooker,
    });
}
