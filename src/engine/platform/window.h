// The surface the game is drawn on: a desktop window, or memory when there is only a picture to take.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/gfx/image.h"
#include "engine/platform/window_place.h"

struct SDL_Window;

namespace engine {

class Node;
class Renderer;

// Collects the running scene, with its bars and its fade, for a surface of that size. It needs no window.
// `overlay` is drawn over all of it.
void recordFrame(Renderer& renderer, PixelSize pixels, Node* overlay = nullptr);

class Window {
public:
    struct Settings {
        std::string title;
        // Names the desktop entry that the window belongs to.
        std::string applicationId;
        std::string iconFile;
        // A desktop window opens larger, in the same shape, on a large screen.
        PixelSize size;
        // Where the window stood the last time, fitted to the screens of now; centred at the size above without it.
        std::optional<WindowPlace> place;
        bool offscreen = false;
    };

    // Null when that fails, with the reason in `error`.
    static std::unique_ptr<Window> open(const Settings& settings, std::string& error);
    ~Window();

    PixelSize pixels() const;
    // Mouse positions are not in pixels on a high-density screen.
    Vec2 toPixel(int mouseX, int mouseY) const;
    void toggleFullscreen();
    // Where it stands now, to be given back the next time.
    WindowPlace place() const;
    // Call it as events come in. Once the window manager has framed a window that came back to a remembered place, it
    // moves the window to where that place is with the frame that it really has, if that is elsewhere.
    void settle();

    void draw(Node* overlay = nullptr);
    // What was drawn last. Call it before `show`.
    Image capture() const;
    void show();

private:
    Window() = default;

    bool create(const Settings& settings);
    void setIcon(const std::string& file);

    ScreenArea area() const;
    // None before the window manager has framed the window, or without one.
    std::optional<WindowFrame> frame() const;

    SDL_Window* window_ = nullptr;
    PixelSize smallest_;
    // Where it goes back to from fullscreen, with the frame it had there.
    ScreenArea windowed_;
    WindowFrame windowedFrame_;
    // The remembered place, until the window has been framed.
    std::optional<WindowPlace> settling_;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
