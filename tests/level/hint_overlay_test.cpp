// The hint overlay as the window shows it: drawn with real OpenGL, off screen, over restaurant 1's first lesson.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/gfx/image.h"
#include "engine/platform/window.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "level/walkthrough.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "widgets/hint_speech.h"

using namespace engine;
using playtest::play;

namespace {

// What black at opacity 150 leaves of a colour.
constexpr float kLeftByDimming = 1 - 150.f / 255;
constexpr int kGive = 3;

struct Shape {
    int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height;
}

class HintOverlay : public testing::TestWithParam<Shape> {
protected:
    Image shoot() {
        Window& window = session_.window();
        window.draw();
        return window.capture();
    }

    // The pixel of a world point, counted from the top left as the picture is stored.
    static std::pair<int, int> pixelOf(Vec2 world) {
        const Vec2 origin = director().toWorld({0, 0});
        const Vec2 step = director().toWorld({1, 1}) - origin;
        return {static_cast<int>(std::lround((world.x - origin.x) / step.x)),
                static_cast<int>(std::lround((world.y - origin.y) / step.y))};
    }

    playtest::Session session_;
};

std::string describe(const Color& color) {
    return std::to_string(+color.r) + " " + std::to_string(+color.g) + " " + std::to_string(+color.b);
}

// Each channel of `seen` is `share` of the channel of `plain`, give or take a little.
testing::AssertionResult isShareOf(const Color& seen, const Color& plain, float share) {
    for (const auto& [a, b] : {std::pair(seen.r, plain.r), std::pair(seen.g, plain.g), std::pair(seen.b, plain.b)}) {
        if (std::abs(a - b * share) > kGive) {
            return testing::AssertionFailure() << describe(seen) << " for " << describe(plain);
        }
    }
    return testing::AssertionSuccess();
}

TEST_P(HintOverlay, DimsTheWholeWindowButItsHighlights) {
    const auto [width, height] = GetParam();
    play("screen " + std::to_string(width) + " " + std::to_string(height));
    play("launch\n reach 1 1\n set Level1Hint502 0\n shift 1 1 1");
    play("until texts = \"Customer wants a Sweet Cake. Let's get cooking!\" 10\n wait 1.5");
    auto* overlay = playtest::find<Walkthrough>();
    ASSERT_TRUE(overlay && overlay->handTarget());

    const Image dimmed = shoot();
    overlay->setVisible(false);
    const Image plain = shoot();
    ASSERT_EQ(dimmed.width(), width);
    ASSERT_EQ(dimmed.height(), height);

    // The edges and the corners of the window, however far the screen reaches past the design.
    for (const auto& [x, y] :
         {std::pair(2, 2), std::pair(width - 3, 2), std::pair(2, height - 3), std::pair(width - 3, height - 3),
          std::pair(width / 2, 2), std::pair(width / 2, height - 3), std::pair(2, height / 2),
          std::pair(width - 3, height / 2)}) {
        EXPECT_TRUE(isShareOf(dimmed.at(x, y), plain.at(x, y), kLeftByDimming)) << "at " << x << ", " << y;
    }
    // Inside the circle around the donut box, beside the hand that taps its middle.
    const auto [x, y] = pixelOf(*overlay->handTarget() + Vec2{-60, 0});
    EXPECT_TRUE(isShareOf(dimmed.at(x, y), plain.at(x, y), 1)) << "at " << x << ", " << y;
}

TEST(HintOverlayWords, AreSetInNearBlackInABoxOfFiveLines) {
    playtest::Session session;
    play("launch\n reach 1 1\n set Level1Hint502 0\n shift 1 1 1");
    play("until texts = \"Customer wants a Sweet Cake. Let's get cooking!\" 10");
    auto* speech = playtest::find<HintSpeech>();
    ASSERT_TRUE(speech);
    EXPECT_EQ(speech->body().textColor(), (Color{26, 26, 26}));
    EXPECT_EQ(speech->body().size(), (Size{300, 150}));
}

INSTANTIATE_TEST_SUITE_P(Windows, HintOverlay,
                         testing::Values(Shape{1136, 640}, Shape{1680, 720}, Shape{1024, 768}, Shape{800, 1000}),
                         [](const testing::TestParamInfo<Shape>& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

}  // namespace
