// Where a desktop window stands, kept from one start to the next. The screens may have changed in between, a monitor
// unplugged or a resolution lowered, so a remembered place is fitted to the screens of now before it is used.
#pragma once

#include <cstddef>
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

// The widths of the frame that the window manager draws around a window; the title bar is most of the top.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    constexpr bool operator==(const WindowFrame&) const = default;
};

// Wider than any title bar or border, so that a number past it is damage.
inline constexpr int kWidestFrame = 512;

struct WindowPlace {
    // The window without its frame. While it fills the screen, the place it goes back to.
    ScreenArea area;
    bool fullscreen = false;
    // The frame around it when it was left. A window manager puts the frame where a window is asked to open, so a
    // window opens at the frame's corner to come back where it was.
    WindowFrame frame;

    constexpr bool operator==(const WindowPlace&) const = default;
};

// Moves and shrinks the place as little as it takes to lie whole on one screen, frame and all: the one that holds most
// of it, or the first when none holds any. The inside keeps at least `smallest` where the screen has room for that.
WindowPlace fitToScreens(WindowPlace place, const std::vector<ScreenArea>& screens, PixelSize smallest);

std::string encodeWindowPlace(const WindowPlace& place);
// None for a file that is damaged or holds no window of any size.
std::optional<WindowPlace> decodeWindowPlace(std::string_view text);

// A place takes a few lines; a file far larger is not one the game wrote.
inline constexpr std::size_t kLargestPlaceFile = 64 << 10;
// The place kept in the file at the path. Whatever stands there that cannot be read as a file, a file far too large
// say, is damaged: it goes aside, so that the place is saved anew. A file that cannot be read now for want of
// descriptors or memory stays where it is.
std::optional<WindowPlace> readWindowPlace(const std::string& path);

}  // namespace engine
