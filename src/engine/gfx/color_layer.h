// A solid rectangle with its bottom left corner at its position: dimmers, curtains and plain bars.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class ColorLayer : public Node {
public:
    // The colour's alpha becomes the node's opacity.
    ColorLayer(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace engine
