/*
 * Runs a prize wheel as a small state machine. setState decides which buttons show, update moves
 * the wheel on when a new day, a video's reward or the end of the wait calls for it, and spin
 * draws and credits the prize before the disc turns. The turn ends in ShowCollectLayer, whose
 * button flies the prize to the wallet and, through HideCollectLayer, leads to the next state.
 * isPremium_ outlasts the spin, so the later steps can tell which wheel was spun.
 */
#include "shop/rewards/spin_wheel.h"

#include <cmath>

#include "engine/core/random.h"
#include "shop/shop_parts.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/game_actions.h"
#include "widgets/map_display.h"

using namespace engine;

namespace {

constexpr const char* kFreeSpinKey = "IsSpinAvailable";
constexpr const char* kVideo = "SpinVideo";
constexpr float kVideoIconRest = 2;  // between the video icon's double beats

struct Prize {
    int item;
    int count;
};

// Clockwise from the top.
constexpr Prize kPrizes[] = {
    {kItemDiamonds, 5},    {kBoosterMoreCustomers, 2}, {kBoosterDoubleCoins, 1}, {kBoosterInstantCook, 1},
    {kItemDiamonds, 3},    {kBoosterServeAll, 1},      {kBoosterExtraTime, 1},   {kBoosterNoBurn, 2},
    {kBoosterServeAll, 1}, {kBoosterExtraTime, 2},
};
constexpr int kSegments = std::size(kPrizes);
constexpr float kFullTurn = 360;
constexpr float kSegmentDegrees = kFullTurn / kSegments;

}  // namespace

void KQSpinWheel::init() {
    title_ = addTitleBar(content(), phrase("LUCKY WHEEL!"), {568, 578}, {476, 110},
                         edged(kTitleBarLook, {{227, 24, 79}, 3}));
    cross_ = closeButton({1081 + WidthAdjust, 584 + HeightAdjust}, [this] { leave(); });
    createSpin();
    createButtons();

    // The stored free spin goes before the timer, so a wait still running does not hold it back.
    // The parts are built by now because setState touches them.
    if (store().getBool(kFreeSpinKey)) {
        setState(State::LuckyReady);
    } else {
        setState(getTimerStatus(kTimerSpinWheel) ? State::CoolingDown : State::PremiumReady);
    }
    scheduleUpdate();
    enter({{0.3f, {title_.bar}},
           {0.4f, {decoration_, base_}},
           {0.5f, {spinButton_}},
           {0.6f, {cross_, videoButton_, cooldown_}}},
          {.buttonsTakeTapsPoppingIn = true});
}

void KQSpinWheel::createSpin() {
    decoration_ = picture("KQSpin2_Decoration.png", {589, 109});
    decoration_->setVisible(false);
    base_ = picture("KQSpin_BackPart.png", {568, 261});
    disc_ = createTPSprite(base_, "KQSpin_Wheel.png", {200, 290});
    createSegments();
    createTPSprite(base_, "KQSpin_Top.png", {201, 288});
    createTPSprite(base_, "KQSpin_Arrow.png", {198, 480}, 5);
}

void KQSpinWheel::createSegments() {
    for (int segment = 0; segment < kSegments; ++segment) {
        const Prize& prize = kPrizes[segment];
        // An empty node at the disc's centre, turned as a whole, carries the icon and the count
        // out along its radius: segment 3 stands 108 degrees clockwise from the top.
        auto* spoke = disc_->add();
        spoke->setPosition(centerOf(disc_));
        spoke->setRotation(kSegmentDegrees * static_cast<float>(segment));
        AdjustScale1(createTPSprite(spoke, getBoosterImage_UI(prize.item, true), {0, 128}), 62);
        countLabels_.push_back(
            addLabel(spoke, std::to_string(prize.count), {0, 76},
                     {.font = kFontDisplay, .size = 20, .box = {35, 30}, .outline = {{88, 43, 15}, 2}}));
    }
}

