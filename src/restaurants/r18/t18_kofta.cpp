/*
 * Builds the kitchen of restaurant 18 from four independent families of stations: macarons, kebab,
 * kofta and tea. The constructor hands the base class a style with the tap order and tutorials,
 * and setupPlayArea adds the room and the families that are unlocked. The kebab and kofta families
 * are added against the way food travels, plates first, then pans, then raw food and toppings,
 * because a delivery refers to a group that must already exist. Food on a plate is a set of
 * layers, and the plate's dish list says which sets make a dish. The Identity numbers tie
 * stations, tap order and tutorials together.
 */
#include "restaurants/r18/t18_kofta.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r18/t18_cfg.h"
#include "restaurants/r18/t18_looks.h"

using namespace engine;
using namespace r18;

namespace {

// A group names only its first identity and its stations take the numbers that follow, so the gaps
// leave room for three: kKoftaPans is 8 and covers 8 to 10, and kKoftaPlates starts at 11. A
// fourth pan or plate would run into the next entry, so the later numbers would have to move.
// kGlasses stands last, at 28, with no entry behind it.
enum Identity : int {
    kKoftaSource = 4,
    kCreamBowl,
    kCherryBowl,
    kCucumberBoard,
    kKoftaPans,
    kKoftaPlates = 11,
    kKebabSource = 14,
    kGravyPot,
    kLemonBoard,
    kKebabPans,
    kKebabPlates = 20,
    kYellowBox = 23,
    kPinkBox,
    kGreenBox,
    kMacaronPlate,
    kJug,
    kGlasses,
};

// Each family stands on a worktop of its own, which lies on the counter under its stations.
constexpr int kWorktopZ = 1;

// A tray or bowl that gives squashes narrow and tall, then wide and flat, 0.15 s each, as its food hops for 0.2 s, the
// parts one after another: a raw tray by a fifth of its size, a topping's by three tenths.
Hook squashAndHop(float by, const anim::Hop& hop) {
    // Both values are captured by copy, because the hook runs long after squashAndHop has returned
    // and references to its parameters would dangle.
    return [by, hop](Station& source) {
        anim::squash(source, {{1 - by, 1 + by}, {1 + by, 1 - by}}, 0.15f);
        anim::hop(source.parts(), hop);
    };
}
const Hook kSourceHop = squashAndHop(0.2f, {.height = 30, .seconds = 0.2f, .stagger = 0.02f});
// The stagger is half that of kStaggeredHop, which suits a bowl of many parts: the 16 cherries
// start within 0.15 s, where 0.02 s apart would take 0.3 s.
const Hook kToppingHop = squashAndHop(0.3f, {.height = 40, .seconds = 0.2f, .stagger = 0.01f});
const Hook kStaggeredHop = squashAndHop(0.3f, {.height = 40, .seconds = 0.2f, .stagger = 0.02f});

// Both kinds of pan fry for half their time during a tutorial.
Cookers fryingPans(int firstIdentity, int item, std::vector<Slot> slots, Look look, Delivery gives, TimedHook fry,
                   TimedHook scorch = anim::scorchHalf) {
    // The item's table row holds the cook and burn times and the capacities 1, 2 and 3, so callers
    // give only places, looks and hooks, with three slots for the highest capacity. The kebab pans
    // keep the default scorch and the kofta pans pass their own.
    return {.firstIdentity = firstIdentity,
            .item = item,
            .slots = std::move(slots),
            .look = std::move(look),
            .hintTime = kHintHalfTime,
            .gives = std::move(gives),
            .sound = "PAN SOFT FRY_TRUCK 4.mp3",
            .onStart = std::move(fry),
            .onBurning = std::move(scorch)};
}

// This kitchen asks for the dustbin's sound by its short name.
constexpr const char* kThrowSound = "dustbin throw.mp3";

KitchenStyle describeKitchen() {
    // The tap order names every identity but kJug, since the jug starts by itself. The presented
    // stations are the six whose items open later than the first dish of their family, from
    // cucumber at level 5 to green macarons at 13; the kebab, which opens at 3, has a tutorial
    // instead. Tutorial steps point at stations by identity, so those must be on the counter by
    // then: the kofta tutorial ends with the pink box and the macaron plate, which works because
    // pink macarons open at level 1 as the kofta does.
    return {.truck = r18::kTruck,
            .tapOrder = {kGlasses, kKoftaPlates, kCherryBowl, kCucumberBoard, kCreamBowl, kKoftaPans, kKoftaSource,
                         kKebabPlates, kKebabSource, kGravyPot, kLemonBoard, kKebabPans, kPinkBox, kYellowBox,
                         kGreenBox, kMacaronPlate},
            .presented = {kCucumberBoard, kCreamBowl, kGravyPot, kLemonBoard, kYellowBox, kGreenBox},
            .tutorials =
                {{kKofta,
                  {{.tap = kKoftaSource,
                    .scale = 0.8f,
                    .seat = 3,
                    .bubble = 3,
                    .text = phrase("Customer wants an Icli Kofta. Let's get cooking!")},
                   {.wait = kKoftaPans, .scale = 0.8f, .ring = false},
                   {.tap = kKoftaPans, .scale = 0.8f},
                   {.tap = kKoftaPlates, .scale = 0.8f, .bubble = 3},
                   {.tap = kPinkBox, .scale = 0.6f, .seat = 2, .bubble = 2, .text = phrase("Customer wants Macarons!")},
                   {.tap = kMacaronPlate, .scale = 0.6f, .bubble = 2}}},
                 {kKebab,
                  {{.tap = kKebabSource,
                    .scale = 0.8f,
                    .seat = 3,
                    .bubble = 3,
                    .text = phrase("Customer wants a Kebab. Let's get cooking!")},
                   {.wait = kKebabPans, .scale = 0.9f, .ring = false},
                   {.tap = kKebabPans, .scale = 0.9f},
                   {.tap = kKebabPlates, .scale = 0.8f, .bubble = 3}}}},
            .throwSound = kThrowSound,
            .burnBar = kCookingRim,
            .counter = {.stationsBelowTheLedge = false, .stationsOnWorktops = true}};
}

}  // namespace

