/*
 * Runs one play from the first customer to the result popup. A tap goes from the food panel to the
 * guests, and ends either in a served thought or in lost seconds; timers bring customers, reveal
 * and swap foods, and run the clock. The last customer's leaving and the clock's reaching zero
 * both lead to CheckGameCompleteOrFailed, which acts once and judges by the served count alone.
 */
#include "events/mini_game/play_area.h"

#include <algorithm>

#include "engine/core/random.h"
#include "events/mini_game/food_panel.h"
#include "events/mini_game/guest.h"
#include "events/mini_game/mini_game_progress.h"
#include "events/mini_game/result_popups.h"
#include "events/mini_game/talking_tutorial.h"
#include "state/sound.h"
#include "state/stored.h"

using namespace engine;

namespace {

// Must stay above MiniGameGuest::kPlaces, as whichCharacterCome loops until it finds a guest that
// is away.
constexpr int kGuests = 6;
// The score panel's clock and count, a warmer olive than kInk.
constexpr engine::Color kScoreInk{94, 88, 27};
// One second for each customer and one for each food.
constexpr int kSecondsPerCustomer = 1 + MiniGameGuest::kFoodsWanted;
constexpr int kWrongTapSeconds = 2;
constexpr float kRevealInterval = 10;
constexpr float kSwapsStartAt = 60;

constexpr int kZFlying = 10;
constexpr int kZTutorial = 70;
constexpr int kZResult = 10000;
constexpr int kTagResult = 8862;

}  // namespace

// The order matters: the top panel prints customers_, and setSecondsLeft writes to the label that
// the top panel creates. Level 1 has 25 customers and so starts with 3 * 25 = 75 seconds.
void MiniGame_PlayArea::init() {
    setX(WidthAdjust);
    customers_ = MiniGameLevelCharacters(MiniGameCurrentLevel);
    resetMiniGameServed();

    createTPSprite(this, "MGP_BG.png", kScreenCenter);
    CreateCharacter();
    CreateTopPanel();
    foodPanel_ = add<MiniGameFoodPanel>();
    setSecondsLeft(kSecondsPerCustomer * customers_);

    listen({.began = [this](const Touch& touch) {
        MSSprite* food = finished_ || secondsLeft_ == 0 ? nullptr : foodPanel_->foodAt(touch.location);
        if (food) tapFood(*food);
        return true;
    }});
    // With the tutorial, no timer runs and no food is revealed until it closes. The flag is
    // cleared there, so the following play starts directly.
    if (!isMiniGameHintRunning) return startPlay();
    openPopup<MiniGameTutorial>(this, kZTutorial)->onClose([this] {
        setMiniGameHintRunning(false);
        startPlay();
    });
}

void MiniGame_PlayArea::CreateCharacter() {
    // A layer of their own keeps the z-order that guests give themselves a matter among guests.
    auto* layer = add<Layer>();
    for (int skin = 0; skin < kGuests; ++skin) guests_.push_back(layer->add<MiniGameGuest>(skin));
}

void MiniGame_PlayArea::CreateTopPanel() {
    auto* top = add<Layer>();
    top->setY(HeightAdjust);
    auto* panel = createTPSprite(top, "MGP_Score_Panle.png", {638, 653});
    panel->setAnchor({0.5f, 1});
    auto* clock = createTPSprite(panel, "MGP_Score_Clock.png", {76, 31});
    clockLabel_ = addLabel(clock, "", {76, 21}, {.size = 25, .box = {62, 28}, .color = kScoreInk});

    servedBar_ = addProgressBar(top, "MGP_Score_ProgressBack.png", "MGP_Score_Progress.png", {665, 618});
    createTPSprite(servedBar_, "MGP_Score_Customer.png", {-3, 11});
    servedLabel_ =
        addLabel(top, format("%d/%d", 0, customers_), {824, 618}, {.size = 25, .box = {76, 30}, .color = kScoreInk});
}

// Foods must be revealed before the first customer comes, since a guest picks its thoughts from
// those on show. Swaps hold back for 60 seconds, so a 75-second level sees them only near its end.
void MiniGame_PlayArea::startPlay() {
    foodPanel_->IncreaseFoodInPanel();
    whichCharacterCome();
    schedule(
        "swap", 1, [this] { foodPanel_->SwipeTimerStart(); }, kEndless, kSwapsStartAt);
    schedule("reveal", kRevealInterval, [this] { foodPanel_->IncreaseFoodInPanel(); });
    schedule("arrivals", 1, [this] { whichCharacterCome(); });
    schedule("clock", 1, [this] { spendSeconds(1); });
}

