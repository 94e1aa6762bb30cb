/*
 * Builds the room of the restaurant and gives its stations their parts, then animates those parts
 * while food is made. The dress functions add pictures under tags and names, and the functions
 * that pour, fry, grill or lift find them again by the same tags and names, so a station must be
 * dressed before it is animated. Cooking animations take the whole time in seconds and split it
 * into shares, so their steps keep their proportions at any speed. Tags shared with other code
 * stand in the header; those used just here stand at the top.
 */
#include "restaurants/r04/t4_looks.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r04 {

namespace {

// These count up from 1015. The last, 1018, has the same value as kChickenLayer, but one marks a
// part of the pan and the other parts of the chicken plate, and tags are looked up within one
// station.
enum PanPart : int { kLadle = 1015, kSpreading, kSpatula, kTiltedSpatula };
static_assert(clearOfFoundationTags({kLadle, kSpreading, kSpatula, kTiltedSpatula}));
constexpr int kFilling = 1011;
static_assert(clearOfFoundationTags({kFilling}));
constexpr int kDecorZ = 2;

// At each end of the counter, candles and leaves float in a trough under a lantern, each a whole number of points
// from where it floats, and the lantern sways by whole degrees. They show only in a window that holds them whole, the
// lantern's glow through all its sway too.
struct Side {
    // Goes into the picture names of the trough, candles and leaves, so it must match their
    // spelling exactly.
    const char* name;
    Vec2 trough;
    Vec2 candle;
    Vec2 farCandle;
    // Multiplied by a reach: on the left, {-1, -1} with a reach of 7 gives a drift of {-7, -7}.
    Vec2 drift;  // The way that the candles float.
    Vec2 flamePivot;
    float flameLean;
    Vec2 leaves;
    Vec2 leafReach;
    // A whole file name, because the left one is spelled "Lift" and could not be built from
    // `name`.
    const char* lantern;
    Vec2 lanternAt;
};

// clang-format off
constexpr Side kSides[] = {
    {"Left",  {-82, 248},  {-42, 221},  {-115, 284}, {-1, -1}, {0.4, 0.6}, 10, {-69, 253},  {-5, 5}, "T4Chi_DLiftRound.png",  {-98, 588}},
    {"Right", {1218, 248}, {1178, 221}, {1251, 284}, {1, 1},   {0.6, 0.6}, 5,  {1205, 253}, {5, 2},  "T4Chi_DRightRound.png", {1234, 595}},
};
// clang-format on

MSSprite& addCandle(Kitchen& kitchen, MSSprite& trough, const Side& side, Vec2 at, float reach, float wait) {
    MSSprite& candle = kitchen.addScenery(format("T4Chi_D%sCandle1.png", side.name), at, kDecorZ);
    decor::belongsTo(candle, trough);
    decor::drift(candle, side.drift * reach, true);
    const auto lean = [](float degrees, float scale) {
        return together(rotateTo(0.6f, degrees), scaleTo(0.6f, scale));
    };
    // One round lasts 0.6 + 0.1 + 0.6 + 0.1 + 0.6 = 2 seconds and ends upright at full size, where
    // the next begins.
    const Action flicker =
        forever(lean(side.flameLean, 0.95f), delay(0.1f), lean(-side.flameLean, 0.98f), delay(0.1f), lean(0, 1));
    MSSprite& flame = decor::overlay(candle, format("T4Chi_D%sCandle2.png", side.name), {}, 2);
    // The far candle waits half a second, so the two flames of a side are out of step. The action
    // is copied into the callback because the local one is gone by the time it fires.
    decor::hinged(flame, side.flamePivot).run(after(wait, [&flame, flicker] { flame.run(flicker); }));
    return candle;
}

// The trough comes first because the candles, leaves and lantern are tied to it. The check for
// room in the window is made on the trough at the end, once everything that shows or hides with it
// belongs to it.
void addSide(Kitchen& kitchen, const Side& side) {
    MSSprite& trough = kitchen.addScenery(format("T4Chi_D%sTrough.png", side.name), side.trough, kDecorZ);
    addCandle(kitchen, trough, side, side.candle, 7, 0);
    addCandle(kitchen, trough, side, side.farCandle, 5, 0.5f).setScale(0.7f);
    for (int number = 1; number <= 8; ++number) {
        const std::string leaf = format("T4Chi_DLeaf%s%d.png", side.name, number);
        MSSprite& floating = kitchen.addScenery(leaf, side.leaves, kDecorZ);
        decor::belongsTo(floating, trough);
        decor::drift(floating, side.leafReach, true);
    }
    MSSprite& lantern = kitchen.addScenery(side.lantern, side.lanternAt, kDecorZ);
    decor::belongsTo(lantern, trough);
    decor::drift(lantern, {3, 10}, true);
    decor::tremble(lantern, 1, 8, true);
    decor::onlyWhereWhole(trough);
}

// The five pictures share one position and depth, so the order of the calls matters: the fires go
// in after pieces 0 to 2 and before pieces 3 and 4.
void addBarbecue(Kitchen& kitchen) {
    const auto addPiece = [&](int number) -> MSSprite& {
        return kitchen.addScenery(format("T4Chi_Grill%d.png", number), {170, 167}, 1);
    };
    decor::flicker(addPiece(0), 120, 1);
    addPiece(1);
    decor::flicker(addPiece(2), 100, 1);
    for (const char* fire : {"T4_ParticleGrill1.plist", "T4_ParticleGrill2.plist"}) {
        decor::addParticles(kitchen.playLayer(), fire, {165, 192}, 1).setRotation(40);
    }
    addPiece(3);
    addPiece(4);
}

// The spatula slides under the pancake, tosses it, and is back in time to catch it.
void flipPancake(Station& pan, float wait) {
    constexpr Vec2 kBeside{86, 15};
    constexpr Vec2 kUnder{56, 25};
    // Counted from the end of `wait`, the flat spatula is under the pancake at 0.1, pushes up from
    // 0.2 to 0.3 and vanishes. The tilted one shows from 0.305 to 0.505, when the flat one
    // reappears under the pancake and draws back by 0.605.
    const Action toss = sequence(place(kBeside), show(), moveTo(0.1f, kUnder), delay(0.1f), moveBy(0.1f, {0, 100}));
    const Action withdraw = sequence(place(kUnder), show(), delay(0.05f), moveTo(0.05f, kBeside));
    anim::play(pan.parts(kSpatula), sequence(hide(), delay(wait), toss, hide(), delay(0.205f), withdraw, hide()));
    anim::play(pan.parts(kTiltedSpatula), anim::showFor(wait + 0.305f, 0.2f));

    // The pancake rises with the spatula's push at 0.2 and turns edge-on by 0.3. There it jumps
    // unseen from 90 to -90 degrees, so that the fall goes on turning the same way, and it lands
    // at 0.5. Both moves are to fixed places, which suits a part whose resting position is zero.
    const Action rise = together(moveTo(0.1f, {0, 100}), rotateTo(0.1f, 90));
    const Action fall = together(moveTo(0.1f, {}), rotateTo(0.1f, 0));
    pan.part(kTagRaw).run(sequence(delay(wait + 0.2f), rise, rotateTo(0, -90), delay(0.1f), fall));
}

}  // namespace