void KQSpinWheel::createButtons() {
    constexpr Vec2 kPlace{568, 54};
    // The condition is needed because the button stays visible during a lucky spin, when the state
    // is already Spinning.
    spinButton_ = button(phrase("Spin"), kPlace, {.size = {244, 86}}, [this] { spin(); },
                         {.delay = 0, .when = [this] { return state_ == State::LuckyReady; }});
    videoButton_ = addVideoButton(content(), phrase("Free Spin"), kPlace,
                                  {.color = ButtonColor::Blue,
                                   .size = {203, 77},
                                   .fontSize = 40,
                                   .icon = "RE2_SpinAdIcon.png",
                                   .layout = ButtonLayout{.text = {21, 0}, .textBox = {115, 40}, .icon = {-62.5f, 3}}},
                                  kVideo, {.delay = 0, .hold = 1}, kVideoIconRest);
    cooldown_ = addButton(content(), "", kPlace,
                          {.color = ButtonColor::Gray,
                           .size = {323, 77},
                           .fontSize = 41,
                           .icon = "SpinTimerIcon.png",
                           .layout = ButtonLayout{.text = {28, -4}, .textBox = {225, 43}, .icon = {-115.5f, 0}}});
}

void KQSpinWheel::setState(State state) {
    state_ = state;
    // Comes before the visibility lines because it sets isPremium_, which the first of them reads.
    // LuckyReady and Spinning leave the wheel's look as it is.
    if (state == State::PremiumReady || state == State::CoolingDown) showPremiumWheel();
    spinButton_->setVisible(!isPremium_);
    videoButton_->setVisible(state == State::PremiumReady);
    cooldown_->setVisible(state == State::CoolingDown);
    cross_->setVisible(state != State::Spinning);
}

void KQSpinWheel::showPremiumWheel() {
    showWheel(true);
}

void KQSpinWheel::showWheel(bool premium) {
    isPremium_ = premium;
    base_->setPicture(premium ? "KQSpin2_BackPart.png" : "KQSpin_BackPart.png");
    disc_->setPicture(premium ? "KQSpin2_Wheel.png" : "KQSpin_Wheel.png");
    decoration_->setVisible(premium);
    title_.label->setText(MultiLanguage(premium ? "PREMIUM WHEEL!" : "LUCKY WHEEL!"));
    for (Label* count : countLabels_) count->setOutline(premium ? Color{163, 16, 11} : Color{88, 43, 15}, 2);
}

void KQSpinWheel::update(float /*seconds*/) {
    // A day that begins while the wheel is open gives its free spin back, as opening the wheel then would show it.
    if (isPremium_ && state_ != State::Spinning && store().getBool(kFreeSpinKey)) {
        // setState does not bring back the lucky look by itself, and it reads isPremium_, so this
        // goes first.
        showWheel(false);
        setState(State::LuckyReady);
        return;
    }
    // takeFlag stands last, so the video's answer is left waiting while the popup is locked or the
    // wheel is not ready for it.
    if (state_ == State::PremiumReady && !isLocked() && takeFlag(kVideo)) spin();
    if (state_ != State::CoolingDown) return;

    const double left = timerDuration(kTimerSpinWheel) - getSavedTimeCommon(kTimerSpinWheel);
    if (left <= 0) {
        setTimerStatus(kTimerSpinWheel, false);
        setState(State::PremiumReady);
    } else if (static_cast<int>(left) != shownSeconds_) {
        // The words are renewed when the whole second changes, not on each frame: 61.9 and 61.2
        // both count as 61. The initial -1 differs from whatever time can be left, so the first
        // countdown is written at once.
        shownSeconds_ = static_cast<int>(left);
        cooldown_->setText(format("%s %s", MultiLanguage("Ad Will Be Available In"), minutesText(shownSeconds_)));
    }
}

