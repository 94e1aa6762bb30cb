// Runs the game in a window: turns the desktop's events into input, keeps the game at 60 steps a second on any screen,
// and rests while the window is minimised.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/geometry.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_WindowEvent;

namespace engine {

class Application;
class MessageBox;
class Window;

class MainLoop {
public:
    explicit MainLoop(Window& window);
    ~MainLoop();

    // Launches the game and returns when the window is closed, the game quits or the process is told to end.
    void run(Application& application);
    // Shows the requested message boxes without a game, for at most that long.
    void showMessages(float seconds);

private:
    void turn();
    int takeDueFrames();
    void serveRequests();

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setInBackground(bool inBackground);
    void redraw();
    Vec2 toWorld(int mouseX, int mouseY) const;

    Window& window_;
    Application* application_ = nullptr;
    std::unique_ptr<MessageBox> messageBox_;
    std::uint64_t lastTick_ = 0;
    double owedSeconds_ = 0;
    // Minimised or hidden.
    bool inBackground_ = false;
};

}  // namespace engine
