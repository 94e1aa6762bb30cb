#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/format.h"
#include "meta/display/side_panels.h"
#include "support/world_maps.h"
#include "widgets/screen.h"
#include "worldmap/opening_view.h"

namespace {

constexpr float kPageWidth = 1436;

struct Screen {
    const char* name;
    engine::Size pixels;
};

// 4:3, 16:9 and 21:9.
constexpr Screen kScreens[] = {{"1024x768", {1024, 768}}, {"1136x640", {1136, 640}}, {"1680x720", {1680, 720}}};

// The range that a map's pages allow, on the screen that fitScreen last set up.
MapWindow pagesOf(const WorldMapLayout& layout) {
    const float width = layout.pageCount() * kPageWidth;
    return {-std::max(width - kDesignSize.width - WidthAdjust, WidthAdjust), -WidthAdjust, WidthAdjust, IPAD_WIDTH};
}

// The scrolling range of the map, as it ends short of its pages for a signpost.
MapWindow windowOf(const WorldMapLayout& layout) {
    MapWindow window = pagesOf(layout);
    window.lowestX = farEndX(layout, window);
    return window;
}

bool readsWholeOrNot(SignText text, float shift) {
    const float left = text.left + shift;
    const float right = text.right + shift;
    const float clearTo = IPAD_WIDTH - kDisplayRightPanel;
    const bool whole = left >= kDisplayLeftPanel - 0.5f && right <= clearTo + 0.5f;
    return whole || right <= kDisplayLeftPanel + 0.5f || left >= clearTo - 0.5f;
}

// Whichever level a map opens at, on every map and screen shape, the level is in sight clear of the display's side
// panels, and each signpost's text reads whole or is out of sight: never cut off by a panel.
TEST(OpeningView, ShowsTheLevelAndNoSignpostInPart) {
    for (const Screen& screen : kScreens) {
        fitScreen(screen.pixels);
        for (const WorldMapLayout* each : worldMaps()) {
            const WorldMapLayout& layout = *each;
            const MapWindow window = windowOf(layout);
            for (int level = 1; const engine::Vec2 slot : layout.slots) {
                SCOPED_TRACE(engine::format("%s world %d level %d", screen.name, layout.worldNumber, level++));
                const float x = openingViewX(layout, slot.x, window);
                ASSERT_GE(x, window.lowestX);
                ASSERT_LE(x, window.highestX);
                const float shift = window.origin + x;
                EXPECT_GT(shift + slot.x, kDisplayLeftPanel);
                EXPECT_LT(shift + slot.x, IPAD_WIDTH - kDisplayRightPanel);
                EXPECT_TRUE(readsWholeOrNot(previousSignText(layout), shift)) << "Previous Restaurant";
                EXPECT_TRUE(readsWholeOrNot(nextSignText(layout), shift)) << "Next Restaurant";
            }
        }
    }
    fitScreen({1136, 640});
}

// At a map's first level the way back reads whole wherever the level's usual place would show some of it, rather
// than go out of sight under the events' strip.
TEST(OpeningView, ShowsTheWayBackWholeAtTheFirstLevel) {
    for (const Screen& screen : kScreens) {
        fitScreen(screen.pixels);
        const std::vector<const WorldMapLayout*> maps = worldMaps();
        for (const WorldMapLayout* each : std::span(maps).subspan(1)) {
            const WorldMapLayout& layout = *each;
            SCOPED_TRACE(engine::format("%s world %d", screen.name, layout.worldNumber));
            const MapWindow window = windowOf(layout);
            const float first = layout.slots[0].x;
            const float usual = std::clamp(400 - WidthAdjust - first, window.lowestX, window.highestX);
            const SignText text = previousSignText(layout);
            if (text.right + WidthAdjust + usual <= 0) continue;
            EXPECT_GE(text.left + WidthAdjust + openingViewX(layout, first, window), kDisplayLeftPanel - 0.5f);
        }
    }
    fitScreen({1136, 640});
}

// Where no signpost is in the way, the proposed level stands where it always has, a third in from the left.
TEST(OpeningView, LeavesTheUsualPlaceWhereNoSignIsInTheWay) {
    fitScreen({1136, 640});
    const WorldMapLayout& world25 = *findFacts(25)->map;
    const float level15 = world25.slots[14].x;
    EXPECT_FLOAT_EQ(openingViewX(world25, level15, windowOf(world25)) + level15, 400);
}

}  // namespace
