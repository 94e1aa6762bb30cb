// Flip-book animations of sprites.
#pragma once

#include <string>
#include <vector>

#include "engine/gfx/sprite_frame.h"
#include "engine/scene/action.h"

namespace engine {

struct Animation {
    std::vector<SpriteFrame> frames;
    float frameSeconds = 0;
    // Whether the sprite gets its former picture back at the end.
    bool restoresFrame = false;

    // The pictures `prefix` + number + ".png", from `first` to `last`, counting up or down.
    static Animation numbered(const std::string& prefix, int first, int last, float frameSeconds);

    float duration() const { return frameSeconds * static_cast<float>(frames.size()); }
};

// Shows each frame once on a Sprite.
Action animate(Animation animation);

}  // namespace engine
