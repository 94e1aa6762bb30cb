// Where the four customers and their order bubbles stand, in the kitchen's space.
#pragma once

#include <array>

#include "engine/core/geometry.h"

inline constexpr int kSeatCount = 4;
inline constexpr std::array<engine::Vec2, kSeatCount> CustomerPOS{{{208, 570}, {417, 570}, {626, 570}, {839, 570}}};
inline constexpr std::array<engine::Vec2, kSeatCount> kBubblePositions{
    {{295, 477}, {506, 477}, {717, 477}, {928, 477}}};
inline constexpr float kEntranceX = -500;

// Everybody walks at the pace that reaches the third seat in three seconds.
constexpr float walkInSeconds(int slot) {
    return 3 * (CustomerPOS[slot].x - kEntranceX) / (CustomerPOS[2].x - kEntranceX);
}
