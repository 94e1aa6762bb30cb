/*
 * Books a won shift as soon as the screen is built, then plays the celebration on timers and waits
 * for Next or Double Coin. init builds the parts and hands them to enter as timed steps; celebrate
 * starts the coin flights to fit the delay given to bookWonShift. The video's reward leads to
 * doubleCoins, which books the shift's coins again, plays the flight and takes the button away.
 * double_ is made even when offers are off and then hidden, so the other methods can use it
 * without a null check.
 */
#include "level/screens/complete_screen.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "level/screens/reward_box.h"
#include "level/screens/screen_parts.h"
#include "level/screens/shift_rewards.h"
#include "level/walkthrough.h"
#include "online/demo_class.h"
#include "online/popups/more_game.h"
#include "state/daily_tasks.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "state/sound.h"
#include "state/stored.h"
#include "widgets/reward_effects.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr const char* kVideo = "DoubleCoins";
constexpr const char* kHintShownKey = "LevelCompleteHint1010";
constexpr float kFlightStart = 1;
constexpr int kLastLevelWithoutOffers = 6;
constexpr int kLastLevelWithoutTasks = 21;
constexpr int kChefTrack = 1;
// The video sign stands at (138, 43) of the Double Coin button at 0.8, its words in the face left of it.
constexpr ButtonLayout kDoubleLayout{.text = {-30, 3}, .textBox = {100, 60}, .icon = {38, 3}, .iconScale = 0.8f};

bool showsOffers() {
    // Level 6 of the first restaurant gives false, 7 gives true.
    return getReachLevel(TruckSequence.front()) > kLastLevelWithoutOffers;
}

Node* addTaskCard(Node* parent, int slot) {
    const int kind = dailyTaskInSlot(slot);
    const DailyTask& task = dailyTask(kind);
    // Capped so that 12 of 10 shows as 10/10 and a full bar.
    const int done = std::min(getDailyChallangeValue(kind), task.target);

    auto* card = createTPSprite(parent, "KQComplete_DTBackPanel.png", {166, 420 - 100 * slot});
    AdjustScale1(createTPSprite(card, task.icon, {42, 47}), 58);
    addLabel(card, task.text, {178, 67}, {.size = 22, .box = {200, 32}, .color = {0, 127, 37}});
    addProgressBar(card, "KQComplete_DTProgressBack.png", "KQComplete_DTProgress.png", {178, 32})
        ->run(sequence(delay(2.2f), progressTo(3, static_cast<float>(done * 100 / task.target))));
    addLabel(card, format("%d/%d", done, task.target), {178, 32},
             {.size = 22, .box = {160, 28}, .outline = {{0, 87, 27}, 2}});
    card->run(sequence(delay(6), scaleTo(0.4f, 0).eased(Ease::BackIn), hide()));
    return card;
}

}  // namespace

void KQCompleteScreen::init() {
    // The flight starts at kFlightStart in celebrate; the same constant here keeps the credit
    // kCreditDelay behind it.
    bookWonShift(kFlightStart + kCreditDelay);

    auto* back = panel({569, 305}, {494, 560});
    auto* window = addChef();
    auto* heading = title(shiftTitle(), {568, 561});
    rewards_ = content()->add<RewardBox>();
    rewards_->addEventCollectables(grantEventRewardsForShift());
    addButtons();
    CommonCDPanel::addTo(this);
    publishProgress();

    // With task cards, which come in from 0.6 s on, the later effects wait 0.3 s longer.
    std::vector<Step> steps = DailyTaskCreate();
    const float entrance = steps.empty() ? 0.7f : 1;
    steps.insert(steps.end(),
                 {{0.1f, {back}}, {0.2f, {heading}}, {0.3f, {window}}, {0.4f, {rewards_->box()}}, {0.5f, {double_}}});
    enter(steps);
    // next_ isn't among the steps; it comes in on its own, with 1.4 s given when there are no
    // cards and 1.7 s when there are.
    KQPopupJellyEffect(next_, entrance + 0.7f);
    celebrate(entrance);
}

