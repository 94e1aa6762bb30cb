/*
 * A colour of four eight-bit channels, opaque white unless told otherwise.
 */
#pragma once

#include <cstdint>

namespace engine {

// Straight (not premultiplied) sRGB.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color rgb(std::uint32_t hex) {
    // Each cast keeps the low eight bits: 0xFF8000 gives 255, 128, 0, and alpha stays 255.
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
