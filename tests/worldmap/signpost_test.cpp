#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "meta/display/side_panels.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "state/world_map_layout.h"
#include "support/world_maps.h"
#include "worldmap/map_layer.h"

namespace {

struct Extent {
    float left = 0;
    float right = 0;
};

std::vector<std::string> openedMap(int world, int level) {
    return playtest::play(
        engine::format("launch\n reach %d %d\n map %d\n wait 4\n back\n wait 1\n dump", world, level, world));
}

// The box on the screen of a node, as `dump` prints it after `[`.
Extent extentOf(const std::string& line) {
    Extent extent;
    float bottom = 0;
    const auto at = line.find('[');
    if (at == std::string::npos ||
        std::sscanf(line.c_str() + at + 1, "%f %f %f", &extent.left, &bottom, &extent.right) != 3) {
        ADD_FAILURE() << "no box in " << line;
    }
    return extent;
}

size_t indentOf(const std::string& line) {
    return line.find_first_not_of(' ');
}

// The label's box, once the map has opened at that level.
Extent signText(int world, int level, const char* text) {
    const std::string label = engine::format("Label \"%s\" [", text);
    for (const std::string& line : openedMap(world, level)) {
        if (line.find(label) != std::string::npos) return extentOf(line);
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

// Scrolled as far as it goes, on every map and screen shape, each signpost's text reads whole or is out of sight:
// never half under the events' panel. The last box stays in reach.
TEST(Signposts, ReadWholeOrNotAtTheFarEndOfEveryMap) {
    const engine::PixelSize kScreens[] = {{1024, 768}, {1136, 640}, {1680, 720}};
    playtest::Session session;
    playtest::play("launch\n reach 46 1");
    for (const engine::PixelSize screen : kScreens) {
        session.setScreen(screen);
        for (const WorldMapLayout* each : worldMaps()) {
            const WorldMapLayout& layout = *each;
            SCOPED_TRACE(engine::format("%dx%d world %d", screen.width, screen.height, layout.worldNumber));
            playtest::play(engine::format("map %d\n wait 2", layout.worldNumber));
            auto* map = playtest::find<MapLayer>();
            ASSERT_NE(map, nullptr);
            playtest::waitUntil([&] { return !map->isActing(); }, 10);
            map->scrollBy(-1e6f);
            playtest::wait(0.1);
            const float width = engine::director().visibleSize().width;
            for (const char* text : {"Previous Restaurant", "Next Restaurant"}) {
                const auto* sign = playtest::findTopmost([&](engine::Node& node) {
                    const auto* label = dynamic_cast<engine::Label*>(&node);
                    return label && label->text() == text;
                });
                ASSERT_NE(sign, nullptr) << text;
                const engine::Rect box = sign->worldBox();
                const bool whole =
                    box.left() >= kDisplayLeftPanel - 0.5f && box.right() <= width - kDisplayRightPanel + 0.5f;
                const bool hidden =
                    box.right() <= kDisplayLeftPanel + 0.5f || box.left() >= width - kDisplayRightPanel - 0.5f;
                EXPECT_TRUE(whole || hidden) << text << " from " << box.left() << " to " << box.right();
            }
            const float lastBox = map->worldPosition().x + layout.slots.back().x;
            EXPECT_LT(lastBox, width - kDisplayRightPanel);
        }
    }
}

// The map keeps its signs clear of the display's side panels by their widths, so the panels must be no wider.
TEST(Signposts, KnowHowFarTheDisplaysSidePanelsReach) {
    playtest::Session session;
    const std::vector<std::string> lines = openedMap(25, 1);
    int strips = 0;
    int buttons = 0;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->find("TRMLeagueListPanel.png [") != std::string::npos) {
            ++strips;
            EXPECT_LE(extentOf(*line).right, kDisplayLeftPanel);
        }
        if (line->find("FeatureButtons [") == std::string::npos) continue;
        // The column is the buttons that the button layer holds on the right half of the screen; the rays that
        // shine behind two of them may reach further.
        const size_t indent = indentOf(*line);
        for (auto part = line + 1; part != lines.end() && indentOf(*part) > indent; ++part) {
            const Extent extent = extentOf(*part);
            if (indentOf(*part) > indent + 2 || extent.right <= 1136 / 2) continue;
            ++buttons;
            EXPECT_GE(extent.left, 1136 - kDisplayRightPanel) << *part;
        }
    }
    EXPECT_EQ(strips, 1);
    EXPECT_GT(buttons, 8);
}

}  // namespace
