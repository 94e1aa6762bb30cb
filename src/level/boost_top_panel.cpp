// The booster panel's controls. The opening of a level is in boost_top_panel_opening.cpp.
#include "level/boost_top_panel.h"

#include <algorithm>

#include "engine/platform/system.h"
#include "engine/scene/actions.h"
#include "events/level_counters.h"
#include "level/booster_purchase_single.h"
#include "level/level_screens.h"
#include "level/pa_top_panel.h"
#include "level/panel/booster_button.h"
#include "level/panel/event_counters.h"
#include "level/referee/sparkles.h"
#include "level/screens/chosen_boosters.h"
#include "state/hint_gate.h"
#include "state/language.h"
#include "state/progress.h"
#include "state/sound.h"
#include "state/wallet.h"
#include "widgets/labels.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr int kInLevelBoosters[] = {kBoosterLollipop, kBoosterServeAll, kBoosterServeOne};
// The buttons take 2010, 2011 and 2012 in the order of kInLevelBoosters. The next number, 2013, is
// kAnyTapIdentity, so a fourth button would clash with it.
constexpr int kFirstButtonIdentity = 2010;
constexpr int kZPopup = 1000;
constexpr float kEnabledIconSize = 48;
constexpr float kBoardUpY = 977;
constexpr float kBoardDownY = 577;
// Where the icons of the boosters in use stand down the right edge, in the order they were switched on.
constexpr float kEnabledIconX = 1102;
constexpr float kEnabledIconYs[] = {540, 486, 427};

// The very first level cannot be left.
bool mayPause() {
    return getTruckIndex(RunningTruck) != 0 || getReachLevel(RunningTruck) >= 1;
}

}  // namespace

void BoostTopPanel::init() {
    resetFlowerAndTournamentCounts();
    top_ = add();
    top_->setY(HeightAdjust);
    createClosedBoard();
    createButtons();
    counters_ = top_->add<EventCounters>();
    enabledIcons_ = top_->add();

    listen({.began =
                [this](const Touch&) {
                    // While a hint waits for a tap anywhere, the touch moves it on as soon as it
                    // begins. A hint that waits for a booster button carries that button's
                    // identity instead and is answered in onBoosterTapped().
                    if (isHintAvailable && HintIdentity == kAnyTapIdentity) nextHintStep();
                    return true;
                },
            .ended = [this](const Touch& touch) { onTap(touch.location); },
            .swallows = false});
    onBackKey([this] {
        openPauseScreen();
        return true;
    });
    // The steps run 0.1 and 0.2 seconds after this. StartingHint() must come first: the opening
    // that BoosterEntry() begins pauses the level but keeps the hint in startingHint_ awake.
    run(sequence(after(0.1f, [this] { StartingHint(); }), after(0.1f, [this] { BoosterEntry(); })));
    schedule("absence", 0, [this] {
        if (!windowHasFocus()) pauseForAbsence();
    });
}

PATopPanel* BoostTopPanel::referee() const {
    return parent()->child<PATopPanel>(kTagReferee);
}

void BoostTopPanel::createButtons() {
    pauseButton_ = createTPSprite(top_, "KQPATPPAUSE.png", {1095 + WidthAdjust, 606}, 20);
    pauseButton_->setVisible(mayPause());
    for (int i = 0; i < std::ssize(buttons_); ++i) {
        buttons_[i] = top_->add<BoosterButton>(kInLevelBoosters[i], kFirstButtonIdentity + i);
        buttons_[i]->setPosition({static_cast<float>(42 + 68 * i) - WidthAdjust, 604});
        // Over the "CLOSED" board as it comes down past them.
        buttons_[i]->setZ(1);
    }
}

// The booster must be one of kInLevelBoosters: the search result is dereferenced without a check
// for the end.
BoosterButton& BoostTopPanel::buttonOf(int booster) const {
    return **std::ranges::find(buttons_, booster, &BoosterButton::booster);
}

void BoostTopPanel::refreshLbl() {
    for (BoosterButton* button : buttons_) button->refresh();
}

// May be called again at any time, as ResumeAll() does: each icon carries its booster as its tag,
// and a booster whose icon is already there is skipped. The opening also reads these tags to pair
// banners with icons.
void BoostTopPanel::showEnabledBoosters() {
    for (int booster : ChosenBoosters) {
        if (!isBoosterEnable(booster) || enabledIcons_->child(booster)) continue;
        // The number of icons so far is the next free slot, capped at the last. With two shown,
        // the third gets slot 2, at 427; a fourth would share that place.
        const int slot = std::min(enabledIcons_->childCount(), static_cast<int>(std::size(kEnabledIconYs)) - 1);
        const Vec2 place{kEnabledIconX + WidthAdjust, kEnabledIconYs[slot]};
        MSSprite* icon = createTPSprite(enabledIcons_, "Boost_PABack.png", place);
        AdjustScale1(createTPSprite(icon, getBoosterImage(booster), centerOf(icon)), 48);
        icon->setTag(booster);
        AdjustScale1(icon, kEnabledIconSize);
        addSparkles(*icon, "TopPanelShine.plist", icon->size().center(), 1)->restart();
    }
}

