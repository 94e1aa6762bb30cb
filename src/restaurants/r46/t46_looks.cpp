#include "restaurants/r46/t46_looks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/format.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/juice_corner.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/r46/t46_cfg.h"
#include "state/sound.h"
#include "widgets/kitchen_utils.h"
#include "widgets/screen.h"
#include "widgets/tags.h"

using namespace engine;

namespace r46 {

namespace {

constexpr const char* kKnife = "Knife";
constexpr const char* kWholePork = "Pork";
constexpr const char* kCutPork = "Cut";
constexpr const char* kScore = "Score";
constexpr const char* kThirds[] = {"Third1", "Third2", "Third3"};
constexpr const char* kOil = "Oil";
constexpr const char* kGlow = "Glow";
constexpr const char* kGlowBehind = "GlowBehind";
constexpr const char* kHalf = "Half";
constexpr const char* kCream = "Cream";
constexpr const char* kBlade = "Blade";
constexpr const char* kBroth = "Broth";
constexpr const char* kLid = "Lid";
constexpr const char* kLadle = "Ladle";
constexpr const char* kPans[] = {"Pan1", "Pan2", "Pan3"};
enum Effect : int { kCreamSplash = 1207 };
static_assert(clearOfFoundationTags({kCreamSplash}));

// The broth simmers in sixteen frames a tenth of a second each; the wok oil in eleven, a twentieth each.
constexpr float kFrameSeconds = 0.1f;
constexpr int kOilFrames = 11;
constexpr float kOilFrameSeconds = 0.05f;
constexpr const char* kHotOil = "HotOil";
constexpr int kBrothFrames = 16;
constexpr int kBladeFrames = 2;
constexpr float kBladeFrameSeconds = 0.07f;
constexpr Vec2 kBladeSweep{-7, 0};
constexpr float kBladeSweepSeconds = 0.12f;
// Between runs the whisk hangs still in the bowl, as it stands before the first.
constexpr const char* kBladeAtRest = "T46_CreamMakerBlade2.png";
// A sponge stands this much above the one under it.
constexpr float kSpongeRise = 14;
constexpr const char* kCakeBase = "CakeBase";
// The cream in the machine shrinks with each portion spent, from a run of three.
constexpr float kPortionsOfARun = 3;
// The lid of the soup pot trembles all the while.
constexpr float kLidSeconds = 0.3f;
constexpr float kLidDegrees = 2;
constexpr float kLidReach = 2;
constexpr float kLadleDip = -10;

void hideAbove(Station& griller, int portions) {
    for (int pan = portions; pan < static_cast<int>(std::size(kPans)); ++pan) {
        for (Part* part : griller.parts(kPans[pan])) {
            part->stopAllActions();
            part->setVisible(false);
        }
    }
}

// A bunch of five balloons is tied behind the sap buckets and another behind the canoe. Every half second each sets
// off afresh, drifting a little about its place and tilting a little.
constexpr int kBalloons = 5;
constexpr float kDriftSeconds = 0.5f;
constexpr Vec2 kDriftReach{2, 4};
constexpr float kDriftDegrees = 3;
constexpr float kBalloonSpacing = 28;
constexpr float kBalloonHeights[kBalloons] = {6, 20, 10, 24, 0};

// The bunch stands in its wing as one prop, this wide.
constexpr float kBalloonWidth = 50;
constexpr float kBunchWidth = (kBalloons - 1) * kBalloonSpacing + kBalloonWidth + 2 * kDriftReach.x;

void addBalloons(Kitchen& kitchen, bool onLeft, float knotHeight) {
    const decor::InTheWing place = decor::inTheWing(kBunchWidth, onLeft);
    for (int balloon = 0; balloon < kBalloons; ++balloon) {
        MSSprite& sprite = kitchen.addBackdrop(format("T46_Balloon%d.png", balloon + 1), {}, 1);
        const Vec2 foot{(balloon - kBalloons / 2) * kBalloonSpacing, kBalloonHeights[balloon]};
        sprite.setName(decor::kBesideName);
        sprite.setVisible(place.shown);
        sprite.setScale(place.scale);
        sprite.setPosition(Vec2{place.middle, knotHeight} + (foot + Vec2{0, sprite.size().height / 2}) * place.scale);
        decor::bob(sprite, kDriftSeconds, kDriftSeconds, kDriftReach, kDriftDegrees);
    }
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T46_Bg.png", kScreenCenter);
    // Beyond the edges of the narrowest screen, behind the customers.
    constexpr float kSideFoot = 395;
    constexpr float kKnotHeight = 440;
    addBalloons(kitchen, true, kKnotHeight);
    addBalloons(kitchen, false, kKnotHeight);
    decor::besideTheScreen(kitchen.addBackdrop("T46_SyrupBuckets.png", {}, 1), true, kSideFoot);
    decor::besideTheScreen(kitchen.addBackdrop("T46_Canoe.png", {}, 1), false, kSideFoot);
    kitchen.addScenery("T46_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T46_SyrupCrate.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T46_AppleBasket.png", {}, 2), false, 118);
}

// The knife turns about where it lies on the board's canvas.
constexpr Vec2 kPorkTrayCanvas{110, 70};
constexpr Vec2 kKnifeGrip{85, 47};
// Drawn from the back: the salt on the board and the pork, the thyme and the knife while it scores, the score mark,
// the peppercorns, the thirds with their pieces, the third to be cut first at the front, and the knife at rest over
// them all. While it chops, the knife goes in behind the third that it cuts and in front of those still to cut. The
// salt, the thyme and the peppercorns lie still on the board whatever the knife does.
constexpr int kWholeZ = 2;
constexpr int kThymeZ = 3;
constexpr int kScoreZ = 4;
constexpr int kPepperZ = 5;
constexpr std::array<int, 3> kThirdZ{14, 10, 6};
constexpr int kKnifeZ = 18;
const PartRows kPorkTrayParts{
    {"T46_PorkTray17.png", {.z = kWholeZ}},
    {"T46_PorkTray2.png", {.z = kWholeZ, .name = kWholePork}},
    {"T46_PorkTray18.png", {.z = kThymeZ}},
    {"T46_PorkTray19.png", {.z = kPepperZ}},
    {"T46_PorkTray3.png", {.z = kThirdZ[0], .hidden = true, .name = kCutPork}},
    {"T46_PorkTray%d.png", 5, 6, {.z = kThirdZ[0], .hidden = true, .name = kCutPork}},
    {"T46_PorkTray%d.png", 7, 9, {.z = kThirdZ[1], .hidden = true, .name = kCutPork}},
    {"T46_PorkTray%d.png", 10, 12, {.z = kThirdZ[2], .hidden = true, .name = kCutPork}},
    {"T46_PorkTray15.png", {.z = kScoreZ, .hidden = true, .name = kScore}},
    {"T46_PorkTray16.png", {.z = kThirdZ[0], .hidden = true, .name = kThirds[0]}},
    {"T46_PorkTray13.png", {.z = kThirdZ[1], .hidden = true, .name = kThirds[1]}},
    {"T46_PorkTray14.png", {.z = kThirdZ[2], .hidden = true, .name = kThirds[2]}},
    {"T46_PorkTray4.png",
     {.at = kKnifeGrip,
      .anchor = {kKnifeGrip.x / kPorkTrayCanvas.x, kKnifeGrip.y / kPorkTrayCanvas.y},
      .byAnchor = true,
      .z = kKnifeZ,
      .name = kKnife}},
};

// The knife comes up turned back, moves over the pork and scores it along its length, and the pork lies in three
// thirds; the knife then chops three times along it, coming up turned back between the chops. Each chop, from the left
// end, cuts a third into three pieces, which hop in one after another, 0.1 s apart, 15 points in 0.1 s, and the first
// chop sounds. Every stroke takes 0.15 s, from 0.1 s in, and the knife is back at its place 1.75 s after the tap; the
// nine pieces lie on the board until the next tap brings a new piece of pork.
struct KnifeStroke {
    Vec2 to;  // From the knife's place.
    float turn;
    // Where it is drawn from the end of the stroke on; none: where it was.
    int z = 0;
};
constexpr float kKnifeWait = 0.1f;
constexpr float kKnifeStroke = 0.15f;
constexpr int kScoringZ = 3;
constexpr std::array<KnifeStroke, 11> kKnifeStrokes{{{{0, 20}, -20, kScoringZ},
                                                     {{-10, 21}, 0},
                                                     {{-14, -11}, 20},
                                                     {{-14, 19}, -20, kThirdZ[0] - 1},
                                                     {{-34, -14}, 10},
                                                     {{-34, 16}, -20, kThirdZ[1] - 1},
                                                     {{-26, -14}, 10},
                                                     {{-26, 16}, -20, kThirdZ[2] - 1},
                                                     {{-18, -14}, 10},
                                                     {{-18, 16}, -20, kKnifeZ},
                                                     {{0, 0}, 0}}};
// The score mark shows as the knife reaches the pork with the second stroke and the thirds once it has drawn along
// it with the third; the first chop ends with the fifth stroke, and the others two strokes apart.
constexpr float kScored = kKnifeWait + 2 * kKnifeStroke;
constexpr float kInThirds = kKnifeWait + 3 * kKnifeStroke;
constexpr float kFirstChop = kKnifeWait + 5 * kKnifeStroke;
constexpr float kChopEvery = 2 * kKnifeStroke;
constexpr float kPiecesHop = 15;
constexpr float kPiecesHopSeconds = 0.1f;
constexpr float kPiecesStagger = 0.1f;
constexpr const char* kChopSound = "meat cut_truck 46.mp3";

void cutPork(Station& tray) {
    Part& knife = tray.part(kKnife);
    knife.rest();
    knife.setZ(kKnifeZ);
    const Vec2 home = knife.position();
    std::vector<Action> strokes{delay(kKnifeWait)};
    for (const KnifeStroke& stroke : kKnifeStrokes) {
        strokes.push_back(together(moveTo(kKnifeStroke, home + stroke.to), rotateTo(kKnifeStroke, stroke.turn)));
        if (stroke.z != 0) strokes.push_back(call([&knife, z = stroke.z] { knife.setZ(z); }));
    }
    knife.run(sequence(strokes));
    knife.run(sequence(delay(kFirstChop), call([] { playSound(kChopSound); })));
    Part& whole = tray.part(kWholePork);
    whole.rest();
    whole.run(sequence(delay(kInThirds), engine::hide()));
    Part& score = tray.part(kScore);
    score.rest();
    score.run(sequence(delay(kScored), engine::show(), delay(kInThirds - kScored), engine::hide()));
    for (std::size_t third = 0; third < std::size(kThirds); ++third) {
        Part& uncut = tray.part(kThirds[third]);
        uncut.rest();
        uncut.run(sequence(delay(kInThirds), engine::show(),
                           delay(kFirstChop - kInThirds + kChopEvery * static_cast<float>(third)), engine::hide()));
    }
    // The pieces of a third are drawn at its depth, which tells them apart whatever order the tray keeps them in.
    for (std::size_t third = 0; third < kThirdZ.size(); ++third) {
        Parts pieces = tray.parts(kCutPork);
        std::erase_if(pieces, [&](const Part* piece) { return piece->z() != kThirdZ[third]; });
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            const float in =
                kFirstChop + kChopEvery * static_cast<float>(third) + kPiecesStagger * static_cast<float>(piece);
            pieces[piece]->rest();
            pieces[piece]->run(sequence(delay(in), engine::show(), jumpBy(kPiecesHopSeconds, {0, 0}, kPiecesHop)));
        }
    }
}

