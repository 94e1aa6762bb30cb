#include "restaurants/r22/t22_looks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/random.h"
#include "engine/gfx/animation.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r22 {

namespace {

constexpr const char* kSpoon = "Spoon";
constexpr const char* kSwirl = "Swirl";
constexpr const char* kMotor = "Motor";
constexpr const char* kBerries = "Berries";
constexpr const char* kMelt = "Melt";
constexpr const char* kBars = "Bars";
constexpr const char* kBarHolder = "BarHolder";
constexpr const char* kDoor = "Door";
constexpr const char* kBubbles = "Bubbles";
constexpr const char* kBasket = "Basket";
constexpr const char* kRawChurros = "RawChurros";
constexpr const char* kFriedChurros = "FriedChurros";
constexpr const char* kLight = "Light";
constexpr const char* kPancakeShadow = "PancakeShadow";
constexpr const char* kCream = "Cream";

// The fryer's steam, which a reset leaves alone, and the chocolate that spits in its pan.
enum Effect : int { kFryerSteam = 1210, kChocolateSplash, kFryerBubbles };
static_assert(clearOfFoundationTags({kFryerSteam, kChocolateSplash, kFryerBubbles}));

// The wooden spoon stirs the jam once a second.
constexpr float kStirSeconds = 1;
constexpr float kStirTurn = 10;
// The cream between the pancakes swells in 0.15 s, each after the pancake under it has set off.
constexpr Entrance kCreamIn{.scale = {0, 0}, .seconds = 0.15f, .wait = 0.02f, .stagger = 0.02f};
// The cups hop this high, this long, and this far apart.
constexpr float kCupHop = 30;
constexpr float kCupHopSeconds = 0.2f;
constexpr float kCupHopStagger = 0.1f;
// The fryer's basket sinks this far into the oil while the churros fry.
constexpr Vec2 kBasketDip{0, -10};

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T22_Bg.png", kScreenCenter);
    kitchen.addScenery("T22_Counter.png", kScreenCenter, 1);
    // On the end of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T22_FlourSack.png", {}, 2), true, 118);
    // The little framed hearth at the right of the counter flickers.
    MSSprite& hearth = kitchen.addScenery("T22_Hearth1.png", {}, 4);
    decor::loopFrames(decor::besideTheScreen(hearth, false, 250 - hearth.size().height / 2), "T22_Hearth%d.png", 1, 6,
                      0.05f);
}

// Each family's worktop comes with the family.
void addSoupTop(Kitchen& kitchen) {
    kitchen.addScenery("T22_SoupTop.png", {180, 248}, 1);
}

void addChurrosTop(Kitchen& kitchen) {
    kitchen.addScenery("T22_ChurrosTop.png", {309, 248}, 1);
}

void addPancakeTop(Kitchen& kitchen) {
    kitchen.addScenery("T22_PancakeTop.png", {499, 248}, 1);
}

void addPieTop(Kitchen& kitchen) {
    kitchen.addScenery("T22_PieTop.png", {817, 248}, 1);
}

void addShakeTop(Kitchen& kitchen) {
    kitchen.addScenery("T22_ShakeTop.png", {988, 248}, 1);
}

Node& addCupTray(Kitchen& kitchen) {
    return kitchen.addScenery("T22_CupTray.png", {438, 166}, 12);
}

const PartRows kPiePlateParts{
    {"T22_PiePlate2.png", {.tag = kCrustLayer}},
    // The jam grows from a little below its middle.
    {"T22_PiePlate3.png", {.tag = kJamLayer, .anchor = {0.5, 0.4}}},
};

// The pie bakes behind the oven's window, and its door stays in front of it.
const PartRows kOvenParts{
    {"T22_Oven2.png", {.tag = kTagRaw}},
    {"T22_Oven3.png", {.tag = kTagCooked}},
    {"T22_Oven4.png", {.tag = kTagBurnt}},
    {"T22_Oven5.png", {.z = 2, .name = kDoor}},
};

void dressOven(Station& oven) {
    oven.addPart("T22_OvenLight.png", {.z = 0, .hidden = true, .name = kLight});
    oven.addSteamAndSmoke({48, 40}, 0.6f);
}

// The light goes out as the pie is done, and the door is its cold self again.
void ovenDone(Station& oven) {
    oven.part(kLight).rest();
    Part& door = oven.part(kDoor);
    door.rest();
    door.setFrame(getSpriteFrame("T22_Oven5.png"));
}

