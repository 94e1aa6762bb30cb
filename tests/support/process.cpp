/*
 * Forks a child whose standard output and error run into one pipe, and lets the parent signal it,
 * read the pipe and collect its exit status. The pipe is read only inside the parent's calls, so
 * waiting first reads the output to its end and then asks for the status.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// Generous, because it only ends tests that are failing anyway.
constexpr int kPatienceMilliseconds = 60'000;
constexpr int kCannotRun = 127;

// {"A=1", "tool", "B=2"} sets A and runs tool with the argument B=2: the first word without '='
// ends the settings.
int execute(std::vector<std::string>& command) {
    std::vector<char*> words;
    for (auto& word : command) {
        if (words.empty() && word.find('=') != std::string::npos) {
            // putenv keeps this very pointer, so the words must stay alive and unmoved until
            // execvp.
            putenv(word.data());
        } else {
            words.push_back(word.data());
        }
    }
    words.push_back(nullptr);
    execvp(words[0], words.data());
    std::perror(words[0]);
    return kCannotRun;
}

}  // namespace

Process::Process(const std::function<int()>& work) {
    int ends[2];
    // Text still buffered here would be copied into the child and could come out twice.
    std::fflush(nullptr);
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        _exit(work());
    }
    // While the parent held this end open, its reads would never come to the end of the output.
    close(ends[1]);
    pipe_ = ends[0];
}

Process::Process(std::vector<std::string> command) : Process([&command] { return execute(command); }) {}

Process::~Process() {
    send(SIGTERM);
    if (id_ > 0) wait();
    close(pipe_);
}

void Process::send(int signal) const {
    if (id_ > 0) kill(id_, signal);
}

int Process::wait() {
    while (readMore()) continue;
    int status = 0;
    if (!eventually([&] { return waitpid(id_, &status, WNOHANG) != 0; })) {
        send(SIGKILL);
        waitpid(id_, &status, 0);
    }
    // Once reaped, the number may belong to another process, so send and the destructor must no
    // longer use it.
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Process::awaitOutput(std::string_view text) {
    size_t found = 0;
    while ((found = output_.find(text, matched_)) == std::string::npos) {
        if (!readMore()) return false;
    }
    matched_ = found + text.size();
    return true;
}

bool Process::readMore() {
    pollfd waiting{.fd = pipe_, .events = POLLIN};
    char bytes[4096];
    const auto count = poll(&waiting, 1, kPatienceMilliseconds) > 0 ? read(pipe_, bytes, sizeof bytes) : 0;
    if (count > 0) output_.append(bytes, count);
    return count > 0;
}

void say(std::string_view line) {
    dprintf(STDOUT_FILENO, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::string builtProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool eventually(const std::function<bool()>& condition) {
    for (int waited = 0; waited < kPatienceMilliseconds; ++waited) {
        if (condition()) return true;
        usleep(1000);
    }
    return false;
}
