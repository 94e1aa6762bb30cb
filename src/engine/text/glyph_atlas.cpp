#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/gfx/texture.h"

namespace engine {
namespace {

// A clear rim lets the edge of a glyph fade out between pixels.
constexpr int kRim = 1;
// Shelf heights are rounded up to a multiple of this, so that glyphs of nearly one height share a shelf.
constexpr int kShelfStep = 8;

struct Spot {
    int x = 0;
    int y = 0;
};

}  // namespace

// One texture, and the shelves that its glyphs stand on: a shelf holds glyphs of about one height, side by side.
class GlyphAtlas::Page {
public:
    explicit Page(int height) : texture_(std::make_shared<Texture>(Texture::Ink{{kPageWidth, height}})) {}

    const TexturePtr& texture() const { return texture_; }
    int height() const { return texture_->inkSize().height; }

    std::optional<Spot> reserve(PixelSize cell) {
        const int shelfHeight = (cell.height + kShelfStep - 1) / kShelfStep * kShelfStep;
        Spot& next = shelves_.try_emplace(shelfHeight, Spot{kPageWidth, 0}).first->second;
        if (next.x + cell.width > kPageWidth) {
            if (usedHeight_ + shelfHeight > height()) return std::nullopt;
            next = {0, usedHeight_};
            usedHeight_ += shelfHeight;
        }
        const Spot spot = next;
        next.x += cell.width;
        return spot;
    }

private:
    TexturePtr texture_;
    // For each shelf height, the next free spot on the open shelf.
    std::map<int, Spot> shelves_;
    int usedHeight_ = 0;
};

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() = default;

SpriteFrame GlyphAtlas::frame(const Font& font, const GlyphRequest& request) {
    const std::pair key(&font, request);
    if (const auto known = frames_.find(key); known != frames_.end()) return known->second;
    SpriteFrame added = add(font.render(request));
    return frames_[key] = std::move(added);
}

SpriteFrame GlyphAtlas::add(GlyphBitmap bitmap) {
    const PixelSize cell{bitmap.width + 2 * kRim, bitmap.height + 2 * kRim};
    if (bitmap.coverage.empty() || cell.width > kPageWidth || cell.height > kLargestPageHeight) return {};
    std::optional<Spot> spot = page_ ? page_->reserve(cell) : std::nullopt;
    if (!spot) {
        int height = page_ ? std::min(2 * page_->height(), kLargestPageHeight) : kFirstPageHeight;
        while (height < cell.height) height *= 2;
        page_ = std::make_unique<Page>(std::min(height, kLargestPageHeight));
        frames_.clear();
        spot = page_->reserve(cell);
    }
    Texture& texture = *page_->texture();
    texture.addInk({.x = spot->x + kRim,
                    .y = spot->y + kRim,
                    .width = bitmap.width,
                    .height = bitmap.height,
                    .coverage = std::move(bitmap.coverage)});
    const Vec2 pageSize(kPageWidth, page_->height());
    const auto uv = [&](int x, int y) { return Vec2{x / pageSize.x, y / pageSize.y}; };
    return {.texture = page_->texture(),
            .trimmed = {{bitmap.left - kRim, bitmap.top - bitmap.height - kRim}, {cell.width, cell.height}},
            .uvBottomLeft = uv(spot->x, spot->y + cell.height),
            .uvTopRight = uv(spot->x + cell.width, spot->y)};
}

SpriteFrame glyphFrame(const Font& font, const GlyphRequest& request) {
    static GlyphAtlas atlas;
    return atlas.frame(font, request);
}

}  // namespace engine
