// The actions that change a node.
#include "engine/scene/actions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "engine/scene/node.h"

namespace engine {
namespace {

// `begin` looks at the node when the action starts and returns what to do with each progress value. Both are held
// as they are made, so that a step calls them directly and making or copying the action asks the heap for no more
// than the motion itself.
template <class Begin>
class Change final : public TimedMotion<Change<Begin>> {
public:
    Change(float seconds, Begin begin) : TimedMotion<Change<Begin>>(seconds), begin_(std::move(begin)) {}

    // The node is looked at when the action starts, not when it is made. A repeat starts it again
    // and so replaces the old step function with one that begins from the node's present state.
    void start(Run& run) override { apply_.emplace(begin_(run.target)); }
    void seek(Run& run, double seconds) override {
        // Needs `start` first, which fills `apply_`. With no duration there is no progress to work
        // out, and the change is left to `finish`.
        if (this->duration() > 0) (*apply_)(run.target, static_cast<float>(seconds / this->duration()));
    }
    // Applies 1 directly; the base's version goes through `seek`, which does nothing for a zero
    // duration.
    void finish(Run& run) override { (*apply_)(run.target, 1); }

private:
    Begin begin_;
    // Empty until the first start. It is refilled with emplace, because a lambda with captures
    // cannot be assigned to.
    std::optional<std::invoke_result_t<Begin&, Node&>> apply_;
};

// Only its duration counts; start, seek and stop are the empty ones of Motion.
class Delay final : public TimedMotion<Delay> {
public:
    using TimedMotion::TimedMotion;
};

// Acts in `finish`, which a zero duration brings on in the first step. An action that is stopped
// before then never acts. It gets the whole Run rather than the node, since `removeSelf` has to
// change `stopped`.
template <class Act>
class Instant final : public TimedMotion<Instant<Act>> {
public:
    explicit Instant(Act act) : TimedMotion<Instant<Act>>(0), act_(std::move(act)) {}

    void finish(Run& run) override { act_(run); }

private:
    Act act_;
};

template <class Begin>
Action change(float seconds, Begin begin) {
    return Action(std::make_unique<Change<Begin>>(seconds, std::move(begin)));
}

template <class Act>
Action instant(Act act) {
    return Action(std::make_unique<Instant<Act>>(std::move(act)));
}

// At once, on the node.
template <class Act>
Action onNode(Act act) {
    return instant([act = std::move(act)](Run& run) { act(run.target); });
}

// Exact at both ends.
float mix(float from, float to, float t) {
    return from * (1 - t) + to * t;
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}

// An overshooting curve takes t past 1: from 0 to 255 at t = 1.2 is 306, which would wrap to 50
// without the clamp.
std::uint8_t mixChannel(int from, int to, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(mix(from, to, t)), 0L, 255L));
}

// Follows `path(start, progress)`, carrying along whatever else moves the node meanwhile.
template <class Path>
Action follow(float seconds, Path path) {
    return change(seconds, [path = std::move(path)](Node& target) {
        return
            [path, start = target.position(), last = target.position(), drift = Vec2()](Node& node, float t) mutable {
                // Whatever moved the node since this motion last set it is added to the drift. If
                // the path put it at 10 and another move took it to 13, the drift is 3, and a path
                // value of 20 now sets 23. Both moves count, and `moveTo` ends at its target plus
                // the drift.
                drift += node.position() - last;
                last = path(start, t) + drift;
                node.setPosition(last);
            };
    });
}

// A parabola for each jump, `height` at its middle and 0 at its ends. With two jumps t = 0.25 is
// the top of the first, and at t = 1 the phase is 0 again, so the node lands on the path.
Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float s = 1 - t;
    return start * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) + end * (t * t * t);
}

// Needs at least one point; `splineThrough` sees to that. Each pair of neighbours is one bezier
// piece: with four points t = 0.5 gives 1.5, halfway from point 1 to point 2. Indexes past the
// ends repeat the end points, which also covers t = 1, where i is already the last.
Vec2 spline(const std::vector<Vec2>& points, float tension, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    const int i = static_cast<int>(along);
    // At tension 0 each control point lies a sixth of the distance between the neighbours away, as
    // in a Catmull-Rom spline. At 1 the controls fall on the end points and the piece is straight.
    const float reach = (1 - tension) / 6;
    return bezier(at(i), at(i) + (at(i + 1) - at(i - 1)) * reach, at(i + 1) - (at(i + 2) - at(i)) * reach, at(i + 1),
                  along - static_cast<float>(i));
}

