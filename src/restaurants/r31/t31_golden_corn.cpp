#include "restaurants/r31/t31_golden_corn.h"

#include <array>

#include "restaurants/kit/animations.h"
#include "restaurants/r31/t31_cfg.h"
#include "restaurants/r31/t31_looks.h"

using namespace engine;
using namespace r31;

namespace {

enum Identity : int {
    kShakeMixer = 4,
    kGlasses = 5,
    kCreamBowl = 8,
    kBerryBowl = 9,
    kDoughTray = 10,
    kFryers = 11,
    kChocoPot = 14,
    kBerryCreamPot = 15,
    kDonutPlates = 16,
    kConeTray = 19,
    kStrawberryBasket = 20,
    kPotatoTray = 21,
    kCornBasket = 22,
    kConeGriller = 23,
    kStrawberryPan = 24,
    kNestPan = 25,
    kCornGrill = 26,
    kConeStorage = 27,
    kSauceStorage = 28,
    kNestStorage = 29,
    kCornStorage = 30,
    kMixPlate = 31,
    // The pieces that wait in each storage, three apiece.
    kConePieces = 32,
    kSaucePieces = 35,
    kNestPieces = 38,
    kCornPieces = 41,
};

constexpr int kFirstPlace = 0;
constexpr int kSecondPlace = 1;
constexpr int kLastPlace = 3;
// Each family stands on a worktop of its own, which lies on the counter under its stations.
constexpr int kWorktopZ = 1;
constexpr int kCookerZ = 8;
// The potato pan stands behind the plate's rim, the cone storage behind the plate and the sauce storage in front of
// the corn storage below it.
constexpr int kPotatoPanZ = 6;
constexpr int kStorageZ = 5;
constexpr int kConeStorageZ = 3;
constexpr int kSauceStorageZ = 6;
constexpr int kStoreZ = 1;
// The pieces are drawn on their storage's canvas, whose size they share.
constexpr Vec2 kStorageCanvas{110, 76};
// The lessons ring their stations at full size, the cooker that they wait for too.
constexpr float kRing = 1;
// The strawberry pan stands on the foot of its pot, beside the handle.
constexpr Vec2 kPanFoot{0.3, 0.15};
// The toppings' places, which hold a still life while their topping is locked.
constexpr Vec2 kCreamBowlAt{232, 188};
constexpr Vec2 kBerryBowlAt{284, 317};
constexpr Vec2 kChocoPotAt{845, 320};
constexpr Vec2 kBerryCreamPotAt{893, 192};
// The glasses stand and squash on their foot, a little off their middle.
constexpr Vec2 kGlassFoot{0.6, 0.15};
// The shake glass stands on a tall foot: the hand points a little above its middle.
constexpr Vec2 kGlassRaised{0, 20};

KitchenStyle describeKitchen() {
    return {
        .truck = r31::kTruck,
        .tapOrder = {kCreamBowl,     kBerryBowl,   kGlasses,    kDonutPlates,      kChocoPot,    kBerryCreamPot,
                     kDoughTray,     kFryers,      kMixPlate,   kConeStorage,      kNestStorage, kSauceStorage,
                     kCornStorage,   kConeTray,    kPotatoTray, kStrawberryBasket, kCornBasket,  kNestPan,
                     kStrawberryPan, kConeGriller, kCornGrill},
        .presented = {kDoughTray, kChocoPot, kBerryCreamPot, kConeTray, kPotatoTray, kStrawberryBasket, kCornBasket},
        .tutorials = {{kGoldenCorn,
                       {{.tap = kCornBasket,
                         .scale = kRing,
                         .seat = kFirstPlace,
                         .bubble = kFirstPlace,
                         .text = phrase("Customer wants Golden Corn. Let's get cooking!")},
                        {.wait = kCornGrill, .scale = kRing},
                        {.tap = kCornGrill, .scale = kRing, .bubble = kFirstPlace},
                        {.tap = kCornStorage, .scale = kRing, .bubble = kFirstPlace},
                        {.tap = kMixPlate, .scale = kRing, .bubble = kFirstPlace},
                        {.tap = kGlasses,
                         .scale = kRing,
                         .offset = kGlassRaised,
                         .seat = kSecondPlace,
                         .bubble = kSecondPlace}}},
                      {kDonut,
                       {{.tap = kDoughTray,
                         .scale = kRing,
                         .seat = kLastPlace,
                         .bubble = kLastPlace,
                         .text = phrase("Customer wants a Donut. Let's get cooking!")},
                        {.wait = kFryers, .scale = kRing},
                        {.tap = kFryers, .scale = kRing, .bubble = kLastPlace},
                        {.tap = kDonutPlates, .scale = kRing, .bubble = kLastPlace}}}},
        .throwReportDelay = 0.2f,
        .burnBar = kCookingRim,
        .counter = {.stationsOnWorktops = true}};
}

// The four foods of the mix plate, built once the restaurant's looks are.
const std::array<MixLine, 4>& mixLines() {
    static const std::array<MixLine, 4> lines{{
        {.store = kConeTray,
         .cooker = kConeGriller,
         .storage = kConeStorage,
         .pieces = kConePieces,
         .food = kConeRaw,
         .machine = kRollGriller,
         .layer = kRollLayer,
         .storeAt = {445, 38},
         .cookerAt = {500, 142},
         .barAt = {461, 119},
         .storageAt = {411, 345},
         .cookerZ = kCookerZ,
         .storageZ = kConeStorageZ,
         .storePicture = "T31_ConeRaw1.png",
         .heapPictures = "T31_ConeRaw%d.png",
         .heapPieces = 17,
         .cookerPicture = "T31_ConeGriller1.png",
         .cookerParts = kConeGrillerParts,
         .dress = dressGriller,
         .basePicture = kGrillerBase,
         .storagePicture = "T31_ConeStorage1.png",
         .piecePictures = {"T31_ConeStorage2.png", "T31_ConeStorage3.png", "T31_ConeStorage4.png"},
         .pieceSpots = {{{29, 48}, {77, 48}, {53, 28}}},
         .restPicture = kRestBoard,
         .sound = "FIRE BBQ_TRUCK 20.mp3",
         .onStart = grillCone,
         .entrance = kRollChipsIn,
         .onPlate = kRollOn,
         .hopStagger = 0.005f},
        {.store = kPotatoTray,
         .cooker = kNestPan,
         .storage = kNestStorage,
         .pieces = kNestPieces,
         .food = kPotatoRaw,
         .machine = kPotatoPan,
         .layer = kNestLayer,
         .storeAt = {320, 42},
         .cookerAt = {354, 137},
         .barAt = {314, 126},
         .storageAt = {395, 251},
         .cookerZ = kPotatoPanZ,
         .storageZ = kStorageZ,
         .storePicture = "T31_PotatoRaw1.png",
         .heapPictures = "T31_PotatoRaw%d.png",
         .heapPieces = 3,
         .cookerPicture = "T31_PotatoPan1.png",
         .cookerParts = kPotatoPanParts,
         .dress = dressPotatoPan,
         .storagePicture = "T31_NestStorage1.png",
         .piecePictures = {"T31_NestStorage2.png", "T31_NestStorage3.png", "T31_NestStorage4.png"},
         .pieceSpots = {{{29, 46}, {79, 46}, {55, 30}}},
         .restPicture = kRestCloth,
         .sound = "PAN SOFT FRY_TRUCK 4.mp3",
         .onStart = fryNest,
         .entrance = kNestStrandsIn,
         .onPlate = kNestOn,
         .hopStagger = 0.04f},
        {.store = kCornBasket,
         .cooker = kCornGrill,
         .storage = kCornStorage,
         .pieces = kCornPieces,
         .food = kCornRaw,
         .machine = kCornGriller,
         .layer = kCornLayer,
         .storeAt = {584, 45},
         .cookerAt = {630, 142},
         .barAt = {599, 126},
         .storageAt = {727, 334},
         .cookerZ = kCookerZ,
         .storageZ = kStorageZ,
         .storePicture = "T31_CornRaw1.png",
         .heapPictures = "T31_CornRaw%d.png",
         .heapPieces = 5,
         .cookerPicture = "T31_CornGriller1.png",
         .cookerParts = kCornGrillerParts,
         .dress = dressGriller,
         .basePicture = kGrillerBase,
         .storagePicture = "T31_CornStorage1.png",
         .piecePictures = {"T31_CornStorage2.png", "T31_CornStorage3.png", "T31_CornStorage4.png"},
         .pieceSpots = {{{51, 52}, {51, 38}, {51, 24}}},
         .restPicture = kRestBoard,
         .sound = "FIRE BBQ_TRUCK 20.mp3",
         .onStart = grillCorn,
         .entrance = kCornIn,
         .onPlate = kCornOn,
         .hopStagger = 0.025f},
        {.store = kStrawberryBasket,
         .cooker = kStrawberryPan,
         .storage = kSauceStorage,
         .pieces = kSaucePieces,
         .food = kStrawberryRaw,
         .machine = kBoiler,
         .layer = kSauceLayer,
         .storeAt = {718, 49},
         .cookerAt = {735, 114},
         .barAt = {772, 124},
         .storageAt = {743, 249},
         .cookerZ = kCookerZ,
         .storageZ = kSauceStorageZ,
         .storePicture = "T31_StrRaw1.png",
         .heapPictures = "T31_StrRaw%d.png",
         .heapPieces = 18,
         .cookerPicture = "T31_StrPan1.png",
         .cookerParts = kStrawberryPanParts,
         .dress = dressStrawberryPan,
         .cookerAnchor = kPanFoot,
         .storagePicture = "T31_SauceStorage1.png",
         .piecePictures = {"T31_SauceStorage2.png", "T31_SauceStorage3.png", "T31_SauceStorage4.png"},
         .pieceSpots = {{{27, 44}, {81, 44}, {55, 28}}},
         .restPicture = kRestJar,
         .sound = "SOUP BOIL_TRUCK 13.mp3",
         .soundAt = {.share = 0.05f},  // Once the strawberries are in the pan, for a whole cook time.
         .soundShare = 1,
         .onStart = simmerSauce,
         .entrance = kSauceIn,
         .hopStagger = 0.008f},
    }};
    return lines;
}

}  // namespace

