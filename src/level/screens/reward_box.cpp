#include "level/screens/reward_box.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "level/referee/level_result.h"
#include "level/screens/screen_parts.h"
#include "level/screens/shift_rewards.h"
#include "state/level_state.h"
#include "widgets/game_actions.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

// The reward row's icons stand at these x of the box, by how many there are.
constexpr float kRowY = 90;
constexpr float kThreeRewardsX[] = {62, 211, 360};
constexpr float kTwoRewardsX[] = {137, 296};
// Each value stands right of and below its icon, drawn back along the row as far as a long one needs to end on the
// rim of the well that the row stands in, whose right edge is this x of the box; only its outline may lie on the rim.
constexpr Vec2 kValueOffset{20, -25};
constexpr float kWellRight = 409;
constexpr float kValueOutline = 2;
constexpr const char* kCoinStream = "coinStream";
// The doubled coins count up by two a tick, for at most this many coins; the rest arrive as the count ends.
constexpr int kCountedCoins = 400;
constexpr float kCountTick = 0.01f;
// The coin stream dries up this many coins before the count ends.
constexpr int kStreamLead = 10;
constexpr float kComboShowDelay = 0.1f;
// The combo's "+N" starts over the coin reward: up and left of it in a row of three, up and right in a row of two.
constexpr Vec2 kComboOffsetOfThree{-15, 45};
constexpr Vec2 kComboOffsetOfTwo{30, 40};
// The events' collectables stand in a row under the rewards, at these x by how many there are (at most one for each
// event that grants one), newest first, each with its count plate beside it.
constexpr float kCollectableRows[][4] = {{570}, {520, 630}, {480, 570, 660}, {420, 520, 620, 720}};
constexpr float kCollectableSpacing = 100;
constexpr float kCollectableY = 185;
constexpr Vec2 kPlateOffset{20, -5};
constexpr float kCollectablePopDelay = 0.2f;

}  // namespace

RewardBox::RewardBox() : box_(addScoreBox(this, phrase("Rewards"), 45, {115, 50})) {
    const LevelResult& result = LastLevelResult;
    const bool withKey = shiftEarnsKey(WhichSubLevel);
    const float* xs = withKey ? kThreeRewardsX : kTwoRewardsX;
    if (withKey) presentKey(addReward("LCIconKey.png", 1, *xs++).icon);
    diamonds_ = addReward("LCIconDiamond.png", diamondsForShift(WhichSubLevel), xs[0]);
    coins_ = addReward("LCIconCoin.png", result.earnCoin - result.comboCoin, xs[1]);
}

RewardBox::Reward RewardBox::addReward(const char* picture, int value, float x) {
    auto* icon = createTPSprite(box_, picture, {x, kRowY});
    auto* label =
        addLabel(box_, "", Vec2{x, kRowY} + kValueOffset,
                 {.size = 40, .box = {110, 40}, .color = kInk, .outline = {{253, 248, 255}, kValueOutline}, .z = 11});
    const Reward reward{icon, label};
    showValue(reward, value);
    return reward;
}

void RewardBox::showValue(const Reward& reward, int value) {
    reward.value->setText(std::to_string(value));
    const float x = reward.icon->x() + kValueOffset.x;
    const float halfText = reward.value->textSize().width / 2;
    reward.value->setPosition({std::min(x, kWellRight + kValueOutline - halfText), reward.icon->y() + kValueOffset.y});
}

// Where an icon of the box stands, also while the box is still popping in.
Vec2 RewardBox::placeOf(const Node* icon) const {
    return box_->position() - centerOf(box_) + icon->position();
}

void RewardBox::presentKey(MSSprite* slot) {
    auto* key = createTPSprite(this, "LCIconKey.png", {568, 284}, 20);
    auto* rays = createTPSprite(key, "Common_Rays.png", centerOf(key), -1);
    rays->setScale(0.35f);
    rays->setOpacity(200);
    rays->run(forever(rotateBy(2, 360)));

    key->setScale(0);
    key->run(sequence(delay(1.6f), scaleTo(0.8f, 1.6f).eased(Ease::BackOut),
                      repeat(sequence(rotateTo(0.15f, 15), rotateTo(0.15f, 0)), 3),
                      call([rays] { rays->setVisible(false); }), jumpTo(0.7f, placeOf(slot), 70),
                      call([slot] { TapEffect(slot); }), removeSelf()));
}

