/*
 * Plays a list of frames on a Sprite as a timed action: start finds the sprite, seek picks the
 * frame for the elapsed time, and finish goes to the last frame before a former one returns.
 */
#include "engine/gfx/animation.h"

#include <algorithm>

#include "engine/gfx/frame_cache.h"
#include "engine/gfx/sprite.h"

namespace engine {
namespace {

class FlipBook : public TimedMotion<FlipBook> {
public:
    explicit FlipBook(Animation animation)
        : TimedMotion(animation.duration()), animation_(std::make_shared<const Animation>(std::move(animation))) {}

    void start(Run& run) override {
        // Without frames, or on a target that is no Sprite, this stays null and the action changes
        // nothing.
        sprite_ = animation_->frames.empty() ? nullptr : dynamic_cast<Sprite*>(&run.target);
        if (sprite_ && animation_->restoresFrame) former_ = sprite_->frame();
        shown_ = -1;
    }

    void seek(Run&, double seconds) override {
        if (!sprite_) return;
        const auto count = static_cast<double>(animation_->frames.size());
        // Four frames over 0.4 seconds give 2.5 at 0.25, so index 2. At the full duration the
        // place is 4, which the clamp brings back to 3.
        const double place = duration() > 0 ? seconds / duration() * count : count;
        const int index = static_cast<int>(std::clamp(place, 0.0, count - 1));
        if (index != shown_) sprite_->setFrame(animation_->frames[shown_ = index]);
    }

    void finish(Run& run) override {
        seek(run, duration());
        if (sprite_ && animation_->restoresFrame) sprite_->setFrame(former_);
    }

private:
    std::shared_ptr<const Animation> animation_;
    Sprite* sprite_ = nullptr;
    SpriteFrame former_;
    int shown_ = -1;
};

}  // namespace

Animation Animation::numbered(const std::string& prefix, int first, int last, float frameSeconds) {
    Animation animation{.frameSeconds = frameSeconds};
    const int step = last >= first ? 1 : -1;
    // Both ends are included: 3 to 1 gives 3, 2, 1.
    for (int number = first; number != last + step; number += step) {
        animation.frames.push_back(frameNamed(prefix + std::to_string(number) + ".png"));
    }
    return animation;
}

Action animate(Animation animation) {
    return Action(std::make_unique<FlipBook>(std::move(animation)));
}

}  // namespace engine
