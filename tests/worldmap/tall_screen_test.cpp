// On a screen taller than 4:3 every world map's sky goes on up to the screen's top, behind the display's panels,
// where a black band would otherwise show.
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "support/world_maps.h"
#include "worldmap/map_layer.h"

using namespace engine;

namespace {

TEST(TallScreen, EveryMapsSkyReachesTheTop) {
    playtest::Options tall = playtest::options();
    tall.screen = {800, 1000};
    for (int world = 1; world <= static_cast<int>(worldMaps().size()); ++world) {
        SCOPED_TRACE(world);
        playtest::Session session{tall};
        playtest::play(format("launch\n reach %d 1\n map %d\n wait 3\n back\n wait 1", world, world));
        auto* map = playtest::find<MapLayer>();
        ASSERT_NE(map, nullptr);
        const Size screen = director().visibleSize();
        int bare = 0;
        for (float x = 1; x < screen.width; x += 25) {
            bool covered = false;
            map->walk([&](Node& node) {
                const auto* sprite = dynamic_cast<const Sprite*>(&node);
                covered =
                    covered || (sprite && sprite->isShown() && sprite->worldBox().contains({x, screen.height - 1}));
            });
            bare += covered ? 0 : 1;
        }
        EXPECT_EQ(bare, 0);
    }
}

}  // namespace
