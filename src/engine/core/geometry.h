// Points, sizes, rectangles and 2D transforms. Units are design points, the origin is bottom left, y points up.
#pragma once

#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto across, Number auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto wide, Number auto high)
        : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    // Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    // Scales, then turns clockwise by `degrees`, then moves.
    static Affine placement(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    // `inner` is applied first.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // A collapsed transform has no inverse; the result then maps every point far outside any screen.
    Affine inverse() const;
};

inline constexpr float kPi = 3.14159265358979f;

constexpr float radians(float degrees) {
    return degrees * kPi / 180;
}

}  // namespace engine
