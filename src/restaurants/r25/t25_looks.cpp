#include "restaurants/r25/t25_looks.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace r25 {

namespace {

constexpr int kWorktopZ = 1;
constexpr const char* kSlices = "Slices";
constexpr const char* kLever = "Lever";
constexpr const char* kDoor = "Door";
constexpr const char* kGlow = "Glow";
constexpr const char* kDoorSound = "OVEN DOOR_TRUCK 2.mp3";
// The fire of a grill itself, which burns only while the bread grills.
constexpr int kGrillFire = 1207;
// The toaster's warmth, which it gives off only once it has squashed: a tag of its own, which the start of a run
// leaves alone.
constexpr int kToasterWarmth = 1208;
static_assert(clearOfFoundationTags({kGrillFire, kToasterWarmth}));

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T25_Bg.png", kScreenCenter);
    kitchen.addScenery("T25_Counter.png", kScreenCenter, kWorktopZ);
    // On the two ends of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T25_CornStool.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T25_MilkChurn.png", {}, 2), false, 118);
}

// Each family's worktop comes with the family.
void addSoupTop(Kitchen& kitchen) {
    kitchen.addScenery("T25_SoupTop.png", {940, 200}, kWorktopZ);
    // The pot's stove goes on before the pot, at its depth, so that it stands under it; its grate, flames and knobs
    // lie on it.
    MSSprite& stove = kitchen.addScenery("T25_SoupStove1.png", {854, 8}, 10);
    for (int number = 2; number <= 4; ++number)
        createTPSprite(&stove, format("T25_SoupStove%d.png", number), centerOf(&stove), 1);
}

void addBreadTop(Kitchen& kitchen) {
    kitchen.addScenery("T25_BreadTop.png", {600, 200}, kWorktopZ);
    kitchen.addScenery("T25_Griller.png", {728, 235}, 2);
}

void addCornDogTop(Kitchen& kitchen) {
    kitchen.addScenery("T25_CornDogTop.png", {216, 200}, kWorktopZ);
}

// The pieces of vegetable that drop into a bowl of soup.
constexpr const char* kSoupPiece = "SoupPiece";

const PartRows kSoupPlateParts{
    {"T25_SoupPlate2.png", {.tag = kSoupLayer}},
    {"T25_SoupPlate%d.png", 4, 11, {.tag = kSoupLayer, .name = kSoupPiece}},
    {"T25_SoupPlate%d.png", 13, 19, {.tag = kSoupLayer, .name = kSoupPiece}},
    {"T25_SoupPlate3.png", {.tag = kToastLayer}},
    {"T25_SoupPlate12.png", {.tag = kToastLayer}},
};

// The bowl bounces as the soup springs up in it; a tenth of a second on, the pieces of vegetable drop into it from 15
// to 20 points up, each from a height of its own, 0.007 s apart.
void dropSoupPieces(Station& bowl) {
    kLandingSquash(bowl);
    float wait = 0.1f;
    for (Part* piece : anim::named(bowl.parts(kSoupLayer), kSoupPiece)) {
        anim::enter({piece}, {.from = {0, static_cast<float>(lookInt(15, 20))}, .seconds = 0.1f, .wait = wait});
        wait += 0.007f;
    }
}

const PartRows kPotParts{
    {"T25_SoupRaw1.png", {.tag = kTagRaw}},
    {"T25_SoupReady1.png", {.tag = kTagCooked}},
    {"T25_SoupPot4.png", {.tag = kTagBurnt}},
    {"T25_SoupPot5.png", {.z = 2}},
};

void dressPot(Station& pot) {
    pot.addSteamAndSmoke({75, 90});
}

// The raw soup bubbles from the start of the run and the cooked soup, bubbling too, comes in over it between three and
// seven tenths of the time; the steam rises from 0.08 of it.
void cookSoup(Station& pot, float seconds) {
    constexpr float kFrameSeconds = 0.1f;
    anim::brownOver(pot, seconds, {.rawFrom = 1, .rawFor = 0, .cookedFrom = 0.3f, .cookedFor = 0.4f});
    for (Part* soup : pot.parts(kTagRaw)) decor::loopFrames(*soup, "T25_SoupRaw%d.png", 1, 31, kFrameSeconds);
    for (Part* soup : pot.parts(kTagCooked)) decor::loopFrames(*soup, "T25_SoupReady%d.png", 1, 31, kFrameSeconds);
    anim::steamFrom(pot, seconds * 0.08f);
}

void dressToaster(Station& toaster) {
    toaster.addPart("T25_Toaster2.png", {.hidden = true, .name = kSlices});
    toaster.addPart("T25_Toaster3.png", {.z = 2, .name = kLever});
    toaster.addEmitter("RE_KQ2_T25Toster.plist", {.tag = kToasterWarmth, .at = {60, 84}, .z = 3});
}

