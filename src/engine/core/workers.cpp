#include "engine/core/workers.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::workers {
namespace {

constexpr unsigned kMostThreads = 2;

class Pool {
public:
    void run(Job job) {
        std::lock_guard lock(mutex_);
        if (!started_) {
            // Nobody waits for them: the program ends with them.
            for (unsigned count = 0; count < kMostThreads; ++count) std::thread([this] { work(); }).detach();
            started_ = true;
        }
        jobs_.push_back({round_, std::move(job)});
        wake_.notify_one();
    }

    std::deque<std::function<void()>> takeAnswers() {
        std::lock_guard lock(mutex_);
        return std::exchange(answers_, {});
    }

    // Most frames have no answer, and taking an empty list would still ask the heap for the blocks of a new one.
    bool hasAnswers() {
        std::lock_guard lock(mutex_);
        return !answers_.empty();
    }

    void cancelAll() {
        std::lock_guard lock(mutex_);
        jobs_.clear();
        answers_.clear();
        ++round_;
    }

private:
    struct Handed {
        std::uint64_t round;
        Job job;
    };

    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return !jobs_.empty(); });
            Handed handed = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            std::function<void()> answer = handed.job();
            lock.lock();
            // A job handed over before a cancel is answered by nobody.
            if (answer && handed.round == round_) answers_.push_back(std::move(answer));
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Handed> jobs_;
    std::deque<std::function<void()>> answers_;
    std::uint64_t round_ = 0;  // Counts the cancels.
    bool started_ = false;
};

// Never destroyed, as its threads may still be running a job when the program ends.
Pool& pool() {
    static Pool* const instance = new Pool;
    return *instance;
}

}  // namespace

void run(Job job) {
    pool().run(std::move(job));
}

void poll() {
    if (!pool().hasAnswers()) return;
    for (const std::function<void()>& answer : pool().takeAnswers()) answer();
}

void cancelAll() {
    pool().cancelAll();
}

}  // namespace engine::workers
