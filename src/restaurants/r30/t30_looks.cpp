#include "restaurants/r30/t30_looks.h"

#include <algorithm>

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/screen.h"

using namespace engine;

namespace r30 {

namespace {

constexpr const char* kLadle = "Ladle";
constexpr const char* kSlush = "Slush";
constexpr const char* kStream = "Stream";
constexpr const char* kSwirl = "Swirl";
constexpr const char* kGlow = "Glow";
constexpr const char* kDoor = "Door";
constexpr const char* kHotDoor = "HotDoor";
constexpr const char* kCharred = "Charred";
// The two flames that rise under the salmon while it grills.
constexpr int kTagFlames[] = {1207, 1208};
constexpr const char* kDoorSound = "OVEN DOOR_TRUCK 2.mp3";
constexpr int kLoopFrames = 8;
// One stir of the ladle: out along the rim and back, twice in the first part of a run.
constexpr float kStirShare = 0.2f;
constexpr float kStirDegrees = 20;
// After the stirs the ladle pours for this share of the run, which the end of the run cuts short.
constexpr float kPourShare = 0.9f;
// The raw fillet drops onto the bars from this high.
constexpr Vec2 kSalmonDrop{0, 40};
constexpr Vec2 kWindmillAt{-72, 454};
constexpr Vec2 kSailsHub{0.52f, 0.66f};
constexpr float kWindmillTurn = 5;
constexpr Vec2 kTreeAt{1167, 472};

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("KQ2T30_MainBG.png", kScreenCenter);
    // A windmill in the left wing, its sails turning about their hub, and a Christmas tree in the right one, its
    // lights running round it.
    MSSprite& windmill = kitchen.addBackdrop("KQ2T30_LD_WindMil1.png", kWindmillAt, 1);
    decor::overlay(windmill, "KQ2T30_LD_WindMil2.png");
    decor::hinged(decor::overlay(windmill, "KQ2T30_LD_WindMil3.png"), kSailsHub)
        .run(forever(rotateBy(kWindmillTurn, 360)));
    decor::overlay(windmill, "KQ2T30_LD_WindMil4.png");
    // 19:9 would cut the windmill and its sails at the screen's edge; it shows only where a window holds it whole.
    decor::onlyWhereWhole(windmill);
    // The narrowest screen would show a sliver of the tree at its right edge; it too shows, with its lights, only where
    // a window holds it whole.
    MSSprite& tree = kitchen.addBackdrop("KQ2T30_RD_XmasTree.png", kTreeAt, 1);
    MSSprite& lights = kitchen.addBackdrop("KQ2T30_RD_XmasTreeLight1.png", kTreeAt, 1);
    decor::loopFrames(lights, "KQ2T30_RD_XmasTreeLight%d.png", 1, 3, 0.2f);
    decor::belongsTo(lights, tree);
    decor::onlyWhereWhole(tree);
    kitchen.addScenery("KQ2T30_BasePart1.png", kScreenCenter, 1);
    // A lantern at each end of the counter, as far beyond it on either side; its candle's light brightens and dims, at
    // a pace drawn once. Each shows, with its light, only in a window that holds it whole.
    for (const Vec2 at : {Vec2{-55, 268}, Vec2{kDesignSize.width + 55, 270}}) {
        MSSprite& lamp = kitchen.addScenery("T30_Lamp.png", at, 2);
        MSSprite& light = kitchen.addScenery("T30_LampGlow.png", at, 2);
        if (at.x > 0) {
            decor::mirrored(lamp);
            decor::mirrored(light);
        }
        light.run(forever(fadeTo(2 + lookFloat(), 255), fadeTo(2 + lookFloat(), 180)));
        decor::belongsTo(light, lamp);
        decor::onlyWhereWhole(lamp);
    }
}

const PartRows kPotParts{
    {"KQ2T30_FrozenBlue_Liquid1.png", {.name = kSwirl}},
    {"KQ2T30_FrozenBlue_Pot2.png", {.z = 2}},
    {"KQ2T30_FrozenBlue_Pot3.png", {.at = {96, 34}, .anchor = {0.3, 0.1}, .byAnchor = true, .z = 3, .name = kLadle}},
};

void dressPot(Station& pot) {
    Part& ladle = pot.part(kLadle);
    ladle.addPart("T30_LadleSlush.png", {.hidden = true, .name = kSlush});
    ladle.addPart("T30_LadleStream.png",
                  {.at = {15, 8}, .anchor = {0.5f, 1}, .byAnchor = true, .z = -1, .hidden = true, .name = kStream});
}

// The drink swirls while the ladle goes out along the rim and back, twice. Then it lifts a ladleful out of the pot
// and pours it back in a stream, leaning a little, until the glasses fill.
void stirFrozenBlue(Station& pot, float seconds) {
    // Lifted no higher than this, the ladle stays clear of the glasses that stand behind the pot.
    constexpr Vec2 kLift{0, 12};
    constexpr Vec2 kHigher{0, 4};
    constexpr float kPourDegrees = 10;
    decor::loopFrames(pot.part(kSwirl), "KQ2T30_FrozenBlue_Liquid%d.png", 1, kLoopFrames,
                      std::max(seconds, 0.1f) / (2 * kLoopFrames));
    const float stir = seconds * kStirShare / 2;
    const Action once = sequence(together(bezierBy(stir, {0, 0}, {-30, -17}, {-60, 10}), rotateTo(stir, kStirDegrees)),
                                 together(bezierBy(stir, {0, 0}, {35, 15}, {60, -10}), rotateTo(stir, 0)));
    const float pour = seconds * kPourShare;
    Part& ladle = pot.part(kLadle);
    Part& slush = ladle.part(kSlush);
    Part& stream = ladle.part(kStream);
    const auto startStream = [&slush, &stream, pour] {
        // Short enough to end in the slush though the ladle is lifted only a little.
        stream.restart();
        stream.setScale(1, 0.45f);
        stream.run(scaleTo(pour * 0.8f, 1, 0.35f));
        slush.run(scaleTo(pour * 0.8f, 0.1f));
    };
    ladle.run(sequence(once, once, call([&slush] { slush.restart(); }), moveBy(pour * 0.1f, kLift), call(startStream),
                       together(moveBy(pour * 0.8f, kHigher), rotateTo(pour * 0.8f, kPourDegrees)),
                       together(moveBy(pour * 0.1f, -kLift - kHigher), rotateTo(pour * 0.1f, 0))));
}

void restPot(Station& pot) {
    anim::rest(pot.part(kLadle).parts());
    anim::restMachine(pot);
}

const PartRows kGlassParts{
    {"KQ2T30_FrozenBlue_Glass2.png", {.tag = kDrinkLayer, .anchor = {0.5, 0.05}}},
    {"KQ2T30_FrozenBlue_Glass3.png"},
    {"KQ2T30_FrozenBlue_Glass4.png", {.tag = kDrinkLayer, .name = kTopping}},
};

const PartRows kOvenParts{
    {"KQ2T30_CR_Oven2.png", {.tag = kTagRaw, .hidden = true}},
    {"KQ2T30_CR_Oven5.png", {.tag = kTagCooked, .hidden = true}},
    {"KQ2T30_CR_Oven3.png", {.opacity = 0, .name = kGlow}},
    {"KQ2T30_CR_Oven4.png", {.z = 2, .name = kDoor}},
    {"T30_OvenDoorHot.png", {.z = 2, .hidden = true, .name = kHotDoor}},
};

void dressOven(Station& oven) {
    oven.addSteamAndSmoke({80, 60}, 0.9f);
}

// The door shuts on the raw roll, which pops in and bakes golden over the whole time behind it, the raw look going
// over the last tenth, while the coils glow bright and dim at a pace drawn for each bake. A moment after it shuts the
// door takes its warmed look; resting the oven gives it back its cold one.
void bakeRolls(Station& oven, float seconds) {
    constexpr float kPopSeconds = 0.1f;
    constexpr float kDoorWarmsAfter = 0.1f;
    playSound(kDoorSound);
    oven.part(kDoor).run(sequence(delay(kDoorWarmsAfter), hide()));
    oven.part(kHotDoor).run(sequence(delay(kDoorWarmsAfter), show()));
    anim::brownOver(oven, seconds, {.rawFrom = 0.9f, .rawFor = 0.1f, .cookedFrom = 0, .cookedFor = 1});
    anim::popIn(oven.parts(kTagRaw), kPopSeconds);
    anim::ovenGlow(oven.part(kGlow));
}

// The cream lies over the roll and the coffee beans over both, so each shows with the other. Each comes in about its
// own point: the roll rocks about its upper middle and the cream spreads from its top left end.
const PartRows kRollPlateParts{
    {"KQ2T30_CR_Plate2.png", {.tag = kRollLayer, .anchor = {0.55, 0.7}}},
    {"KQ2T30_CR_Plate3.png", {.tag = kCreamLayer, .anchor = {0.25, 0.9}}},
    {"KQ2T30_CR_Plate4.png", {.tag = kCoffeeLayer, .anchor = {0.3, 0.3}}},
};

// The fillet lies on the bars in three pieces, each raw, grilled and charred.
const PartRows kSalmonGrillParts{
    {"KQ2T30_GS_FishOnGrill1.png", {.tag = kTagRaw}},
    {"KQ2T30_GS_FishOnGrill2.png", {.tag = kTagCooked}},
    {"KQ2T30_GS_FishOnGrill3.png", {.hidden = true, .name = kCharred}},
    {"KQ2T30_GS_FishOnGrill4.png", {.tag = kTagRaw}},
    {"KQ2T30_GS_FishOnGrill5.png", {.tag = kTagCooked}},
    {"KQ2T30_GS_FishOnGrill6.png", {.hidden = true, .name = kCharred}},
    {"KQ2T30_GS_FishOnGrill7.png", {.tag = kTagRaw}},
    {"KQ2T30_GS_FishOnGrill8.png", {.tag = kTagCooked}},
    {"KQ2T30_GS_FishOnGrill9.png", {.hidden = true, .name = kCharred}},
};

void dressSalmonGrill(Station& grill) {
    const char* flames[] = {"T26_ParticleGrill1.plist", "T26_ParticleGrill2.plist"};
    for (int flame = 0; flame < 2; ++flame) {
        grill.addEmitter(flames[flame], {.tag = kTagFlames[flame], .at = {70, 34}, .z = 0, .scale = 0.7f});
    }
    grill.addSteamAndSmoke({70, 50}, 0.9f);
}

namespace {

void flamesOut(Station& grill) {
    for (int tag : kTagFlames) grill.stopEmitter(tag);
}

}  // namespace

// The raw fillet drops onto the bars piece by piece, a hundredth of the time apart, and turns into the grilled one
// over the whole time, its raw look gone in the last twentieth; every piece pulses while it grills, each at a pace of
// its own. Flames rise under it from the start until it has burnt or is taken off.
void grillSalmon(Station& grill, float seconds) {
    for (int tag : kTagFlames) grill.startEmitter(tag);
    const auto pulse = [] {
        return forever(scaleTo(0.1f + 0.05f * lookFloat(), 1.02f), scaleTo(0.1f + 0.05f * lookFloat(), 1));
    };
    float wait = 0;
    for (Part* raw : grill.parts(kTagRaw)) {
        raw->restart();
        raw->setPosition(raw->position() + kSalmonDrop);
        const Action drop = moveBy(seconds * 0.02f, -kSalmonDrop);
        raw->setVisible(wait <= 0);
        raw->run(wait > 0 ? sequence(delay(wait), show(), drop) : drop);
        raw->run(sequence(delay(seconds * 0.95f), fadeOut(seconds * 0.05f)));
        raw->run(pulse());
        wait += seconds * 0.01f;
    }
    for (Part* cooked : grill.parts(kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->run(fadeIn(seconds));
        cooked->run(pulse());
    }
}

// Burnt salmon has no part of its own, so that the grill flies into the dustbin whole. The grilled fillet fades over
// the second half of the time, as the charred one comes over it.
void charSalmon(Station& grill, float seconds) {
    for (Part* charred : grill.parts(kCharred)) {
        charred->restart();
        charred->setVisible(true);
        charred->setOpacity(0);
        charred->run(sequence(delay(seconds / 2), fadeIn(seconds / 2)));
    }
    anim::hide(grill.parts(kTagRaw));
    anim::play(grill.parts(kTagCooked), sequence(delay(seconds / 2), fadeOut(seconds / 2)));
}

void burnSalmon(Station& grill) {
    flamesOut(grill);
}

void cleanSalmonGrill(Station& grill) {
    flamesOut(grill);
    for (Part* charred : grill.parts(kCharred)) {
        charred->restart();
        charred->setVisible(false);
    }
}

// The broccoli lies beside the fillet and the brown sauce pools on it, so each shows with the other. The fillet turns
// flat about a point up and to the left of its middle, and the sauce rocks about one up and to the right.
const PartRows kSalmonPlateParts{
    {"KQ2T30_GS_Plate2.png", {.tag = kSalmonLayer, .anchor = {0.35, 0.7}}},
    {"KQ2T30_GS_Plate3.png", {.tag = kBroccoliLayer}},
    {"KQ2T30_GS_Plate%d.png", 5, 6, {.tag = kBroccoliLayer}},
    {"KQ2T30_GS_Plate4.png", {.tag = kBrownSauceLayer, .anchor = {0.75, 0.6}}},
};

void lightCoals(MSSprite& bed, const char* glow, const decor::Flicker& flicker, Vec2 sparks) {
    decor::flickerAtRandomPace(decor::overlay(bed, glow), flicker);
    Clip& coals = decor::window(bed, glow, bed.size().center(), 2);
    decor::addParticles(coals, "KQ2T20_GrillParticle.plist", sparks);
}

const PartRows kStovePotParts{
    {"KQ2T30_AMK_GrillerFood1.png", {.tag = kTagRaw}},
    {"KQ2T30_AMK_GrillerFood2.png", {.tag = kTagCooked}},
    {"KQ2T30_AMK_GrillerFood3.png", {.tag = kTagBurnt}},
    {"KQ2T30_AMK_GrillerFood4.png", {.z = 2}},
};

// The amok steams and smokes from the mouth of its pot, smaller than the fish and the oven do.
constexpr Vec2 kPotSteamAt{43, 46};
constexpr float kPotSteamScale = 0.6f;

void dressStovePot(Station& pot) {
    pot.addSteamAndSmoke(kPotSteamAt, kPotSteamScale);
}

// The raw amok slides into the pot turning flat and bubbles there, its look going from four tenths of the time to
// eight while the cooked one comes in from two tenths to eight, bubbling too.
void simmerAmok(Station& pot, float seconds) {
    anim::brownOver(pot, seconds, {.rawFrom = 0.4f, .rawFor = 0.4f, .cookedFrom = 0.2f, .cookedFor = 0.6f});
    for (Part* raw : pot.parts(kTagRaw))
        anim::layOn(*raw, {.off = {0, 50}, .turn = -50, .quiver = {.every = 1.0f / 60}});
    for (Part* cooked : pot.parts(kTagCooked)) anim::quiver(*cooked, {.every = 0.1f});
}

void charQuivering(Station& cooker, float seconds) {
    for (Part* cooked : cooker.parts(kTagCooked)) {
        cooked->stopActionsBut(kLifeAction);
        cooked->setScale(cooked->style().scale);
    }
    anim::scorchHalf(cooker, seconds);
}

// The fish lies on the rack in four chunks, each raw, grilled and burnt.
const PartRows kFishGrillParts{
    {"KQ2T30_AMK_FishBbq%d.png", 2, 5, {.tag = kTagRaw}},
    {"KQ2T30_AMK_FishBbq%d.png", 6, 9, {.tag = kTagCooked}},
    {"KQ2T30_AMK_FishBbq%d.png", 10, 13, {.tag = kTagBurnt}},
    {"KQ2T30_AMK_FishBbq14.png"},
};

void dressFishGrill(Station& grill) {
    grill.addSteamAndSmoke(grill.center(), 0.9f);
}

// The rack of fish swings onto the griller from the left, a little large and turned, in a tenth of the time; the fish
// sizzles on it, turning grilled over the whole time.
void grillFish(Station& grill, float seconds) {
    constexpr anim::Quiver kSizzle{.by = 0.02f, .seconds = 0.15f, .every = 0.1f};
    const Vec2 home = grill.slot().at;
    const float own = grill.slot().scale;
    const float arrives = seconds * 0.1f;
    grill.setPosition(home + Vec2{-50, 30});
    grill.setScale(own * 1.1f);
    grill.setRotation(-30);
    grill.run(together(moveTo(arrives, home), scaleTo(arrives, own), rotateTo(arrives, 0)));
    anim::brownOver(grill, seconds, {.rawFrom = 1, .rawFor = 0});
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* fish : grill.parts(tag)) anim::quiver(*fish, kSizzle);
    }
}

// The fish lies on the amok in chunks under its garnish, the rice beside it and the red sauce along its front, so none
// hides another. The amok
// rocks and grows about a point a little above its middle, the rice swells from low on the left and the red sauce
// from the front.
const PartRows kAmokPlateParts{
    {"KQ2T30_AMK_Plate2.png", {.tag = kAmokLayer, .anchor = {0.55, 0.6}}},
    {"KQ2T30_AMK_Plate3.png", {.tag = kRiceLayer, .anchor = {0.2, 0.4}}},
    {"KQ2T30_AMK_Plate4.png", {.tag = kFishLayer, .z = 2, .name = kGarnish}},
    {"KQ2T30_AMK_Plate%d.png", 6, 9, {.tag = kFishLayer}},
    {"KQ2T30_AMK_Plate5.png", {.tag = kRedSauceLayer, .anchor = {0.35, 0.2}}},
    {"KQ2T30_AMK_Plate10.png"},
};

}  // namespace r30
