// The makers of actions. Times are seconds, angles clockwise degrees.
//
//     coin->run(sequence(delay(0.2f), together(moveTo(0.5f, wallet), scaleTo(0.5f, 0.4f)).eased(Ease::BackIn),
//                        call([this] { credit(); }), removeSelf()));
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/action.h"

namespace engine {

// Combining
Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(Action action, std::uint32_t times);
// Of an action that takes no time: once a frame.
Action forever(Action action);

// The steps are taken by value and moved into their list, so that a step made in the call is never copied.
template <class... More>
std::vector<Action> actionList(Action first, More... more) {
    std::vector<Action> list;
    list.reserve(1 + sizeof...(more));
    list.push_back(std::move(first));
    (list.push_back(std::move(more)), ...);
    return list;
}
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(actionList(std::move(first), std::move(more)...));
}
template <class... More>
Action together(Action first, More... more) {
    return together(actionList(std::move(first), std::move(more)...));
}
// The steps one after another, for ever.
template <class... More>
Action forever(Action first, Action second, More... more) {
    return forever(sequence(std::move(first), std::move(second), std::move(more)...));
}

// Waiting and calling
Action delay(float seconds);
Action call(std::function<void()> callback);
Action callWith(std::function<void(Node&)> callback);
// A delay, then a call.
Action after(float seconds, std::function<void()> callback);
// Calls `apply` with the progress at every step, last with exactly 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

// At once
Action show();
Action hide();
Action place(Vec2 position);
// Steps that follow it and take no time still happen.
Action removeSelf();

// Moving. Moves that run together on one node add up.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
// A cardinal spline through the points; tension 0 is round, 1 is straight.
Action splineThrough(float seconds, std::vector<Vec2> points, float tension = 0);

// Turning, scaling and colouring
Action rotateTo(float seconds, float degrees);  // the short way round
Action rotateBy(float seconds, float degrees);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);

}  // namespace engine
