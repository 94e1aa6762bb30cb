#include "restaurants/r46/t46_beavertails.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r46/t46_cfg.h"
#include "restaurants/r46/t46_looks.h"

using namespace engine;
using namespace r46;

namespace {

enum Identity : int {
    kSoupPotSlot = 4,
    kSoupBowls = 5,
    kPorkTray = 8,
    kMaker = 9,
    kGrillerSlot = 10,
    kCarrier = 11,
    kStorage = 13,
    kPorkPlates = 17,
    kCakeMachine = 20,
    kBreadTray = 21,
    kCakePlate = 22,
    kFruitBowl = 23,
    kDoughTray = 27,
    kMarshmallowBowl = 28,
    kBananaBowl = 29,
    kOvens = 30,
    kTailPlates = 33,
};

constexpr int kSecondPlace = 2;
constexpr int kLastPlace = 3;
constexpr int kFirstPlace = 0;
constexpr float kRing = 0.8f;
constexpr float kOpeningRing = 0.9f;
constexpr int kWorktopZ = 1;
// The storage tips its pork onto the carrying plate in the same time at every level.
constexpr float kTransferSeconds = 1.1f;
// A cream run always gives three cakes their cream.
constexpr int kCreamPortions = 3;
// The pork's board, storage and carrying plate, the sponges and the strawberries stand as large as their neighbours
// allow, a little larger than the plates they serve.
constexpr float kPorkStepScale = 1.1f;
constexpr float kCarrierScale = 1.15f;
constexpr float kBreadScale = 1.1f;
constexpr float kFruitScale = 1.2f;
// The tail plates and the soup bowls grow smaller towards the back of their boards.
constexpr float kMiddleTailPlateScale = 0.9f;
constexpr float kBackTailPlateScale = 0.8f;
constexpr float kMiddleBowlScale = 0.95f;
constexpr float kBackBowlScale = 0.9f;

KitchenStyle describeKitchen() {
    return {
        .truck = r46::kTruck,
        .tapOrder = {kSoupBowls, kTailPlates, kDoughTray, kMarshmallowBowl, kBananaBowl, kOvens, kBreadTray, kFruitBowl,
                     kCakeMachine, kCakePlate, kPorkTray, kMaker, kStorage, kCarrier, kGrillerSlot, kPorkPlates},
        .presented = {kMarshmallowBowl, kBananaBowl, kFruitBowl},
        .tutorials = {{kTail,
                       {{.tap = kPorkTray,
                         .scale = kOpeningRing,
                         .seat = kSecondPlace,
                         .bubble = kSecondPlace,
                         .text = phrase("Customer wants a Sour Pork. Let's get cooking!")},
                        {.wait = kMaker, .scale = kRing, .ring = false},
                        {.tap = kMaker, .scale = kRing},
                        {.tap = kStorage, .scale = kRing},
                        {.wait = kCarrier, .hidden = true},
                        {.tap = kCarrier, .scale = kRing},
                        {.wait = kGrillerSlot, .scale = kRing, .ring = false},
                        {.tap = kGrillerSlot, .scale = kRing},
                        // Pork goes to the last empty plate, so with more plates it is not the first.
                        {.tap = kPorkPlates, .atFilled = true, .scale = kRing},
                        {.tap = kDoughTray, .scale = kRing, .seat = kLastPlace, .bubble = kLastPlace},
                        {.wait = kOvens, .scale = kRing, .ring = false},
                        {.tap = kOvens, .scale = kRing},
                        {.tap = kTailPlates, .scale = kRing, .bubble = kLastPlace},
                        {.tap = kSoupBowls, .scale = kRing}}},
                      {kCake1,
                       {{.tap = kBreadTray,
                         .scale = kOpeningRing,
                         .seat = kFirstPlace,
                         .bubble = kFirstPlace,
                         .text = phrase("Customer wants a Two Layer Cake. Let's get cooking!")},
                        {.tap = kBreadTray, .scale = kRing},
                        {.tap = kCakeMachine, .scale = kRing},
                        {.wait = kCakeMachine, .scale = kRing, .ring = false},
                        {.tap = kCakeMachine, .scale = kRing},
                        {.tap = kCakePlate, .scale = kRing}}}},
        .counter = {.stationsOnWorktops = true}};
}

}  // namespace

