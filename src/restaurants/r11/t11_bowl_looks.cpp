// The oven, the bread bowls and their fillings.
#include "engine/core/format.h"
#include "engine/gfx/clip.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/r11/t11_looks.h"
#include "state/sound.h"
#include "widgets/kitchen_utils.h"

using namespace engine;

namespace r11 {

namespace {

// Children of the oven: each is this tag plus the index of its slot.
enum OvenPart : int { kDoors = 1022, kUpperLights = 1030, kLowerLights = 1040 };
static_assert(clearOfFoundationTags({kDoors, kUpperLights, kLowerLights}));

constexpr float kPopSeconds = kDoorShuts.seconds;
// A picture of a filling's station that lies fixed in it when the rest hop.
constexpr const char* kFixed = "Fixed";

MSSprite& ovenPart(const Station& slot, OvenPart part) {
    return *slot.parent()->child<MSSprite>(part + slot.getIndex());
}

void showDoor(const Station& slot, bool shut) {
    ovenPart(slot, kDoors).setPicture(format("T11_OvenDoor_%d.png", slot.getIndex() + (shut ? 1 : 4)));
    for (OvenPart lights : {kUpperLights, kLowerLights}) ovenPart(slot, lights).setVisible(shut);
}

// A gleam crosses the display now and then.
void addDisplay(Node& oven) {
    constexpr const char* kPicture = "T11_OvenBackDegree.png";
    constexpr Vec2 kGleamStart{-250, 0};
    MSSprite* display = createTPSprite(&oven, kPicture, {184, 294.5}, 9);
    auto* clip = display->add<Clip>(0.1f);
    clip->setPosition(display->size().center());
    clip->makeStencil<MSSprite>(kPicture);
    createTPSprite(clip, "T11_OvenGleam.png", kGleamStart)
        ->run(forever(moveTo(4, {display->size().width + 5, 0}), place(kGleamStart), delay(0.5f)));
}

// Up and down again, rocking to and fro, and springing back from another size.
Action tossing(float degrees, float seconds, float fromScale) {
    const float third = seconds / 3;
    const Action rock = sequence(rotateTo(third, -degrees), rotateTo(third, degrees), rotateTo(third, 0));
    const Action spring = sequence(scaleTo(0, fromScale), scaleTo(seconds, 1).eased(Ease::BackOut));
    return together(rock, jumpBy(seconds, {}, 30), spring);
}

void toss(const Parts& pieces, float degrees, float seconds, float fromScale) {
    float wait = 0;
    for (Part* piece : pieces) {
        if (piece->isActing()) continue;
        piece->run(sequence(delay(wait), tossing(degrees, seconds, fromScale)));
        wait += 0.03f;
    }
}

void addLoosePieces(Station& station, const char* pattern, int first, std::initializer_list<Vec2> pivots) {
    for (Vec2 pivot : pivots) station.addPart(format(pattern, first++), {.anchor = pivot, .name = "Loose"});
}

}  // namespace

Node& addOven(Kitchen& kitchen) {
    MSSprite& oven = kitchen.addScenery("T11_OvenBack.png", {192, 192}, 1);
    addDisplay(oven);
    return oven;
}

void dressOvenSlot(Station& slot) {
    const int index = slot.getIndex();
    const auto addToOven = [&](const char* pattern, int z) -> MSSprite& {
        return decor::overlay(*slot.parent(), format(pattern, index + 1), {}, z);
    };
    addToOven("T11_OvenLightDown%d.png", slot.slot().z - 1).setTag(kLowerLights + index);
    addToOven("T11_OvenLightSide%d.png", slot.slot().z - 1);
    MSSprite& upperLight = addToOven("T11_OvenLightUp%d.png", slot.slot().z + 1);
    upperLight.setTag(kUpperLights + index);
    decor::flicker(upperLight, 180, 1);
    addToOven("T11_OvenDoorLock_%d.png", 11 - index).setTag(kDoors + index);
    for (OvenPart lights : {kUpperLights, kLowerLights}) ovenPart(slot, lights).setVisible(false);

    slot.addPart("T11_OvenFoodRaw_501.png", {.tag = kTagRaw});
    slot.addPart("T11_OvenFoodReady_501.png", {.tag = kTagCooked});
    slot.addEmitter(kSteamFile, {.tag = kTagSteam, .at = slot.center() - Vec2{0, 10}, .z = 2});
    slot.addEmitter("T2_Burn.plist", {.tag = kTagSmoke, .at = slot.center() - Vec2{0, 20}, .z = 2});
}

void bakeBowl(Station& slot, float seconds) {
    slot.part(kTagRaw).setPicture(format("T11_OvenFoodRaw_%d.png", slot.getReceipe()));
    slot.part(kTagCooked).setPicture(format("T11_OvenFoodReady_%d.png", slot.getReceipe()));
    anim::brownOver(slot, seconds, {.rawFrom = 0, .rawFor = 1});
    anim::arrive({.scale = {0, 0}, .seconds = kPopSeconds})(slot);
    // An instant bake is over before the door would shut, and leaves it open.
    slot.run(after(kPopSeconds, [&slot] {
        if (slot.getIsBusy() && !slot.getIsItemReady()) showDoor(slot, true);
    }));
}

void finishBaking(Station& slot) {
    TapEffect(&slot);
    openDoor(slot);
}

void openDoor(Station& slot) {
    if (!slot.isLocked()) showDoor(slot, false);
}

void dressBreadBasket(Station& basket) {
    basket.addPart("T11_BreadRaw_2.png");
    addLoosePieces(basket, "T11_BreadRaw_%d.png", 3, {{0.7, 0.5}, {0.3, 0.6}, {0.4, 0.2}});
}

void tossLoaves(Station& basket) {
    // The loaves are tossed again only once the basket has stood still a moment after the last toss.
    constexpr int kTossAction = 8862;
    if (basket.isActing(kTossAction)) return;
    basket.run(delay(0.59f), kTossAction);
    toss(basket.parts("Loose"), 20, 0.5f, 1.3f);
}

void dressBowlPlate(Station& plate) {
    const auto addFilling = [&](const char* pattern, int last, int layer) {
        plate.addParts(pattern, 1, 1, {.tag = layer, .anchor = {0.5, 0.62}});
        plate.addParts(pattern, 2, last, {.tag = layer});
    };
    plate.addPart("T11_BreadBowl_Plate_2.png", {.tag = kBowlLayer});
    plate.addPart("T11_BreadBowl_Plate_Raw1.png", {.tag = kBowlLayer, .name = "Loaf"});
    plate.addPart("T11_BreadBowl_Plate_Raw1_1.png", {.tag = kBowlLayer, .name = "Lid"});
    plate.addPart("T11_BreadBowl_Plate_Raw2.png", {.tag = kBowlLayer});
    addFilling("T11_BreadBowl_Plate_Gravy%d.png", 14, kGravyLayer);
    addFilling("T11_BreadBowl_Plate_Beans%d.png", 9, kBeanLayer);
    addFilling("T11_BreadBowl_Plate_Pineapple%d.png", 3, kPineappleLayer);
    addFilling("T11_BreadBowl_Plate_Onion%d.png", 12, kOnionLayer);
}

// The plate squashes as the bowl lands on it. Once the bowl has grown, the top of the loaf comes whole and is lifted
// off, and only then does the hollow loaf show.
void hollowLoaf(Station& plate) {
    squash(plate);
    constexpr int kLidFrames = 7;
    constexpr float kLidFrame = 0.08f;
    const auto holdBack = [](Part& part) {
        part.rest();
        part.setVisible(false);
    };
    Part& lid = plate.part("Lid");
    holdBack(lid);
    lid.setPicture("T11_BreadBowl_Plate_Raw1_1.png");
    lid.run(sequence(delay(kPopSeconds), show(),
                     decor::frames("T11_BreadBowl_Plate_Raw1_%d.png", 1, kLidFrames, kLidFrame), hide()));
    Part& loaf = plate.part("Loaf");
    holdBack(loaf);
    loaf.run(sequence(delay(kPopSeconds + kLidFrames * kLidFrame), show()));
}

Hook settleFilling(int layer, const Settling& settling) {
    return [layer, settling](Station& plate) {
        squash(plate);
        const Parts pictures = plate.parts(layer);
        const auto picture = [&](int number) -> Part* {
            return number >= 1 && number <= std::ssize(pictures) ? pictures[number - 1] : nullptr;
        };
        if (Part* pool = picture(settling.wellsUp)) anim::fill(*pool, {0, 0}, kPopSeconds);
        for (int number : settling.lie) {
            if (Part* lying = picture(number)) lying->restart();
        }
    };
}

void dressGravyPot(Station& pot) {
    Part& soup = pot.addPart("T11_BreadGravy_3.png");
    decor::loopFrames(soup.addPart("T11_BreadGravy_5_1.png"), "T11_BreadGravy_5_%d.png", 1, 69, 0.06f);
    soup.addPart("T11_BreadGravy_5.png");
    addLoosePieces(pot, "T11_BreadGravy_%d.png", 2, {{0.2, 0.55}});
    addLoosePieces(pot, "T11_BreadGravy_%d.png", 4, {{0.45, 0.2}});
}

void dressPineappleBox(Station& box) {
    box.addPart("T11_BreadPineApple_2.png");
    box.addPart("T11_BreadPineApple_3.png", {.name = kFixed});
    addLoosePieces(box, "T11_BreadPineApple_%d.png", 4, {{0.8, 0.3}, {0.5, 0.2}, {0.27, 0.1}});
}

// Beans that hop on a bed of them, which stays with the two at the brim.
void dressBeanPot(Station& pot) {
    for (int number = 2; number <= 25; ++number) {
        const bool fixed = number == 2 || number == 20 || number == 23;
        pot.addPart(format("T11_BreadBean_%d.png", number), {.name = fixed ? kFixed : ""});
    }
}

Hook stir(float degrees, const anim::Hop& hop, std::vector<float> waits) {
    return [=](Station& station) {
        squash(station);
        float wait = hop.wait;
        std::size_t turn = 0;
        for (Part* piece : station.parts()) {
            if (piece->isActing() || piece->name() == kFixed) continue;
            const float start = turn < waits.size() ? waits[turn] : wait;
            const Action move =
                piece->name() == "Loose" ? tossing(degrees, 0.3f, 0.3f) : jumpBy(hop.seconds, {}, hop.height);
            piece->run(sequence(delay(start), move));
            wait = start + hop.stagger;
            ++turn;
        }
    };
}

}  // namespace r11
