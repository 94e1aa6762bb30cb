// The `script` command, and the steps that hand the rest of a script to a new process.
#include "playtest/script.h"

#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/core/format.h"
#include "engine/io/missing.h"
#include "engine/io/store.h"
#include "playtest/driver.h"
#include "playtest/processes.h"

using namespace engine;

namespace playtest {
namespace {

// Tells the new process the number of the line that restarted.
constexpr const char* kRestartedAt = "PLAYTEST_RESTARTED_AT";

int lineNumber = 0;

std::optional<std::string> readLine() {
    std::string line;
    for (int c; (c = std::getchar()) != '\n'; line += static_cast<char>(c)) {
        if (c == EOF) return line.empty() ? std::nullopt : std::optional(line);
    }
    return line;
}

void checkAssets() {
    if (options().strictAssets && !missingAssets().empty()) {
        throw Failure(format("%d missing assets were asked for", missingAssets().size()));
    }
}

void endSession() {
    session().end();
    checkAssets();
}

void runScript(const Words& words) {
    if (words.has(0) && !std::freopen(words[0].c_str(), "r", stdin)) throw BadUsage("cannot read " + words[0]);
    // Nothing is read ahead, so a new process finds standard input just after `restart`.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    const Session started;
    if (const char* restartedAt = std::getenv(kRestartedAt)) runLine("launch", lineNumber = std::atoi(restartedAt));
    while (const auto line = readLine()) runLine(*line, ++lineNumber);
    endSession();
}

std::vector<std::string> restartArguments(const std::string& profile, int secondsAway) {
    const Options& settings = session().settings();
    std::vector<std::string> arguments{"playtest",
                                       "--profile=" + profile,
                                       "--services=" + settings.services,
                                       "--seed=" + std::to_string(settings.seed),
                                       format("--screen=%dx%d", settings.screen.width, settings.screen.height),
                                       format("--clock=%d", now() + secondsAway)};
    if (settings.strictAssets) arguments.push_back("--strict-assets");
    arguments.push_back("script");
    return arguments;
}

// The rest of the script runs in a new process, and this one ends with its status.
[[noreturn]] void carryOn(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (auto& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    setenv(kRestartedAt, std::to_string(lineNumber).c_str(), 1);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, pointers.data(), environ) != 0) {
        throw Failure("cannot start the game again");
    }
    throw Exit{awaitProcess(child)};
}

void relaunch(const std::string& profile, int secondsAway) {
    if (lineNumber == 0) throw BadUsage("restart, profile and kill work only in the script command");
    auto arguments = restartArguments(profile, secondsAway);
    endSession();
    carryOn(std::move(arguments));
}

// As a kill once the saving has caught up: what the store holds is saved, and the files are left as a killed game
// leaves them, with nothing of the game's ending run before the next game starts.
void kill(const Words&) {
    if (lineNumber == 0) throw BadUsage("restart, profile and kill work only in the script command");
    checkAssets();
    session().checkWrittenKeys();
    auto arguments = restartArguments(session().settings().profile, 0);
    store().abandon();
    carryOn(std::move(arguments));
}

void restart(const Words& words) {
    relaunch(session().settings().profile, words.has(0) ? words.integer(0) : 0);
}

void switchProfile(const Words& words) {
    relaunch(session().settings().services + ".profiles/" + words[0], 0);
}

const Commands kCommands{{"script", "[FILE]", "runs steps, from standard input without FILE", runScript}};

const Steps kSteps{
    {"restart", "[SECONDS]", "quits and, that much later, launches again in a new process", restart},
    {"kill", "", "ends the game as a kill would once its saves are on the disk, and launches again", kill},
    {"profile", "NAME", "quits and launches on that profile, new at first, with the same services file", switchProfile},
};

}  // namespace
}  // namespace playtest
