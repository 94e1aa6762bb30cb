#include "restaurants/r15/t15_looks.h"

#include "engine/core/format.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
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
constexpr const char* kSpoon = "Spoon";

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
    {"T15_Juice_Machine2.png", {.name = "Kiwi"}},
    {"T15_Juice_Machine3.png", {.hidden = true, .name = "Juice", .fills = true}},
    {"T15_Juice_Machine4.png"},
};

// The kiwis shake in the hopper and the jug fills while the press hums.
void pressKiwi(Station& juicer, float seconds) {
    juicer.part("Kiwi").run(anim::vibrate(0.03f));
    anim::rise(juicer.parts("Juice"), seconds * 0.8f, seconds * 0.1f);
    if (seconds > 1) juicer.run(forever(scaleTo(0.07f, 0.97f), scaleTo(0.07f, 1)));
}

const PartRows kGlassParts{
    {"T15_Juice_Glass2.png", {.tag = kJuiceLayer, .anchor = {0.5, 0.1}}},
    {"T15_Juice_Glass3.png", {.tag = kJuiceLayer}},
};

const PartRows kFruitPlateParts{
    {"T15_Fruits_Plate2.png", {.tag = kJellyLayer, .anchor = {0.4, 0.5}}},
    {"T15_Fruits_Plate3.png", {.tag = kPineappleLayer, .anchor = {0.75, 0.45}}},
    {"T15_Fruits_Plate4.png", {.tag = kGrapesLayer, .anchor = {0.6, 0.15}}},
};

const PartRows kMouldParts{
    {"T15_Taiyaki_Maker2.png", {.tag = kTagRaw}},
    {"T15_Taiyaki_Maker3.png", {.tag = kTagCooked}},
    {"T15_Taiyaki_Maker4.png", {.tag = kTagBurnt}},
};

void dressMould(Station& mould) {
    mould.addSteamAndSmoke({66, 48}, 0.95f);
    mould.addPart("T15_Taiyaki_Maker5.png", {.z = 6, .hidden = true, .name = kLid});
}

// The lid comes down on the batter, and the mould rocks on its stand until the fish is done.
void bakeTaiyaki(Station& mould, float seconds) {
    anim::brown(mould, seconds);
    mould.part(kLid).run(sequence(delay(0.15f), show()));
    if (seconds > 1) {
        const float scale = mould.slot().scale;
        mould.run(sequence(delay(0.28f), forever(scaleTo(0.1f, 1.02f * scale, 0.98f * scale),
                                                 scaleTo(0.1f, 0.98f * scale, 1.02f * scale), scaleTo(0.1f, scale))));
    }
}

void openMould(Station& mould) {
    mould.part(kLid).setVisible(false);
    anim::standStill(mould);
}

void simmerCurry(Station& pot) {
    decor::simmer(pot, "T15_CurrySimmer%d.png", 12, 0.08f);
}

// The golden fish, a bowl of curry beside it, the cheese melted on the fish and the chilly last.
const PartRows kTaiyakiPlateParts{
    {"T15_Taiyaki_Plate2.png", {.tag = kTaiyakiLayer, .anchor = {0.25, 0.5}}},
    {"T15_Taiyaki_Plate3.png", {.tag = kCurryLayer, .anchor = {0.75, 0.5}}},
    {"T15_Taiyaki_Plate4.png", {.tag = kCheeseLayer}},
    {"T15_Taiyaki_Plate5.png", {.tag = kChillyLayer, .anchor = {0.5, 0.2}}},
};

// The grill, and the slate beside it where the onion plates stand.
void addGrill(Kitchen& kitchen) {
    kitchen.addScenery("T15_BaseSlate.png", {592, 248}, 2);
    for (int piece = 1; piece <= 5; ++piece) {
        kitchen.addScenery(format("T15_Onion_Grill%d.png", piece), kGrillAt, kGrillZ);
        if (piece != 2) continue;
        decor::glimmer(kitchen.addScenery("T15_Onion_Grill2_1.png", kGrillAt, kGrillZ), 0.25f, 60);
        // Flames and embers rise from the glowing bed, seen only within it.
        Clip& bed = decor::window(kitchen.playLayer(), "T15_Onion_Grill2_1.png", kGrillAt, kGrillZ);
        for (const char* file : {"T15_ParticleGrill1.plist", "T15_ParticleGrill2.plist"}) {
            decor::addParticles(bed, file, {16, -7}, 4).setRotation(10);
        }
    }
}

const PartRows kGrillParts{
    {"T15_Onion_GrillerItem2.png", {.tag = kTagRaw}},
    {"T15_Onion_GrillerItem3.png", {.tag = kTagCooked}},
    {"T15_Onion_GrillerItem4.png", {.tag = kTagBurnt}},
};

// A bay that the grill's level does not reach yet keeps its lid on.
void dressGrillSlot(Station& slot) {
    if (slot.isLocked()) {
        slot.kitchen().addScenery(format("T15_Onion_Grill%d_1.png", 3 + slot.getIndex()), kGrillAt, kGrillZ);
    }
    slot.addSteamAndSmoke(slot.center() - Vec2{0, 10}, 0.9f);
}

void grillOnion(Station& slot, float seconds) {
    anim::brown(slot, seconds);
    for (int tag : {kTagRaw, kTagCooked}) {
        slot.part(tag).setRotation(25);
        slot.part(tag).run(rotateTo(0.1f, 0));
        decor::throb(slot.part(tag), 0.2f, 0.99f, 1.05f);
    }
}

const PartRows kOnionBoxParts{
    {"T15_Onion_Raw2.png", {.name = "NotJump"}},
    {"T15_Onion_Raw%d.png", 3, 5},
};

// The onion lies across the plate, ketchup runs along it and the avocado sits at its end.
const PartRows kOnionPlateParts{
    {"T15_Onion_Plate2.png", {.tag = kOnionLayer}},
    {"T15_Onion_Plate3.png", {.tag = kKetchupLayer, .anchor = {0.78, 0.45}}},
    {"T15_Onion_Plate4.png", {.tag = kAvocadoLayer, .anchor = {0.5, 0.25}}},
};

const PartRows kKetchupPanParts{
    {"T15_Onion_KetchupPan2.png", {.name = "Sauce"}},
    {"T15_Onion_KetchupPan3.png", {.z = 3}},
    {"T15_Onion_KetchupPan4.png", {.at = {92, 60}, .anchor = {0.2, 0.1}, .byAnchor = true, .z = 2, .name = kSpoon}},
};

void dressKetchupPan(Station& pan) {
    pan.addEmitter(kSteamFile, {.tag = kSimmering, .at = {70, 60}, .z = 4});
}

// The spoon goes round and the sauce bubbles while it thickens.
void stirKetchup(Station& pan, float) {
    pan.startEmitter(kSimmering);
    TapEffect(&pan);
    pan.part("Sauce").run(anim::sizzle(2));
    Part& spoon = pan.part(kSpoon);
    spoon.run(forever(moveBy(0.2f, {8, 3}), moveBy(0.2f, {-8, 3}), moveBy(0.2f, {-8, -3}), moveBy(0.2f, {8, -3})));
    decor::tremble(spoon, 0.2f, 6);
}

void restKetchup(Station& pan) {
    pan.stopEmitter(kSimmering);
    anim::restMachine(pan);
}

}  // namespace r15
