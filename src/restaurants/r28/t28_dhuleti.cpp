#include "restaurants/r28/t28_dhuleti.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r28/t28_cfg.h"
#include "restaurants/r28/t28_looks.h"
#include "widgets/kitchen_utils.h"

using namespace engine;
using namespace r28;

namespace {

enum Identity : int {
    kCucumberBowl = 4,
    kGattaBowl = 5,
    kKhichdiPot = 6,
    kKhichdiPlates = 7,
    kDough = 10,
    kCurdPot = 11,
    kChillyBowl = 12,
    kDalStorage = 13,
    kDalPot = 14,
    kTawas = 15,
    kTheplaPlates = 18,
    kDalBowls = 21,
    kKadai = 24,
    kRabdiPot = 25,
    kMalpuaPlates = 26,
    kThandaiJug = 29,
    kGlasses = 30,
    kRoseBowl = 33,
};

// The first lesson brings a thepla to place 2, then a thandai to place 3.
constexpr int kTheplaPlace = 2;
constexpr int kThandaiPlace = 3;
// The lesson points at the rim of a glass, half its height above its middle.
constexpr Vec2 kGlassRim{0, 43};
// Each family stands on a worktop of its own, which lies on the counter under its stations.
constexpr int kWorktopZ = 1;
constexpr float kRing = 0.7f;
// The dough and the rabdi fill the shelf between their neighbours, and the dal storage the gap between two columns.
constexpr float kShelfScale = 1.2f;
constexpr float kDalStorageScale = 1.15f;
// The front shelf's stations stand by points low on their pictures, so that their feet stay on the screen: the
// dough, the rabdi, the dal pot over its stove, and the thandai maker on its stand.
constexpr Vec2 kDoughStand{0.5, 0.35};
constexpr Vec2 kRabdiStand{0.5, 0.32};
constexpr Vec2 kDalMakerStand{0.5, 0.22};
constexpr Vec2 kThandaiStandStand{0.5, 0.3};
constexpr Vec2 kThandaiMakerStand{0.5, 0.02};
// The dal bowls stand on the storage's canvas, each drawn in its own place over the storage's middle.
constexpr Vec2 kDalBowlsOnStorage{55, 42};
// The rose bowl holds seventeen petals, the last three of them on top of the rest.
constexpr int kLastPetal = 18;
constexpr int kTopPetals = 3;

KitchenStyle describeKitchen() {
    return {.truck = r28::kTruck,
            .tapOrder = {kGlasses, kRoseBowl, kKhichdiPlates, kGattaBowl, kCucumberBowl, kKhichdiPot, kTheplaPlates,
                         kDough, kTawas, kDalStorage, kDalPot, kChillyBowl, kCurdPot, kMalpuaPlates, kKadai, kRabdiPot},
            .presented = {kRoseBowl, kCucumberBowl, kGattaBowl, kKhichdiPot, kRabdiPot, kKadai, kCurdPot, kChillyBowl,
                          kDalPot},
            .tutorials = {{kThepla,
                           {{.tap = kDough,
                             .scale = kRing,
                             .seat = kTheplaPlace,
                             .bubble = kTheplaPlace,
                             .text = phrase("Customer wants a Thepla. Let's get cooking!")},
                            {.wait = kTawas, .scale = kRing, .ring = false},
                            {.tap = kTawas, .scale = kRing},
                            {.tap = kTheplaPlates, .scale = kRing, .bubble = kTheplaPlace},
                            {.tap = kGlasses,
                             .scale = kRing,
                             .offset = kGlassRim,
                             .seat = kThandaiPlace,
                             .bubble = kThandaiPlace,
                             .text = phrase("Customer wants a Thandai!")}}}},
            .burnBar = kCookingRim,
            .barsHiddenDuringHint = true,
            .counter = {.stationsOnWorktops = true}};
}

// A plate that takes a thepla, khichdi or rabdi squashes tall, then wide, then back to its size, 0.1 s each; the
// other toppings give it the usual bounce.
const Hook kPlateSquash = anim::landingSquash(0.1f);

// A dal bowl that the pot has filled hops up onto the storage, which squashes under it.
void fillDalBowl(Station& bowl) {
    anim::arrive(kDalBowlIn)(bowl);
    TapEffect(bowl.kitchen().station(kDalStorage));
}

}  // namespace

T28_Dhuleti::T28_Dhuleti() : Kitchen(describeKitchen()) {}

