// The `assets` command: takes every tour and names what was asked for and missing.
#include <set>

#include "engine/core/format.h"
#include "engine/io/log.h"
#include "engine/io/missing.h"
#include "playtest/driver.h"
#include "playtest/processes.h"
#include "playtest/registry.h"

using namespace engine;

namespace playtest {
namespace {

void take(const Tour& tour) {
    setLogLevel(LogLevel::Error);
    const Session fresh({.seed = options().seed, .screen = options().screen});
    // The tour's failure is turned into a status here, so the assets it missed up to then are
    // still printed. The status is passed on afterwards.
    const int status = exitStatusOf([&] { capture(tour.run); });
    for (const auto& [kind, name] : missingAssets()) print(kind + " " + name);
    throw Exit{status};
}

void checkAssets(const Words& words) {
    auto tours = Tours::all();
    if (words.has(0)) std::erase_if(tours, [&](const Tour& tour) { return !tour.name.starts_with(words[0]); });
    if (tours.empty()) throw BadUsage("there is no such tour");

    const auto outcomes = runApart(static_cast<int>(tours.size()), [&](int index) { take(tours[index]); });
    // Tours share assets, so a set counts one that several of them miss only once, and sorts the
    // lines.
    std::set<std::string> missing;
    int unfinished = 0;
    for (size_t i = 0; i < tours.size(); ++i) {
        missing.insert(outcomes[i].printed.begin(), outcomes[i].printed.end());
        // What an unfinished tour printed has already been added above.
        if (outcomes[i].status == 0) continue;
        logError("the tour \"%s\" did not reach its end", tours[i].name);
        ++unfinished;
    }
    for (const auto& line : missing) print(line);
    print(format("missing %d", missing.size()));
    // An unfinished tour fails the command even when nothing is missing, because it may have
    // stopped before it asked for everything.
    if (!missing.empty() || unfinished > 0) throw Exit{kExitFailed};
}

const Commands kCommands{
    {"assets", "[TOUR]", "names the missing assets of every screen, or of the tours that start so", checkAssets}};

const Tours kTours{{{"start", "launch\n wait 3"}}};

}  // namespace
}  // namespace playtest