// The barbecue is added last but at depth 1, so it still stands behind the second base picture and
// the decor at depth 2.
void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T4Chi_BG.png", kScreenCenter);
    kitchen.addScenery("T4Chi_Base1.png", kScreenCenter, 1);
    kitchen.addScenery("T4Chi_Base2.png", kScreenCenter, 2);
    for (const Side& side : kSides) addSide(kitchen, side);
    addBarbecue(kitchen);
}

void dressGlass(Station& glass) {
    constexpr const char* kParts = "T4Chi_JuiceGlass%d.png";
    glass.addParts(kParts, 2, 4, {.tag = kJuiceLayer});
    // Pictures 5, 6 and 7 are the garnishes, added between 2 to 4 and 8 to keep the order of the
    // pictures; each gets its own pivot.
    int number = 5;
    for (Vec2 pivot : {Vec2{0.48, 0.72}, {0.6, 0.7}, {0.7, 0.6}}) {
        Part& garnish = glass.addPart(format(kParts, number++), {.tag = kJuiceLayer, .anchor = pivot, .idles = true});
        // A second still, then a second to a new lean and place.
        const Action bob = callWith([home = garnish.position()](Node& self) {
            // The new place is measured from the stored home and not from where the garnish is
            // now, so the random steps never add up and carry it away.
            const Vec2 to = home + Vec2{lookFloat(0, 2), lookFloat(0, 1)};
            self.run(together(rotateTo(1, lookFloat(0, 3)), moveTo(1, to)));
        });
        // The call takes no time itself. The last delay covers the one-second move it starts,
        // which leaves the first delay of the next round as the pause.
        garnish.run(forever(delay(1), bob, delay(1)));
    }
    glass.addParts(kParts, 8, 8, {.tag = kJuiceLayer});
}

