// The tutorial's hand, which taps a point again and again. It stands at that point and swings about it, so that moving
// it takes the whole tap along.
#pragma once

#include "engine/scene/node.h"

class MSSprite;

class HintHand : public engine::Node {
public:
    HintHand();

    // Turns so as to stay on the screen.
    void tap(engine::Vec2 at);
    // The point moved: the hand goes on tapping it there, turned anew if it went far enough to come to or leave an
    // edge.
    void follow(engine::Vec2 at);
    void withdraw();

private:
    int pose_ = -1;  // Which way it is turned while it taps, and for which point.
    engine::Vec2 posedAt_;
    MSSprite* finger_;
    MSSprite* glow_;
};