// The raw pie and the baked one both grow in over a tenth of a second; the baked one shows through over the whole
// time, and the raw one is gone in the last tenth. The oven's light glows brighter and dimmer at a pace of its own
// from a moment after the pie goes in, when the door's glass warms too.
void bakePie(Station& oven, float seconds) {
    Part& light = oven.part(kLight);
    light.restart();
    light.setOpacity(0);
    light.run(sequence(delay(0.12f), forever(fadeTo(lookFloat(0.5f, 0.6f), 255), fadeTo(lookFloat(0.5f, 0.6f), 50))));
    oven.part(kDoor).run(sequence(delay(0.12f), callWith([](Node& door) {
                                      static_cast<Sprite&>(door).setFrame(getSpriteFrame("T22_OvenDoorHot.png"));
                                  })));
    anim::play(oven.parts(kTagRaw),
               together(scaleTo(0.1f, 1), sequence(delay(0.9f * seconds), fadeOut(0.1f * seconds), hide())));
    for (Part* raw : oven.parts(kTagRaw)) raw->setScale(0);
    for (Part* baked : oven.parts(kTagCooked)) {
        baked->restart();
        baked->setOpacity(0);
        baked->setScale(0);
        baked->run(together(scaleTo(0.1f, 1), fadeIn(seconds)));
    }
}

const PartRows kJamMakerParts{
    {"T22_JamSyrup1.png", {.tag = kTagRaw}},
    {"T22_JamBerries1.png", {.tag = kTagRaw, .name = kBerries}},
    {"T22_Jam1.png", {.tag = kTagCooked}},
    {"T22_JamMaker4.png", {.tag = kTagBurnt}},
    {"T22_JamMaker5.png", {.z = 2, .hidden = true, .name = kSpoon}},
    {"T22_JamMaker6.png", {.z = 3}},
};

void dressJamMaker(Station& jamMaker) {
    // Under the pot's front, over the jam.
    jamMaker.addSteamAndSmoke({60, 66}, 0.85f, 2);
}

// The berries cook down into jam while the spoon stirs. The spoon goes to the near left of the pot and sweeps to the
// back and round again once a second, turning to -10 degrees and to 10, and turns straight in a quarter of a second
// after its last stroke. It stays in the pot until the jam is taken. A short cooking shows no spoon.
void stirJam(Station& jamMaker, float seconds) {
    // The berries and the jam both grow in over a tenth of a second; the jam shows through over the whole time, and
    // the berries are gone in its last tenth.
    anim::brownOver(jamMaker, seconds, {.rawFrom = 0.9f, .rawFor = 0.1f});
    anim::popIn(jamMaker.parts(kTagRaw), 0.1f);
    anim::popIn(jamMaker.parts(kTagCooked), 0.1f);
    // The juice bubbles a frame every 0.05 s and the berries roll in it one every 0.06 s; the jam swells up the pot
    // over 42 frames of 0.05 s and settles back over 40, round and round.
    for (Part* raw : jamMaker.parts(kTagRaw)) {
        if (raw->name() == kBerries) {
            decor::loopFrames(*raw, "T22_JamBerries%d.png", 1, 31, 0.06f);
        } else {
            decor::loopFrames(*raw, "T22_JamSyrup%d.png", 1, 11, 0.05f);
        }
    }
    for (Part* jam : jamMaker.parts(kTagCooked)) {
        jam->run(forever(animate(Animation::numbered("T22_Jam", 1, 42, 0.05f)),
                         animate(Animation::numbered("T22_Jam", 41, 2, 0.05f))));
    }
    Part& spoon = jamMaker.part(kSpoon);
    spoon.restart();
    const auto strokes = static_cast<std::uint32_t>(seconds);
    if (seconds <= 2) return spoon.setVisible(false);
    const Vec2 home = spoon.position();
    const auto at = [home](float x, float y) { return home + Vec2{x, y}; };
    const float half = kStirSeconds / 2;
    const Action stroke =
        sequence(together(bezierTo(half, at(-15, -6), at(-55, 8), at(-25, 22)), rotateTo(half, -kStirTurn)),
                 together(bezierTo(half, at(-5, 22), at(5, 8), at(-15, -6)), rotateTo(half, kStirTurn)));
    spoon.run(sequence(place(at(-15, -6)), repeat(stroke, strokes), rotateTo(0.25f, 0)));
}

