/*
 * Gives the burger restaurant's stations their pictures and plays their animations. Dressing
 * functions and part tables attach numbered pictures, where a part added later is drawn over the
 * earlier ones, and mark the moving ones with a tag or a name. The functions that run a station
 * later find its parts by those marks, so a station must be dressed before it is run, and a mark
 * changed in one place must change in the other. Running times come in from the caller, and the
 * animations are fitted to them.
 */
#include "restaurants/r02/t2_looks.h"

#include "engine/core/random.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/popup_effects.h"

using namespace engine;

namespace r02 {

namespace {

// kStream comes out as 1015, the number kCake has too. The two do not meet, because the stream is
// looked up inside the mixer's glass and the cake on its own plate.
enum MixerPart : int { kRising = 1011, kSurface, kPulp = 1014, kStream };
static_assert(clearOfFoundationTags({kRising, kSurface, kPulp, kStream}));
// These run from 1016 to 1020 and fill the gap in Layer between kCake at 1015 and kBread at 1021,
// so one more part here would run into kBread.
enum OvenPart : int { kBatter = 1016, kCrust, kHeat, kOpenDoor, kClosedDoor };
static_assert(clearOfFoundationTags({kBatter, kCrust, kHeat, kOpenDoor, kClosedDoor}));
constexpr int kSpatula = 1028;
static_assert(clearOfFoundationTags({kSpatula}));
// The juice's surface in the mixer's glass: its size when full, and the width it shows at half way through a run.
constexpr float kSurfaceFull = 0.55f;
constexpr float kSurfaceShown = 0.45f;

constexpr const char* kGlassParts = "T2BurgerJCGlass%d.png";
constexpr const char* kGrillParts = "T2BurgerGrill%d.png";
constexpr const char* kRawPatty = "T2BurgerGrill6.png";
constexpr const char* kBrownPatty = "T2BurgerGrill7.png";
constexpr const char* kTopBun = "BRUpPart";

// From the spatula's arrival until the patty lies again.
constexpr float kFlipSeconds = 0.5f;

// Takes the style by value, so it can mark the swirl as idling without touching the caller's copy.
// The 16 frames at 0.05 seconds make a loop of 0.8 seconds.
void addSwirl(PartHolder& vessel, PartStyle style) {
    style.idles = true;
    decor::loopFrames(vessel.addPart("T2BurgerJCAni1.png", style), "T2BurgerJCAni%d.png", 1, 16, 0.05f);
}

// Fruit and ice that float in juice: a second still, then a second to a new lean and place, a few points up and to
// the right of its own.
void drift(const Parts& pieces) {
    for (Part* piece : pieces) {
        // The resting place is captured once, so each new goal is measured from there and a piece
        // cannot wander off over time. The random numbers are drawn inside the callback, which
        // gives new ones in each round; a plain moveTo would repeat the same goal.
        const Action floatOn = callWith([home = piece->position()](Node& self) {
            const Vec2 to = home + Vec2{static_cast<float>(lookInt(0, 3)), static_cast<float>(lookInt(0, 3))};
            self.run(together(rotateTo(1, static_cast<float>(lookInt(0, 2))), moveTo(1, to)));
        });
        // The callback only starts the move and returns, so the second delay covers the second in
        // which the piece travels. The first delay is the rest, and a round takes two seconds.
        piece->run(forever(delay(1), floatOn, delay(1)));
    }
}

// The glass under the spout, which is only for show.
void addMixerGlass(Station& mixer) {
    // The moving parts are children of the glass and not of the mixer, so runMixer has to fetch
    // the glass by its name first. They start hidden and stay so until a run.
    constexpr Vec2 kFoot{0.5, 0};
    Part& glass = mixer.addPart("T2BurgerJCGlass1.png",
                                {.at = {113, -28}, .anchor = kFoot, .byAnchor = true, .scale = 0.7f, .name = "Glass"});
    Part& stream = glass.addPart("T2BurgerJCPour1.png", {.tag = kStream, .at = {47, 73}, .hidden = true});
    decor::loopFrames(stream, "T2BurgerJCPour%d.png", 1, 8, 0.05f);
    glass.addParts(kGlassParts, 2, 2, {.tag = kRising, .anchor = {0.5, 0.3}, .hidden = true});
    // The swirl takes the place of picture 3, between the juice and the pulp. Its anchor at the
    // foot lets it grow upwards when its height is scaled from zero.
    addSwirl(glass, {.tag = kSurface, .at = {7, 54}, .anchor = kFoot, .scale = kSurfaceFull, .hidden = true});
    glass.addParts(kGlassParts, 4, 15, {.tag = kPulp, .anchor = {0.5, 0.3}, .hidden = true});
    glass.addParts(kGlassParts, 16, 17);
}

void flipPatty(Station& grill) {
    constexpr Vec2 kHand{10, -30};
    constexpr Vec2 kTop{0, 100};
    const Parts spatulas = grill.parts(kSpatula);
    anim::play(spatulas, sequence(moveTo(0.1f, {}), delay(0.1f), moveTo(0.1f, kTop), hide(), delay(0.205f), place({}),
                                  show(), delay(0.05f), moveTo(0.05f, kHand), hide()));
    // They come in from beside the patty, already there on the frame they show.
    for (Part* spatula : spatulas) spatula->setPosition(kHand);
    // The patty carries a spatula of its own, which turns over with it.
    Part& patty = grill.part(kTagRaw);
    for (Part* copy : patty.parts()) copy->run(anim::showFor(0.305f, 0.2f));
    // At the top the patty jumps from 90 to -90 degrees in the same instant as it turns brown. The
    // last quarter turn to 0 then goes on in the same direction instead of winding back.
    const Action turnOver = call([&patty] {
        patty.setRotation(-90);
        patty.setPicture(kBrownPatty);
    });
    patty.run(sequence(delay(0.2f), together(moveTo(0.1f, kTop), rotateTo(0.1f, 90)), turnOver, delay(0.1f),
                       together(moveTo(0.1f, {}), rotateTo(0.1f, 0))));
}

}  // namespace

void dressMixer(Station& mixer) {
    constexpr const char* kParts = "T2BurgerJCMC%d.png";
    mixer.addParts(kParts, 2, 2);
    addSwirl(mixer, {.at = {15, 47}});
    drift(mixer.addParts(kParts, 4, 17));
    mixer.addParts(kParts, 18, 19);
    mixer.addPart("T2BurgerJCStraw1.png", {.at = {111, 12}, .anchor = {0.5, 0}, .byAnchor = true})
        .addParts("T2BurgerJCStraw%d.png", 2, 7);
    // The glass goes in before picture 20, which is thus drawn in front of it.
    addMixerGlass(mixer);
    mixer.addParts(kParts, 20, 20);
}

// Juice and pulp rise during the whole run, while the surface comes up only in its second half.
void runMixer(Station& mixer, float seconds) {
    TapEffect(&mixer);
    const Part& glass = mixer.part("Glass");
    for (int tag : {kRising, kPulp}) {
        for (Part* part : glass.parts(tag)) anim::pour(*part, {0.6, 0.3}, seconds);
    }
    // The surface that comes up in this glass lies still: its swirl stops with the first run and does not start again.
    Part& surface = glass.part(kSurface);
    surface.stopAllActions();
    // The scale is relative to the surface's own size: 0.45 / 0.55 is about 0.82 of its full
    // width, with no height at the start.
    anim::pour(surface, {kSurfaceShown / kSurfaceFull, 0}, seconds / 2, seconds / 2);
    glass.part(kStream).run(anim::showFor(0, seconds));
}

// Each part of the drink carries kJuiceLayer, so the whole drink can be shown or hidden as one
// layer. The pictures are those of the glass in the mixer, up to number 19.
void dressGlass(Station& glass) {
    constexpr Vec2 kPivot{0.3, 0.25};
    glass.addParts(kGlassParts, 2, 2, {.tag = kJuiceLayer});
    addSwirl(glass, {.tag = kJuiceLayer, .at = {14, 54}, .anchor = kPivot, .scale = 0.62f});
    drift(glass.addParts(kGlassParts, 4, 15, {.tag = kJuiceLayer, .anchor = kPivot, .idles = true}));
    glass.addParts(kGlassParts, 16, 19, {.tag = kJuiceLayer});
}

// This is the oven at rest: door open, batter hidden, crust and heat fully transparent. The crust
// lies over the batter, so fading it in browns the cake without removing anything.
const PartRows kOvenParts{
    {"T2Burger_CakeOwn%d.png", 2, 2, {.tag = kBatter, .hidden = true}},
    {"T2Burger_CakeOwn%d.png", 3, 3, {.tag = kCrust, .opacity = 0}},
    {"T2Burger_CakeOwn%d.png", 4, 7},
    {"T2Burger_CakeOwn%d.png", 8, 8, {.tag = kHeat, .opacity = 0}},
    {"T2Burger_CakeOwn%d.png", 9, 9, {.tag = kClosedDoor, .hidden = true}},
    {"T2Burger_CakeOwn%d.png", 10, 10, {.tag = kOpenDoor}},
};

// The crust takes the whole baking time to appear. The heat pulses between two opacities, half a
// second each way, and does not end by itself; it goes on until openOven puts the parts to rest.
void bakeCake(Station& oven, float seconds) {
    playSound("OVEN DOOR_TRUCK 2.mp3");
    TapEffect(&oven);
    anim::show({&oven.part(kBatter), &oven.part(kClosedDoor)});
    anim::hide(oven.parts(kOpenDoor));
    anim::play(oven.parts(kCrust), fadeIn(seconds));
    anim::play(oven.parts(kHeat), forever(fadeTo(0.5f, 250), fadeTo(0.5f, 150)));
}

// Opening needs no animation of its own, since the resting state in kOvenParts already has the
// door open and the cake gone.
void openOven(Station& oven) {
    anim::rest(oven.parts());
}

const PartRows kCakePlateParts{
    {"T2Burger_CakePlate%d.png", 2, 4, {.tag = kCake}},
    {"T2Burger_CakePlate5.png"},
};

const PartRows kVegetableBasketParts{
    {"T2BurgerGBVeggiRaw%d.png", 2, 3},
    {"T2BurgerGBVeggiRaw%d.png", 4, 14, {.name = "Jump"}},
    {"T2BurgerGBVeggiRaw%d.png", 15, 16},
};

// Eleven pieces bear the name, so with this stagger the last one starts 0.1 seconds after the
// first.
void tossVegetables(Station& basket) {
    anim::hop(basket.parts("Jump"), {.stagger = 0.01f});
}

// Knob and burner belong to the kitchen and not to the pan, so they do not take on the pan's scale
// and are given it here. A locked pan gets neither. The two arrays hold three places, so the pan's
// index must stay between 0 and 2.
void dressPan(Station& pan) {
    constexpr Vec2 kKnobs[] = {{216, 208}, {250, 288}, {281, 353}};
    constexpr Vec2 kBurners[] = {{294, 178}, {320, 250}, {343, 318}};
    if (!pan.isLocked()) {
        const int behindPan = pan.slot().z - 1;
        pan.kitchen().addScenery("T2BurgerGBStoveBTN.png", kKnobs[pan.getIndex()], behindPan).setScale(pan.scale());
        pan.kitchen().addScenery("T2BurgerGBStove2.png", kBurners[pan.getIndex()], 10).setScale(pan.scale());
    }
    constexpr const char* kParts = "T2BurgerGBPan%d.png";
    pan.addParts(kParts, 2, 2);
    pan.addParts(kParts, 3, 7, {.tag = kTagRaw});
    // The cooked pieces are transparent rather than hidden, because fryVegetables fades them in
    // while the raw ones fade out.
    pan.addParts(kParts, 8, 12, {.tag = kTagCooked, .opacity = 0});
    pan.addParts(kParts, 18, 18);
    pan.addEmitter(kSteamFile, {.tag = kTagSteam, .at = {70, 50}, .scale = 0.75f});
}

void fryVegetables(Station& pan, float seconds) {
    // The pieces drop in one after another, after the pan's oil.
    constexpr float kStagger = 0.03f;
    constexpr float kDrop = 0.05f;
    anim::enter(pan.parts(kTagRaw),
                {.from = {0, 20}, .seconds = kDrop, .ease = Ease::BackOut, .wait = kStagger, .stagger = kStagger});
    // Counts when each piece has landed: 0.08 seconds for the first, then 0.11, 0.14, 0.17 and
    // 0.2. Jittering waits for that moment so that it does not pull at a piece that is still
    // falling.
    float landed = kStagger + kDrop;
    for (Part* raw : pan.parts(kTagRaw)) {
        raw->run(fadeOut(seconds));
        raw->run(sequence(delay(landed), callWith([](Node& self) { anim::jitter(self, {2, 2}); })));
        landed += kStagger;
    }
    anim::play(pan.parts(kTagCooked), fadeIn(seconds));
    // These do not drop in and are still transparent, so they can jitter from the start.
    for (Part* cooked : pan.parts(kTagCooked)) anim::jitter(*cooked, {2, 2});
}

const PartRows kBruschettaPlateParts{
    {"T2BurgerGBFoodPlate%d.png", 2, 2},
    {"T2BurgerGBFoodPlate%d.png", 3, 4, {.tag = kBread}},
    {"T2BurgerGBFoodPlate%d.png", 5, 12, {.tag = kVegetables}},
    {"T2BurgerGBFoodPlate%d.png", 13, 16, {.tag = kSausages}},
};

// Picture 9 becomes scenery of the kitchen because it needs a depth of its own, apart from the
// box. The slicing at the end looks up the knife and the crown by name, so it must come after they
// are added.
void dressBunBox(Station& box) {
    constexpr const char* kParts = "T2BurgerRaw%d.png";
    box.addParts(kParts, 2, 3);
    box.addParts(kParts, 4, 4, {.name = "Knife"});
    box.addParts(kParts, 5, 5, {.name = "Crown"});
    box.addParts(kParts, 6, 8);
    box.kitchen().addScenery("T2BurgerRaw9.png", box.position(), 16);
    sliceBun(box);
}

// The knife saws through a bun, whose crown lifts off.
void sliceBun(Station& box) {
    // A tap during a cut is ignored, which keeps the strokes from piling up. Each pair of strokes
    // moves the knife 16 points to the right, 80 over five pairs, before it goes home; the whole
    // cut takes a second.
    if (box.part("Knife").isActing()) return;
    const Action saw = repeat(sequence(moveBy(0.08f, {8, 5}), moveBy(0.08f, {8, -5})), 5);
    anim::play(box.parts("Knife"), sequence(moveTo(0.1f, {12, -25}), saw, moveTo(0.1f, {})));
    anim::play(box.parts("Crown"), sequence(place({0, -3}), delay(0.1f), moveTo(0.7f, {})));
}

void dressMeatTray(Station& tray) {
    for (const char* picture : {"T2BurgerMeatRaw1.png", "T2BurgerMeatRaw2.png", "T2BurgerMeatRaw3.png"}) {
        tray.kitchen().addScenery(picture, tray.position(), 2);
    }
    constexpr const char* kParts = "T2BurgerMeatRaw%d.png";
    tray.addParts(kParts, 5, 7);
    tray.addParts(kParts, 8, 9, {.name = "Jump"});
    tray.addParts(kParts, 10, 10, {.name = "Rotate"});
    tray.addParts(kParts, 11, 11, {.name = "Jump"});
    tray.addParts(kParts, 12, 14);
}

void hopBaguettes(Station& box) {
    // Stops a hop that is still under way, so that quick taps start from the resting place and not
    // from mid-air.
    anim::standStill(box);
    anim::hop(box.parts(), {.wait = 0.012f, .stagger = 0.012f});
}

void takePatty(Station& tray) {
    anim::standStill(tray);
    tray.run(sequence(scaleTo(0.12f, 1.1f).eased(Ease::BackOut), scaleTo(0.12f, 1)));
    anim::hop(tray.parts("Jump"), {.stagger = 0.03f});
    Part& garnish = tray.part("Rotate");
    // Starts only when the garnish is idle, so quick taps do not set two opposing turns on it at
    // once.
    if (!garnish.isActing()) garnish.run(sequence(rotateTo(0.15f, 10), rotateTo(0.15f, -10)));
}

void dressGrill(Station& grill) {
    grill.addParts(kGrillParts, 2, 3);
    Part& glow = grill.addPart("T2BurgerGrill4.png").addPart("T2BurgerGrill9.png", {.z = 0});
    // A locked grill stays cold: its glow does not change and it gets no fire.
    if (!grill.isLocked()) {
        // A second at one glow, a second to the next.
        decor::every(
            glow, 1, [] { return fadeTo(1, lookInt(0, 255)); }, 1);
        for (const char* fire : {"T2_ParticleGrill1.plist", "T2_ParticleGrill2.plist"}) {
            decor::addParticles(glow, fire, glow.size().center());
        }
    }
    grill.addParts(kGrillParts, 5, 5);

    // The spatula's blade goes under the patty and its handle over it.
    grill.addParts(kGrillParts, 10, 10, {.tag = kSpatula, .hidden = true});
    Part& patty = grill.addPart(kRawPatty, {.tag = kTagRaw});
    // As children of the patty these two pieces move and turn with it during the flip. The depth
    // of -1 puts the blade beneath the patty.
    patty.addParts(kGrillParts, 10, 10, {.z = -1, .rotation = 45, .hidden = true});
    patty.addParts(kGrillParts, 11, 11, {.rotation = 45, .hidden = true});
    grill.addParts(kGrillParts, 11, 11, {.tag = kSpatula, .hidden = true});
    grill.addPart(kBrownPatty, {.tag = kTagCooked});
    grill.addParts(kGrillParts, 8, 8, {.tag = kTagBurnt});
    grill.addSteamAndSmoke({95, 52}, 0.7f);
}

// The spatula pieces on the patty are put to rest first, in case an earlier flip left them
// showing. The picture is set on each run because a flip leaves the patty brown.
void grillPatty(Station& grill, float seconds) {
    Part& patty = grill.part(kTagRaw);
    anim::rest(patty.parts());
    anim::enter({&patty}, {.from = {10, -40}, .seconds = 0.2f, .jump = 30});
    // Instant cooking leaves no time for the flip, and a ready patty must not look raw.
    const bool flips = seconds >= 2 * kFlipSeconds;
    patty.setPicture(flips ? kRawPatty : kBrownPatty);
    // The flip starts half way and needs half a second, so from a cooking time of 1 second upwards
    // it ends in time. At 5 seconds it runs from 2.5 to 3.0.
    if (flips) patty.run(after(seconds / 2, [&grill] { flipPatty(grill); }));
}

// The spatula leaves 0.605 seconds after a flip begins, a little later than the patty lies down.
// After a very short cooking time it could still be there, so it is cleared before the scorching
// starts.
void scorchPatty(Station& grill, float seconds) {
    anim::rest(grill.parts(kSpatula));
    anim::scorchHalf(grill, seconds);
}

// The rows build the burger from the bottom up. Buns and leaves each appear twice under one tag,
// so showing that layer brings in the pieces below and above the patty together. The top bun
// starts 20 points low and is lifted as fillings go in.
const PartRows kBurgerPlateParts{
    {"T2BurgerFood%d.png", 2, 3},
    {"T2BurgerFood%d.png", 4, 5, {.tag = kBuns}},
    {"T2BurgerFood6New.png", {.tag = kLeaves}},
    {"T2BurgerFood%d.png", 7, 7, {.tag = kPatty}},
    {"T2BurgerFood%d.png", 8, 8, {.tag = kCheeseSlice}},
    {"T2BurgerFood%d.png", 9, 9, {.tag = kLeaves}},
    {"T2BurgerFood%d.png", 10, 10, {.tag = kBuns, .at = {-4, -20}, .name = kTopBun}},
};

// Returns a hook that keeps its own copy of the height. The move is relative and takes no time, so
// fillings add up: two of 5 points bring the bun from -20 to -10.
Hook raiseTopBun(float points) {
    return [points](Station& plate) {
        TapEffect(&plate);
        plate.part(kTopBun).run(moveBy(0, {0, points}));
    };
}

}  // namespace r02