const PartRows kMakerParts{
    {"T46_Maker%d.png", 2, 11, {.tag = kTagRaw}},
    {"T46_Maker%d.png", 12, 22, {.tag = kTagCooked}},
    {"T46_Maker%d.png", 23, 32, {.tag = kTagBurnt}},
};

// The seasoned oil simmers in the wok, and again from the first frame of its loop once the wok is emptied; the hot
// oil waits unseen over it.
void dressMaker(Station& maker) {
    maker.addPart("T46_MakerOil1.png", {.z = 0, .name = kOil, .idles = true});
    maker.addPart("T46_MakerOilHot1.png", {.z = 0, .opacity = 0, .name = kHotOil, .idles = true});
    maker.addSteamAndSmoke(maker.center() + Vec2{0, 14}, 0.85f);
    simmerOil(maker);
}

void simmerOil(Station& maker) {
    Part& oil = maker.part(kOil);
    decor::loopFramesAnew(oil, "T46_MakerOil%d.png", 1, kOilFrames, kOilFrameSeconds);
    oil.setOpacity(255);
    Part& hot = maker.part(kHotOil);
    hot.stopAllActions();
    hot.setOpacity(0);
}

// As the pork fries, the hot oil comes over the still oil over the whole time, both from the first frames of their
// loops.
void heatOil(Station& maker, float seconds) {
    simmerOil(maker);
    maker.part(kOil).run(fadeOut(seconds));
    Part& hot = maker.part(kHotOil);
    decor::loopFramesAnew(hot, "T46_MakerOilHot%d.png", 1, kOilFrames, kOilFrameSeconds);
    hot.run(fadeIn(seconds));
}