// The toaster squashes as the lever goes down and the slices pop into the slots; then it gives off warmth and
// trembles until the toast is done.
void toast(Station& toaster, float seconds) {
    constexpr float kLeverDrop = 14;
    constexpr float kTremble = 0.01f;
    constexpr float kTrembleSeconds = 0.1f;
    const float squash = seconds * 0.009f;
    const float own = toaster.slot().scale;
    Part& slices = toaster.part(kSlices);
    slices.restart();
    slices.setScale(0);
    slices.run(sequence(delay(squash / 2), scaleTo(squash / 2, slices.style().scale)));
    toaster.part(kLever).run(sequence(delay(squash), moveBy(0, {0, -kLeverDrop})));
    toaster.run(sequence(
        scaleTo(squash, 0.8f * own, 1.2f * own), scaleTo(squash, 1.2f * own, 0.8f * own),
        call([&toaster] { toaster.startEmitter(kToasterWarmth); }),
        forever(scaleTo(kTrembleSeconds, (1 + kTremble) * own), scaleTo(kTrembleSeconds, (1 - kTremble) * own))));
}

void restToaster(Station& toaster) {
    toaster.stopEmitter(kToasterWarmth);
    toaster.part(kSlices).rest();
    toaster.part(kLever).rest();
    anim::restMachine(toaster);
}

// Each slice springs up into its slot in a tenth of a second, 0.05 s after the one in the slot before.
void popToast(Station& slot) {
    constexpr float kStagger = 0.05f;
    constexpr float kPop = 0.1f;
    const float own = slot.slot().scale;
    anim::standStill(slot);
    slot.setScale(0);
    slot.run(sequence(delay(kStagger * static_cast<float>(slot.getIndex())), scaleTo(kPop, own).eased(Ease::BackOut)));
}

namespace {

constexpr const char* kMustardDrop = "MustardDrop";
constexpr const char* kSprinkle = "Sprinkle";

}  // namespace

const PartRows kBreadPlateParts{
    {"T25_BreadPlate2.png", {.tag = kBreadLayer}},
    {"T25_BreadPlate3.png", {.tag = kMustardLayer}},
    {"T25_BreadPlate%d.png", 6, 11, {.tag = kMustardLayer, .name = kMustardDrop}},
    {"T25_BreadPlate4.png", {.tag = kCucumberLayer}},
    {"T25_BreadPlate%d.png", 12, 13, {.tag = kCucumberLayer}},
    {"T25_BreadPlate15.png", {.tag = kCucumberLayer}},
    {"T25_BreadPlate16.png", {.tag = kCucumberLayer, .name = kSprinkle}},
    {"T25_BreadPlate5.png", {.tag = kTomatoLayer}},
    {"T25_BreadPlate14.png", {.tag = kTomatoLayer}},
    {"T25_BreadPlate%d.png", 17, 18, {.tag = kTomatoLayer}},
    {"T25_BreadPlate19.png", {.tag = kTomatoLayer, .name = kSprinkle}},
};

// The slices come on one after another, and the sprinkle over them after the last, as they do but from nearly its
// size.
Hook sprinkleLast(int layer) {
    return [layer](Station& plate) {
        plate.group().landed(plate);
        const Parts pieces = plate.parts(layer);
        const float slices = static_cast<float>(pieces.size() - 1);
        for (Part* sprinkle : anim::named(pieces, kSprinkle)) {
            sprinkle->restart();
            Entrance entrance = kSliceOn;
            entrance.scale = {0.85f, 0.85f};
            entrance.wait = kSliceOn.stagger * slices;
            anim::enter({sprinkle}, entrance);
        }
    };
}

void dropMustard(Station& plate) {
    kLandingSquash(plate);
    anim::enter(anim::named(plate.parts(kMustardLayer), kMustardDrop),
                {.from = {0, 30}, .seconds = 0.05f, .wait = 0.1f, .stagger = 0.03f});
}

Hook rockOutOfOven(int layer) {
    return [layer](Station& plate) {
        const float wait = 0.1f * static_cast<float>(plate.getIndex());
        // The front plate squashes on the frame its food springs up; a squash put off by no time would start a frame
        // late.
        if (wait > 0) {
            plate.run(sequence(delay(wait), call([&plate] { kLandingSquash(plate); })));
        } else {
            kLandingSquash(plate);
        }
        for (Part* food : plate.parts(layer)) {
            food->restart();
            const float own = food->style().scale;
            food->setScale(0);
            food->run(sequence(delay(wait), together(scaleTo(0.08f, own), jumpBy(0.2f, {}, 20),
                                                     sequence(rotateTo(0.07f, -20), rotateTo(0.03f, 0),
                                                              rotateTo(0.02f, 20), delay(0.06f), rotateTo(0.02f, 0)))));
        }
    };
}

const PartRows kGrillParts{
    {"T25_Grill2.png", {.tag = kTagRaw}},
    {"T25_Grill3.png", {.tag = kTagCooked}},
    {"T25_Grill4.png", {.tag = kTagBurnt}},
};