// The style is complete before any station exists; it refers to stations by number alone, so
// nothing here depends on setupPlayArea having run.
T18_Kofta::T18_Kofta() : Kitchen(describeKitchen()) {}

// Each family is tested by its simplest dish. With the levels in the tables, macarons, kofta and
// tea are there from level 1 and the kebab stations from level 3. A family adds its later toppings
// without a test here: the lemon board is added along with the kebab, although its item opens at
// 11, and carries that item's id.
void T18_Kofta::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kPinkPlate)) setupMacarons();
    if (isUnlocked(kKebab)) setupKebab();
    if (isUnlocked(kKofta)) setupKofta();
    if (isUnlocked(kHotTea)) setupTea();
}

// One plate takes macarons of any of the three colours, in any order; each set of colours is its own dish.
void T18_Kofta::setupMacarons() {
    // The pink box has the same z of 1 as this worktop, so z alone does not put it on top; the
    // worktop is added first.
    addScenery("T18_MacaronTop.png", {138, 242}, kWorktopZ);
    const int pink = kPinkLayer;
    const int yellow = kYellowLayer;
    const int green = kGreenLayer;
    // There is one plate and no capacityOf, so no upgrade adds a second. The seven dishes are all
    // the non-empty sets of three colours (2 x 2 x 2 - 1), so whatever lies on the plate is a dish
    // at each step. A fourth colour would need eight more rows to keep that true.
    auto& plate = add(Containers{
        .firstIdentity = kMacaronPlate,
        .slots = {{{200, 323}, 7}},
        .look = {.picture = "T18_MacaronPlate1.png", .parts = kMacaronPlateParts},
        .dishes = {{kYellowPlate, {yellow}},
                   {kGreenPlate, {green}},
                   {kPinkPlate, {pink}},
                   {kPinkGreenPlate, {pink, green}},
                   {kPinkYellowPlate, {pink, yellow}},
                   {kGreenYellowPlate, {green, yellow}},
                   {kMacaronTrio, {pink, green, yellow}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    add(Topping{
        .identity = kPinkBox,
        .item = kPinkMacarons,
        .slot = {{130, 44}, 1},
        .look = {"T18_PinkBox1.png", {{"T18_PinkBox%d.png", 2, 6}}},
        .gives = {.onto = plate,
                  .layer = kPinkLayer,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .entrance = kHopIn,
                  .onArrive = squashPlate(0.2f, 0.7f, 1.3f)},
        .onGive = kStaggeredHop,
    });
    // From here up the worktop z falls as y rises: this box at 154 has 9, the green one at 238 has
    // 8 and the plate at 323 has 7, so what stands nearer covers what stands behind it.
    add(Topping{
        .identity = kYellowBox,
        .item = kYellowMacarons,
        .slot = {{134, 154}, 9},
        .look = {"T18_YellowBox1.png", {{"T18_YellowBox%d.png", 2, 4}}},
        .gives = {.onto = plate,
                  .layer = kYellowLayer,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .entrance = kHopIn,
                  .onArrive = squashPlate(0.2f, 0.7f, 1.3f)},
        .onGive = kStaggeredHop,
    });
    add(Topping{
        .identity = kGreenBox,
        .item = kGreenMacarons,
        .slot = {{170, 238}, 8},
        .look = {"T18_GreenBox1.png", {{"T18_GreenBox%d.png", 2, 4}}},
        .gives = {.onto = plate,
                  .layer = kGreenLayer,
                  .fit = Fit::Any,
                  .sound = kSoundAdd,
                  .entrance = kHopIn,
                  .onArrive = squashPlate(0.2f, 0.7f, 1.3f)},
        .onGive = kStaggeredHop,
    });
}

// The kebab goes on a plate from its pan, then the tomato gravy, and only then the lemon.
void T18_Kofta::setupKebab() {
    // These two sets serve twice, as dishes and as what the next topping needs. A change to one
    // therefore moves the dish and the condition for its topping together.
    const Layers kebab{kKebabLayer};
    const Layers gravy{kKebabLayer, kGravyLayer};
    addScenery("T18_KebabTop.png", {358, 242}, kWorktopZ);
    // The slots run from front to back: y rises from 159 to 328 while scale falls from 1 to 0.8
    // and z from 9 to 7. The capacities of kKebabPlate end at 3, which is the number of slots.
    auto& plates = add(Containers{
        .firstIdentity = kKebabPlates,
        .capacityOf = kKebabPlate,
        .slots = {{{443, 159}, 9}, {{456, 246}, 8, 0.9f}, {{469, 328}, 7, 0.8f}},
        .look = {.picture = "T18_KebabPlate1.png", .parts = kKebabPlateParts},
        .dishes = {{kKebab, kebab}, {kKebabGravy, gravy}, {kKebabCombo, {kKebabLayer, kGravyLayer, kLemonLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
    });
    // The pans need the reference to the plates above, so they are added after them. The delivery
    // has no needs list, as the kebab is the first layer of each kebab dish. Each bar is placed by
    // hand and shrinks with its pan, so a pan that moves needs its bar moved too.
    auto& pans = add(fryingPans(kKebabPans, kKebabPan,
                                {{.at = {294, 171}, .z = 10, .bar = Vec2{257, 215}},
                                 {.at = {324, 258}, .z = 9, .scale = 0.9f, .bar = Vec2{281, 292}, .barScale = 0.9f},
                                 {.at = {344, 337}, .z = 8, .scale = 0.81f, .bar = Vec2{305, 361}, .barScale = 0.8f}},
                                {.picture = "T18_KebabPan1.png",
                                 .parts = kKebabPanParts,
                                 .dress = dressPan("T18_KebabOil%d.png", 0.9f, 2),
                                 .lock = kKebabPanLock},
                                {.onto = plates,
                                 .layer = kKebabLayer,
                                 .sound = kSoundAdd,
                                 .entrance = kKebabIn,
                                 .onArrive = squashAndShade(0.2f, 0.7f, 1.3f, kKebabShade)},
                                fryKebab));
    // Raw food goes to the pans and names no layer, since it reaches a plate only when a pan
    // delivers it under kKebabLayer.
    add(Source{
        .identity = kKebabSource,
        .item = kRawKebab,
        .slot = {{283, 35}, 10},
        .look = {"T18_KebabTray1.png", {{"T18_KebabTray%d.png", 2, 11}}},
        .gives = {.onto = pans},
        .onGive = kSourceHop,
    });
    // The pot has neither an entrance nor an onGive hop; what moves on delivery is left to
    // ladleGravy.
    add(Topping{
        .identity = kGravyPot,
        .item = kTomatoGravy,
        .slot = {{436, 45}, 4},
        .look = {"T18_GravyPot1.png", {{"T18_GravyPot2.png"}}, dressGravyPot},
        .gives = {.onto = plates, .layer = kGravyLayer, .needs = kebab, .sound = kSoundAdd, .onArrive = ladleGravy},
    });
    // It needs kebab and gravy together, so a plate with a bare kebab takes no lemon. That is why
    // there is no dish of kebab and lemon alone.
    add(Topping{
        .identity = kLemonBoard,
        .item = kLemon,
        .slot = {{594, 159}, 10},
        .look = {"T18_LemonBoard1.png", {{"T18_LemonBoard%d.png", 2, 8}}},
        .gives = {.onto = plates,
                  .layer = kLemonLayer,
                  .needs = gravy,
                  .sound = kSoundAdd,
                  .entrance = kLemonIn,
                  .onArrive = squashAndShade(0.1f, 0.8f, 1.2f, kLemonShade)},
        .onGive = kStaggeredHop,
    });
}

// The kofta goes on a plate from its pan; cherry, cucumber and cream go on it in any order, but cream alone makes no
// dish.
void T18_Kofta::setupKofta() {
    const int kofta = kKoftaLayer;
    const int cherry = kCherryLayer;
    const int cucumber = kCucumberLayer;
    const int cream = kCreamLayer;
    addScenery("T18_KoftaTop.png", {674, 242}, kWorktopZ);
    // Three toppings could make eight sets on a kofta, and seven are listed. The one left out is
    // kofta with cream, which a plate can still hold on its way to a dish: cherry or cucumber
    // completes it, and both open before cream does, at levels 1 and 5 against 9.
    auto& plates = add(Containers{
        .firstIdentity = kKoftaPlates,
        .capacityOf = kKoftaPlate,
        .slots = {{{741, 161}, 9}, {{723, 251}, 8, 0.9f}, {{706, 331}, 7, 0.8f}},
        .look = {.picture = "T18_KoftaPlate1.png", .parts = kKoftaPlateParts},
        .dishes = {{r18::kKofta, {kofta}},
                   {kKoftaCucumber, {kofta, cucumber}},
                   {kKoftaCherry, {kofta, cherry}},
                   {kKoftaCucumberCream, {kofta, cucumber, cream}},
                   {kKoftaCucumberCherry, {kofta, cherry, cucumber}},
                   {kKoftaCherryCream, {kofta, cherry, cream}},
                   {kKoftaCombo, {kofta, cherry, cucumber, cream}}},
        .resetSound = "PICK 2_COMMON.mp3",
    });
    // These pans stand in one row at y 39, so they keep full size, and z rises from right to left
    // instead. The first slot, at x 842, is the one nearest the raw tray at 1006, and upgrades
    // extend the row away from it.
    auto& pans = add(fryingPans(kKoftaPans, kKoftaPan,
                                {{.at = {842, 39}, .z = 1, .bar = Vec2{810, 99}},
                                 {.at = {708, 39}, .z = 2, .bar = Vec2{675, 99}},
                                 {.at = {575, 39}, .z = 3, .bar = Vec2{527, 99}}},
                                {.picture = "T18_KoftaPan1.png",
                                 .parts = kKoftaPanParts,
                                 .dress = dressKoftaPan(),
                                 .anchor = kKoftaPanStand,
                                 .lock = kKoftaPanLock},
                                {.onto = plates, .layer = kKoftaLayer, .sound = kSoundAdd, .onArrive = rollOnKoftas},
                                fryKofta, scorchKoftas));
    add(Source{
        .identity = kKoftaSource,
        .item = kRawKofta,
        .slot = {{1006, 39}, 1},
        .look = {"T18_KoftaTray1.png", {{"T18_KoftaTray%d.png", 2, 6}}},
        .gives = {.onto = pans},
        .onGive = kSourceHop,
    });
    // The needs list is a minimum and not an exact match: with only kofta in it, the cherry can
    // also land after cucumber or cream. Listing another topping here would force an order on the
    // player.
    add(Topping{
        .identity = kCherryBowl,
        .item = kCherry,
        .slot = {{889, 192}, 10},
        .look = {"T18_CherryBowl1.png", {{"T18_CherryBowl%d.png", 2, 17}}},
        .gives = {.onto = plates,
                  .layer = kCherryLayer,
                  .needs = {kofta},
                  .sound = kSoundAdd,
                  .entrance = kCherryIn,
                  .onArrive = squashPlate(0.1f, 0.7f, 1.3f)},
        .onGive = kToppingHop,
    });
    add(Topping{
        .identity = kCucumberBoard,
        .item = kCucumber,
        .slot = {{586, 247}, 9},
        .look = {"T18_CucumberBoard1.png", {{"T18_CucumberBoard%d.png", 2, 8}}},
        .gives = {.onto = plates,
                  .layer = kCucumberLayer,
                  .needs = {kofta},
                  .sound = kSoundAdd,
                  .entrance = kCucumberIn,
                  .onArrive = squashPlate(0.1f, 0.7f, 1.3f)},
        .onGive = kToppingHop,
    });
    // Cream asks for kofta alone, so it can go on before the topping that makes it a dish. Its
    // movement comes from dabCream, so it names no entrance.
    add(Topping{
        .identity = kCreamBowl,
        .item = kCream,
        .slot = {{593, 330}, 8},
        .look = {"T18_CreamBowl1.png", {{"T18_CreamBowl2.png"}}},
        .gives = {.onto = plates, .layer = kCreamLayer, .needs = {kofta}, .sound = kSoundCream, .onArrive = dabCream},
        .onGive = kToppingHop,
    });
}

// The jug pours into the first glass from beside it, and every free glass comes in full as it ends; a served glass
// sends it again. Its bar stands on the tray under it, where neither the jug on its way nor a glass covers it.
void T18_Kofta::setupTea() {
    addScenery("T18_TeaTray.png", {955, 244}, kWorktopZ);
    // The number of glasses follows the jug's upgrades, 1, 2 and 3, and not the kTeaGlass item,
    // whose row has coins but no capacities. The jug's delivery names no target because its
    // glasses are described in the same call. For that reason too, onStart looks up the first
    // glass by identity at each pour: no reference to it exists yet when the lambda is written.
    // The lambda dereferences the result, so the first glass must be there whenever the jug
    // starts, and it keeps a pointer to this kitchen, which must outlive the hook.
    const StationGroup& glasses = add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kTeaJug,
                .slots = {{{859, 226}, 9}, {{906, 283}, 8}, {{820, 295}, 7}},
                .look = {.picture = "T18_TeaGlass1.png", .parts = kGlassParts, .anchor = {0.5, 0.1}},
                .dishes = {{kHotTea, {kTeaLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
                .onReset = takeOffTray,
            },
        .jug =
            {
                .identity = kJug,
                .item = kTeaJug,
                .slot = {.at = {1027, 276}, .z = 9, .bar = Vec2{979, 169}},
                .look = {.picture = "T18_TeaJug1.png", .dress = dressTeaJug},
                .startsBy = StartsBy::Itself,
                .gives = {.layer = kTeaLayer, .onArrive = bringInGlass},
                .onStart = [this](Station& jug, float seconds) { pourTea(jug, *station(kGlasses), seconds); },
            },
        // It plays its sound itself, as its stream shows.
        .soundTiming = {.withStream = true},
    });
    // This takes the finished group, so it can only come after the corner has been added.
    holdBackGlasses(glasses);
}