const PartRows kGlassParts{
    {"T22_Glass2.png", {.tag = kShakeLayer, .fills = true}},
    {"T22_Glass3.png", {.tag = kShakeLayer}},
};

void dressMixer(Station& mixer) {
    mixer.addPart("T22_MixerDial1.png", {.name = kMotor});
    mixer.addPart("T22_MixerLamps1.png", {.name = kMotor});
    mixer.addPart("T22_MixerSwirl1.png", {.hidden = true, .name = kSwirl});
}

// The jar shakes on its base, a little wider and lower every 0.08 s, while the motor runs: its dial jumps and its
// lamps blink by turns every 0.1 s, and the shake swirls round in seven frames of 0.08 s. The dial and the lamps stop
// where they are when it is done.
void mix(Station& mixer, float seconds) {
    mixer.run(forever(scaleTo(0.04f, 1.01f, 0.97f), scaleTo(0.04f, 1)));
    const Parts motor = mixer.parts(kMotor);
    decor::loopFrames(*motor.at(0), "T22_MixerDial%d.png", 1, 2, 0.1f);
    decor::loopFrames(*motor.at(1), "T22_MixerLamps%d.png", 1, 2, 0.1f);
    Part& swirl = mixer.part(kSwirl);
    swirl.run(anim::showFor(0, seconds));
    decor::loopFrames(swirl, "T22_MixerSwirl%d.png", 1, 7, 0.08f);
}

void squashGlass(Station& glass) {
    anim::squash(glass, {{0.8f, 1.2f}, {1.2f, 0.8f}});
}

// Five pancakes with cream between them, from the bottom; each comes 0.01 s after the one before it.
const PartRows kPancakePlateParts{
    // Under the stack, though it comes first.
    {"T22_PancakePlate6.png", {.tag = kPancakeLayer, .z = 0, .name = kPancakeShadow}},
    {"T22_PancakePlate2.png", {.tag = kPancakeLayer}},
    {"T22_PancakePlate19.png", {.tag = kPancakeLayer, .name = kCream}},
    {"T22_PancakePlate20.png", {.tag = kPancakeLayer}},
    {"T22_PancakePlate21.png", {.tag = kPancakeLayer, .name = kCream}},
    {"T22_PancakePlate22.png", {.tag = kPancakeLayer}},
    {"T22_PancakePlate23.png", {.tag = kPancakeLayer, .name = kCream}},
    {"T22_PancakePlate24.png", {.tag = kPancakeLayer}},
    {"T22_PancakePlate25.png", {.tag = kPancakeLayer, .name = kCream}},
    {"T22_PancakePlate26.png", {.tag = kPancakeLayer}},
    // The chocolate hangs from the top of the stack.
    {"T22_PancakePlate3.png", {.tag = kChocolateLayer, .anchor = {0.5, 0.85}}},
    {"T22_PancakePlate4.png", {.tag = kStrawberryLayer}},
    {"T22_PancakePlate%d.png", 7, 11, {.tag = kStrawberryLayer}},
    {"T22_PancakePlate5.png", {.tag = kKiwiLayer}},
    {"T22_PancakePlate%d.png", 12, 18, {.tag = kKiwiLayer}},
};

// The plate squashes as the pancakes come, the cream swells between them in place, and the stack's shadow lies on the
// plate, whole, 0.15 s after.
void shadePancake(Station& plate) {
    anim::landingSquash(0.1f, false)(plate);
    anim::enter(plate.parts(kCream), kCreamIn);
    for (Part* shadow : plate.parts(kPancakeShadow)) {
        shadow->restart();
        shadow->setVisible(false);
        shadow->run(sequence(delay(0.15f), show()));
    }
}

// The batter of each pour spreads from the middle of its puddle.
const PartRows kPancakePanParts{
    {"T22_PancakePan2.png", {.tag = kTagRaw, .anchor = {0.3458f, 0.6737f}}},
    {"T22_PancakePan5.png", {.tag = kTagRaw, .anchor = {0.5f, 0.6737f}}},
    {"T22_PancakePan6.png", {.tag = kTagRaw, .anchor = {0.41f, 0.5432f}}},
    {"T22_PancakePan3.png", {.tag = kTagCooked}},
    {"T22_PancakePan4.png", {.tag = kTagBurnt}},
};

