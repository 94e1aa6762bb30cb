#include "engine/core/workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine::workers {
namespace {

constexpr unsigned kMostThreads = 2;

class Pool {
public:
    ~Pool() { stop(); }

    void run(Job job) {
        std::lock_guard lock(mutex_);
        if (threads_.empty()) {
            for (unsigned count = 0; count < kMostThreads; ++count) threads_.emplace_back([this] { work(); });
        }
        jobs_.push_back(std::move(job));
        ++unfinished_;
        wake_.notify_one();
    }

    std::deque<std::function<void()>> takeAnswers() {
        std::lock_guard lock(mutex_);
        return std::exchange(answers_, {});
    }

    void cancelAll() {
        std::unique_lock lock(mutex_);
        unfinished_ -= jobs_.size();
        jobs_.clear();
        idle_.wait(lock, [this] { return unfinished_ == 0; });
        answers_.clear();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            std::function<void()> answer = job();
            lock.lock();
            if (answer) answers_.push_back(std::move(answer));
            --unfinished_;
            idle_.notify_all();
        }
    }

    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            wake_.notify_all();
        }
        for (std::jthread& thread : threads_) thread.join();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::deque<std::function<void()>> answers_;
    std::size_t unfinished_ = 0;  // Waiting or running.
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

Pool& pool() {
    static Pool instance;
    return instance;
}

}  // namespace

void run(Job job) {
    pool().run(std::move(job));
}

void poll() {
    for (const std::function<void()>& answer : pool().takeAnswers()) answer();
}

void cancelAll() {
    pool().cancelAll();
}

}  // namespace engine::workers