void BoostTopPanel::ResumeAll() {
    showEnabledBoosters();
    referee()->ResumeAllActivity();
}

void BoostTopPanel::onTap(Vec2 world) {
    // Taps are dropped while the panel has an action running, such as the opening's delays or the
    // 0.3 seconds before the pause screen, so a second tap cannot open another one.
    if (isActing()) return;
    if (pauseButton_->containsWorldPoint(world)) return openPauseScreen();
    for (BoosterButton* button : buttons_) {
        if (button->containsWorldPoint(world) && checkForHintTap(button->getIdentity()))
            return onBoosterTapped(*button);
    }
}

// Shared by the pause button, the back key and the loss of focus. The button is hidden when
// mayPause() is false at creation, and that alone closes all three ways in.
bool BoostTopPanel::mayOpenPauseScreen() const {
    return !isActing() && !isHintAvailable && pauseButton_->isVisible();
}

void BoostTopPanel::openPauseScreen() {
    if (!mayOpenPauseScreen()) return;
    TapEffect(pauseButton_);
    ButtonSound();
    run(after(0.3f, [this] { showPauseScreen(); }));
}

// Goes up at once, without the tap effect or the delay, which is why pauseForAbsence() calls it
// directly. Callers check mayOpenPauseScreen() first.
void BoostTopPanel::showPauseScreen() {
    referee()->PauseAllActivity();
    addChild(makePauseScreen(), kZPopup, kTagPause);
}

void BoostTopPanel::pauseForAbsence() {
    // This can run every frame, so a popup that is already up must stop it. The purchase popup
    // uses kTagPause too, and therefore also keeps the pause screen from opening over it.
    if (referee()->stage() == PATopPanel::Stage::Running && !child(kTagPause) && mayOpenPauseScreen()) {
        showPauseScreen();
    }
}

void BoostTopPanel::onBoosterTapped(BoosterButton& button) {
    if (!button.isInStock() && !button.isForSale()) return;
    Sound_CommonTap();
    // A purchase leaves the hint step alone and stops the level until ResumeAll(). The booster is
    // not used on this tap.
    if (button.isForSale()) {
        referee()->PauseAllActivity();
        addChild(make<BoosterPurchaseSingle>(button.booster()), kZPopup, kTagPause);
        return;
    }
    TapEffect(&button);
    referee()->useBooster(button.booster(), &button);
    // When the hint was pointing at this button, using it is the answer. The step after that is
    // CheckForBoostHint(), which teaches the next booster that is due or lets the customers in.
    if (button.getIdentity() == HintIdentity) nextHintStep();
}

// Only redraws the counters; the two methods below also add to a count, and do so before the
// redraw so that the new number shows.
void BoostTopPanel::setTRMTargetScore() {
    counters_->refresh();
}

void BoostTopPanel::setBPETargetScore() {
    countFlower();
    counters_->refresh();
}

void BoostTopPanel::setMEventItemScore(int item) {
    countMarketItem(item);
    counters_->refresh();
}

void BoostTopPanel::createClosedBoard() {
    closedBoard_ = createTPSprite(top_, "KQ_ResCloseBoard.png", {80 - WidthAdjust, kBoardUpY}, 0);
    closedBoard_->setVisible(false);
    createLabelTTF(closedBoard_, phrase("CLOSED"), "MyriadPro-Bold.otf", 25, {112, 30}, {closedBoard_->width() / 2, 29},
                   kWhite)
        ->setOutline({167, 0, 14}, 2);
}

void BoostTopPanel::RestaurantCloseEffect() {
    // A visible board is already down or on its way, so repeated calls do not restart the slide.
    // It drops from 977 to 577 in one second.
    if (closedBoard_->isVisible()) return;
    closedBoard_->setVisible(true);
    closedBoard_->run(moveTo(1, {closedBoard_->x(), kBoardDownY}));
}

void BoostTopPanel::RestaurantCloseEffectReset() {
    // A slide still under way would go on moving the board after its height is set back. Hiding it
    // is what lets RestaurantCloseEffect() run again.
    closedBoard_->stopAllActions();
    closedBoard_->setVisible(false);
    closedBoard_->setY(kBoardUpY);
}
