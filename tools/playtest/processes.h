// Work that needs a game of its own gets a process of its own: fresh globals, and a crash ends only that piece.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

inline constexpr int kExitFailed = 1;
inline constexpr int kExitBadUsage = 2;

// Thrown to end with a status whose reason has been told already.
struct Exit {
    int status = 0;
};

// Runs `work` and turns what it throws into a line on standard error and an exit status.
int exitStatusOf(const std::function<void()>& work);

// Waits for a child process. A crash counts as a failure.
int awaitProcess(int id);

struct Outcome {
    int status = 0;
    std::vector<std::string> printed;
};

// Starts `job` in a process of its own, with its standard output going to that file, and returns the process.
int startApart(const std::function<void()>& job, const std::string& outputFile);
std::vector<std::string> linesOf(const std::string& path);

// Runs job(0) to job(count - 1), as many at once as there are cores (or PLAYTEST_JOBS). Each makes its own Session;
// the caller must not have one.
std::vector<Outcome> runApart(int count, const std::function<void(int)>& job);

}  // namespace playtest