T46_Beavertails::T46_Beavertails() : Kitchen(describeKitchen()) {}

void T46_Beavertails::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kSourPork)) setupPork();
    if (isUnlocked(kCake1)) setupGreenCake();
    if (isUnlocked(kSoup)) setupSoup();
    if (isUnlocked(kTail)) setupBeavertails();
}

// Five taps take the pork from its board to a plate: the knife cuts it into the maker, whose seasoned oil fries it;
// the fried pork goes into the storage bowl, which tips it onto the carrying plate; the plate goes onto the griller,
// whose pans char one portion each, as many as its level; each tap on the griller fills the last empty plate.
void T46_Beavertails::setupPork() {
    addScenery("T46_PorkTop.png", kPorkTopAt, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kPorkPlates,
        .capacityOf = kPorkPlate,
        .slots = {{{189, 336}, 5}, {{283, 336}, 6}, {{376, 336}, 7}},
        .look = {.picture = "T46_PorkPlate1.png", .parts = kPorkPlateParts},
        .dishes = {{kSourPork, {kPorkLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    auto& griller = add(Cookers{
        .firstIdentity = kGrillerSlot,
        .item = kGriller,
        .slots = {{.at = {173, 240}, .z = 10, .bar = Vec2{95, 217}}},
        .look = {"T46_Griller1.png", kGrillerParts, dressGriller},
        .hintTime = kHintHalfTime,
        .portionsOneATap = true,
        .gives = {.onto = plates,
                  .layer = kPorkLayer,
                  .fromLast = true,
                  .sound = kSoundAdd,
                  .entrance = kPorkIn,
                  .onArrive = takePortionFrom(kGrillerSlot)},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        // The lid comes down a moment after the pork goes on, and lifts just before it is done.
        .readySound = "FISH LID RELEASE_TRUCK 13.mp3",
        .readySoundAt = {.share = 0.93f, .seconds = 0.28f},
        .onStart = grillPork,
        .onBurning = charPork,
    });
    auto& carrier = add(Cookers{
        .firstIdentity = kCarrier,
        .item = kRawStorage,
        .slots = {{.at = {326, 249}, .z = 11, .scale = kCarrierScale}},
        .look = {"T46_Carrier1.png", kCarrierParts},
        .hintTime = {.seconds = kTransferSeconds},
        .seconds = kTransferSeconds,
        // The plate is full to the add sound, without a bell.
        .rings = false,
        .burns = false,
        // It is set down empty 0.6 s after it goes onto the griller.
        .emptiesAfter = 0.6f,
        .gives = {.onto = griller},
        .readySound = kSoundAdd,
        .onStart = carryPork,
        .onGive = liftOntoGriller,
    });
    auto& storage = add(Stock{
        .firstIdentity = kStorage,
        .capacityOf = kRawStorage,
        .slots = {{kStorageAt, 12, kPorkStepScale}},
        .look = {.picture = "T46_Storage1.png", .parts = kStorageParts},
        .hiddenWhenEmpty = false,
        .gives = {carrier},
        .onGive = tipIntoPlate,
    });
    auto& maker = add(Cookers{
        .firstIdentity = kMaker,
        .item = kPorkMaker,
        .slots = {{.at = {302, 68}, .z = 1, .bar = Vec2{326, 35}}},
        .look = {"T46_Maker1.png", kMakerParts, dressMaker},
        .hintTime = kHintHalfTime,
        .gives = {.onto = storage, .layer = kStoredPorkLayer, .sound = kSoundAdd, .entrance = kStoreIn},
        .sound = "RICE BOIL_TRUCK 6.mp3",
        .onStart = fryPork,
        .onBurning = burnPork,
        .onBurnt = stillOil,
        .onReset = simmerOil,
    });
    add(Source{
        .identity = kPorkTray,
        .item = kPork,
        .slot = {{123, 77}, 1, kPorkStepScale},
        .look = {"T46_PorkTray1.png", kPorkTrayParts},
        .gives = {.onto = maker},
        .onGive = cutPork,
    });
}

// Up to three green sponges stack on the cake stand while it carries neither cream nor strawberries; one portion of
// the cream machine covers every sponge of the cake, and an empty machine whips a new run of three; strawberries go
// on any cake.
void T46_Beavertails::setupGreenCake() {
    addScenery("T46_CakeTop.png", kCakeTopAt, kWorktopZ);
    const Layers one{kSpongeLayer};
    const Layers two{kSpongeLayer, kSpongeLayer};
    const Layers three{kSpongeLayer, kSpongeLayer, kSpongeLayer};
    const auto with = [](Layers layers, std::initializer_list<int> more) {
        layers.insert(layers.end(), more);
        return layers;
    };
    auto& plate = add(Containers{
        .firstIdentity = kCakePlate,
        .slots = {{{757, 326}, 5}},
        .look = {.picture = "T46_CakePlate0.png", .parts = kCakePlateParts},
        .dishes = {{kCake1, one},
                   {kCake2, two},
                   {kCake3, three},
                   {kCake1Cream, with(one, {kCreamLayer})},
                   {kCake2Cream, with(two, {kCreamLayer, kCreamLayer})},
                   {kCake3Cream, with(three, {kCreamLayer, kCreamLayer, kCreamLayer})},
                   {kCake1Fruit, with(one, {kFruitLayer})},
                   {kCake2Fruit, with(two, {kFruitLayer})},
                   {kCake3Fruit, with(three, {kFruitLayer})},
                   {kCake1Both, with(one, {kCreamLayer, kFruitLayer})},
                   {kCake2Both, with(two, {kCreamLayer, kCreamLayer, kFruitLayer})},
                   {kCake3Both, with(three, {kCreamLayer, kCreamLayer, kCreamLayer, kFruitLayer})}},
        .resetSound = "PICK 3_COMMON.mp3",
    });
    add(Source{
        .identity = kBreadTray,
        .item = kGreenBread,
        .slot = {{833, 84}, 1, kBreadScale},
        .look = {"T46_Bread1.png", kBreadParts},
        .gives = {.onto = plate,
                  .layer = kSpongeLayer,
                  .excludes = {kCreamLayer, kFruitLayer},
                  .fit = Fit::Any,
                  .upTo = 3,
                  .stackRests = kSpongeRests,
                  .sound = kSoundAdd,
                  .entrance = kSpongeIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.18f, .stagger = 0.025f}),
    });
    add(Mixer{
        .identity = kCakeMachine,
        .item = kCreamMaker,
        .slot = {.at = {1024, 94}, .z = 12, .bar = Vec2{1047, 35}},
        .look = {.picture = "T46_CreamMaker1.png", .dress = dressCreamMaker},
        .hintTime = kHintHalfTime,
        .batch = kCreamPortions,
        .gives = {.onto = plate,
                  .layer = kCreamLayer,
                  .needs = {kSpongeLayer},
                  .perLayer = kSpongeLayer,
                  .sound = kSoundCream,
                  .entrance = kCreamIn,
                  .onArrive = hopUnderCream},
        .sound = "ICE CREAM MACHINE_TRUCK 8.mp3",
        .onStart = whip,
        .onPortions = showCream,
    });
    add(Topping{
        .identity = kFruitBowl,
        .item = kFruit,
        .slot = {{777, 217}, 9, kFruitScale},
        .look = {"T46_Fruit1.png", kFruitBowlParts},
        .gives = {.onto = plate,
                  .layer = kFruitLayer,
                  .needs = {kSpongeLayer},
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .entrance = kFruitIn,
                  .onArrive = crownCake},
        .onGive = anim::hopAllButStill({.height = 35, .seconds = 0.18f, .stagger = 0.004f}),
    });
}

// The pot ladles soup into every empty bowl by itself, at the start and after each serve; a tap on any bowl serves
// the first full one, and soup is never thrown away.
void T46_Beavertails::setupSoup() {
    addScenery("T46_SoupTop.png", kSoupTopAt, kWorktopZ);
    auto& bowls = add(Containers{
        .firstIdentity = kSoupBowls,
        .capacityOf = kSoupPot,
        // Each bowl's bar stands low over its left side while the ladle fills it.
        .slots = {{.at = {863, 328}, .z = 9, .scale = kBackBowlScale, .bar = Vec2{849, 297}},
                  {.at = {925, 257}, .z = 9, .scale = kMiddleBowlScale, .bar = Vec2{912, 223}},
                  {.at = {1029, 236}, .z = 9, .bar = Vec2{1012, 196}}},
        .look = {.picture = "T46_SoupBowl1.png", .parts = kSoupBowlParts},
        .dishes = {{kSoup, {kSoupLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 7_COMMON.mp3",
    });
    add(Machine{
        .identity = kSoupPotSlot,
        .item = kSoupPot,
        .slot = {.at = {994, 337}, .z = 5},
        .look = {.picture = "T46_SoupPot1.png", .dress = dressSoupPot},
        .startsBy = StartsBy::Itself,
        .timerPerSlot = true,
        // A bowl is full to its ready bell alone.
        .gives = {.onto = bowls, .layer = kSoupLayer, .onArrive = garnishBowl},
        // The ladle pours into each bowl from a tenth of its filling for seven tenths of it.
        .sound = "DRINK POUR_TRUCK 1.mp3",
        .soundAt = {.share = 0.1f},
        .soundShare = 0.7f,
        .soundFor = SoundFor::Container,
        .onStart = ladle,
        .onPour = fillBowl,
        .onFinish = anim::restMachine,
    });
}

// Dough goes into the first free oven; a baked tail goes onto the first empty plate, where marshmallow and banana go
// on in either order, each once; the second shows its smaller set.
void T46_Beavertails::setupBeavertails() {
    addScenery("T46_TailTop.png", kTailTopAt, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kTailPlates,
        .capacityOf = kTailPlate,
        .slots = {{{465, 180}, 9}, {{479, 262}, 8, kMiddleTailPlateScale}, {{486, 333}, 7, kBackTailPlateScale}},
        .look = {.picture = "T46_TailPlate1.png", .parts = kTailPlateParts},
        .dishes = {{kTail, {kTailLayer}},
                   {kTailMarshmallow, {kTailLayer, kMarshmallowLayer}},
                   {kTailBanana, {kTailLayer, kBananaLayer}},
                   {kTailBoth, {kTailLayer, kMarshmallowLayer, kBananaLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    auto& ovens = add(Cookers{
        .firstIdentity = kOvens,
        .item = kOven,
        .slots = {{.at = {459, 55}, .z = 1, .bar = Vec2{428, 93}},
                  {.at = {591, 55}, .z = 1, .bar = Vec2{552, 93}},
                  {.at = {715, 55}, .z = 1, .bar = Vec2{678, 93}}},
        .look = {"T46_Oven1.png", kOvenParts, dressOven},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kTailLayer, .sound = kSoundAdd, .entrance = kTailIn},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bake,
        .onReady = restOven,
        // A tail left in the oven darkens over the second half of its burning time.
        .onBurning = anim::scorchHalf,
        .onReset = restOven,
    });
    add(Source{
        .identity = kDoughTray,
        .item = kTailDough,
        .slot = {{618, 181}, 11},
        .look = {"T46_Dough1.png", kDoughParts},
        .gives = {.onto = ovens, .sound = "OVEN DOOR_TRUCK 2.mp3"},
        .onGive = shapeDough,
    });
    add(Topping{
        .identity = kMarshmallowBowl,
        .item = kMarshmallow,
        .slot = {{619, 270}, 10},
        .look = {"T46_Marshmallow1.png", {{"T46_Marshmallow%d.png", 2, 9}}},
        .gives = {.onto = plates,
                  .layer = kMarshmallowLayer,
                  .needs = {kTailLayer},
                  .sound = kSoundCream,
                  .entrance = kToppingIn,
                  .onArrive = toppingOn(kMarshmallowLayer, kBananaLayer)},
        .onGive = anim::hopParts({.height = 35, .seconds = 0.18f, .stagger = 0.014f}),
    });
    add(Topping{
        .identity = kBananaBowl,
        .item = kBanana,
        .slot = {{614, 351}, 9},
        .look = {"T46_Banana1.png", {{"T46_Banana%d.png", 2, 5}}},
        .gives = {.onto = plates,
                  .layer = kBananaLayer,
                  .needs = {kTailLayer},
                  .sound = kSoundCream,
                  .entrance = kToppingIn,
                  .onArrive = toppingOn(kBananaLayer, kMarshmallowLayer)},
        .onGive = anim::hopParts({.height = 35, .seconds = 0.18f, .stagger = 0.032f}),
    });
}
