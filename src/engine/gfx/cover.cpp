/*
 * Cuts textured rectangles into pieces, so that clear parts are left out and solid ones are kept
 * apart from the rest. A CoverMap first judges the image cell by cell; uprightQuad recognises six
 * vertices as a rectangle; splitByCover lays the cells over it and merges equal neighbours. Both
 * functions may decline, with nullopt or false, and then no pieces have been added.
 */
#include "engine/gfx/cover.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// A quad crossing more cells than this along a side is drawn whole; art is never that large.
constexpr int kMostCellsAcross = 1024;

// Where a quad crosses the edges of the cells, along one side of the screen: each edge at a place on the screen and
// a texture coordinate, from the quad's low edge to its high one.
struct Edge {
    float at;
    float texture;
};

// The edges along one side, with the cell that lies after each (-1 outside the texture) and whether that stretch
// reaches into `viewLow`..`viewHigh`. False when there are too many.
bool edgesAlong(float low, float high, float textureAtLow, float textureAtHigh, int texels, int cells, float viewLow,
                float viewHigh, std::vector<Edge>& edges, std::vector<int>& cellAfter) {
    // One cell's size in texture coordinates: 0.25 if a cell had 32 texels and the texture 128.
    const float step = static_cast<float>(CoverMap::kCellTexels) / static_cast<float>(texels);
    const float least = std::min(textureAtLow, textureAtHigh);
    const float most = std::max(textureAtLow, textureAtHigh);
    // Written with a negation so that NaN is turned away as well as equal coordinates; perTexture
    // divides by their difference.
    if (!(most > least) || (most - least) / step > kMostCellsAcross) return false;
    edges.assign(1, {low, textureAtLow});
    const float perTexture = (high - low) / (textureAtHigh - textureAtLow);
    // Only edges strictly inside count, as the quad's own ends are added separately. With a step
    // of 0.25, coordinates from 0.1 to 0.6 give 0.25 and 0.5, hence three stretches.
    for (auto k = static_cast<int>(std::floor(least / step)) + 1; static_cast<float>(k) * step < most; ++k) {
        const float texture = static_cast<float>(k) * step;
        edges.push_back({low + (texture - textureAtLow) * perTexture, texture});
    }
    // On a mirrored quad the edges were found from high to low on the screen. The first stays in
    // place, since it is the low end.
    if (textureAtHigh < textureAtLow) std::reverse(edges.begin() + 1, edges.end());
    edges.push_back({high, textureAtHigh});
    cellAfter.clear();
    for (std::size_t index = 0; index + 1 < edges.size(); ++index) {
        const bool seen = edges[index + 1].at > viewLow && edges[index].at < viewHigh;
        // The middle of the stretch names its cell, as an end may lie on the border of two, where
        // rounding could pick either.
        const auto cell = static_cast<int>(std::floor((edges[index].texture + edges[index + 1].texture) / 2 / step));
        // -2 marks a stretch out of view, which splitByCover leaves out; one marked -1 is still
        // drawn.
        cellAfter.push_back(!seen ? -2 : cell >= 0 && cell < cells ? cell : -1);
    }
    return true;
}

// Whether any of a row of pixels has some alpha, and whether all have full alpha. Two pixels go at once.
std::pair<bool, bool> alphasOf(const std::uint8_t* pixels, int count) {
    constexpr std::uint64_t kAlphas =
        std::endian::native == std::endian::little ? 0xFF000000FF000000 : 0x000000FF000000FF;
    std::uint64_t some = 0;
    std::uint64_t every = kAlphas;
    int x = 0;
    for (; x + 2 <= count; x += 2) {
        std::uint64_t two;
        // Copied, since a row may start at an address that is not aligned for 64 bits.
        std::memcpy(&two, pixels + 4 * x, sizeof two);
        some |= two;
        every &= two;
    }
    if (x < count) {
        // The last one twice.
        std::uint32_t one;
        std::memcpy(&one, pixels + 4 * x, sizeof one);
        // With one half left at zero, a solid row would not count as solid.
        const std::uint64_t two = std::uint64_t{one} << 32 | one;
        some |= two;
        every &= two;
    }
    return {(some & kAlphas) != 0, (every & kAlphas) == kAlphas};
}

}  // namespace

