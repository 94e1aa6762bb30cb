#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "engine/core/format.h"
#include "meta/display/side_panels.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace {

struct Extent {
    float left = 0;
    float right = 0;
};

// The label's box on the screen, as `dump` prints it, once the map has opened at that level.
Extent signText(int world, int level, const char* text) {
    const auto lines = playtest::play(
        engine::format("launch\n reach %d %d\n map %d\n wait 4\n back\n wait 1\n dump", world, level, world));
    const std::string label = engine::format("Label \"%s\" [", text);
    for (const std::string& line : lines) {
        const auto at = line.find(label);
        Extent extent;
        float bottom = 0;
        if (at != std::string::npos &&
            std::sscanf(line.c_str() + at + label.size(), "%f %f %f", &extent.left, &bottom, &extent.right) == 3) {
            return extent;
        }
    }
    ADD_FAILURE() << "no " << text << " sign";
    return {};
}

// While the player stands at a restaurant's first levels, the way back reads whole. These are the maps that nothing
// else covers at their left edge then; from the fourth on, the events' panel stands there.
TEST(Signposts, TheWayBackReadsWholeAtTheFirstLevels) {
    for (const int world : {2, 3}) {
        for (const int level : {1, 2}) {
            SCOPED_TRACE(engine::format("world %d level %d", world, level));
            playtest::Session session;
            EXPECT_GE(signText(world, level, "Previous Restaurant").left, 0);
        }
    }
}

// Where the map would open with a sign's text partly under the display's side panels, it reads whole beside them.
TEST(Signposts, OpenClearOfTheDisplaysSidePanels) {
    const struct {
        int world;
        int level;
    } kBackAtTheStart[] = {{7, 1}, {8, 1}, {25, 1}}, kOnAtTheEnd[] = {{40, 37}, {41, 32}, {46, 34}};
    for (const auto [world, level] : kBackAtTheStart) {
        SCOPED_TRACE(engine::format("world %d level %d", world, level));
        playtest::Session session;
        EXPECT_GE(signText(world, level, "Previous Restaurant").left, kDisplayLeftPanel);
    }
    for (const auto [world, level] : kOnAtTheEnd) {
        SCOPED_TRACE(engine::format("world %d level %d", world, level));
        playtest::Session session;
        EXPECT_LE(signText(world, level, "Next Restaurant").right, 1136 - kDisplayRightPanel);
    }
}

}  // namespace
