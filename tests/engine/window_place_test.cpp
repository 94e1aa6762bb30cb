/*
 * Checks how a remembered window place is fitted to the present screens, and how it is written to
 * and read from a file. Fitting is plain arithmetic on rectangles, so the cases list screens as
 * numbers and need no display. Reading has two layers: decodeWindowPlace judges the text, and
 * readWindowPlace also deals with the file, which it leaves alone or renames depending on what
 * went wrong.
 */
#include "engine/platform/window_place.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "support/few_descriptors.h"

namespace engine {
namespace {

constexpr PixelSize kSmallest{378, 213};
// A laptop's screen with a larger one to its right, whose top is a little higher.
const std::vector<ScreenArea> kTwoScreens{{0, 0, 1366, 768}, {1366, -200, 2560, 1440}};

TEST(WindowPlace, IsFittedToTheScreensOfNow) {
    // y grows downwards here. Over the bottom edge, 400 + 450 passes 768, so y becomes 768 - 450 =
    // 318. The window mostly on the second screen has 166 of its width on the first and 970 on the
    // second, so it moves to 1366. One that touches no screen is centred on the first: (1366 -
    // 800) / 2 = 283. In the last case x plus width is more than an int can hold.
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

// A title bar above, and a thin border elsewhere, as window managers draw them.
TEST(WindowPlace, LiesOnTheScreenWithItsFrame) {
    // The area excludes the frame, so the frame takes its room from the screen: a window filling
    // it keeps 1366 - 1 - 1 = 1364 by 768 - 22 - 5 = 741. Centring counts the frame too, which
    // puts y at 167 instead of 159.
    constexpr WindowFrame kFrame{.top = 22, .left = 1, .bottom = 5, .right = 1};
    const struct {
        const char* what;
        ScreenArea remembered;
        ScreenArea fitted;
    } kCases[] = {
        {"whole on a screen", {100, 50, 1136, 640}, {100, 50, 1136, 640}},
        {"title bar over the top", {100, 10, 800, 450}, {100, 22, 800, 450}},
        {"bottom border over the bottom", {100, 318, 800, 450}, {100, 313, 800, 450}},
        {"border over the right edge of the second", {3126, 100, 800, 450}, {3125, 100, 800, 450}},
        {"filling its screen", {0, 0, 1366, 768}, {1, 22, 1364, 741}},
        {"on a screen that is gone", {5000, 3000, 800, 450}, {283, 167, 800, 450}},
    };
    for (const auto& [what, remembered, fitted] : kCases) {
        const WindowPlace place = fitToScreens({remembered, false, kFrame}, kTwoScreens, kSmallest);
        EXPECT_EQ(place.area, fitted) << what;
        EXPECT_EQ(place.frame, kFrame) << what;
    }
}

TEST(WindowPlace, KeepsFullscreenAndStaysAsItIsWithoutScreens) {
    const WindowPlace place{{5000, 3000, 800, 450}, true};
    EXPECT_TRUE(fitToScreens(place, kTwoScreens, kSmallest).fullscreen);
    // With no screens to fit to, even a place far outside comes back unchanged.
    EXPECT_EQ(fitToScreens(place, {}, kSmallest), place);
}

TEST(WindowPlace, IsReadBackAsWrittenAndADamagedFileIsNone) {
    // The negative x matters: a screen to the left of the first one has such coordinates.
    const WindowPlace place{{-1200, 40, 1136, 640}, true, {.top = 30, .left = 2, .bottom = 2, .right = 2}};
    EXPECT_EQ(decodeWindowPlace(encodeWindowPlace(place)), place);
    const std::string whole = encodeWindowPlace(place);
    // The last two are well-formed text, refused because a width of 0 or a negative height makes
    // no window.
    for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() / 2), std::string("<plist/>"),
                                       encodeWindowPlace({{0, 0, 0, 640}}), encodeWindowPlace({{0, 0, 800, -1}})}) {
        EXPECT_EQ(decodeWindowPlace(damaged), std::nullopt) << damaged;
    }
}

// A place that cannot be read for want of descriptors is no damage: it stays, and is read at the next start. One far
// larger than any place is set aside.
TEST(WindowPlace, AFileThatCannotBeOpenedNowStaysAndAFileFarTooLargeGoesAside) {
    const TempFolder folder;
    const std::string file = folder / "window.plist";
    const WindowPlace place{{40, 30, 800, 450}};
    ASSERT_TRUE(files::write(file, encodeWindowPlace(place)));
    std::optional<WindowPlace> read;
    {
        // Held only while reading, so that the listing and the second reading below can open files
        // again.
        const FewDescriptors none(0);
        read = readWindowPlace(file);
    }
    EXPECT_EQ(read, std::nullopt);
    EXPECT_EQ(files::list(folder.path()), std::vector<std::string>{"window.plist"});
    EXPECT_EQ(readWindowPlace(file), place);

    // One byte over the limit. Afterwards the folder holds the new name alone, so the file was
    // moved and not copied.
    ASSERT_TRUE(files::write(file, std::string(kLargestPlaceFile + 1, ' ')));
    EXPECT_EQ(readWindowPlace(file), std::nullopt);
    EXPECT_EQ(files::list(folder.path()), std::vector<std::string>{"window.plist.damaged-1"});
}

// A file from before frames were kept, or one whose frame no window manager draws, gives a place without a frame.
TEST(WindowPlace, AFrameThatCannotBeIsNone) {
    const ScreenArea area{100, 50, 1136, 640};
    const std::string old =
        "<plist><dict><key>x</key><integer>100</integer><key>y</key><integer>50</integer><key>width</key>"
        "<integer>1136</integer><key>height</key><integer>640</integer></dict></plist>";
    // One impossible side discards the whole frame, even the good top of 22 in the last case, but
    // the area is kept. The old text has no fullscreen entry either and gets the default.
    for (const std::string& file : {old, encodeWindowPlace({area, false, {.top = -22}}),
                                    encodeWindowPlace({area, false, {.top = 22, .right = kWidestFrame + 1}})}) {
        EXPECT_EQ(decodeWindowPlace(file), (WindowPlace{area})) << file;
    }
}

}  // namespace
}  // namespace engine
