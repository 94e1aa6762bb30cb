/*
 * Sets up the kitchen of restaurant 1 as stations that feed one another: the raw tray starts a
 * pan, the pan puts a donut on a plate, and bowls and trays add layers until the plate matches a
 * dish. A mixer fills the glasses without being tapped. Each station keeps a reference to the one
 * it gives to, so receivers are added before givers. The remaining overrides hold back burning in
 * the first levels and run the one-time hint about a burnt donut, whose state lies in the shared
 * flag IsBurnHintRunning.
 */
#include "restaurants/r01/t1_donut.h"

#include <algorithm>
#include <vector>

#include "level/pa_top_panel.h"
#include "restaurants/kit/animations.h"
#include "restaurants/r01/t1_cfg.h"
#include "restaurants/r01/t1_looks.h"
#include "state/hint_gate.h"
#include "state/progress.h"
#include "state/stored.h"
#include "widgets/kitchen_utils.h"

using namespace engine;
using namespace r01;

namespace {

// A group takes consecutive numbers from its first one: three glasses have 5 to 7, four pans 9 to
// 12 and four plates 17 to 20. The gaps must stay as wide as the slot lists, or two stations would
// share a number.
enum Identity : int {
    kJuiceMachine = 4,
    kGlasses = 5,
    kRawTray = 8,
    kPans = 9,
    kChocoBowl = 13,
    kKiwiBowl = 14,
    kBowTray = 15,
    kPearlsTray = 16,
    kPlates = 17,
};

constexpr int kLastLevelWithoutBurning = 3;

KitchenStyle describeKitchen() {
    // The steps follow one donut through the kitchen. The second has no tap, since the donut must
    // finish frying before the pan can be emptied. The last points at the raw tray again and
    // starts the level proper.
    const Tutorial firstDonut{
        kSweetCake,
        {{.tap = kRawTray, .seat = 0, .bubble = 0, .text = phrase("Customer wants a Sweet Cake. Let's get cooking!")},
         {.wait = kPans},
         {.tap = kPans, .bubble = 0},
         {.tap = kPlates, .bubble = 0},
         {.tap = kGlasses, .seat = 2, .bubble = 2},
         {.tap = kRawTray, .ring = false, .dim = false, .startsLevel = true}}};
    // A group is named by its first identity, so kPans stands for all the pans. The mixer is left
    // out of the tap order because it starts itself. The presented stations are the four whose
    // items unlock after level 1.
    return {.truck = r01::kTruck,
            .tapOrder = {kGlasses, kPlates, kChocoBowl, kKiwiBowl, kPearlsTray, kBowTray, kRawTray, kPans},
            .presented = {kChocoBowl, kKiwiBowl, kPearlsTray, kBowTray},
            .tutorials = {firstDonut},
            .counter = {.decorBehindTheCustomers = false, .stationsBelowTheLedge = false}};
}

}  // namespace

T1_Donut::T1_Donut() : Kitchen(describeKitchen()) {}

void T1_Donut::setupPlayArea() {
    addRoom(*this);
    // The plainest recipe stands for its whole line: while it is locked, none of the line's
    // stations are added.
    if (isUnlocked(kSweetCake)) setupDonut();
    if (isUnlocked(kShake)) setupJuice();
}

