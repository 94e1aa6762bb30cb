/*
 * Sets up the four food lines of the kitchen and its tutorials, by describing stations to Kitchen
 * and naming the functions that animate them. Food moves from a source to a cooker to a plate, or
 * from a machine straight into its glasses, cups or plates, and a plate counts as a dish by the
 * layers lying on it. Within a line the receiving stations are added first, because those that
 * give to them need a reference to them. The lines share no stations, so each can be unlocked
 * without the others.
 */
#include "restaurants/r14/t14_cream_roll.h"

#include "restaurants/kit/animations.h"
#include "restaurants/r14/t14_cfg.h"
#include "restaurants/r14/t14_looks.h"
#include "widgets/popup_effects.h"

using namespace engine;
using namespace r14;

namespace {

// A group takes one number per slot, counted from its first: kPans stands for 7, 8 and 9, and
// kSpiralPlates begins at 10. A fourth slot in a group would run into the next name, so the
// numbers after it would have to move up.
enum Identity : int {
    kSpiralBasket = 4,
    kSauceBowl = 5,
    kGreenDipBowl = 6,
    kPans = 7,
    kSpiralPlates = 10,
    kRollBasket = 13,
    kCreamBowl = 14,
    kChocolateCups = 15,
    kMeltingBowl = 18,
    kGrills = 19,
    kRollPlates = 22,
    kPot = 25,
    kSoupPlates = 26,
    kPunchDispenser = 29,
    kGlasses = 30,
};

// Boxes and bowls give a hop 25 points high for 0.3 s, their parts 0.03 s apart.
Hook hop() {
    // The height is in points and the delay adds up along the parts: a sixth part would start 5 x
    // 0.03 = 0.15 s after the first and land at 0.45 s.
    return anim::hopParts({.height = 25, .seconds = 0.3f, .stagger = 0.03f});
}

// A served glass squashes where it stands.
void squashOnLeaving(Station& glass) {
    // TapEffect takes a pointer, while a station's hook is handed a reference; this function joins
    // the two.
    TapEffect(&glass);
}

// Gathers what Kitchen needs before there are stations, so stations are named here by their
// Identity numbers alone.
KitchenStyle describeKitchen() {
    constexpr float kRing = 0.8f;
    constexpr float kSmallRing = 0.7f;
    // A glass stands on its foot, so the ring round it rises by half the glass's height.
    constexpr Vec2 kGlassMiddle{0, 48};
    // Two customers are served in turn, at seats 0 and 2. A step that waits for a cooker shows no
    // ring, and the next step rings the same cooker for the tap. The punch has a single step, the
    // tap on a full glass, because its machine starts by itself.
    const Tutorial rollSpiralAndPunch{kRoll,
                                      {{.tap = kRollBasket,
                                        .scale = kRing,
                                        .seat = 0,
                                        .bubble = 0,
                                        .text = phrase("Customer wants a Sweet powai. Let's get cooking!")},
                                       {.wait = kGrills, .scale = kSmallRing, .ring = false},
                                       {.tap = kGrills, .scale = kSmallRing},
                                       {.tap = kRollPlates, .scale = kRing, .bubble = 0},
                                       {.tap = kSpiralBasket,
                                        .scale = kRing,
                                        .seat = 2,
                                        .bubble = 2,
                                        .text = phrase("Customer wants a Potato Spiral. Let's get cooking!")},
                                       {.wait = kPans, .scale = kRing, .ring = false},
                                       {.tap = kPans, .scale = kRing},
                                       {.tap = kSpiralPlates, .scale = kRing, .bubble = 2},
                                       {.tap = kGlasses, .scale = kRing, .offset = kGlassMiddle, .bubble = 2}}};
    // The roll is moved from grill to plate before the cup is tapped, and that order matters: a
    // cup gives its chocolate only to a plate that already has kRollLayer.
    const Tutorial chocolateRoll{kChocolateRoll,
                                 {{.tap = kRollBasket,
                                   .scale = kRing,
                                   .seat = 0,
                                   .bubble = 0,
                                   .text = phrase("Customer wants a Sweet powai With Choco. Let's get cooking!")},
                                  {.wait = kGrills, .scale = kSmallRing, .ring = false},
                                  {.tap = kGrills, .scale = kSmallRing},
                                  {.tap = kMeltingBowl, .scale = kRing},
                                  {.wait = kMeltingBowl, .scale = kRing, .ring = false},
                                  {.tap = kChocolateCups, .scale = kSmallRing},
                                  {.tap = kRollPlates, .scale = kRing, .bubble = 0}}};
    // The pot is the first thing tapped, as soup has no raw ingredient to fetch, and one run of it
    // makes the whole dish.
    const Tutorial soup{kVegSoup,
                        {{.tap = kPot,
                          .scale = kRing,
                          .seat = 3,
                          .bubble = 3,
                          .text = phrase("Customer wants a Veg Soup. Let's get cooking!")},
                         {.wait = kPot, .scale = kRing, .ring = false},
                         {.tap = kSoupPlates, .scale = kRing, .bubble = 3}}};
    // kPunchDispenser is the one identity left out of the tap order, since it starts by itself and
    // the player taps its glasses instead.
    return {.truck = r14::kTruck,
            .tapOrder = {kGlasses, kSoupPlates, kPot, kSpiralBasket, kGreenDipBowl, kSauceBowl, kPans, kSpiralPlates,
                         kRollBasket, kGrills, kChocolateCups, kCreamBowl, kRollPlates, kMeltingBowl},
            .presented = {kSauceBowl, kGreenDipBowl, kCreamBowl, kMeltingBowl},
            .tutorials = {rollSpiralAndPunch, chocolateRoll, soup}};
}

}  // namespace

