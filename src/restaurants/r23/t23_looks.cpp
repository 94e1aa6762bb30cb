#include "restaurants/r23/t23_looks.h"

#include <algorithm>

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r23 {

namespace {

constexpr const char* kDoor = "Door";
constexpr const char* kLamp = "Lamp";
constexpr const char* kWhisk = "Whisk";
constexpr const char* kBatter = "Batter";
constexpr const char* kPortions = "Portions";
constexpr const char* kZest = "Zest";
constexpr const char* kFruitSlice = "FruitSlice";
constexpr const char* kRound = "Round";
constexpr const char* kSplash = "Splash";
// The drops of batter that fly off the whisk while it beats.
enum Effect : int { kSplashDrops = 1207, kFryingBubbles };
static_assert(clearOfFoundationTags({kSplashDrops, kFryingBubbles}));
constexpr const char* kCreamInBowl = "Cream";
constexpr const char* kLooseBerries = "LooseBerries";
constexpr const char* kPies = "Pies";
constexpr const char* kBrush = "Brush";

// Each sponge stands this much above the one under it.
constexpr float kSpongeRise = 22;

// The most portions that a batch of the beater holds, one picture for each count.
constexpr int kMostPortions = 3;

// A pan's steam and smoke are their full size over the bread.
constexpr float kPanSteamScale = 1;

// The beater hums while it mixes: it swells to this share of its size and back, each way in this time.
constexpr float kBeaterHum = 1.03f;
constexpr float kBeaterHumSeconds = 0.05f;
// It starts once the squash of the tap that started it is over.
constexpr float kTapSquashSeconds = 0.3f;
constexpr int kHumAction = 1231;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T23_Bg.png", kScreenCenter);
    kitchen.addScenery("T23_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T23_GiftSled.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T23_Gingerbread.png", {}, 2), false, 118);
    // A lantern at each side of the market blinks, both in step. They hang whole at 21:9, and a window whose edges
    // would cut them shows neither.
    for (const Vec2 at : {Vec2{-80, 575}, Vec2{1232, 575}}) {
        MSSprite& lamp = kitchen.addBackdrop("T23_Lamp1.png", at, 2);
        if (at.x < 0) decor::mirrored(lamp);
        decor::loopFrames(lamp, "T23_Lamp%d.png", 1, 2, 0.5f);
        decor::onlyWhereWhole(lamp);
    }
}

// Each family's worktop comes with the family.
void addBreadTop(Kitchen& kitchen) {
    kitchen.addScenery("T23_BreadTop.png", {206, 239}, 1);
}

void addPieTop(Kitchen& kitchen) {
    kitchen.addScenery("T23_PieTop.png", {544, 239}, 1);
}

void addCakeTop(Kitchen& kitchen) {
    kitchen.addScenery("T23_CakeTop.png", {836, 239}, 1);
}

void addJuiceTop(Kitchen& kitchen) {
    kitchen.addScenery("T23_JuiceTop.png", {1005, 250}, 1);
}

const PartRows kBreadPlateParts{
    {"T23_BreadPlate2.png", {.tag = kBreadLayer}},
    {"T23_BreadPlate3.png", {.tag = kLemonLayer}},
    {"T23_BreadPlate6.png", {.tag = kLemonLayer}},
    {"T23_BreadPlate7.png", {.tag = kLemonLayer}},
    {"T23_BreadPlate5.png", {.tag = kLemonLayer, .name = kZest}},
    {"T23_BreadPlate4.png", {.tag = kSauceLayer}},
};

// The plate takes the lemon as it takes all food; the zest, which does not rise with the slices, grows where it lies
// in 0.15 s, from twice its own turn after the slices, and a stagger more.
void zestBread(Station& plate) {
    plate.group().landed(plate);
    for (Part* zest : plate.parts(kZest)) {
        zest->restart();
        zest->setScale(0);
        zest->run(sequence(delay(2 * (kLemonIn.stagger + 0.03f)), scaleTo(0.15f, 1)));
    }
}

