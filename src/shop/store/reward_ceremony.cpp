/*
 * Plays the ceremony in steps: init() dims the shop and throws the dish up, and the end of the
 * jump calls landed(), which shows the buttons and starts the lights and the prize. The buttons
 * only call back to the shop, which pays and then calls end(). The reward is held by reference, so
 * it has to outlive the ceremony.
 */
#include "shop/store/reward_ceremony.h"

#include "engine/fx/particles.h"
#include "shop/daily/seven_day_reward.h"
#include "shop/shop_parts.h"
#include "shop/store/shop_screen.h"
#include "state/sound.h"

using namespace engine;

namespace {

constexpr float kBeat = 0.35f;
constexpr int kDim = 200;  // the shop stays in sight behind the reward
constexpr float kSwing = 10;
constexpr float kSwingSeconds = 4;
// The rays and the rings sit a little off the centre, where they meet the dish's rim.
constexpr Vec2 kRaysPlace{567.6f, 323.19f};
constexpr Vec2 kRingsPlace{568.63f, 315.97f};
constexpr Color kClaimOutline{0, 97, 0};
constexpr Color kDoublingOutline{0, 74, 122};

// From the back to the front.
enum Order { kZGlow = 1, kZRays, kZHalo, kZDish, kZRing, kZPrize, kZButtons };

// Ends at opacity 0 and at the given scale, so whoever repeats it must set both anew.
Action swellAndFade(float scale) {
    return together(scaleTo(2, scale), fadeTo(2, 0));
}

}  // namespace

void RewardCeremony::init() {
    setY(HeightAdjust / 2);
    auto* dimmer = addDimmer(this);
    dimmer->setOpacity(0);
    dimmer->run(fadeTo(kBeat, kDim));

    playSound("LEVEL COMPLETE SPARKLE_COMMON.mp3");
    playSound("daily reward collect spk.mp3");
    dish_ = addUnseen("KQ_Shop_Free_Task_Claim2.png", kZDish);
    dish_->setY(-380);
    dish_->setScale(3);
    // No part of the jump lasts longer than one beat, so landed() follows 0.35 seconds after the
    // start.
    dish_->run(sequence(together(rotateBy(kBeat, 60), jumpTo(kBeat, kScreenCenter, 300).eased(Ease::CircleOut),
                                 fadeIn(0.1f), sequence(scaleTo(kBeat / 2, 1.2f), scaleTo(kBeat / 2, 1))),
                        call([this] { landed(); })));

    prize_ = addUnseen(reward_.picture, kZPrize);

    buttons_ = addChild(make<Node>(), kZButtons);
    buttons_->setVisible(false);
    constexpr Size kButton{264, 88};
    shop_.onTap(addButton(buttons_, phrase("Claim"), {423.78f, 99.34f}, {.size = kButton, .outline = kClaimOutline}),
                [this] { shop_.ClaimReward(1); }, {.delay = 0});
    // What this video pays is registered in the shop's init(), as ClaimReward(2).
    shop_.addVideoButton(buttons_, phrase("2X Reward"), {723.78f, 99.34f},
                         {.color = ButtonColor::Blue, .size = kButton, .fontSize = 34, .outline = kDoublingOutline},
                         kDoublingVideo);
}

MSSprite* RewardCeremony::addUnseen(std::string_view picture, int z, Vec2 place) {
    auto* part = createTPSprite(this, picture, place, z);
    part->setOpacity(0);
    return part;
}

void RewardCeremony::landed() {
    buttons_->setVisible(true);
    addChild(make<ParticleSystem>("KQ_ShopRewardClaimParticle.plist"), kZRays)->setPosition(kRaysPlace);
    dish_->run(sequence(delay(0.1f), scaleTo(kBeat, 1.15f), scaleTo(kBeat, 1)));
    // Runs beside the pulse above. The angles are absolute, so the first stroke also undoes the
    // turn of 60 left from the jump.
    dish_->run(sequence(delay(2 * kBeat), forever(rotateTo(kSwingSeconds, -kSwing), rotateTo(kSwingSeconds, kSwing))));
    // The amount stands whole as the prize starts to fade in.
    prize_->run(sequence(delay(kBeat), call([this] { addAmountTag(prize_, reward_.count, 54); }), fadeIn(0.1f)));

    addUnseen("KQ_Shop_Free_Task_Claim0.png", kZGlow)
        ->run(sequence(delay(kBeat), forever(fadeTo(2, 255), fadeTo(2, 50))));
    addUnseen("KQ_Shop_Free_Task_Claim1.png", kZRays, kRaysPlace)->run(fadeIn(0.1f));
    // A scaleTo of 0 seconds sets the scale at once. This faint ring grows from 1.2 to 6; the next
    // is at full opacity and stops at 1.8.
    addUnseen("KQ_Shop_Free_Task_Claim3.png", kZRing, kRingsPlace)
        ->run(sequence(fadeTo(0.1f, 80), scaleTo(0, 1.2f), swellAndFade(6)));
    addUnseen("KQ_Shop_Free_Task_Claim3.png", kZRing, kRingsPlace)
        ->run(sequence(delay(kBeat / 1.5f), fadeIn(0.1f), swellAndFade(1.8f)));
    // Each round first restores size and opacity, without which the halo would stay invisible
    // after its first fade.
    addUnseen("KQ_Shop_Free_Task_Claim4.png", kZHalo)
        ->run(sequence(delay(kBeat), forever(scaleTo(0, 0.85f), fadeTo(0, 255), swellAndFade(1.3f))));
}

void RewardCeremony::end() {
    prize_->setVisible(false);
    buttons_->setVisible(false);
    walk([](Node& part) {
        // Ends the endless loops, which would fight the fade, and drops a landing still to come if
        // the shop is closed during the jump.
        part.stopAllActions();
        part.run(sequence(delay(0.5f), fadeTo(0.2f, 0)));
    });
    // Started after the walk, so that stopAllActions cannot cancel it; 0.7 seconds covers the wait
    // of 0.5 and the fade of 0.2.
    run(sequence(delay(0.7f), removeSelf()));
}