void dressJuicer(Station& juicer) {
    juicer.addPart("T4Chi_JuiceMachine2.png");
    // The glass holds its own parts, so the jet and the filling are reached through it and not
    // through the juicer.
    Part& glass = juicer.addPart("T4Chi_JuiceGlass2.png",
                                 {.at = {85, 65}, .byAnchor = true, .z = 0, .scale = 0.68f, .name = "Glass"});
    glass.addPart("T4Chi_JuiceMachine6.png", {.at = {73, 84}, .byAnchor = true, .z = 0, .hidden = true, .name = "Jet"});
    glass.addPart("T4Chi_JuiceGlass3.png", {.tag = kFilling, .anchor = {0.5, 0.3}, .hidden = true});
    glass.addPart("T4Chi_JuiceGlass4.png");
    juicer.addPart("T4Chi_JuiceMachine3.png", {.hidden = true, .name = "BTNON"});
    juicer.addPart("T4Chi_JuiceMachine4.png", {.name = "BTNOFF"});
    juicer.addPart("T4Chi_JuiceMachine5.png");
}

void runJuicer(Station& juicer, float seconds) {
    Part& glass = juicer.part("Glass");
    anim::pour(glass.part(kFilling), {0.6, 0.3}, seconds);
    anim::show(glass.parts("Jet"));
    anim::show(juicer.parts("BTNON"));
    anim::hide(juicer.parts("BTNOFF"));
    juicer.run(anim::vibrate(-0.02f, 0.04f));
}

void stopJuicer(Station& juicer) {
    // Stopping the shake can leave the machine between sizes, so the scale is set back by hand.
    // The glass's own parts then need a rest call of their own.
    juicer.stopAllActions();
    juicer.setScale(1);
    anim::rest(juicer.parts());
    anim::rest(juicer.part("Glass").parts());
}

void addWhisk(Station& bowl) {
    const auto stir = [](Vec2 to) { return moveTo(0.3f, to); };
    // The fourth move ends where the whisk was placed, so the 1.2-second loop closes without a
    // jump.
    bowl.addPart("T4Chi_CakeRaw6.png", {.at = {168, 87}, .byAnchor = true})
        .run(forever(stir({160, 80}), stir({135, 90}), stir({145, 101}), stir({168, 87})));
}

void dressPan(Station& pan) {
    pan.addPart("T4Chi_CakePan2.png", {.tag = kSpreading});
    // The position equals kUnder in flipPancake; change them together. This flat spatula is added
    // before the raw and cooked pancake, the tilted one after them.
    pan.addPart("T4Chi_CakePan11.png", {.tag = kSpatula, .at = {56, 25}});
    pan.addPart("T4Chi_CakePan3.png", {.tag = kTagRaw});
    pan.addPart("T4Chi_CakePan4.png", {.tag = kTagCooked});
    pan.addPart("T4Chi_CakePan11.png", {.tag = kTiltedSpatula, .at = {44, 15}, .rotation = 45});
    pan.addPart("T4Chi_CakePan5.png", {.tag = kTagBurnt});
    pan.addPart("T4Chi_CakePan6.png");
    pan.addPart("T4Chi_CakePan7.png", {.tag = kLadle, .at = {46, 71}});
    // Shares the ladle's tag, so it fades with the ladle, and has a name so that fryPancake can
    // also shrink it alone.
    pan.addPart("T4Chi_CakePan8.png", {.tag = kLadle, .at = {46, 71}, .anchor = {0.2, 0.15}, .name = "SpoonRaw"});
    pan.addPart("T4Chi_CakePan9.png", {.tag = kLadle, .at = {46, 71}});
    pan.addPart("T4Chi_CakePan10.png", {.tag = kLadle, .at = {64, 47}});
    pan.addSteamAndSmoke({70, 60}, 0.7f);
}

