// What the game asks of the desktop around it. Without a window the requests are only recorded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Returns at once; the box appears when the frame is done.
void showMessageBox(std::string_view message, std::string_view title);

// Hands an http, https or mailto address to the player's browser or mail program. Anything else is refused.
bool openUrl(std::string_view url);

// On while a text field has the focus: brings up the input method, and typed text reaches the director.
void setTextInputActive(bool active);

// Ends the game after this frame, with everything saved.
void requestQuit();

// What has been asked for. The window takes these as they come; tests read them.
struct SystemRequests {
    struct Message {
        std::string text;
        std::string title;
    };

    std::vector<Message> messages;
    std::vector<std::string> urls;
    bool textInput = false;
    bool quit = false;
};

SystemRequests& systemRequests();

}  // namespace engine
