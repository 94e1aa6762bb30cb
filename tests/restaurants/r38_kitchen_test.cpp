// Restaurant 38's worktops: the machines at the back of each stand on their worktop, below its back edge, so none of
// them rises over the counter's rail in front of the customers.
#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "restaurants/kit/kitchen.h"
#include "state/progress.h"

namespace {

constexpr int kTruck = 38;
// The back edge of every worktop on the counter.
constexpr float kWorktopBack = 368;

TEST(Restaurant38Kitchen, EveryStationStandsOnItsWorktop) {
    playtest::Session session;
    playtest::launch();
    playtest::reach(kTruck, shippedLevelCount(kTruck));
    playtest::upgradeKitchen(kTruck);
    playtest::openShift(kTruck, shippedLevelCount(kTruck), 1);
    const Kitchen& kitchen = playtest::kitchen();
    for (const GroupPlan& group : kitchen.describe()) {
        for (const SlotPlan& slot : group.slots) {
            const Station* station = kitchen.station(slot.identity);
            if (!station || !station->isVisible()) continue;
            EXPECT_LE(station->worldBox().top(), kWorktopBack) << station->pictureName();
        }
    }
}

}  // namespace
