// A picture of which a percentage shows, as a bar or as the sweep of a clock's hand. It starts at 0.
#pragma once

#include "engine/gfx/sprite.h"
#include "engine/scene/action.h"

namespace engine {

class Progress : public Sprite {
public:
    enum class Kind { Radial, Bar };

    explicit Progress(std::string_view picture, Kind kind = Kind::Radial);
    explicit Progress(SpriteFrame frame, Kind kind = Kind::Radial);

    // Kept within 0 to 100.
    float percentage() const { return percentage_; }
    void setPercentage(float percentage);

    // Makes this a bar, which grows from the midpoint (a share of the size) and whose width and height follow the
    // percentage by the change rate: `setBar({0, 0.5}, {1, 0})` fills from the left, `setBar({0.5, 0}, {0, 1})` from
    // below. A sweep turns around the centre.
    void setBar(Vec2 midpoint, Vec2 changeRate);
    Kind kind() const { return kind_; }
    Vec2 midpoint() const { return midpoint_; }
    Vec2 changeRate() const { return changeRate_; }
    // The sweep starts at twelve o'clock and runs clockwise unless reversed.
    void setReversed(bool reversed) { reversed_ = reversed; }
    bool isReversed() const { return reversed_; }

protected:
    void drawPicture(Renderer& renderer, const Affine& toWorld, const Paint& paint) const override;

private:
    void drawBar(Renderer& renderer, const Affine& toWorld, const Paint& paint) const;
    void drawSweep(Renderer& renderer, const Affine& toWorld, const Paint& paint) const;

    Kind kind_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5, 0.5};
    Vec2 changeRate_{1, 0};
    bool reversed_ = false;
};

// Actions for a Progress; on any other node they only take their time.
Action progressTo(float seconds, float percentage);
Action progressFromTo(float seconds, float from, float to);

}  // namespace engine
