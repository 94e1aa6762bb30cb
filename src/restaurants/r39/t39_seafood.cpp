#include "restaurants/r39/t39_seafood.h"

#include "level/screens/chosen_boosters.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/decor.h"
#include "restaurants/r39/t39_cfg.h"
#include "restaurants/r39/t39_looks.h"
#include "state/sound.h"
#include "state/wallet.h"
#include "widgets/kitchen_utils.h"

using namespace engine;
using namespace r39;

namespace {

enum Identity : int {
    kFryerStation = 4,
    kSausagePlates = 5,
    kRawSausage = 8,
    kSauceBottle = 9,
    kCoffeeMaker = 10,
    kGlasses = 11,
    kRawMeat = 14,
    kEggs = 15,
    kGrillers = 16,
    kMeatEggPlates = 19,
    kPlus = 22,
    kMinus = 23,
    kBoilerStation = 24,
    kSizzlerPlate = 25,
    kAsparagusBowl = 26,
    kLemonBowl = 27,
    kBrinjalBowl = 28,
    kSpringStorage = 29,
    kMeatStorageStation = 30,
    kCrabStorageStation = 31,
    // The portions in the three storages, three each.
    kSpringPortions = 40,
    kMeatPortions = 43,
    kCrabPortions = 46,
};

// Above this heat the pot overheats; it burns after the boiler's burn time, or at once with instant cooking.
constexpr float kOverheatAbove = 80;
constexpr float kInstantOverheatSeconds = 0.1f;
constexpr const char* kWatchOverheat = "watchOverheat";
constexpr const char* kSoundBoil = "SOUP BOIL_TRUCK 13.mp3";

// Where the portions stand in their storage's tray, on its canvas.
constexpr Vec2 kPortionAt[] = {{26, 44}, {50, 48}, {72, 40}};
// The trays stand one above the other along the range's left edge, as large as they can stand there clear of each
// other.
constexpr float kStorageScale = 1.15f;
constexpr Vec2 kCrabStorageAt{119, 180};
constexpr Vec2 kAsparagusAt{436, 333};
constexpr Vec2 kLemonAt{439, 257};
constexpr Vec2 kBrinjalAt{416, 180};
// Each family stands on a worktop of its own, which lies on the counter under its stations.
constexpr int kWorktopZ = 1;
// A waiting place lies on its worktop, under everything that stands there.
constexpr int kWaitingPlaceZ = kWorktopZ + 1;

// What marks the place of a station that an upgrade has yet to bring.
LockLook waitingPlace(const char* picture) {
    return {.picture = picture, .z = {kWaitingPlaceZ}};
}

// The back sausage plate stands near the ledge, so the fries drop onto it from no higher than this.
constexpr float kBackSausagePlateHeadroom = 16;
// The heat gauge's bar lies between the buttons, under the pot.
constexpr Vec2 kStoveAt{274, 26};
constexpr int kStoveZ = 9;
constexpr Vec2 kHeatBarAt{272, 31};
// The heat badge stands where the pot's bar shows, under it.
constexpr Vec2 kPotBarAt{192, 119};
constexpr int kHeatIconZ = 12;
constexpr int kHeatBarZ = 10;
constexpr float kRing = 0.8f;
// A stove button that asks to be tapped swells by a tenth and back, half a second each way, until it is.
constexpr int kBeckonAction = 391;

void beckon(Station& button) {
    const float own = button.slot().scale;
    button.stopAction(kBeckonAction);
    button.run(engine::forever(engine::scaleTo(0.5f, 1.1f * own), engine::scaleTo(0.5f, own)), kBeckonAction);
}

void stopBeckoning(Station& button) {
    button.stopAction(kBeckonAction);
    button.setScale(button.slot().scale);
}
// The sausage lesson brings its customer to the last place.
constexpr int kSausagePlace = 3;

KitchenStyle describeKitchen() {
    return {.truck = r39::kTruck,
            .tapOrder = {kGlasses, kSausagePlates, kFryerStation, kSauceBottle, kRawSausage, kMeatEggPlates, kGrillers,
                         kEggs, kRawMeat, kSizzlerPlate, kLemonBowl, kBrinjalBowl, kAsparagusBowl, kPlus,
                         kBoilerStation, kSpringStorage, kMeatStorageStation, kCrabStorageStation},
            .presented = {kLemonBowl, kAsparagusBowl, kBrinjalBowl, kSauceBottle},
            // The heat is turned up until the pot has boiled once, then down; the meat that it boiled goes to the
            // first place, and the meat-egg and the coffee to the second.
            .tutorials = {{kMeatEgg,
                           {{.tap = kPlus,
                             .scale = kRing,
                             .seat = 0,
                             .bubble = 0,
                             .text = phrase("Tap the Button to turn up the heat it has to be hot to cook the seafood")},
                            {.wait = kBoilerStation, .scale = kRing, .ring = false},
                            {.tap = kMinus,
                             .scale = kRing,
                             .bubble = 0,
                             .text = phrase("Watch the heat Meter! tap to turn down the heat")},
                            {.tap = kMeatStorageStation, .scale = kRing},
                            {.tap = kSizzlerPlate, .scale = kRing, .bubble = 0},
                            {.tap = kRawMeat,
                             .scale = kRing,
                             .seat = 1,
                             .bubble = 1,
                             .text = phrase("Customer wants an EggMeat. Let's get cooking!")},
                            {.wait = kGrillers, .scale = kRing, .ring = false},
                            {.tap = kEggs, .scale = kRing},
                            {.wait = kGrillers, .scale = kRing, .ring = false},
                            {.tap = kGrillers, .scale = kRing},
                            {.tap = kMeatEggPlates, .scale = kRing, .bubble = 1},
                            {.tap = kGlasses, .scale = kRing, .bubble = 1}}},
                          {kSausage,
                           {{.tap = kRawSausage,
                             .scale = kRing,
                             .seat = kSausagePlace,
                             .bubble = kSausagePlace,
                             .text = phrase("Customer wants Sausage. Let's get cooking!")},
                            {.tap = kFryerStation},
                            {.wait = kFryerStation, .scale = kRing, .ring = false},
                            {.tap = kFryerStation},
                            {.tap = kSausagePlates, .scale = kRing, .bubble = kSausagePlace}}}},
            // The coffee machine brews its first cycle as it is set up.
            .machinesStartAfter = 0,
            .counter = {.stationsOnWorktops = true}};
}

}  // namespace

