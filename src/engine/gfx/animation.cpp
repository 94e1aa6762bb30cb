#include "engine/gfx/animation.h"

#include <algorithm>
#include <map>

#include "engine/gfx/frame_cache.h"
#include "engine/gfx/sprite.h"

namespace engine {
namespace {

class FlipBook : public TimedMotion<FlipBook> {
public:
    explicit FlipBook(Animation animation)
        : TimedMotion(animation.duration()), animation_(std::make_shared<const Animation>(std::move(animation))) {}

    void start(Run& run) override {
        sprite_ = animation_->frames.empty() ? nullptr : dynamic_cast<Sprite*>(&run.target);
        if (sprite_ && animation_->restoresFrame) former_ = sprite_->frame();
        shown_ = -1;
    }

    void seek(Run&, double seconds) override {
        if (!sprite_) return;
        const auto count = static_cast<double>(animation_->frames.size());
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

// Kept by the names of their pictures, so that a cached animation keeps no texture alive.
struct NamedAnimation {
    std::vector<std::string> pictures;
    float frameSeconds = 0;
    bool restoresFrame = false;
};

std::map<std::string, NamedAnimation>& namedAnimations() {
    static std::map<std::string, NamedAnimation> animations;
    return animations;
}

}  // namespace

Animation Animation::numbered(const std::string& prefix, int first, int last, float frameSeconds) {
    Animation animation{.frameSeconds = frameSeconds};
    const int step = last >= first ? 1 : -1;
    for (int number = first; number != last + step; number += step) {
        animation.frames.push_back(frameNamed(prefix + std::to_string(number) + ".png"));
    }
    return animation;
}

Action animate(Animation animation) {
    return Action(std::make_unique<FlipBook>(std::move(animation)));
}

void cacheAnimation(const std::string& name, const Animation& animation) {
    NamedAnimation& named = namedAnimations()[name] = {{}, animation.frameSeconds, animation.restoresFrame};
    for (const SpriteFrame& frame : animation.frames) named.pictures.push_back(frame.name);
}

Animation cachedAnimation(const std::string& name) {
    const auto found = namedAnimations().find(name);
    if (found == namedAnimations().end()) return {};
    const NamedAnimation& named = found->second;
    Animation animation{.frameSeconds = named.frameSeconds, .restoresFrame = named.restoresFrame};
    for (const std::string& picture : named.pictures) animation.frames.push_back(frameNamed(picture));
    return animation;
}

}  // namespace engine
