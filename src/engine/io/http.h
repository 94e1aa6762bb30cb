// Fetching over HTTP and HTTPS without holding up the game.
#pragma once

#include <functional>
#include <string>

namespace engine::http {

struct Response {
    int status = 0;  // 0 when no answer came.
    std::string body;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

// `onDone` runs once, on the game thread, in a later frame. Redirects are followed; other schemes fail.
void get(const std::string& url, std::function<void(const Response&)> onDone);

// For the main loop: moves the transfers on and calls back those that ended.
void poll();
// Drops every transfer without calling back.
void cancelAll();

}  // namespace engine::http
