/*
 * Gives actions their value semantics and bends their time along curves. Copying an action clones
 * its motion, so each copy owns one, and `eased` wraps the action in a further motion that hands
 * start, seek, finish and stop on to it. Only the seconds of a seek pass through `ease`.
 */
#include "engine/scene/action.h"

#include <cmath>
#include <utility>

#include "engine/core/geometry.h"

namespace engine {
namespace {

class Nothing final : public TimedMotion<Nothing> {
public:
    Nothing() : TimedMotion(0) {}
};

class Eased final : public TimedMotion<Eased> {
public:
    // The base is built before the members, so the duration is read before `inner` is moved from.
    Eased(Action inner, Ease curve, float rate)
        : TimedMotion(inner.motion().duration()), inner_(std::move(inner)), curve_(curve), rate_(rate) {}

    void start(Run& run) override { inner_.motion().start(run); }
    void seek(Run& run, double seconds) override {
        const double length = duration();
        // Time outside the length goes on unbent. An outer BackIn may ask for -0.1 s, and a power
        // of that negative progress could be NaN. Zero and infinite lengths cannot be divided into
        // a progress.
        const bool curved = length > 0 && std::isfinite(length) && seconds >= 0 && seconds <= length;
        inner_.motion().seek(run,
                             curved ? length * ease(curve_, static_cast<float>(seconds / length), rate_) : seconds);
    }
    // Goes round the curve, so the end is exact even for ElasticOut, whose value at 1 is about
    // 1.0005.
    void finish(Run& run) override { inner_.motion().finish(run); }
    void stop() override { inner_.motion().stop(); }

private:
    Action inner_;
    Ease curve_;
    float rate_;
};

constexpr float kOvershoot = 1.70158f;  // a tenth of the way
constexpr float kExpoSteepness = 10;    // doublings over the whole way

// Below zero until t passes overshoot / (overshoot + 1): with kOvershoot, t = 0.5 gives about
// -0.088.
float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Four arcs, each a quarter as high as the one before.
float bounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float apexAt, float apex) { return (t * kSpan - apexAt) * (t * kSpan - apexAt) + apex; };
    // The arcs meet at height 1. At t = 0.5 the second applies: (1.375 - 1.5)² + 0.75 is about
    // 0.766.
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

// `in` for the first half and its mirror image for the second.
float inAndOut(float t, auto in) {
    // With a square as `in`, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float ease(Ease curve, float t, float rate) {
    switch (curve) {
        case Ease::Linear: break;
        case Ease::In: return std::pow(t, rate);
        case Ease::Out: return std::pow(t, 1 / rate);
        case Ease::InOut: return inAndOut(t, [rate](float half) { return std::pow(half, rate); });
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut: return std::sin(t * kPi / 2);
        case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
        case Ease::BackIn: return backIn(t, kOvershoot);
        case Ease::BackOut: return 1 - backIn(1 - t, kOvershoot);
        case Ease::BackInOut: return inAndOut(t, [](float half) { return backIn(half, kOvershoot * 1.525f); });
        case Ease::BounceOut: return bounceOut(t);
        case Ease::ElasticOut: return elasticOut(t);
        // The power alone would give 2^-10 at the start rather than 0; ExpoOut has the same gap at
        // its end.
        case Ease::ExpoIn: return t <= 0 ? 0 : std::exp2(kExpoSteepness * (t - 1));
        case Ease::ExpoOut: return t >= 1 ? 1 : 1 - std::exp2(-kExpoSteepness * t);
        case Ease::CircleOut: return std::sqrt(1 - (t - 1) * (t - 1));
    }
    return t;
}

Action::Action() : motion_(std::make_unique<Nothing>()) {}
Action::Action(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}
// A moved-from action holds no motion, so it can be assigned to or destroyed, but not copied, run
// or asked for its duration.
Action::Action(const Action& other) : motion_(other.motion_->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// Taking the value by copy or by move serves both assignments, and assigning an action to itself
// works on a copy.
Action& Action::operator=(Action other) noexcept {
    motion_ = std::move(other.motion_);
    return *this;
}

float Action::duration() const {
    return static_cast<float>(motion_->duration());
}

Action Action::eased(Ease curve, float rate) const& {
    return Action(std::make_unique<Eased>(*this, curve, rate));
}

Action Action::eased(Ease curve, float rate) && {
    return Action(std::make_unique<Eased>(std::move(*this), curve, rate));
}

}  // namespace engine