// The hot oil stands still once the pork has burnt in it, and so does the still oil under it, long faded out.
void stillOil(Station& maker) {
    maker.part(kOil).stopAllActions();
    maker.part(kHotOil).stopAllActions();
}

namespace {

// The pieces drop into the oil growing from nothing in 0.1 s and jiggle there from the start of the frying, at once
// and every 0.2 s after, to a new point up to one from their place. They brown over the whole time, and their raw look
// goes from seven tenths of the way in. Small pink bubbles, 0.35 to 0.5 of the bubble's size, swell and burst in the
// oil all the while, one more every 0.08 s, each frame of its burst 0.05 s, until the pork is taken or burnt. Left in
// the oil, the pork darkens over the second half of its burning time.
constexpr float kPieceIn = 0.1f;
constexpr float kJiggleSeconds = 0.2f;
constexpr Vec2 kJiggleReach{1, 1};
constexpr anim::Browning kPorkBrowning{.rawFrom = 0.7f, .rawFor = 0.3f, .cookedFrom = 0, .cookedFor = 1};
constexpr anim::Splashes kPorkBubbles{.from = {22, 30},
                                      .span = {76, 22},
                                      .tint = {239, 157, 158, 255},
                                      .every = 0.08f,
                                      .smallest = 0.35f,
                                      .spread = 0.15f,
                                      .shortest = 0,
                                      .frame = 0.05f,
                                      .z = 0};

}  // namespace

void fryPork(Station& maker, float seconds) {
    heatOil(maker, seconds);
    anim::brownOver(maker, seconds, kPorkBrowning);
    for (int tag : {kTagRaw, kTagCooked}) {
        anim::popIn(maker.parts(tag), kPieceIn);
        for (Part* piece : maker.parts(tag)) {
            decor::bob(*piece, 0, kJiggleSeconds, kJiggleReach, 0, kJiggleSeconds);
        }
    }
    anim::splash(maker, seconds, kPorkBubbles);
}

void burnPork(Station& maker, float seconds) {
    anim::scorchHalf(maker, seconds);
    anim::splash(maker, seconds, kPorkBubbles);
}

const PartRows kStorageParts{
    {"T46_Storage%d.png", 2, 12, {.tag = kStoredPorkLayer}},
};