namespace {

constexpr const char* kLadle = "Ladle";
constexpr const char* kLadleBatter = "LadleBatter";
constexpr const char* kLadleStream = "LadleStream";

// Where the ladle's stream meets the pan for each pour, on the pan's canvas; each pour it leans 7 degrees as it
// draws 12 points to the right.
constexpr std::array<Vec2, 3> kPours{{{48, 62}, {72, 64}, {58, 50}}};
constexpr float kPourLean = 7;
constexpr Vec2 kPourDraw{12, 0};
constexpr float kPourSeconds = 0.3f;
constexpr float kLadleMoves = 0.2f;
// What is left in the ladle after each pour.
constexpr std::array<float, 3> kLeftInLadle{0.75f, 0.5f, 0};
// The pours take this long from the tap, and the batter only browns after them.
constexpr float kPouring = 1.8f;

}  // namespace

void dressPancakePan(Station& pan) {
    pan.addSteamAndSmoke({70, 68}, 0.8f);
    Part& ladle = pan.addPart(
        "T22_Ladle1.png",
        {.at = kPours[0], .anchor = {0.1f, 0.03f}, .byAnchor = true, .z = 5, .hidden = true, .name = kLadle});
    ladle.addPart("T22_Ladle2.png", {.anchor = {0.267f, 0.408f}, .name = kLadleBatter});
    ladle.addPart("T22_Ladle3.png", {.hidden = true, .name = kLadleStream});
}

// Batter pours in three goes, each spreading a puddle of its own in 0.3 s while the ladle leans and draws along, and
// the ladle moves on to the next place in 0.2 s. The pancake browns from 1.8 s on. A shorter cooking shows no ladle:
// the batter is there at once and browns over the whole time.
void cookPancake(Station& pan, float seconds) {
    Part& ladle = pan.part(kLadle);
    ladle.rest();
    if (seconds <= kPouring) {
        anim::brownOver(pan, seconds, {.rawFrom = 0, .rawFor = 1});
        return;
    }
    const float browning = (seconds - kPouring) / seconds;
    anim::brownOver(pan, seconds,
                    {.rawFrom = 1 - browning, .rawFor = browning, .cookedFrom = 1 - browning, .cookedFor = browning});
    const Parts batter = pan.parts(kTagRaw);
    for (Part* puddle : batter) puddle->setScale(0);
    Part& inLadle = ladle.part(kLadleBatter);
    Part& stream = ladle.part(kLadleStream);
    std::vector<Action> steps{delay(0.3f), show()};
    for (size_t pour = 0; pour < kPours.size(); ++pour) {
        if (pour > 0) steps.push_back(moveTo(kLadleMoves, kPours[pour]));
        Part* puddle = pour < batter.size() ? batter[pour] : nullptr;
        steps.push_back(call([&inLadle, &stream, puddle, pour] {
            stream.setVisible(true);
            inLadle.run(together(scaleTo(kPourSeconds, kLeftInLadle[pour]), moveBy(kPourSeconds, {0, -4})));
            if (puddle) puddle->run(scaleTo(kPourSeconds, 1));
        }));
        steps.push_back(together(rotateTo(kPourSeconds, kPourLean), moveBy(kPourSeconds, kPourDraw)));
        steps.push_back(call([&stream] { stream.setVisible(false); }));
        steps.push_back(rotateTo(kLadleMoves, 0));
    }
    steps.push_back(hide());
    ladle.run(sequence(std::move(steps)));
}

// Two bars of chocolate stand in the pan while it melts them, their lower edges in the chocolate.
constexpr std::array<Vec2, 2> kBarTops{{{78, 88}, {90, 84}}};
constexpr Vec2 kBarsSink{-20, -48};
constexpr Vec2 kPanCanvas{110, 70};
// From a bar's top down to its middle: 0.44 of its 54 points.
constexpr float kBarMiddleBelowTop = 24;

Parts bars(const Station& pan) {
    Parts found;
    for (const Part* holder : pan.parts(kBarHolder)) {
        for (Part* bar : holder->parts(kBars)) found.push_back(bar);
    }
    return found;
}

