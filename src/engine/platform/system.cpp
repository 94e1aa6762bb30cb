#include "engine/platform/system.h"

#include <algorithm>

#include "engine/io/log.h"

namespace engine {

void showMessageBox(std::string_view message, std::string_view title) {
    logInfo("message box \"%s\": %s", title, message);
    systemRequests().messages.push_back({std::string(message), std::string(title)});
}

bool openUrl(std::string_view url) {
    const bool knownScheme = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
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
