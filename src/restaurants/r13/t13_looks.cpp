#include "restaurants/r13/t13_looks.h"

#include <array>

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r13 {

namespace {

constexpr const char* kLid = "Lid";
constexpr const char* kJug = "Jug";
constexpr const char* kLamp = "Lamp";
constexpr const char* kWater = "Water";
constexpr const char* kOil = "Oil";

// The pot's bubbles, which a reset leaves alone.
enum Effect : int { kBoiling = 1210 };
static_assert(clearOfFoundationTags({kBoiling}));

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T13_Bg.png", kScreenCenter);
    kitchen.addScenery("T13_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T13_TeaChurn.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T13_CabbageBasket.png", {}, 2), false, 118);
    decor::sway(kitchen.addBackdrop("T13_Flags.png", {568, 598}, 1), 1.5f, 2.5f);
    decor::sway(kitchen.addScenery("T13_Lantern.png", {-40, 492}, 3), 4, 1.8f);
    decor::sway(decor::mirrored(kitchen.addScenery("T13_Lantern.png", {1176, 492}, 3)), 4, 2.1f);
    decor::addSnow(kitchen);
}

void dressMixer(Station& mixer) {
    mixer.addPart("T13_Mixer2.png", {.name = kJug});
    mixer.addPart("T13_Mixer3.png", {.name = kLamp});
}

// The jug rocks 3 degrees over and back, the lamp blinks and the mixer hums.
void runMixer(Station& mixer, float) {
    anim::hum(mixer, {1.01f, 1.02f});
    mixer.part(kJug).run(forever(rotateBy(0.05f, 3), rotateBy(0.05f, -3)));
    mixer.part(kLamp).run(forever(hide(), delay(0.05f), show(), delay(0.05f)));
}

void stopMixer(Station& mixer) {
    mixer.part(kJug).rest();
    mixer.part(kLamp).rest();
    anim::restMachine(mixer);
}

const PartRows kGlassParts{
    {"T13_Glass2.png", {.tag = kDrinkLayer, .name = "Lassi"}},
    {"T13_Glass3.png", {.tag = kDrinkLayer, .name = "Cream"}},
    {"T13_Glass%d.png", 4, 5, {.tag = kDrinkLayer, .name = "Garnish"}},
};

// The glass springs up from nothing. In it, 0.08 s after the glass before, the lassi grows as it hops 20 points, the
// cream a tenth of a second later in half the time, and last the straw and the mint drop in from the upper left. In
// the back glass the cream hops only 12 points, or it would rise into the ledge where the customers stand.
void fillGlass(Station& glass) {
    constexpr int kBackGlass = 2;
    anim::springUp(0)(glass);
    const float wait = 0.08f * static_cast<float>(glass.getIndex());
    const float creamHop = glass.getIndex() == kBackGlass ? 12 : 20;
    anim::enter(glass.parts("Lassi"), {.scale = {0, 0}, .seconds = 0.2f, .jump = 20, .wait = wait, .growFor = 0.1f});
    anim::enter(glass.parts("Cream"),
                {.scale = {0, 0}, .seconds = 0.1f, .jump = creamHop, .wait = wait + 0.1f, .growFor = 0.05f});
    anim::enter(glass.parts("Garnish"), {.from = {-5, 10}, .seconds = 0.05f, .wait = wait + 0.2f});
}

// Noodles land tossed: over to 30 degrees at once, and back in two flicks.
void tossNoodles(Station& plate) {
    anim::landingSquash(0.1f, false)(plate);
    for (Part* noodles : plate.parts(kNoodleLayer)) {
        noodles->run(sequence(rotateTo(0.05f, 30), delay(0.1f), rotateTo(0.01f, 10), delay(0.02f), rotateTo(0.01f, 0)));
    }
}

void tossCabbage(Station& plate) {
    anim::landingSquash(0.1f, false)(plate);
    for (Part* cabbage : plate.parts(kCabbageLayer)) cabbage->run(jumpBy(0.1f, {}, 20));
}