void dressChocolatePan(Station& pan) {
    pan.addPart("T22_ChocolateMelt1.png", {.name = kMelt});
    pan.addEmitter("KQ2T22_ChocolateParticle.plist", {.tag = kChocolateSplash, .at = {58, 46}, .z = 1});
    pan.addEmitter(kSteamFile, {.tag = kTagSteam, .at = {64, 50}, .z = 10, .scale = 0.85f});
    // Each bar stands in a holder of the pan's canvas that breathes all the while, a little larger or smaller about
    // the bar's middle: 0.15 s still, 0.15 s to the new size. So the bar keeps its own height for melting.
    for (Vec2 top : kBarTops) {
        const Vec2 middle = top - Vec2{0, kBarMiddleBelowTop};
        Part& holder =
            pan.addPart("T22_ChocolateBarHolder.png", {.at = middle,
                                                       .anchor = {middle.x / kPanCanvas.x, middle.y / kPanCanvas.y},
                                                       .byAnchor = true,
                                                       .name = kBarHolder,
                                                       .idles = true});
        decor::every(
            holder, 0.15f, [] { return scaleTo(0.15f, lookFloat(0.97f, 1.02f)); }, 0.15f);
        holder.addPart("T22_ChocolateBar.png",
                       {.at = top, .anchor = {0.5f, 0.94f}, .byAnchor = true, .hidden = true, .name = kBars});
    }
}

// The pan trembles on the flame, a hundredth narrower and turned half a degree one way, then a hundredth wider and
// half a degree the other, 0.06 s each, while the chocolate rises in it from 10 points down and eight tenths of its
// size over the whole time, rippling a frame every 0.08 s. It steams all the while, and the chocolate spits every half
// second from a quarter of a second in, as often as a whole half second is left after it.
void meltChocolate(Station& pan, float seconds) {
    pan.startEmitter(kTagSteam);
    if (seconds > 1) {
        const auto splashes = static_cast<std::uint32_t>(2 * seconds - 1);
        pan.run(repeat(sequence(delay(0.25f), call([&pan] { pan.startEmitter(kChocolateSplash); }), delay(0.25f)),
                       splashes));
    }
    const float home = pan.slot().scale;
    pan.run(forever(together(scaleTo(0.06f, home * 0.99f, home), rotateTo(0.06f, -0.5f)),
                    together(scaleTo(0.06f, home * 1.01f, home), rotateTo(0.06f, 0.5f))));
    // The bars sink into it as they melt away from below, so that what is left of them stands on its surface.
    for (Part* bar : bars(pan)) {
        bar->restart();
        bar->run(together(moveBy(seconds, kBarsSink), scaleTo(seconds, 1, 0)));
    }
    Part& melt = pan.part(kMelt);
    melt.restart();
    const Vec2 full = melt.position();
    melt.setPosition(full - Vec2{0, 10});
    melt.setScale(0.8f);
    melt.run(together(moveTo(seconds, full), scaleTo(seconds, 1)));
    decor::loopFrames(melt, "T22_ChocolateMelt%d.png", 1, 11, 0.08f);
}

void restChocolatePan(Station& pan) {
    pan.stopEmitter(kTagSteam);
    anim::restMachine(pan);
    anim::rest(bars(pan));
}

const PartRows kCupParts{{"T22_ChocolateCup2.png"}};

void fillCup(Station& cup) {
    anim::arrive({.scale = {0, 0}, .seconds = 0.2f, .jump = 20, .stagger = 0.1f, .growFor = 0.06f})(cup);
    Node& tray = *cup.parent();
    if (tray.isActing()) return;
    tray.run(sequence(scaleTo(0.1f, 0.8f, 1.2f), scaleTo(0.1f, 1.2f, 0.8f), scaleTo(0.1f, 1)));
}

// The cups still on the board hop one after another, as the one that poured is set down.
void hopCups(Station& cup) {
    float wait = 0;
    for (Node* other : cup.parent()->children()) {
        if (other->isActing()) continue;
        other->run(sequence(delay(wait), jumpBy(kCupHopSeconds, {0, 0}, kCupHop)));
        wait += kCupHopStagger;
    }
}

const PartRows kChurrosPlateParts{
    {"T22_ChurrosPlate2.png", {.tag = kChurrosLayer}},
    {"T22_ChurrosPlate3.png", {.tag = kDipLayer}},
};

