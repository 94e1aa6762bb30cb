// The mini game's button, and the twelve hours for which the game is on offer. The window lives in the store, so each
// new display takes it up where it stands, or opens a new one.
#pragma once

#include "widgets/labels.h"
#include "widgets/sprites.h"

// Opens a window of twelve hours on the game's clock, unless one runs.
void openMiniGameWindow();
// What is left of the running window, 0 when none runs. Each window that runs out is followed by the next straight
// away, so that staying on the map shows what a start would.
int miniGameWindowSecondsLeft();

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
