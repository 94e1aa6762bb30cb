// Turns text into glyphs: splits it by font, script and direction, and shapes each run. Lengths are in ems, so one
// shaping serves every size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Font;

struct ShapedGlyph {
    std::uint32_t glyph = 0;
    // The index of the first character that it stands for.
    int cluster = 0;
    float advance = 0;
    Vec2 offset;
};

struct ShapedRun {
    const Font* font = nullptr;
    int begin = 0;
    int end = 0;
    // The bidirectional level; odd ones run right to left.
    std::uint8_t level = 0;
    // From left to right.
    std::vector<ShapedGlyph> glyphs;
};

struct ShapedText {
    std::u16string characters;
    // For each character, the width of the cluster it starts.
    std::vector<float> advances;
    // In reading order.
    std::vector<ShapedRun> runs;
    // Whether a script stacks marks above and below its letters, and so needs taller lines.
    bool stacksMarks = false;
};

// Bytes that are not UTF-8 become replacement characters.
ShapedText shapeText(std::string_view utf8, const Font& font);

// The indices where a line may start, ascending; the last is the text's length.
std::vector<int> lineBreaks(const std::u16string& characters);
// Sorts the runs of one line from left to right.
std::vector<const ShapedRun*> inVisualOrder(const std::vector<const ShapedRun*>& runs);

}  // namespace engine
