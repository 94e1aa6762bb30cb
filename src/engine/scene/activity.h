// The running actions and timers of one node. Only nodes with something to do are on the list that a frame walks, so
// the hundreds of parked and idle ones cost nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/action.h"

namespace engine {

class Activity {
public:
    explicit Activity(Node& node) : node_(node) {}
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    ~Activity();

    // All actions of all nodes, then all updates, then all timers.
    static void stepAll(float seconds);

    // Actions
    void run(Action action, int tag);
    void stopAction(int tag);
    void stopAllActions();
    void tagActions(int tag);
    void stopActionsBut(int tag);
    int actionCount() const;
    bool isActing(int tag) const;

    // Timers
    void schedule(std::string_view key, float interval, std::function<void()> callback, std::uint32_t repeats,
                  float delay);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;
    void setUpdating(bool updating);

private:
    // Stopped actions and timers stay in their lists until a frame sweeps them, since one of them may be the caller.
    struct Playing {
        Action action;
        Run run;
        int tag;
        std::uint64_t bornInStep;
        double elapsed = 0;
        bool started = false;
    };
    struct Timer {
        std::string key;
        std::function<void()> callback;
        double interval;
        double due;
        std::uint32_t repeats;
        std::uint64_t bornInStep;
        bool stopped = false;
    };

    bool isLive() const;
    void enlist();
    void stop(Playing& playing);
    void stepActions(float seconds);
    void stepAction(Playing& playing, float seconds);
    void stepTimers(float seconds);
    // Drops what has ended; true while anything is left. It is asked of every busy node each frame and seldom has
    // anything to drop, so the dropping is a call of its own.
    bool sweep();
    void drop();

    static constexpr std::size_t kUnlisted = SIZE_MAX;

    Node& node_;
    std::vector<std::unique_ptr<Playing>> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    Playing* stepping_ = nullptr;
    std::size_t listIndex_ = kUnlisted;
    bool updating_ = false;
    bool hasEnded_ = false;
};

}  // namespace engine
