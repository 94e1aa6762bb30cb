// Where a picture has something to show. A software renderer pays for every pixel a picture is drawn over, clear or
// not, and pays more where it blends; the large layers of a scene are mostly clear or solid. Drawn in pieces, only
// where they show something and without blending where they hide what lies below, they cost a fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/image.h"

namespace engine {

enum class Cover : std::uint8_t {
    // Nothing a linear filter reads there has any alpha.
    Clear,
    // All a linear filter reads there has full alpha.
    Solid,
    Partial,
};

// A picture in square cells, each clear, solid or partly covered. A cell counts the texels around it as its own,
// since filtering at its edge reads them, so drawing it as it is tells the same as drawing the whole picture.
class CoverMap {
public:
    static constexpr int kCellTexels = 32;
    // What a linear filter reads across a cell's edge: a texel of the picture itself, or, of its mipmaps, the two
    // texels of the second level that may straddle the edge, and one more where an odd size shifts that level.
    static constexpr int kMarginTexels = 1;
    static constexpr int kMipmappedMarginTexels = 5;

    CoverMap() = default;
    // Of premultiplied pixels, counting `margin` texels round each cell.
    explicit CoverMap(const Image& image, int margin = kMarginTexels);
    static int cellsOf(PixelSize texels) {
        return ((texels.width + kCellTexels - 1) / kCellTexels) * ((texels.height + kCellTexels - 1) / kCellTexels);
    }

    bool empty() const { return cells_.empty(); }
    PixelSize texels() const { return texels_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Cover at(int column, int row) const { return cells_[static_cast<std::size_t>(row) * columns_ + column]; }

private:
    PixelSize texels_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cover> cells_;
};

// A quad of two triangles that stands upright on the screen, with its texture upright too or turned a quarter, as
// frames stored turned in their sheet are.
struct UprightQuad {
    Vec2 low;
    Vec2 high;
    // The texture coordinates along the screen's x and y at its low and high corners: u and v, or v and u when turned.
    Vec2 textureAtLow;
    Vec2 textureAtHigh;
    bool turned = false;
    Color color;
    std::uint8_t textureSlot = 0;
    std::uint8_t grayscale = 0;
};

// Six vertices as an upright quad, or nothing when they are anything else.
std::optional<UprightQuad> uprightQuad(std::span<const GpuVertex> six);

// The pieces of a quad that are worth drawing within `view`, as triangles: solid ones apart, for drawing without
// blending, and the rest. Together they draw what the whole quad draws there. False, with nothing added, for a quad
// that crosses too many cells to be worth it.
struct QuadPieces {
    std::vector<GpuVertex> solid;
    std::vector<GpuVertex> partial;
};
bool splitByCover(const UprightQuad& quad, const CoverMap& cover, const Rect& view, QuadPieces& pieces);

}  // namespace engine
