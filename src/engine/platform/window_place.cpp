/*
 * Fits a remembered window rectangle, frame included, onto the present screens, and turns such a
 * place into plist text and back. Reading goes from file to text to place, and each stage can end
 * in no place; fitting is a separate step for the caller, who has the list of screens. Numbers
 * from a file may be anything, so sums are made in long long and clamped on their way back to int.
 */
#include "engine/platform/window_place.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include "engine/io/files.h"
#include "engine/io/plist.h"

namespace engine {
namespace {

// The area that both share, 0 when they only touch. Both sides are tested, since two negative ones
// would multiply to a positive area.
long long overlap(const ScreenArea& a, const ScreenArea& b) {
    // In long numbers, since a remembered place may hold any.
    const long long width = std::min(0LL + a.x + a.width, 0LL + b.x + b.width) - std::max(a.x, b.x);
    const long long height = std::min(0LL + a.y + a.height, 0LL + b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

int saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The start of a span of `length` inside the screen's span, as near to `start` as it can be.
int within(long long start, int length, int screenStart, int screenLength) {
    // A span longer than the screen makes both bounds equal, so it begins at the screen's start.
    return saturated(std::clamp(start, 0LL + screenStart, 0LL + screenStart + std::max(screenLength - length, 0)));
}

// Clamps each side to 0..kWidestFrame. Decoding compares the result with its input to find a
// damaged frame: a top of 600 comes back as 512 and differs.
WindowFrame sane(WindowFrame frame) {
    for (int* width : {&frame.top, &frame.left, &frame.bottom, &frame.right})
        *width = std::clamp(*width, 0, kWidestFrame);
    return frame;
}

}  // namespace

WindowPlace fitToScreens(WindowPlace place, const std::vector<ScreenArea>& screens, PixelSize smallest) {
    if (screens.empty()) return place;
    const WindowFrame frame = sane(place.frame);
    ScreenArea& area = place.area;
    const ScreenArea outside{saturated(0LL + area.x - frame.left), saturated(0LL + area.y - frame.top),
                             saturated(0LL + area.width + frame.left + frame.right),
                             saturated(0LL + area.height + frame.top + frame.bottom)};
    // Of equal overlaps the first screen wins. The list is not empty here, so there is an element
    // to point at.
    const auto most = std::ranges::max_element(
        screens, [&](const ScreenArea& a, const ScreenArea& b) { return overlap(a, outside) < overlap(b, outside); });
    const bool seen = overlap(*most, outside) > 0;
    const ScreenArea& screen = seen ? *most : screens.front();

    const int across = frame.left + frame.right;
    const int down = frame.top + frame.bottom;
    // The screen has the last word over `smallest`: with 640 as the smallest width and 16 of
    // frame, a 600 wide screen gives 584. The outer max keeps a size of at least 1 where the frame
    // alone fills the screen.
    area.width = std::max(std::min(std::max(area.width, smallest.width), screen.width - across), 1);
    area.height = std::max(std::min(std::max(area.height, smallest.height), screen.height - down), 1);
    // From here to `within` the corner is that of the frame, not of the inside.
    long long left = outside.x;
    long long top = outside.y;
    if (!seen) {
        // Centred on the first screen, where a new window opens.
        left = screen.x + (screen.width - area.width - across) / 2;
        top = screen.y + (screen.height - area.height - down) / 2;
    }
    // The framed span is clamped, then the frame is stepped over: on a screen from 0 to 1920, an
    // 816 wide span with 8 on the left, wanted at 1500, starts at 1104 and the inside at 1112.
    area.x = within(left, area.width + across, screen.x, screen.width) + frame.left;
    area.y = within(top, area.height + down, screen.y, screen.height) + frame.top;
    place.frame = frame;
    return place;
}

std::string encodeWindowPlace(const WindowPlace& place) {
    return Plist(Plist::Dictionary{{"x", place.area.x},
                                   {"y", place.area.y},
                                   {"width", place.area.width},
                                   {"height", place.area.height},
                                   {"frameTop", place.frame.top},
                                   {"frameLeft", place.frame.left},
                                   {"frameBottom", place.frame.bottom},
                                   {"frameRight", place.frame.right},
                                   {"fullscreen", place.fullscreen}})
        .toXml();
}

std::optional<WindowPlace> decodeWindowPlace(std::string_view text) {
    const Plist plist = Plist::parse(text);
    // Zero is a valid position, so the keys are looked for rather than judged by their numbers.
    for (const char* key : {"x", "y", "width", "height"}) {
        if (!plist.contains(key)) return std::nullopt;
    }
    WindowPlace place{{plist["x"].asInt(), plist["y"].asInt(), plist["width"].asInt(), plist["height"].asInt()},
                      plist["fullscreen"].asBool(),
                      {plist["frameTop"].asInt(), plist["frameLeft"].asInt(), plist["frameBottom"].asInt(),
                       plist["frameRight"].asInt()}};
    if (place.area.width <= 0 || place.area.height <= 0) return std::nullopt;
    // A file from before frames were kept, or with a frame that no window manager draws, tells of none.
    if (sane(place.frame) != place.frame) place.frame = {};
    return place;
}

std::optional<WindowPlace> readWindowPlace(const std::string& path) {
    const auto saved = files::read(path, kLargestPlaceFile);
    // `errno` must still be what the failed read left, so no other call may come in between.
    if (!saved && !files::isShortage(errno)) files::setAside(path);
    return saved ? decodeWindowPlace(*saved) : std::nullopt;
}

}  // namespace engine