void RewardBox::addEventCollectables(const std::vector<EventCollectable>& collectables) {
    const auto count = std::ssize(collectables);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        // The newest, the last granted, stands leftmost.
        const std::ptrdiff_t place = count - 1 - i;
        const float x = count <= std::ssize(kCollectableRows)
                            ? kCollectableRows[count - 1][place]
                            : kCollectableRows[3][0] + kCollectableSpacing * static_cast<float>(place);
        const EventCollectable& collectable = collectables[i];
        auto* icon = createTPSprite(this, collectable.picture, {x, kCollectableY}, 10);
        AdjustScale1(icon, 50);
        auto* plate = createTPSprite(this, "TRMStartPopup_TargetIconCounter.png", icon->position() + kPlateOffset, 10);
        addLabel(plate, std::to_string(collectable.count), centerOf(plate),
                 {.size = 35, .box = {40, 35}, .color = {14, 139, 22}});
        KQPopupJellyEffect(icon, kCollectablePopDelay, icon->scale());
        KQPopupJellyEffect(plate, kCollectablePopDelay, 0.8f);
    }
}

void RewardBox::ComboAction() {
    const int combo = LastLevelResult.comboCoin;
    if (combo < 1) return;
    const Vec2 to = coins_.icon->position();
    const Vec2 from = to + (diamonds_.icon->x() > kTwoRewardsX[0] ? kComboOffsetOfThree : kComboOffsetOfTwo);

    auto* bonus =
        addLabel(box_, format("+%d", combo), from, {.size = 30, .box = {70, 30}, .color = kInk, .bold = true, .z = 20});
    AdjustScale1(createTPSprite(bonus, "LCIconCoin.png", centerOf(bonus, {48, 0})), 28);
    addLabel(bonus, phrase("COMBO"), centerOf(bonus, {14, 30}),
             {.size = 27, .box = {110, 30}, .color = {0, 228, 255}, .outline = {kBlack, 2}})
        ->run(sequence(delay(2), scaleTo(0.3f, 0)));
    auto* glow = createTPSprite(bonus, "KQNew_Complete_ComboGlow.png", centerOf(bonus, {14, 0}), -1);
    glow->setOpacity(0);
    glow->run(sequence(delay(0.2f), fadeIn(0.7f), fadeOut(0.6f)));

    const float sag = lookFloat(50, 100);
    bonus->setScale(2.2f);
    bonus->setVisible(false);
    bonus->run(sequence(delay(kComboShowDelay), show(), scaleTo(0.7f, 0.85f), scaleTo(0.25f, 1), delay(1.1f),
                        bezierTo(0.6f, from, (from + to) / 2 - Vec2{sag, sag}, to), call([this] {
                            TapEffect(coins_.icon);
                            if (!doubled_) showValue(coins_, LastLevelResult.earnCoin);
                        }),
                        removeSelf()));
}

void RewardBox::flyCoins(Node* screen) const {
    CoinAddEffectNew(coins_.icon, screen, 0);
}

void RewardBox::flyDiamonds(Node* screen) const {
    DiamondAddEffectNew(diamonds_.icon, screen, 0);
}

float RewardBox::VideoCoinAction(Vec2 source) {
    const int earned = LastLevelResult.earnCoin;
    const int counted = std::clamp(earned, 0, kCountedCoins);
    // The count shows earned + 1, + 3, ... a tick apart and turns to the doubled sum at its last tick, the one that
    // reaches the counted coins; an odd amount ends on the tick that shows it all.
    const int lastTick = std::max(0, (counted - 1) / 2);
    const float seconds = kCountTick * static_cast<float>(lastTick);
    doubled_ = true;

    auto* sparks = box_->addChild(make<ParticleSystem>("XJ2_CompleteCoinParticle.plist"), 10);
    sparks->setPosition(coins_.icon->position());
    coins_.icon->stopAllActions();
    coins_.icon->run(forever(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
    schedule(kCoinStream, 0.1f, [this, source] { CoinGenerate(source); });

    const auto count = [this, earned, counted, lastTick](Node&, float progress) {
        const int tick = lastTick == 0 ? 0 : std::min(lastTick, static_cast<int>(progress * lastTick));
        const int shown = 1 + 2 * tick;
        if (shown >= counted - kStreamLead) unschedule(kCoinStream);
        showValue(coins_, tick == lastTick ? 2 * earned : earned + shown);
    };
    run(sequence(together(tween(seconds, count), SoundAction("DOUBLE COIN ADD LOOP.mp3", seconds, true)),
                 call([this, sparks] {
                     unschedule(kCoinStream);
                     sparks->removeFromParent();
                     coins_.icon->stopAllActions();
                     coins_.icon->setScale(1);
                 })));
    return seconds;
}

void RewardBox::CoinGenerate(Vec2 source) {
    const auto jitter = [] { return lookFloat(-30, 30); };
    const Vec2 from = source + Vec2{jitter(), 0} + Vec2{0, jitter()};
    const Vec2 to = placeOf(coins_.icon) + Vec2{jitter(), 0};

    auto* coin = createTPSprite(this, "XJ2_LCActionCoin.png", from, 100);
    coin->setScale(0.6f);
    coin->setRotation(lookFloat(75, 315));
    coin->run(
        sequence(together(bezierTo(0.5f, from, {from.x + 60, to.y}, to), rotateBy(0.45f, 25), scaleTo(0.4f, 0.78f)),
                 removeSelf()));
}