// The berry cream is piped onto the pie where it stays, 0.04 s a frame, as the plate takes it.
void pipeBerryCream(Station& plate) {
    plate.group().landed(plate);
    for (Part* cream : plate.parts(kBerryCreamLayer)) {
        cream->setFrame(getSpriteFrame("T23_PieBerryCream1.png"));
        cream->run(sequence(decor::frames("T23_PieBerryCream%d.png", 1, 13, 0.04f), callWith([](Node& node) {
                                static_cast<Sprite&>(node).setFrame(getSpriteFrame("T23_PiePlate4.png"));
                            })));
    }
}

const PartRows kBreadPanParts{
    {"T23_BreadPan2.png", {.tag = kTagRaw}},
    {"T23_BreadPan3.png", {.tag = kTagCooked}},
    {"T23_BreadPan4.png", {.tag = kTagBurnt}},
};

// The oil shimmers from the start, small bubbles rising in it all the while; big ones rise over the bread as it fries.
void dressPan(Station& pan) {
    Part& oil = decor::simmer(pan, "T23_BreadPanOil%d.png", 11, 0.08f);
    decor::addParticles(decor::window(oil, "T23_BreadPanOil1.png", oil.size().center(), 1), "CMNBubbleMin.plist", {});
    pan.addEmitter("CMNBubbleMax.plist", {.tag = kFryingBubbles, .at = pan.center() + Vec2{0, 5}, .z = 2});
    pan.addSteamAndSmoke({72, 44}, kPanSteamScale);
}

// Every 0.2 s the bread moves up to 2 points this way or that from where it lay when it started.
void jitter(Node& bread) {
    const Vec2 home = bread.position();
    decor::every(bread, 0.2f, [home] {
        const auto nudge = [] { return static_cast<float>(lookInt(-2, 2)); };
        return moveTo(0.2f, home + Vec2{nudge(), nudge()});
    });
}

