// Every station's bar stays on the screen and clear of every other bar in every frame of a kitchen at work, as it
// springs past its size too: what is drawn of it, not the empty corners of its square picture.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalog_trucks.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/pour_rule.h"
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

TEST_P(BarsOnTheScreen, EveryFrameOfEveryBar) {
    const Rect screen{{0, 0}, {IPAD_WIDTH, kDesignSize.height + HeightAdjust}};
    int barFrames = 0;
    std::string fault;
    playtest::watchFrames([&] {
        std::vector<std::pair<const Station*, Rect>> bars;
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
                bars.emplace_back(station, drawn);
            }
        }
        // The round bar: as wide as it is drawn, its shadow below it.
        const auto middle = [](const Rect& drawn) {
            return Vec2{drawn.center().x, drawn.top() - drawn.size.width / 2};
        };
        for (size_t one = 0; one < bars.size() && fault.empty(); ++one) {
            for (size_t other = one + 1; other < bars.size() && fault.empty(); ++other) {
                const auto& [a, aBox] = bars[one];
                const auto& [b, bBox] = bars[other];
                const float apart = middle(aBox).distanceTo(middle(bBox));
                if (apart < (aBox.size.width + bBox.size.width) / 2) {
                    fault = a->pictureName() + "'s bar at " + pointsOf(aBox) + " meets " + b->pictureName() + "'s at " +
                            pointsOf(bBox);
                }
            }
        }
    });
    playtest::play("work 2\nwait 1\nwork 2\nautoplay 20");
    EXPECT_GT(barFrames, 0);
    EXPECT_EQ(fault, "");
}

INSTANTIATE_TEST_SUITE_P(Kitchens, BarsOnTheScreen, testing::ValuesIn(everyKitchen()),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

}  // namespace
