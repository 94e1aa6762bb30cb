#include "engine/platform/window_place.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

constexpr PixelSize kSmallest{378, 213};
// A laptop's screen with a larger one to its right, whose top is a little higher.
const std::vector<ScreenArea> kTwoScreens{{0, 0, 1366, 768}, {1366, -200, 2560, 1440}};

TEST(WindowPlace, IsFittedToTheScreensOfNow) {
    const struct {
        const char* what;
        ScreenArea remembered;
        ScreenArea fitted;
    } kCases[] = {
        {"whole on a screen", {100, 50, 1136, 640}, {100, 50, 1136, 640}},
        {"whole on the second", {2000, 100, 1136, 640}, {2000, 100, 1136, 640}},
        {"over the bottom edge", {100, 400, 800, 450}, {100, 318, 800, 450}},
        {"over the right edge", {3500, 100, 800, 450}, {3126, 100, 800, 450}},
        {"above the top", {100, -300, 800, 450}, {100, 0, 800, 450}},
        {"mostly on the second", {1200, 0, 1136, 640}, {1366, 0, 1136, 640}},
        {"larger than its screen", {-50, -50, 1600, 900}, {0, 0, 1366, 768}},
        {"on a screen that is gone", {5000, 3000, 800, 450}, {283, 159, 800, 450}},
        {"smaller than a window may be", {10, 10, 50, 20}, {10, 10, 378, 213}},
        {"at the ends of the numbers", {INT_MAX, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 1366, 768}},
    };
    for (const auto& [what, remembered, fitted] : kCases) {
        EXPECT_EQ(fitToScreens({remembered}, kTwoScreens, kSmallest).area, fitted) << what;
    }
}

TEST(WindowPlace, KeepsFullscreenAndStaysAsItIsWithoutScreens) {
    const WindowPlace place{{5000, 3000, 800, 450}, true};
    EXPECT_TRUE(fitToScreens(place, kTwoScreens, kSmallest).fullscreen);
    EXPECT_EQ(fitToScreens(place, {}, kSmallest), place);
}

TEST(WindowPlace, IsReadBackAsWrittenAndADamagedFileIsNone) {
    const WindowPlace place{{-1200, 40, 1136, 640}, true};
    EXPECT_EQ(decodeWindowPlace(encodeWindowPlace(place)), place);
    const std::string whole = encodeWindowPlace(place);
    for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() / 2), std::string("<plist/>"),
                                       encodeWindowPlace({{0, 0, 0, 640}}), encodeWindowPlace({{0, 0, 800, -1}})}) {
        EXPECT_EQ(decodeWindowPlace(damaged), std::nullopt) << damaged;
    }
}

}  // namespace
}  // namespace engine
