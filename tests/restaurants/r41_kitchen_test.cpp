// Restaurant 41's own rule: the basket holds nine fruit, one a juicing; the bell then calls the deer, whose fruit is in
// the basket three seconds after the tap, all at once, and which is gone again five seconds later. The deer walks in
// with the box on its back, waits while the box goes into the basket and a second more, and walks off by the left edge.
// And its noodle worktop: the boiler stands clear of both grills.
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "engine/fx/rig.h"

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/kitchen.h"

namespace {

constexpr int kBasket = 4;
constexpr int kFirstGlass = 6;
constexpr int kBell = 12;
constexpr int kFruitPerLoad = 9;
constexpr int kVegGrill = 20;
constexpr int kBbqGrill = 21;
constexpr int kBoiler = 24;
constexpr int kOven = 13;

TapPlan bellTap() {
    for (const GroupPlan& group : playtest::kitchen().describe()) {
        if (group.identity == kBell) return group.slots.front().tap;
    }
    return {};
}

void emptyTheGlasses() {
    for (int glass = kFirstGlass; glass < kFirstGlass + 3; ++glass) {
        playtest::kitchen().resetItem(*playtest::kitchen().station(glass));
    }
}

TEST(Restaurant41Kitchen, NineJuicingsEmptyTheBasketAndTheDeerRefillsIt) {
    playtest::Session session;
    playtest::play("launch\n kitchen 41 20 1 upgraded");
    for (int juicing = 0; juicing < kFruitPerLoad; ++juicing) {
        SCOPED_TRACE(testing::Message() << "juicing " << juicing + 1);
        EXPECT_EQ(bellTap().action, TapPlan::Nothing);
        // Two free glasses or three, a juicing takes one fruit.
        if (juicing == 1) playtest::kitchen().resetItem(*playtest::kitchen().station(kFirstGlass));
        playtest::play("use 4\n wait 2.5\n expect station 6 = 501");
        emptyTheGlasses();
    }
    playtest::play(
        "expect station 30 = empty\n expect station 38 = empty\n use 4\n wait 2.5\n expect station 6 = empty");
    EXPECT_EQ(bellTap().action, TapPlan::Start);

    // Each tap is followed by half a second: the basket is tapped 1.8 s after the bell, and looked at 2.3 s and 2.95 s
    // after it, empty still; at 3.05 s its fruit is all in, full size.
    playtest::play("use 12\n wait 1.3\n expect station 38 = empty\n use 4\n expect station 6 = empty");
    EXPECT_EQ(bellTap().action, TapPlan::Nothing);
    playtest::play("expect station 30 = empty\n wait 0.65\n expect station 38 = empty\n wait 0.1");
    playtest::play("expect station 30 = ready\n expect station 38 = ready");
    for (int fruit = 30; fruit < 30 + kFruitPerLoad; ++fruit) {
        EXPECT_FLOAT_EQ(playtest::kitchen().station(fruit)->scaleX(), playtest::kitchen().station(fruit)->slot().scale);
    }
    playtest::play("use 4\n wait 2.5\n expect station 7 = 502");
    // 7.85 s after the tap the deer is still on its way off; at 8.15 s it is gone, and the bell waits for the next
    // load.
    playtest::play("wait 1.8\n expect station 12 = busy\n wait 0.3\n expect station 12 != busy");
}

const engine::Rig& deer() {
    for (const engine::Node* child : playtest::kitchen().children()) {
        if (child->name() == "Deer") return dynamic_cast<const engine::Rig&>(*child);
    }
    throw std::runtime_error("the kitchen has no deer");
}

struct DeerSeen {
    bool shown;
    std::string animation;
    bool loaded;
    float x;
};

DeerSeen lookAtTheDeer() {
    const engine::Rig& rig = deer();
    return {rig.isShown(), std::string(rig.currentAnimation(0)), rig.isSlotVisible("FullBox"), rig.position().x};
}

TEST(Restaurant41Kitchen, TheDeerWalksInWaitsWhileItUnloadsAndWalksOffToTheLeft) {
    playtest::Session session;
    playtest::play("launch\n kitchen 41 20 1 upgraded");
    EXPECT_FALSE(deer().isShown());
    for (int juicing = 0; juicing < kFruitPerLoad; ++juicing) {
        playtest::play("use 4\n wait 2.5");
        emptyTheGlasses();
    }
    // The tap rings no bell of its own. Half a second after it the deer walks in with its load; at 1.5 s it stands at
    // the end of the counter without it.
    playtest::play("forget\n use 12\n expect sounds != \"BELL RING_TRUCK 41.mp3\"");
    const DeerSeen coming = lookAtTheDeer();
    EXPECT_TRUE(coming.shown);
    EXPECT_EQ(coming.animation, "Walk");
    EXPECT_TRUE(coming.loaded);
    playtest::wait(1);
    const DeerSeen waiting = lookAtTheDeer();
    EXPECT_EQ(waiting.animation, "Idle");
    EXPECT_FALSE(waiting.loaded);
    EXPECT_LT(waiting.x, coming.x);
    EXPECT_GT(waiting.x, 1000);
    // The box stands in the basket until the fruit is in, at 3 s.
    playtest::play("wait 1.4\n expect images = T41_DeerLoad.png\n wait 0.2\n expect images != T41_DeerLoad.png");
    // From 4 s it walks on to the left, never turning back, and is off the left edge of the widest screen by 8 s.
    float before = waiting.x;
    double now = 3.1;
    for (const double at : {4.5, 5.7, 6.9, 7.9}) {
        playtest::wait(at - now);
        now = at;
        const DeerSeen leaving = lookAtTheDeer();
        EXPECT_TRUE(leaving.shown) << at;
        EXPECT_EQ(leaving.animation, "Walk") << at;
        EXPECT_LT(leaving.x, before) << at;
        EXPECT_EQ(deer().scaleX(), 1) << "it turned round by " << at << " s";
        before = leaving.x;
    }
    EXPECT_LT(before, 0);
    playtest::wait(0.5);
    EXPECT_FALSE(deer().isShown());
}

// The box leaves the deer's back where the deer stops and slides down into the basket, where it stands until the
// fruit is in.
TEST(Restaurant41Kitchen, TheBoxSlidesFromTheDeersBackIntoTheBasket) {
    playtest::Session session;
    playtest::play("launch\n kitchen 41 20 1 upgraded");
    for (int juicing = 0; juicing < kFruitPerLoad; ++juicing) {
        playtest::play("use 4\n wait 2.5");
        emptyTheGlasses();
    }
    const engine::Rect basket = playtest::kitchen().station(kBasket)->worldBox();
    const Part& box = playtest::kitchen().station(kBell)->part("Load");
    playtest::play("use 12\n wait 0.55");
    const engine::Rect onBack = box.worldBox();
    EXPECT_TRUE(box.isShown());
    EXPECT_NEAR(onBack.center().x, deer().position().x, 30);
    EXPECT_GT(onBack.bottom(), deer().position().y + 50);
    playtest::wait(1.2);
    const engine::Rect in = box.worldBox();
    EXPECT_TRUE(box.isShown());
    EXPECT_GE(in.left(), basket.left());
    EXPECT_LE(in.right(), basket.right());
    EXPECT_GE(in.bottom(), basket.bottom());
    EXPECT_LE(in.bottom(), basket.center().y);
}

// Every tap on the oven squashes it wide and low, then narrow and tall, whether it starts a bake or finds one baking,
// and never gives it the bounce of other stations.
TEST(Restaurant41Kitchen, EveryTapSquashesTheOven) {
    playtest::Session session;
    playtest::play("launch\n kitchen 41 20 1 upgraded");
    const Station& oven = *playtest::kitchen().station(kOven);
    for (const char* tap : {"the first", "one while it bakes"}) {
        SCOPED_TRACE(tap);
        playtest::tap(oven.worldCenter(), 0);
        float widest = 0;
        float lowest = 2;
        for (int frame = 0; frame < 24; ++frame) {
            playtest::wait(1.0 / 60);
            widest = std::max(widest, oven.scaleX());
            lowest = std::min(lowest, oven.scaleY());
        }
        EXPECT_NEAR(widest, 1.07f, 0.005f);
        EXPECT_NEAR(lowest, 0.92f, 0.005f);
        EXPECT_FLOAT_EQ(oven.scaleX(), 1);
        EXPECT_TRUE(oven.getIsBusy());
    }
}

// Once the basket is empty the bell shakes a second at a time without end: up 20 points in a tenth of a second, to 10
// degrees one way, upright, the other way and upright twice over, a tenth each, and down again in the last tenth.
TEST(Restaurant41Kitchen, TheBellOfAnEmptyBasketShakesOnceASecond) {
    playtest::Session session;
    playtest::play("launch\n kitchen 41 20 1 upgraded");
    for (int juicing = 0; juicing < kFruitPerLoad; ++juicing) {
        playtest::play("use 4\n wait 2.5");
        emptyTheGlasses();
    }
    const Station& bell = *playtest::kitchen().station(kBell);
    const float home = bell.slot().at.y;
    // The lowest frame of a cycle starts it.
    while (bell.position().y > home + 0.01f) playtest::wait(1.0 / 60);
    std::vector<float> rises;
    std::vector<float> turns;
    for (int frame = 0; frame < 120; ++frame) {
        playtest::wait(1.0 / 60);
        rises.push_back(bell.position().y - home);
        turns.push_back(bell.rotation());
    }
    EXPECT_NEAR(*std::ranges::max_element(rises), 20, 0.01f);
    EXPECT_NEAR(*std::ranges::max_element(turns), 10, 0.01f);
    EXPECT_NEAR(*std::ranges::min_element(turns), -10, 0.01f);
    // Up by a tenth of a second, and it is a second before it is up again.
    EXPECT_NEAR(rises[5], 20, 0.01f);
    EXPECT_NEAR(rises[53], 20, 0.01f);
    EXPECT_LT(rises[57], 20);
    EXPECT_NEAR(rises[65], 20, 0.01f);
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_NEAR(rises[frame], rises[frame + 60], 0.01f) << frame;
        EXPECT_NEAR(turns[frame], turns[frame + 60], 0.01f) << frame;
    }
}

TEST(Restaurant41Kitchen, TheBoilerStandsClearOfBothGrills) {
    playtest::Session session;
    playtest::play("launch\n kitchen 41 20 1 upgraded");
    const engine::Rect boiler = playtest::kitchen().station(kBoiler)->worldBox();
    const engine::Rect veg = playtest::kitchen().station(kVegGrill)->worldBox();
    const engine::Rect bbq = playtest::kitchen().station(kBbqGrill)->worldBox();
    EXPECT_LE(veg.right(), boiler.left());
    EXPECT_LE(boiler.right(), bbq.left());
}

}  // namespace
