// What a game gives the engine to run, and the frame that the window and the headless driver both turn.
#pragma once

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

class Application {
public:
    virtual ~Application() = default;

    // The store is open and the frame's size is known. Gives the director its first scene.
    virtual void finishLaunching() = 0;
    // The window was minimised, and restored. While another window has the focus the game goes on, and asks
    // `windowHasFocus` where it would rather not.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

// One step of the game without drawing: answers from the network, the director, then saving.
void runFrame();

// Takes down the scene, transfers and sounds, then closes the store. False when something could not be saved.
bool shutDown();

}  // namespace engine
