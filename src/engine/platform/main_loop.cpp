/*
 * Each turn drains SDL's events, works out how much game time is owed, runs that many fixed steps,
 * then serves what the game asked of the desktop and redraws. Events become calls on the shared
 * input, the director or the window; while a message box is up, it takes the clicks and keys
 * instead. In the background a turn runs at most one step and neither serves requests nor draws.
 * Signals and the director's wish to quit meet in one test between turns, so a turn that has begun
 * is always finished.
 */
#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/io/log.h"
#include "engine/io/store.h"
#include "engine/platform/application.h"
#include "engine/platform/message_box.h"
#include "engine/platform/window.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

// After a longer stall the game carries on where it was, so no customer walks out unseen.
constexpr double kLongestCatchUp = 0.25;
// A frame may run a little early, or the jitter of a 60 Hz screen would make steps come in noughts and twos.
constexpr double kDueFrom = 0.75 * kFrameSeconds;
// With this rest a hidden game turns at most about ten times a second.
constexpr Uint32 kBackgroundRestMilliseconds = 100;

// A signal handler may do little more than write a flag of this type. The loop reads it between
// turns, so a signal leaves `run` by the same way as quitting does.
volatile std::sig_atomic_t toldToEnd = 0;

void watchSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { toldToEnd = 1; });
    // Both come back as errors of the call that caused them, which is where they are handled.
    for (int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

void paste() {
    // The text belongs to the caller and has to be released with SDL_free, not with delete.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) input().typeText(text.get());
}

bool isEnding() {
    return toldToEnd || director().isQuitting();
}

}  // namespace

MainLoop::MainLoop(Window& window) : window_(window) {
    watchSignals();
    director().setFrameSize({window_.pixels().width, window_.pixels().height});
}

// Defined here, where MessageBox is a complete type: the unique_ptr to it could not be destroyed
// from the header's forward declaration.
MainLoop::~MainLoop() = default;

void MainLoop::run(Application& application) {
    application_ = &application;
    if (!audio::openDevice()) logWarning("no sound device, so the game plays in silence (%s)", SDL_GetError());
    application.finishLaunching();
    // Started after the launch, so that the time spent on the first scene is not owed as steps.
    lastTick_ = SDL_GetPerformanceCounter();
    while (!isEnding()) turn();
    application_ = nullptr;
}

void MainLoop::showMessages(float seconds) {
    const auto deadline = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    // An open box counts as well as those still queued, so the loop goes on until the last one is
    // dismissed.
    const auto hasMore = [this] { return messageBox_ || !systemRequests().messages.empty(); };
    while (!isEnding() && hasMore() && SDL_GetTicks64() < deadline) turn();
}

void MainLoop::turn() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    window_.settle();
    // Asked in the background too, so that the time spent minimised is used up there and not owed
    // on return.
    const int frames = takeDueFrames();
    if (inBackground_) {
        // The director is paused; downloads, answers and saving go on.
        if (!messageBox_) runFrame();
        SDL_Delay(kBackgroundRestMilliseconds);
    } else if (frames == 0) {
        // Sleeps until about the next step. With 4 ms owed, 8.5 ms are missing from the 12.5 ms of
        // `kDueFrom`, which gives 1 + 8 = 9 ms.
        SDL_Delay(1 + static_cast<Uint32>((kDueFrom - owedSeconds_) * 1000));
    } else {
        // The game waits behind a message box, because the player cannot reach it.
        for (int frame = 0; frame < frames && !messageBox_; ++frame) runFrame();
        serveRequests();
        redraw();
    }
}

