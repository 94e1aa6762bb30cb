/*
 * Moves on what nodes have under way: actions, then updates, then timers. Activities with work
 * stand in one shared list, which `enlist` adds to and `stepAll` walks and then closes up.
 * Callbacks may start, stop or destroy things during the walk, so stopping only marks an entry,
 * and the sweep at the end of the step erases it.
 */
#include "engine/scene/activity.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must make a second although neither is exact in binary.
constexpr double kTimeSlack = 1e-5;

// What is started during a step carries that step's number and waits for the next.
std::uint64_t currentStep = 0;

// Never destroyed, because nodes that live until exit still sign off.
std::vector<Activity*>& busyList() {
    static auto* list = new std::vector<Activity*>;
    return *list;
}

}  // namespace

// The slot is emptied rather than erased, because `stepAll` may be walking the list by index.
Activity::~Activity() {
    stopAllActions();
    if (listIndex_ != kUnlisted) busyList()[listIndex_] = nullptr;
}

void Activity::stepAll(float seconds) {
    ++currentStep;
    auto& list = busyList();
    // Activities enlisted during the step lie past this count and wait. The list may grow
    // meanwhile, hence indexes instead of iterators.
    const std::size_t count = list.size();
    // Each pass looks again at the list, since a callback of the one before may have removed a node; a node with
    // nothing of that kind is passed over without a call.
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i] && !list[i]->actions_.empty()) list[i]->stepActions(seconds);
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Liveness is tested here because `update` is called directly; the other two passes test
        // it inside their loops.
        if (list[i] && list[i]->updating_ && list[i]->isLive()) list[i]->node_.update(seconds);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i] && !list[i]->timers_.empty()) list[i]->stepTimers(seconds);
    }

    std::size_t kept = 0;
    // Runs to the present size, so that activities enlisted during the step are kept. With A, an
    // empty slot and B, B moves to slot 1 and its index follows, since the destructor relies on
    // it.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Activity* activity = list[i];
        if (!activity) continue;
        activity->listIndex_ = activity->sweep() ? kept : kUnlisted;
        if (activity->listIndex_ != kUnlisted) list[kept++] = activity;
    }
    list.resize(kept);
}

bool Activity::isLive() const {
    return node_.inScene_ && !node_.paused_;
}

// The test keeps an activity from being listed, and so stepped, twice.
void Activity::enlist() {
    if (listIndex_ != kUnlisted) return;
    listIndex_ = busyList().size();
    busyList().push_back(this);
}

// Ended entries go first, or they would count as work and keep the activity listed.
bool Activity::sweep() {
    if (hasEnded_) drop();
    return updating_ || !actions_.empty() || !timers_.empty();
}

void Activity::drop() {
    hasEnded_ = false;
    std::erase_if(actions_, [](const auto& playing) { return playing->run.stopped; });
    std::erase_if(timers_, [](const auto& timer) { return timer->stopped; });
}

// Each entry has its own allocation, so the reference that a step holds stays valid when a
// callback adds another action and the vector grows.
void Activity::run(Action action, int tag) {
    actions_.push_back(std::make_unique<Playing>(Playing{std::move(action), {node_}, tag, currentStep}));
    enlist();
}

// An action is stopped at most once, and one that never started is not told to stop at all.
void Activity::stop(Playing& playing) {
    if (playing.run.stopped) return;
    playing.run.stopped = true;
    hasEnded_ = true;
    // The action that is taking its step is stopped when that step returns.
    if (playing.started && &playing != stepping_) playing.action.motion().stop();
}

void Activity::stopAction(int tag) {
    for (const auto& playing : actions_) {
        if (playing->tag == tag) stop(*playing);
    }
}

void Activity::stopAllActions() {
    for (const auto& playing : actions_) stop(*playing);
}

void Activity::tagActions(int tag) {
    for (const auto& playing : actions_) {
        if (playing->tag == kNoTag && !playing->run.stopped) playing->tag = tag;
    }
}

