// Restaurant 30's brown sauce stands at the back of the slate worktop, just under the counter's ledge: as it gives, its
// two dollops and its ladle hop out of the bowl, and in no frame does any of them rise into the ledge where the
// customers stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/pour_rule.h"
#include "restaurants/r30/t30_cfg.h"

using namespace engine;
using pour_rule::drawnBox;
using pour_rule::kBrush;
using pour_rule::kLedgeTop;

namespace {

constexpr int kBrownSauce = 19;

TEST(Restaurant30Kitchen, TheBrownSauceHopsUnderTheLedge) {
    playtest::Session session;
    playtest::launch();
    playtest::play("kitchen 30 30 1 upgraded\ntouch 17\nuntil station 20 = ready 15\ntouch 20\nwait 0.5");
    const Station* sauce = playtest::kitchen().station(kBrownSauce);
    ASSERT_NE(sauce, nullptr);
    float highest = 0;
    std::string what;
    int frames = 0;
    playtest::watchFrames([&] {
        ++frames;
        const_cast<Station*>(sauce)->walk([&](Node& node) {
            const auto* picture = dynamic_cast<const Sprite*>(&node);
            if (!picture || !playtest::isOnShow(node)) return;
            const float top = drawnBox(*picture).top();
            if (top > highest) {
                highest = top;
                what = picture->pictureName() + " at frame " + std::to_string(frames);
            }
        });
    });
    playtest::play("touch 19\nwait 0.6");
    playtest::watchFrames(nullptr);
    ASSERT_GT(frames, 20);
    EXPECT_LE(highest, kLedgeTop + kBrush) << what;
    // It gave: the salmon carries the sauce.
    EXPECT_EQ(playtest::play("station 21"), std::vector<std::string>{std::to_string(r30::kSalmonSauce)});
}

}  // namespace
