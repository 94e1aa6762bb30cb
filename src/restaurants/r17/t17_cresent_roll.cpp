#include "restaurants/r17/t17_cresent_roll.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r17/t17_cfg.h"
#include "restaurants/r17/t17_looks.h"

using namespace engine;
using namespace r17;

namespace {

enum Identity : int {
    kDough = 4,
    kCoffeePot,
    kKiwiBox,
    kCreamBowl,
    kEggBox,
    kOvens,
    kRollPlates = 12,
    kRedSauceBottle = 15,
    kSausageStore,
    kYellowSauceBottle,
    kPan,
    kSausagePlates,
    kCookieOvenStation = 22,
    kCookieBowls,
    kMixer = 26,
    kGlasses,
    kStoredSausages = 30,
};

// Each family stands on a worktop of its own, which lies on the counter under its stations.
constexpr int kWorktopZ = 1;
// The pan and the egg box stand on the front shelf at their places by points low on their pictures, so that each
// stands with its foot on the screen's bottom edge, where by their middles they would hang under it: the pan 27
// points over its foot, of its 104, and the box 47, of its 100.
constexpr Vec2 kPanStand{0.5f, 27.0f / 104};
constexpr Vec2 kEggBoxStand{0.5f, 47.0f / 100};

// The oven door shuts and the oven hums once the cookies are in; the pan fries once the sausages are in.
constexpr SoundMoment kFoodIsIn{.share = 0.05f};
// Coffee and egg drop onto the roll from 50 points up, the kiwi at the back rises and swells past its size and settles,
// a sauce or the cream grows in place with a spring; the roll and the sausages spring up rocking.
constexpr Entrance kCoffeeIn{.from = {0, 50}, .seconds = 0.15f, .stagger = 0.05f};
constexpr Entrance kEggIn{.from = {0, 50}, .seconds = 0.1f, .stagger = 0.05f};
constexpr Entrance kKiwiIn = riseAndSettle(30, 0.15f, 0.15f, 1.2f, 0.15f, 0.15f, 0.05f);
constexpr Entrance kSauceIn{.scale = {0, 0}, .seconds = 0.2f, .ease = Ease::BackOut, .stagger = 0.05f};

// Boxes, pots and bottles give a little hop, their parts one after another.
Hook hop(float stagger) {
    return anim::hopParts({.height = 25, .seconds = 0.11f, .stagger = stagger});
}

KitchenStyle describeKitchen() {
    constexpr float kRing = 0.8f;
    const Tutorial roll{
        kRoll,
        {{.tap = kDough,
          .scale = kRing,
          .seat = 1,
          .bubble = 1,
          .text = phrase("Customer wants a Crescent Roll. Let's get cooking!")},
         {.wait = kOvens, .scale = kRing, .offset = {10, 10}, .ring = false},
         {.tap = kOvens, .scale = kRing, .offset = {10, 10}},
         {.tap = kRollPlates, .scale = kRing, .bubble = 1},
         {.tap = kGlasses, .scale = kRing, .seat = 0, .bubble = 0, .text = phrase("Customer wants a Kiwi Mojito")}}};
    const Tutorial sausage{kSausage,
                           {{.tap = kPan,
                             .scale = kRing,
                             .offset = {-15, 20},
                             .seat = 3,
                             .bubble = 3,
                             .text = phrase("Customer wants a Sausage. Let's get cooking!")},
                            {.wait = kPan, .scale = kRing, .offset = {-15, 20}, .ring = false},
                            {.tap = kSausageStore, .scale = 0.7f, .offset = {50, 10}},
                            {.tap = kSausagePlates, .scale = kRing, .bubble = 3}}};
    const Tutorial cookies{kCookies,
                           {{.tap = kCookieOvenStation,
                             .scale = kRing,
                             .seat = 2,
                             .bubble = 2,
                             .text = phrase("Customer wants Cookies. Let's get cooking!")},
                            {.wait = kCookieOvenStation, .scale = kRing, .ring = false},
                            {.tap = kCookieBowls, .scale = kRing, .bubble = 2, .onTheBubble = true}}};
    return {
        .truck = r17::kTruck,
        .tapOrder = {kGlasses, kSausageStore, kRedSauceBottle, kYellowSauceBottle, kSausagePlates, kPan, kDough,
                     kKiwiBox, kEggBox, kCoffeePot, kCreamBowl, kOvens, kRollPlates, kCookieBowls, kCookieOvenStation},
        .presented = {kCoffeePot, kCreamBowl, kEggBox, kRedSauceBottle, kYellowSauceBottle},
        .tutorials = {roll, sausage, cookies},
        .burnBar = kCookingRim,
        .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false, .stationsOnWorktops = true}};
}

}  // namespace