// The bowl tips forward over the carrying plate and rights itself; its pork hops out, 40 points in 0.12 s, each piece
// 0.01 s after the one before, and is gone.
constexpr float kOutHop = 40;
constexpr float kOutSeconds = 0.12f;
constexpr float kOutStagger = 0.01f;

void tipIntoPlate(Station& storage) {
    storage.run(sequence(rotateTo(0.12f, 18), delay(0.3f), rotateTo(0.12f, 0)));
    float wait = 0;
    for (Part* pork : storage.parts(kStoredPorkLayer)) {
        pork->rest();
        pork->setVisible(true);
        pork->run(sequence(delay(wait), jumpBy(kOutSeconds, {}, kOutHop), engine::hide()));
        wait += kOutStagger;
    }
}

const PartRows kCarrierParts{
    {"T46_Carrier2.png", {.tag = kTagRaw}},
    {"T46_Carrier%d.png", 3, 6, {.tag = kTagCooked}},
};

// The pork tumbles out of the storage bowl onto the plate, and as the plate is full it springs up into a neat heap:
// from nothing turned 40 degrees back, it rises 45 points in 0.09 s, swelling to 1.1 of its size in the first 0.04 s
// and turning to -30; it swings over to 30 in 0.03 s and comes down upright at its size in 0.08 s, each piece 0.03 s
// after the one before.
constexpr Vec2 kHeapRise{0, 45};
constexpr float kHeapUp = 0.09f;
constexpr float kHeapSwell = 1.1f;
constexpr float kHeapSwellFor = 0.04f;
constexpr float kHeapFrom = -40;
constexpr float kHeapLean = -30;
constexpr float kHeapSwing = 30;
constexpr float kHeapSwingFor = 0.03f;
constexpr float kHeapDown = 0.08f;
constexpr float kHeapStagger = 0.03f;

void carryPork(Station& carrier, float seconds) {
    const Vec2 fromStorage = (kStorageAt - carrier.slot().at) / carrier.slot().scale;
    anim::enter(carrier.parts(kTagRaw),
                {.from = fromStorage, .scale = {0.4f, 0.4f}, .seconds = seconds / 3, .jump = 20});
    for (Part* heap : carrier.parts(kTagRaw)) heap->run(sequence(delay(seconds), engine::hide()));
    float wait = seconds;
    for (Part* heap : carrier.parts(kTagCooked)) {
        heap->rest();
        const Vec2 home = heap->position();
        const float own = heap->style().scale;
        heap->setVisible(false);
        heap->setScale(0);
        heap->setRotation(kHeapFrom);
        heap->run(sequence(delay(wait), engine::show(),
                           together(moveTo(kHeapUp, home + kHeapRise), scaleTo(kHeapSwellFor, own * kHeapSwell),
                                    rotateTo(kHeapUp, kHeapLean)),
                           rotateTo(kHeapSwingFor, kHeapSwing),
                           together(moveTo(kHeapDown, home), rotateTo(kHeapDown, 0), scaleTo(kHeapDown, own))));
        wait += kHeapStagger;
    }
}

// The pork leaves the carrying plate for the griller: each piece hops 40 points in 0.12 s and is gone, 0.02 s after
// the one before.
void liftOntoGriller(Station& carrier) {
    constexpr float kLiftHeight = 40;
    constexpr float kLiftSeconds = 0.12f;
    constexpr float kLiftStagger = 0.02f;
    float wait = 0;
    for (Part* pork : carrier.parts(kTagCooked)) {
        pork->rest();
        TapEffect(pork);
        pork->run(sequence(delay(wait), jumpBy(kLiftSeconds, {}, kLiftHeight), engine::hide()));
        wait += kLiftStagger;
    }
}

const PartRows kGrillerParts{
    {"T46_Griller2.png", {.tag = kTagRaw, .name = kPans[0]}},
    {"T46_Griller3.png", {.tag = kTagCooked, .name = kPans[0]}},
    {"T46_Griller4.png", {.tag = kTagBurnt, .name = kPans[0]}},
    {"T46_Griller5.png", {.tag = kTagRaw, .name = kPans[1]}},
    {"T46_Griller6.png", {.tag = kTagCooked, .name = kPans[1]}},
    {"T46_Griller7.png", {.tag = kTagBurnt, .name = kPans[1]}},
    {"T46_Griller8.png", {.tag = kTagRaw, .name = kPans[2]}},
    {"T46_Griller9.png", {.tag = kTagCooked, .name = kPans[2]}},
    {"T46_Griller10.png", {.tag = kTagBurnt, .name = kPans[2]}},
};

// The lid is hinged at its back right corner and stands open at 45 degrees; it drops onto the pans 0.28 s after the
// pork goes on, in 0.07 of the grilling time, and lifts again as long as the pork is done, then is put away.
constexpr const char* kGrillerLid = "GrillerLid";
constexpr Vec2 kGrillerCanvas{150, 96};
constexpr Vec2 kLidHinge{142.5f, 86.4f};
constexpr float kLidOpen = 45;
constexpr float kLidDownAt = 0.28f;
constexpr float kLidSwing = 0.07f;
constexpr float kLidShut = 0.86f;

// Flames and sparks rise round the pans from the coals from the start, a little right of the middle and below it, seen
// only within the griller. The shut lid covers the steam of the pork under it.
constexpr Vec2 kFireOff{11, -11};

