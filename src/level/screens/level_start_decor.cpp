/*
 * Picks one of three displays from global state: the event dish, the extra-shift plate or three
 * stars. addShiftDisplay decides, the helpers build, and the nodes it returns are left for the
 * caller to pop in. The hard-shift dressing is separate: it hangs on the panel, may join any of
 * the three displays and runs its own endless actions.
 */
#include "level/screens/level_start_decor.h"

#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "engine/gfx/animation.h"
#include "engine/scene/actions.h"
#include "level/screens/bulbs.h"
#include "level/screens/shift_rewards.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "widgets/decorations.h"
#include "widgets/labels.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

// The shift stars stand in an arch over the goals, the middle one raised and full size.
constexpr float kStarX = 338;
constexpr float kStarSpacing = 114;
constexpr float kSideStarY = 464;
constexpr float kMiddleStarY = 477;
constexpr float kSideStarScale = 0.85f;

void addKey(Node* star) {
    auto* back = createTPSprite(star, "LSLvlStarKeyBack.png", {15, 20}, 3);
    back->setScale(0.9f);
    auto* key = createTPSprite(back, "KQ2_LSKey_1.png", centerOf(back));
    key->setScale(0.9f);
    key->run(forever(wiggle(-10, 0.3f)));
    key->run(forever(animate(Animation::numbered("KQ2_LSKey_", 1, 10, 0.1f))));
}

// `shift` counts from 1.
MSSprite* addStar(Node* content, int shift) {
    const bool middle = shift == 2;
    const bool hard = IsHardLevelEnable && shift == kShiftsPerLevel;
    // Shifts 1, 2 and 3 stand at x 452, 566 and 680.
    auto* star =
        createTPSprite(content, hard ? "LSPopHardStar.png" : "LSLvlStarBackNw.png",
                       {kStarX + kStarSpacing * static_cast<float>(shift), middle ? kMiddleStarY : kSideStarY});
    star->setScale(middle ? 1 : kSideStarScale);
    // The hard star shakes and beats whether or not its shift is already won.
    if (hard) {
        // The beat ends on 0.85, equal to kSideStarScale, so a side star comes back to its resting
        // size; change the two together.
        const Action beat = sequence(scaleTo(0.1f, 0.87f), scaleTo(0.1f, 0.83f), scaleTo(0.1f, 0.85f));
        star->run(forever(wiggle(3, 0.1f, 3), delay(0.5f), repeat(beat, 3), delay(0.5f)));
    }
    // A won shift returns here, without diamonds or key. With one shift won, star 1 is filled and
    // stars 2 and 3 still show what they pay.
    if (shift <= getTruckSubLevel(RunningTruck, runningLocalLevel())) {
        createTPSprite(star, "LSLvlStarFront.png", centerOf(star), 5);
        return star;
    }

    auto* diamond = createTPSprite(star, "LSLvlStaDiamon.png", centerOf(star), 1);
    addDiamondGliter(diamond, {{12, 31}, {34, 17}, {21, 3}}, 0.7f);
    addLabel(star, std::to_string(diamondsForShift(shift)), centerOf(star, {15, -10}),
             {.size = 50, .box = {40, 40}, .outline = {{94, 88, 8}, 3}, .z = 2});
    if (shiftEarnsKey(shift)) addKey(star);
    return star;
}

void KQCreateHardPopup(Node* panel) {
    panel->addChild(make<ParticleSystem>("KQ_Level_HardParticle.plist"), -1)->setPosition(centerOf(panel));
    createSC9Sprite(panel, "Sc9LSPopHardBGGlow.png", centerOf(panel), Size{548, 638}, -1)
        ->run(forever(fadeTo(0.3f, 150), fadeTo(0.3f, 255)));
    createTPSprite(panel, "LSPopHardText.png", {470, 469}, 10)
        ->run(forever(together(wiggle(3, 1.f / 15, 3), scaleTo(0.6f, 1.1f), tintTo(0.6f, {255, 116, 117})),
                      together(scaleTo(0.6f, 1), tintTo(0.6f, kWhite)), delay(1)));

    struct Flake {
        Vec2 position;
        float scale;
    };
    float wait = 2;
    for (const Flake& flake : {Flake{{10, 410}, 1}, {{5, 217}, 0.8f}, {{463, 391}, 0.8f}, {{465, 155}, 0.6f}}) {
        auto* sprite = createTPSprite(panel, "LSPopHardFlakes.png", flake.position, 10);
        sprite->setScale(flake.scale);
        // The wait grows as the flakes are built, to 2.9, 3.8, 4.7 and 5.6 seconds, so they turn
        // out of step. The angle is drawn once per flake, which then repeats that same turn.
        sprite->run(forever(delay(wait += 0.9f), rotateBy(3, lookFloat(-20, 20))));
    }
}

// The plate is placed from the panel's corner but pops in on its own, on the content.
Node* KQCreateExtraShiftPopup(Node* content, Node* panel) {
    // Counts on the panel's position being its centre.
    const Vec2 corner = panel->position() - Vec2{panel->width(), panel->height()} / 2;
    auto* plate = createTPSprite(content, "LSPopExtraShiftStar.png", corner + Vec2{240.55f, 456.07f});
    addCoinGliter(plate, {{25, 74}, {223, 75}, {209, 24}, {28, 30}, {57, 59}, {125, 88}});
    return plate;
}

}  // namespace

// The event is tested before the extra shift, so it wins when both hold. The bulbs are not
// returned and so do not pop in with the dish.
std::vector<Node*> addShiftDisplay(Node* content, Node* panel) {
    if (IsHardLevelEnable) KQCreateHardPopup(panel);
    if (isEventTruck()) {
        for (const float x : {101.f, 843.f}) BulbAction(createBulbAt(content), {x, 332 + HeightAdjust});
        auto* dish = createTPSprite(content, "BUE_T1_SSFoodIMG.png", {563, 470}, 1);
        dish->setScale(0.78f);
        return {dish};
    }
    if (IsExtraShiftEnable) return {KQCreateExtraShiftPopup(content, panel)};
    return {addStar(content, 1), addStar(content, 2), addStar(content, 3)};
}