T39_SeaFood::T39_SeaFood() : Kitchen(describeKitchen()) {}

void T39_SeaFood::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kCoffee)) setupCoffee();
    if (isUnlocked(kSausage)) setupSausage();
    // The coffee's board lies over the back of the sausage's tiles.
    if (isUnlocked(kCoffee)) addScenery("T39_CoffeeTop.png", kCoffeeTopAt, kWorktopZ);
    if (isUnlocked(kMeatEgg)) setupMeatEgg();
    if (isUnlocked(kMeat)) setupSizzler();
    markWaitingPlaces();
}

// The machine brews by itself, and as each brew ends every free glass comes in full where it stands; it has as many
// glasses as its level. A tap on any glass serves the first that is full, and coffee is never thrown away.
void T39_SeaFood::setupCoffee() {
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kCoffeeMachine,
                .slots = {{{1022, 194}, 9}, {{1047, 259}, 8, 0.95f}, {{973, 277}, 7, 0.9f}},
                .look = {.picture = "T39_Glass1.png", .parts = kGlassParts, .lock = waitingPlace("T39_GlassPlace.png")},
                .dishes = {{kCoffee, {kCoffeeLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
                .onArrive = kSquashesTall,
            },
        .jug =
            {
                .identity = kCoffeeMaker,
                .item = kCoffeeMachine,
                // At the back of the board, its top in front of the ledge; its bar at its right, clear of the jug that
                // fills its tank.
                .slot = {.at = {948, 342}, .z = 5, .scale = 0.76f, .bar = Vec2{1016, 352}},
                .look = {.picture = "T39_CoffeeMaker1.png", .parts = kCoffeeMakerParts},
                .startsBy = StartsBy::Itself,
                .gives = {.layer = kCoffeeLayer, .onArrive = coffeeArrives},
                .onStart = brew,
                .onFinish = restCoffeeMaker,
            },
    });
}