void KQSpinWheel::spin() {
    constexpr float kWindUp = 180;
    setState(State::Spinning);
    const int segment = randomBelow(kSegments);
    const auto turns = static_cast<float>(lookInt(9, 14));
    // The prize is stored with the spin that it uses up; the wheel only shows it.
    prize_ = creditItem(kPrizes[segment].item, kPrizes[segment].count);
    saveBool(kFreeSpinKey, false);
    if (isPremium_) SaveTimeCommon(kTimerSpinWheel);

    // Wound back, it speeds up until segment 0 is on top again, and runs out on the prize.
    const float runUp = kFullTurn - std::fmod(disc_->rotation() + kFullTurn - kWindUp, kFullTurn);
    // Segment 3 with 9 turns gives 3600 - 108 = 3492 degrees, nine turns and 252 degrees, which
    // brings the spoke at 108 to the top. The extra turn makes up for the subtraction, so the disc
    // makes at least `turns` rounds.
    const float runOut = (turns + 1) * kFullTurn - kSegmentDegrees * static_cast<float>(segment);
    disc_->run(sequence(delay(1.5f), soundCue("wheel spin.mp3")));
    disc_->run(sequence(rotateBy(1, -kWindUp).eased(Ease::InOut), rotateBy(1, runUp).eased(Ease::ExpoIn),
                        rotateBy(6, runOut).eased(Ease::ExpoOut),
                        after(0.3f, [this, segment] { ShowCollectLayer(segment); })));
}

void KQSpinWheel::ShowCollectLayer(int segment) {
    constexpr Vec2 kPrizePlace{568, 437};
    const Prize& prize = kPrizes[segment];
    const Cover cover = addCover(0.5f, 1);

    auto* glory = cover.page->add();
    glory->setPosition(kPrizePlace);
    addPulsingRays(glory, {});
    auto* icon = createTPSprite(glory, getBoosterImage_UI(prize.item, true), {});
    icon->setScale(1.4f);
    addAmountTag(icon, prize.count, 48);
    springUp(glory, 0.5f);

    auto* collect = addButton(cover.page, phrase("Collect"), {568, 208}, {.size = {257, 97}});
    springUpAndPulse(collect, kCollectSpringsAfter, kCollectPulsesAfter);
    lockFor(0.9f);
    const auto take = [=, this] {
        stopAndSquash(collect);
        lockThen(0.3f, [=, this] {
            collect->setVisible(false);
            showPrize(segment, icon);
        });
        lockThen(0.8f, [=, this] {
            glory->run(scaleTo(0.2f, 0));
            HideCollectLayer(cover);
        });
    };
    setBackButton(onTap(collect, take, {.delay = 0, .squash = false}));
}

void KQSpinWheel::showPrize(int segment, const Node* icon) {
    flyItem(icon, this, kPrizes[segment].item);
    prize_.showAfter(kCreditDelay);
    // The wait for the next video counts from the prize's collection, as the wheel left alone shows it.
    if (isPremium_) SaveTimeCommon(kTimerSpinWheel);
}

void KQSpinWheel::HideCollectLayer(const Cover& cover) {
    cover.dimmer->stopAllActions();
    cover.dimmer->run(fadeOut(0.2f));
    cover.page->run(sequence(delay(0.2f), removeSelf()));
    // Collect goes away with the page, so the back button has to return to the cross.
    setBackButton(cross_);
    // isPremium_ still tells which wheel was spun: after the free spin a video may follow at once,
    // after a video's spin the wait begins. Either state then shows the premium wheel.
    setState(isPremium_ ? State::CoolingDown : State::PremiumReady);
}

// When the map opened the wheel in place of the next level, that level follows now.
void KQSpinWheel::leave() {
    // Looked up while the wheel still has parents to search, and kept in a local for use after the
    // removal. Without the flag or the display the wheel closes as usual.
    auto* display = ancestor<MapDisplay>();
    if (!takeFlag("SpinWheelOpenSecondTime") || !display) return close();
    removeFromParent();
    display->Findlevel();
}