// A grill that the kitchen has burns from the start: its fire rises under the food, and its coals flicker between a
// bright and a dim glow that each grill draws once, so that no two keep the same light. They brighten first. The flare
// over them while bread grills holds twenty flames.
void dressGrill(Station& grill) {
    constexpr float kFlickerSeconds = 0.2f;
    constexpr int kFlareFlames = 20;
    grill.addEmitter("RE_KQ2_T25GrillFire.plist", {.at = {60, 30}, .z = 0, .scale = 0.6f, .running = true});
    Part& glow = grill.addPart("T25_GrillGlow.png", {.z = 0, .name = kGlow, .idles = true});
    decor::flickerAtRandomPace(
        glow,
        {.dim = {60, 70}, .bright = {230, 240}, .seconds = {kFlickerSeconds, kFlickerSeconds}, .brightFirst = true});
    grill.addEmitter("RE_KQ2_T25GrillFire.plist", {.tag = kGrillFire, .at = {64, 34}, .z = 0, .scale = 0.6f})
        .setTotalParticles(kFlareFlames);
    grill.addSteamAndSmoke({60, 44}, 0.8f);
}

namespace {

// Bread on the bars wobbles, to a size it draws once and back, a tenth of a second each way.
void wobble(Part& bread) {
    bread.run(forever(scaleTo(0.1f, lookFloat(0.98f, 0.99f)), scaleTo(0.1f, 1)));
}

}  // namespace

// The raw bread lands turning flat on the bars, and from three tenths of the time it grills: the raw look fades over
// six tenths and the grilled one comes in over half, both wobbling. The grill's own fire flares up from 0.07 of the
// time until the bread is done.
void grillBread(Station& grill, float seconds) {
    anim::brownOver(grill, seconds, {.rawFrom = 0.3f, .rawFor = 0.6f, .cookedFrom = 0.3f, .cookedFor = 0.5f});
    for (Part* raw : grill.parts(kTagRaw)) {
        raw->setRotation(-40);
        raw->run(rotateTo(seconds * 0.05f, 0));
    }
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* bread : grill.parts(tag)) wobble(*bread);
    }
    anim::emitFrom(grill, kGrillFire, seconds * 0.07f);
}

void charBread(Station& grill, float seconds) {
    anim::scorchHalf(grill, seconds);
    for (Part* burnt : grill.parts(kTagBurnt)) wobble(*burnt);
}

void putOutGrill(Station& grill) {
    grill.stopEmitter(kGrillFire);
}

void dressMustard(Station& mustard) {
    decor::simmer(mustard, "T25_MustardSauce%d.png", 16, 0.1f);
}

const PartRows kCornDogPlateParts{
    {"T25_CornDogPlate2.png", {.tag = kCornDogLayer}},
    {"T25_CornDogPlate3.png", {.tag = kDipLayer}},
};

const PartRows kSausagePlateParts{
    {"T25_SausagePlate2.png", {.tag = kSausageLayer}},
};

void dressOven(Station& oven) {
    oven.addPart("T25_Oven3.png", {.opacity = 0, .name = kGlow});
    oven.addPart("T25_Oven4.png", {.tag = kTagRaw, .hidden = true, .name = kCornDogs});
    oven.addPart("T25_Oven5.png", {.tag = kTagCooked, .hidden = true, .name = kCornDogs});
    oven.addPart("T25_Oven6.png", {.tag = kTagRaw, .hidden = true, .name = kSausages});
    oven.addPart("T25_Oven7.png", {.tag = kTagCooked, .hidden = true, .name = kSausages});
    oven.addPart("T25_Oven2.png", {.hidden = true, .name = kDoor});
    oven.addEmitter(kSteamFile, {.tag = kTagSteam, .at = {112, 30}, .z = 4, .scale = 0.7f});
}

// The door shuts on the raw food, which stays in the window while its baked look comes over it from two tenths of the
// time to eight; steam escapes from under the door and its window flickers, bright and dim at a pace of its own each
// time, while it bakes.
void bake(Station& oven, float seconds) {
    playSound(kDoorSound);
    anim::brownOver(oven, seconds, {.rawFrom = 1, .rawFor = 0, .cookedFrom = 0.2f, .cookedFor = 0.6f});
    oven.part(kDoor).setVisible(true);
    oven.startEmitter(kTagSteam);
    for (Part* glow : oven.parts(kGlow)) {
        glow->restart();
        glow->setOpacity(0);
        const Action bright = fadeTo(lookFloat(0.15f, 0.2f), lookInt(250, 255));
        const Action dim = fadeTo(lookFloat(0.15f, 0.2f), lookInt(150, 170));
        glow->run(forever(bright, dim));
    }
}

void bakes(Station& oven, const char* food) {
    for (Part* part : oven.parts()) {
        if (!part->name().empty() && part->name() != food && (part->tag() == kTagRaw || part->tag() == kTagCooked)) {
            part->setVisible(false);
        }
    }
}

void restOven(Station& oven) {
    playSound(kDoorSound);
    oven.stopEmitter(kTagSteam);
    oven.part(kDoor).setVisible(false);
    for (Part* glow : oven.parts(kGlow)) {
        glow->rest();
        glow->setOpacity(0);
    }
    anim::restMachine(oven);
}

}  // namespace r25
