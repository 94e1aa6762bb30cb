// The tutorial's hand, which taps a point again and again.
#pragma once

#include "widgets/sprites.h"

class HintHand : public MSSprite {
public:
    HintHand();

    // Turns so as to stay on the screen.
    void tap(engine::Vec2 at);
    void withdraw();

private:
    MSSprite* glow_;
};
