// Where a desktop window stands, kept from one start to the next. The screens may have changed in between, a monitor
// unplugged or a resolution lowered, so a remembered place is fitted to the screens of now before it is used.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/image.h"

namespace engine {

// A rectangle in the desktop's pixels, y down, as the windowing system counts.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const ScreenArea&) const = default;
};

struct WindowPlace {
    // The window without its frame. While it fills the screen, the place it goes back to.
    ScreenArea area;
    bool fullscreen = false;

    constexpr bool operator==(const WindowPlace&) const = default;
};

// Moves and shrinks the place as little as it takes to lie whole on one screen: the one that holds most of it, or the
// first when none holds any. It keeps at least `smallest` where the screen has room for that.
WindowPlace fitToScreens(WindowPlace place, const std::vector<ScreenArea>& screens, PixelSize smallest);

std::string encodeWindowPlace(const WindowPlace& place);
// None for a file that is damaged or holds no window of any size.
std::optional<WindowPlace> decodeWindowPlace(std::string_view text);

}  // namespace engine