// Only the style is handed over here. Stations wait for setupPlayArea, an override that could not
// be reached while the base class is still being constructed.
T14_CreamRoll::T14_CreamRoll() : Kitchen(describeKitchen()) {}

// Each line is asked for by its plainest recipe, the one that needs no topping. By the table,
// punch, spirals and rolls open at level 1 and soup at 14.
void T14_CreamRoll::setupPlayArea() {
    addRoom(*this);
    if (isUnlocked(kPunch)) setupJuice();
    if (isUnlocked(kSpiral)) setupSpiral();
    if (isUnlocked(kRoll)) setupCreamRoll();
    if (isUnlocked(kVegSoup)) setupSoup();
}

// The machine pours by itself into a glass of its own under its tap, and every empty glass on the counter comes in
// full as it ends; it starts again as soon as one is served.
void T14_CreamRoll::setupJuice() {
    constexpr float kBackGlassFoot = 311;
    // The number of glasses comes from the machine's row, since the glass's own row holds coins
    // but no capacity: a machine upgraded once fills two. The glass under the tap belongs to the
    // machine's drawing and is not one of these slots, so it cannot be served. With a run of 7 s,
    // pourPunch starts the stream at 0.7 s and has that glass full at 7 s.
    add(JuiceCorner{
        .glasses =
            {
                .firstIdentity = kGlasses,
                .capacityOf = kPunchMachine,
                // Each glass stands on its foot, a tenth of the way up; the front glass is drawn over the two behind,
                // and the back one stands low enough that its straw stays under the ledge. The straws of the two
                // back glasses drop in from no higher than the ledge lets them.
                .slots = {{.at = {902, 305}, .z = 5, .headroom = 10},
                          {.at = {820, kBackGlassFoot}, .z = 6, .headroom = 5},
                          {{845, 272}, 7}},
                .look = {.picture = "T14_Punch_Glass1.png", .parts = kGlassParts, .anchor = kGlassFoot},
                .dishes = {{kPunch, {kPunchLayer}}},
                .resetSound = "PICK 4_COMMON.mp3",
                .onReset = squashOnLeaving,
            },
        .jug =
            {
                .identity = kPunchDispenser,
                .item = kPunchMachine,
                .slot = {.at = {1015, 289}, .z = 6, .bar = Vec2{1034, 349}},
                .look = {.picture = "T14_Punch_Machine1.png", .dress = dressPunchMachine, .anchor = {0.65f, 0.15f}},
                .startsBy = StartsBy::Itself,
                .gives = {.layer = kPunchLayer, .onArrive = garnish},
                .onStart = pourPunch,
            },
    });
}

