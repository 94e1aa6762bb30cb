// The show at the start of a level with boosters switched on: they are announced, and fly to their places at the edge.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

class BoosterBanners : public engine::Node {
public:
    struct Landing {
        int booster;
        engine::Node* icon;  // Hidden until its banner arrives. It must outlive the show.
    };

    // Call it once the node has its parent. When the show is over it removes itself and calls `onDone`.
    void play(const std::vector<Landing>& landings, std::function<void()> onDone);

private:
    void launch(const Landing& landing, engine::Vec2 start, float lag);
};
