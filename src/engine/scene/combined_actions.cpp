// The actions that hold other actions.
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/actions.h"

namespace engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// Summed frame times may fall just short of a part's end through rounding. With this slack a part
// of 0.3 s counts as over from about 0.29999 s on.
constexpr double kTimeSlack = 1e-5;

// One action inside another. It starts when first reached and is stopped exactly once.
class Part {
public:
    explicit Part(Action action) : action_(std::move(action)), duration_(action_.motion().duration()) {}

    double duration() const { return duration_; }
    bool isOverAt(double seconds) const { return seconds + kTimeSlack >= duration_; }

    void seek(Run& run, double seconds) {
        if (begin(run)) action_.motion().seek(run, seconds);
    }
    // Also starts a part that was never reached, so one that a long frame skips still gets its
    // start, finish and stop. The stop clears `started_`, which lets a Repeat start the part again
    // for its next round.
    void finish(Run& run) {
        if (begin(run)) action_.motion().finish(run);
        stop();
    }
    void stop() {
        if (std::exchange(started_, false)) action_.motion().stop();
    }

    // Over for the run of actions together that holds it, which leaves it alone until that run starts again.
    bool done = false;

private:
    // The flag is set before `start` runs, so a stop that comes from inside `start` still reaches
    // the motion. The run is asked again afterwards because `start` may have stopped it.
    bool begin(Run& run) {
        if (!run.stopped && !std::exchange(started_, true)) action_.motion().start(run);
        return !run.stopped;
    }

    Action action_;
    double duration_;
    bool started_ = false;
};

// Plays its steps one after the other. Those before `current_` are finished and those after it not
// yet started, so `stop` needs to look at one step alone.
class Sequence final : public TimedMotion<Sequence> {
public:
    Sequence(double seconds, std::vector<Part> steps) : TimedMotion(seconds), steps_(std::move(steps)) {}

    void start(Run&) override {
        current_ = 0;
        currentStart_ = 0;
    }
    void seek(Run& run, double seconds) override {
        for (; current_ < steps_.size() && !run.stopped; ++current_) {
            Part& step = steps_[current_];
            // The last step is left to `finish`, so that a curve can overshoot on it.
            const bool isLast = current_ + 1 == steps_.size();
            // With steps of 1, 2 and 3 s, a first seek to 3.5 finishes two steps in one call and
            // seeks the third to 0.5.
            if (isLast || !step.isOverAt(seconds - currentStart_)) return step.seek(run, seconds - currentStart_);
            step.finish(run);
            currentStart_ += step.duration();
        }
    }
    void finish(Run& run) override {
        for (; current_ < steps_.size() && !run.stopped; ++current_) steps_[current_].finish(run);
    }
    void stop() override {
        if (current_ < steps_.size()) steps_[current_].stop();
    }

private:
    std::vector<Part> steps_;
    std::size_t current_ = 0;
    double currentStart_ = 0;
};

// Plays its parts side by side for as long as the longest lasts. Finishing a part clears its
// started flag, so without `done` the next seek would start it afresh. With parts of 1 and 2 s, a
// seek to 1.5 finishes the first and seeks the second to 1.5.
class Together final : public TimedMotion<Together> {
public:
    Together(double seconds, std::vector<Part> parts) : TimedMotion(seconds), parts_(std::move(parts)) {}

    void start(Run&) override {
        for (Part& part : parts_) part.done = false;
    }
    void seek(Run& run, double seconds) override {
        for (Part& part : parts_) {
            if (part.done) continue;
            // The longest parts are left to `finish`, so that a curve can overshoot on them.
            part.done = part.duration() < duration() && part.isOverAt(seconds);
            part.done ? part.finish(run) : part.seek(run, seconds);
        }
    }
    void finish(Run& run) override {
        for (Part& part : parts_) {
            if (!part.done) part.finish(run);
        }
    }
    void stop() override {
        for (Part& part : parts_) part.stop();
    }

private:
    std::vector<Part> parts_;
};

class Repeat final : public TimedMotion<Repeat> {
public:
    // Endless is a case of its own because a round of 0 s times infinity is NaN. The base is set
    // up before `round_`, so `round` still holds its action when its duration is read.
    Repeat(Part round, double times)
        : TimedMotion(times == kForever ? kForever : round.duration() * times),
          round_(std::move(round)),
          times_(times) {}

    void start(Run&) override { roundsDone_ = 0; }
    void seek(Run& run, double seconds) override {
        // A round of no length is over at every pass of the loop below, which would never end for
        // endless times. So an endless one plays one round per seek, and a counted one is left to
        // `finish`.
        if (round_.duration() == 0) {
            if (times_ == kForever) round_.finish(run);
            return;
        }
        for (; roundsDone_ < times_ && !run.stopped; ++roundsDone_) {
            // The offset comes from the count, so rounding errors do not add up over many rounds.
            // The first round skips the product, since 0 times the infinite duration of an endless
            // round is NaN. With rounds of 0.5 s, a first seek to 1.2 finishes two and seeks the
            // third to 0.2.
            const double into = roundsDone_ > 0 ? seconds - roundsDone_ * round_.duration() : seconds;
            if (!round_.isOverAt(into)) return round_.seek(run, into);
            round_.finish(run);
        }
    }
    void finish(Run& run) override {
        for (; roundsDone_ < times_ && !run.stopped; ++roundsDone_) round_.finish(run);
    }
    void stop() override { round_.stop(); }

private:
    Part round_;
    double times_;
    double roundsDone_ = 0;
};

// Moves the actions out of the vector, so a caller has to read their durations first.
std::vector<Part> partsOf(std::vector<Action>& actions) {
    return {std::make_move_iterator(actions.begin()), std::make_move_iterator(actions.end())};
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    double seconds = 0;
    for (const Action& step : steps) seconds += step.motion().duration();
    return Action(std::make_unique<Sequence>(seconds, partsOf(steps)));
}

Action together(std::vector<Action> parts) {
    double seconds = 0;
    for (const Action& part : parts) seconds = std::max(seconds, part.motion().duration());
    return Action(std::make_unique<Together>(seconds, partsOf(parts)));
}

Action repeat(Action action, std::uint32_t times) {
    if (times == 0) return {};
    // This is the value of `kEndless`, so it means without end and not a count.
    if (times == UINT32_MAX) return forever(std::move(action));
    return Action(std::make_unique<Repeat>(Part(std::move(action)), times));
}

Action forever(Action action) {
    return Action(std::make_unique<Repeat>(Part(std::move(action)), kForever));
}

}  // namespace engine