T17_CresentRoll::T17_CresentRoll() : Kitchen(describeKitchen()) {}

void T17_CresentRoll::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kMojito)) setupDrink();
    if (isUnlocked(kCookies)) setupCookie();
    if (isUnlocked(kRoll)) setupCrescentRoll();
    if (isUnlocked(kSausage)) setupSausage();
}

// The mojito grows into its glass from a point low in it in 0.15 s, without springing past it; its garnish drops in
// after it.
constexpr Entrance kMojitoIn{.scale = {0, 0}, .seconds = 0.15f};

void T17_CresentRoll::setupDrink() {
    addScenery("T17_GlassTray.png", {104, 241}, kWorktopZ);
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kMojitoMixer,
        .slots = {{{87, 220}, 9}, {{129, 294}, 8, 0.95f}, {{169, 364}, 7, 0.9f}},
        .look = {.picture = "T17_Glass_1.png", .parts = kGlassParts},
        .dishes = {{kMojito, {kMojitoLayer}}},
        .servesFirstReady = true,
        .serveSound = "PICK 4_COMMON.mp3",
        .onArrive = anim::landingSquash(0.15f, false),
    });
    add(Machine{
        .identity = kMixer,
        .item = kMojitoMixer,
        // The mixer's and the pan's bars stand a point or two in from the screen's edges, which they would pass as they
        // spring in.
        .slot = {.at = {94, 12}, .z = 10, .bar = Vec2{30, 33}},
        // It stands by a point 12 points over its foot, a little right of its middle, so that its foot stays on the
        // screen's bottom edge.
        .look = {.picture = "T17_Mixer.png", .dress = dressMixer, .anchor = {0.6f, 12.0f / 172}},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = glasses, .layer = kMojitoLayer, .entrance = kMojitoIn, .onArrive = garnishMojito},
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .onStart = mixMojito,
        .onFinish = restMixer,
    });
}

// Cookies that find no empty bowl are lost, so the oven bakes whenever it is idle.
void T17_CresentRoll::setupCookie() {
    addScenery("T17_CookieCloth.png", {995, 241}, kWorktopZ);
    auto& bowls = add(Containers{
        .firstIdentity = kCookieBowls,
        .capacityOf = kCookieOven,
        .slots = {{{1026, 184}, 5}, {{980, 265}, 4, 0.9f}, {{939, 335}, 3, 0.8f}},
        .look = {.picture = "T17_CookieBowl_1.png", .parts = kCookieBowlParts},
        .dishes = {{kCookies, {kCookieLayer}}},
        .servesFirstReady = true,
        .serveSound = "PICK 3_COMMON.mp3",
        .onArrive = anim::landingSquash(0.15f, false),
    });
    add(Machine{
        .identity = kCookieOvenStation,
        .item = kCookieOven,
        // It stands in front of the sausages' board, which would draw over its top.
        .slot = {.at = {942, 85}, .z = 2, .bar = Vec2{872, 42}},
        .look = {.picture = "T17_CookieOven.png", .dress = dressCookieOven},
        .runsWhenFull = true,
        .gives = {.onto = bowls,
                  .layer = kCookieLayer,
                  .sound = kSoundAdd,
                  .soundOnce = true,
                  .entrance = {.from = {0, 40}, .seconds = 0.15f, .stagger = 0.03f}},
        .sound = "LEFT OVEN RUN_TRUCK 17.mp3",
        .soundAt = kFoodIsIn,
        .soundShare = 1 - kFoodIsIn.share,
        .startSound = "OVEN DOOR_TRUCK 2.mp3",
        .startSoundAt = kFoodIsIn,
        .readySound = "OVEN DOOR_TRUCK 2.mp3",
        .onStart = bakeCookies,
        .onFinish = restCookieOven,
    });
}

