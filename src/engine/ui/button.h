// A picture that answers taps by itself. Inside a scroll view it shares the touch, and a drag is then no tap.
#pragma once

#include <functional>

#include "engine/gfx/sprite.h"

namespace engine {

class Button : public Sprite {
public:
    // `onTap` runs when a touch that began on the button is lifted on it.
    explicit Button(std::string_view picture, std::function<void()> onTap = {});

    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }

protected:
    void drawPicture(Renderer& renderer, const Affine& toWorld, const Paint& paint) const override;

private:
    bool press(const Touch& touch);
    void follow(const Touch& touch);
    void release(const Touch& touch);

    std::function<void()> onTap_;
    bool pressed_ = false;
    bool dragged_ = false;
};

}  // namespace engine