void dressGriller(Station& griller) {
    griller.addPart("T46_GrillerLid.png", {.at = kLidHinge,
                                           .anchor = {kLidHinge.x / kGrillerCanvas.x, kLidHinge.y / kGrillerCanvas.y},
                                           .byAnchor = true,
                                           .z = 6,
                                           .hidden = true,
                                           .name = kGrillerLid});
    Clip& coals = decor::window(griller, "T46_Griller1.png", griller.center(), 0);
    for (const char* fire : {"T2_ParticleGrill1.plist", "T2_ParticleGrill2.plist"}) {
        decor::addParticles(coals, fire, kFireOff).setScale(1.1f);
    }
    griller.addSteamAndSmoke(griller.center() + Vec2{0, 8}, 0.62f);
}

// One portion chars on each pan that the griller's level gives it. The portions come onto their pans one after
// another, 0.02 s apart from 0.06 s in, each growing from nothing in 0.1 s.
constexpr float kPanFirst = 0.06f;
constexpr float kPanStagger = 0.02f;
constexpr float kPanGrow = 0.1f;

void grillPork(Station& griller, float seconds) {
    anim::brown(griller, seconds);
    const int portions = griller.kitchen().level(kGriller);
    for (int pan = 0; pan < std::min(portions, static_cast<int>(std::size(kPans))); ++pan) {
        for (Part* part : griller.parts(kPans[pan])) {
            if (part->style().tag == kTagBurnt) continue;
            part->setScale(0);
            part->run(sequence(delay(kPanFirst + kPanStagger * static_cast<float>(pan)),
                               scaleTo(kPanGrow, part->style().scale)));
        }
    }
    hideAbove(griller, portions);
    Part& lid = griller.part(kGrillerLid);
    lid.rest();
    lid.setRotation(kLidOpen);
    lid.setScale(0);
    lid.setVisible(true);
    lid.run(sequence(delay(kLidDownAt), scaleTo(0, 1), rotateTo(seconds * kLidSwing, 0), delay(seconds * kLidShut),
                     rotateTo(seconds * kLidSwing, kLidOpen), engine::hide()));
}

// Only the portions still on the pans burn; each keeps its look under its burnt one.
void charPork(Station& griller, float seconds) {
    std::vector<Parts> taken;
    for (const char* pan : kPans) {
        const Parts portion = griller.parts(pan);
        if (std::ranges::none_of(portion, [](const Part* part) { return part->isVisible(); })) taken.push_back(portion);
    }
    anim::scorchFrom(griller, seconds, 1);
    for (const Parts& portion : taken) {
        for (Part* part : portion) {
            part->stopAllActions();
            part->setVisible(false);
        }
    }
}

Hook takePortionFrom(int griller) {
    return [griller](Station& plate) {
        TapEffect(&plate);
        Station* from = plate.kitchen().station(griller);
        if (!from) return;
        for (const char* pan : kPans) {
            const Parts portion = from->parts(pan);
            if (std::ranges::none_of(portion, [](const Part* part) { return part->isVisible(); })) continue;
            anim::hide(portion);
            return;
        }
    };
}

const PartRows kPorkPlateParts{
    {"T46_PorkPlate2.png", {.tag = kPorkLayer}},
};

namespace {

constexpr const char* kShapedTail = "ShapedTail";
constexpr const char* kDough = "Dough";
constexpr const char* kPin = "Pin";
constexpr const char* kFlour = "Flour";
// The dough shrinks and grows back about its own middle, which stands here on the tray's canvas.
constexpr Vec2 kTrayCanvas{100, 66};
constexpr Vec2 kDoughMiddle{50, 24};
// The knead starts this long after the tap; the pin rolls to and fro over the dough through these points, 0.4 s each,
// and back to its place in 0.2 s.
constexpr float kKneadWait = 0.35f;
constexpr Vec2 kPinStart{-25, 25};
constexpr std::array<Vec2, 5> kPinStrokes{{{25, -25}, {-36, 25}, {25, -25}, {-48, 25}, {0, 0}}};
constexpr float kPinStroke = 0.4f;
constexpr float kPinHome = 0.2f;

}  // namespace

// The tray's pieces hop in this order, the hidden flour and pin taking their turns too.
const PartRows kDoughParts{
    {"T46_Dough%d.png", 2, 5},
    {"T46_Dough6.png", {.hidden = true, .name = kFlour}},
    {"T46_Dough7.png",
     {.at = kDoughMiddle,
      .anchor = {kDoughMiddle.x / kTrayCanvas.x, kDoughMiddle.y / kTrayCanvas.y},
      .byAnchor = true,
      .name = kDough}},
    {"T46_Dough8.png", {.hidden = true, .name = kPin}},
    {"T46_Dough9.png", {.name = kShapedTail}},
};

