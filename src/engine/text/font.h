// An open font file: HarfBuzz shapes with it and FreeType draws it. Fonts stay open for the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;
struct FT_FaceRec_;

namespace engine {

// One glyph at one size.
struct GlyphRequest {
    std::uint32_t glyph = 0;
    int pixelsPerEm = 0;
    // Grows the shape by this many quarters of a pixel on every side.
    int outlineQuarters = 0;
    bool bold = false;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
    // The top left corner from the glyph's origin, y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    // The font behind a name of the font table, else the table's default; null when that is missing too.
    static const Font* named(const std::string& name);
    // The first of the table's fallbacks that has the character, or null.
    static const Font* fallbackFor(char32_t character);

    explicit Font(FT_FaceRec_* face, hb_font_t* shaper);

    bool has(char32_t character) const;
    // Whether it has every character of the text that is drawn, which leaves out line breaks and the like.
    bool hasAll(std::string_view utf8) const;
    hb_font_t* shaper() const { return shaper_.get(); }
    float unitsPerEm() const;
    GlyphBitmap render(const GlyphRequest& request) const;

private:
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face_;
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> shaper_;
};

}  // namespace engine
