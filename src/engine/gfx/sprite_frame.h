// One picture: a part of a texture, and the place of that part on the picture's canvas.
#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

class Texture;

struct SpriteFrame {
    std::string name;
    // Null for a blank picture.
    std::shared_ptr<Texture> texture;
    // The untrimmed canvas, in points.
    Size size;
    // The part of the canvas that has pixels.
    Rect trimmed;
    // The texture coordinates of the corners of `trimmed`.
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};
    // A picture that is there but could not be read for want of descriptors or memory: blank, and asked for again.
    bool unreadableNow = false;

    // The texture coordinates of a point of the canvas.
    constexpr Vec2 uvAt(Vec2 point) const {
        const Vec2 span = uvTopRight - uvBottomLeft;
        return uvBottomLeft + Vec2{span.x * (point.x - trimmed.left()) / trimmed.size.width,
                                   span.y * (point.y - trimmed.bottom()) / trimmed.size.height};
    }
};

}  // namespace engine
