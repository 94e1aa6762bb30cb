// The way into the mini game: the level to play, its place on the path, and the three ways to pay. The first play is
// free; later ones cost diamonds or a video.
#pragma once

#include "widgets/popup.h"

class MiniGame_StartPopup : public Popup {
protected:
    void init() override;

private:
    void addTitle();
    void addBoard();
    void addLevelBar();
    engine::Node* addFreePlay();
    engine::Node* addDiamondPlay();
    void addVideoPlay();
    void addCooldownPanel(engine::Node* videoButton);
    void startPlay();

    MSSprite* panel_ = nullptr;
};