void T14_CreamRoll::setupSpiral() {
    // The dishes list each mix the two dips can make on a spiral: none, green, sauce, both. Slots
    // further up the screen are smaller and have a lower z, so a nearer plate is drawn over the
    // one behind it.
    auto& plates = add(Containers{
        .firstIdentity = kSpiralPlates,
        .capacityOf = kSpiralPlate,
        .slots = {{{604, 171}, 10}, {{604, 261}, 9, 0.9f}, {{603, 342}, 8, 0.8f}},
        .look = {.picture = "T14_Spiral_Plate1.png", .parts = kSpiralPlateParts},
        .dishes = {{kSpiral, {kSpiralLayer}},
                   {kGreenDipSpiral, {kSpiralLayer, kGreenDipLayer}},
                   {kSauceSpiral, {kSpiralLayer, kSauceLayer}},
                   {kSpiralCombo, {kSpiralLayer, kGreenDipLayer, kSauceLayer}}},
        .resetSound = "PICK 2_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    // fry scales its steps to the cooking time, so an upgrade needs no change there: at 7 s the
    // golden spiral comes in from 2.8 to 4.9 s, at 3 s from 1.2 to 2.1 s.
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kSpiralPan,
        .slots = {{.at = {744, 174}, .z = 10, .bar = Vec2{814, 206}},
                  {.at = {728, 257}, .z = 9, .scale = 0.9f, .bar = Vec2{794, 288}},
                  {.at = {713, 332}, .z = 8, .scale = 0.8f, .bar = Vec2{773, 351}}},
        .look = {"T14_Spiral_Pan1.png", kPanParts, dressPan},
        .gives = {.onto = plates, .layer = kSpiralLayer, .sound = kSoundAdd, .entrance = kSpiralIn},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fry,
        .onBurning = anim::scorchHalf,
    });
    // Raw spirals go to the pans and not to the plates, so a plate gets its kSpiralLayer from a
    // pan alone.
    add(Source{
        .identity = kSpiralBasket,
        .item = kRawSpiral,
        .slot = {{813, 65}, 1},
        .look = {"T14_Spiral_Raw1.png", {{"T14_Spiral_Raw%d.png", 2, 7}}},
        .gives = {.onto = pans},
        .onGive = hop(),
    });
    // The sauce asks for the spiral but not for the green dip, so the two go on in either order,
    // and neither can land on an empty plate.
    add(Topping{
        .identity = kSauceBowl,
        .item = kSauce,
        .slot = {{509, 62}, 16},
        .look = {"T14_Spiral_Sauce1.png", {{"T14_Spiral_Sauce%d.png", 2, 4}}},
        .gives =
            {.onto = plates, .layer = kSauceLayer, .needs = {kSpiralLayer}, .sound = kSoundAdd, .entrance = kSauceIn},
        .onGive = hop(),
    });
    add(Topping{
        .identity = kGreenDipBowl,
        .item = kGreenDip,
        .slot = {{659, 52}, 15},
        .look = {"T14_Spiral_GreenDip1.png", {{"T14_Spiral_GreenDip2.png"}}},
        .gives = {.onto = plates,
                  .layer = kGreenDipLayer,
                  .needs = {kSpiralLayer},
                  .sound = kSoundCream,
                  .entrance = kDollop},
        .onGive = hop(),
    });
}