Node* KQCompleteScreen::addChef() {
    const ChefStage stage = addChefStage(content());
    Rig* chef = stage.chef;
    for (const char* name : {"Idle", "Clap", "Clap", "Clap", "Idle_EB"}) chef->addAnimation(kChefTrack, name);
    chef->schedule("IdleAnimation", 0.1f, [chef] {
        constexpr const char* kIdles[] = {"Idle_EB", "Idle", "Random2"};
        // Looked at every 0.1 s; a new round of three is added only once nothing is queued, so the
        // chef keeps moving and the queue doesn't grow.
        if (chef->hasQueued(kChefTrack)) return;
        for (const char* name : {lookPick(kIdles), "Idle", "Idle_EB"}) chef->addAnimation(kChefTrack, name);
    });
    return stage.window;
}

void KQCompleteScreen::addButtons() {
    next_ = button(phrase("Next"), {474, 101}, {.size = {200, 80}, .outline = kGoOutline}, [this] {
        removeChild(kTagHint);
        returnToMap(this);
    });
    setBackButton(next_);
    double_ = button(phrase("Double Coin"), {682, 101},
                     {.color = ButtonColor::Blue,
                      .size = {200, 80},
                      .fontSize = 30,
                      .icon = "LSWatchAdIcon.png",
                      .layout = kDoubleLayout},
                     [this] {
                         removeChild(kTagHint);
                         demoClass::showVideoAd(kVideo);
                     },
                     {.delay = 0, .hold = 1, .when = [this] { return !doubled_; }});
    if (showsOffers()) {
        // The reward is listened for from the start, so the tap above only has to show the video.
        onVideoReward(kVideo, [this] { doubleCoins(); });
    } else {
        withdrawDoubleCoins();
    }
}

std::vector<Popup::Step> KQCompleteScreen::DailyTaskCreate() {
    std::vector<Step> steps;
    // Cards appear on the first shift of even levels once the player is past level 21: 4-1 has
    // them, 4-2 and 5-1 don't.
    if (getReachLevelGlobal() <= kLastLevelWithoutTasks || WhichLevel % 2 != 0 || WhichSubLevel != 1) return steps;
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) {
        steps.push_back({0.6f + 0.1f * static_cast<float>(slot), {addTaskCard(content(), slot)}});
    }
    return steps;
}

void KQCompleteScreen::celebrate(float entranceSeconds) {
    lockThen(0.2f, [this] {
        for (int number = 1; number <= 6; ++number) {
            auto* confetti = content()->addChild(make<ParticleSystem>(format("ComParticle%d.plist", number)), 30);
            confetti->setPosition(568, 640 + HeightAdjust);
        }
    });
    lockThen(entranceSeconds + 0.4f, [this] {
        playSound("LEVEL COMPLETE SPARKLE_COMMON.mp3");
        if (showsOffers()) addChild(make<moreGame>(), 100);
        CheckForhint();
    });
    // Independent of the entrance, since the booking in init counts on this moment.
    run(after(kFlightStart, [this] {
        rewards_->flyCoins(this);
        rewards_->flyDiamonds(this);
    }));
    run(after(entranceSeconds + 0.5f, [this] { rewards_->ComboAction(); }));
}

// The hand only invites; it blocks nothing. It comes after every third shift, or after each where the rules say so.
void KQCompleteScreen::CheckForhint() {
    // Storing 0 lets firstTime below pass again; without it the hand would come only once.
    if (runningShiftRules().doublingHintEveryShift || PlayedLevelCounter % 3 == 0) saveInt(kHintShownKey, 0);
    if (!firstTime(kHintShownKey) || !double_->isVisible()) return;
    Walkthrough::addTo(*this)->ShowHint(
        {.position = double_->worldPosition() + Vec2{64, 10}, .dimScreen = false, .showRing = false});
}

void KQCompleteScreen::doubleCoins() {
    // A second reward must not book the coins again.
    if (std::exchange(doubled_, true)) return;
    double_->setOpacity(180);
    const float seconds = rewards_->VideoCoinAction(double_->position());
    // The flight below starts after `seconds`, so the credit is put off by as much.
    bookShiftCoins(seconds + kCreditDelay);
    lockThen(seconds, [this] {
        withdrawDoubleCoins();
        rewards_->flyCoins(this);
    });
}

void KQCompleteScreen::withdrawDoubleCoins() {
    // Also runs from addButtons, before the entrance, when there are no offers.
    double_->setVisible(false);
    next_->resize({328, 87});
    next_->setX(568);
    // Alone and wide, its word stands a little under the middle.
    next_->label()->setPosition(centerOf(next_, {0, -3}));
}
