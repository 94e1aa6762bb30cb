/*
 * Does the out-of-line arithmetic for vectors and transforms: building a placement, boxing a
 * mapped rectangle and undoing a transform.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

Affine Affine::placement(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    // With y pointing up, the minus sign makes the turn clockwise: 90 degrees at scale 1 turns (1,
    // 0) into (0, -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::apply(const Rect& rect) const {
    // All four corners are needed, as after a turn any of them can be the outermost.
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2{rect.right(), rect.bottom()});
    const Vec2 r = apply(Vec2{rect.left(), rect.top()});
    const Vec2 s = apply(Vec2{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    // Returning here also avoids dividing by zero below.
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
