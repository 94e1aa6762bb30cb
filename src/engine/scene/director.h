// The Director owns the running scene and turns the frame: posted work, actions, updates, timers, then the change of
// scene. It knows no window, so the game and the headless driver step it alike.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Makes a scene's main layer.
using SceneMaker = std::function<std::unique_ptr<Node>()>;

class Director {
public:
    // Scenes. The change comes at the end of the frame, or in the dark middle of a fade, during which input is off.
    // The old scene is gone before `maker` runs. Of two requests the later one holds.
    void replaceScene(SceneMaker maker, float fadeSeconds = 0);
    template <class T>
    void replaceScene(float fadeSeconds = 0) {
        replaceScene([] { return make<T>(); }, fadeSeconds);
    }
    // The root of the tree and its first child; null before the first scene.
    Node* scene() const { return scene_.get(); }
    Node* mainLayer() const { return mainLayer_; }
    bool isChangingScene() const { return nextScene_ || fadeLeft_ > 0; }
    // How far a fade has darkened the screen, 0 to 1.
    float darkness() const;

    // The screen. `fit` turns the frame's size in pixels into the visible size in points. It is asked before each scene
    // is built, because scenes are laid out once; until then a frame of another shape shows bars.
    void setScreenFit(std::function<Size(Size frame)> fit);
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size frameSize() const { return frameSize_; }
    Size visibleSize() const { return visibleSize_; }
    // The part of the frame that shows the scene, in pixels.
    Rect viewport() const;
    // From a pixel of the frame, origin top left.
    Vec2 toWorld(Vec2 pixel) const;

    // The frame
    void step(float seconds);
    void visitScene(Renderer& renderer);
    // Game time: it stands still while paused.
    double time() const { return time_; }
    std::uint64_t frame() const { return frame_; }
    // While paused only posted work and the frame-end callbacks run.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Runs `work` on the game thread at the start of the next frame, in the order posted. Any thread may call this.
    void post(std::function<void()> work);
    // A node outside every scene, never drawn, for actions and timers that outlive scenes.
    Node& background();
    void onFrameEnd(std::function<void()> callback) { frameEnd_.push_back(std::move(callback)); }

    // Ending
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }
    // Drops the scene, posted work and callbacks, leaving the director as new.
    void reset();

private:
    friend class Node;

    void runPosted();
    void advanceSceneChange(float seconds);
    void swapScene();
    void dropScene();
    void bury(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void freeRemoved();

    std::unique_ptr<Node> scene_;
    std::unique_ptr<Node> background_;
    Handle<> mainLayer_;
    std::vector<std::unique_ptr<Node>> removed_;
    SceneMaker nextScene_;
    float fadeSeconds_ = 0;
    float fadeLeft_ = 0;
    std::function<Size(Size)> fit_;
    Size frameSize_{1136, 640};
    Size visibleSize_{1136, 640};
    std::vector<std::function<void()>> frameEnd_;
    double time_ = 0;
    std::uint64_t frame_ = 0;
    bool paused_ = false;
    bool quitting_ = false;
};

Director& director();

}  // namespace engine
