// Liquid rising in a vessel that is wider at the brim than at the floor, drawn with real OpenGL, off screen.
#include "restaurants/kit/fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/frame_cache.h"
#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sheet_format.h"
#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/window.h"

using namespace engine;

namespace {

constexpr int kSide = 100;
constexpr Color kLiquid{255, 0, 0};
constexpr Color kSurface{0, 255, 0};
constexpr int kHalfLit = 128;
// The liquid is this tall and stands on a canvas with this margin all round; its floor is a third of its brim.
constexpr int kDepth = 40;
constexpr int kMargin = 10;
constexpr int kSurfaceRows = 4;
// Where the part's canvas stands on the screen.
constexpr int kCorner = 20;
constexpr int kFloor = kCorner + kMargin;
constexpr float kCentre = kCorner + kMargin + kDepth / 2.f;

// Half the width of the inside of the vessel, `row` rows below its brim.
float halfWidth(int row) {
    return kDepth / 2.f - kDepth * 0.3f * static_cast<float>(row) / kDepth;
}

Image tapering() {
    Image liquid(kDepth, kDepth);
    for (int row = 0; row < kDepth; ++row) {
        for (int x = 0; x < kDepth; ++x) {
            if (std::abs(x + 0.5f - kDepth / 2.f) < halfWidth(row)) {
                liquid.at(x, row) = row < kSurfaceRows ? kSurface : kLiquid;
            }
        }
    }
    return liquid;
}

class Filling : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = Window::open({.size = {kSide, kSide}, .offscreen = true}, error);
        ASSERT_TRUE(window) << error;
        const SheetFrame liquid{.width = kDepth,
                                .height = kDepth,
                                .left = kMargin,
                                .top = kMargin,
                                .fullWidth = kDepth + 2 * kMargin,
                                .fullHeight = kDepth + 2 * kMargin};
        const SheetIndex sheet{
            .scale = 1, .pages = {{"Liquids.pvr.ccz", kDepth, kDepth}}, .frames = {{"Liquid.png", liquid}}};
        files::write(folder / "Liquids.plist", encodeSheetIndex(sheet));
        files::write(folder / "Liquids.pvr.ccz", encodeSheetPage(tapering()));
        ASSERT_TRUE(addSheet(folder / "Liquids.plist"));
    }
    void TearDown() override { clearFrameCache(); }

    Image shoot(Node& root) {
        renderer.begin({{}, {kSide, kSide}}, {kSide, kSide});
        root.visit(renderer, {});
        renderer.end();
        renderer.present();
        return renderer.readPixels();
    }

    const TempFolder folder;
    std::unique_ptr<Window> window;
    Renderer renderer;
};

TEST_F(Filling, TheSurfaceRisesBetweenTheWallsAndNeverAboveItsLevel) {
    Node root;
    auto* fill = root.add<Fill>("Liquid.png", PartStyle{.at = {kCorner, kCorner}, .fills = true});
    for (const float level : {0.25f, 0.5f, 0.75f, 1.f}) {
        fill->setLevel(level);
        const Image shot = shoot(root);
        const float top = kFloor + kDepth * level;
        int outside = 0;
        int above = 0;
        bool surfaceSeen = false;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const Color seen = shot.at(x, kSide - 1 - y);
                // Textures of a window with a pixel for each point are made at half size, so edges are soft.
                if (std::max(seen.r, seen.g) < kHalfLit) continue;
                const int row = kFloor + kDepth - 1 - y;
                // A pixel of give for the blend at the edge.
                const bool inside = row >= 0 && row < kDepth && std::abs(x + 0.5f - kCentre) < halfWidth(row) + 1;
                outside += !inside;
                above += y + 0.5f > top + 1;
                surfaceSeen |= seen.g > 200 && y + 0.5f > top - kSurfaceRows - 1;
            }
        }
        EXPECT_EQ(outside, 0) << "past the walls at level " << level;
        EXPECT_EQ(above, 0) << "above the level " << level;
        EXPECT_TRUE(surfaceSeen) << "the surface is not at level " << level;
    }
    EXPECT_EQ(renderer.drawCalls(), 1) << "a full vessel needs no mask";

    fill->setLevel(0.3f);
    fill->rest();
    EXPECT_EQ(fill->level(), 1) << "put back, it is full";
}

}  // namespace
