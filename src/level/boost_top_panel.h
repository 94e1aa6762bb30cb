// The controls along the top of a level: the pause button, the three in-level boosters, the icons of the boosters that
// are switched on, the event counters and the "CLOSED" board. It also opens the level: a one-time hint, the booster
// banners, the target card and, after the kitchen's tutorial, the hint for a newly unlocked booster.
//
// Every kitchen adds one to itself (kZ, kTagBoosterPanel), beside the referee.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "level/level_controls.h"

class BoosterButton;
class EventCounters;
class PATopPanel;
class Walkthrough;

class BoostTopPanel : public engine::Layer, public LevelControls {
public:
    static constexpr int kZ = 100;

    // The opening: the target card has closed; the kitchen's tutorial is over.
    void callStartView() override;
    void CheckForBoostHint() override;

    // The pause screen or the purchase popup has closed.
    void ResumeAll() override;
    // The player has gone to another window or put the game away. Where the back key would open the pause screen in
    // a shift that is in play, it opens at once, so that it is what shows until the player comes back. While another
    // window has the focus, the panel calls this itself every frame: a shift that is opening, or in a hint, pauses
    // as soon as it may. The very first level cannot be paused, and goes on.
    void pauseForAbsence();

    void refreshLbl() override;

    // Event counters.
    void setTRMTargetScore() override;
    void setBPETargetScore() override;
    void setMEventItemScore(int item) override;

    // The "CLOSED" board.
    void RestaurantCloseEffect() override;
    void RestaurantCloseEffectReset() override;

private:
    // As the hint gate's identity: a tap anywhere goes on.
    static constexpr int kAnyTapIdentity = 2013;

    void init() override;
    PATopPanel* referee() const;

    // Building
    void createButtons();
    void createClosedBoard();
    void showEnabledBoosters();

    // The opening
    void StartingHint();
    void BoosterEntry();
    void showTargetCard();
    // The level waits under the banners and the card, but the welcome or goal hint goes on.
    void pauseUnderStartingHint();
    void nextHintStep();

    // Input
    void onTap(engine::Vec2 world);
    bool mayOpenPauseScreen() const;
    void openPauseScreen();
    void showPauseScreen();
    void onBoosterTapped(BoosterButton& button);
    BoosterButton& buttonOf(int booster) const;

    engine::Node* top_ = nullptr;
    engine::Node* pauseButton_ = nullptr;
    std::array<BoosterButton*, 3> buttons_{};
    engine::Node* enabledIcons_ = nullptr;
    engine::Node* closedBoard_ = nullptr;
    EventCounters* counters_ = nullptr;
    engine::Handle<Walkthrough> hint_;
    // The welcome or goal hint of the opening, while it is up. The welcome stays until it is tapped; the goal hint
    // goes as the customers come.
    engine::Handle<Walkthrough> startingHint_;
    bool welcoming_ = false;
    int hintStep_ = 0;
};