void Activity::stopActionsBut(int tag) {
    for (const auto& playing : actions_) {
        if (playing->tag != tag) stop(*playing);
    }
}

// Leaves out those that are stopped but not yet erased.
int Activity::actionCount() const {
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& playing) { return !playing->run.stopped; }));
}

bool Activity::isActing(int tag) const {
    return std::ranges::any_of(actions_, [tag](const auto& one) { return one->tag == tag && !one->run.stopped; });
}

void Activity::stepActions(float seconds) {
    // Size and liveness are read anew each round, since an action may add others, or pause the
    // node or take it out of the scene.
    for (std::size_t i = 0; i < actions_.size() && isLive(); ++i) {
        Playing& playing = *actions_[i];
        if (!playing.run.stopped && playing.bornInStep != currentStep) stepAction(playing, seconds);
    }
}

void Activity::stepAction(Playing& playing, float seconds) {
    Motion& motion = playing.action.motion();
    stepping_ = &playing;
    // Starting waits for the first step, so the motion sees the node as it is then and not as it
    // was at `run`.
    if (!std::exchange(playing.started, true)) motion.start(playing.run);
    playing.elapsed += seconds;
    const bool due = playing.elapsed + kTimeSlack >= motion.duration();
    // `start` may already have stopped the run. A late frame finishes the motion rather than
    // seeking past its end.
    if (!playing.run.stopped) due ? motion.finish(playing.run) : motion.seek(playing.run, playing.elapsed);
    stepping_ = nullptr;

    if (due || playing.run.stopped || node_.retired_) {
        playing.run.stopped = true;
        hasEnded_ = true;
        motion.stop();
    }
}

// A delay of zero or less means one interval before the first call. `repeats` counts the calls
// after the first: 0 calls once, 2 calls three times.
void Activity::schedule(std::string_view key, float interval, std::function<void()> callback, std::uint32_t repeats,
                        float delay) {
    // Must come before the new timer is added, or it would stop that one as well.
    unschedule(key);
    timers_.push_back(std::make_unique<Timer>(
        Timer{std::string(key), std::move(callback), interval, delay > 0 ? delay : interval, repeats, currentStep}));
    enlist();
}

void Activity::unschedule(std::string_view key) {
    for (const auto& timer : timers_) {
        if (timer->key == key) timer->stopped = hasEnded_ = true;
    }
}

// Also turns off the node's update, not just the timers.
void Activity::unscheduleAll() {
    for (const auto& timer : timers_) timer->stopped = hasEnded_ = true;
    updating_ = false;
}

bool Activity::isScheduled(std::string_view key) const {
    return std::ranges::any_of(timers_, [key](const auto& timer) { return timer->key == key && !timer->stopped; });
}

void Activity::setUpdating(bool updating) {
    updating_ = updating;
    if (updating) enlist();
}

void Activity::stepTimers(float seconds) {
    for (std::size_t i = 0; i < timers_.size() && isLive(); ++i) {
        Timer& timer = *timers_[i];
        if (timer.stopped || timer.bornInStep == currentStep) continue;
        // With interval 1, 0.1 s left and a step of 0.25 s, due falls to -0.15 and becomes 0.85.
        // After a step of 3.1 s it is -3, then -2, raised to 0: one call now and one in the next
        // step, not three.
        timer.due -= seconds;
        if (timer.due > kTimeSlack) continue;
        // The remainder carries over, so that a clock does not drift; a backlog does not.
        timer.due = std::max(timer.due + timer.interval, 0.0);
        if (timer.repeats == 0) {
            timer.stopped = hasEnded_ = true;
        } else if (timer.repeats != kEndless) {
            --timer.repeats;
        }
        // Called last, with the count settled, so that the callback may unschedule its own key or
        // schedule it again. The marked timer stays in place until the sweep.
        timer.callback();
    }
}

}  // namespace engine