// The tray's pieces hop; then flour puffs up, the pin kneads the dough, which shrinks as a tail is taken from it and
// grows back, and the shaped tail that went into the oven is back on the tray 1.8 s later.
void shapeDough(Station& tray) {
    for (const char* name : {kShapedTail, kDough, kPin, kFlour}) tray.part(name).rest();
    anim::hop(tray.parts(), {.height = 35, .seconds = 0.18f, .stagger = 0.014f});
    Part& pin = tray.part(kPin);
    const Vec2 home = pin.position();
    std::vector<Action> strokes{delay(kKneadWait), moveTo(0, home + kPinStart), show()};
    for (std::size_t stroke = 0; stroke < kPinStrokes.size(); ++stroke) {
        const bool last = stroke + 1 == kPinStrokes.size();
        strokes.push_back(moveTo(last ? kPinHome : kPinStroke, home + kPinStrokes[stroke]));
    }
    strokes.push_back(hide());
    pin.run(sequence(std::move(strokes)));
    tray.part(kFlour).run(sequence(delay(kKneadWait), show(), delay(0.2f), fadeOut(0.15f)));
    tray.part(kDough).run(sequence(delay(kKneadWait), fadeTo(0, 0), scaleTo(0, 0.58f), delay(0.2f),
                                   together(fadeIn(0.15f), scaleTo(1.2f, 1))));
    tray.part(kShapedTail).run(sequence(delay(kKneadWait), hide(), delay(1.8f), show()));
}

const PartRows kOvenParts{
    {"T46_Oven2.png", {.tag = kTagRaw}},
    {"T46_Oven3.png", {.tag = kTagCooked}},
    {"T46_Oven4.png", {.tag = kTagBurnt}},
};

void dressOven(Station& oven) {
    oven.addPart("T46_Oven6.png", {.z = 0, .hidden = true, .name = kGlowBehind});
    oven.addPart("T46_Oven5.png", {.z = 2, .hidden = true, .name = kGlow});
    oven.addSteamAndSmoke(oven.center() + Vec2{0, 6}, 0.62f);
}

// The tail goes in growing from nothing in 0.1 s and bakes golden over the whole time; its raw look goes from seven
// tenths of the way in. The embers glow behind the door from a tenth of a second after it shuts, behind the tail and
// over it, each brighter and dimmer at a pace drawn for each bake: the one behind from full, the one over it from
// nothing.
constexpr anim::Browning kTailBrowning{.rawFrom = 0.7f, .rawFor = 0.3f, .cookedFrom = 0, .cookedFor = 1};
constexpr float kDoughIn = 0.1f;
constexpr float kGlowFrom = 0.1f;

void restOven(Station& oven) {
    for (const char* name : {kGlowBehind, kGlow}) {
        Part& glow = oven.part(name);
        glow.rest();
        glow.setVisible(false);
    }
}

void bake(Station& oven, float seconds) {
    anim::brownOver(oven, seconds, kTailBrowning);
    for (int tag : {kTagRaw, kTagCooked}) anim::popIn(oven.parts(tag), kDoughIn);
    restOven(oven);
    oven.part(kGlow).setOpacity(0);
    for (const char* name : {kGlowBehind, kGlow}) {
        Part& glow = oven.part(name);
        glow.run(sequence(delay(kGlowFrom), engine::show()));
        decor::flickerAtRandomPace(glow, {.dim = {240, 240}, .bright = {60, 60}, .seconds = {0.6f, 0.8f}});
    }
}

// Each topping has its full set of pieces for a bare tail and a smaller one, named "Half", for a tail that carries the
// other already: six marshmallows or four, six banana slices or three. The full set comes first, so that the smaller
// one drops in after the wait that the unseen full set has run up.
const PartRows kTailPlateParts{
    {"T46_TailPlate2.png", {.tag = kTailLayer}},
    {"T46_TailPlate%d.png", 3, 8, {.tag = kMarshmallowLayer, .z = 2}},
    {"T46_TailPlate%d.png", 15, 18, {.tag = kMarshmallowLayer, .z = 3, .name = kHalf}},
    {"T46_TailPlate%d.png", 9, 14, {.tag = kBananaLayer, .z = 2}},
    {"T46_TailPlate%d.png", 19, 21, {.tag = kBananaLayer, .z = 3, .name = kHalf}},
};

Hook toppingOn(int layer, int other) {
    return [layer, other](Station& plate) {
        const bool second = plate.holds(other);
        for (Part* piece : plate.parts(layer)) {
            if ((std::string_view(piece->style().name) == kHalf) == second) continue;
            piece->stopAllActions();
            piece->setVisible(false);
        }
        TapEffect(&plate);
    };
}

const PartRows kBreadParts{
    {"T46_Bread%d.png", 2, 4},
};

// Four strawberries lie still among those that hop: one at the back, two at the sides and one on the front rim.
const PartRows kFruitBowlParts{
    {"T46_Fruit28.png", {.name = kNameNotJump}},         {"T46_Fruit%d.png", 2, 11},
    {"T46_Fruit%d.png", 29, 30, {.name = kNameNotJump}}, {"T46_Fruit%d.png", 12, 27},
    {"T46_Fruit31.png", {.name = kNameNotJump}},
};

