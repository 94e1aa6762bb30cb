#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/gfx/art_level.h"
#include "engine/gfx/resample.h"

namespace engine {
namespace {

// Halves up to a half, so that the design size and smaller windows keep their exact means; above it, the next step up,
// never below what the screen shows, and past three quarters the whole: a 1280x720 window covers 0.5625, a 1920x1080
// one 0.84375.
TEST(ArtLevels, FollowTheCoverageInStepsAboveAHalfAndInHalvesBelow) {
    constexpr PixelSize kArt{1000, 37};
    const struct {
        float coverage;
        float level;
        PixelSize size;
    } cases[] = {
        {0.01f, 0.125f, {125, 4}},     {0.2f, 0.25f, {250, 9}},    {0.3f, 0.5f, {500, 19}},
        {0.5f, 0.5f, {500, 19}},       {0.5004f, 0.5f, {500, 19}}, {0.51f, 0.5625f, {563, 21}},
        {0.5625f, 0.5625f, {563, 21}}, {0.74f, 0.75f, {750, 28}},  {0.76f, 1, {1000, 37}},
        {0.84375f, 1, {1000, 37}},     {1, 1, {1000, 37}},         {1.7f, 1, {1000, 37}},
    };
    for (const auto& [coverage, level, size] : cases) {
        EXPECT_FLOAT_EQ(artLevel(coverage), level) << coverage;
        EXPECT_EQ(sizeAtLevel(kArt, artLevel(coverage)), size) << coverage;
        EXPECT_GE(artLevel(coverage), std::min(1.0f, coverage) - 1e-3f) << coverage;
    }
}

Image filled(PixelSize size, Color (*colour)(int x, int y)) {
    Image image(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) image.at(x, y) = colour(x, y);
    }
    return image;
}

// The whole source lies on the whole target, so that a texture coordinate means the same in both: a ramp, which the
// filter keeps, shows each target pixel at the point of the source that its centre stands for, across and down. A
// plain colour stays exactly itself.
TEST(Resampling, MapsTheWholeSourceOntoTheWholeTarget) {
    constexpr PixelSize kSource{37, 29};
    constexpr PixelSize kTarget{21, 17};
    constexpr int kSlope = 6;
    const Image ramps = filled(kSource, [](int x, int y) {
        return Color{static_cast<std::uint8_t>(kSlope * x), static_cast<std::uint8_t>(kSlope * y), 90, 255};
    });
    const Image made = Resampler::resampled(ramps, kTarget);
    ASSERT_EQ(made.size(), kTarget);
    // Away from the edges, where the filter reads only the ramp.
    constexpr int kMargin = 4;
    for (int y = kMargin; y < kTarget.height - kMargin; ++y) {
        for (int x = kMargin; x < kTarget.width - kMargin; ++x) {
            const double across = ((x + 0.5) * kSource.width / kTarget.width - 0.5) * kSlope;
            const double down = ((y + 0.5) * kSource.height / kTarget.height - 0.5) * kSlope;
            EXPECT_NEAR(made.at(x, y).r, across, 1) << x << "," << y;
            EXPECT_NEAR(made.at(x, y).g, down, 1) << x << "," << y;
            EXPECT_EQ(made.at(x, y).b, 90);
        }
    }
    const Image plain(kSource.width, kSource.height, {200, 40, 7, 255});
    EXPECT_EQ(Resampler::resampled(plain, kTarget), Image(kTarget.width, kTarget.height, {200, 40, 7, 255}));
}

// The filter blends premultiplied pixels: the colour of a clear pixel, which no one sees, shows nowhere, and no pixel
// has more colour than alpha, however far the filter's lobes overshoot at a hard edge.
TEST(Resampling, BlendsPremultipliedAndStaysWithinAlpha) {
    const Image edge = filled({40, 9}, [](int x, int) {
        return x < 20 ? Color{0, 255, 0, 0} : x < 30 ? Color{255, 0, 0, 255} : Color{255, 255, 255, 128};
    });
    const Image made = Resampler::resampled(edge, {23, 5});
    for (int y = 0; y < made.height(); ++y) {
        for (int x = 0; x < made.width(); ++x) {
            const Color pixel = made.at(x, y);
            if (x <= 14) {
                EXPECT_EQ(pixel.g, 0) << x;
            }
            EXPECT_LE(std::max({pixel.r, pixel.g, pixel.b}), pixel.a) << x;
        }
    }
    EXPECT_EQ(made.at(3, 2), (Color{0, 0, 0, 0}));
    EXPECT_EQ(made.at(14, 2), (Color{255, 0, 0, 255}));
    EXPECT_EQ(made.at(21, 2), (Color{128, 128, 128, 128}));
}

}  // namespace
}  // namespace engine
