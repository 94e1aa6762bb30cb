#include "restaurants/r15/t15_looks.h"

#include <string_view>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "level/screens/chosen_boosters.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/wallet.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace r15 {

namespace {

// The pan's steam, which a reset leaves alone.
enum Effect : int { kSimmering = 1210 };
static_assert(clearOfFoundationTags({kSimmering}));

constexpr int kGrillZ = 5;
constexpr Vec2 kGrillAt{430, 236};
constexpr const char* kLid = "Lid";
constexpr const char* kOpenLid = "OpenLid";
constexpr const char* kSpoon = "Spoon";
constexpr const char* kRawKetchup = "RawKetchup";
constexpr const char* kCookedKetchup = "CookedKetchup";
constexpr const char* kOnionBase = "Base";
constexpr const char* kWholeKiwi = "WholeKiwi";
constexpr const char* kPulp = "Pulp";
constexpr const char* kCutKiwi = "Kiwi";
constexpr const char* kWhirl = "Whirl";
constexpr const char* kJuice = "Juice";
constexpr const char* kCheeseMelt = "CheeseMelt";
constexpr const char* kTopping = "Topping";

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T15_BG.png", kScreenCenter);
    kitchen.addScenery("T15_Base1.png", kScreenCenter, 1);
    kitchen.addScenery("T15_Base2.png", kScreenCenter, 2);
    // On the two ends of the counter that only wide screens show, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T15_TaiyakiRack.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T15_TeaTray.png", {}, 2), false, 118);
    for (const Vec2 at : {Vec2{24, 480}, Vec2{1112, 480}}) {
        decor::sway(kitchen.addBackdrop("T15_Lantern.png", at, 2), 4, 2.2f);
    }
    // The blossoming trees stand whole beside the screen's middle, where a wide screen shows them.
    MSSprite& left = kitchen.addBackdrop("T15_Blossom.png", {}, 1);
    const float bottom = 520 - left.size().height / 2;
    decor::sway(decor::besideTheScreen(left, true, bottom), 2, 3);
    decor::sway(decor::besideTheScreen(decor::mirrored(kitchen.addBackdrop("T15_Blossom.png", {}, 1)), false, bottom),
                2, 3.4f);
}

const PartRows kJuicerParts{
    {"T15_Juice_MachinePulp1.png", {.hidden = true, .name = kPulp}},
    {"T15_Juice_MachineCut%d.png", 1, 6, {.hidden = true, .name = kCutKiwi}},
    {"T15_Juice_MachineJuice1.png", {.hidden = true, .name = kJuice}},
    {"T15_Juice_MachineWhirl1.png", {.hidden = true, .name = kWhirl}},
    {"T15_Juice_Machine4.png"},
};

// Where the whole kiwis come to lie in the jug, and where each starts its drop: above it and to the left, so that it
// slants in towards the middle.
constexpr Vec2 kKiwisInTheJug{61, 95};
constexpr Vec2 kKiwiDrop{-23, 84};
constexpr int kWholeKiwis = 5;

// The jug stands empty until its first run; the whole kiwis that drop in stay there between runs.
void dressJuicer(Station& juicer) {
    for (int kiwi = 0; kiwi < kWholeKiwis; ++kiwi) {
        juicer
            .addPart("T15_Juice_MachineKiwi.png", {.at = kKiwisInTheJug, .byAnchor = true, .z = 2, .name = kWholeKiwi})
            .setVisible(false);
    }
}

// A long run, from half a second in, squeezes the press as many times as it has room for, 0.14 s each.
int squeezes(float seconds, float each) {
    return seconds > 1 ? static_cast<int>(seconds / each - 2) : 0;
}