T31_GoldenCorn::T31_GoldenCorn() : Kitchen(describeKitchen()) {}

void T31_GoldenCorn::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kMousse)) setupShake();
    if (isUnlocked(kDonut)) setupDonut();
    if (isUnlocked(kGoldenCorn)) setupMixPlate();
}

// The mixer runs by itself whenever a glass is empty, and fills every empty glass at the end of a run, also one that
// was served while it ran; cream and blueberries go only on a shake, and a glass is never thrown away.
void T31_GoldenCorn::setupShake() {
    addScenery("T31_ShakeTop.png", kShakeTopAt, kWorktopZ);
    restWhileLocked(*this, kShakeCream, kRestCloth, kCreamBowlAt, kStorageZ);
    restWhileLocked(*this, kBlueberry, kRestBoard, kBerryBowlAt, kStorageZ);
    const Layers shake{kShakeLayer};
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kMixer,
        .slots = {{{103, 151}, 5}, {{151, 239}, 4, 0.9f}, {{197, 322}, 3, 0.8f}},
        .look = {.picture = "T31_Glass1.png", .parts = kGlassParts, .anchor = kGlassFoot},
        .dishes = {{kMousse, shake},
                   {kMousseCream, {kShakeLayer, kCreamLayer}},
                   {kMousseBerry, {kShakeLayer, kBerryLayer}},
                   {kMousseCreamBerry, {kShakeLayer, kCreamLayer, kBerryLayer}}},
        .throwable = false,
        .resetSound = "PICK 4_COMMON.mp3",
        .onArrive = kLandingSquash,
    });
    add(Machine{
        .identity = kShakeMixer,
        .item = kMixer,
        .slot = {.at = {189, 10}, .z = 8, .bar = Vec2{119, 39}},
        .look = {.picture = "T31_Mixer1.png", .parts = kMixerParts, .anchor = kMixerStand},
        .startsBy = StartsBy::Itself,
        .hintTime = kHintHalfTime,
        .gives = {.onto = glasses, .layer = kShakeLayer, .entrance = kShakeIn},
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .onStart = mixShake,
        .onFinish = anim::restMachine,
    });
    add(Topping{
        .identity = kCreamBowl,
        .item = kShakeCream,
        .slot = {kCreamBowlAt, 4},
        .look = {"T31_Cream1.png", {{"T31_Cream%d.png", 2, 3}}},
        .gives = {.onto = glasses, .layer = kCreamLayer, .needs = shake, .sound = kSoundAdd, .entrance = kCreamIn},
        .onGive = anim::hopParts({.height = 30, .seconds = 0.2f, .stagger = 0.08f}),
    });
    add(Topping{
        .identity = kBerryBowl,
        .item = kBlueberry,
        .slot = {kBerryBowlAt, 4},
        .look = {"T31_Berry1.png", {{"T31_Berry%d.png", 2, 22}}},
        .gives = {.onto = glasses, .layer = kBerryLayer, .needs = shake, .sound = kSoundAdd, .entrance = kBerriesIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.18f, .stagger = 0.006f}),
    });
}