// The oil shimmers, a frame every 0.04 s, and a few bubbles rise in it from the start; it boils up in big bubbles while
// churros fry.
void dressFryer(Station& fryer) {
    decor::simmer(fryer, "T22_FryerOil%d.png", 11, 0.04f);
    fryer.addPart("T22_Fryer2.png", {.z = 0, .hidden = true, .name = kBubbles});
    Part& basket = fryer.addPart("T22_Fryer3.png", {.name = kBasket});
    basket.addPart("T22_Fryer4.png", {.hidden = true, .name = kRawChurros});
    basket.addPart("T22_Fryer5.png", {.hidden = true, .name = kFriedChurros});
    fryer.addEmitter("CMNBubbleMin.plist", {.at = {63, 48}, .z = 1, .scale = 0.9f, .running = true});
    fryer.addEmitter("CMNBubbleMax.plist", {.tag = kFryerBubbles, .at = {63, 48}, .z = 1, .scale = 0.9f});
    fryer.addEmitter(kSteamFile, {.tag = kFryerSteam, .at = {70, 62}, .z = 2, .scale = 0.85f});
}

// The basket goes down into the oil, which bubbles, and comes up again when the churros are done; down there the
// churros tremble, every 0.24 s to a new point up to a point from where they hang, and the fryer steams. The raw
// churros go in a little see-through and seven tenths of their size, and over the whole time they swell to their size
// and fry golden.
void fry(Station& fryer, float seconds) {
    const float swing = std::min(0.2f, seconds / 3);
    Part& basket = fryer.part(kBasket);
    Part& raw = basket.part(kRawChurros);
    raw.restart();
    raw.setOpacity(200);
    raw.setScale(0.7f);
    raw.run(scaleTo(seconds, 1));
    raw.run(sequence(fadeOut(seconds), hide()));
    Part& fried = basket.part(kFriedChurros);
    fried.restart();
    fried.setOpacity(0);
    fried.setScale(0.7f);
    fried.run(scaleTo(seconds, 1));
    fried.run(fadeIn(seconds));
    const Vec2 down = basket.style().at + kBasketDip;
    basket.run(sequence(moveBy(swing, kBasketDip), call([&basket, down] {
                            decor::every(
                                basket, 0.12f,
                                [down] {
                                    return moveTo(0.12f, down + Vec2{lookFloat(-1, 1), lookFloat(-1, 1)});
                                },
                                0.12f);
                        })));
    basket.run(sequence(delay(std::max(seconds - swing, 0.f)), call([&basket, swing] {
                            basket.rest();
                            basket.setPosition(basket.style().at + kBasketDip);
                            basket.run(moveBy(swing, -kBasketDip));
                        })));
    Part& bubbles = fryer.part(kBubbles);
    bubbles.run(anim::showFor(0, seconds));
    bubbles.run(anim::sizzle());
    fryer.startEmitter(kFryerSteam);
    fryer.startEmitter(kFryerBubbles);
}

// The churros have gone to their plates.
void restFryer(Station& fryer) {
    fryer.stopEmitter(kFryerSteam);
    fryer.stopEmitter(kFryerBubbles);
    anim::restMachine(fryer);
    anim::rest(fryer.part(kBasket).parts());
}

const PartRows kBowlParts{{"T22_SoupBowl2.png", {.tag = kSoupLayer}}};

// The soup simmers and steams in the pot from the start, whether or not a pot of it is cooking, and trembles: 0.2 s
// still, 0.2 s to a new place up to a point away.
void dressSoupPot(Station& pot) {
    constexpr Vec2 kSteamAt{60, 82};
    Part& simmer = decor::simmer(pot, "T22_SoupSimmer%d.png", 31, 0.06f, 1);
    decor::every(
        simmer, 0.2f,
        [] {
            return moveTo(0.2f, Vec2{lookFloat(-1, 1), lookFloat(-1, 1)});
        },
        0.2f);
    pot.addPart("T22_SoupBoil1.png", {.z = 2, .hidden = true, .name = kBubbles});
    pot.addEmitter(kSteamFile, {.at = kSteamAt, .scale = 0.95f, .running = true});
}

// While a pot of it cooks, the soup rolls over the simmer, and pale bubbles swell and burst here and there in it,
// one more every 0.15 s, when it cooks for a second or more.
void boilSoup(Station& pot, float seconds) {
    anim::splash(pot, seconds, {.from = {28, 38}, .span = {74, 26}, .tint = {225, 225, 225, 255}});
    Part& bubbles = pot.part(kBubbles);
    bubbles.run(anim::showFor(0, seconds));
    decor::loopFrames(bubbles, "T22_SoupBoil%d.png", 1, 31, 0.06f);
    bubbles.run(anim::sizzle(2));
}

}  // namespace r22
