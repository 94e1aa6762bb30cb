// How a shape is put on the screen.
#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace engine {

class Node;

enum class Blend : std::uint8_t { Normal, Additive };

struct Paint {
    // Multiplies the picture; its alpha is the opacity.
    Color color;
    float globalZ = 0;
    Blend blend = Blend::Normal;
    bool grayscale = false;
};

// The node's colour, opacity and global z.
Paint paintOf(const Node& node);

constexpr Color modulate(Color one, Color other) {
    constexpr auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {times(one.r, other.r), times(one.g, other.g), times(one.b, other.b), times(one.a, other.a)};
}

}  // namespace engine
