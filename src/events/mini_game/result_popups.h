// What a play of the mini game ends with. Both popups lead back to the map, where the start popup opens again.
#pragma once

#include "widgets/popup.h"

class MiniGameResultPopup : public Popup {
protected:
    // The panel with its title, cross and button; its content, the cross among it, is placed in the panel's own space.
    SC9Sprite* addFrame(engine::Size size, const char* heading, const char* again, engine::Vec2 againPlace,
                        engine::Size againSize, engine::Vec2 crossPlace);
};

// Moves the player on along the path of levels, and opens the gift of a level that has one.
class MiniGame_CompletePopup : public MiniGameResultPopup {
protected:
    void init() override;

private:
    void addLevelPath(engine::Node* back, int wonLevel);
};

class MiniGame_FailedPopup : public MiniGameResultPopup {
protected:
    void init() override;
};
