/*
 * Opens the SDL window with its GL ES context, draws the director's scene into it and keeps track
 * of where the window stands on the desktop. Opening runs in a fixed order: hints, video, context
 * attributes, window, context, renderer; the destructor goes back the other way. A remembered
 * place is applied twice, first as a guess when the window is made and again by `settle`, once the
 * real frame is known. Drawing and showing are separate steps, `draw` first.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <utility>

#include "engine/gfx/renderer.h"
#include "engine/io/files.h"
#include "engine/platform/driver_leaks.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

constexpr float kShareOfScreen = 0.75f;
constexpr int kSmallestShare = 3;  // The window shrinks to a third of its nominal size.

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// With no display SDL falls back on drivers that show nothing, and the game would run unseen.
bool startVideo(const Window::Settings& settings) {
    if (settings.offscreen) {
        // The override wins over an SDL_VIDEODRIVER in the environment, which a plain hint would
        // not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!isSet("SDL_VIDEODRIVER")) {
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return false;
        const bool both = isSet("DISPLAY") && isSet("WAYLAND_DISPLAY");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, both ? "x11,wayland" : isSet("DISPLAY") ? "x11" : "wayland");
    }
    // The final 0 leaves a value that is already in the environment alone. Like the hints, these
    // have to be in place before SDL starts its video.
    setenv("SDL_VIDEO_X11_WMCLASS", settings.applicationId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings.applicationId.c_str(), 0);
    SDL_SetHint(SDL_HINT_APP_NAME, settings.title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// SDL reads these attributes when it creates the window and its context, so they must be set
// before both.
void describeContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
}

std::vector<ScreenArea> screens() {
    std::vector<ScreenArea> areas;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(display, &bounds) == 0)
            areas.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return areas;
}

PixelSize openingSize(PixelSize nominal) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return nominal;
    const float fits = std::min(1.0f * screen.w / nominal.width, 1.0f * screen.h / nominal.height);
    // Takes three quarters of what fits, but not less than the nominal size unless the screen is
    // smaller. For a nominal 1280x720, a usable 2560x1440 gives `fits` 2 and zoom 1.5, so
    // 1920x1080; with `fits` 1.2 the zoom is 1, and with 0.8 it is 0.8.
    const float zoom = std::min(fits, std::max(1.0f, fits * kShareOfScreen));
    return {static_cast<int>(nominal.width * zoom), static_cast<int>(nominal.height * zoom)};
}

}  // namespace

void recordFrame(Renderer& renderer, PixelSize pixels, Node* overlay) {
    const Rect scene{{}, director().visibleSize()};
    // Pixels count downwards and the world upwards, so the lower left corner is at the full pixel
    // height. `view` is the whole frame, bars included, while `scene` is only the part the game
    // fills.
    const Vec2 low = director().toWorld({0, pixels.height});
    const Vec2 high = director().toWorld({pixels.width, 0});
    const Rect view{low, {high.x - low.x, high.y - low.y}};
    const bool hasBars = director().viewport().size != Size(pixels.width, pixels.height);

    renderer.begin(view, pixels);
    if (hasBars) renderer.pushScissor(scene);
    director().visitScene(renderer);
    if (hasBars) renderer.popClip();
    // Below 1/255 the cover rounds down to 0 and is not drawn. It spans the view, so the bars
    // darken with the scene.
    if (const auto cover = static_cast<std::uint8_t>(255 * director().darkness())) {
        renderer.drawRect(view, {}, {.color = {0, 0, 0, cover}, .globalZ = FLT_MAX});
    }
    if (overlay) {
        // The overlay gets the same depth as the cover and is recorded after it, since a message
        // box must stay readable while the scene is dark.
        overlay->walk([](Node& node) { node.setGlobalZ(FLT_MAX); });
        overlay->visit(renderer, {});
    }
    renderer.end();
}

std::unique_ptr<Window> Window::open(const Settings& settings, std::string& error) {
    if (!startVideo(settings)) {
        error = "no display to open a window on; start the game from a graphical desktop";
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window);
    if (window->create(settings)) return window;
    // The error is read before `window` is destroyed on return, as the SDL calls of the teardown
    // could replace it.
    error = std::string("cannot open an OpenGL ES 2.0 window: ") + SDL_GetError();
    return nullptr;
}

Window::~Window() {
    // The renderer goes first, while the context it was made in still exists. The tests below
    // serve a window whose creation stopped halfway.
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // A window in memory overrides the driver, which a real window opened later in the process must choose anew.
    for (const char* hint : {SDL_HINT_VIDEODRIVER, SDL_HINT_NO_SIGNAL_HANDLERS}) SDL_ResetHint(hint);
}

bool Window::create(const Settings& settings) {
    describeContext();
    smallest_ = {settings.size.width / kSmallestShare, settings.size.height / kSmallestShare};
    const PixelSize size = settings.offscreen ? settings.size : openingSize(settings.size);
    WindowPlace place{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height}};
    if (settings.place && !settings.offscreen) {
        place = fitToScreens(*settings.place, screens(), smallest_);
        settling_ = place;
    }
    // The window manager puts the frame's corner where the window is asked to open.
    window_ = SDL_CreateWindow(settings.title.c_str(), place.area.x - place.frame.left, place.area.y - place.frame.top,
                               place.area.width, place.area.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    // Noted before going fullscreen, so that there is a windowed area to remember. For a restored
    // place it is the area asked for, as the window may not have reached it yet.
    windowed_ = settling_ ? place.area : area();
    windowedFrame_ = place.frame;
    if (place.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The driver's libraries are loaded once the context exists, so this cannot come earlier.
    keepGraphicsDriverLoaded();
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_, smallest_.width, smallest_.height);
    setIcon(settings.iconFile);
    renderer_ = std::make_unique<Renderer>();
    return true;
}

// An icon that cannot be decoded is passed over and the window opens without it. The surface only
// borrows the picture's bytes, so `icon` has to outlive it; a row is four bytes to a pixel.
void Window::setIcon(const std::string& file) {
    auto icon = Image::decode(files::read(file).value_or(""));
    if (!icon) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->bytes(), icon->width(), icon->height(), 32,
                                                              icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

PixelSize Window::pixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    // At least one pixel each way, so that sizes divided by these stay finite.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

// The mouse is reported in window units, which are coarser than pixels on a dense screen: 1280
// units over 2560 pixels double both coordinates. The ratio of the widths serves both axes.
Vec2 Window::toPixel(int mouseX, int mouseY) const {
    int width = 1;
    SDL_GetWindowSize(window_, &width, nullptr);
    return Vec2(mouseX, mouseY) * (1.0f * pixels().width / std::max(width, 1));
}

void Window::toggleFullscreen() {
    const bool isFullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    if (!isFullscreen) {
        // Fullscreen hides the windowed area from SDL's queries, so it is kept for `place` to
        // report.
        windowed_ = area();
        windowedFrame_ = frame().value_or(windowedFrame_);
    }
    SDL_SetWindowFullscreen(window_, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

WindowPlace Window::place() const {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) return {windowed_, true, windowedFrame_};
    return {area(), false, frame().value_or(windowedFrame_)};
}

// Called every turn, but acts once: it waits until the window is out of fullscreen and its frame
// is known, then clears `settling_`. Later moves by the player are therefore left alone.
void Window::settle() {
    if (!settling_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) return;
    const auto framed = frame();
    if (!framed) return;
    WindowPlace wanted = *std::exchange(settling_, std::nullopt);
    wanted.frame = *framed;
    const ScreenArea fitted = fitToScreens(wanted, screens(), smallest_).area;
    const ScreenArea now = area();
    // Size and position are set only where they differ, so a window that already stands right is
    // not disturbed.
    if (fitted.width != now.width || fitted.height != now.height)
        SDL_SetWindowSize(window_, fitted.width, fitted.height);
    if (fitted.x != now.x || fitted.y != now.y) SDL_SetWindowPosition(window_, fitted.x, fitted.y);
}

ScreenArea Window::area() const {
    ScreenArea area;
    SDL_GetWindowPosition(window_, &area.x, &area.y);
    SDL_GetWindowSize(window_, &area.width, &area.height);
    return area;
}

std::optional<WindowFrame> Window::frame() const {
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return std::nullopt;
    // A frame of nothing but zeros counts as not known yet. `settle` then keeps waiting, and the
    // other callers fall back on the last frame they knew.
    if (frame == WindowFrame{}) return std::nullopt;
    return frame;
}

void Window::draw(Node* overlay) {
    const PixelSize size = pixels();
    // Set anew for each frame, before recording, because the viewport and the conversion to world
    // coordinates follow from it after a resize.
    director().setFrameSize({size.width, size.height});
    recordFrame(*renderer_, size, overlay);
    renderer_->present();
}

Image Window::capture() const {
    return renderer_->readPixels();
}

void Window::show() {
    // With a swap interval of 1 this may wait for the screen's refresh.
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
