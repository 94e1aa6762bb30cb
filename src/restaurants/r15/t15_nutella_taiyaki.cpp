/*
 * Sets up the kitchen of restaurant 15 in two stages: the constructor hands the base class a style
 * with tutorials, tap order and counter, and setupPlayArea later adds the room and the stations.
 * Stations come in four groups, juice, fruits, taiyaki and spring onion, each built when its dish
 * is unlocked. Within a group, receivers are added before givers, because a giver is described
 * with a reference to what it fills. Food is tracked as layers: a giver lays its layer on a plate
 * or glass, and the set of layers there is looked up among the dishes. The small functions at the
 * top make the hooks that stations run when they give or receive something.
 */
#include "restaurants/r15/t15_nutella_taiyaki.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r15/t15_cfg.h"
#include "restaurants/r15/t15_looks.h"
#include "widgets/popup_effects.h"

using namespace engine;
using namespace r15;

namespace {

// Groups of three slots are named by their first identity, and the next name leaves room for the
// other two: the grills start at 8 and the onion plates at 11, the cups at 14 and the grapes bowl
// at 17. A fourth slot in such a group would run into the next name, so the numbers after it would
// have to move as well.
enum Identity : int {
    kOnionBox = 4,
    kAvocadoBowl = 5,
    kKetchupDispenser = 6,
    kKetchupPot = 7,
    kGrills = 8,
    kOnionPlates = 11,
    kKetchupCups = 14,
    kGrapesBowl = 17,
    kJellyBowl = 18,
    kPineappleBowl = 19,
    kFruitDish = 20,
    kTaiyakiBox = 21,
    kMoulds = 22,
    kChillyBowl = 25,
    kCheeseBowl = 26,
    kCurryBowl = 27,
    kTaiyakiPlates = 28,
    kJuicer = 31,
    kGlasses = 32,
};

// The counter places, from the left, where the tutorials seat their customers.
constexpr int kFirstPlace = 0;
constexpr int kSecondPlace = 1;
// Place 2 has no name here, as no tutorial step uses it.
constexpr int kLastPlace = 3;
// The usual scale of a hint; the jelly, fruit dish and dispenser steps set smaller ones of their
// own.
constexpr float kRing = 0.8f;
// The press and the ketchup pan stand on the front shelf at their places by points low on their pictures, so that
// each stands with its foot on the screen's bottom edge, where by their middles they would hang under it: the press
// 12 points over its foot, of its 170, and the pan 19, of its 84.
constexpr Vec2 kJuicerStand{0.45f, 12.0f / 170};
// The height of each slot equals the upper number of its stand, which puts the foot at height 0:
// the press is at 12 with 12/170, the pan at 19 with 19/84 and the onion box at 32 with 32/68.
// Change one and the other must follow, or the station floats or sinks.
constexpr Vec2 kKetchupPanStand{0.5f, 19.0f / 84};
// The onion box, by its middle, would have its foot 2 points under the edge.
constexpr Vec2 kOnionBoxStand{0.5f, 32.0f / 68};

// Both onion tutorials start alike: onto the grill, wait, and onto a plate.
std::vector<HintStep> grilled(const char* text) {
    // Only the first step seats the customer and carries the text. The step that waits shows no
    // ring, since there is nothing to tap until the onion is done. The callers append the steps
    // that follow the grill.
    return {{.tap = kOnionBox, .scale = kRing, .seat = kLastPlace, .bubble = kLastPlace, .text = text},
            {.wait = kGrills, .scale = kRing, .ring = false},
            {.tap = kGrills, .scale = kRing}};
}

// Bowls and boxes give a hop 35 points high, their parts one after another but for what stays put under them; the
// fruit bowls a higher one.
Hook hop(float stagger, float seconds = 0.18f) {
    // The hook copies its numbers, because it runs long after this call has returned.
    return [=](Station& source) {
        Parts hopping;
        for (Part* part : source.parts()) {
            // Parts that stay put are dropped before the stagger is applied, so they leave no gap
            // in the wave. In the chilly bowl pieces 3 to 6 and 8 hop, and piece 8 starts 0.025 s
            // after piece 6, although piece 7 lies between them.
            if (part->name() != kStaysPut) hopping.push_back(part);
        }
        anim::hop(hopping, {.height = 35, .seconds = seconds, .stagger = stagger});
    };
}
// Takes the parts without looking for kStaysPut, which none of the fruit bowls uses.
Hook hopFruit(float stagger, float seconds) {
    return anim::hopParts({.height = 40, .seconds = seconds, .stagger = stagger});
}

// A cup filled with ketchup drops into the dispenser from 30 points above, 0.07 s after the one before it, and the
// dispenser squashes.
void fillCup(Station& cup) {
    anim::arrive(kCupIn)(cup);
    // The cast gives null when the cup has no parent or the parent is not a Station; the cup then
    // drops in without a squash.
    if (auto* dispenser = dynamic_cast<Station*>(cup.parent())) TapEffect(dispenser);
}

// The cups left in the dispenser hop 35 points for 0.18 s, 0.033 s apart, as one is spent. A cup still dropping in
// from the pan is set down in its place first, so that each hops from where it stands.
void hopCups(Station& dispenser) {
    // Grows only for cups that do hop, so a spent one leaves no pause: with two cups left of
    // three, they start at 0 and 0.033 s.
    float wait = 0;
    for (Node* child : dispenser.children()) {
        auto* cup = dynamic_cast<Station*>(child);
        if (!cup) continue;
        anim::standStill(*cup);
        // Visibility is brought in line with the stock before the check below, so the cup just
        // spent is hidden and skipped instead of hopping with the others.
        cup->setVisible(cup->getIsItemReady());
        if (!cup->isShown()) continue;
        // The jump has no displacement, so the cup lands where it started. That is why it has to
        // stand in its place before this runs.
        cup->run(sequence(delay(wait), jumpBy(0.18f, {}, 35)));
        wait += 0.033f;
    }
}

// A fruit springs up 40 points off the plate as it grows, in 0.06 s, and drops back onto it: 0.14 s up, 0.12 s down;
// its pieces go `stagger` seconds apart.
Hook tossOnto(int layer, float stagger) {
    return [layer, stagger](Station& plate) {
        TapEffect(&plate);
        float wait = 0;
        for (Part* fruit : plate.parts(layer)) {
            fruit->restart();
            // Read after the restart and before any movement, as both moves below aim at absolute
            // points worked out from it.
            const Vec2 home = fruit->position();
            // Shrunk at once and not after the delay, so that a piece waiting for its turn does
            // not lie on the plate at full size.
            fruit->setScale(0);
            // The growth ends at 0.06 s while the rise goes on to 0.14 s, and the drop waits for
            // the longer of the two. With a stagger of 0.025 s the third piece starts at 0.05 s
            // and lands at 0.05 + 0.14 + 0.12 = 0.31 s. It grows to the scale in its style, which
            // need not be 1.
            fruit->run(sequence(delay(wait),
                                together(moveTo(0.14f, home + Vec2{0, 40}), scaleTo(0.06f, fruit->style().scale)),
                                moveTo(0.12f, home)));
            wait += stagger;
        }
    };
}

// The taiyaki tutorial serves three customers in turn, at places 3, 1 and 0, and each new one
// begins with a step that has a seat, a bubble and a text. Its later steps point at the jelly
// bowl, the fruit dish and the glasses, which are built only if kJellyPlate and kKiwiJuice are
// unlocked. The juice needs a single tap, on the glass, because the juicer starts by itself.
KitchenStyle describeKitchen() {
    Tutorial taiyaki{kTaiyaki,
                     {{.tap = kTaiyakiBox,
                       .scale = kRing,
                       .seat = kLastPlace,
                       .bubble = kLastPlace,
                       .text = phrase("Customer wants a Nutella Taiyaki. Let's get cooking!")},
                      {.wait = kMoulds, .scale = kRing, .ring = false},
                      {.tap = kMoulds, .scale = kRing},
                      {.tap = kTaiyakiPlates, .scale = kRing, .bubble = kLastPlace},
                      {.tap = kJellyBowl,
                       .scale = 0.6f,
                       .seat = kSecondPlace,
                       .bubble = kSecondPlace,
                       .text = phrase("Customer wants a Jelly!")},
                      {.tap = kFruitDish, .scale = 0.6f},
                      {.tap = kGlasses,
                       .scale = kRing,
                       .seat = kFirstPlace,
                       .bubble = kFirstPlace,
                       .text = phrase("Customer wants a Kiwi Juice!")}}};
    Tutorial onion{kOnion, grilled(phrase("Customer wants a Grilled Spring Onion. Let's get cooking!"))};
    onion.steps.push_back({.tap = kOnionPlates, .scale = kRing, .bubble = kLastPlace});
    Tutorial ketchup{kOnionKetchup,
                     grilled(phrase("Customer wants a Grilled Spring Onion With Tomato Ketchup. Let's get cooking!"))};
    // Shared by the tap and the wait at the pot, so the hint does not shift between them.
    const Vec2 abovePot{0, 30};
    ketchup.steps.push_back({.tap = kKetchupPot, .scale = kRing, .offset = abovePot});
    ketchup.steps.push_back({.wait = kKetchupPot, .scale = kRing, .offset = abovePot, .ring = false});
    // By now the onion lies on its plate, put there by the last step of grilled(). The dispenser
    // needs that, since ketchup goes only onto a plate with kOnionLayer.
    ketchup.steps.push_back({.tap = kKetchupDispenser, .scale = 0.7f});
    ketchup.steps.push_back({.tap = kOnionPlates, .scale = kRing, .bubble = kLastPlace});
    // The juicer and the ketchup cups are not in the tap order: the first starts by itself, and
    // the cups are spent through taps on the dispenser.
    return {.truck = r15::kTruck,
            .tapOrder = {kGlasses, kGrapesBowl, kPineappleBowl, kJellyBowl, kFruitDish, kOnionPlates, kOnionBox,
                         kAvocadoBowl, kKetchupDispenser, kGrills, kKetchupPot, kTaiyakiBox, kCheeseBowl, kChillyBowl,
                         kCurryBowl, kMoulds, kTaiyakiPlates},
            .presented = {kPineappleBowl, kGrapesBowl, kChillyBowl, kCurryBowl, kAvocadoBowl},
            .tutorials = {taiyaki, onion, ketchup},
            .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false}};
}

}  // namespace