auto turning(float from, float to) {
    return [=](Node& node, float t) { node.setRotation(mix(from, to, t)); };
}

auto scaling(const Node& target, Vec2 to) {
    return [from = Vec2(target.scaleX(), target.scaleY()), to](Node& node, float t) {
        node.setScale(mix(from.x, to.x, t), mix(from.y, to.y, t));
    };
}

}  // namespace

Action delay(float seconds) {
    return Action(std::make_unique<Delay>(seconds));
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Run&) {
        if (callback) callback();
    });
}

// The callback must hold something, since an empty std::function throws when called; `call` skips
// an empty one.
Action callWith(std::function<void(Node&)> callback) {
    return instant([callback = std::move(callback)](Run& run) { callback(run.target); });
}

Action after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

// Each start takes a fresh copy of `apply`, so state kept inside the function object does not
// carry over into a repeat.
Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return change(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action show() {
    return onNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return onNode([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return onNode([position](Node& node) { node.setPosition(position); });
}

// If the removal stops the node's actions, this run is marked too, and the steps after it would be
// skipped. `stepAction` also looks at `retired_` after the step, so clearing the mark does not
// keep the action of a retired node going.
Action removeSelf() {
    return instant([](Run& run) {
        run.target.removeFromParent();
        run.stopped = false;  // for the rest of this step; a removed node takes no other
    });
}

Action moveTo(float seconds, Vec2 position) {
    return follow(seconds, [=](Vec2 start, float t) { return mix(start, position, t); });
}

Action moveBy(float seconds, Vec2 offset) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return mix(start, position, t) + hop(height, jumps, t); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(seconds, [=](Vec2 start, float t) { return bezier(start, control1, control2, end, t); });
}

// The curve begins at zero, so the controls and the end are offsets from where the node starts.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(seconds, [=](Vec2 start, float t) { return start + bezier({}, control1, control2, end, t); });
}

// The path ignores the node's start, so the node jumps to the first point. Without points the time
// still passes, which keeps a sequence in step.
Action splineThrough(float seconds, std::vector<Vec2> points, float tension) {
    if (points.empty()) return delay(seconds);
    return follow(seconds, [points = std::move(points), tension](Vec2, float t) { return spline(points, tension, t); });
}

// The start is rewritten to an equal angle within half a turn of the end. From 350 to 10 the
// difference is -340, its remainder 20, so the node turns from -10 to 10.
Action rotateTo(float seconds, float degrees) {
    return change(seconds, [degrees](Node& target) {
        return turning(degrees - std::remainder(degrees - target.rotation(), 360.0f), degrees);
    });
}

// Not shortened: 720 makes two whole turns.
Action rotateBy(float seconds, float degrees) {
    return change(seconds, [degrees](Node& target) { return turning(target.rotation(), target.rotation() + degrees); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& target) { return scaling(target, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY) {
    return change(seconds, [=](Node& target) {
        return scaling(target, {target.scaleX() * factorX, target.scaleY() * factorY});
    });
}

Action fadeTo(float seconds, int opacity) {
    return change(seconds, [opacity](Node& target) {
        return
            [from = target.opacity(), opacity](Node& node, float t) { node.setOpacity(mixChannel(from, opacity, t)); };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return change(seconds, [color](Node& target) {
        return [from = target.color(), color](Node& node, float t) {
            node.setColor(
                {mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
        };
    });
}

// Each blink is hidden first, then shown: with two, the node is hidden up to t = 0.25 and shown
// until 0.5. The end restores the visibility from the start, so a hidden node ends hidden; one
// that is cut short stays as the last step left it.
Action blink(float seconds, int times) {
    return change(seconds, [times](Node& target) {
        return [wasVisible = target.isVisible(), times](Node& node, float t) {
            node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

}  // namespace engine
