#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "engine/core/format.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace {

// The left edge of the label's box on the screen, as `dump` prints it.
float previousSignLeft(int world, int level) {
    const auto lines = playtest::play(
        engine::format("launch\n reach %d %d\n map %d\n wait 4\n back\n wait 1\n dump", world, level, world));
    for (const std::string& line : lines) {
        const auto at = line.find("Label \"Previous Restaurant\" [");
        float left = 0;
        if (at != std::string::npos && std::sscanf(line.c_str() + line.find('[', at) + 1, "%f", &left) == 1) {
            return left;
        }
    }
    ADD_FAILURE() << "no Previous Restaurant sign";
    return 0;
}

// While the player stands at a restaurant's first levels, the way back reads whole. These are the maps that nothing
// else covers at their left edge then; from the fourth on, the events' panel stands there.
TEST(Signposts, TheWayBackReadsWholeAtTheFirstLevels) {
    for (const int world : {2, 3}) {
        for (const int level : {1, 2}) {
            SCOPED_TRACE(engine::format("world %d level %d", world, level));
            playtest::Session session;
            EXPECT_GE(previousSignLeft(world, level), 0);
        }
    }
}

}  // namespace
