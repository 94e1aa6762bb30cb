/*
 * Drops lines below a shared least level and writes the others to standard error in one call.
 */
#include "engine/io/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// The environment is read once, on first use; any value counts, even an empty one.
std::atomic<LogLevel>& leastLevel() {
    static std::atomic level = std::getenv("SKILLET_VERBOSE") ? LogLevel::Info : LogLevel::Warning;
    return level;
}

}  // namespace

void setLogLevel(LogLevel least) {
    leastLevel() = least;
}

void writeLog(LogLevel level, std::string_view line) {
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    if (level < leastLevel()) return;
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

}  // namespace engine
