// Breaks a text into lines, fits it into its box and places its glyphs. In points, from the box's bottom left corner.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

class Font;

struct PlacedGlyph {
    const Font* font = nullptr;
    std::uint32_t glyph = 0;
    Vec2 origin;
};

struct TextLine {
    // The left end of the baseline.
    Vec2 origin;
    float width = 0;
};

struct TextLayout {
    // After shrinking.
    float fontSize = 0;
    Size textSize;
    // The box, with the text's measure for a side of 0.
    Size size;
    // An empty text has one empty line.
    std::vector<TextLine> lines;
    std::vector<PlacedGlyph> glyphs;
    // The bottom of a caret after the last character.
    Vec2 end;
};

TextLayout layOutText(std::string_view utf8, const TextStyle& style);

}  // namespace engine