// Five whole kiwis drop into the jug from 84 points above and about 23 to the left, 0.18 s each and 0.06 s apart, each
// of a size of its own, and come to lie on one spot; from 0.18 s the cut kiwis tumble in it, darting about every 0.09
// s, and melt into the juice from a fifth of the run over three fifths of it, while the juice comes clear and the press
// squeezes: from half a second in it shrinks to 0.97 of its size and back, 0.07 s each way.
void pressKiwi(Station& juicer, float seconds) {
    float wait = 0;
    for (Part* whole : juicer.parts(kWholeKiwi)) {
        whole->rest();
        whole->setVisible(false);
        whole->setScale(lookFloat(0.75f, 1));
        const Vec2 home = whole->position();
        whole->setPosition(home + kKiwiDrop + Vec2{lookFloat(-2.5f, 2.5f), 0});
        whole->run(sequence(delay(wait), show(), moveTo(0.18f, home)));
        wait += 0.06f;
    }
    // The pulp churns in the jug from the start and clears over the second half; the blades whirl from half a second
    // in until eight tenths of the way; the juice shows from half a second in and comes clear from four tenths of the
    // way to the end. All turn their frames from half a second in, 0.05 s each.
    const auto churn = [](Part& part, const char* frames, int last) {
        part.restart();
        part.setFrame(getSpriteFrame(format(frames, 1)));
        part.run(sequence(delay(0.5f), callWith([frames, last](Node& node) {
                              decor::loopFrames(static_cast<Sprite&>(node), frames, 1, last, 0.05f);
                          })));
    };
    const auto showsLate = [](Part& part) {
        part.setVisible(false);
        part.run(sequence(delay(0.5f), show()));
    };
    Part& pulp = juicer.part(kPulp);
    churn(pulp, "T15_Juice_MachinePulp%d.png", 11);
    pulp.run(sequence(delay(seconds / 2), fadeOut(seconds / 2)));
    Part& whirl = juicer.part(kWhirl);
    churn(whirl, "T15_Juice_MachineWhirl%d.png", 13);
    showsLate(whirl);
    whirl.run(sequence(delay(0.4f * seconds), fadeOut(0.4f * seconds)));
    Part& juice = juicer.part(kJuice);
    churn(juice, "T15_Juice_MachineJuice%d.png", 11);
    showsLate(juice);
    juice.setOpacity(0);
    juice.run(sequence(delay(0.4f * seconds), fadeIn(0.6f * seconds)));
    // Each cut kiwi, of a size of its own, shows 0.06 s after the one before from 0.18 s.
    float cutWait = 0.18f;
    for (Part* kiwi : juicer.parts(kCutKiwi)) {
        kiwi->setVisible(false);
        kiwi->setScale(lookFloat(0.65f, 1));
        kiwi->run(sequence(delay(cutWait), show()));
        cutWait += 0.06f;
        decor::every(
            *kiwi, 0,
            [home = kiwi->position()] {
                return moveTo(0.09f, home + Vec2{lookFloat(-8, 5), lookFloat(-9, 9)});
            },
            0.09f);
        kiwi->run(sequence(delay(seconds * 0.2f), fadeOut(seconds * 0.6f)));
    }
    if (const int times = squeezes(seconds, 0.2f); times > 0) {
        const float own = juicer.slot().scale;
        juicer.run(sequence(delay(0.5f), repeat(sequence(scaleTo(0.07f, 0.97f * own), scaleTo(0.07f, own)), times)));
    }
}

// The press stands still and its jug clears when a run ends, but the whole kiwis stay where and as big as they came to
// lie, until the next run drops them in again.
void restJuicer(Station& juicer) {
    for (Part* part : juicer.parts()) {
        if (part->name() != kWholeKiwi) part->rest();
    }
    anim::standStill(juicer);
}

Hook rockOnto(int layer, float turn, float seconds) {
    return [=](Station& plate) {
        TapEffect(&plate);
        const float step = seconds / 3;
        for (Part* topping : plate.parts(layer)) {
            topping->restart();
            const float own = topping->style().scale;
            topping->setScale(0);
            topping->run(together(sequence(rotateTo(step, -turn), rotateTo(step, turn), rotateTo(step, 0)),
                                  jumpBy(seconds, {}, 40), scaleTo(seconds, own).eased(Ease::BackOut)));
        }
    };
}