// A roll on a plate takes chocolate and cream in either order; with cream alone it is no dish yet. The bowl melts
// chocolate into every empty cup of its tray, and each cup is tapped onto a roll.
void T14_CreamRoll::setupCreamRoll() {
    // The grills, the cream and the cups below all give to these plates, so the plates must be
    // added before them.
    auto& plates = add(Containers{
        .firstIdentity = kRollPlates,
        .capacityOf = kRollPlate,
        .slots = {{{445, 179}, 15}, {{463, 266}, 14, 0.9f}, {{472, 344}, 13, 0.8f}},
        .look = {.picture = "T14_Roll_Plate1.png", .parts = kRollPlateParts},
        .dishes = {{kRoll, {kRollLayer}},
                   {kChocolateRoll, {kRollLayer, kChocolateLayer}},
                   {kRollCombo, {kRollLayer, kChocolateLayer, kCreamLayer}}},
        .resetSound = "PICK 1_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    // The locks' z of 10, 9 and 8 is one above that of the grills, so each covers its own grill.
    // Unlike the pans, the grills need onReady, because rollDone stops the steam, and a scorch
    // hook of their own, because the burnt roll wobbles too. With 7 s to cook, the golden roll
    // comes in from 1.4 to 5.6 s.
    auto& grills = add(Cookers{
        .firstIdentity = kGrills,
        .item = kGriller,
        .slots = {{.at = {112, 164}, .z = 9, .bar = Vec2{40, 182}},
                  {.at = {155, 255}, .z = 8, .scale = 0.9f, .bar = Vec2{68, 273}},
                  {.at = {199, 334}, .z = 7, .scale = 0.8f, .bar = Vec2{118, 352}}},
        .look = {.picture = "T14_Roll_Grill1.png",
                 .parts = kGrillParts,
                 .dress = dressGrill,
                 .lock = {.picture = "T14_Roll_GrillLock%d.png", .at = {{135, 248}}, .z = {10, 9, 8}}},
        .gives = {.onto = plates, .layer = kRollLayer, .sound = kSoundAdd, .entrance = kRollIn},
        .sound = "BBQ_TRUCK 2.mp3",
        .onStart = grill,
        .onReady = rollDone,
        .onBurning = scorchRoll,
    });
    // The rolls hop higher and faster than hop() makes things, and they overlap: the second leaves
    // at 0.08 s, before the first lands at 0.15 s.
    add(Source{
        .identity = kRollBasket,
        .item = kRawRoll,
        .slot = {{110, 46}, 1},
        .look = {"T14_Roll_Raw1.png", {{"T14_Roll_Raw%d.png", 2, 4}}},
        .gives = {.onto = grills},
        .onGive = anim::hopParts({.height = 40, .seconds = 0.15f, .stagger = 0.08f}),
    });
    // Asking for kChocolateLayer here as well would stop the player from putting the cream on
    // first.
    add(Topping{
        .identity = kCreamBowl,
        .item = kCream,
        .slot = {{315, 321}, 10},
        .look = {"T14_Roll_Cream1.png", {{"T14_Roll_Cream%d.png", 2, 6}}},
        .gives =
            {.onto = plates, .layer = kCreamLayer, .needs = {kRollLayer}, .sound = kSoundCream, .entrance = kDollop},
        .onGive = hop(),
    });
    // The tray is plain scenery rather than a station, so it is held back here together with its
    // cups and bowl. Whatever is added below this return stays away until the chocolate bowl is
    // unlocked, at level 3.
    if (!isUnlocked(kChocolateBowl)) return;

    // The cups have to be children of the tray. fillCup and squashTray find it through
    // cup.parent() to wobble it, and squashTray goes through its children for the other cups to
    // hop. Their places are therefore given on the tray, and they move with it.
    Node& tray = addTray(*this);
    // The bowl's row sets how many cups there are, as the chocolate's own row has no capacity.
    // When one of three is poured, the two others hop at 0 and 0.1 s, unless they are already
    // moving.
    auto& cups = add(Stock{
        .firstIdentity = kChocolateCups,
        .capacityOf = kChocolateBowl,
        .slots = {{.at = kCupsOnTray[0], .z = 12, .parent = &tray},
                  {.at = kCupsOnTray[1], .z = 13, .parent = &tray},
                  {.at = kCupsOnTray[2], .z = 14, .parent = &tray}},
        .look = {.picture = "T14_Choco_Cup1.png", .parts = kCupParts},
        .gives = {.onto = plates,
                  .layer = kChocolateLayer,
                  .needs = {kRollLayer},
                  .sound = kSoundCream,
                  .entrance = kGrowIn},
        .resetSound = "PICK 5_COMMON.mp3",
        .onGive = squashTray,
    });
    // No layer is named, because a cup holds one thing and fillCup brings it in. restChocolate
    // puts the chocolate and chunks back after a run; meltChocolate also does so before it starts,
    // since it moves them by a distance: without either, a second run would lift the chocolate to
    // 36 points instead of 18.
    add(Machine{
        .identity = kMeltingBowl,
        .item = kChocolateBowl,
        .slot = {.at = {326, 52}, .z = 12, .bar = Vec2{258, 49}},
        .look = {.picture = "T14_Choco_Bowl1.png", .dress = dressChocolateBowl},
        .runsWhenFull = true,
        .gives = {.onto = cups, .onArrive = fillCup},
        .sound = "CHOCOLATE BOIL_TRUCK 6.mp3",
        .onStart = meltChocolate,
        .onFinish = restChocolate,
    });
}

// The pot fills every empty plate, and soup that finds none is poured away.
void T14_CreamRoll::setupSoup() {
    // Plates are counted by the pot's capacity, not by the soup plate's row, which has none, so
    // upgrading the pot also adds plates.
    auto& plates = add(Containers{
        .firstIdentity = kSoupPlates,
        .capacityOf = kSoupPot,
        .slots = {{{890, 157}, 8}, {{1017, 191}, 7}, {{913, 224}, 6}},
        .look = {.picture = "T14_Soup_Plate1.png", .parts = kSoupPlateParts},
        .dishes = {{kVegSoup, {kSoupLayer}}},
        .servesFirstReady = true,
        .resetSound = "PICK 7_COMMON.mp3",
        .onArrive = anim::landingSquash(0.1f, false),
    });
    // ladleSoup starts the boiling steam and restSoup stops it, so the two hooks belong together.
    // The ladle's steps add up to 0.69 of the run, 4.83 s of 7, which leaves it back in the soup
    // before the plates fill. pourSoup then starts them 0.05 s apart, the third at 0.1 s.
    add(Machine{
        .identity = kPot,
        .item = kSoupPot,
        .slot = {.at = {1025, 59}, .z = 15, .bar = Vec2{963, 44}},
        .look = {.picture = "T14_Soup_Pot1.png", .dress = dressSoupPot},
        .runsWhenFull = true,
        .gives = {.onto = plates, .layer = kSoupLayer, .onArrive = pourSoup},
        .sound = "SOUP BOIL_TRUCK 13.mp3",
        .onStart = ladleSoup,
        .onFinish = restSoup,
    });
}
