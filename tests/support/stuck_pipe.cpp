#include "support/stuck_pipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Far longer than any look at a file takes, and short enough for a failing test.
constexpr auto kPatience = 2s;
constexpr auto kStep = 10ms;

void drain(int reader) {
    char bytes[4096];
    while (::read(reader, bytes, sizeof bytes) > 0) continue;
}

}  // namespace

StuckPipe::StuckPipe(std::string path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe at " + path_);
    watcher_ = std::thread(&StuckPipe::watch, this);
}

StuckPipe::~StuckPipe() {
    ending_ = true;
    watcher_.join();
}

void StuckPipe::watch() {
    int reader = -1;
    for (auto waited = 0ms; !ending_; waited += kStep) {
        std::this_thread::sleep_for(kStep);
        if (reader >= 0) drain(reader);
        if (reader >= 0 || waited < kPatience) continue;
        waited = 0ms;
        // Once set aside or replaced, it is nobody's business here.
        struct stat status {};
        if (::lstat(path_.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) continue;
        // Opening to write without waiting succeeds only while someone has it open to read, and closing again leaves
        // that reader at its end. What someone wrote is there to read.
        const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        bool held = writer >= 0;
        if (writer >= 0) ::close(writer);
        reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        char byte = 0;
        held = held || (reader >= 0 && ::read(reader, &byte, 1) > 0);
        if (!held) {
            ::close(reader);
            reader = -1;
            continue;
        }
        waitedOn_ = true;
        ::unlink(path_.c_str());
    }
    if (reader >= 0) ::close(reader);
}