// Dough into the first free basket of the fryer, a fried donut onto an empty plate; berry cream and chocolate syrup
// go only on a donut.
void T31_GoldenCorn::setupDonut() {
    addScenery("T31_DonutTop.png", kDonutTopAt, kWorktopZ);
    restWhileLocked(*this, kChocoSyrup, kRestJar, kChocoPotAt, kStorageZ);
    restWhileLocked(*this, kBerryCream, kRestCloth, kBerryCreamPotAt, kStorageZ);
    const Layers donut{kDonutLayer};
    auto& plates = add(Containers{
        .firstIdentity = kDonutPlates,
        .capacityOf = kDonutPlate,
        .slots = {{{1032, 174}, 6}, {{985, 258}, 5, 0.9f}, {{942, 334}, 4, 0.8f}},
        .look = {.picture = "T31_DonutPlate1.png", .parts = kDonutPlateParts},
        .dishes = {{kDonut, donut},
                   {kDonutBerryCream, {kDonutLayer, kBerryCreamLayer}},
                   {kDonutChoco, {kDonutLayer, kChocoLayer}},
                   {kDonutCreamChoco, {kDonutLayer, kChocoLayer, kBerryCreamLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        // A donut plate squashes in any case, even while it moves already.
        .onArrive = anim::landingSquash(0.15f, false),
    });
    addFryerBody(*this);
    auto& fryers = add(Cookers{
        .firstIdentity = kFryers,
        .item = kFryer,
        // The baskets' bars are drawn at four fifths of their size, as the baskets stand close together.
        .slots = {{.at = {945, 58}, .z = 10, .bar = Vec2{934, 28}, .barScale = 0.8f},
                  {.at = {1011, 62}, .z = 9, .bar = Vec2{1004, 28}, .barScale = 0.8f},
                  {.at = {1081, 63}, .z = 8, .bar = Vec2{1069, 28}, .barScale = 0.8f}},
        .look = {.picture = "T31_Basket1.png",
                 .parts = kBasketParts,
                 .dress = dressBasket,
                 .lock = {.picture = "T31_BasketLock%d.png", .at = {{1020, 48}}, .z = {8}}},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kDonutLayer, .sound = kSoundAdd, .entrance = kDonutIn},
        .sound = "PAN SOFT FRY_TRUCK 4.mp3",
        .onStart = fryDonut,
        .onBurning = burnDonut,
    });
    addFryerFront(*this);
    add(Source{
        .identity = kDoughTray,
        .item = kDonutRaw,
        .slot = {{835, 52}, kStoreZ},
        .look = {"T31_Dough1.png", {{"T31_Dough%d.png", 2, 3}}},
        .gives = {fryers},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.02f}),
    });
    add(Topping{
        .identity = kChocoPot,
        .item = kChocoSyrup,
        .slot = {kChocoPotAt, 5},
        .look = {"T31_Choco1.png", {{"T31_Choco%d.png", 2, 3}}},
        .gives = {.onto = plates, .layer = kChocoLayer, .needs = donut, .sound = kSoundCream, .entrance = kSyrupIn},
        .onGive = anim::hopParts({.height = 30, .seconds = 0.2f, .stagger = 0.022f}),
    });
    add(Topping{
        .identity = kBerryCreamPot,
        .item = kBerryCream,
        .slot = {kBerryCreamPotAt, 5},
        .look = {"T31_BerryCream1.png", {{"T31_BerryCream%d.png", 2, 22}}},
        .gives =
            {.onto = plates, .layer = kBerryCreamLayer, .needs = donut, .sound = kSoundAdd, .entrance = kBerryCreamIn},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = 0.008f}),
    });
}