// Kiwi and egg never share a roll; coffee and cream go with either.
void T17_CresentRoll::setupCrescentRoll() {
    addScenery("T17_RollBoard.png", {366, 241}, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kRollPlates,
        .capacityOf = kRollPlate,
        .slots = {{{544, 150}, 12}, {{547, 252}, 11, 0.9f}, {{550, 342}, 10, 0.8f}},
        .look = {.picture = "T17_Roll_Plate_1.png", .parts = kRollPlateParts},
        .dishes = {{kRoll, {kRollLayer}},
                   {kCreamRoll, {kRollLayer, kCreamLayer}},
                   {kCreamKiwiRoll, {kRollLayer, kCreamLayer, kKiwiLayer}},
                   {kCreamEggRoll, {kRollLayer, kCreamLayer, kEggLayer}},
                   {kCoffeeRoll, {kRollLayer, kCoffeeLayer}},
                   {kCoffeeCreamRoll, {kRollLayer, kCoffeeLayer, kCreamLayer}},
                   {kCoffeeCreamKiwiRoll, {kRollLayer, kCoffeeLayer, kCreamLayer, kKiwiLayer}},
                   {kCoffeeCreamEggRoll, {kRollLayer, kCoffeeLayer, kCreamLayer, kEggLayer}},
                   {kCoffeeKiwiRoll, {kRollLayer, kCoffeeLayer, kKiwiLayer}},
                   {kCoffeeEggRoll, {kRollLayer, kCoffeeLayer, kEggLayer}},
                   {kKiwiRoll, {kRollLayer, kKiwiLayer}},
                   {kEggRoll, {kRollLayer, kEggLayer}}},
        .serveSound = "PICK 2_COMMON.mp3",
        .onArrive = anim::landingSquash(0.15f, false),
    });
    auto& ovens = add(Cookers{
        .firstIdentity = kOvens,
        .item = kRollOven,
        .slots = {{.at = {212, 183}, .z = 5, .bar = Vec2{279, 172}},
                  {.at = {247, 266}, .z = 4, .scale = 0.9f, .bar = Vec2{308, 259}},
                  {.at = {278, 339}, .z = 3, .scale = 0.8f, .bar = Vec2{336, 333}}},
        .look = {.picture = "T17_RollOven.png",
                 .dress = dressRollOven,
                 .lock = {.picture = "T17_RollOvenLock%d.png", .at = {{239, 245}}}},
        .hintTime = kHintHalfTime,
        .gives = {.onto = plates, .layer = kRollLayer, .sound = kSoundAdd, .entrance = rockingHop(40, 0.03f)},
        .sound = "OVEN RUN_TRUCK 2.mp3",
        .onStart = bakeRoll,
        .onReady = openRollOven,
        .onBurning = anim::scorchHalf,
        .onReset = openOven,
    });
    add(Source{
        .identity = kDough,
        .item = kRollDough,
        .slot = {{229, 56}, 10},
        .look = {"T17_DoughBox.png", kDoughParts},
        .gives = {ovens},
        .onGive = hop(0.025f),
    });

    const Layers roll{kRollLayer};
    // clang-format off
    addToppings(plates, {
        // identity, item, slot, look; layer, needs, excludes, sound, entrance, hop
        {kKiwiBox,   kKiwi,   {{387, 67}, 2},  {"T17_KiwiBox.png", kKiwiBoxParts},
         kKiwiLayer,   roll, {kEggLayer},  kSoundAdd,   kKiwiIn,    hop(0.015f), {}, kiwiOnto},
        {kEggBox,    kEgg,    {{553, 47}, 1},  {.picture = "T17_EggBox.png", .parts = kEggBoxParts, .anchor = kEggBoxStand},
         kEggLayer,    roll, {kKiwiLayer}, kSoundAdd,   kEggIn,     hop(0.02f)},
        {kCoffeePot, kCoffee, {{400, 231}, 4}, {"T17_CoffeePot.png", kCoffeePotParts},
         kCoffeeLayer, roll, {},           kSoundAdd,   kCoffeeIn,  hop(0.02f)},
        {kCreamBowl, kCream,  {{415, 329}, 3}, {"T17_CreamBowl.png", kCreamBowlParts},
         kCreamLayer,  roll, {},           kSoundCream, kSauceIn,   hop(0.02f)},
    });
    // clang-format on
}