// The style comes from a free function, as it is needed before the base class exists and no member
// could be used yet.
T15_NutellaTaiyaki::T15_NutellaTaiyaki() : Kitchen(describeKitchen()) {}

// One dish opens a whole group: kJellyPlate brings the fruit dish with its three bowls, whether or
// not the mixed plates are unlocked. The onion group checks a second dish inside for its ketchup
// part.
void T15_NutellaTaiyaki::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kKiwiJuice)) setupJuice();
    if (isUnlocked(kJellyPlate)) setupFruits();
    if (isUnlocked(kTaiyaki)) setupTaiyaki();
    if (isUnlocked(kOnion)) setupOnion();
}

void T15_NutellaTaiyaki::setupJuice() {
    // Capacity follows kJuiceMaker, the same item as the machine that fills the glasses. Slots
    // further up the counter have a lower z and a smaller scale, so that they look further away
    // and nearer glasses cover them; the plates and cookers below are laid out the same way.
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kJuiceMaker,
        .slots = {{{108, 214}, 8}, {{149, 288}, 7, 0.95f}, {{187, 356}, 6, 0.9f}},
        .look = {.picture = "T15_Juice_Glass1.png", .parts = kGlassParts},
        .dishes = {{kKiwiJuice, {kJuiceLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    // pressKiwi and restJuicer frame a run of the machine, while garnishGlass belongs to the glass
    // that receives the juice. The layer poured here has to be the one listed for kKiwiJuice
    // above, or the glass would match no dish.
    add(Machine{
        .identity = kJuicer,
        .item = kJuiceMaker,
        .slot = {.at = {86, 12}, .z = 10, .bar = Vec2{41, 70}},
        .look =
            {.picture = "T15_Juice_Machine1.png", .parts = kJuicerParts, .dress = dressJuicer, .anchor = kJuicerStand},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = glasses, .layer = kJuiceLayer, .entrance = kPourIn, .onArrive = garnishGlass},
        .sound = "MIXER RUN_TRUCK 7.mp3",
        .soundAt = {.seconds = 0.5f},
        .soundShare = 0.85f,
        .soundAbove = 1,
        .onStart = pressKiwi,
        .onFinish = restJuicer,
    });
}

// The plate is cold and takes the fruits in any order; each of the seven choices of them is a dish.
void T15_NutellaTaiyaki::setupFruits() {
    // Three fruits make 2 x 2 x 2 - 1 = 7 sets that are not empty, and each is listed, so the
    // plate is a dish after any fruit. A fourth fruit would take 15 entries to keep that true.
    auto& plate = add(Containers{
        .firstIdentity = kFruitDish,
        .slots = {{{296, 323}, 8}},
        .look = {.picture = "T15_Fruits_Plate1.png", .parts = kFruitPlateParts},
        .dishes = {{kJellyPlate, {kJellyLayer}},
                   {kPineapplePlate, {kPineappleLayer}},
                   {kGrapesPlate, {kGrapesLayer}},
                   {kJellyGrapes, {kJellyLayer, kGrapesLayer}},
                   {kPineappleGrapes, {kPineappleLayer, kGrapesLayer}},
                   {kJellyPineapple, {kJellyLayer, kPineappleLayer}},
                   {kFruitPlate, {kJellyLayer, kPineappleLayer, kGrapesLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    // The layer is named twice, once for what is laid and once for what tossOnto animates, and the
    // two must agree. The bowl shows eight pieces, so with 0.022 s between them the last one hops
    // 0.154 s after the first.
    add(Topping{
        .identity = kPineappleBowl,
        .item = kPineapple,
        .slot = {{233, 255}, 9},
        .look = {"T15_Fruits_Pineapple1.png", {{"T15_Fruits_PineapplePiece%d.png", 1, 8}}},
        .gives = {.onto = plate,
                  .layer = kPineappleLayer,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .onArrive = tossOnto(kPineappleLayer, 0.025f)},
        .onGive = hopFruit(0.022f, 0.18f),
    });
    // The jelly is a single part in its bowl, so there is nothing to stagger.
    add(Topping{
        .identity = kJellyBowl,
        .item = kJelly,
        .slot = {{286, 197}, 9},
        .look = {"T15_Fruits_Jelly1.png", {{"T15_Fruits_Jelly2.png"}}},
        .gives = {.onto = plate,
                  .layer = kJellyLayer,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .onArrive = tossOnto(kJellyLayer, 0.02f)},
        .onGive = hopFruit(0, 0.22f),
    });
    add(Topping{
        .identity = kGrapesBowl,
        .item = kGrapes,
        .slot = {{192, 171}, 9},
        .look = {"T15_Fruits_Grapes1.png", {{"T15_Fruits_Grapes2.png"}}},
        .gives = {.onto = plate,
                  .layer = kGrapesLayer,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .onArrive = tossOnto(kGrapesLayer, 0.02f)},
        .onGive = hopFruit(0, 0.22f),
    });
}

// Cheese and chilly exclude each other; curry goes with either, before or after, but alone it makes no dish.
void T15_NutellaTaiyaki::setupTaiyaki() {
    // For example, fish, then curry, then cheese ends as kTaiyakiCheeseCurry. Between the last two
    // steps the plate holds fish and curry, which matches no entry here.
    auto& plates = add(Containers{
        .firstIdentity = kTaiyakiPlates,
        .capacityOf = kTaiyakiPlate,
        .slots = {{{753, 165}, 12}, {{734, 256}, 11, 0.9f}, {{715, 339}, 10, 0.8f}},
        .look = {.picture = "T15_Taiyaki_Plate1.png", .parts = kTaiyakiPlateParts},
        .dishes = {{kTaiyaki, {kTaiyakiLayer}},
                   {kTaiyakiChilly, {kTaiyakiLayer, kChillyLayer}},
                   {kTaiyakiCheese, {kTaiyakiLayer, kCheeseLayer}},
                   {kTaiyakiChillyCurry, {kTaiyakiLayer, kChillyLayer, kCurryLayer}},
                   {kTaiyakiCheeseCurry, {kTaiyakiLayer, kCheeseLayer, kCurryLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
    });
    // The hooks follow one fish: the bake starts, the lid lifts when it is ready, scorching shows
    // if it is left to burn, and the reset opens the mould again.
    auto& moulds = add(Cookers{
        .firstIdentity = kMoulds,
        .item = kTaiyakiMaker,
        .slots = {{.at = {1031, 180}, .z = 6, .bar = Vec2{1041, 215}},
                  {.at = {984, 263}, .z = 5, .scale = 0.9f, .bar = Vec2{1005, 287}},
                  {.at = {942, 336}, .z = 4, .scale = 0.8f, .bar = Vec2{973, 351}}},
        .look = {"T15_Taiyaki_Maker1.png", kMouldParts, dressMould},
        .gives =
            {.onto = plates, .layer = kTaiyakiLayer, .sound = kSoundAdd, .onArrive = rockOnto(kTaiyakiLayer, 18, 0.3f)},
        .sound = "TOASTER RUN_TRUCK 10.mp3",
        .onStart = bakeTaiyaki,
        .onReady = liftMouldLid,
        .onBurning = anim::scorchHalf,
        .onReset = openMould,
    });
    // Raw taiyaki goes into the moulds, not onto plates, so this has to come after them.
    add(Source{
        .identity = kTaiyakiBox,
        .item = kRawTaiyaki,
        .slot = {{928, 43}, 1},
        .look = {"T15_Taiyaki_Raw1.png", {{"T15_Taiyaki_Raw%d.png", 2, 3}}},
        .gives = {moulds},
        .onGive = hop(0.07f),
    });
    // The exclusion is written here and again at the cheese, and both are needed: with one alone,
    // the other order would still put both on a fish, and no dish has both.
    add(Topping{
        .identity = kChillyBowl,
        .item = kChilly,
        .slot = {{826, 362}, 7},
        .look = {"T15_Taiyaki_Chilly1.png",
                 {{"T15_Taiyaki_Chilly2.png", {.name = kStaysPut}},
                  {"T15_Taiyaki_Chilly%d.png", 3, 6},
                  {"T15_Taiyaki_Chilly7.png", {.name = kStaysPut}},
                  {"T15_Taiyaki_Chilly8.png"}}},
        .gives = {.onto = plates,
                  .layer = kChillyLayer,
                  .needs = {kTaiyakiLayer},
                  .excludes = {kCheeseLayer},
                  .sound = kSoundAdd,
                  .onArrive = rockOnto(kChillyLayer, 18, 0.3f)},
        .onGive = hop(0.025f),
    });
    // Two effects share the arrival: kCheeseIn drops the slices, and meltCheese brings in the
    // melted cheese while they fall.
    add(Topping{
        .identity = kCheeseBowl,
        .item = kCheese,
        .slot = {{856, 260}, 7},
        .look = {"T15_Taiyaki_Cheese1.png", {{"T15_Taiyaki_Cheese%d.png", 2, 7}}},
        .gives = {.onto = plates,
                  .layer = kCheeseLayer,
                  .needs = {kTaiyakiLayer},
                  .excludes = {kChillyLayer},
                  .sound = kSoundAdd,
                  .entrance = kCheeseIn,
                  .onArrive = meltCheese},
        .onGive = hop(0.022f),
    });
    // Needs the fish but excludes nothing, which is what lets it go on before or after the cheese
    // or the chilly.
    add(Topping{
        .identity = kCurryBowl,
        .item = kCurry,
        .slot = {{898, 163}, 7},
        .look = {"T15_Taiyaki_Curry1.png", {{"T15_Taiyaki_Curry2.png"}}, simmerCurry},
        .gives = {.onto = plates,
                  .layer = kCurryLayer,
                  .needs = {kTaiyakiLayer},
                  .sound = kSoundCream,
                  .entrance = kToppingIn},
        .onGive = hop(0, 0.23f),
    });
}

// Ketchup comes from the pan into cups that stand in the dispenser; each tap on it spends one cup on an onion.
void T15_NutellaTaiyaki::setupOnion() {
    addGrill(*this);
    // The dishes form a chain, each adding one layer to the one before: onion, then ketchup, then
    // avocado.
    auto& plates = add(Containers{
        .firstIdentity = kOnionPlates,
        .capacityOf = kOnionPlate,
        .slots = {{{587, 174}, 9}, {{584, 261}, 8, 0.9f}, {{583, 340}, 7, 0.8f}},
        .look = {.picture = "T15_Onion_Plate1.png", .parts = kOnionPlateParts},
        .dishes = {{kOnion, {kOnionLayer}},
                   {kOnionKetchup, {kOnionLayer, kKetchupLayer}},
                   {kOnionFull, {kOnionLayer, kKetchupLayer, kAvocadoLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    // A slot is hidden while empty, so its picture appears with the onion. Unlike the moulds, it
    // has no hook for the moment the food is ready.
    auto& grills = add(Cookers{
        .firstIdentity = kGrills,
        .item = kGrill,
        .slots = {{.at = {414, 162}, .z = 9, .bar = Vec2{473, 140}},
                  {.at = {428, 243}, .z = 8, .scale = 0.9f, .bar = Vec2{482, 228}},
                  {.at = {444, 318}, .z = 7, .scale = 0.8f, .bar = Vec2{494, 310}}},
        .look = {"T15_Onion_GrillerItem1.png", kGrillParts, dressGrillSlot},
        .hiddenWhenEmpty = true,
        .gives = {.onto = plates, .layer = kOnionLayer, .sound = kSoundAdd, .onArrive = dropOnions},
        .sound = "FIRE BBQ_TRUCK 20.mp3",
        .onStart = grillOnion,
        .onBurning = scorchOnion,
    });
    // The stagger is so short that the onions hop almost as one: ten parts would start within
    // 0.027 s.
    add(Source{
        .identity = kOnionBox,
        .item = kSpringOnion,
        .slot = {{293, 32}, 11},
        .look = {.picture = "T15_Onion_Raw1.png", .parts = kOnionBoxParts, .anchor = kOnionBoxStand},
        .gives = {grills},
        .onGive = hop(0.003f, 0.2f),
    });
    // Needs both layers because no dish has onion and avocado without ketchup.
    add(Topping{
        .identity = kAvocadoBowl,
        .item = kAvocado,
        .slot = {{442, 45}, 11},
        .look = {"T15_Onion_Avocado1.png",
                 {{"T15_Onion_Avocado2.png", {.name = kStaysPut}}, {"T15_Onion_Avocado%d.png", 3, 7}}},
        .gives = {.onto = plates,
                  .layer = kAvocadoLayer,
                  .needs = {kOnionLayer, kKetchupLayer},
                  .sound = kSoundAdd,
                  .onArrive = rockOnto(kAvocadoLayer, 30, 0.28f)},
        .onGive = hop(0.023f),
    });
    // What follows is the ketchup chain: pan, cups and dispenser. The dispenser alone lays
    // kKetchupLayer, so the avocado, which needs that layer, waits on this dish too.
    if (!isUnlocked(kOnionKetchup)) return;
    // The three cups share one point and differ in picture and z, the first lying in front. They
    // are added before the dispenser that spends them and the pan that fills them, as both refer
    // to them.
    auto& cups = add(Stock{
        .firstIdentity = kKetchupCups,
        .capacityOf = kKetchupPan,
        .slots = {{.at = kCupsOnDispenser, .z = 3, .picture = "T15_Onion_KetchupPlate2.png"},
                  {.at = kCupsOnDispenser, .z = 2, .picture = "T15_Onion_KetchupPlate3.png"},
                  {.at = kCupsOnDispenser, .z = 1, .picture = "T15_Onion_KetchupPlate4.png"}},
    });
    // A tap needs a plate with an onion as well as a cup to spend. fillCup and hopCups rely on the
    // cups being children of this station: one looks for it as the parent, the other walks its
    // children.
    add(Topping{
        .identity = kKetchupDispenser,
        .item = kKetchupPan,
        .slot = {{591, 40}, 11},
        .look = {"T15_Onion_KetchupPlate1.png"},
        .gives = {.onto = plates,
                  .layer = kKetchupLayer,
                  .needs = {kOnionLayer},
                  .sound = kSoundCream,
                  .entrance = kKetchupIn},
        .spends = cups,
        .holdsStock = true,
        .onGive = hopCups,
    });
    // No layer is named, as the pan fills cups of stock and not a dish; the ketchup becomes a
    // layer when the dispenser gives it. Unlike the juicer, it is not set to start by itself, and
    // the tutorial has the player tap it.
    add(Machine{
        .identity = kKetchupPot,
        .item = kKetchupPan,
        .slot = {.at = {755, 19}, .z = 15, .bar = Vec2{796, 32}},
        .look = {.picture = "T15_Onion_KetchupPan1.png",
                 .parts = kKetchupPanParts,
                 .dress = dressKetchupPan,
                 .anchor = kKetchupPanStand},
        .gives = {.onto = cups, .onArrive = fillCup},
        .onStart = stirKetchup,
        .onFinish = restKetchup,
    });
}