// Each cell is judged together with the margin of texels around it, so it is Clear or Solid only
// if that border is too. This matters where a sampler blends neighbouring texels across a cell's
// edge. The counts round up, so the last column or row may cover fewer texels.
CoverMap::CoverMap(const Image& image, int margin)
    : texels_(image.size()),
      columns_((image.width() + kCellTexels - 1) / kCellTexels),
      rows_((image.height() + kCellTexels - 1) / kCellTexels),
      cells_(static_cast<std::size_t>(columns_) * rows_) {
    const std::uint8_t* bytes = image.bytes();
    for (int row = 0; row < rows_; ++row) {
        const int top = std::max(0, row * kCellTexels - margin);
        const int bottom = std::min(image.height(), (row + 1) * kCellTexels + margin);
        for (int column = 0; column < columns_; ++column) {
            const int left = std::max(0, column * kCellTexels - margin);
            const int right = std::min(image.width(), (column + 1) * kCellTexels + margin);
            bool any = false;
            bool all = true;
            // Stops once some alpha and some lack of full alpha are found, as the cell is then
            // Partial whatever follows.
            for (int y = top; y < bottom && (all || !any); ++y) {
                const std::uint8_t* pixel = bytes + (static_cast<std::size_t>(y) * image.width() + left) * 4;
                const auto [some, every] = alphasOf(pixel, right - left);
                any = any || some;
                all = all && every;
            }
            cells_[static_cast<std::size_t>(row) * columns_ + column] = !any  ? Cover::Clear
                                                                        : all ? Cover::Solid
                                                                              : Cover::Partial;
        }
    }
}

// Accepts two triangles that tile an upright rectangle in one colour, slot and grayscale,
// whichever corner each starts from. Comparing floats exactly works, as low and high are copies of
// the vertices' own coordinates; a slightly rotated quad is refused.
std::optional<UprightQuad> uprightQuad(std::span<const GpuVertex> six) {
    if (six.size() != 6) return std::nullopt;
    Vec2 low = six.front().position;
    Vec2 high = low;
    for (const GpuVertex& vertex : six) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    if (!(high.x > low.x) || !(high.y > low.y)) return std::nullopt;
    // Corners 0 to 3: low left, low right, high left, high right.
    std::array<const GpuVertex*, 4> corners{};
    std::array<int, 6> cornerOf{};
    for (std::size_t index = 0; index < six.size(); ++index) {
        const GpuVertex& vertex = six[index];
        const bool right = vertex.position.x == high.x;
        const bool top = vertex.position.y == high.y;
        if ((!right && vertex.position.x != low.x) || (!top && vertex.position.y != low.y)) return std::nullopt;
        const int corner = int{right} + 2 * int{top};
        const GpuVertex*& seen = corners[corner];
        // Vertices on the same corner must agree on the texture, or one mapping would not fit both
        // triangles.
        if (seen && (seen->uv.x != vertex.uv.x || seen->uv.y != vertex.uv.y)) return std::nullopt;
        seen = &vertex;
        cornerOf[index] = corner;
        if (!(vertex.color == six.front().color) || vertex.textureSlot != six.front().textureSlot ||
            vertex.grayscale != six.front().grayscale) {
            return std::nullopt;
        }
    }
    // Two triangles that share a diagonal and nothing else tile the rectangle.
    const auto triangle = [&](int first) {
        return std::array{cornerOf[first], cornerOf[first + 1], cornerOf[first + 2]};
    };
    for (const auto& corner3 : {triangle(0), triangle(3)}) {
        if (corner3[0] == corner3[1] || corner3[1] == corner3[2] || corner3[0] == corner3[2]) return std::nullopt;
    }
    if (std::ranges::any_of(corners, [](const GpuVertex* corner) { return corner == nullptr; })) return std::nullopt;
    // The four corners add up to 6, so 6 less a triangle's three is the one it leaves out.
    // Triangles 0 1 3 and 0 3 2 leave out 2 and 1. A sum of 3 means opposite corners, 0 and 3 or 1
    // and 2, so the shared side is a diagonal.
    const auto missing = [&](int first) { return 6 - cornerOf[first] - cornerOf[first + 1] - cornerOf[first + 2]; };
    if (missing(0) + missing(3) != 3) return std::nullopt;

    const Vec2 a = corners[0]->uv;
    const Vec2 b = corners[1]->uv;
    const Vec2 c = corners[2]->uv;
    const Vec2 d = corners[3]->uv;
    UprightQuad quad{.low = low,
                     .high = high,
                     .color = six.front().color,
                     .textureSlot = six.front().textureSlot,
                     .grayscale = six.front().grayscale};
    // Plain when u follows the screen's x and v its y; turned when they are swapped, as for a
    // picture stored on its side. A skewed mapping fails both tests.
    if (a.x == c.x && b.x == d.x && a.y == b.y && c.y == d.y) {
        quad.textureAtLow = a;
        quad.textureAtHigh = {b.x, c.y};
    } else if (a.y == c.y && b.y == d.y && a.x == b.x && c.x == d.x) {
        quad.turned = true;
        // Stored swapped, so that x is the coordinate that changes across the screen and y the one
        // that changes upwards.
        quad.textureAtLow = {a.y, a.x};
        quad.textureAtHigh = {b.y, c.x};
    } else {
        return std::nullopt;
    }
    if (quad.textureAtLow.x == quad.textureAtHigh.x || quad.textureAtLow.y == quad.textureAtHigh.y) return std::nullopt;
    return quad;
}

