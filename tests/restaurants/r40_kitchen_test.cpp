// Restaurant 40's jug pours into a glass of its own while each glass of the row fills on a timer of its own. Once a
// glass is full while others are still to fill, the jug rocks where it stands, 4 points up and 3 degrees back over a
// second and down again over the next, with its stream still hanging into its glass; as the last is full it comes home
// upright in a tenth of a second.
#include <gtest/gtest.h>

#include <string>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "restaurants/kit/juice_corner.h"
#include "restaurants/kit/kitchen.h"

namespace {

constexpr int kJugStand = 31;
constexpr double kFrame = 1.0 / 60;

const Part& partShowing(const Station& station, const std::string& picture) {
    for (const Part* part : station.parts()) {
        if (part->pictureName() == picture) return *part;
    }
    throw playtest::Failure("no " + picture);
}

void expectPose(const Part& jug, engine::Vec2 at, float turn) {
    // A frame either way.
    EXPECT_NEAR(jug.position().x, at.x, 0.1f);
    EXPECT_NEAR(jug.position().y, at.y, 0.1f);
    EXPECT_NEAR(jug.rotation(), turn, 0.1f);
}

TEST(Restaurant40Kitchen, JugRocksWhileGlassesStillFillAndComesHomeInATenth) {
    playtest::Session session;
    playtest::launch();
    playtest::openLastLevelFullyUpgraded(40);
    Kitchen& kitchen = playtest::kitchen();
    Station& stand = *kitchen.station(kJugStand);
    Station& first = *kitchen.station(32);
    Station& second = *kitchen.station(33);
    const Part& jug = partShowing(stand, "T40_Jug1.png");
    const Part& stream = stand.part(kStreamPart);
    ASSERT_TRUE(playtest::waitUntil([&] { return !stand.getIsBusy(); }, 20));

    kitchen.resetItem(first);
    playtest::wait(1.5);
    kitchen.resetItem(second);
    ASSERT_TRUE(playtest::waitUntil([&] { return !first.getIsBusy(); }, 5));
    ASSERT_TRUE(second.getIsBusy());
    expectPose(jug, {80, 82}, -55);
    playtest::wait(0.5);
    expectPose(jug, {80, 84}, -53.5f);
    EXPECT_TRUE(stream.isVisible());
    playtest::wait(0.5);
    expectPose(jug, {80, 86}, -52);

    ASSERT_TRUE(playtest::waitUntil([&] { return !second.getIsBusy(); }, 5));
    EXPECT_FALSE(stream.isVisible());
    const engine::Vec2 home{40, 100};
    const engine::Vec2 leftAt = jug.position();
    const float leftTurn = jug.rotation();
    EXPECT_GT(leftAt.distanceTo(home), 10);
    playtest::wait(0.05);
    expectPose(jug, (leftAt + home) * 0.5f, leftTurn / 2);
    playtest::wait(0.05 + kFrame);
    expectPose(jug, home, 0);
}

}  // namespace
