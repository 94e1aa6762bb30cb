// Diagnostics on standard error, one line each, from any thread. Patterns are those of engine::format.
#pragma once

#include <string_view>

#include "engine/core/format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Lines below this level are dropped. It starts at Warning, or at Info when SKILLET_VERBOSE is set.
void setLogLevel(LogLevel least);
void writeLog(LogLevel level, std::string_view line);

void logInfo(std::string_view pattern, const auto&... arguments) {
    writeLog(LogLevel::Info, format(pattern, arguments...));
}

void logWarning(std::string_view pattern, const auto&... arguments) {
    writeLog(LogLevel::Warning, format(pattern, arguments...));
}

void logError(std::string_view pattern, const auto&... arguments) {
    writeLog(LogLevel::Error, format(pattern, arguments...));
}

}  // namespace engine
