// A station's bar that stands by the screen's edge stays on the screen in every frame, as it springs past its size
// too: what is drawn of it, not the empty corners of its square picture.
#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "pour_rule.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;
using pour_rule::drawnBox;
using pour_rule::pointsOf;

namespace {

class BarsOnTheScreen : public testing::TestWithParam<int> {
protected:
    BarsOnTheScreen() {
        playtest::launch();
        playtest::openLastLevelFullyUpgraded(GetParam());
    }
    ~BarsOnTheScreen() override { playtest::watchFrames(nullptr); }

    playtest::Session session;
};

// Kitchens whose bars stand within a few points of an edge: the left one, or the bottom.
TEST_P(BarsOnTheScreen, EveryFrameOfEveryBar) {
    const Rect screen{{0, 0}, {IPAD_WIDTH, kDesignSize.height + HeightAdjust}};
    int barFrames = 0;
    std::string fault;
    playtest::watchFrames([&] {
        for (const auto& group : playtest::kitchen().groups()) {
            for (const Station* station : group->stations()) {
                const CookTimer* timer = station->runningTimer();
                if (!timer || !playtest::isOnShow(*timer) || timer->scale() == 0) continue;
                ++barFrames;
                const Rect drawn = drawnBox(*timer);
                if (fault.empty() && (drawn.left() < screen.left() || drawn.right() > screen.right() ||
                                      drawn.bottom() < screen.bottom())) {
                    fault = station->pictureName() + "'s bar at " + pointsOf(drawn);
                }
            }
        }
    });
    playtest::play("work 2\nwait 1\nwork 2\nautoplay 20");
    EXPECT_GT(barFrames, 0);
    EXPECT_EQ(fault, "");
}

INSTANTIATE_TEST_SUITE_P(Kitchens, BarsOnTheScreen, testing::Values(8, 17, 22),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

}  // namespace
