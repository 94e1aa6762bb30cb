// The mini game's scene. Customers think of two foods each and the player taps those on the counter, until all are
// served or the time is up. There is no other way out.
#pragma once

#include <vector>

#include "engine/gfx/progress.h"
#include "engine/text/label.h"

class MiniGameFoodPanel;
class MiniGameGuest;

class MiniGame_PlayArea : public engine::Layer {
public:
    const std::vector<MiniGameGuest*>& guests() const { return guests_; }
    const MiniGameFoodPanel& foodPanel() const { return *foodPanel_; }

protected:
    void init() override;

private:
    // Setting up
    void CreateCharacter();
    void CreateTopPanel();
    void startPlay();

    // Serving
    void whichCharacterCome();
    void tapFood(engine::Node& food);
    bool ItemAvailableInCharacterThinking(const engine::Node& food);
    void countServedCustomer(MiniGameGuest& guest);
    void punishWrongTap();

    // The clock and the end
    void setSecondsLeft(int seconds);
    void spendSeconds(int seconds);
    void CheckGameCompleteOrFailed();

    std::vector<MiniGameGuest*> guests_;
    MiniGameFoodPanel* foodPanel_ = nullptr;
    engine::Progress* servedBar_ = nullptr;
    engine::Label* servedLabel_ = nullptr;
    engine::Label* clockLabel_ = nullptr;
    std::size_t nextGuest_ = 0;
    int customers_ = 0;
    int customersCome_ = 0;
    int secondsLeft_ = 0;
    bool finished_ = false;
};
