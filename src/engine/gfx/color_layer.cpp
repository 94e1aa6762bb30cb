/*
 * Fills the node's box from its own origin, with the paint taken from the node at the time of
 * drawing.
 */
#include "engine/gfx/color_layer.h"

#include "engine/gfx/renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color, Size size) {
    setColor(color);
    setOpacity(color.a);
    Node::setSize(size);
    setAnchor({0.5, 0.5});
    setIgnoresAnchor(true);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.drawRect({{}, size()}, toWorld, paintOf(*this));
}

}  // namespace engine