void T1_Donut::setupDonut() {
    // A dish is a set of layers, not a picture of its own: kDonut with kChoco is a Choco Cake, and
    // kPearlLayer on top makes it a Pearls Choco Cake.
    auto& plates = add(Containers{
        .firstIdentity = kPlates,
        .capacityOf = kPlate,
        .slots = {{.at = {512, 188}, .z = 9},
                  {.at = {711, 186}, .z = 8, .picture = "T1SWPlate1_2.png"},
                  {.at = {519, 315}, .z = 7, .scale = 0.82f},
                  {.at = {688, 313}, .z = 6, .scale = 0.83f, .picture = "T1SWPlate1_2.png"}},
        .look = {.picture = "T1SWPlate1.png", .dress = dressPlate},
        .dishes = {{kSweetCake, {kDonut}},
                   {kChocoCake, {kDonut, kChoco}},
                   {kPearlsCake, {kDonut, kChoco, kPearlLayer}},
                   {kKiwiCake, {kDonut, kKiwi}},
                   {kBowCake, {kDonut, kKiwi, kBowLayer}}},
        .resetSound = "PICK 3_COMMON.mp3",
        .onReset = putPlateBack,
    });
    auto& pans = add(Cookers{
        .firstIdentity = kPans,
        .item = kFryer,
        .slots = {{.at = {141, 210}, .z = 7, .bar = Vec2{47, 204}},
                  {.at = {314, 210}, .z = 8, .bar = Vec2{373, 181}},
                  {.at = {200, 320}, .z = 5, .scale = 0.85f, .bar = Vec2{112, 323}},
                  {.at = {351, 320}, .z = 6, .scale = 0.85f, .bar = Vec2{409, 302}}},
        .look = {.picture = "SWFryPan1.png", .dress = dressPan},
        .gives = {.onto = plates, .layer = kDonut, .sound = kSoundAdd, .entrance = kPopIn},
        .sound = "DEEP FRY_TRUCK 1.mp3",
        .onStart = fryDonut,
        .onBurning = scorchDonut,
    });
    // Names the pans but no layer, because raw dough sets a pan frying instead of being laid on
    // something.
    add(Source{
        .identity = kRawTray,
        .slot = {{184, 55}, 1},
        .look = {"T1SWRaw1.png", {{"T1SWRaw%d.png", 2, 12}}},
        .gives = {pans},
        .onGive = anim::hopParts({.wait = 0.05f, .stagger = 0.05f}),
    });

    constexpr Entrance kSpread{.scale = {0.8, 0.8}, .seconds = 1};
    // The two syrups exclude each other, so a plate holds one at most; no dish has both.
    add(Topping{
        .identity = kChocoBowl,
        .item = kChocoSyrup,
        .slot = {{521, 53}, 10},
        .look = {.picture = "T1SWChocoBowl1.png", .dress = dressChocoBowl},
        .gives = {.onto = plates, .layer = kChoco, .excludes = {kKiwi}, .sound = kSoundCream, .entrance = kSpread},
    });
    add(Topping{
        .identity = kKiwiBowl,
        .item = kKiwiSyrup,
        .slot = {{677, 49}, 10},
        .look = {.picture = "T1SWGreenBowl1.png", .dress = dressKiwiBowl},
        .gives = {.onto = plates, .layer = kKiwi, .excludes = {kChoco}, .sound = kSoundCream, .entrance = kSpread},
    });

    // Sprinkled pearls jump twice as high as placed bows. The stagger sets the pieces apart: the
    // six pearls of a plate start over 0.25 seconds, the two bows over 0.05.
    constexpr Entrance kSprinkle{.from = {0, 30}, .seconds = 0.1f, .jump = 20, .stagger = 0.05f};
    constexpr Entrance kPlace{.from = {0, 30}, .seconds = 0.1f, .jump = 10, .stagger = 0.05f};
    // Needing kChoco is enough to keep pearls off a kiwi cake, since the syrups never meet on one
    // plate.
    add(Topping{
        .identity = kPearlsTray,
        .item = kPearls,
        .slot = {{384, 28}, 10},
        .look = {"T1SWTP1.png", {{"T1SWTP%d.png", 2, 26}}},
        .gives = {.onto = plates, .layer = kPearlLayer, .needs = {kChoco}, .sound = kSoundAdd, .entrance = kSprinkle},
        .onGive = shakeTray,
    });
    add(Topping{
        .identity = kBowTray,
        .item = kBows,
        .slot = {{819, 59}, 10},
        .look = {"T1SWTP2_1.png", {{"T1SWTP2_%d.png", 2, 5}}},
        .gives = {.onto = plates, .layer = kBowLayer, .needs = {kKiwi}, .sound = kSoundAdd, .entrance = kPlace},
        .onGive = shakeTray,
    });
}