// A full glass squashes, and the straw, the kiwi slice and the ice cube drop onto it from 40 points above, from a
// tenth of a second later, 0.03 s apart.
void garnishGlass(Station& glass) {
    TapEffect(&glass);
    anim::enter(glass.parts(kTopping), {.from = {0, 40}, .seconds = 0.12f, .wait = 0.1f, .stagger = 0.03f});
}

const PartRows kGlassParts{
    {"T15_Juice_Glass2.png", {.tag = kJuiceLayer, .anchor = {0.5, 0.1}}},
    {"T15_Juice_GlassStraw.png", {.tag = kJuiceLayer, .name = kTopping}},
    {"T15_Juice_GlassSlice.png", {.tag = kJuiceLayer, .name = kTopping}},
    {"T15_Juice_GlassIce.png", {.tag = kJuiceLayer, .name = kTopping}},
};

const PartRows kFruitPlateParts{
    {"T15_Fruits_Plate2.png", {.tag = kJellyLayer, .anchor = {0.4, 0.5}}},
    {"T15_Fruits_PlatePine%d.png", 1, 5, {.tag = kPineappleLayer, .anchor = {0.75, 0.45}}},
    {"T15_Fruits_Plate4.png", {.tag = kGrapesLayer, .anchor = {0.6, 0.15}}},
};

const PartRows kMouldParts{
    {"T15_Taiyaki_Maker2.png", {.tag = kTagRaw}},
    {"T15_Taiyaki_Maker3.png", {.tag = kTagCooked}},
    {"T15_Taiyaki_Maker4.png", {.tag = kTagBurnt}},
};

constexpr float kBakingSteam = 0.95f;
constexpr float kBakedSteam = 0.7f;
// The lid stands open while the mould waits; it swings shut a moment after the batter goes in and opens a moment after
// the fish is done.
constexpr float kLidSwing = 0.15f;
constexpr float kLidLift = 0.1f;

void dressMould(Station& mould) {
    mould.addSteamAndSmoke({66, 48}, kBakingSteam);
    mould.addPart("T15_Taiyaki_Maker5.png", {.z = 6, .hidden = true, .name = kLid});
    mould.addPart("T15_Taiyaki_Maker6.png", {.z = 7, .name = kOpenLid});
}