// The ladle empties, the batter spreads and sets, and after the flip the pancake browns.
void fryPancake(Station& pan, float seconds) {
    // With 4 seconds, the batter spreads until 1 and fades until 2 while the raw pancake fades in.
    // From 2 to 4 the raw one fades out under the flip as the cooked one fades in.
    const float quarter = seconds / 4;
    anim::play(pan.parts(kLadle), sequence(delay(quarter), fadeOut(seconds / 10)));
    pan.part("SpoonRaw").run(scaleTo(quarter + seconds / 10, 0));

    Part& batter = pan.part(kSpreading);
    anim::fill(batter, {0, 0}, quarter);
    batter.run(sequence(delay(quarter), fadeOut(quarter)));

    anim::play(pan.parts(kTagRaw), sequence(delay(quarter), fadeIn(quarter), fadeOut(2 * quarter)));
    anim::play(pan.parts(kTagCooked), sequence(delay(2 * quarter), fadeIn(2 * quarter)));
    // Both start unseen; otherwise they would show at full strength during the delays before their
    // fades.
    for (int tag : {kTagRaw, kTagCooked}) pan.part(tag).setOpacity(0);
    flipPancake(pan, 2 * quarter);
}

// The pancakes of a stack come up from lower down the more there is below them on the plate, and swell as they land.
void stackPancakes(Station& plate) {
    TapEffect(&plate);
    const Parts parts = plate.parts();
    float wait = 0;
    for (std::size_t below = 0; below < parts.size(); ++below) {
        // The index counts toppings too: a pancake at index 3 starts 45 points below its home,
        // even if one of the parts under it is jam.
        Part& pancake = *parts[below];
        if (pancake.tag() != kCakeLayer) continue;
        pancake.restart();
        // Home and scale are read before the pancake is lowered and shrunk, as they are the
        // targets of its landing.
        const Vec2 home = pancake.position();
        const float own = pancake.scaleX();
        pancake.setPosition(home - Vec2{0, 15 * static_cast<float>(below)});
        pancake.setScale(0);
        pancake.setVisible(wait <= 0);
        pancake.run(
            sequence(delay(wait), show(), together(scaleTo(0.15f, own).eased(Ease::BackOut), jumpTo(0.22f, home, 40))));
        wait += 0.02f;
    }
}

// The rows follow the picture numbers, not the tags: the jam, 4, lies between pancakes 3 and 5, so
// the two pancake rows cannot be joined.
const PartRows kCakePlateParts{
    {"T4Chi_CakePlate%d.png", 2, 3, {.tag = kCakeLayer}},
    {"T4Chi_CakePlate%d.png", 4, 4, {.tag = kJamLayer}},
    {"T4Chi_CakePlate%d.png", 5, 5, {.tag = kCakeLayer}},
    {"T4Chi_CakePlate%d.png", 6, 8, {.tag = kBerryLayer}},
};

void dressChickenPot(Station& pot) {
    pot.addPart("T4Chi_CRaw2.png", {.name = "Chicken"});
    pot.addParts("T4Chi_CRaw%d.png", 3, 4);
    pot.addEmitter(kSteamFile, {.at = {88, 176}, .z = 1, .running = true});
}

void liftChicken(Station& pot) {
    // The offset is zero, so the chicken comes down where it was, 0.16 seconds later.
    anim::play(pot.parts("Chicken"), jumpBy(0.16f, {}, 90));
}

void dressGrill(Station& grill) {
    grill.addPart("T4Chi_CGriller2.png", {.tag = kTagRaw});
    grill.addPart("T4Chi_CGriller3.png", {.tag = kTagCooked});
    grill.addPart("T4Chi_CGriller4.png", {.tag = kTagBurnt});
    grill.addPart("T4Chi_CGriller5.png");
    grill.addSteamAndSmoke(grill.center() + Vec2{22, -5}, 0.9f);
}

void grillChicken(Station& grill, float seconds) {
    anim::brownOver(grill, seconds, {.rawFrom = 0, .rawFor = 1});
    // The raw and cooked pictures slide in from 50 points to the right together, so they stay
    // aligned while one browns into the other.
    for (int tag : {kTagRaw, kTagCooked}) {
        Part& chicken = grill.part(tag);
        chicken.setPosition({50, 0});
        chicken.run(moveTo(0.2f, {}));
        chicken.run(anim::vibrate(-0.01f, 0.2f));
    }
}

// The cherries are added before the chicken and the lemon after it.
const PartRows kChickenPlateParts{
    {"T4Chi_CPlate%d.png", 2, 4, {.tag = kCherryLayer}},
    {"T4Chi_CPlate%d.png", 5, 5, {.tag = kChickenLayer}},
    {"T4Chi_CPlate%d.png", 6, 7, {.tag = kLemonLayer}},
};

}  // namespace r04
