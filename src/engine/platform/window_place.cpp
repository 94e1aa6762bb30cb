#include "engine/platform/window_place.h"

#include <algorithm>

#include "engine/io/plist.h"

namespace engine {
namespace {

long long overlap(const ScreenArea& a, const ScreenArea& b) {
    // In long numbers, since a remembered place may hold any.
    const long long width = std::min(0LL + a.x + a.width, 0LL + b.x + b.width) - std::max(a.x, b.x);
    const long long height = std::min(0LL + a.y + a.height, 0LL + b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

// The start of a span of `length` inside the screen's span, as near to `start` as it can be.
int within(int start, int length, int screenStart, int screenLength) {
    return std::clamp(start, screenStart, screenStart + std::max(screenLength - length, 0));
}

}  // namespace

WindowPlace fitToScreens(WindowPlace place, const std::vector<ScreenArea>& screens, PixelSize smallest) {
    if (screens.empty()) return place;
    const auto most = std::ranges::max_element(screens, [&](const ScreenArea& a, const ScreenArea& b) {
        return overlap(a, place.area) < overlap(b, place.area);
    });
    const bool seen = overlap(*most, place.area) > 0;
    const ScreenArea& screen = seen ? *most : screens.front();

    ScreenArea& area = place.area;
    area.width = std::min(std::max(area.width, smallest.width), screen.width);
    area.height = std::min(std::max(area.height, smallest.height), screen.height);
    if (!seen) {
        // Centred on the first screen, where a new window opens.
        area.x = screen.x + (screen.width - area.width) / 2;
        area.y = screen.y + (screen.height - area.height) / 2;
    }
    area.x = within(area.x, area.width, screen.x, screen.width);
    area.y = within(area.y, area.height, screen.y, screen.height);
    return place;
}

std::string encodeWindowPlace(const WindowPlace& place) {
    return Plist(Plist::Dictionary{{"x", place.area.x},
                                   {"y", place.area.y},
                                   {"width", place.area.width},
                                   {"height", place.area.height},
                                   {"fullscreen", place.fullscreen}})
        .toXml();
}

std::optional<WindowPlace> decodeWindowPlace(std::string_view text) {
    const Plist plist = Plist::parse(text);
    for (const char* key : {"x", "y", "width", "height"}) {
        if (!plist.contains(key)) return std::nullopt;
    }
    const WindowPlace place{{plist["x"].asInt(), plist["y"].asInt(), plist["width"].asInt(), plist["height"].asInt()},
                            plist["fullscreen"].asBool()};
    if (place.area.width <= 0 || place.area.height <= 0) return std::nullopt;
    return place;
}

}  // namespace engine