// The bread drops into the pan from 50 points above, turned 50 degrees, and jitters where it lands; both it and the
// golden bread swell from nine tenths to their size over the time, the golden one showing through from a fifth of it.
// The big bubbles rise from a tenth of a second in, for four fifths of the time.
void fryBread(Station& pan, float seconds) {
    anim::emitFor(pan, kFryingBubbles, 0.1f, 0.8f * seconds);
    for (Part* raw : pan.parts(kTagRaw)) {
        raw->restart();
        const Vec2 home = raw->position();
        raw->setScale(0.9f);
        raw->setPosition(home + Vec2{0, 50});
        raw->setRotation(-50);
        raw->run(sequence(together(moveTo(0.1f, home), rotateTo(0.1f, 0)), callWith([](Node& node) { jitter(node); })));
        raw->run(sequence(delay(0.4f * seconds), fadeOut(0.4f * seconds)));
        raw->run(scaleTo(0.9f * seconds, 1));
    }
    for (Part* cooked : pan.parts(kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->setScale(0.9f);
        cooked->run(sequence(delay(0.2f * seconds), fadeIn(0.6f * seconds)));
        cooked->run(scaleTo(0.9f * seconds, 1));
        jitter(*cooked);
    }
}

const PartRows kPiePlateParts{
    {"T23_PiePlate2.png", {.tag = kPieLayer}},
    {"T23_PiePlate3.png", {.tag = kStrawberryLayer}},
    {"T23_PiePlate4.png", {.tag = kBerryCreamLayer}},
    // The berries drop in turn; the kiwi and orange slices come last and grow where they lie.
    {"T23_PiePlate%d.png", 6, 9, {.tag = kFruitLayer}},
    {"T23_PiePlate5.png", {.tag = kFruitLayer, .name = kFruitSlice}},
    {"T23_PiePlate10.png", {.tag = kFruitLayer, .name = kFruitSlice}},
};

// The plate takes the berries as it takes all food; each slice grows where it lies in 0.15 s, after three times the
// berries' stagger gone by before it and a fiftieth of a second: the kiwi from 0.06 s, the orange from 0.48 s.
void fruitOnPie(Station& plate) {
    plate.group().landed(plate);
    const Parts slices = plate.parts(kFruitSlice);
    for (std::size_t slice = 0; slice < slices.size(); ++slice) {
        const float berriesBefore = slice == 0 ? 0 : 4;
        slices[slice]->restart();
        slices[slice]->setScale(0);
        slices[slice]->run(sequence(delay(3 * (berriesBefore * kDropOn.stagger + 0.02f)), scaleTo(0.15f, 1)));
    }
}

const PartRows kOvenParts{
    {"T23_Oven2.png", {.tag = kTagRaw}},
    {"T23_Oven3.png", {.tag = kTagCooked}},
    {"T23_Oven4.png", {.tag = kTagBurnt}},
};

// The door's glass over the pie, and the lamp that blinks while it bakes.
void dressOven(Station& oven) {
    oven.addPart("T23_Oven5.png", {.z = 2, .name = kDoor});
    oven.addPart("T23_Oven6.png", {.z = 3, .hidden = true, .name = kLamp});
    oven.addSteamAndSmoke({54, 60}, 0.8f);
}

// The raw pie grows in over a tenth of a second and fades in the last fifth; the baked one shows through over the
// whole time. The lamp comes on as the door shuts behind the pie, 0.1 s in, and blinks.
void bake(Station& oven, float seconds) {
    anim::play(oven.parts(kTagRaw),
               together(scaleTo(0.1f, 1), sequence(delay(0.8f * seconds), fadeOut(0.2f * seconds), hide())));
    for (Part* raw : oven.parts(kTagRaw)) raw->setScale(0);
    for (Part* baked : oven.parts(kTagCooked)) {
        baked->restart();
        baked->setOpacity(0);
        baked->run(fadeIn(seconds));
    }
    for (Part* lamp : oven.parts(kLamp)) {
        lamp->rest();
        lamp->run(
            sequence(delay(0.1f), show(), forever(fadeTo(0.5f, 150), delay(0.1f), fadeTo(0.5f, 255), delay(0.1f))));
    }
}

void restOven(Station& oven) {
    anim::hide(oven.parts(kLamp));
}

const PartRows kStrawberryCreamParts{
    {"T23_StrawberryCream2.png", {.name = kCreamInBowl}},
    {"T23_StrawberryCream%d.png", 3, 4, {.name = kLooseBerries}},
};

// The cream hops, and the loose strawberries on it hop after it, 0.04 s and 0.06 s in.
void hopStrawberryCream(Station& bowl) {
    anim::hop(bowl.parts(kCreamInBowl), {.height = 25, .seconds = 0.2f});
    anim::hop(bowl.parts(kLooseBerries), {.height = 25, .seconds = 0.2f, .wait = 0.04f, .stagger = 0.02f});
}

const PartRows kRawPieParts{
    {"T23_PieRaw2.png", {.name = kPies}},
    {"T23_PieBrush1.png", {.name = kBrush}},
};

// The pies hop as one goes into the oven, and the brush on the board glazes the one left: twice through its 31 frames,
// 0.03 s each. A pie that goes in while it works leaves it to its strokes.
void glazeRawPie(Station& board) {
    anim::hop(board.parts(kPies), {.height = 25, .seconds = 0.2f});
    Part& brush = board.part(kBrush);
    if (brush.isActing()) return;
    brush.run(repeat(decor::frames("T23_PieBrush%d.png", 1, 31, 0.03f), 2));
}

// Three sponges stacked one above the other, each with its cream, and the five berries on the top one.
const PartRows kCakePlateParts{
    {"T23_CakePlate2.png", {.tag = kCakeLayer}},
    {"T23_CakePlate3.png", {.tag = kCakeCreamLayer}},
    {"T23_CakePlate4.png", {.tag = kCakeLayer + 1}},
    {"T23_CakePlate5.png", {.tag = kCakeCreamLayer + 1}},
    {"T23_CakePlate6.png", {.tag = kCakeLayer + 2}},
    {"T23_CakePlate7.png", {.tag = kCakeCreamLayer + 2}},
    {"T23_CakePlate%d.png", 8, 12, {.tag = kBerriesLayer}},
};

// The berries crown whichever sponge is on top: they are drawn on the first and rise with the stack.
void crownCake(Station& plate) {
    const auto sponges = std::ranges::count(plate.layers(), kCakeLayer);
    const Vec2 lift{0, kSpongeRise * static_cast<float>(std::max<std::ptrdiff_t>(sponges - 1, 0))};
    for (Part* berry : plate.parts(kBerriesLayer)) berry->setPosition(berry->position() + lift);
    TapEffect(&plate);
}

// The sponges under the cream hop once as it lands on them, from where they rest up into their places.
void creamCake(Station& plate) {
    anim::landingSquash(0.15f, false)(plate);
    const auto sponges = std::ranges::count(plate.layers(), kCakeLayer);
    for (int sponge = 0; sponge < sponges; ++sponge) {
        Entrance hop = kCreamHop;
        hop.from = kSpongeRests.at(sponge);
        anim::enter(plate.parts(kCakeLayer + sponge), hop);
    }
}

void stackSponge(Station& plate) {
    constexpr int kTopSponge = 2;
    anim::landingSquash(0.15f, false)(plate);
    if (std::ranges::count(plate.layers(), kCakeLayer) != kTopSponge + 1) return;
    Entrance top = kTopSpongeOn;
    top.restsAt = kSpongeRests.at(kTopSponge);
    anim::enter(plate.parts(kCakeLayer + kTopSponge), top);
}

// The whisk in the bowl, the batter that turns as it mixes, and the cups of cream that a batch fills.
void dressBeater(Station& beater) {
    // The batter spreads from the middle of the bowl, and is drawn to fill it once it has spread.
    beater.addPart("T23_Beater2.png", {.anchor = {0.423f, 0.454f}, .hidden = true, .name = kBatter});
    beater.addPart("T23_BeaterRound.png", {.anchor = {0.423f, 0.454f}, .hidden = true, .name = kRound});
    beater.addParts("T23_BeaterSplash%d.png", 1, 4, {.z = 4, .hidden = true, .name = kSplash});
    beater.addEmitter("KQ2T23_Cake_SplashParti.plist", {.tag = kSplashDrops, .at = {55, 72}, .z = 4});
    beater.addPart("T23_Beater3.png", {.z = 2, .name = kWhisk});
    beater.addParts("T23_Beater4_%d.png", 1, kMostPortions, {.z = 3, .hidden = true, .name = kPortions});
}

// The beater hums. The batter comes up 5 points from half its height and spreads to 1.15 of its width and seven tenths
// of its height over four fifths of the time; the whisk beats 5 points to one side and the other, 0.2 s each way, its
// wires spinning in four frames a twentieth of a second each.
void mix(Station& beater, float seconds, int batch) {
    const float own = beater.slot().scale;
    beater.run(sequence(delay(kTapSquashSeconds),
                        forever(scaleTo(kBeaterHumSeconds, own * kBeaterHum), scaleTo(kBeaterHumSeconds, own))),
               kHumAction);
    for (Part* batter : beater.parts(kBatter)) {
        batter->restart();
        const Vec2 home = batter->position();
        batter->setPosition(home - Vec2{0, 5});
        batter->setScale(1, 0.5f);
        batter->run(together(moveTo(seconds * 0.8f, home), scaleTo(seconds * 0.8f, 1.15f, 0.7f)));
    }
    // Batter flies off the whisk over four fifths of the time, and each of four drops of it swells on the rim over
    // half a second and fades as long, the k-th every half second k.
    anim::emitFor(beater, kSplashDrops, 0, seconds * 0.8f);
    float wait = 0.5f;
    for (Part* splash : beater.parts(kSplash)) {
        splash->restart();
        splash->setScale(0);
        splash->run(
            forever(show(), fadeTo(0, 255), scaleTo(0, 0), delay(wait), scaleTo(0.5f, 1), fadeOut(0.5f), hide()));
        wait += 0.5f;
    }
    // The swirl in it grows from seven tenths of its size over the same four fifths, turning round twice a second.
    for (Part* round : beater.parts(kRound)) {
        round->restart();
        round->setScale(0.7f);
        round->run(scaleTo(seconds * 0.8f, 1));
        round->run(forever(rotateBy(0.5f, 360)));
    }
    for (Part* whisk : beater.parts(kWhisk)) {
        whisk->restart();
        const Vec2 home = whisk->position();
        whisk->run(forever(moveTo(0.2f, home + Vec2{5, 0}), moveTo(0.2f, home - Vec2{5, 0})));
    }
    for (Part* whisk : beater.parts(kWhisk)) decor::loopFrames(*whisk, "T23_BeaterWhisk%d.png", 1, 4, 0.05f);
    // The batch's cups come up 15 points into their places as they show over the last fifth of the time.
    const Parts cups = beater.parts(kPortions);
    for (int k = 0; k < static_cast<int>(cups.size()); ++k) {
        Part& cup = *cups[static_cast<size_t>(k)];
        cup.rest();
        if (k >= batch) {
            cup.setVisible(false);
            continue;
        }
        const Vec2 home = cup.position();
        cup.setPosition(home - Vec2{0, 15});
        cup.setOpacity(0);
        cup.setVisible(true);
        cup.run(sequence(delay(seconds * 0.8f), together(fadeIn(seconds * 0.2f), moveTo(seconds * 0.2f, home))));
    }
}

namespace {

// The whisk stands still again, its wires open.
void restBeater(Station& beater) {
    for (Part* whisk : beater.parts(kWhisk)) {
        whisk->rest();
        whisk->setFrame(getSpriteFrame("T23_Beater3.png"));
    }
}

}  // namespace

// A cup of cream for each portion left.
void showPortions(Station& beater, int portions) {
    // The batch is done: the hum stops, and the beater stands at its size.
    if (beater.isActing(kHumAction)) {
        beater.stopAction(kHumAction);
        beater.setScale(beater.slot().scale);
    }
    restBeater(beater);
    anim::rest(beater.parts(kRound));
    anim::rest(beater.parts(kSplash));
    anim::hide(beater.parts(kBatter));
    const Parts cups = beater.parts(kPortions);
    for (int k = 0; k < static_cast<int>(cups.size()); ++k) cups[static_cast<size_t>(k)]->setVisible(k < portions);
}

// The juice's top swirls, and the seeds in it jiggle from the start: each darts up to 2 points off in 0.15 s, stays
// there 0.15 s and eases back in 0.15 s, over and over.
void dressJug(Station& jug) {
    decor::simmer(jug, "T23_JugTop%d.png", 11, 0.05f, 1);
    for (Part* seeds :
         jug.addParts("T23_Jug%d.png", 2, 3, {.tag = kTagRunningLayer, .name = decor::kFloatingPart, .idles = true})) {
        const Vec2 home = seeds->position();
        decor::every(
            *seeds, 0,
            [home] {
                const Vec2 off{lookFloat(-2, 2), lookFloat(-2, 2)};
                return sequence(moveTo(0.15f, home + off).eased(Ease::SineInOut), delay(0.15f),
                                moveTo(0.15f, home).eased(Ease::SineInOut));
            },
            0.45f);
    }
}

// The juice rises in the glass, and the straw, the melon wedge and the mint come once every glass is full.
const PartRows kGlassParts{
    {"T23_Glass2.png", {.tag = kJuiceLayer, .fills = true}},
    {"T23_Glass4.png", {.tag = kGarnish}},
    {"T23_Glass3.png", {.tag = kGarnish}},
    {"T23_Glass5.png", {.tag = kGarnish}},
};

// A full glass squashes and springs back, and its straw, melon wedge and mint drop onto it one after another.
void garnish(Station& glass) {
    anim::squash(glass, {{0.8f, 1.2f}, {1.2f, 0.8f}}, 0.15f);
    anim::enter(glass.parts(kGarnish), {.from = {0, 50}, .seconds = 0.15f, .stagger = 0.03f});
}

}  // namespace r23
