/*
 * Records a won event level and then plays its closing scene. `init` settles the count, the star
 * and the save before it builds any node, so the result does not hang on the animations. The
 * badge, bulbs and confetti then run by themselves, while a star flies into the Continue button,
 * which is also set as the back button.
 */
#include "event_restaurant/level_complete.h"

#include "engine/fx/particles.h"
#include "engine/fx/rig.h"
#include "events/build_up/build_up_progress.h"
#include "level/screens/bulbs.h"
#include "level/screens/screen_parts.h"
#include "level/screens/shift_rewards.h"
#include "online/data_save.h"
#include "state/progress.h"
#include "state/sound.h"

using namespace engine;

namespace {

constexpr Vec2 kStarStart{568, 465};
constexpr Vec2 kContinueAt{568, 54};
constexpr int kConfettiKinds = 6;

}  // namespace

void BUE_LComplete::init() {
    countWonShift();
    // There is one save call, so the new total has to be set before it.
    setTruckTotalStar(kEventTruck, getTruckTotalStar(kEventTruck) + 1);
    DataSave::SaveTruckData(kEventTruck);

    addCelebration();
    auto* next =
        button(phrase("Continue"), kContinueAt,
               {.size = {241, 86}, .layout = ButtonLayout{.text = {0, -3}, .textBox = {150, 70}}, .outline = kFernEdge},
               [this] { leaveEventKitchen(this); });
    setBackButton(next);
    flyStarInto(*next);
    enter({{1, {next}}});
}

void BUE_LComplete::addCelebration() {
    auto* badge = content()->addChild(make<Rig>("AreaComplete.skel"), 1);
    badge->setPosition(565, 315);
    badge->setScale(0.61f);
    badge->setAnimation(1, "animation");
    badge->addAnimation(1, "Idle", true);
    auto* heading = label(phrase("Level Complete"), {565, 208},
                          {.font = kFontDisplay, .size = 48, .box = {330, 58}, .outline = {{150, 20, 62}, 3}, .z = 1});
    KQPopupJellyEffect(heading, 0.5f);

    for (const float x : {143.f, 860.f}) BulbAction(createBulbAt(content()), {x, 388 + HeightAdjust});
    run(after(0.2f, [this] {
        for (int kind = 1; kind <= kConfettiKinds; ++kind) {
            content()->add<ParticleSystem>(format("ComParticle%d.plist", kind))->setPosition(568, 640 + HeightAdjust);
        }
        playSound("LEVEL COMPLETE SPARKLE_COMMON.mp3");
    }));
}

void BUE_LComplete::flyStarInto(Node& button) {
    const auto land = [this, &button] {
        // A button that is already acting keeps its action, since two scalings at once would pull
        // against each other.
        if (!button.isActing()) button.run(sequence(scaleTo(0.08f, 0.92f), scaleTo(0.08f, 1)), kActionSettling);
        for (int burst = 0; burst < 2; ++burst) {
            content()->add<ParticleSystem>("BUE_T1_CmpltStarAddNEW.plist")->setPosition(kContinueAt);
        }
    };
    auto* star = picture("BUE_LevelCmpltStar.png", kStarStart, 2);
    star->setScale(0.3f);
    star->setVisible(false);
    // The spin has no end of its own. It goes when `removeSelf` takes the star away, 2.2 seconds
    // after the start: 1 of delay and 1.2 of flight.
    star->run(forever(rotateBy(0.2f, 360)));
    star->run(sequence(delay(1), show(),
                       together(bezierTo(1.2f, kStarStart, {844, 771}, kContinueAt),
                                sequence(scaleTo(0.4f, 0.7f), scaleTo(0.8f, 0.2f))),
                       call(land), removeSelf()));
}
