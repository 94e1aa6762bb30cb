// Other processes for tests: to kill, to starve of disk, or to run a real program in.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Process {
public:
    // Runs `work` in a copy of this process; its result is the exit status. Start it before any thread.
    explicit Process(const std::function<int()>& work);
    // Runs a program. Leading words of the form NAME=VALUE set its environment.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    // Ends the process if it still runs.
    ~Process();

    void send(int signal) const;
    // The exit status, or 128 plus the signal that ended it.
    int wait();

    // Standard output and standard error together, as far as they have been read.
    const std::string& output() const { return output_; }
    // Reads on until `text` appears after the previous match. False when the output ends or stalls first.
    bool awaitOutput(std::string_view text);

private:
    bool readMore();

    int id_ = 0;
    int pipe_ = -1;
    std::string output_;
    size_t matched_ = 0;
};

// For the child: one line, at once.
void say(std::string_view line);

// The path of a program that is built beside the tests.
std::string builtProgram(std::string_view name);

// Asks again and again, in real time. False when it never came true.
bool eventually(const std::function<bool()>& condition);