void T28_Dhuleti::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kMalpua)) setupMalpua();
    if (isUnlocked(kKhichdiCucumber)) setupKhichdi();
    if (isUnlocked(kThandai)) setupThandai();
    if (isUnlocked(kThepla)) setupThepla();
}

// A tap on the kadai fries malpua for every free plate, and starts it even when none is free: that batch is lost.
// Rabdi goes only on malpua.
void T28_Dhuleti::setupMalpua() {
    addScenery("T28_MalpuaTop.png", kMalpuaTopAt, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kMalpuaPlates,
        .capacityOf = kMalpuaKadai,
        .slots = {{{885, 157}, 9}, {{849, 252}, 8, 0.9f}, {{817, 334}, 7, 0.8f}},
        .look = {.picture = "T28_MalpuaPlate1.png", .parts = kMalpuaPlateParts},
        .dishes = {{kMalpua, {kMalpuaLayer}}, {kMalpuaRabdi, {kMalpuaLayer, kRabdiLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
    });
    add(Machine{
        .identity = kKadai,
        .item = kMalpuaKadai,
        .slot = {.at = {895, 53}, .z = 11, .bar = Vec2{833, 90}},
        .look = {.picture = "T28_Kadai1.png", .parts = kKadaiParts, .dress = dressKadai},
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kMalpuaLayer, .entrance = kMalpuaIn},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fryMalpua,
        .onFinish = restKadai,
    });
    add(Topping{
        .identity = kRabdiPot,
        .item = kRabdi,
        .slot = {{735, 33}, 1, kShelfScale},
        .look = {"T28_Rabdi1.png", kRabdiParts, dressRabdi, kRabdiStand},
        .gives = {.onto = plates,
                  .layer = kRabdiLayer,
                  .needs = {kMalpuaLayer},
                  .sound = kSoundAdd,
                  .entrance = kRabdiIn,
                  .onArrive = kPlateSquash},
    });
}

// The pan cooks for every free plate at a tap, even when none is free, and never burns. Khichdi alone is no dish: it
// goes out with cucumber or with gatta, never both.
void T28_Dhuleti::setupKhichdi() {
    addScenery("T28_KhichdiTop.png", kKhichdiTopAt, kWorktopZ);
    const Layers khichdi{kKhichdiLayer};
    auto& plates = add(Containers{
        .firstIdentity = kKhichdiPlates,
        .capacityOf = kKhichdiPan,
        .slots = {{{253, 157}, 9}, {{287, 255}, 8, 0.9f}, {{320, 342}, 7, 0.8f}},
        .look = {.picture = "T28_KhichdiPlate1.png", .parts = kKhichdiPlateParts},
        .dishes = {{kKhichdiCucumber, {kKhichdiLayer, kCucumberLayer}}, {kKhichdiGatta, {kKhichdiLayer, kGattaLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = garnishKhichdi,
    });
    // The stove stands under the pan's middle, as the pan's handles reach wider than its burners.
    addScenery("T28_Stove.png", {157, 38}, 10);
    add(Machine{
        .identity = kKhichdiPot,
        .item = kKhichdiPan,
        .slot = {.at = {157, 66}, .z = 10, .bar = Vec2{75, 95}},
        .look = {.picture = "T28_KhichdiPan1.png", .parts = kKhichdiPanParts, .dress = dressKhichdiPan},
        .hintTime = kHintHalfTime,
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kKhichdiLayer, .entrance = kKhichdiIn, .onArrive = kPlateSquash},
        .sound = "IMPACK FRY_TRUCK 2.mp3",
        .onStart = cookKhichdi,
        .onFinish = anim::restMachine,
    });
    add(Topping{
        .identity = kGattaBowl,
        .item = kGatta,
        .slot = {{178, 306}, 6},
        .look = {"T28_Gatta1.png", {{"T28_Gatta%d.png", 2, 8}}},
        .gives = {.onto = plates,
                  .layer = kGattaLayer,
                  .needs = khichdi,
                  .excludes = {kCucumberLayer},
                  .sound = kSoundCream,
                  .entrance = kGarnishIn},
        .onGive = anim::hopParts({.height = 40, .seconds = 0.18f, .stagger = 0.033f}),
    });
    add(Topping{
        .identity = kCucumberBowl,
        .item = kCucumber,
        .slot = {{113, 193}, 6},
        .look = {"T28_Cucumber1.png", {{"T28_Cucumber%d.png", 2, 8}}},
        .gives = {.onto = plates,
                  .layer = kCucumberLayer,
                  .needs = khichdi,
                  .excludes = {kGattaLayer},
                  .sound = kSoundCream,
                  .entrance = kGarnishIn},
        .onGive = anim::hopParts({.height = 40, .seconds = 0.18f, .stagger = 0.018f}),
    });
}

// The jug makes thandai by itself for every empty glass, and again whenever a glass is emptied: it stirs the pot and
// pours back into it where it stands, and an empty glass is not drawn until it comes in full as the run ends. Each
// glass stands by a point of its foot, about which it springs up. Petals go only on thandai, and a glass can be thrown
// away like any dish.
void T28_Dhuleti::setupThandai() {
    addScenery("T28_ThandaiTop.png", kThandaiTopAt, kWorktopZ);
    addScenery("T28_ThandaiStand.png", {1076, 18}, 9).setAnchor(kThandaiStandStand);
    auto& glasses = add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kThandaiMaker,
                .slots = {{{1077, 138}, 9}, {{988, 155}, 8}, {{1033, 225}, 7, 0.95f}},
                .look = {.picture = "T28_ThandaiGlass1.png", .parts = kGlassParts, .anchor = kGlassFoot},
                .hiddenWhenEmpty = true,
                .dishes = {{kThandai, {kThandaiLayer}}, {kThandaiRose, {kThandaiLayer, kRoseLayer}}},
                .servesFirstReady = false,
                .resetSound = "PICK 4_COMMON.mp3",
            },
        .jug =
            {
                .identity = kThandaiJug,
                .item = kThandaiMaker,
                .slot = {.at = {1076, 18}, .z = 11, .bar = Vec2{1005, 95}},
                .look = {.picture = "T28_ThandaiMaker1.png",
                         .parts = kThandaiMakerParts,
                         .dress = dressThandaiMaker,
                         .anchor = kThandaiMakerStand},
                .startsBy = StartsBy::Itself,
                .gives = {.layer = kThandaiLayer, .onArrive = settleGlass},
                .onStart = pourThandai,
                .onFinish = restThandaiMaker,
            },
    });
    add(Topping{
        .identity = kRoseBowl,
        .item = kRosePetals,
        .slot = {{940, 338}, 6},
        .look = {"T28_RosePetals1.png", {{"T28_RosePetals%d.png", 2, kLastPetal}}},
        .gives = {.onto = glasses,
                  .layer = kRoseLayer,
                  .needs = {kThandaiLayer},
                  .sound = kSoundAdd,
                  .entrance = kPetalsIn,
                  .onArrive = dropPetals},
        // The three petals on top hop one after another as a handful is taken; the fourteen under them lie still.
        .onGive =
            [](Station& bowl) {
                const Parts petals = bowl.parts();
                anim::hop({petals.end() - kTopPetals, petals.end()},
                          {.height = 25, .seconds = 0.18f, .stagger = 0.015f});
            },
        // All its petals, those under the top ones too, hop though no glass holds thandai to take them.
        .onRefuse = anim::hopParts({.height = 20, .seconds = 0.1f, .wait = 0.05f, .stagger = 0.05f}),
    });
}