// One fry fills as many places of the store as the pan's upgrade level; what finds no place is lost.
void T17_CresentRoll::setupSausage() {
    addScenery("T17_SausageBoard.png", {793, 241}, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kSausagePlates,
        .capacityOf = kSausagePlate,
        .slots = {{{898, 173}, 6}, {{858, 266}, 5, 0.9f}, {{825, 349}, 4, 0.8f}},
        .look = {.picture = "T17_Sausage_Plate_1.png", .parts = kSausagePlateParts},
        .dishes = {{kSausage, {kSausageLayer}},
                   {kYellowSausage, {kSausageLayer, kYellowSauceLayer}},
                   {kRedSausage, {kSausageLayer, kRedSauceLayer}},
                   {kRedYellowSausage, {kSausageLayer, kYellowSauceLayer, kRedSauceLayer}}},
        .serveSound = "PICK 1_COMMON.mp3",
        .onArrive = anim::landingSquash(0.15f, false),
    });
    // The store's places share its board.
    constexpr Vec2 kOnBoard{75, 40};
    auto& stored = add(Stock{
        .firstIdentity = kStoredSausages,
        .capacityOf = kSausagePan,
        .slots = {{.at = kOnBoard, .z = 1, .picture = "T17_StoredSausage1.png"},
                  {.at = kOnBoard, .z = 1, .picture = "T17_StoredSausage2.png"},
                  {.at = kOnBoard, .z = 1, .picture = "T17_StoredSausage3.png"}},
        .look = {.dress = dressStoredSausage},
    });
    add(Source{
        .identity = kSausageStore,
        .item = kSausageStorage,
        .slot = {{715, 166}, 6},
        .look = {"T17_SausageStore.png"},
        .gives =
            {.onto = plates, .layer = kSausageLayer, .sound = kSoundAdd, .entrance = rockingHop(30, 0.03f, {-10, 10})},
        .spends = stored,
        .holdsStock = true,
        // The sausages left on the board hop, 0.1 s apart.
        .onGive = anim::hopHeld({.stagger = 0.1f}, false),
    });
    add(Machine{
        .identity = kPan,
        .item = kSausagePan,
        .slot = {.at = {735, 27}, .z = 7, .bar = Vec2{650, 31}},
        .look = {.picture = "T17_SausagePan.png", .dress = dressPan, .anchor = kPanStand},
        .runsWhenFull = true,
        .gives = {.onto = stored, .sound = kSoundAdd, .soundOnce = true, .onArrive = storeSausage},
        .sound = "IMPACK FRY_TRUCK 2.mp3",
        .soundAt = kFoodIsIn,
        .soundShare = 1 - kFoodIsIn.share,
        .onStart = frySausages,
        .onFinish = restPan,
    });
    add(Topping{
        .identity = kRedSauceBottle,
        .item = kRedSauce,
        .slot = {{665, 341}, 5},
        .look = {"T17_RedSauce.png"},
        .gives = {.onto = plates,
                  .layer = kRedSauceLayer,
                  .needs = {kSausageLayer},
                  .sound = kSoundAdd,
                  .entrance = kSauceIn},
        .onGive = hop(0.065f),
    });
    add(Topping{
        .identity = kYellowSauceBottle,
        .item = kYellowSauce,
        .slot = {{712, 266}, 5},
        .look = {"T17_YellowSauce.png"},
        .gives = {.onto = plates,
                  .layer = kYellowSauceLayer,
                  .needs = {kSausageLayer},
                  .sound = kSoundAdd,
                  .entrance = kSauceIn},
        .onGive = hop(0.065f),
    });
}