// The batter pops in, the lid comes down on it after 0.15 s, and the mould gives a squash and then rocks on its stand
// as many times as the time leaves room for; as the fish is done it gives a bigger squash, if it can burn.
void bakeTaiyaki(Station& mould, float seconds) {
    mould.child<ParticleSystem>(kTagSteam)->setScale(kBakingSteam);
    anim::play(mould.parts(kTagRaw), together(scaleTo(0.1f, 1), fadeOut(seconds)));
    for (Part* cooked : mould.parts(kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->setScale(0);
        cooked->run(together(scaleTo(0.1f, 1), fadeIn(seconds)));
    }
    for (Part* raw : mould.parts(kTagRaw)) raw->setScale(0);
    mould.part(kLid).run(sequence(delay(kLidSwing), show()));
    mould.part(kOpenLid).run(sequence(delay(kLidSwing), hide()));
    anim::standStill(mould);
    TapEffect(&mould);
    if (seconds <= 1) return;
    const float s = mould.slot().scale;
    const auto to = [s](float x, float y) { return scaleTo(0.1f, x * s, y * s); };
    mould.run(sequence(delay(0.28f),
                       repeat(sequence(to(1, 1), to(1.02f, 0.98f), to(0.98f, 1.02f)), squeezes(seconds, 0.3f)),
                       to(1, 1)));
    // Food that cannot burn is simply done: the mould stands still at its size, with no squash.
    if (mould.kitchen().canBurn() && !isBoosterEnable(kBoosterNoBurn)) {
        mould.run(sequence(delay(seconds), to(1.15f, 0.85f), to(0.85f, 1.15f), to(1, 1)));
    }
}

void scorchOnion(Station& slot, float seconds) {
    anim::hide(slot.parts(kTagRaw));
    for (Part* cooked : slot.parts(kTagCooked)) {
        cooked->setVisible(true);
        cooked->setOpacity(255);
    }
    anim::scorchPieces(slot.parts(kTagCooked), slot.parts(kTagBurnt), seconds, 0.7f);
}

// The lid lifts off the baked fish, which steams on more gently until it is taken or burns.
void liftMouldLid(Station& mould) {
    mould.child<ParticleSystem>(kTagSteam)->setScale(kBakedSteam);
    mould.part(kLid).run(sequence(delay(kLidLift), hide()));
    mould.part(kOpenLid).run(sequence(delay(kLidLift), show()));
}

void openMould(Station& mould) {
    mould.part(kLid).rest();
    mould.part(kOpenLid).rest();
    anim::standStill(mould);
}

// The curry simmers in sixteen frames, and a bubble on it, clear of the ladle, trembles from the start and every
// 0.2 s after to a new place up to a point from its own.
void simmerCurry(Station& pot) {
    decor::simmer(pot, "T15_CurrySimmer%d.png", 16, 0.08f);
    Part& bubble =
        pot.addPart("CmnFryBubble6.png",
                    {.at = {31, 37}, .byAnchor = true, .z = 2, .scale = 0.5f, .name = "Bubble", .idles = true});
    bubble.setColor({240, 170, 60, 255});
    decor::every(
        bubble, 0,
        [home = bubble.position()] {
            return moveTo(0.2f, home + Vec2{lookFloat(-1, 1), lookFloat(-1, 1)});
        },
        0.2f);
}

// The golden fish, a bowl of curry beside it, the cheese melted on the fish and the chilly last.
void meltCheese(Station& plate) {
    Part& melt = plate.part(kCheeseMelt);
    melt.restart();
    melt.setOpacity(0);
    melt.run(sequence(delay(0.2f), fadeIn(0.1f)));
    plate.group().landed(plate);
}

const PartRows kTaiyakiPlateParts{
    {"T15_Taiyaki_Plate2.png", {.tag = kTaiyakiLayer, .anchor = {0.25, 0.5}}},
    {"T15_Taiyaki_Plate3.png", {.tag = kCurryLayer, .anchor = {0.75, 0.5}}},
    {"T15_Taiyaki_PlateCheeseMelt.png", {.tag = kCheeseLayer, .name = kCheeseMelt}},
    {"T15_Taiyaki_PlateCheese%d.png", 1, 2, {.tag = kCheeseLayer}},
    {"T15_Taiyaki_Plate5.png", {.tag = kChillyLayer, .anchor = {0.5, 0.2}}},
};

// The grill, and the slate beside it where the onion plates stand.
void addGrill(Kitchen& kitchen) {
    kitchen.addScenery("T15_BaseSlate.png", {592, 248}, 2);
    for (int piece = 1; piece <= 5; ++piece) {
        kitchen.addScenery(format("T15_Onion_Grill%d.png", piece), kGrillAt, kGrillZ);
        if (piece != 2) continue;
        // The bed glows from the start, every 0.25 s fading to a new glow over 0.25 s.
        decor::every(
            kitchen.addScenery("T15_Onion_Grill2_1.png", kGrillAt, kGrillZ), 0,
            [] { return fadeTo(0.25f, lookInt(60, 255)); }, 0.25f);
        // Flames and embers rise from the glowing bed, seen only within it.
        Clip& bed = decor::window(kitchen.playLayer(), "T15_Onion_Grill2_1.png", kGrillAt, kGrillZ);
        for (const char* file : {"T15_ParticleGrill1.plist", "T15_ParticleGrill2.plist"}) {
            decor::addParticles(bed, file, {16, -7}, 4).setRotation(10);
        }
    }
}

// Six onions lie in a bay, the back one first, each raw one with its grilled look over it; the burnt bunch is one.
const PartRows kGrillParts{
    {"T15_Onion_GrillerRaw1.png", {.tag = kTagRaw}},    {"T15_Onion_GrillerReady1.png", {.tag = kTagCooked}},
    {"T15_Onion_GrillerRaw2.png", {.tag = kTagRaw}},    {"T15_Onion_GrillerReady2.png", {.tag = kTagCooked}},
    {"T15_Onion_GrillerRaw3.png", {.tag = kTagRaw}},    {"T15_Onion_GrillerReady3.png", {.tag = kTagCooked}},
    {"T15_Onion_GrillerRaw4.png", {.tag = kTagRaw}},    {"T15_Onion_GrillerReady4.png", {.tag = kTagCooked}},
    {"T15_Onion_GrillerRaw5.png", {.tag = kTagRaw}},    {"T15_Onion_GrillerReady5.png", {.tag = kTagCooked}},
    {"T15_Onion_GrillerRaw6.png", {.tag = kTagRaw}},    {"T15_Onion_GrillerReady6.png", {.tag = kTagCooked}},
    {"T15_Onion_GrillerItem4.png", {.tag = kTagBurnt}},
};

// A bay that the grill's level does not reach yet keeps its lid on.
void dressGrillSlot(Station& slot) {
    if (slot.isLocked()) {
        slot.kitchen().addScenery(format("T15_Onion_Grill%d_1.png", 3 + slot.getIndex()), kGrillAt, kGrillZ);
    }
    slot.addSteamAndSmoke(slot.center() - Vec2{0, 10});
}

// Each onion drops on the bars from 20 points above, straightening from 25 degrees, the second 0.02 s after the first,
// its grilled look with it, and flickers in the heat as it browns: from the start and every 0.2 s after, a little wider
// or narrower.
void grillOnion(Station& slot, float seconds) {
    constexpr float kStagger = 0.02f;
    anim::brown(slot, seconds);
    for (int tag : {kTagRaw, kTagCooked}) {
        float wait = 0;
        for (Part* onion : slot.parts(tag)) {
            const Vec2 home = onion->position();
            onion->setPosition(home + Vec2{0, 20});
            onion->setRotation(25);
            const Action drop = together(rotateTo(0.1f, 0), moveTo(0.1f, home));
            if (wait > 0) {
                onion->setVisible(false);
                onion->run(sequence(delay(wait), show(), drop));
            } else {
                onion->run(drop);
            }
            decor::every(
                *onion, 0, [] { return scaleTo(0.2f, lookFloat(0.99f, 1.05f), 1); }, 0.2f);
            wait += kStagger;
        }
    }
}

const PartRows kOnionBoxParts{
    {"T15_Onion_Raw2.png", {.name = kStaysPut}},
    {"T15_Onion_Raw%d.png", 3, 5},
};

// The onion lies across the plate, ketchup runs along it and the avocado sits at its end.
const PartRows kOnionPlateParts{
    {"T15_Onion_PlateLeaf.png", {.tag = kOnionLayer, .name = kOnionBase}},
    {"T15_Onion_Piece%d.png", 1, 5, {.tag = kOnionLayer}},
    {"T15_Onion_PlateLemon.png", {.tag = kOnionLayer, .name = kOnionBase}},
    {"T15_Onion_Plate3.png", {.tag = kKetchupLayer, .anchor = {0.78, 0.45}}},
    {"T15_Onion_Plate4.png", {.tag = kAvocadoLayer, .anchor = {0.5, 0.25}}},
};

// The leaf and the lemon swell into place in 0.12 s. Each onion drops onto the plate from 55 points up, turned up to 30
// degrees either way, a tenth of a second after the tap and up to 0.12 s more, and comes down straight in 0.14 s; the
// plate squashes. Onto the back plate it drops from only 10 points up, or it would rise into the ledge where the
// customers stand.
void dropOnions(Station& plate) {
    constexpr int kBackPlate = 2;
    const float drop = plate.getIndex() == kBackPlate ? 10 : 55;
    TapEffect(&plate);
    for (Part* onion : plate.parts(kOnionLayer)) {
        const Vec2 home = onion->style().at;
        onion->restart();
        if (std::string_view(onion->style().name) == kOnionBase) {
            onion->setVisible(true);
            onion->setScale(0);
            onion->run(scaleTo(0.12f, 1));
            continue;
        }
        onion->setVisible(false);
        onion->setPosition(home + Vec2{0, drop});
        onion->setRotation(static_cast<float>(lookInt(-30, 30)));
        onion->run(
            sequence(delay(0.1f + lookFloat(0, 0.12f)), show(), together(moveTo(0.14f, home), rotateTo(0.14f, 0))));
    }
}

const PartRows kKetchupPanParts{
    // The pan stands empty until it is set going; the sauces bubble in it all the while, unseen.
    {"T15_Onion_KetchupRaw1.png", {.hidden = true, .name = kRawKetchup, .idles = true}},
    {"T15_Onion_KetchupCooked1.png", {.hidden = true, .name = kCookedKetchup, .idles = true}},
    {"T15_Onion_KetchupPan3.png", {.z = 3}},
    // The spoon is put away until the pan is set going, as it is after each batch.
    {"T15_Onion_KetchupPan4.png",
     {.at = {92, 60}, .anchor = {0.2, 0.1}, .byAnchor = true, .z = 2, .hidden = true, .name = kSpoon}},
};

// The chopped tomato and the ketchup bubble from the start, 0.05 s a frame, whether they show or not.
void dressKetchupPan(Station& pan) {
    pan.addEmitter(kSteamFile, {.tag = kSimmering, .at = {70, 60}, .z = 4, .scale = 0.88f});
    decor::loopFrames(pan.part(kRawKetchup), "T15_Onion_KetchupRaw%d.png", 1, 21, 0.05f);
    decor::loopFrames(pan.part(kCookedKetchup), "T15_Onion_KetchupCooked%d.png", 1, 11, 0.05f);
}

// The chopped tomato and the ketchup both spring up in the pan in a tenth of a second, bubbling on as they were; the
// ketchup comes in over the whole time and the tomato is gone over its second half. The spoon pops in after 0.1 s and
// stirs, from the start and every 0.2 s after a nudge of up to 2 points and 2 degrees; a run of a second or more
// bubbles pink, one more every 0.1 s until half a second before the end.
void stirKetchup(Station& pan, float seconds) {
    const auto springUp = [](Part& sauce) {
        sauce.restart();
        sauce.setScale(0);
        sauce.run(scaleTo(0.1f, 1));
    };
    Part& raw = pan.part(kRawKetchup);
    springUp(raw);
    raw.run(sequence(delay(seconds / 2), fadeOut(seconds / 2)));
    Part& cooked = pan.part(kCookedKetchup);
    springUp(cooked);
    cooked.setOpacity(0);
    cooked.run(fadeIn(seconds));
    pan.startEmitter(kSimmering);
    anim::splash(pan, seconds,
                 {.from = {30, 36},
                  .span = {74, 22},
                  .tint = {239, 157, 158, 255},
                  .every = 0.1f,
                  .stopBefore = 0.5f,
                  .frame = 0.05f,
                  .z = 2});
    TapEffect(&pan);
    Part& spoon = pan.part(kSpoon);
    spoon.restart();
    spoon.setScale(0);
    spoon.run(sequence(delay(0.1f), scaleTo(0, 1)));
    decor::every(
        spoon, 0,
        [home = spoon.position(), turn = spoon.rotation()] {
            return together(moveTo(0.2f, home + Vec2{lookFloat(-2, 2), lookFloat(-2, 2)}),
                            rotateTo(0.2f, turn + lookFloat(-2, 2)));
        },
        0.2f);
}

// The spoon is put away and the pan left empty, until the next batch.
void restKetchup(Station& pan) {
    pan.stopEmitter(kSimmering);
    anim::restMachine(pan);
    pan.part(kSpoon).setVisible(false);
}

}  // namespace r15
