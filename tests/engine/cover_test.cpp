#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/gfx/cover.h"

namespace engine {
namespace {

constexpr int kCell = CoverMap::kCellTexels;
constexpr Color kSolid{200, 0, 0, 255};

void fill(Image& image, int left, int top, int right, int bottom, Color color) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) image.at(x, y) = color;
    }
}

// Three cells by three: a solid cell at the top right, a solid bottom row that reaches a texel up into the middle
// row at the right, and one half-covered texel in the bottom left.
Image threeByThree() {
    Image image(3 * kCell, 3 * kCell);
    fill(image, 2 * kCell, 0, 3 * kCell, kCell, kSolid);
    fill(image, 0, 2 * kCell, 3 * kCell, 3 * kCell, kSolid);
    fill(image, 2 * kCell - 1, 2 * kCell - 1, 3 * kCell, 2 * kCell, kSolid);
    image.at(kCell / 2, 5 * kCell / 2) = {64, 0, 0, 128};
    return image;
}

TEST(Cover, ACellCountsTheTexelsThatFilteringAtItsEdgeReads) {
    const CoverMap cover(threeByThree());
    ASSERT_EQ(cover.columns(), 3);
    ASSERT_EQ(cover.rows(), 3);
    constexpr Cover C = Cover::Clear, S = Cover::Solid, P = Cover::Partial;
    // Each cell but the top left and bottom right reads a texel across its edge that is unlike its own: the top middle
    // the solid cell's first column, the solid cell the clear column before it, the middle row the bottom row's first,
    // the bottom middle the clear texels above it. The bottom left holds the half-covered texel.
    const std::array<std::array<Cover, 3>, 3> expected{{{C, P, P}, {P, P, P}, {P, P, S}}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(cover.at(column, row), expected[row][column]) << "cell " << column << ", " << row;
        }
    }
    // Side by side at the picture's edges: each reads the other's first column.
    Image pair(2 * kCell, kCell);
    fill(pair, kCell, 0, 2 * kCell, kCell, kSolid);
    const CoverMap sideBySide(pair);
    EXPECT_EQ(sideBySide.at(0, 0), P);
    EXPECT_EQ(sideBySide.at(1, 0), P);
    // A picture not a whole number of cells across ends in a narrower cell.
    const CoverMap ragged(Image(kCell + 1, 2 * kCell - 1));
    EXPECT_EQ(ragged.columns(), 2);
    EXPECT_EQ(ragged.rows(), 2);
    EXPECT_EQ(ragged.at(1, 1), Cover::Clear);
}

std::vector<GpuVertex> quadVertices(Vec2 low, Vec2 high, std::array<Vec2, 4> uvs, Color color = kWhite) {
    // Corners: low left, low right, high left, high right.
    const std::array<Vec2, 4> at{low, Vec2{high.x, low.y}, Vec2{low.x, high.y}, high};
    std::vector<GpuVertex> six;
    for (const int corner : {0, 1, 3, 0, 3, 2})
        six.push_back({.position = at[corner], .uv = uvs[corner], .color = color});
    return six;
}

TEST(Cover, OnlyTwoTrianglesTilingAnUprightRectangleMakeAQuad) {
    const std::array<Vec2, 4> upright{Vec2{0, 1}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 0}};
    const auto quad = uprightQuad(quadVertices({10, 20}, {110, 70}, upright));
    ASSERT_TRUE(quad);
    EXPECT_FALSE(quad->turned);
    EXPECT_EQ(quad->textureAtLow.x, 0);
    EXPECT_EQ(quad->textureAtLow.y, 1);
    EXPECT_EQ(quad->textureAtHigh.x, 1);
    EXPECT_EQ(quad->textureAtHigh.y, 0);

    // A frame stored turned in its sheet: u runs up the screen.
    const auto turned = uprightQuad(
        quadVertices({0, 0}, {50, 80}, {Vec2{0.2f, 0.1f}, Vec2{0.2f, 0.3f}, Vec2{0.6f, 0.1f}, Vec2{0.6f, 0.3f}}));
    ASSERT_TRUE(turned);
    EXPECT_TRUE(turned->turned);
    EXPECT_EQ(turned->textureAtLow.x, 0.1f);
    EXPECT_EQ(turned->textureAtHigh.y, 0.6f);

    std::vector<GpuVertex> sheared = quadVertices({0, 0}, {10, 10}, upright);
    sheared[2].uv.x = 0.5f, sheared[4].uv.x = 0.5f;
    std::vector<GpuVertex> sideShared = quadVertices({0, 0}, {10, 10}, upright);
    sideShared[5] = sideShared[1];
    std::vector<GpuVertex> twoColors = quadVertices({0, 0}, {10, 10}, upright);
    twoColors[4].color = kBlack;
    std::vector<GpuVertex> tilted = quadVertices({0, 0}, {10, 10}, upright);
    tilted[1].position.x += 0.5f;
    for (const auto& notAQuad :
         {sheared, sideShared, twoColors, tilted, std::vector<GpuVertex>(sheared.begin(), sheared.end() - 1)}) {
        EXPECT_FALSE(uprightQuad(notAQuad));
    }
}

