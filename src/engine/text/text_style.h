// All that decides where the glyphs of a text go.
#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// What happens to a text that is too large for its box.
enum class Overflow { None, Shrink };

struct TextStyle {
    std::string font;
    float fontSize = 20;
    // A side of 0 follows the text. Lines wrap at the width.
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    Overflow overflow = Overflow::None;
    bool wrap = true;
    // Added between lines, in points.
    float lineSpacing = 0;
};

}  // namespace engine
