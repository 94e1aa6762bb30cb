/*
 * Draws children through a limit that the renderer keeps: a mask drawn from the stencil, or a box.
 * Each visit that sets one pops it again after the children, so the calls stay paired.
 */
#include "engine/gfx/clip.h"

#include "engine/gfx/renderer.h"

namespace engine {

Clip::Clip(float alphaThreshold, bool inverted) : alphaThreshold_(alphaThreshold), inverted_(inverted) {}

void Clip::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine here = parentToWorld * toParent();
    Node* shape = stencil_;
    const bool isOwn = shape && shape->parent() == this;

    renderer.beginMask(alphaThreshold_, inverted_);
    // A stencil from elsewhere is placed by its own parent, not by this clip.
    if (shape) shape->visit(renderer, isOwn || !shape->parent() ? here : shape->parent()->toWorld());
    renderer.endMask();

    const bool hidesShape = isOwn && shape->isVisible();
    // Otherwise drawSubtree would draw the stencil among the children.
    if (hidesShape) shape->setVisible(false);
    drawSubtree(renderer, here);
    if (hidesShape) shape->setVisible(true);
    renderer.popClip();
}

RectClip::RectClip(Size size) {
    Node::setSize(size);
}

void RectClip::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine here = parentToWorld * toParent();
    renderer.pushScissor(here.apply(Rect{{}, size()}));
    drawSubtree(renderer, here);
    renderer.popClip();
}

}  // namespace engine