// Each of the four foods goes from its store onto its cooker, from the cooker into its storage of three pieces, and
// from the storage onto the one mix plate, which takes any choice of them, each once.
void T31_GoldenCorn::setupMixPlate() {
    addScenery("T31_MixTop.png", kMixTopAt, kWorktopZ);
    auto& plate = add(Containers{
        .firstIdentity = kMixPlate,
        .slots = {{{569, 297}, 9}},
        .look = {.picture = "T31_MixPlate1.png", .parts = kMixPlateParts},
        .dishes = {{kCreamRoll, {kRollLayer}},
                   {kGoldenCorn, {kCornLayer}},
                   {kPotatoNest, {kNestLayer}},
                   {kStrawberrySauce, {kSauceLayer}},
                   {kRollCorn, {kRollLayer, kCornLayer}},
                   {kSauceCorn, {kSauceLayer, kCornLayer}},
                   {kSauceNest, {kSauceLayer, kNestLayer}},
                   {kSauceRoll, {kSauceLayer, kRollLayer}},
                   {kNestCorn, {kNestLayer, kCornLayer}},
                   {kRollNest, {kRollLayer, kNestLayer}},
                   {kSauceRollCorn, {kSauceLayer, kRollLayer, kCornLayer}},
                   {kNestSauceRoll, {kNestLayer, kSauceLayer, kRollLayer}},
                   {kNestRollCorn, {kNestLayer, kRollLayer, kCornLayer}},
                   {kSauceNestCorn, {kSauceLayer, kNestLayer, kCornLayer}},
                   {kComboDish, {kNestLayer, kSauceLayer, kRollLayer, kCornLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = kMixPlateSquash,
    });
    for (const MixLine& line : mixLines()) addMixLine(plate, line);
}

// One food of the mix plate: its store, its cooker, the storage of three pieces that the cooker fills from the first
// free place and the storage's tap that puts its last piece on the plate.
void T31_GoldenCorn::addMixLine(GroupRef plate, const MixLine& line) {
    restWhileLocked(*this, line.food, line.restPicture, line.storageAt, line.storageZ);
    // Each piece covers the storage's canvas and stands by its own spot on it, so that it rocks and grows in place.
    const auto piece = [&line](size_t index) {
        const Vec2 spot = line.pieceSpots[index];
        return Slot{.at = spot,
                    .z = kStorageZ,
                    .picture = line.piecePictures[index],
                    .anchor = Vec2{spot.x / kStorageCanvas.x, spot.y / kStorageCanvas.y}};
    };
    auto& pieces = add(Stock{
        .firstIdentity = line.pieces,
        .slots = {piece(0), piece(1), piece(2)},
    });
    add(Topping{
        .identity = line.storage,
        .item = line.food,
        .slot = {line.storageAt, line.storageZ},
        .look = {line.storagePicture},
        .gives = {.onto = plate,
                  .layer = line.layer,
                  .fit = Fit::Any,
                  .sound = line.layer == kSauceLayer ? kSoundCream : kSoundAdd,
                  .entrance = line.entrance,
                  .onArrive = line.onPlate},
        .spends = pieces,
        .holdsStock = true,
        .spendsHighestFirst = true,
        .onGive = anim::hopHeld({.height = 25, .seconds = 0.2f, .stagger = 0.025f}),
    });
    if (line.basePicture) lightCoals(addScenery(line.basePicture, line.cookerAt, line.cookerZ));
    // Cone and corn rise into their storage and settle; the sauce and the nest rock in.
    const bool rocks = line.layer == kSauceLayer || line.layer == kNestLayer;
    auto& cooker = add(Cookers{
        .firstIdentity = line.cooker,
        .item = line.machine,
        .slots = {{.at = line.cookerAt, .z = line.cookerZ, .bar = line.barAt}},
        .look = {line.cookerPicture, line.cookerParts, line.dress, line.cookerAnchor},
        .hintTime = kHintHalfTime,
        .gives = {.onto = pieces,
                  .sound = kSoundAdd,
                  .onArrive = anim::arriveOnHolder(rocks ? kRockingPieceIn : kPieceIn)},
        .sound = line.sound,
        .soundAt = line.soundAt,
        .soundShare = line.soundShare,
        .onStart = line.onStart,
        .onBurning = scorchStill,
    });
    add(Source{
        .identity = line.store,
        .item = line.food,
        .slot = {line.storeAt, kStoreZ},
        .look = {line.storePicture, {{line.heapPictures, 2, 1 + line.heapPieces}}},
        .gives = {cooker},
        .onGive = anim::hopParts({.height = 25, .seconds = 0.2f, .stagger = line.hopStagger}),
    });
}
