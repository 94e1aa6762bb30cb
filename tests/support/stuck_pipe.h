// A pipe made where the game expects a file. Whoever opens it to read waits for a writer, and whoever fills it waits
// for a reader. A thread of its own looks now and then: the first time that it finds someone at the other end, it
// ends the wait, takes the pipe away and drains it from then on, so that a test of code that should never wait on it
// ends all the same, and can tell that it did.
#pragma once

#include <atomic>
#include <string>
#include <thread>

class StuckPipe {
public:
    explicit StuckPipe(std::string path);
    StuckPipe(const StuckPipe&) = delete;
    ~StuckPipe();

    // Whether anyone opened it.
    bool wasWaitedOn() const { return waitedOn_; }

private:
    void watch();

    std::string path_;
    std::atomic<bool> ending_ = false;
    std::atomic<bool> waitedOn_ = false;
    std::thread watcher_;
};
