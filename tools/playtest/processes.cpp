/*
 * Runs jobs in forked children and gathers how each ended and what it printed. A child writes its
 * standard output to a file, which the parent reads once the child is gone. runApart keeps a
 * limited number going and files the results by job number, whatever order they end in.
 * exitStatusOf turns exceptions into statuses, for the children and for the program itself.
 */
#include "playtest/processes.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/io/temp_folder.h"
#include "playtest/session.h"

namespace playtest {
namespace {

int complain(const char* reason, int status) {
    std::fprintf(stderr, "playtest: %s\n", reason);
    return status;
}

int statusOf(int waitStatus) {
    // A child ended by a signal has no exit status of its own, so the signal's name is told and
    // the status is that of a failure.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : complain(strsignal(WTERMSIG(waitStatus)), kExitFailed);
}

// One for each core that this process may run on, unless PLAYTEST_JOBS says otherwise.
long jobsAtOnce() {
    const char* wanted = std::getenv("PLAYTEST_JOBS");
    cpu_set_t cores;
    const long usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    // At least one, also when the variable holds no number and atol gives 0: with none allowed,
    // runApart would wait for children it never started.
    return std::max(1L, wanted ? std::atol(wanted) : usable);
}

}  // namespace

int startApart(const std::function<void()>& job, const std::string& outputFile) {
    // Text still in the buffers would be copied into the child and written twice.
    std::fflush(nullptr);
    const int id = fork();
    if (id < 0) throw Failure("cannot start a process");
    if (id > 0) return id;
    const int status = std::freopen(outputFile.c_str(), "w", stdout) ? exitStatusOf(job) : kExitFailed;
    std::fflush(nullptr);
    // Leaves without the parent's exit handlers and static destructors. It flushes nothing either,
    // hence the line above.
    _exit(status);
}

std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

int exitStatusOf(const std::function<void()>& work) {
    try {
        work();
        return EXIT_SUCCESS;
    } catch (const Exit& exit) {
        return exit.status;
    } catch (const BadUsage& mistake) {
        // Has to come before std::exception, from which BadUsage derives, or bad usage would end
        // with status 1.
        return complain(mistake.what(), kExitBadUsage);
    } catch (const std::exception& failure) {
        return complain(failure.what(), kExitFailed);
    }
}

int awaitProcess(int id) {
    int waitStatus = 0;
    return waitpid(id, &waitStatus, 0) == id ? statusOf(waitStatus) : kExitFailed;
}

std::vector<Outcome> runApart(int count, const std::function<void(int)>& job) {
    const engine::TempFolder outputs;
    std::vector<Outcome> outcomes(count);
    std::map<int, int> running;  // Process to job.
    for (int next = 0; next < count || !running.empty();) {
        if (next < count && std::ssize(running) < jobsAtOnce()) {
            running[startApart([&] { job(next); }, outputs / std::to_string(next))] = next;
            ++next;
            continue;
        }
        int waitStatus = 0;
        // Takes whichever child ends first, so the caller may have no other children running: an
        // id that is not in the map counts as lost.
        const auto ended = running.extract(waitpid(-1, &waitStatus, 0));
        if (!ended) throw Failure("lost track of a process");
        outcomes[ended.mapped()] = {statusOf(waitStatus), linesOf(outputs / std::to_string(ended.mapped()))};
    }
    return outcomes;
}

}  // namespace playtest