// The cream comes up into the machine's bowl while the whisk turns, and shows what is left of a run, shrinking about
// its foot in the bowl, which stands here on the machine's canvas.
constexpr Vec2 kMakerCanvas{100, 120};
constexpr Vec2 kCreamFoot{50, 48};
// It stands this far down in the bowl, unseen, and from six tenths of the run rises onto its place as it shows.
constexpr float kCreamDepth = 18;
constexpr float kCreamShowsFrom = 0.6f;
// While it whips, the mix swirls round in the bowl, once every 0.6 s, lying in it at this much of its height, and
// climbs this far up the bowl over nine tenths of the run; it is gone as the run ends.
constexpr const char* kMix = "Mix";
constexpr const char* kSwirl = "Swirl";
constexpr Vec2 kMixAt{50, 48};
constexpr float kMixLies = 0.63f;
constexpr float kMixTurnSeconds = 0.6f;
constexpr float kMixClimb = 9;
constexpr float kMixClimbsFor = 0.9f;
// Cream splashes out of the bowl for the first three quarters of the run.
constexpr Vec2 kSplashAt{50, 60};
constexpr float kSplashFor = 0.75f;
// A full run stands a little larger than what two portions leave: each is this share of the cream's size.
constexpr float kPortionShare = 1 / 2.4f;
constexpr float kCreamShrink = 0.15f;

void dressCreamMaker(Station& maker) {
    maker.addPart("T46_CreamMaker2.png", {.at = kCreamFoot,
                                          .anchor = {kCreamFoot.x / kMakerCanvas.x, kCreamFoot.y / kMakerCanvas.y},
                                          .byAnchor = true,
                                          .hidden = true,
                                          .name = kCream});
    Part& mix = maker.addPart("T46_CreamMakerMix.png", {.at = kMixAt, .byAnchor = true, .hidden = true, .name = kMix});
    mix.addPart("T46_CreamMakerSwirl.png", {.name = kSwirl});
    maker.addPart(kBladeAtRest, {.z = 2, .name = kBlade});
    maker.addEmitter("T46_Cake_SplashParti.plist", {.tag = kCreamSplash, .at = kSplashAt, .z = 3});
}

void whip(Station& maker, float seconds) {
    Part& cream = maker.part(kCream);
    cream.rest();
    const Vec2 full = cream.position();
    cream.setPosition(full - Vec2{0, kCreamDepth});
    cream.setOpacity(0);
    cream.setVisible(true);
    const float rise = seconds * (1 - kCreamShowsFrom);
    cream.run(sequence(delay(seconds * kCreamShowsFrom), together(fadeIn(rise), moveTo(rise, full))));
    Part& mix = maker.part(kMix);
    mix.restart();
    mix.setScale(1, kMixLies);
    mix.run(moveBy(seconds * kMixClimbsFor, {0, kMixClimb}));
    Part& swirl = mix.part(kSwirl);
    swirl.rest();
    swirl.run(forever(rotateBy(kMixTurnSeconds, 360)));
    Part& blade = maker.part(kBlade);
    blade.rest();
    decor::loopFrames(blade, "T46_CreamMakerBlade%d.png", 1, kBladeFrames, kBladeFrameSeconds);
    // The whisk sweeps 7 points either way of its place, 0.12 s each way.
    const Vec2 home = blade.position();
    blade.run(forever(moveTo(kBladeSweepSeconds, home + kBladeSweep), moveTo(kBladeSweepSeconds, home - kBladeSweep)));
    maker.run(forever(scaleTo(0.08f, 1.01f), scaleTo(0.08f, 1)));
    anim::emitFor(maker, kCreamSplash, 0, seconds * kSplashFor);
}

void showCream(Station& maker, int portions) {
    anim::standStill(maker);
    Part& blade = maker.part(kBlade);
    blade.rest();
    blade.setPicture(kBladeAtRest);
    Part& mix = maker.part(kMix);
    mix.rest();
    mix.part(kSwirl).rest();
    Part& cream = maker.part(kCream);
    cream.rest();
    cream.setVisible(true);
    if (portions >= kPortionsOfARun) return;
    const float scale = std::max(static_cast<float>(portions) * kPortionShare, 0.f);
    cream.setScale(std::min(static_cast<float>(portions + 1) * kPortionShare, 1.f));
    if (portions > 0) {
        cream.run(scaleTo(kCreamShrink, scale));
    } else {
        cream.run(sequence(scaleTo(kCreamShrink, 0), engine::hide()));
    }
}

// The plate comes with the first sponge and grows in under it.
const PartRows kCakePlateParts{
    {"T46_CakePlate1.png", {.tag = kSpongeLayer, .name = kCakeBase}},
    {"T46_CakePlate2.png", {.tag = kSpongeLayer, .z = 1}},
    {"T46_CakePlate3.png", {.tag = kCreamLayer, .z = 2}},
    {"T46_CakePlate4.png", {.tag = kSpongeLayer + 1, .z = 3}},
    {"T46_CakePlate5.png", {.tag = kCreamLayer + 1, .z = 4}},
    {"T46_CakePlate6.png", {.tag = kSpongeLayer + 2, .z = 5}},
    {"T46_CakePlate7.png", {.tag = kCreamLayer + 2, .z = 6}},
    {"T46_CakePlate%d.png", 8, 20, {.tag = kFruitLayer, .z = 7}},
};

// The sponges that the cream covers hop with it, 20 points high in 0.15 s, from where they rest up into their places,
// and the strawberries on the top one rise with it.
constexpr float kCreamedHop = 20;
constexpr float kCreamedHopSeconds = 0.15f;

