// Restaurant 36's moon fills, left to burn in their ovens: each burnt cake throbs a little smaller and back, to a size
// drawn once for its oven.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/kitchen.h"

namespace {

constexpr int kOvens[] = {19, 20, 21};
// Long enough for many throbs, so that some frame falls at the very turn of one.
constexpr int kFrames = 600;

TEST(Restaurant36Kitchen, EachBurntMoonFillThrobsToASizeOfItsOwn) {
    playtest::Session session;
    playtest::play("launch\n kitchen 36 23 2 upgraded\n use 19 20 21\n wait 4\n expect station 21 = ready");
    std::vector<float> smallest;
    std::vector<const Part*> burnt;
    for (int oven : kOvens) {
        burnt.push_back(&playtest::kitchen().station(oven)->part(kTagBurnt));
        smallest.push_back(1);
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        playtest::play("wait 0.0166667");
        for (size_t oven = 0; oven < burnt.size(); ++oven) {
            smallest[oven] = std::min({smallest[oven], burnt[oven]->scaleX(), burnt[oven]->scaleY()});
        }
    }
    for (float size : smallest) {
        EXPECT_GE(size, 0.98f - 1e-4f);
        EXPECT_LT(size, 0.99f + 1e-4f);
    }
    // Drawn for each oven, not one size for all.
    const auto [least, most] = std::ranges::minmax(smallest);
    EXPECT_GT(most - least, 1e-3f) << "from " << least << " to " << most;
}

}  // namespace