// The chutney comes off the spoon turned back 30 degrees, swings over to 30 the other way and settles.
void spoonOnGreen(Station& plate) {
    anim::landingSquash(0.1f, false)(plate);
    for (Part* green : plate.parts(kGreenLayer)) {
        green->setRotation(-30);
        green->run(sequence(rotateTo(0.15f, 30), rotateTo(0.05f, 0)));
    }
}

// Pieces of meat and vegetables jiggle in the broth all the while, each darting to a point near its place and back;
// the dumpling, the largest, darts farther and mostly to the left.
constexpr int kSoupPieces = 6;
constexpr float kJiggleSeconds = 0.3f;
constexpr Vec2 kJiggleFrom{-3, -3};
constexpr Vec2 kJiggleSpan{6, 6};
constexpr Vec2 kDumplingFrom{-8, -3};
constexpr Vec2 kDumplingSpan{11, 8};

// Food that drops 20 points onto its place, the pieces `stagger` apart, and then does what `then` makes it do. What
// else it does, as browning, goes on.
void dropOntoPlace(const Parts& pieces, float seconds, float stagger, void (*then)(Part&) = nullptr) {
    float wait = 0;
    for (Part* piece : pieces) {
        const Vec2 home = piece->style().at;
        piece->setPosition(home + Vec2{0, 20});
        piece->setVisible(false);
        piece->run(sequence(delay(wait), show(), moveTo(seconds, home), call([piece, then] {
                                if (then) then(*piece);
                            })));
        wait += stagger;
    }
}

// Meat that jitters in the oil: it turns 1 to 3 degrees and moves up to 2 points one way, drawn once, and back, 0.2 s
// each, without end.
void jitter(Part& piece) {
    const Vec2 home = piece.style().at;
    const float turn = static_cast<float>(lookInt(1, 3));
    const Vec2 to = home + Vec2{lookFloat(-2, 2), lookFloat(-2, 2)};
    piece.run(
        forever(together(rotateTo(0.2f, turn), moveTo(0.2f, to)), together(rotateTo(0.2f, 0), moveTo(0.2f, home))));
}

// Bubbles of the boiling soup, tinted to the broth.
constexpr const char* kBubble = "Bubble";
constexpr Color kBubbleTint{254, 156, 78, 255};
constexpr std::array<Vec2, 10> kBubbleSpots{
    {{32, 49}, {50, 46}, {51, 54}, {61, 61}, {68, 53}, {71, 47}, {100, 50}, {108, 58}, {88, 62}, {69, 59}}};

void jiggle(Part& piece, Vec2 from, Vec2 span) {
    // From the start, with no wait before the first, one out and back after another.
    decor::every(
        piece, 0,
        [home = piece.position(), from, span] {
            const Vec2 to = home + from + Vec2{lookFloat(0, span.x), lookFloat(0, span.y)};
            return sequence(moveTo(kJiggleSeconds, to), moveTo(kJiggleSeconds, home));
        },
        2 * kJiggleSeconds);
}

void dressSoupPot(Station& pot) {
    Part& soup = pot.addPart("T13_SoupPot2.png", {.idles = true});
    decor::loopFrames(soup, "T13_SoupLiquid%d.png", 1, 16, 0.1f);
    const Parts pieces = pot.addParts("T13_SoupPiece%d.png", 1, kSoupPieces, {.idles = true});
    for (Part* piece : pieces) {
        const bool dumpling = piece == pieces.back();
        jiggle(*piece, dumpling ? kDumplingFrom : kJiggleFrom, dumpling ? kDumplingSpan : kJiggleSpan);
    }
    for (const Vec2 spot : kBubbleSpots) {
        pot.addPart("CmnFryBubble9.png", {.at = spot, .byAnchor = true, .scale = 0.8f, .hidden = true, .name = kBubble})
            .setColor(kBubbleTint);
    }
    pot.addEmitter(kSteamFile, {.tag = kBoiling, .at = {70, 66}, .z = 1, .scale = 0.9f});
    pot.addPart("T13_SoupPot3.png", {.z = 2});
}

