/*
 * Checks the world map layouts against the art files they must agree with, so that a slot,
 * landmark or page width changed on one side alone fails. The tests walk worldMaps() in order,
 * counting worlds from 1, and search the art as plain text whose whitespace has been dropped, so
 * its spacing and line breaks don't matter.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include "engine/core/format.h"
#include "state/progress.h"
#include "state/world_map_layout.h"
#include "support/world_maps.h"

using engine::format;

namespace {

std::string withoutBlanks(const std::string& path) {
    // A file that can't be opened yields an empty string, which then fails the caller's substring
    // check.
    std::ifstream file(path);
    return {std::istream_iterator<char>(file), {}};
}

TEST(WorldMapLayouts, HoldEveryLevelAndMatchThePaintedRoad) {
    for (int world = 0; const WorldMapLayout* each : worldMaps()) {
        const WorldMapLayout& layout = *each;
        SCOPED_TRACE(++world);
        EXPECT_EQ(layout.worldNumber, world);
        EXPECT_EQ(layout.levelCount(), shippedLevelCount(world));

        std::string slots;
        for (const engine::Vec2 slot : layout.slots) slots += format("%.0f,%.0f,", slot.x, slot.y);
        // Turns the last comma into the closing bracket: slots (10, 20) and (30, 40) become
        // "10,20,30,40]". With the bracket in the text, art that has further slots doesn't match.
        slots.back() = ']';
        EXPECT_THAT(withoutBlanks(format("assets/maps/w%02d.art", world)), testing::HasSubstr("slots=\"[" + slots));
    }
}

// Each map stands its own landmark where the painted scenery leaves room for it.
TEST(WorldMapLayouts, GiveEachMapALandmarkOfItsOwn) {
    std::map<std::string, int> owners;
    for (int world = 0; const WorldMapLayout* each : worldMaps()) {
        SCOPED_TRACE(++world);
        const std::string art = withoutBlanks(format("assets/maps/w%02d.art", world));
        EXPECT_THAT(art, testing::HasSubstr(format("sightAt=\"[%.0f,%.0f]\"", each->sightPos.x, each->sightPos.y)));
        // The match holds iterators into `art`, so that string must outlive it.
        const std::smatch found = [&] {
            std::smatch match;
            std::regex_search(art, match, std::regex("sight=\"([a-z-]+)\""));
            return match;
        }();
        ASSERT_FALSE(found.empty());
        // A repeated landmark leaves the first entry in place, so `owner` names the earlier map.
        const auto [owner, isNew] = owners.emplace(found[1], world);
        EXPECT_TRUE(isNew) << found[1] << " stands on map " << owner->second << " too";
    }
}

// The map scrolls as far as its pages reach, so everything on it must lie on them.
TEST(WorldMapLayouts, PutEveryLevelAndSignpostOnTheirPages) {
    constexpr float kPageWidth = 1436;
    constexpr float kThumbHalf = 60;
    EXPECT_THAT(withoutBlanks("assets/maps/parts/world.art"), testing::HasSubstr("pageWidth=\"1436\""));
    for (int world = 0; const WorldMapLayout* each : worldMaps()) {
        const WorldMapLayout& layout = *each;
        SCOPED_TRACE(++world);
        // Two pages, for example, end at 2872.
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
