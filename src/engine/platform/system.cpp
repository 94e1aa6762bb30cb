/*
 * Keeps the requests and the focus flag that the game and the window share: the game's calls only
 * append to lists, which whoever runs the window empties later.
 */
#include "engine/platform/system.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "engine/io/log.h"

namespace engine {

void showMessageBox(std::string_view message, std::string_view title) {
    logInfo("message box \"%s\": %s", title, message);
    systemRequests().messages.push_back({std::string(message), std::string(title)});
}

std::optional<std::string> homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    // Ample for any entry; a larger one is asked for while the first is too small.
    constexpr std::size_t kLargestEntry = std::size_t{1} << 20;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // Doubles from 16 KiB to 1 MiB at most. If even that is too small, ERANGE remains in `error`
    // and the result is nothing.
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < kLargestEntry) {
        buffer.resize(buffer.size() * 2);
    }
    if (error != 0 || !found || !entry.pw_dir || entry.pw_dir[0] != '/') return std::nullopt;
    // The entry's strings lie in `buffer`, so the path is copied out before that goes.
    return entry.pw_dir;
}

bool openUrl(std::string_view url) {
    const bool knownScheme = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    // The schemes are matched in lower case only. Taking the bytes as unsigned keeps those of
    // UTF-8 letters, from 128 up, from counting as control characters.
    if (!knownScheme || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) {
        logWarning("refused to open %s", url);
        return false;
    }
    systemRequests().urls.emplace_back(url);
    return true;
}

SystemRequests& systemRequests() {
    static SystemRequests requests;
    return requests;
}

namespace {
bool hasFocus = true;
}  // namespace

bool windowHasFocus() {
    return hasFocus;
}

void setWindowHasFocus(bool focus) {
    hasFocus = focus;
}

}  // namespace engine
