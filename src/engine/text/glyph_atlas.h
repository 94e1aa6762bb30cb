// Keeps drawn glyphs on a few shared textures, so that all text batches with itself and with the sprites.
#pragma once

#include "engine/gfx/sprite_frame.h"
#include "engine/text/font.h"

namespace engine {

// The glyph in white. The frame is in pixels, and its `trimmed` is measured from the glyph's origin.
SpriteFrame glyphFrame(const Font& font, const GlyphRequest& request);

}  // namespace engine