void T1_Donut::setupJuice() {
    // Shared by the bases and the glasses, so that the two line up. With a mixer capacity of 2 the
    // first two slots get a base, and std::min keeps the index inside the list whatever the table
    // says.
    const std::vector<Slot> glassSlots{{{896, 214}, 9}, {{957, 290}, 8}, {{846, 326}, 7}};
    // Each usable glass stands on a base of its own, which stays while the glass is empty and is drawn under it.
    for (int index = 0; index < std::min(capacity(kMixer), static_cast<int>(glassSlots.size())); ++index)
        addScenery("T1SWGlassBase1.png", glassSlots[index].at, glassSlots[index].z);
    // The glasses take their number from the mixer's capacity, so one upgrade raises both.
    auto& glasses = add(Containers{
        .firstIdentity = kGlasses,
        .capacityOf = kMixer,
        .slots = glassSlots,
        .look = {.picture = "T1SWGlass1.png", .dress = dressGlass},
        .hiddenWhenEmpty = true,
        .dishes = {{kShake, {kJuice}}},
        .servesFirstReady = true,
        .resetSound = "PICK 4_COMMON.mp3",
    });
    // The juice takes 0.1 seconds to swell in, and showFilledGlass keeps the glass hidden for the
    // same 0.1 seconds.
    add(Machine{
        .identity = kJuiceMachine,
        .item = kMixer,
        .slot = {.at = {1013, -6}, .z = 10, .bar = Vec2{1071, 132}},
        .look = {.picture = "T1SWJM1.png", .parts = kMixerParts, .anchor = {0.5, 0}},
        .startsBy = StartsBy::Itself,
        .gives = {.onto = glasses,
                  .layer = kJuice,
                  .entrance = {.scale = {0.9, 0.3}, .seconds = 0.1f, .ease = Ease::BackOut},
                  .onArrive = showFilledGlass},
        .sound = "DRINK POUR_TRUCK 1.mp3",
        .onStart = runMixer,
    });
}

// The base class can still forbid burning by itself. The limit is exclusive: at a reach level of 3
// nothing burns, at 4 a donut may.
bool T1_Donut::canBurn() const {
    return Kitchen::canBurn() && getReachLevel(style().truck) > kLastLevelWithoutBurning;
}

// The base class reports every burnt donut; the hint comes on top of that. firstTime() is asked
// last, so a donut burnt under a special goal or beside another hint leaves it unasked.
void T1_Donut::reportBurnt(Station& pan) {
    Kitchen::reportBurnt(pan);
    if (hasSpecialGoal() || child(kTagHint) || !firstTime("IsBurnHintFirstTime")) return;
    referee().SpecialTargetFail(pan.worldCenter(), true);
    // A level that has just ended shows no hint, and a continued one must not find the gate shut.
    if (!IsBurnHintRunning) return;
    // Points the hint at the very pan that burnt: for the third one that is identity 11.
    setHintAvailable(true);
    setHintIdentity(pan.getIdentity());
}

// Hints allow no double taps, but the burn hint asks for one.
void T1_Donut::startAction(Station& station) {
    // Done before the base class gets the tap, so that it handles the double tap with the hint
    // already lifted.
    if (IsBurnHintRunning && IsDoubleTap) setHintAvailable(false);
    Kitchen::startAction(station);
}

// Throwing a piece away ends the burn hint. The flag, the hint node and the gate are put back
// first, so the base class clears the slot in a kitchen that runs normally again; with no hint
// running the call goes straight through.
void T1_Donut::dustbinAction(Station& slot, const std::vector<Node*>& pieces) {
    if (IsBurnHintRunning) {
        setBurnHintRunning(false);
        removeChild(kTagHint);
        openHintGate();
        // Whoever sat down during the hint has not begun to wait.
        referee().startCustProgressAftrerHint();
    }
    Kitchen::dustbinAction(slot, pieces);
}
