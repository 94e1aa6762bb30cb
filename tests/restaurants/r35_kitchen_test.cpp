// Restaurant 35's pour: once the cucumber is pounded, the mortar's bowl lifts off its stand and pours into each glass,
// held low enough that it never rises into the customers' lane behind the counter's ledge; the pestle that pounds it
// stays on the counter, under the ledge.
#include <gtest/gtest.h>

#include <algorithm>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/kitchen.h"

namespace {

constexpr int kMortar = 26;
// The top of the counter's ledge, which the customers stand behind, and its front edge, where the counter ends.
constexpr float kLedgeTop = 402;
constexpr float kLedgeFront = 370;
// The bowl's rim runs across its picture at this height, from this side to that, in the picture's own points.
constexpr float kRimHeight = 76;
constexpr float kRimLeft = 9;
constexpr float kRimRight = 101;
// The end of the pestle's handle, in the same points.
constexpr engine::Vec2 kHandleEnd{76, 117};
// The whole of a run, pounding and pour and the bowl's way home, sampled this often.
constexpr int kSamples = 70;
constexpr const char* kStep = "wait 0.05";

TEST(Restaurant35Kitchen, TheBowlPoursBelowTheLedge) {
    playtest::Session session;
    playtest::play("launch\n kitchen 35 12 1 upgraded");
    const Station& mortar = *playtest::kitchen().station(kMortar);
    const Part& bowl = mortar.part("Bowl");
    const Part& pestle = bowl.part("Pestle");
    const float resting = bowl.toWorld({kRimLeft, kRimHeight}).y;
    float highest = resting;
    float highestHandle = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        playtest::play(kStep);
        const engine::Affine world = bowl.toWorld();
        highest = std::max({highest, world.apply(engine::Vec2{kRimLeft, kRimHeight}).y,
                            world.apply(engine::Vec2{kRimRight, kRimHeight}).y});
        highestHandle = std::max(highestHandle, pestle.toWorld(kHandleEnd).y);
    }
    // It did lift off its stand, and stayed under the ledge all the while.
    EXPECT_GT(highest, resting + 20);
    EXPECT_LE(highest, kLedgeTop);
    // The pestle strikes on the counter, its handle never up over the ledge.
    EXPECT_LE(highestHandle, kLedgeFront);
}

}  // namespace
