// The referee of a running level. Every kitchen adds one to itself (kZ, kTagReferee) and offers it finished dishes;
// the referee brings the customers, decides who is served, keeps the score and ends the level.
//
// It only directs. The parts are in referee/: Seats and Spawner for the customers, Scoreboard and LevelLimit for the
// rules, LevelHud and Flights for what is shown.
#pragma once

#include "engine/scene/node.h"
#include "level/referee/level_limit.h"
#include "level/referee/scoreboard.h"

class CustPopup;
class LevelControls;
class Flights;
class LevelHud;
class MSSprite;
class Seats;
class Spawner;

class PATopPanel : public engine::Layer {
public:
    static constexpr int kZ = 9;

    enum class Stage {
        Opening,
        Running,     // Customers come.
        GoalBroken,  // From the break of the special goal until the player continues.
        Missed,      // The limit was reached before the goal, until the player continues.
        Won,
    };

    // The start of play: the target card is gone, the kitchen's tutorial is over, the booster hints are over.
    void StartView();
    // Whether StartView will begin with the kitchen's tutorial.
    bool hasTutorialDue() const;
    void PAHintOverCallback();
    void StartCustEntry();
    void startCustProgressAftrerHint();

    // Gives the dish to the least patient customer who wants it. False when nobody does; the kitchen then keeps it.
    bool ServeCustomer(const MSSprite& dish);
    bool ServeCustomer(int recipe, engine::Vec2 worldFrom);
    // Spends one serve-all, serve-one or lollipop booster, unless it would do nothing.
    void useBooster(int booster, const engine::Node* button);
    // The special goal broke at that world point. With `burnWarning` it only explains the player's first burnt food.
    void SpecialTargetFail(engine::Vec2 at, bool burnWarning);

    // For tutorials: seats the next customer at once, lowers or holds a customer's patience.
    void callGenerateCustDirect(int slot);
    void DecCustPogressBy(int slot, float amount);
    void PauseCustPogress(int slot);

    // Places in the kitchen's space: a seat's order bubble, and the goal icons as they stand on a 640 points high
    // screen.
    static engine::Vec2 getPopupPOS(int slot);
    static engine::Vec2 getTargetPosition();
    static engine::Vec2 getSpecialTargetPosition();
    // The world point at which a hint highlights a customer together with their bubble.
    static engine::Vec2 customerHighlight(int slot);

    // Holds and releases everything in the kitchen. What is added during the pause runs.
    void PauseAllActivity();
    void ResumeAllActivity();
    // After the second chance has raised the limit.
    void ResumeAfterExtraChance();

    // What a player can see.
    Stage stage() const { return stage_; }
    const Scoreboard& score() const { return score_; }
    const LevelLimit& limit() const { return limit_; }
    const Seats& seats() const { return *seats_; }

private:
    void init() override;
    void update(float seconds) override;
    LevelControls* boosterPanel() const;

    // The clock
    void ActivateTimer();
    void Timer();

    // Serving
    void handOver(CustPopup& bubble, int recipe, bool comboSound);
    void completeOrder(CustPopup& bubble);
    void DishCollect(engine::Vec2 from);
    void CoinCollect(engine::Vec2 from, int coins, int tips);
    void addCombo(engine::Vec2 at, bool withSound);
    void scoreTournament(int league, int points);
    bool serveByBooster(int booster, const engine::Node* button);
    bool giveLollipop(const engine::Node* button);

    // The end
    void removeCustomer(int slot);
    void IncreaseCustomerCount();
    void checkLevelDoneIn(float seconds);
    void checkLevelDone();
    void LevelDone();
    bool isInterrupted() const;
    void stopPlay();
    void showBrokenGoal(engine::Vec2 highlight, engine::Vec2 iconAt, std::function<void()> then);
    void offerSecondChance();

    Stage stage_ = Stage::Opening;
    Scoreboard score_;
    LevelLimit limit_;
    Seats* seats_ = nullptr;
    Spawner* spawner_ = nullptr;
    LevelHud* hud_ = nullptr;
    Flights* flights_ = nullptr;
    int tickSoundId_ = 0;
    int serveSoundId_ = 0;
};
