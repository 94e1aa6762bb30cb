// The hearts of the wallet bar, with the time to the next one or the time that unlimited hearts still last. It is
// what credits the hearts that have come back, and what ends unlimited hearts.
#pragma once

#include "widgets/labels.h"
#include "widgets/sprites.h"

class HeartMeter : public MSSprite {
public:
    HeartMeter() : MSSprite("UITopPanelBG1.png") {}

    // The plus sign shows: a tap leads to the heart shop.
    bool offersHearts() const { return heartPlus_->isVisible(); }

protected:
    void init() override;

private:
    void refresh();
    int refill();

    MSSprite* heartIcon_ = nullptr;
    MSSprite* heartPlus_ = nullptr;
    engine::Label* heartCountLabel_ = nullptr;
    engine::Label* heartTimerLabel_ = nullptr;
    bool wasFull_ = false;
};
