// Nodes that show only a part of their children.
#pragma once

#include <utility>

#include "engine/scene/node.h"

namespace engine {

// Shows its children where the stencil's pictures are more opaque than a threshold, or, inverted, everywhere else.
// The stencil stands in the clip's own space; it is never shown, and its opacity does not matter.
class Clip : public Node {
public:
    explicit Clip(float alphaThreshold = 0.5f, bool inverted = false);

    // Makes the stencil, a child that can move and run actions like any other: `clip->makeStencil<Sprite>("Pan.png")`.
    template <class T, class... Args>
    T* makeStencil(Args&&... args) {
        T* made = add<T>(std::forward<Args>(args)...);
        setStencil(made);
        return made;
    }
    // Uses a node that is already in the scene, here or elsewhere. One that is elsewhere is still drawn there.
    void setStencil(Node* stencil) { stencil_ = stencil; }
    Node* stencil() const { return stencil_; }

    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Handle<Node> stencil_;
    float alphaThreshold_;
    bool inverted_;
};

// Shows its children inside its own upright box. Cheaper than a Clip.
class RectClip : public Node {
public:
    explicit RectClip(Size size = {});

    bool letsTouchesIn(Vec2 world) const override { return worldBox().contains(world); }
    void visit(Renderer& renderer, const Affine& parentToWorld) override;
};

}  // namespace engine
