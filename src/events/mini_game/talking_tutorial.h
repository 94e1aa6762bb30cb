// The chef tells the mini game's three rules, one for each tap, unless the player skips them.
#pragma once

#include "widgets/popup.h"

class HintSpeech;

class MiniGameTutorial : public Popup {
protected:
    void init() override;
    bool interceptTap(engine::Vec2 world) override;

private:
    void showTalkingPopup();

    HintSpeech* speech_ = nullptr;
    engine::Node* skip_ = nullptr;
    std::size_t step_ = 0;
};