bool splitByCover(const UprightQuad& quad, const CoverMap& cover, const Rect& view, QuadPieces& pieces) {
    const PixelSize texels = cover.texels();
    const int texelsAcross = quad.turned ? texels.height : texels.width;
    const int texelsUp = quad.turned ? texels.width : texels.height;
    const int cellsAcross = quad.turned ? cover.rows() : cover.columns();
    const int cellsUp = quad.turned ? cover.columns() : cover.rows();
    std::vector<Edge> across;
    std::vector<Edge> up;
    std::vector<int> columnAfter;
    std::vector<int> rowAfter;
    if (!edgesAlong(quad.low.x, quad.high.x, quad.textureAtLow.x, quad.textureAtHigh.x, texelsAcross, cellsAcross,
                    view.left(), view.right(), across, columnAfter) ||
        !edgesAlong(quad.low.y, quad.high.y, quad.textureAtLow.y, quad.textureAtHigh.y, texelsUp, cellsUp,
                    view.bottom(), view.top(), up, rowAfter)) {
        return false;
    }

    const auto width = static_cast<int>(columnAfter.size());
    const auto height = static_cast<int>(rowAfter.size());
    // A translucent colour lets the background through even where the texels are solid, so such
    // cells join the partial ones.
    const bool canBeSolid = quad.color.a == 255;
    const auto coverAt = [&](int i, int j) {
        const int along = columnAfter[i];
        const int upward = rowAfter[j];
        if (along == -2 || upward == -2) return Cover::Clear;
        // Outside the texture the map has no cell to ask, so the stretch counts as Partial, which
        // claims nothing about its alpha.
        if (along < 0 || upward < 0) return Cover::Partial;
        // On a turned quad, a step across the screen goes from row to row in the texture.
        const Cover found = quad.turned ? cover.at(upward, along) : cover.at(along, upward);
        return found == Cover::Solid && !canBeSolid ? Cover::Partial : found;
    };
    std::vector<Cover> cells(static_cast<std::size_t>(width) * height);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) cells[static_cast<std::size_t>(j) * width + i] = coverAt(i, j);
    }
    std::vector<bool> taken(cells.size());
    const auto free = [&](int i, int j, Cover kind) {
        const std::size_t at = static_cast<std::size_t>(j) * width + i;
        return !taken[at] && cells[at] == kind;
    };
    const auto vertex = [&](int i, int j) {
        // All pieces take their places from the same edges, so corners where neighbours meet have
        // equal coordinates.
        const float alongX = across[i].texture;
        const float alongY = up[j].texture;
        return GpuVertex{.position = {across[i].at, up[j].at},
                         .uv = quad.turned ? Vec2{alongY, alongX} : Vec2{alongX, alongY},
                         .color = quad.color,
                         .textureSlot = quad.textureSlot,
                         .grayscale = quad.grayscale};
    };
    // Each piece grows right as far as cells of its kind go, then up while the whole row above is of it too.
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const Cover kind = cells[static_cast<std::size_t>(j) * width + i];
            // A cell already taken belongs to a piece begun further left or below.
            if (kind == Cover::Clear || !free(i, j, kind)) continue;
            // Two rows that both read Solid, Solid, Partial give a solid piece two cells wide and
            // two high, and a partial one that is one wide and two high.
            int right = i + 1;
            while (right < width && free(right, j, kind)) ++right;
            const auto rowIsFree = [&](int row) {
                for (int column = i; column < right; ++column) {
                    if (!free(column, row, kind)) return false;
                }
                return true;
            };
            int top = j + 1;
            while (top < height && rowIsFree(top)) ++top;
            for (int row = j; row < top; ++row) {
                for (int column = i; column < right; ++column)
                    taken[static_cast<std::size_t>(row) * width + column] = true;
            }
            std::vector<GpuVertex>& into = kind == Cover::Solid ? pieces.solid : pieces.partial;
            into.insert(into.end(), {vertex(i, j), vertex(right, j), vertex(right, top), vertex(i, j),
                                     vertex(right, top), vertex(i, top)});
        }
    }
    return true;
}

}  // namespace engine
