// Keeps drawn glyphs on a few shared textures, so that all text batches with itself and with the sprites.
//
// Glyphs are packed onto pages of ink (see Texture::Ink), each as its own small patch, so that memory holds only what
// the glyphs ink. A page never changes size, because labels keep copies of its frames: the first is short, as a few
// screens of text need little room, and each page that fills is followed by one twice as tall, up to the largest. A
// full page is forgotten, and lives on only as long as the labels that show its glyphs.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/gfx/sprite_frame.h"
#include "engine/text/font.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kPageWidth = 2048;
    static constexpr int kFirstPageHeight = 1024;
    static constexpr int kLargestPageHeight = 2048;

    GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    // The glyph in white, drawn once for as long as its page is open. The frame is in pixels, and its `trimmed` is
    // measured from the glyph's origin. Blank for a glyph without ink or one too large for a page.
    SpriteFrame frame(const Font& font, const GlyphRequest& request);

private:
    class Page;

    SpriteFrame add(GlyphBitmap bitmap);

    std::unique_ptr<Page> page_;
    std::map<std::pair<const Font*, GlyphRequest>, SpriteFrame> frames_;
};

// The frame from the atlas that all labels share.
SpriteFrame glyphFrame(const Font& font, const GlyphRequest& request);

}  // namespace engine
