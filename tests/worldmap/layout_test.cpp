#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/format.h"
#include "foundation/progress.h"
#include "worldmap/world_map_layout.h"

using engine::format;

namespace {

std::string withoutBlanks(const std::string& path) {
    std::ifstream file(path);
    return {std::istream_iterator<char>(file), {}};
}

TEST(WorldMapLayouts, HoldEveryLevelAndMatchThePaintedRoad) {
    for (int world = 0; const WorldMapLayout& layout : worldMapLayouts()) {
        SCOPED_TRACE(++world);
        EXPECT_EQ(layout.worldNumber, world);
        EXPECT_EQ(layout.levelCount(), shippedLevelCount(world));

        std::string slots;
        for (const engine::Vec2 slot : layout.slots) slots += format("%.0f,%.0f,", slot.x, slot.y);
        slots.back() = ']';
        EXPECT_THAT(withoutBlanks(format("assets/maps/w%02d.art", world)), testing::HasSubstr("slots=\"[" + slots));
    }
}

// Until its kitchen is built, a map closes its stretches with its own stations, and the last box stands after the
// last level: a short list would leave levels that no box ever opens.
TEST(WorldMapLayouts, CloseEveryStretchOfTheNewWorldsWithABox) {
    constexpr int kFirstWorldWithStations = 20;
    for (const WorldMapLayout& layout : worldMapLayouts().subspan(kFirstWorldWithStations - 1)) {
        SCOPED_TRACE(layout.worldNumber);
        ASSERT_FALSE(layout.keyStations.empty());
        EXPECT_EQ(layout.keyStations.back(), layout.levelCount());
        EXPECT_TRUE(std::ranges::is_sorted(layout.keyStations));
    }
}

// The map scrolls as far as its pages reach, so everything on it must lie on them.
TEST(WorldMapLayouts, PutEveryLevelAndSignpostOnTheirPages) {
    constexpr float kPageWidth = 1436;
    constexpr float kThumbHalf = 60;
    EXPECT_THAT(withoutBlanks("assets/maps/parts/world.art"), testing::HasSubstr("pageWidth=\"1436\""));
    for (int world = 0; const WorldMapLayout& layout : worldMapLayouts()) {
        SCOPED_TRACE(++world);
        const float end = layout.pageCount() * kPageWidth;
        for (const engine::Vec2 slot : layout.slots) {
            EXPECT_GT(slot.x - kThumbHalf, 0);
            EXPECT_LT(slot.x + kThumbHalf, end);
        }
        EXPECT_LT(layout.nextButtonPos.x, end);
        EXPECT_GE(layout.previousButtonPos.x, 0);
    }
}

}  // namespace