// While the soup boils its bubbles swell and burst here and there, each after a wait of its own and again after a
// shorter one.
void boilSoup(Station& pot, float) {
    pot.startEmitter(kBoiling);
    for (Part* bubble : pot.parts(kBubble)) {
        bubble->rest();
        bubble->run(forever(delay(0.1f + 0.4f * lookFloat(0, 1)), show(),
                            decor::frames("CmnFryBubble%d.png", 1, 15, 0.05f), hide(),
                            delay(0.1f + 0.2f * lookFloat(0, 1))));
    }
}

void restSoup(Station& pot) {
    pot.stopEmitter(kBoiling);
    for (Part* bubble : pot.parts(kBubble)) bubble->rest();
    anim::standStill(pot);
}

void shakeTray(Node& tray) {
    if (tray.isActing()) return;
    tray.run(sequence(scaleTo(0.15f, 0.7f, 1.2f), scaleTo(0.15f, 1.2f, 0.9f), scaleTo(0.15f, 1)));
}

const PartRows kBowlParts{
    {"T13_SoupBowl2.png", {.tag = kSoupLayer}},
    {"T13_SoupBowl3.png"},
};

const PartRows kWokParts{
    {"T13_Wok2.png", {.tag = kTagRaw}},
    {"T13_Wok3.png", {.tag = kTagCooked}},
    {"T13_Wok4.png", {.tag = kTagBurnt}},
};

void dressWok(Station& wok) {
    wok.addPart("T13_WokWater1.png", {.hidden = true, .name = kWater});
    wok.addPart("T13_Wok5.png", {.z = 2});
    wok.addSteamAndSmoke({60, 64}, 0.7f, 1);
}

// The noodles soften in boiling water from 0.4 of the time, the raw ones fading from 0.6, and the water, rolling
// 0.1 s a frame, shrinks away over the second half as they are done.
void boilNoodles(Station& wok, float seconds) {
    anim::brownOver(wok, seconds, {.rawFrom = 0.6f, .rawFor = 0.5f, .cookedFrom = 0.4f, .cookedFor = 0.3f});
    Part& water = wok.part(kWater);
    water.restart();
    decor::loopFrames(water, "T13_WokWater%d.png", 1, 11, 0.1f);
    water.run(sequence(delay(seconds / 2), together(scaleTo(seconds / 2, 0.8f), fadeOut(seconds / 2)), hide()));
}

const PartRows kNoodlePlateParts{
    {"T13_NoodlePlate2.png", {.tag = kNoodleLayer}},
    {"T13_NoodlePlate3.png", {.tag = kCabbageLayer}},
    {"T13_NoodleBall%d.png", 1, 4, {.tag = kBallLayer}},
    {"T13_NoodlePlate5.png", {.tag = kChutneyLayer}},
};

// Each of the four momos is a piece of its own, raw as they drop in one by one, steamed and burnt as each breathes at
// a pace of its own.
const PartRows kSteamerParts{
    {"T13_Steamer2.png", {.tag = kTagRaw}},    {"T13_Steamer%d.png", 5, 7, {.tag = kTagRaw}},
    {"T13_Steamer3.png", {.tag = kTagCooked}}, {"T13_Steamer%d.png", 8, 10, {.tag = kTagCooked}},
    {"T13_Steamer4.png", {.tag = kTagBurnt}},  {"T13_Steamer%d.png", 11, 13, {.tag = kTagBurnt}},
};

void dressSteamer(Station& steamer) {
    steamer.addPart("T13_SteamerLid.png", {.anchor = {0.9f, 0.55f}, .z = 3, .hidden = true, .name = kLid});
    steamer.addSteamAndSmoke({62, 70}, 0.7f, 1);
}