// A sausage goes onto an empty plate; a tap on the fryer fries a batch, and a tap on the fries puts them beside every
// sausage, one plate for each of the fryer's levels. Sauce goes on a sausage that has its fries.
void T39_SeaFood::setupSausage() {
    addScenery("T39_SausageTop.png", kSausageTopAt, kWorktopZ);
    const Layers sausage{kSausageLayer};
    auto& plates = add(Containers{
        .firstIdentity = kSausagePlates,
        .capacityOf = kFryer,
        // In a column up the tiled board, over the fryer, smaller towards the back.
        .slots = {{{873, 168}, 8},
                  {{844, 251}, 7, 0.9f},
                  {.at = {815, 325}, .z = 6, .scale = 0.8f, .headroom = kBackSausagePlateHeadroom}},
        .look = {.picture = "T39_SausagePlate1.png",
                 .parts = kSausagePlateParts,
                 .lock = waitingPlace("T39_SausagePlatePlace.png")},
        .dishes = {{kSausage, {kSausageLayer, kFriesLayer}},
                   {kSausageSauce, {kSausageLayer, kSauceLayer, kFriesLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
        .onArrive = kSquashesTall,
    });
    add(Cookers{
        .firstIdentity = kFryerStation,
        .item = kFryer,
        .slots = {{.at = {839, 54}, .z = 12, .bar = Vec2{895, 43}}},
        .look = {"T39_Fryer1.png", kFryerParts, dressFryer},
        .startsBy = StartsBy::Tap,
        .hintTime = kHintHalfTime,
        .portionPerLevel = true,
        .gives = {.onto = plates, .layer = kFriesLayer, .needs = sausage, .sound = kSoundAdd, .entrance = kFriesIn},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fry,
        .onBurning = burnFries,
    });
    add(Source{
        .identity = kRawSausage,
        .item = kSausageRaw,
        .slot = {{975, 64}, 10},
        .look = {"T39_RawSausage1.png", {{"T39_RawSausage%d.png", 2, 4}}},
        .gives = {.onto = plates, .layer = kSausageLayer, .sound = kSoundAdd, .entrance = kHopOn},
        .onGive = anim::hopParts(kSourceHop),
    });
    add(Topping{
        .identity = kSauceBottle,
        .item = kTomatoSauce,
        .slot = {{1082, 69}, 10},
        .look = {"T39_Sauce1.png", {{"T39_Sauce%d.png", 2, 4}}},
        .gives = {.onto = plates,
                  .layer = kSauceLayer,
                  .needs = {kSausageLayer, kFriesLayer},
                  .sound = kSoundCream,
                  .entrance = kHopOn},
        .onGive = anim::hopParts(kSourceHop),
    });
}

// Meat goes into the first free griller and cooks without burning; it then waits for an egg, and only the egg can
// burn. A tap on the griller puts the meat-egg onto an empty plate.
void T39_SeaFood::setupMeatEgg() {
    addScenery("T39_GrillTop.png", kGrillTopAt, kWorktopZ);
    auto& plates = add(Containers{
        .firstIdentity = kMeatEggPlates,
        .capacityOf = kMeatEggPlate,
        .slots = {{{719, 166}, 8}, {{702, 260}, 7, 0.9f}, {{685, 346}, 6, 0.8f}},
        .look = {.picture = "T39_MeatEggPlate1.png",
                 .parts = kMeatEggPlateParts,
                 .lock = waitingPlace("T39_PlatePlace.png")},
        .dishes = {{kMeatEgg, {kMeatEggLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = kSquashesTall,
    });
    auto& grillers = add(Cookers{
        .firstIdentity = kGrillers,
        .item = kGriller,
        // Each bar stands at its griller's right end.
        .slots = {{.at = {565, 166}, .z = 9, .bar = Vec2{621, 147}},
                  {.at = {567, 260}, .z = 8, .scale = 0.9f, .bar = Vec2{620, 248}},
                  {.at = {568, 339}, .z = 7, .scale = 0.8f, .bar = Vec2{618, 333}}},
        .look = {.picture = "T39_Griller1.png",
                 .parts = kGrillerParts,
                 .dress = dressGriller,
                 .lock = waitingPlace("T39_GrillerPlace.png")},
        .hintTime = kHintHalfTime,
        .secondStage = kEggLayer,
        // A plus swells by a tenth of its picture and back, half a second each way, while the grilled meat waits for
        // its egg, on the back grillers as on the front one.
        .waitingSign = WaitingSign{.at = {85, 35}, .seconds = {0.5f, 0.5f}, .swellsBy = 0.1f},
        .gives = {.onto = plates, .layer = kMeatEggLayer, .sound = kSoundAdd, .entrance = kBounceOn},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = sizzleGriller,
        .onHalfDone = calmGriller,
        .onSecondStage = crackEgg,
        .onReady = calmGriller,
        .onBurning = scorchGriller,
        .onReset = calmGriller,
    });
    add(Source{
        .identity = kRawMeat,
        .item = kMeatRaw,
        .slot = {{568, 51}, 1},
        .look = {"T39_RawMeat1.png", {{"T39_RawMeat%d.png", 2, 6}}},
        .gives = {grillers},
        .onGive = anim::hopParts(kSourceHop),
    });
    add(Topping{
        .identity = kEggs,
        .item = kEggRaw,
        .slot = {{716, 64}, 1},
        .look = {"T39_Eggs1.png", {{"T39_Eggs%d.png", 2, 8}}},
        .gives = {.onto = grillers, .layer = kEggLayer},
        .onGive = anim::hopParts(kSourceHop),
    });
}

// The stove: plus and minus steer the heat, and while it is inside the band the boiler fills the storages of spring
// meat, meat and crab, one portion for each of its levels. Each storage puts its last portion onto the sizzler plate,
// and the greens go on any of them.
void T39_SeaFood::setupSizzler() {
    addScenery("T39_SizzlerTop.png", kSizzlerTopAt, kWorktopZ);
    const Layers seafood{kSpringLayer, kMeatLayer, kCrabLayer};
    auto& plate = add(Containers{
        .firstIdentity = kSizzlerPlate,
        .slots = {{{302, 267}, 9}},
        .look = {.picture = "T39_SizzlerPlate1.png", .parts = kSizzlerPlateParts},
        .dishes = {{kSpringMeatAsparagusLemonBrinjal, {kSpringLayer, kAsparagusLayer, kLemonLayer, kBrinjalLayer}},
                   {kSpringMeatAsparagusLemon, {kSpringLayer, kAsparagusLayer, kLemonLayer}},
                   {kSpringMeatAsparagus, {kSpringLayer, kAsparagusLayer}},
                   {kSpringMeat, {kSpringLayer}},
                   {kMeatLemonBrinjal, {kMeatLayer, kLemonLayer, kBrinjalLayer}},
                   {kMeatAsparagus, {kMeatLayer, kAsparagusLayer}},
                   {kMeatLemon, {kMeatLayer, kLemonLayer}},
                   {kMeat, {kMeatLayer}},
                   {kCrabAsparagusLemonBrinjal, {kCrabLayer, kAsparagusLayer, kLemonLayer, kBrinjalLayer}},
                   {kCrabAsparagusBrinjal, {kCrabLayer, kAsparagusLayer, kBrinjalLayer}},
                   {kCrabBrinjal, {kCrabLayer, kBrinjalLayer}},
                   {kCrabAsparagus, {kCrabLayer, kAsparagusLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = kSizzlerSquash,
    });
    StationGroup& heat = setupStove();
    const auto storage = [&](int firstPortion, int station, int item, Vec2 at, const char* portion, int layer) {
        auto& portions = add(Stock{
            .firstIdentity = firstPortion,
            .levelOf = kBoiler,
            .slots = {{.at = kPortionAt[0], .z = 6, .picture = portion},
                      {.at = kPortionAt[1], .z = 6, .picture = portion},
                      {.at = kPortionAt[2], .z = 6, .picture = portion}},
        });
        add(Source{
            .identity = station,
            .item = item,
            .slot = {at, 5, kStorageScale},
            .look = {"T39_Storage1.png"},
            .gives = {.onto = plate, .layer = layer, .sound = kSoundAdd, .entrance = kHopHighOn},
            .spends = portions,
            .holdsStock = true,
            .spendsHighestFirst = true,
        });
        return GroupRef(portions);
    };
    const GroupRef spring =
        storage(kSpringPortions, kSpringStorage, kSpringMeatStorage, {201, 328}, "T39_SpringPortion.png", kSpringLayer);
    const GroupRef meat =
        storage(kMeatPortions, kMeatStorageStation, kMeatStorage, {147, 262}, "T39_MeatPortion.png", kMeatLayer);
    // At the end of a boil the add sound rings for each storage that was full already; those it fills stay silent.
    const auto filledBy = [](GroupRef portions) {
        return Delivery{.onto = portions, .soundWhenFull = kSoundAdd, .onArrive = portionHopsIn};
    };
    std::vector<Delivery> more{filledBy(meat)};
    if (isUnlocked(kCrabStorage)) {
        more.push_back(filledBy(storage(kCrabPortions, kCrabStorageStation, kCrabStorage, kCrabStorageAt,
                                        "T39_CrabPortion.png", kCrabLayer)));
    }
    heatIcon_ = &addScenery("T39_HeatIcon.png", kPotBarAt, kHeatIconZ);
    add(Machine{
        .identity = kBoilerStation,
        .item = kBoiler,
        .slot = {.at = {268, 121}, .z = 9, .bar = kPotBarAt},
        .look = {.picture = "T39_Boiler1.png", .parts = kBoilerParts, .dress = dressBoiler},
        .startsBy = StartsBy::Itself,
        .hintTime = kHintHalfTime,
        .whileInBand = heat,
        .gives = filledBy(spring),
        .alsoGives = more,
        .sound = kSoundBoil,
        .onStart =
            [this](Station& boiler, float seconds) {
                heatIcon_->setVisible(false);
                boil(boiler, seconds);
            },
        .onFinish = restBoiler,
    });
    boiler_ = station(kBoilerStation);
    setupGreens(plate, seafood);
}

// Plus and minus steer the heat of the stove.
StationGroup& T39_SeaFood::setupStove() {
    // The range stands on the ledge under the pot, behind its buttons and its gauge.
    addScenery("T39_Stove.png", kStoveAt, kStoveZ);
    auto& heat = add(Gauge{
        .identity = kPlus,
        .raise = {{364, 55}, 9, 1, {}, 1, "T39_StovePlus.png"},
        .lower = {{188, 55}, 9, 1, {}, 1, "T39_StoveMinus.png"},
        .look = {"T39_StovePlus.png"},
        .bar = "T39_HeatBar.png",
        .barAt = kHeatBarAt,
        .barZ = kHeatBarZ,
        .onMove = [this](Station&, float value) { watchHeat(value); },
        .onTap =
            [this](Station& button, float) {
                heatRising_ = button.getIdentity() == kPlus;
                stopBeckoning(button);
                if (!heatRising_ && overheated_) endOverheat();
            },
    });
    heat_ = &dynamic_cast<GaugeGroup&>(heat);
    // A cold stove asks for heat.
    beckon(*station(kPlus));
    // The bar runs over a track marked with the band, so that a cold stove shows its meter too.
    addScenery("T39_HeatTrack.png", kHeatBarAt, kHeatBarZ - 1);
    // Heat standing still above the band overheats as surely as rising heat does, once the hint that held it is over.
    schedule(kWatchOverheat, 0, [this] { watchHeat(heat_->value()); });
    return heat;
}

// The greens go on any seafood.
void T39_SeaFood::setupGreens(StationGroup& plate, const Layers& seafood) {
    // The asparagus bounces on; of lemon and brinjal the first piece grows in place and the others drop in. The
    // pieces in each bowl hop as it gives.
    const auto greens = [&](int identity, int item, Vec2 at, const char* bowl, const char* pieces, int last, int layer,
                            const Entrance& entrance, Hook lands) {
        add(Topping{
            .identity = identity,
            .item = item,
            .slot = {at, 9},
            .look = {bowl, {{pieces, 2, last}}},
            .gives = {.onto = plate,
                      .layer = layer,
                      .needsAnyOf = seafood,
                      .sound = kSoundAdd,
                      .entrance = entrance,
                      .onArrive = std::move(lands)},
            .onGive = anim::hopParts(kSourceHop),
        });
    };
    const auto growsFirst = [](const char* piece) {
        return anim::withPart(kSquashesTall, piece, {.scale = {0, 0}, .seconds = 0.15f, .wait = 0.1f});
    };
    greens(kAsparagusBowl, kAsparagus, kAsparagusAt, "T39_Asparagus1.png", "T39_Asparagus%d.png", 3, kAsparagusLayer,
           kBounceOn, {});
    greens(kLemonBowl, kLemon, kLemonAt, "T39_Lemon1.png", "T39_Lemon%d.png", 10, kLemonLayer, kPiecesIn,
           growsFirst(kLemonGrows));
    greens(kBrinjalBowl, kBrinjal, kBrinjalAt, "T39_Brinjal1.png", "T39_Brinjal%d.png", 8, kBrinjalLayer, kPiecesIn,
           growsFirst(kBrinjalGrows));
}

void T39_SeaFood::markWaitingPlaces() {
    if (isUnlocked(kMeat)) {
        if (!isUnlocked(kCrabStorage))
            addScenery("T39_StoragePlace.png", kCrabStorageAt, kWaitingPlaceZ).setScale(kStorageScale);
        const std::pair<int, Vec2> bowls[] = {{kAsparagus, kAsparagusAt}, {kLemon, kLemonAt}, {kBrinjal, kBrinjalAt}};
        for (const auto& [item, at] : bowls) {
            if (!isUnlocked(item)) addScenery("T39_BowlPlace.png", at, kWaitingPlaceZ);
        }
    }
}

// A burnt pot takes no heat, and a double tap throws it away; then the stove is cold and ready again.
void T39_SeaFood::startAction(Station& station) {
    const int identity = station.getIdentity();
    if (potBurnt_ && (identity == kPlus || identity == kMinus)) return;
    if (potBurnt_ && identity == kBoilerStation) {
        if (!checkIsDoubleTap()) return;
        potBurnt_ = false;
        station.setIsBurned(false);
        station.stopEmitter(kTagSmoke);
        const Parts burnt = station.parts(kBurntPot);
        dustbinAction(station, std::vector<engine::Node*>(burnt.begin(), burnt.end()));
        return;
    }
    Kitchen::startAction(station);
}

// The heat is watched every frame, and while it moves. Heat being turned down never overheats, and nothing overheats
// while a hint runs or the no-burning booster is on.
void T39_SeaFood::watchHeat(float value) {
    // A burnt pot takes no heat, so the stove asks for none until the pot has been thrown away.
    if (potBurnt_) return;
    if (value == 0 && !station(kPlus)->isActing(kBeckonAction)) beckon(*station(kPlus));
    if (value == 0) heatIcon_->setVisible(true);
    // Heat inside the band over a pot with nowhere to put what it would boil keeps the flame lit and the pot on the
    // boil, though no boil runs.
    if (heat_->inBand() && !overheated_ && !boiler_->getIsBusy() && heatIcon_->isVisible() && storagesFull()) {
        heatIcon_->setVisible(false);
        keepOnTheBoil(*boiler_);
    }
    if (value <= kOverheatAbove) {
        if (overheated_) endOverheat();
        return;
    }
    if (overheated_ || !heatRising_ || isHintAvailable || isBoosterEnable(kBoosterNoBurn)) return;
    startOverheat();
}

bool T39_SeaFood::storagesFull() const {
    const int slots = std::max(level(kBoiler), 1);
    for (const auto& [item, firstPortion] :
         {std::pair{kSpringMeatStorage, kSpringPortions}, std::pair{kMeatStorage, kMeatPortions},
          std::pair{kCrabStorage, kCrabPortions}}) {
        if (!isUnlocked(item)) continue;
        for (int slot = 0; slot < slots; ++slot) {
            const Station* portion = station(firstPortion + slot);
            if (portion && !portion->getIsItemReady()) return false;
        }
    }
    return true;
}

// An overheat cuts short a boil that is running, whose portions are lost, and the pot boils nothing until it ends.
void T39_SeaFood::startOverheat() {
    overheated_ = true;
    if (boiler_->getIsBusy()) {
        boiler_->timer().stopItemProgress();
        restBoiler(*boiler_);
    }
    boiler_->setIsBusy(true);
    heatIcon_->setVisible(false);
    const bool instant = isBoosterEnable(kBoosterInstantCook);
    const float seconds = instant ? kInstantOverheatSeconds : burnSeconds(kBoiler);
    overheat(*boiler_);
    beckon(*station(kMinus));
    // The bar rings as it turns to burning, and the pot boils loudly for as long as it has left.
    Sound_ItemPrepared();
    playFor(kSoundBoil, seconds);
    // The burn bar shows how long the minus button has left; the pot burns when it is full.
    boiler_->timer().startBurning(
        seconds, BurnBar{}, [this] { burnPot(); }, [] {});
}

void T39_SeaFood::endOverheat(bool stopBar) {
    overheated_ = false;
    if (stopBar) boiler_->timer().stopItemProgress();
    coolOff(*boiler_);
    stopBeckoning(*station(kMinus));
    boiler_->setIsBusy(false);
    runMachines();
}

// The pot content burns and the heat goes out. The no-burning booster may have been switched on from the pause
// screen meanwhile, so it is asked again.
void T39_SeaFood::burnPot() {
    endOverheat(false);
    if (isBoosterEnable(kBoosterNoBurn)) return;
    potBurnt_ = true;
    heat_->settle(0);
    boiler_->setIsBurned(true);
    boiler_->stopEmitter(kTagSteam);
    boiler_->startEmitter(kTagSmoke);
    scorchPot(*boiler_);
    reportBurnt(*boiler_);
}
