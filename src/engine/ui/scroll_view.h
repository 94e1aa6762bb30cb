// A window onto a larger `content()` node, scrolled along one axis by dragging, flinging or the wheel. It is placed
// by its bottom left corner unless given an anchor, and starts at the top, or the left, of its content.
#pragma once

#include <functional>

#include "engine/gfx/clip.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

class ScrollView : public RectClip {
public:
    ScrollView(Size size, Axis axis);

    // Content. It is never smaller than the view; resizing keeps the distance from the start.
    Node& content() const { return *content_; }
    void setContentSize(Size size);

    // The offset is the distance scrolled from the start, 0 to `maxOffset`.
    float offset() const;
    float maxOffset() const;
    void scrollTo(float offset, float seconds = 0);
    void scrollToStart(float seconds = 0) { scrollTo(0, seconds); }
    void scrollToEnd(float seconds = 0) { scrollTo(maxOffset(), seconds); }

    void setBounces(bool bounces) { bounces_ = bounces; }
    void setShowsBar(bool shows) { showsBar_ = shows; }
    // Called for a touch that is lifted inside the view without having dragged it.
    void setOnTap(std::function<void(const Touch&)> onTap) { onTap_ = std::move(onTap); }

    // True once a touch has come too far to be a tap.
    static bool isDrag(const Touch& touch);

    bool letsTouchesIn(Vec2 world) const override { return containsWorldPoint(world); }
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    void update(float seconds) override;

private:
    float along(Vec2 movement) const;
    float overshoot() const;
    void setOffset(float offset);
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void letGo();
    bool turnWheel(Vec2 location, Vec2 notches);
    void coast(float seconds);

    Node* content_;
    Axis axis_;
    std::function<void(const Touch&)> onTap_;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    float goal_ = 0;
    bool held_ = false;
    bool dragged_ = false;
    bool bounces_ = true;
    bool showsBar_ = false;
};

}  // namespace engine