// Dough onto the first free tawa, a cooked thepla onto an empty plate. Dal comes from the bowls that the pot fills,
// one bowl a helping; chilly goes on any thepla, and curd only on one that has dal or chilly already.
void T28_Dhuleti::setupThepla() {
    addScenery("T28_TheplaTop.png", kTheplaTopAt, kWorktopZ);
    const Layers thepla{kTheplaLayer};
    auto& plates = add(Containers{
        .firstIdentity = kTheplaPlates,
        .capacityOf = kTheplaPlate,
        .slots = {{{576, 165}, 9}, {{575, 258}, 8, 0.9f}, {{576, 342}, 7, 0.8f}},
        .look = {.picture = "T28_TheplaPlate1.png", .parts = kTheplaPlateParts},
        .dishes = {{kThepla, thepla},
                   {kTheplaDal, {kTheplaLayer, kDalLayer}},
                   {kTheplaChilly, {kTheplaLayer, kChillyLayer}},
                   {kTheplaChillyDal, {kTheplaLayer, kChillyLayer, kDalLayer}},
                   {kTheplaCurdDal, {kTheplaLayer, kDalLayer, kCurdLayer}},
                   {kTheplaCurdChilly, {kTheplaLayer, kChillyLayer, kCurdLayer}},
                   {kTheplaCombo, {kTheplaLayer, kChillyLayer, kDalLayer, kCurdLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = shadeCurd,
    });
    auto& tawas = add(Cookers{
        .firstIdentity = kTawas,
        .item = kTheplaTawa,
        .slots = {{.at = {417, 153}, .z = 9, .bar = Vec2{363, 170}},
                  {.at = {432, 248}, .z = 8, .scale = 0.9f, .bar = Vec2{381, 261}},
                  {.at = {446, 334}, .z = 7, .scale = 0.8f, .bar = Vec2{394, 348}}},
        .look = {"T28_Tawa1.png", kTawaParts, dressTawa},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates,
                  .layer = kTheplaLayer,
                  .sound = kSoundAdd,
                  .entrance = kTheplaIn,
                  .onArrive = kPlateSquash},
        .sound = "egg fry_mumbai truck.mp3",
        .soundAt = kOnceSettled,
        .onStart = cookThepla,
        // The thepla holds until three quarters of the burn time, as the burnt one has half come over it.
        .onBurning = [](Station& tawa, float seconds) { anim::scorchFrom(tawa, seconds, 0.75f); },
        // A griddle that comes back empty, its thepla plated or its burnt one thrown away, bounces.
        .onEmptied = [](Station& tawa) { TapEffect(&tawa); },
    });
    add(Source{
        .identity = kDough,
        .item = kTheplaRaw,
        .slot = {{368, 38}, 1, kShelfScale},
        .look = {"T28_Dough1.png", {{"T28_Dough%d.png", 2, 6}}, {}, kDoughStand},
        .gives = {tawas},
        // The first, third and fourth balls hop; the second and the one in front lie still.
        .onGive =
            [](Station& dough) {
                const Parts balls = dough.parts();
                anim::hop({balls[0], balls[2], balls[3]}, {.height = 35, .seconds = 0.18f, .stagger = 0.05f});
            },
    });
    // Curd goes on a thepla that has dal or chilly.
    // clang-format off
    addToppings(plates, {
        // identity, item, slot, look; layer, needs, excludes, sound, entrance, hop, needs any of
        {kCurdPot,    kCurd,   {{706, 336}, 9}, {"T28_Curd1.png", {{"T28_Curd%d.png", 2, 4}}},
         kCurdLayer,   thepla, {}, kSoundCream, kCurdIn,   anim::hopParts({.height = 15, .seconds = 0.18f, .stagger = 0.033f}),
         {kDalLayer, kChillyLayer}},
        {kChillyBowl, kChilly, {{722, 247}, 9}, {"T28_Chilly1.png", {{"T28_Chilly%d.png", 2, 6}}},
         kChillyLayer, thepla, {}, kSoundAdd,   kPiecesIn, anim::hopParts({.height = 35, .seconds = 0.18f, .stagger = 0.05f})},
    });
    // clang-format on
    if (!isUnlocked(kTheplaDal)) return;
    auto& bowls = add(Stock{
        .firstIdentity = kDalBowls,
        .capacityOf = kDalMaker,
        .slots = {{.at = kDalBowlsOnStorage, .z = 10, .picture = "T28_DalBowl1.png"},
                  {.at = kDalBowlsOnStorage, .z = 10, .picture = "T28_DalBowl2.png"},
                  {.at = kDalBowlsOnStorage, .z = 10, .picture = "T28_DalBowl3.png"}},
    });
    add(Topping{
        .identity = kDalStorage,
        .item = kDal,
        .slot = {{735, 146}, 9, kDalStorageScale},
        .look = {"T28_DalStorage1.png"},
        .gives = {.onto = plates, .layer = kDalLayer, .needs = thepla, .sound = kSoundAdd, .entrance = kDalIn},
        .spends = bowls,
        .holdsStock = true,
        .onGive = anim::hopHeld({.height = 35, .seconds = 0.18f, .stagger = 0.033f}),
    });
    addScenery("T28_DalStove.png", {529, 34}, 1);
    add(Machine{
        .identity = kDalPot,
        .item = kDalMaker,
        .slot = {.at = {529, 34}, .z = 12, .bar = Vec2{483, 70}},
        .look =
            {.picture = "T28_DalMaker1.png", .parts = kDalMakerParts, .dress = dressDalMaker, .anchor = kDalMakerStand},
        .runsWhenFull = true,
        .gives = {.onto = bowls, .onArrive = fillDalBowl},
        .sound = "CHOCOLATE BOIL_TRUCK 6.mp3",
        .onStart = boilDal,
        .onFinish = anim::restMachine,
    });
}
