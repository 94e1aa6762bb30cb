// On a screen taller than 4:3 the resort's sky goes on up to the screen's top, behind the panels, both on the build-up
// screen and behind the event kitchen's customers.
#include <gtest/gtest.h>

#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"
#include "event_restaurant/resort/resort_view.h"
#include "playtest/driver.h"
#include "playtest/script.h"

using namespace engine;

namespace {

// Each point along the screen's top edge lies on a picture of the resort.
void expectSkyAlongTheTop() {
    auto* view = playtest::find<ResortView>();
    ASSERT_NE(view, nullptr);
    const Size screen = director().visibleSize();
    for (float x = 1; x < screen.width; x += 25) {
        bool covered = false;
        view->walk([&](Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            covered = covered || (sprite && sprite->isShown() && sprite->worldBox().contains({x, screen.height - 1}));
        });
        EXPECT_TRUE(covered) << "nothing at " << x;
    }
}

TEST(TallScreen, TheResortsSkyReachesTheTop) {
    playtest::Options tall = playtest::options();
    tall.screen = {800, 1000};
    playtest::Session session{tall};
    playtest::play("launch\n reach 1000 5\n map 1000\n wait 2");
    expectSkyAlongTheTop();
    playtest::play("kitchen 1000 5 1");
    expectSkyAlongTheTop();
}

}  // namespace
