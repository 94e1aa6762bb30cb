/*
 * Finds a link's address in the settings text, which is read again at each request, and opens it.
 * The enum value picks the setting's name by position, so `Link` and `kSettingNames` must change
 * together.
 */
#include "online/links.h"

#include <string_view>

#include "engine/io/files.h"
#include "engine/platform/system.h"
#include "state/language.h"
#include "widgets/overlay.h"

using namespace engine;

namespace {

// In the order of `Link`.
constexpr std::string_view kSettingNames[] = {
    "store_page",   "other_apps", "social_page", "photo_page", "video_page", "news_page", "privacy", "terms",
    "support_mail", "community",  "game_1",      "game_2",     "game_3",     "game_4",    "game_5",  "game_6"};

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // Text of blanks alone finds no position: the clamp to the size empties it, and below, `npos +
    // 1` wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The value of a line "name = value".
std::string_view setting(std::string_view settings, std::string_view name) {
    while (!settings.empty()) {
        const std::string_view line = settings.substr(0, settings.find('\n'));
        // The last line may lack a newline, so the step past it is limited to what is left.
        settings.remove_prefix(std::min(line.size() + 1, settings.size()));
        const size_t equals = line.find('=');
        // Only the first equals sign parts the line: "a = b=c" gives "b=c". The first line with
        // the name wins, even if its value is empty.
        if (equals != line.npos && trimmed(line.substr(0, equals)) == name) return trimmed(line.substr(equals + 1));
    }
    return {};
}

}  // namespace

std::string linkAddress(Link link) {
    const std::string settings = files::read("links.ini").value_or("");
    const std::string_view address = setting(settings, kSettingNames[static_cast<int>(link)]);
    const bool allowed =
        address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:");
    // `address` points into the local `settings`, so the result has to be a copy.
    return allowed ? std::string(address) : "";
}

void openLink(Link link) {
    const std::string address = linkAddress(link);
    if (address.empty() || !openUrl(address)) showAlertOverScene(phrase("There is no address for this yet."));
}