bool inside(Vec2 point, const GpuVertex& a, const GpuVertex& b, const GpuVertex& c) {
    const auto side = [&](const GpuVertex& from, const GpuVertex& to) {
        return (to.position.x - from.position.x) * (point.y - from.position.y) -
               (to.position.y - from.position.y) * (point.x - from.position.x);
    };
    const float ab = side(a, b);
    const float bc = side(b, c);
    const float ca = side(c, a);
    return (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
}

// How many triangles of the pieces cover a point.
int countAt(const std::vector<GpuVertex>& triangles, Vec2 point) {
    int count = 0;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        count += inside(point, triangles[first], triangles[first + 1], triangles[first + 2]);
    }
    return count;
}

// The three-by-three picture drawn over 300 by 150 points from (100, 50), as each way of standing it gives it.
struct Standing {
    const char* name;
    std::array<Vec2, 4> uvs;
    // The cell of the picture at a cell of the screen, counted from the low left.
    int (*column)(int across, int up);
    int (*row)(int across, int up);
};

TEST(Cover, PiecesDrawWhatTheWholeQuadDrawsWhereTheViewShowsIt) {
    const CoverMap cover(threeByThree());
    const Standing standings[] = {
        {"upright",
         {Vec2{0, 1}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 0}},
         [](int across, int) { return across; },
         [](int, int up) { return 2 - up; }},
        {"mirrored",
         {Vec2{1, 0}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}},
         [](int across, int) { return 2 - across; },
         [](int, int up) { return up; }},
        {"turned",
         {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}},
         [](int, int up) { return up; },
         [](int across, int) { return across; }},
    };
    const Vec2 low{100, 50};
    const Vec2 cellSize{100, 50};
    for (const Standing& standing : standings) {
        for (const Color color : {kWhite, Color{255, 255, 255, 128}}) {
            SCOPED_TRACE(testing::Message() << standing.name << ", alpha " << +color.a);
            const auto quad = uprightQuad(quadVertices(low, low + Vec2{300, 150}, standing.uvs, color));
            ASSERT_TRUE(quad);
            QuadPieces pieces;
            // The view leaves out the quad's last column.
            const Rect view{{0, 0}, {300, 400}};
            ASSERT_TRUE(splitByCover(*quad, cover, view, pieces));
            for (int up = 0; up < 3; ++up) {
                for (int across = 0; across < 3; ++across) {
                    const Cover kind = cover.at(standing.column(across, up), standing.row(across, up));
                    const bool shown = across < 2;
                    const int solid = shown && kind == Cover::Solid && color.a == 255;
                    const int partial = shown && kind != Cover::Clear && !solid;
                    for (const Vec2 share : {Vec2{0.31f, 0.57f}, Vec2{0.07f, 0.93f}, Vec2{0.93f, 0.11f}}) {
                        const Vec2 point = low + Vec2{(across + share.x) * cellSize.x, (up + share.y) * cellSize.y};
                        EXPECT_EQ(countAt(pieces.solid, point), solid) << "cell " << across << ", " << up;
                        EXPECT_EQ(countAt(pieces.partial, point), partial) << "cell " << across << ", " << up;
                    }
                }
            }
            // Every corner keeps the coordinate that the whole quad has there.
            for (const auto* kind : {&pieces.solid, &pieces.partial}) {
                for (const GpuVertex& vertex : *kind) {
                    const float s = (vertex.position.x - low.x) / 300;
                    const float t = (vertex.position.y - low.y) / 150;
                    const Vec2 along{quad->textureAtLow.x + (quad->textureAtHigh.x - quad->textureAtLow.x) * s,
                                     quad->textureAtLow.y + (quad->textureAtHigh.y - quad->textureAtLow.y) * t};
                    const Vec2 uv = quad->turned ? Vec2{along.y, along.x} : along;
                    EXPECT_NEAR(vertex.uv.x, uv.x, 1e-6f);
                    EXPECT_NEAR(vertex.uv.y, uv.y, 1e-6f);
                    EXPECT_EQ(vertex.color, color);
                }
            }
        }
    }
}

// Solid pieces are joined into rectangles as large as the cells allow, so that few triangles cover whole tiles of
// the screen. A quad across far more cells than art has is left whole.
TEST(Cover, SolidCellsJoinIntoFewPiecesAndHugeSpansAreLeftWhole) {
    Image image(8 * kCell, 8 * kCell);
    fill(image, 0, 0, 8 * kCell, 8 * kCell, kSolid);
    fill(image, 3 * kCell, 3 * kCell, 5 * kCell, 5 * kCell, {});
    const CoverMap cover(image);
    const std::array<Vec2, 4> upright{Vec2{0, 1}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 0}};
    QuadPieces pieces;
    ASSERT_TRUE(
        splitByCover(*uprightQuad(quadVertices({0, 0}, {800, 800}, upright)), cover, {{0, 0}, {800, 800}}, pieces));
    // A frame of solid cells round a clear middle, each with a ring of partial ones against the middle.
    EXPECT_LE(pieces.solid.size(), 4 * 6u);
    EXPECT_LE(pieces.partial.size(), 4 * 6u);
    EXPECT_EQ(countAt(pieces.solid, {400, 400}) + countAt(pieces.partial, {400, 400}), 0);

    const std::array<Vec2, 4> repeated{Vec2{0, 5000}, Vec2{5000, 5000}, Vec2{0, 0}, Vec2{5000, 0}};
    EXPECT_FALSE(
        splitByCover(*uprightQuad(quadVertices({0, 0}, {800, 800}, repeated)), cover, {{0, 0}, {800, 800}}, pieces));
}

}  // namespace
}  // namespace engine