// Turns the time since the last call into whole steps and carries the rest over. With 40 ms owed,
// two steps are due and about 6.7 ms remain. With 13 ms the division gives 0, but `max` grants one
// step and the debt becomes about -3.7 ms; the next step then waits that much longer, which keeps
// the average at 60 a second.
int MainLoop::takeDueFrames() {
    const auto tick = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(tick - std::exchange(lastTick_, tick)) / SDL_GetPerformanceFrequency();
    owedSeconds_ = std::min(owedSeconds_ + elapsed, kLongestCatchUp);
    const int frames = owedSeconds_ < kDueFrom ? 0 : std::max(1, static_cast<int>(owedSeconds_ / kFrameSeconds));
    owedSeconds_ -= frames * kFrameSeconds;
    return frames;
}

void MainLoop::serveRequests() {
    auto& requests = systemRequests();
    if (!messageBox_ && !requests.messages.empty()) {
        messageBox_ = make<MessageBox>(requests.messages.front());
        // Compared with the box's own copy, because erasing moves the elements of the list. Equal
        // messages go together: one that was queued three times is shown once.
        std::erase(requests.messages, messageBox_->message());
        // A touch in progress would never end otherwise, since the release goes to the box and not
        // to the input.
        input().touchCancelled();
    }
    // SDL starts the desktop's opener with the address as one argument; no shell sees it.
    for (const auto& url : std::exchange(requests.urls, {})) {
        if (SDL_OpenURL(url.c_str()) != 0) logWarning("cannot open %s: %s", url, SDL_GetError());
    }
    // SDL is told only when the wish and its present state differ.
    if (input().wantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        input().wantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

// SDL reports the first finger on a touch screen as the left mouse button.
void MainLoop::handle(const SDL_Event& event) {
    // These are passed on even behind a message box, which needs clicks and keys itself and must
    // not keep the window from closing. Dragging, the wheel and typed text are dropped while it is
    // up.
    switch (event.type) {
        case SDL_QUIT: return director().quit();
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_KEYDOWN: return handleKey(event.key);
    }
    if (messageBox_) return;
    if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
        input().touchMoved(toWorld(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        input().wheel(toWorld(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.type == SDL_TEXTINPUT) {
        input().typeText(event.text.text);
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
        case SDL_WINDOWEVENT_FOCUS_LOST: return setWindowHasFocus(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return setWindowHasFocus(true);
        default: return;
    }
}

void MainLoop::redraw() {
    window_.draw(messageBox_.get());
    window_.show();
}

void MainLoop::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = toWorld(event.x, event.y);
    const bool down = event.state == SDL_PRESSED;
    if (messageBox_) {
        if (down && messageBox_->isOnButton(point)) messageBox_.reset();
    } else if (down) {
        // The bars beside the scene are not part of it.
        if (Rect{{}, director().visibleSize()}.contains(point)) input().touchBegan(point);
    } else {
        // A release counts wherever it happens, so a drag that ends over the bars still ends.
        input().touchEnded(point);
    }
}

// F11 is tested first and so works behind a message box too. A held key repeats for editing and
// pasting, but not where it toggles, dismisses or goes back, as one long press would then act
// several times.
void MainLoop::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const auto editKey = editKeyOf(key);
    if (key == SDLK_F11) {
        if (!event.repeat) window_.toggleFullscreen();
    } else if (messageBox_) {
        if (!event.repeat && (key == SDLK_ESCAPE || editKey == EditKey::Enter)) messageBox_.reset();
    } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (!event.repeat) input().backKey();
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        paste();
    } else if (editKey) {
        input().editKey(*editKey);
    }
}

void MainLoop::setInBackground(bool inBackground) {
    // The exchange comes first, so the flag is right even with no application to tell. A second
    // event for the same state, such as hidden after minimised, stops here and the application
    // hears of the change once.
    if (std::exchange(inBackground_, inBackground) == inBackground || !application_) return;
    input().touchCancelled();
    audio::setSuspended(inBackground);
    inBackground ? application_->enterBackground() : application_->enterForeground();
    // Comes last, so that what the application stored on being told is included.
    store().flush();
}

Vec2 MainLoop::toWorld(int mouseX, int mouseY) const {
    return director().toWorld(window_.toPixel(mouseX, mouseY));
}

}  // namespace engine
