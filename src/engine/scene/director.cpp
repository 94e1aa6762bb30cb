/*
 * Steps the frame, fades from one scene to the next and maps pixels of the frame to points of the
 * scene. Removed nodes gather in `removed_` and are destroyed late in the step, after actions,
 * updates and timers, so pointers to them hold until then. Posted work is the one thing shared
 * between threads and has its own lock.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/scene/activity.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// Takes the whole list and lets go of the lock before anything runs, so work may post more work
// without a deadlock; that runs in the next step.
std::vector<std::function<void()>> takePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

void callEach(const std::vector<std::function<void()>>& callbacks) {
    // By index, because a callback may add another.
    for (std::size_t i = 0; i < callbacks.size(); ++i) callbacks[i]();
}

}  // namespace

Director& director() {
    // Never destroyed: a scene is taken down by `reset`, while everything it calls still exists.
    static auto* instance = new Director;
    return *instance;
}

void Director::replaceScene(SceneMaker maker, float fadeSeconds) {
    const float dark = darkness();
    nextScene_ = std::move(maker);
    fadeSeconds_ = scene_ ? std::max(fadeSeconds, 0.0f) : 0;
    // Starts the new fade at the present darkness, so a second request makes no jump. At darkness
    // 0.5 a fade of 1 s starts with 0.75 s left, which again gives 0.5.
    fadeLeft_ = fadeSeconds_ * (1 - dark / 2);
}

float Director::darkness() const {
    return fadeLeft_ > 0 ? 1 - std::abs(2 * fadeLeft_ / fadeSeconds_ - 1) : 0;
}

void Director::setScreenFit(std::function<Size(Size)> fit) {
    fit_ = std::move(fit);
    visibleSize_ = fit_(frameSize_);
}

// A frame of 1200x600 with a visible size of 400x300 gets zoom 2, so the scene covers 800x600 with
// a bar of 200 on either side.
Rect Director::viewport() const {
    const float zoom = std::min(frameSize_.width / visibleSize_.width, frameSize_.height / visibleSize_.height);
    const Size shown{std::round(visibleSize_.width * zoom), std::round(visibleSize_.height * zoom)};
    return {{std::floor((frameSize_.width - shown.width) / 2), std::floor((frameSize_.height - shown.height) / 2)},
            shown};
}

Vec2 Director::toWorld(Vec2 pixel) const {
    const Rect shown = viewport();
    return {(pixel.x - shown.left()) * visibleSize_.width / shown.size.width,
            (frameSize_.height - pixel.y - shown.bottom()) * visibleSize_.height / shown.size.height};
}

void Director::step(float seconds) {
    runPosted();
    if (!paused_) {
        ++frame_;
        time_ += seconds;
        Activity::stepAll(seconds);
        advanceSceneChange(seconds);
    }
    freeRemoved();
    callEach(frameEnd_);
}

void Director::visitScene(Renderer& renderer) {
    if (scene_) scene_->visit(renderer, {});
}

void Director::post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(work));
}

void Director::runPosted() {
    callEach(takePosted());
}

// Entered by hand, since no parent does it and actions and timers run only in a scene.
Node& Director::background() {
    if (!background_) {
        background_ = make<Node>();
        background_->enterScene();
    }
    return *background_;
}

void Director::advanceSceneChange(float seconds) {
    fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0f);
    if (nextScene_ && fadeLeft_ <= fadeSeconds_ / 2) swapScene();
}

void Director::swapScene() {
    // Cleared first, so a request made while the old scene goes or the new one is built is kept
    // for a later step.
    const SceneMaker maker = std::exchange(nextScene_, nullptr);
    dropScene();
    if (fit_) visibleSize_ = fit_(frameSize_);
    scene_ = make<Layer>();
    mainLayer_ = scene_->addChild(maker());
    scene_->enterScene();
}

void Director::dropScene() {
    if (!scene_) return;
    // Must come before `retire`, which turns the handles of the touched nodes null and would keep
    // the cancel from them.
    input().touchCancelled();
    scene_->exitScene();
    scene_->retire();
    bury(std::move(scene_));
    freeRemoved();
}

void Director::freeRemoved() {
    // A destructor may remove further nodes.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Director::reset() {
    dropScene();
    freeRemoved();
    takePosted();
    *this = Director();
}

}  // namespace engine
