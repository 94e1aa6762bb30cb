// Restaurant 35's mortar pounds the cucumber in its bowl on its stand all through a run and pours nothing, the glasses
// coming in full as it ends; the pestle that pounds it stays on the counter, under the ledge.
#include <gtest/gtest.h>

#include <algorithm>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/kitchen.h"

namespace {

constexpr int kMortar = 26;
// The front edge of the counter's ledge, where the counter ends.
constexpr float kLedgeFront = 370;
// The bowl's rim runs across its picture at this height, from this side to that, in the picture's own points.
constexpr float kRimHeight = 76;
constexpr float kRimLeft = 9;
constexpr float kRimRight = 101;
// The end of the pestle's handle, in the same points.
constexpr engine::Vec2 kHandleEnd{76, 117};
// The whole of a run, sampled this often.
constexpr int kSamples = 70;
constexpr const char* kStep = "wait 0.05";

TEST(Restaurant35Kitchen, TheBowlStaysOnItsStandAndThePestleUnderTheLedge) {
    playtest::Session session;
    playtest::play("launch\n kitchen 35 12 1 upgraded");
    const Station& mortar = *playtest::kitchen().station(kMortar);
    const Part& bowl = mortar.part("Bowl");
    const Part& pestle = bowl.part("Pestle");
    const engine::Vec2 resting = bowl.toWorld({kRimLeft, kRimHeight});
    const engine::Vec2 rightResting = bowl.toWorld({kRimRight, kRimHeight});
    const engine::Vec2 handleResting = pestle.toWorld(kHandleEnd);
    float farthest = 0;
    float struck = 0;
    float highestHandle = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        playtest::play(kStep);
        const engine::Affine world = bowl.toWorld();
        farthest = std::max({farthest, world.apply(engine::Vec2{kRimLeft, kRimHeight}).distanceTo(resting),
                             world.apply(engine::Vec2{kRimRight, kRimHeight}).distanceTo(rightResting)});
        const engine::Vec2 handle = pestle.toWorld(kHandleEnd);
        struck = std::max(struck, handle.distanceTo(handleResting));
        highestHandle = std::max(highestHandle, handle.y);
    }
    // The pestle pounded while the bowl neither lifted nor leaned.
    EXPECT_GT(struck, 20);
    EXPECT_LT(farthest, 0.5f);
    // The pestle strikes on the counter, its handle never up over the ledge.
    EXPECT_LE(highestHandle, kLedgeFront);
}

}  // namespace
