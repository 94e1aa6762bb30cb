#pragma once

#include <functional>

#include "engine/core/geometry.h"

namespace engine {

// One finger or the mouse, in world points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

// A node's ear for input. Listeners are asked in reverse drawing order, also when their node is hidden, but not while
// it is paused. Every callback is optional.
struct TouchListener {
    // True claims the touch: the listener then hears the rest of it. Without this callback every touch is claimed.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    // Comes in place of `ended` when the touch is taken away, or the listener was switched off or paused meanwhile.
    std::function<void(const Touch&)> cancelled;
    // `notches` is positive away from the player. True uses the turn up. A swallowing listener without this callback
    // shields what lies under it from the wheel.
    std::function<bool(Vec2 location, Vec2 notches)> wheel;
    // A claimed touch goes to no listener further down.
    bool swallows = true;
};

}  // namespace engine