void hopUnderCream(Station& plate) {
    const auto sponges = std::ranges::count(plate.layers(), kSpongeLayer);
    for (int sponge = 0; sponge < sponges; ++sponge) {
        for (Part* layer : plate.parts(kSpongeLayer + sponge)) {
            if (!layer->isVisible() || layer->name() == kCakeBase) continue;
            const Vec2 resting = layer->position();
            layer->rest();
            const Vec2 home = layer->position();
            layer->setPosition(resting);
            layer->run(jumpTo(kCreamedHopSeconds, home, kCreamedHop));
        }
    }
    if (sponges == 0) return;
    const Vec2 rise = -kSpongeRests.at(static_cast<std::size_t>(sponges - 1));
    for (Part* berry : plate.parts(kFruitLayer))
        if (berry->isVisible()) berry->run(jumpBy(kCreamedHopSeconds, rise, kCreamedHop));
}

// The strawberries are drawn on the first sponge and rise with the stack.
void crownCake(Station& plate) {
    const auto sponges = std::ranges::count(plate.layers(), kSpongeLayer);
    Vec2 lift{0, kSpongeRise * static_cast<float>(std::max<std::ptrdiff_t>(sponges - 1, 0))};
    // On a cake without cream the top sponge still rests down in the one below.
    if (sponges > 0 && std::ranges::count(plate.layers(), kCreamLayer) == 0)
        lift += kSpongeRests.at(static_cast<std::size_t>(sponges - 1));
    for (Part* berry : plate.parts(kFruitLayer)) berry->setPosition(berry->position() + lift);
    TapEffect(&plate);
}

void dressSoupPot(Station& pot) {
    Part& broth = pot.addPart("T46_SoupBroth1.png", {.name = kBroth, .idles = true});
    decor::loopFrames(broth, "T46_SoupBroth%d.png", 1, kBrothFrames, kFrameSeconds);
    // The pot's front rim stands over the broth, and the knob at the front of the burner.
    pot.addPart("T46_SoupPot3.png", {.z = 1});
    pot.addPart("T46_SoupPot2.png", {.z = 1});
    Part& lid = pot.addPart("T46_SoupLid.png", {.z = 2, .name = kLid, .idles = true});
    decor::bob(lid, kLidSeconds, kLidSeconds, {kLidReach, kLidReach}, kLidDegrees);
    pot.addPart("T46_SoupLadle.png", {.z = 3, .hidden = true, .name = kLadle});
    // The steam rises from the front of the broth, so that it fades before the ledge behind the pot.
    pot.addEmitter(kSteamFile, {.at = {60, 50}, .scale = 0.7f, .running = true});
}

// The ladle dips into the broth while the bowls fill.
void ladle(Station& pot, float seconds) {
    Part& spoon = pot.part(kLadle);
    spoon.rest();
    spoon.run(sequence(engine::show(), rotateTo(seconds * 0.2f, kLadleDip), delay(seconds * 0.6f),
                       rotateTo(seconds * 0.2f, 0), engine::hide()));
}

// The broth runs from a ladle over the bowl's middle: from a tenth of the filling the broth rises for seven tenths of
// it, to the stream, and the ladle tips a little further as it empties and is gone by nine tenths.
constexpr float kLadleFrom = 0.1f;
constexpr float kPourFor = 0.7f;
constexpr float kLadleFor = 0.8f;
constexpr float kLadleTip = 10;

// The broth of a bowl, or what lies on it.
Parts soup(const Station& bowl, bool broth) {
    Parts parts;
    for (Part* part : bowl.parts(kSoupLayer)) {
        if ((dynamic_cast<Fill*>(part) != nullptr) == broth) parts.push_back(part);
    }
    return parts;
}

void fillBowl(Station& bowl, float seconds) {
    anim::rise(soup(bowl, true), seconds * kPourFor, seconds * kLadleFrom);
    Part& ladle = bowl.part(kLadle);
    ladle.run(anim::showFor(seconds * kLadleFrom, seconds * kLadleFor));
    ladle.run(sequence(delay(seconds * kLadleFrom), rotateTo(seconds * kPourFor, kLadleTip)));
    bowl.part(kStreamPart).run(anim::showFor(seconds * kLadleFrom, seconds * kPourFor));
}

// Once the bowl is full its herbs and chicken drop onto the broth from above piece by piece, each full size at once.
constexpr Entrance kHerbsIn{.from = {0, 40}, .scale = {0, 0}, .seconds = 0.2f, .stagger = 0.02f, .growFor = 0.025f};

void garnishBowl(Station& bowl) {
    anim::enter(soup(bowl, false), kHerbsIn);
}

// The stream ends low in the bowl, where the broth starts to rise, and the ladle's lip stands at its top.
const PartRows kSoupBowlParts{
    {"T46_SoupBowl2.png", {.tag = kSoupLayer, .fills = true}},
    {"T46_SoupBowl%d.png", 3, 9, {.tag = kSoupLayer}},
    {"T46_SoupBowlLadle.png", {.at = {-18, 42}, .z = 2, .hidden = true, .name = kLadle}},
    {"T46_SoupStream.png", {.at = {39, 22}, .z = 2, .hidden = true, .name = kStreamPart}},
};

}  // namespace r46
