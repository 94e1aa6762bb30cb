// Fetching over HTTP and HTTPS without holding up the game.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine::http {

struct Response {
    int status = 0;  // 0 when no answer came.
    std::string body;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

// The most that an answer may hold, unless asked for less.
inline constexpr std::size_t kLargestBody = 32 << 20;

// `onDone` runs once, on the game thread, in a later frame. Redirects are followed; other schemes fail, and so does
// an answer longer than `largestBody`, which is not read any further.
void get(const std::string& url, std::function<void(const Response&)> onDone, std::size_t largestBody = kLargestBody);

// For the main loop: moves the transfers on and calls back those that ended.
void poll();
// Drops every transfer without calling back.
void cancelAll();

}  // namespace engine::http