// The momos drop in one after another and steam from 0.4 of the time. The lid swings shut from 45 degrees open, stays
// on while the momos steam, and swings 70 degrees open and away in the last twentieth, just as the release sounds. The
// steamer puffs up a little, 0.2 s a puff, all the while.
void steamMomos(Station& steamer, float seconds) {
    anim::brownOver(steamer, seconds, {.rawFrom = 0.5f, .rawFor = 0.5f, .cookedFrom = 0.4f, .cookedFor = 0.5f});
    dropOntoPlace(steamer.parts(kTagRaw), 0.03f * seconds, 0.02f);
    const float share = seconds / 20;
    Part& lid = steamer.part(kLid);
    lid.rest();
    lid.setRotation(45);
    lid.run(sequence(delay(share), show(), rotateTo(share, 0), delay(17 * share),
                     together(rotateTo(share, 70), moveBy(share, {20, 20})), hide()));
    const float own = steamer.slot().scale;
    const int puffs = static_cast<int>(seconds / 0.2f);
    if (puffs > 0) steamer.run(repeat(sequence(scaleTo(0.1f, own + 0.01f, own + 0.03f), scaleTo(0.1f, own)), puffs));
}

void closeLid(Station& steamer) {
    steamer.part(kLid).rest();
}

// Steamed momos left in the steamer breathe, a new size a little under their own every 0.2 s, as they burn.
void scorchMomos(Station& steamer, float seconds) {
    anim::scorchHalf(steamer, seconds);
    for (int tag : {kTagCooked, kTagBurnt}) {
        for (Part* momos : steamer.parts(tag)) decor::throb(*momos, 0.2f, 0.96f, 1);
    }
}

// So is each of the nine pieces of meat, raw, fried and burnt, as each jitters in its own way.
const PartRows kMeatPanParts{
    {"T13_MeatPan2.png", {.tag = kTagRaw}},    {"T13_MeatPan%d.png", 6, 13, {.tag = kTagRaw}},
    {"T13_MeatPan3.png", {.tag = kTagCooked}}, {"T13_MeatPan%d.png", 14, 21, {.tag = kTagCooked}},
    {"T13_MeatPan4.png", {.tag = kTagBurnt}},  {"T13_MeatPan%d.png", 22, 29, {.tag = kTagBurnt}},
};

void dressMeatPan(Station& pan) {
    pan.addPart("T13_MeatPanOil1.png", {.z = 0, .hidden = true, .name = kOil});
    pan.addPart("T13_MeatPan5.png", {.z = 2});
    pan.addSteamAndSmoke({90, 56}, 0.75f, 1);
}

// The meat drops in one piece after another and jitters in the hot oil, which spits 0.1 s a frame and settles as it
// browns.
void fryMeat(Station& pan, float seconds) {
    anim::brownOver(pan, seconds, {.rawFrom = 0.5f, .rawFor = 0.5f, .cookedFrom = 0.4f, .cookedFor = 0.4f});
    dropOntoPlace(pan.parts(kTagRaw), 0.02f * seconds, 0.01f, jitter);
    for (Part* cooked : pan.parts(kTagCooked)) jitter(*cooked);
    Part& oil = pan.part(kOil);
    oil.restart();
    decor::loopFrames(oil, "T13_MeatPanOil%d.png", 1, 11, 0.1f);
    oil.run(sequence(delay(0.3f * seconds), fadeOut(0.5f * seconds), hide()));
}

// Meat left in the pan goes on jittering as it turns, the burnt meat showing from 0.4 of the time over its half.
void scorchMeat(Station& pan, float seconds) {
    for (Part* cooked : pan.parts(kTagCooked)) cooked->run(sequence(delay(seconds / 2), fadeOut(seconds / 2)));
    for (Part* burnt : pan.parts(kTagBurnt)) {
        burnt->restart();
        burnt->setOpacity(0);
        burnt->run(sequence(delay(0.4f * seconds), fadeIn(seconds / 2)));
        jitter(*burnt);
    }
}

const PartRows kMomoPlateParts{
    {"T13_MomoPlate2.png", {.tag = kMeatLayer}},
    {"T13_Momo%d.png", 1, 5, {.tag = kMomoLayer}},
    {"T13_MomoPlate4.png", {.tag = kGreenLayer}},
};

}  // namespace r13
