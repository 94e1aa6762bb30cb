#include "engine/text/glyph_atlas.h"

#include <map>
#include <optional>

#include "engine/gfx/texture.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
// A clear rim lets the edge of a glyph fade out between pixels.
constexpr int kRim = 1;
constexpr int kShelfStep = 8;

class Atlas {
public:
    SpriteFrame frame(const Font& font, const GlyphRequest& request) {
        const std::pair key(&font, request);
        if (const auto known = frames_.find(key); known != frames_.end()) return known->second;
        SpriteFrame added = add(font.render(request));
        return frames_[key] = std::move(added);
    }

private:
    struct Spot {
        int x = 0;
        int y = 0;
    };

    SpriteFrame add(const GlyphBitmap& bitmap) {
        const PixelSize cell{bitmap.width + 2 * kRim, bitmap.height + 2 * kRim};
        if (bitmap.coverage.empty() || std::max(cell.width, cell.height) > kPageSide - kShelfStep) return {};
        std::optional<Spot> spot = page_ ? reserve(cell) : std::nullopt;
        if (!spot) {
            startPage();
            spot = reserve(cell);
        }
        Image& canvas = page_->edit({spot->y, cell.height});
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const std::uint8_t ink = bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x];
                canvas.at(spot->x + kRim + x, spot->y + kRim + y) = {ink, ink, ink, ink};
            }
        }
        return {.texture = page_,
                .trimmed = {{bitmap.left - kRim, bitmap.top - bitmap.height - kRim}, {cell.width, cell.height}},
                .uvBottomLeft = Vec2{spot->x, spot->y + cell.height} / kPageSide,
                .uvTopRight = Vec2{spot->x + cell.width, spot->y} / kPageSide};
    }

    std::optional<Spot> reserve(PixelSize cell) {
        const int shelfHeight = (cell.height + kShelfStep - 1) / kShelfStep * kShelfStep;
        Spot& next = shelves_.try_emplace(shelfHeight, Spot{kPageSide, 0}).first->second;
        if (next.x + cell.width > kPageSide) {
            if (usedHeight_ + shelfHeight > kPageSide) return std::nullopt;
            next = {0, usedHeight_};
            usedHeight_ += shelfHeight;
        }
        const Spot spot = next;
        next.x += cell.width;
        return spot;
    }

    // A full page is forgotten, and lives on only as long as the labels that show its glyphs.
    void startPage() {
        page_ = std::make_shared<Texture>(Image(kPageSide, kPageSide));
        frames_.clear();
        shelves_.clear();
        usedHeight_ = 0;
    }

    TexturePtr page_;
    std::map<std::pair<const Font*, GlyphRequest>, SpriteFrame> frames_;
    // For each shelf height, the next free spot on the open shelf.
    std::map<int, Spot> shelves_;
    int usedHeight_ = 0;
};

}  // namespace

SpriteFrame glyphFrame(const Font& font, const GlyphRequest& request) {
    static Atlas atlas;
    return atlas.frame(font, request);
}

}  // namespace engine
