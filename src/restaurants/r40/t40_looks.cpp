#include "restaurants/r40/t40_looks.h"

#include <algorithm>

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r40 {

namespace {

// As a glass is filled its six toppings drop in from 50 points up, the first 0.05 s after and each 0.05 s after the
// one before, falling for 0.15 s; the glass squashes tall, wide and back, 0.15 s a step, a tenth of a second after the
// glass before it.
constexpr const char* kJuice = "Juice";
constexpr const char* kJugJuice = "JugJuice";
constexpr const char* kGlassTopping = "GlassTopping";
constexpr float kGlassSquashStagger = 0.1f;
constexpr float kGlassSquashSeconds = 0.15f;
constexpr Entrance kGlassToppingIn{.from = {0, 50}, .seconds = 0.15f, .wait = 0.05f, .stagger = 0.05f};

constexpr const char* kSoup = "Soup";
constexpr const char* kLadle = "Ladle";
// The ladle stands upright in the pot, and waits beside it this far up and to the right, leaning this far.
constexpr Vec2 kLadleIn{92, 126};
constexpr Vec2 kLadleOutBy{60, 35};
constexpr float kLadleOut = 50;
constexpr const char* kBubbles = "Bubbles";
constexpr const char* kSurface = "Surface";
constexpr const char* kPouring = "Pouring";
constexpr const char* kStream = "Stream";
constexpr const char* kOil = "Oil";
constexpr const char* kLever = "Lever";
constexpr const char* kGlow = "Glow";

// The soup sinks this far in the pot as it is ladled out.
constexpr float kSoupDepth = 14;
// The stock leans this much further over the soup pot until its stream runs, and is tipped back in this long at the
// end of the pour.
constexpr float kStockTip = -12;
constexpr float kTipSeconds = 0.25f;
// Where the stream leaves the lip, on the canvas that the stock pot and its stream share, and how thin it runs out.
constexpr Vec2 kStreamLip{41, 68};
// The middle of the stock in the ladleful, on the same canvas.
constexpr Vec2 kStockMiddle{80, 55};
constexpr const char* kStockInLadle = "StockInLadle";
constexpr float kStreamThinsTo = 0.8f;
// The ready soup and the stock on the shelf move in 31 frames, a twentieth of a second each.
constexpr int kLiquidFrames = 31;
constexpr float kLiquidFrameSeconds = 0.05f;
// The soup shows at the brim and simmers in frames.
void simmerSoup(Part& soup) {
    soup.rest();
    soup.setVisible(true);
    decor::loopFrames(soup, "T40_SoupSimmer%d.png", 1, kLiquidFrames, kLiquidFrameSeconds);
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T40_Bg.png", kScreenCenter);
    kitchen.addScenery("T40_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T40_StoneLantern.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T40_CharcoalSack.png", {}, 2), false, 118);
}

// Each family's worktop comes with the family.
void addSoupTop(Kitchen& kitchen) {
    kitchen.addScenery("T40_SoupTop.png", {200, 239}, 1);
}

void addSteakTop(Kitchen& kitchen) {
    kitchen.addScenery("T40_SteakTop.png", {553, 239}, 1);
}

// Flames and embers rise from the griller's bed, seen only within it.
void addGriller(Kitchen& kitchen) {
    constexpr Vec2 kAt{573, 236};
    kitchen.addScenery("T40_Griller.png", kAt, 2);
    Clip& bed = decor::window(kitchen.playLayer(), "T40_Griller.png", kAt, 2);
    for (const char* file : {"T26_ParticleGrill1.plist", "T26_ParticleGrill2.plist"})
        decor::addParticles(bed, file, {});
}

void addSandwichTop(Kitchen& kitchen) {
    kitchen.addScenery("T40_SandwichTop.png", {948, 239}, 1);
}

const PartRows kBowlParts{
    {"T40_SoupBowl2.png", {.tag = kSoupLayer}},
    {"T40_SoupBowl3.png", {.z = 2}},
};

const PartRows kPotParts{
    {"T40_SoupPot2.png", {.tag = kStockLayer, .fills = true}},
    {"T40_SoupPot3.png", {.tag = kMeatLayer, .z = 2, .name = kMeatGrows}},
    {"T40_SoupMeat%d.png", 1, 3, {.tag = kMeatLayer, .z = 2}},
    {"T40_SoupPot4.png", {.tag = kCucumberLayer, .z = 2}},
    {"T40_SoupCucumber%d.png", 1, 2, {.tag = kCucumberLayer, .z = 2}},
    {"T40_SoupPot5.png", {.tag = kCornLayer, .z = 2}},
    {"T40_SoupCorn%d.png", 1, 3, {.tag = kCornLayer, .z = 2}},
};

// The ready soup simmers in frames; the bubbles rise while it cooks, and the ladle stirs. Its steam billows a fifth
// larger than a pan's.
constexpr float kPotSteamScale = 1.2f;

void dressPot(Station& pot) {
    pot.addPart("T40_SoupPot6.png", {.z = 3, .hidden = true, .name = kSoup, .idles = true});
    Part& bubbles = pot.addPart("T40_SoupPot7.png", {.z = 4, .hidden = true, .name = kBubbles, .idles = true});
    decor::loopFrames(bubbles, "T40_SoupBubbles%d.png", 1, 3, 0.1f);
    pot.addEmitter(kSteamFile, {.tag = kTagSteam, .at = Vec2{pot.width() / 2, 100}, .z = 5, .scale = kPotSteamScale});
    pot.addPart("T40_SoupPot8.png", {.z = 6});
    pot.addPart("T40_SoupPot9.png", {.at = kLadleIn + kLadleOutBy,
                                     .anchor = {0.46, 0.75},
                                     .byAnchor = true,
                                     .z = 7,
                                     .rotation = kLadleOut,
                                     .hidden = true,
                                     .name = kLadle});
    Part& pouring = pot.addPart("T40_StockPour.png",
                                {.at = {120, 128}, .byAnchor = true, .z = 8, .hidden = true, .name = kPouring});
    // Behind the stock pot, hanging from its lip.
    const Vec2 lipShare{kStreamLip.x / pouring.width(), kStreamLip.y / pouring.height()};
    pouring.addPart("T40_StockStream.png",
                    {.at = kStreamLip, .anchor = lipShare, .byAnchor = true, .z = -1, .hidden = true, .name = kStream});
    const Vec2 middleShare{kStockMiddle.x / pouring.width(), kStockMiddle.y / pouring.height()};
    pouring.addPart("T40_StockPourLiquid.png",
                    {.at = kStockMiddle, .anchor = middleShare, .byAnchor = true, .name = kStockInLadle});
}

// Stock from the pot on the shelf is tipped over the rim; once it leans far enough its stream runs, thinning as the pot
// empties, and the stock rises in the soup pot while it runs.
void pourStock(Station& pot, float seconds) {
    Part& pouring = pot.part(kPouring);
    const float runs = std::min(kStockStreamAfter, seconds);
    pouring.run(anim::showFor(0, seconds));
    pouring.run(sequence(rotateTo(runs, kStockTip), delay(std::max(seconds - runs - kTipSeconds, 0.f)),
                         rotateTo(std::min(kTipSeconds, seconds - runs), 0)));
    Part& stream = pouring.part(kStream);
    stream.rest();
    stream.run(anim::showFor(runs, seconds - runs));
    stream.run(sequence(delay(runs), scaleTo(seconds - runs, kStreamThinsTo, 1)));
    // The stock in the ladleful runs out with it, to a tenth, and is gone.
    Part& stock = pouring.part(kStockInLadle);
    stock.rest();
    stock.run(sequence(delay(runs), scaleTo(seconds - runs, 0.1f), scaleTo(0, 0)));
    anim::rise(pot.parts(kStockLayer), seconds - runs, runs);
}

// The ladle slides down into the pot, straightening up, in a twentieth of the time and the pot throbs by 3 % and back,
// 0.1 s each way, until the soup is ready; the ladle comes out again the same way in the last twentieth.
void simmer(Station& pot, float seconds) {
    pot.part(kBubbles).setVisible(true);
    Part& ladle = pot.part(kLadle);
    const float swing = seconds * 0.05f;
    const float own = pot.slot().scale;
    const Vec2 out = kLadleIn + kLadleOutBy;
    ladle.setPosition(out);
    ladle.setRotation(kLadleOut);
    ladle.run(sequence(show(), together(moveTo(swing, kLadleIn), rotateTo(swing, 0)),
                       call([&pot, own] { pot.run(forever(scaleTo(0.1f, 1.03f * own), scaleTo(0.1f, own))); }),
                       delay(seconds * 0.9f), together(moveTo(swing, out), rotateTo(swing, kLadleOut)), hide()));
}

// The four ingredients have become soup.
void soupReady(Station& pot) {
    anim::standStill(pot);
    for (int layer : {kStockLayer, kMeatLayer, kCucumberLayer, kCornLayer}) anim::hide(pot.parts(layer));
    pot.part(kBubbles).setVisible(false);
    pot.part(kLadle).rest();
    simmerSoup(pot.part(kSoup));
}

void ladle(Station& pot, float share) {
    Part& soup = pot.part(kSoup);
    simmerSoup(soup);
    soup.setPosition(soup.position() - Vec2{0, kSoupDepth * (1 - share)});
}

void emptyPot(Station& pot) {
    for (const char* part : {kSoup, kBubbles, kLadle}) {
        pot.part(part).rest();
        pot.part(part).setVisible(false);
    }
    anim::standStill(pot);
}

const PartRows kStockPotParts{
    {"T40_StockPot2.png", {.z = 2}},
};

void rippleStock(Part& surface) {
    decor::loopFrames(surface, "T40_StockSurface%d.png", 1, kLiquidFrames, kLiquidFrameSeconds);
}

void dressStockPot(Station& stockPot) {
    rippleStock(stockPot.addPart("T40_StockSurface1.png", {.name = kSurface, .idles = true}));
}

// While a ladleful of it pours into the soup pot the stock on the shelf stands low and still, and it is up and
// rippling again once the ladle is back, two seconds after the tap.
void ladleOutStock(Station& stockPot) {
    constexpr Vec2 kLow{0, -20};
    constexpr float kBackAfter = 2;
    Part& surface = stockPot.part(kSurface);
    surface.stopAllActions();
    surface.rest();
    surface.setPosition(surface.position() + kLow);
    surface.run(sequence(delay(kBackAfter), call([&surface] {
                             surface.rest();
                             rippleStock(surface);
                         })));
}

// The steak flops on hinged at its top edge; the cabbage grows from the middle of the toast.
const PartRows kSteakPlateParts{
    {"T40_SteakPlate2.png", {.tag = kSteakLayer, .anchor = {0.5f, 0.9f}}},
    {"T40_SteakPlate3.png", {.tag = kEggplantLayer, .z = 2, .name = kEggplantGrows}},
    {"T40_SteakPlate%d.png", 8, 11, {.tag = kEggplantLayer, .z = 2}},
    {"T40_SteakPlate4.png", {.tag = kDipLayer, .z = 3}},
    {"T40_SteakPlate5.png", {.tag = kOnionLayer, .z = 3, .name = kOnionGrows}},
    {"T40_SteakPlate%d.png", 6, 7, {.tag = kOnionLayer, .z = 3}},
    {"T40_SteakPlate%d.png", 12, 15, {.tag = kOnionLayer, .z = 3}},
};

const PartRows kPanParts{
    {"T40_SteakPan2.png", {.tag = kTagRaw, .z = 2}},
    {"T40_SteakPan3.png", {.tag = kTagCooked, .z = 2}},
    {"T40_SteakPan4.png", {.tag = kTagBurnt, .z = 2}},
};

// The oil shimmers in eleven frames, a twentieth of a second each, while the steak fries, and is gone with it.
void dressPan(Station& pan) {
    Part& oil = pan.addPart("T40_PanOil1.png", {.hidden = true, .name = kOil, .idles = true});
    decor::loopFrames(oil, "T40_PanOil%d.png", 1, 11, 0.05f);
    pan.addSteamAndSmoke({60, 44}, 0.7f);
}

// Raw steak and eggplant are gone at nine tenths of the time, all at once, under the cooked look that comes over them
// from a twentieth.
constexpr anim::Browning kCooking{.rawFrom = 0.9f, .rawFor = 0, .cookedFrom = 0.05f, .cookedFor = 0.95f};

// The raw steak drops onto the pan turned and trembles there from the moment it lands, a whole point and degree
// either way every 0.3 s, while the cooked look comes over it standing still; the oil under it shrinks away as it
// fries.
constexpr float kTrembleEvery = 0.3f;

void fryInOil(Station& pan, float seconds) {
    anim::brownOver(pan, seconds, kCooking);
    anim::dropIn(pan, {.turn = -50,
                       .seconds = 0.1f,
                       .stagger = 0,
                       .every = 0,
                       .moving = 0.25f,
                       .reach = {1, 1},
                       .degrees = 1,
                       .holding = kTrembleEvery,
                       .whole = true,
                       .rawOnly = true});
    Part& oil = pan.part(kOil);
    oil.run(anim::showFor(0, seconds));
    oil.run(sequence(scaleTo(0, 1), scaleTo(seconds * 0.95f, 0.6f), scaleTo(seconds * 0.05f, 0)));
}

// The two eggplant halves on a grate, raw, grilled and burnt.
const PartRows kGrillParts{
    {"T40_Grill%d.png", 2, 3, {.tag = kTagRaw}},
    {"T40_Grill%d.png", 4, 5, {.tag = kTagCooked}},
    {"T40_Grill%d.png", 6, 7, {.tag = kTagBurnt}},
};

void dressGrill(Station& grill) {
    grill.addSteamAndSmoke({50, 36}, 0.7f);
}

// The eggplant is laid on the bars turned, and it and the grilled slices breathe there, a little larger or smaller
// every 0.1 s.
void grillEggplant(Station& grill, float seconds) {
    constexpr anim::Quiver kBreath{.by = 0.02f, .seconds = 0.15f, .every = 0.1f};
    anim::brownOver(grill, seconds, kCooking);
    for (Part* raw : grill.parts(kTagRaw)) anim::layOn(*raw, {.off = {0, 50}, .turn = -50, .quiver = kBreath});
    for (Part* cooked : grill.parts(kTagCooked)) anim::quiver(*cooked, kBreath);
}

const PartRows kSandwichPlateParts{
    {"T40_SandwichPlate2.png", {.tag = kBreadLayer}},
    {"T40_SandwichPlate3.png", {.tag = kCabbageLayer, .anchor = {0.5f, 0.6f}, .z = 2}},
    {"T40_SandwichPlate%d.png", 4, 6, {.tag = kTomatoLayer, .z = 2}},
};

// The pieces of a batch, each at its own place on the toaster, where it stands once it has moved: a slice in the left
// slot, the flap over the right one, a toast peeking from the left slot and one popping from the right, the press down
// on the top, the crumbs on the front and the ding above.
struct ToasterPiece {
    const char* picture;
    const char* name;
    Vec2 at;
    Vec2 anchor{0.5f, 0.5f};
    int z = 3;
};
constexpr const char* kSlice = "Slice";
constexpr const char* kFlap = "Flap";
constexpr const char* kPeek = "Peek";
constexpr const char* kPress = "Press";
constexpr const char* kPop = "Pop";
constexpr const char* kCrumbs = "Crumbs";
constexpr const char* kDing = "Ding";
// clang-format off
constexpr ToasterPiece kToasterPieces[] = {
    {"T40_Toaster4.png", kSlice, {-6, 81}},
    {"T40_Toaster5.png", kFlap, {76, 46}, {0.05f, 0.5f}},
    {"T40_Toaster6.png", kPeek, {44, 58}, {0.5f, 0.5f}, -1},
    {"T40_Toaster7.png", kPress, {70, 50}},
    {"T40_Toaster8.png", kPop, {96, 58}, {0.5f, 0.5f}, -1},
    {"T40_Toaster9.png", kCrumbs, {70, 14}},
    {"T40_Toaster10.png", kDing, {118, 80}},
};
// clang-format on

void dressToaster(Station& toaster) {
    toaster.addPart("T40_Toaster2.png", {.opacity = 0, .name = kGlow});
    toaster.addPart("T40_Toaster3.png", {.z = 2, .name = kLever});
    for (const ToasterPiece& piece : kToasterPieces) {
        toaster.addPart(piece.picture, {.at = piece.at,
                                        .anchor = piece.anchor,
                                        .byAnchor = true,
                                        .z = piece.z,
                                        .hidden = true,
                                        .name = piece.name});
    }
}

// The lever goes down, the slots glow while the bread browns, and the lever springs up as the toast pops. Meanwhile a
// slice slides into the left slot on its side, wobbling, over six tenths of the batch; the flap over the other slot
// tips open; a toast peeks up straightening; the press comes down on it and lifts; and the toast pops up out of the
// right slot as crumbs drop and it dings.
void toast(Station& toaster, float seconds) {
    toaster.part(kLever).run(
        sequence(moveBy(0.1f, {0, -14}), delay(std::max(seconds - 0.2f, 0.f)), moveBy(0.1f, {0, 14})));
    toaster.part(kGlow).run(sequence(fadeTo(seconds * 0.4f, 255), delay(seconds * 0.4f), fadeTo(seconds * 0.2f, 0)));
    const float t = seconds;
    const auto piece = [&toaster](const char* name, Vec2 from, float turn, bool shown) -> Part& {
        Part& part = toaster.part(name);
        part.rest();
        const Vec2 home = part.position();
        part.setPosition(home + from);
        part.setRotation(turn);
        part.setOpacity(255);
        part.setVisible(shown);
        return part;
    };
    Part& slice = piece(kSlice, {74, 20}, -90, true);
    const Vec2 sliceHome = slice.position() - Vec2{74, 20};
    slice.run(sequence(moveTo(0.6f * t, sliceHome + Vec2{50, -35}), hide()));
    slice.run(forever(moveBy(0.1f, {-5, 0}), moveBy(0.1f, {5, 0})));
    Part& flap = piece(kFlap, {}, 0, true);
    flap.run(sequence(delay(0.6f * t), rotateTo(0.1f * t, -50), hide()));
    Part& peek = piece(kPeek, {5, -25}, 10, false);
    const Vec2 peekHome = peek.position() - Vec2{5, -25};
    peek.run(sequence(delay(0.7f * t), show(), together(rotateTo(0.1f * t, 0), moveTo(0.1f * t, peekHome)),
                      delay(0.1f * t), hide()));
    Part& press = piece(kPress, {0, 20}, 0, false);
    const Vec2 pressHome = press.position() - Vec2{0, 20};
    press.run(sequence(delay(0.8f * t), show(), moveTo(0.05f * t, pressHome).eased(Ease::BackIn), delay(0.05f * t),
                       moveTo(0.05f * t, pressHome + Vec2{0, 20}), hide()));
    piece(kPop, {}, 0, false).run(sequence(delay(0.85f * t), show(), delay(0.05f * t), moveBy(0.1f * t, {0, 20})));
    piece(kCrumbs, {}, 0, false).run(sequence(delay(0.85f * t), show(), delay(0.05f * t), moveBy(0.1f * t, {0, -20})));
    piece(kDing, {}, 0, false).run(sequence(delay(0.85f * t), show(), delay(0.15f * t), hide()));
}

// Once the toast is on the plates the pieces are put away for the next batch.
void restToaster(Station& toaster) {
    anim::restMachine(toaster);
    for (const ToasterPiece& piece : kToasterPieces) {
        Part& part = toaster.part(piece.name);
        part.rest();
        part.setVisible(false);
    }
}

// The juice, froth and shine grow about a point low and left of the glass's middle.
constexpr Vec2 kJuiceGrowsFrom{0.35f, 0.25f};

const PartRows kGlassParts{
    {"T40_Glass2.png", {.tag = kJuiceLayer, .anchor = kJuiceGrowsFrom, .name = kJuice, .fills = true}},
    {"T40_Glass3.png", {.tag = kJuiceLayer, .anchor = kJuiceGrowsFrom, .z = 2}},
    {"T40_Glass%d.png", 4, 9, {.tag = kGlassToppingLayer, .z = 2, .hidden = true, .name = kGlassTopping}},
    {"T40_Glass10.png", {.tag = kJuiceLayer, .anchor = kJuiceGrowsFrom, .z = 3}},
};

namespace {

const Hook kFilledGlassSquash =
    anim::withParts(anim::settleInTurn(kGlassSquashStagger, kGlassSquashSeconds), kGlassTopping, kGlassToppingIn);

// Where the stream leaves the jug, on its canvas, upright.
constexpr Vec2 kSpout{3, 92};
constexpr anim::TiltPour kJugLeans{.to = {40, -14}, .tip = -40, .tipBy = -15, .comesBack = false};
constexpr float kPourEdge = 0.2f;
constexpr float kRockSeconds = 1;
constexpr Vec2 kRockLift{0, 4};
constexpr float kRockTurn = 3;
constexpr float kWayHome = 0.1f;
// On the stand's canvas: the jug rests at the top, a little smaller than whole, and its own glass stands below it,
// smaller than those of the row and behind them, in the gap between the two on the right.
constexpr const char* kJug = "Jug";
constexpr Vec2 kJugHome{40, 100};
constexpr float kJugScale = 0.8f;
constexpr const char* kFillingGlass = "FillingGlass";
constexpr Vec2 kFillingGlassAt{35, 38};
constexpr float kFillingGlassScale = 0.9f;
// On every frame the stream's top stands at the jug's spout, however the jug leans.
Action followSpout(const Station& stand, const Part& jug) {
    return forever(tween(1, [&stand, &jug](Node& stream, float) {
        // The jug stands on the stand itself, as the stream does, so its own placement is the one to follow.
        stream.setPosition(jug.parent() == &stand ? jug.toParent().apply(kSpout)
                                                  : stand.toWorld().inverse().apply(jug.toWorld().apply(kSpout)));
    }));
}

// A stream that shows until the run ends.
constexpr float kUntilTheEnd = 1e6f;

}  // namespace

// The cherries and the ice in the jug jitter from the moment it stands: at once and every half second after, each sets
// off for a new place up to two whole points from its own and a turn of up to two whole degrees, and gets there in
// half a second. Bubbles rise through the juice all the while, inside it.
void dressJugStand(Station& stand) {
    constexpr float kStirSeconds = 0.5f;
    constexpr int kStirReach = 2;
    constexpr Vec2 kBubblesFrom{0, -20};
    // The glass, its juice and its shine, all hidden until the jug pours.
    constexpr PartStyle kInGlass{
        .at = kFillingGlassAt, .byAnchor = true, .scale = kFillingGlassScale, .hidden = true, .name = kFillingGlass};
    stand.addPart("T40_Glass1.png", kInGlass);
    PartStyle juice = kInGlass;
    juice.fills = true;
    stand.addPart("T40_Glass2.png", juice);
    stand.addPart("T40_Glass10.png", kInGlass);
    stand.addPart("T40_JuiceStream.png",
                  {.anchor = {0.5f, 1}, .byAnchor = true, .z = 2, .hidden = true, .name = kStreamPart});
    Part& jug =
        stand.addPart("T40_Jug1.png", {.at = kJugHome, .byAnchor = true, .z = 3, .scale = kJugScale, .name = kJug});
    Part& inJug = jug.addPart("T40_JuiceInJug.png", {.name = kJugJuice});
    decor::addParticles(decor::window(inJug, "T40_JuiceInJug.png", inJug.size().center(), 1),
                        "KQ2T19_JuiceJugBubble_Prtcl.plist", kBubblesFrom);
    const Parts pieces =
        jug.addParts("T40_Jug%d.png", 2, 8, {.tag = kTagRunningLayer, .name = decor::kFloatingPart, .idles = true});
    for (Part* piece : pieces) {
        piece->run(decor::everyFromNow(kStirSeconds, [home = piece->position(), turn = piece->rotation()] {
            const auto upTo = [] { return static_cast<float>(lookInt(-kStirReach, kStirReach)); };
            const Vec2 to = home + Vec2{upTo(), upTo()};
            return together(moveTo(kStirSeconds, to), rotateTo(kStirSeconds, turn + upTo()));
        }));
    }
}

void JugPour::start(Station& stand, float seconds) {
    stand_ = &stand;
    leftFrom_.reset();
    const float pouring = std::max(seconds - 2 * kPourEdge, 0.f);
    Part& jug = stand.part(kJug);
    jug.rest();
    jug.run(anim::tiltPour(kJugHome, seconds - kPourEdge, kJugLeans));
    Part& juice = jug.part(kJugJuice);
    juice.rest();
    juice.run(scaleTo(kPourEdge, 1, 1.15f));
    Fill* inGlass = nullptr;
    for (Part* part : stand.parts(kFillingGlass)) {
        part->restart();
        if (auto* fill = dynamic_cast<Fill*>(part)) inGlass = fill;
    }
    anim::rise({inGlass}, pouring, kPourEdge);
    Part& stream = stand.part(kStreamPart);
    stream.rest();
    stream.run(followSpout(stand, jug));
    stream.run(anim::streamInto(*inGlass, kPourEdge, kUntilTheEnd));
}

void JugPour::glassFull(Station& glass) {
    kFilledGlassSquash(glass);
    if (!stand_) return;
    Part& jug = stand_->part(kJug);
    const auto& row = glass.group().stations();
    if (std::ranges::none_of(row, [](const Station* other) { return other->getIsBusy(); })) {
        leftFrom_ = {jug.position(), jug.rotation()};
        return;
    }
    if (jug.isActing()) return;
    const Vec2 low = kJugHome + kJugLeans.to + kJugLeans.by - kRockLift;
    const float tip = kJugLeans.tip + kJugLeans.tipBy;
    jug.setPosition(low);
    jug.setRotation(tip);
    jug.run(forever(together(moveTo(kRockSeconds, low + kRockLift), rotateTo(kRockSeconds, tip + kRockTurn)),
                    together(moveTo(kRockSeconds, low), rotateTo(kRockSeconds, tip))));
}

// The kit has put the stand's parts at rest; the jug comes home from where it stood.
void JugPour::finish(Station& stand) {
    Part& jug = stand.part(kJug);
    jug.part(kJugJuice).rest();
    if (!leftFrom_) return;
    jug.setPosition(leftFrom_->first);
    jug.setRotation(leftFrom_->second);
    jug.run(together(moveTo(kWayHome, kJugHome), rotateTo(kWayHome, 0)));
    leftFrom_.reset();
}

}  // namespace r40
