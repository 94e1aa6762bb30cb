// What the game asks of the desktop around it. Without a window the requests are only recorded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Returns at once; the box appears when the frame is done.
void showMessageBox(std::string_view message, std::string_view title);

// The player's home folder: HOME when that is an absolute path, else the one of the user's passwd entry. Nothing when
// neither names one.
std::optional<std::string> homeFolder();

// Hands an http, https or mailto address to the player's browser or mail program. Anything else is refused.
bool openUrl(std::string_view url);

// What has been asked for. The window takes these as they come; tests read them.
struct SystemRequests {
    struct Message {
        std::string text;
        std::string title;

        bool operator==(const Message&) const = default;
    };

    std::vector<Message> messages;
    std::vector<std::string> urls;
};

SystemRequests& systemRequests();

// False while another window of the desktop has the player's keyboard and mouse. The window says; without one it is
// true, unless the headless driver says otherwise.
bool windowHasFocus();
void setWindowHasFocus(bool hasFocus);

}  // namespace engine
