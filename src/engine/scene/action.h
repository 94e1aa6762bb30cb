// An Action describes a change over time. It is a plain value: copy it, keep it, run it on any number of nodes.
// The makers are in actions.h; a new kind of action is a Motion.
#pragma once

#include <memory>

namespace engine {

class Node;

// What a motion knows of the run it is part of.
struct Run {
    Node& target;
    // Set when a callback stops the run from within; nothing more may happen then.
    bool stopped = false;
};

// The moving part of an action. It is started, moved forward any number of times, finished and stopped; a repeat then
// starts it again. A motion that is cut short is stopped without being finished.
class Motion {
public:
    explicit Motion(double seconds) : seconds_(seconds > 0 ? seconds : 0) {}
    virtual ~Motion() = default;

    virtual std::unique_ptr<Motion> clone() const = 0;
    // Fixed when the motion is made, so that a frame reads it without a virtual call.
    double duration() const { return seconds_; }

    virtual void start(Run&) {}
    // `seconds` counts from the start. An overshooting curve takes it outside the duration.
    virtual void seek(Run&, double /*seconds*/) {}
    virtual void finish(Run& run) { seek(run, duration()); }
    virtual void stop() {}

private:
    double seconds_;
};

// Base for a copyable motion of a fixed length.
template <class Self>
class TimedMotion : public Motion {
public:
    explicit TimedMotion(double seconds) : Motion(seconds) {}

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

enum class Ease {
    Linear,
    In,  // In, Out and InOut are powers; `rate` is the exponent
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceOut,
    ElasticOut,
    ExpoIn,  // ExpoIn and ExpoOut are powers of two: the pace doubles or halves with every tenth of the way
    ExpoOut,
    CircleOut,  // a quarter circle: fast at first, flat at the end
};

// The curve's value at `progress`, 0 to 1.
float ease(Ease curve, float progress, float rate = 2);

class Action {
public:
    // Does nothing and takes no time.
    Action();
    explicit Action(std::unique_ptr<Motion> motion);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    float duration() const;
    Action eased(Ease curve, float rate = 2) const&;
    // An action made in the expression is moved into its curve rather than copied.
    Action eased(Ease curve, float rate = 2) &&;

    Motion& motion() { return *motion_; }
    const Motion& motion() const { return *motion_; }

private:
    std::unique_ptr<Motion> motion_;
};

}  // namespace engine
