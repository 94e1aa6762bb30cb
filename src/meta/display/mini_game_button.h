// The mini game's button, and the twelve hours for which the game is on offer. The window lives in the store, so each
// new display takes it up where it stands, or opens a new one.
#pragma once

#include "widgets/labels.h"
#include "widgets/sprites.h"

class MiniGameButton : public MSSprite {
public:
    MiniGameButton() : MSSprite("MG_Button1.png") {}

    bool isActive() const { return miniGameActive_; }
    void ActiveMinigame();

protected:
    void init() override;

private:
    void build();
    void DeActiveMiniGame();
    void StartTimer();

    engine::Label* timerLabel_ = nullptr;
    bool miniGameActive_ = false;
};