// Called each second, and brings at most one customer. customersCome_ counts those sent out, not
// those served, so arrivals stop while the last ones are still waiting. nextGuest_ goes round the
// guests, so one that has just left is not the first choice for the next visit.
void MiniGame_PlayArea::whichCharacterCome() {
    std::vector<int> freePlaces;
    for (int place = 1; place <= MiniGameGuest::kPlaces; ++place) {
        if (std::ranges::count(guests_, place, &MiniGameGuest::place) == 0) freePlaces.push_back(place);
    }
    if (customersCome_ >= customers_ || freePlaces.empty()) return;

    // There are more guests than places, so one of them is away.
    MiniGameGuest* guest = nullptr;
    while (!guest || guest->place() != 0) guest = guests_[nextGuest_++ % guests_.size()];
    guest->characterComeEffect(randomPick(freePlaces), foodPanel_->visibleFoods());
    ++customersCome_;
}

void MiniGame_PlayArea::tapFood(Node& food) {
    ButtonSound();
    // An earlier tap's effect may still be running on this food; ending it and restoring the scale
    // lets the new one start from full size.
    food.stopAllActions();
    food.setScale(1);
    TapEffect(&food);
    if (!ItemAvailableInCharacterThinking(food)) punishWrongTap();
}

// One tap serves one guest: if several want the food, the first in guests_ gets it, whatever its
// place or time of arrival.
bool MiniGame_PlayArea::ItemAvailableInCharacterThinking(const Node& food) {
    for (MiniGameGuest* guest : guests_) {
        const auto thought = guest->serve(food.tag());
        if (!thought) continue;
        createTPSprite(this, miniGameFoodPicture(food.tag()), food.box().center(), kZFlying)
            ->run(sequence(moveTo(0.2f, toLocal(*thought)), removeSelf()));
        // An empty list also means a bubble that has not opened, but this guest has just accepted
        // a food, so here it means that both are served.
        if (guest->wantedFoods().empty()) countServedCustomer(*guest);
        return true;
    }
    return false;
}

// The count rises at once, while the check for the end waits until the guest frees its place. If
// the clock runs out in between, the play is still won.
void MiniGame_PlayArea::countServedCustomer(MiniGameGuest& guest) {
    countMiniGameServed();
    servedBar_->run(
        progressTo(0.05f, 100.f * static_cast<float>(MiniGameServedCharacter) / static_cast<float>(customers_)));
    servedLabel_->setText(format("%d/%d", MiniGameServedCharacter, customers_));
    guest.characterGoEffect([this] {
        if (MiniGameServedCharacter >= customers_) CheckGameCompleteOrFailed();
    });
}

void MiniGame_PlayArea::punishWrongTap() {
    auto* penalty = createTPSprite(this, "MGP_ScoreDec.png", {345, 348}, kZFlying);
    penalty->setScale(2);
    penalty->run(sequence(together(moveTo(1, toLocal(clockLabel_->worldPosition())), scaleTo(1, 0.8f)), removeSelf()));
    spendSeconds(kWrongTapSeconds);
}

void MiniGame_PlayArea::setSecondsLeft(int seconds) {
    secondsLeft_ = seconds;
    saveInt("MiniGame_StartTimeSeconds", seconds);
    clockLabel_->setText(minutesText(seconds));
}

// Leaving early at 0 makes the end get scheduled once. The clamp matters for a wrong tap with 1
// second left: 1 - 2 becomes 0. Taps are refused at 0, so the served count is settled during the
// final second's wait.
void MiniGame_PlayArea::spendSeconds(int seconds) {
    if (secondsLeft_ == 0) return;
    setSecondsLeft(std::max(secondsLeft_ - seconds, 0));
    if (secondsLeft_ == 0) run(after(1, [this] { CheckGameCompleteOrFailed(); }));
}

void MiniGame_PlayArea::CheckGameCompleteOrFailed() {
    // Both endings can arrive for the same play, and several guests may leave after the last one
    // was served; only the first call opens a popup.
    if (std::exchange(finished_, true)) return;
    unscheduleAll();
    run(after(0.4f, [this] {
        if (MiniGameServedCharacter >= customers_) {
            openPopup<MiniGame_CompletePopup>(this, kZResult, kTagResult);
        } else {
            openPopup<MiniGame_FailedPopup>(this, kZResult, kTagResult);
        }
    }));
}
