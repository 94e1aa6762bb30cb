// When each kitchen starts to take taps, frame by frame from the frame it is built. A kitchen takes none until it has
// run for its own delay, counted on its own clock: the opening holds the whole kitchen still while its banners and
// target card show, and that time does not count. A tap lands on a station every frame from the build, and the first
// that acts must be the one that lands as the kitchen's touch goes on, with the kitchen's clock at its delay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog_trucks.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/io/store.h"
#include "level/screens/chosen_boosters.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "playtest/session.h"
#include "restaurants/kit/kitchen.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/wallet.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr const char* kTapSound = "COMMON TAP _PLAY AREA_COMMON.mp3";
constexpr const char* kTargetCard = "KQTargetPopup";
// The opening with its banners and card lasts some seconds; a kitchen that takes no tap by then never will.
constexpr int kWatchedFrames = 20 * 60;

struct TouchGate {
    int truck;
    // Of the kitchen's own running time, from its build to the first tap it takes.
    double seconds;
};

// clang-format off
const TouchGate kTouchGates[] = {
    {1, 1.0}, {2, 1.0}, {3, 1.0}, {4, 1.0}, {5, 1.0}, {6, 1.0}, {7, 1.0}, {8, 1.0}, {9, 1.0}, {10, 1.0},
    {11, 1.0}, {12, 1.0}, {13, 1.0}, {14, 1.0}, {15, 1.0}, {16, 1.0}, {17, 1.0}, {18, 1.0}, {19, 1.0}, {20, 1.0},
    {21, 1.0}, {22, 1.0}, {23, 1.0}, {24, 1.0}, {25, 1.0}, {26, 1.0}, {27, 1.0}, {28, 1.0}, {29, 1.0}, {30, 1.0},
    {31, 1.0}, {32, 1.0}, {33, 1.0}, {34, 1.0}, {35, 1.0}, {36, 1.0}, {37, 1.0}, {38, 1.0}, {39, 1.0}, {40, 1.0},
    {41, 1.0}, {42, 1.0}, {43, 1.0}, {44, 1.0}, {45, 1.0}, {46, 1.0}, {kEventTruck, 1.0},
};
// clang-format on

Vec2 firstTapPoint(const KitchenPlan& plan) {
    for (const GroupPlan& group : plan) {
        for (const SlotPlan& slot : group.slots) {
            if (slot.tapPoint) return *slot.tapPoint;
        }
    }
    throw playtest::Failure("no station takes a tap");
}

// One tap, by what stood as it landed and whether the kitchen acted on it.
struct Landing {
    int ran;  // Frames the kitchen had run on its own clock.
    bool paused;
    bool underCard;
    bool taking;
    bool acted;
};

class TouchGates : public testing::TestWithParam<int> {
protected:
    TouchGates() { playtest::launch(); }

    const TouchGate& gate() const {
        const auto row = std::ranges::find(kTouchGates, GetParam(), &TouchGate::truck);
        if (row == std::end(kTouchGates)) throw playtest::Failure(format("kitchen %d has no row", GetParam()));
        return *row;
    }

    // The last level's first shift, whose hints have all been seen, so that nothing but the banners of the chosen
    // boosters and the target card stand before play; or the welcome as well, which no tutorial of the shift waits on.
    std::vector<Landing> openAndTap(const std::vector<int>& boosters, bool welcome = false) {
        const int truck = GetParam();
        playtest::reach(truck, shippedLevelCount(truck));
        if (welcome) store().setInt(format("TruckIntroHint%d", truck), 0);
        playtest::startShift(truck, shippedLevelCount(truck), 1);
        for (int booster : boosters) chooseBooster(booster);
        if (!playtest::waitUntil([] { return Kitchen::running() != nullptr; }, 10)) {
            throw playtest::Failure("the kitchen was never built");
        }
        // Born in the frame of the build, as the kitchen's own timers are, it counts the frames they run.
        Kitchen& kitchen = playtest::kitchen();
        int ran = 0;
        kitchen.schedule("countsTheKitchensFrames", 0, [&ran] { ++ran; });
        const Vec2 station = firstTapPoint(kitchen.describe());

        std::vector<Landing> landings;
        for (int frame = 0; frame < kWatchedFrames; ++frame) {
            const std::vector<std::string> screens = playtest::screens();
            Landing landing{.ran = ran,
                            .paused = kitchen.isPaused(),
                            .underCard = std::ranges::count(screens, kTargetCard) > 0,
                            .taking = kitchen.isTouchEnabled()};
            audio::clearHistory();
            playtest::tap(station, 0);
            landing.acted = std::ranges::count(audio::history(), kTapSound) > 0;
            landings.push_back(landing);
            if (landing.acted) break;
        }
        kitchen.unschedule("countsTheKitchensFrames");
        return landings;
    }

    // "" when the kitchen took its first tap as its touch went on, at its delay, and none while the card showed.
    std::string fault(const std::vector<Landing>& landings) const {
        const auto card = std::ranges::find_if(landings, &Landing::underCard);
        const auto first = std::ranges::find_if(landings, &Landing::acted);
        if (first == landings.end()) return "no tap acted";
        if (first < card) {
            return format("a tap acted before the target card showed, at %.3f s of its own", first->ran * kFrame);
        }
        const int wanted = static_cast<int>(std::lround(gate().seconds / kFrame));
        for (auto landing = card; landing != landings.end() && landing->underCard; ++landing) {
            if (!landing->paused || landing->ran != card->ran) return "the kitchen ran under the target card";
        }
        if (first->underCard) return "a tap acted under the target card";
        if (first == landings.begin()) return "the first tap acted as the kitchen was built";
        const Landing& before = *std::prev(first);
        if (before.taking) {
            return format("its touch was on a frame before its first tap acted, at %.3f s of its own",
                          before.ran * kFrame);
        }
        if (before.underCard || before.paused) return "no tap landed on the running kitchen a frame before";
        if (!first->taking) return "a tap acted while its touch was off";
        if (first->ran == wanted) return "";
        const auto gone = std::find_if(card, landings.end(), [](const Landing& one) { return !one.underCard; });
        return format(
            "its touch went on at %.3f s of its own running time, %d frames after the card had gone, where "
            "it goes on at %.3f s",
            first->ran * kFrame, static_cast<int>(first - gone), gate().seconds);
    }

    playtest::Session session;
};

TEST_P(TouchGates, TapsCountAfterTheKitchensOwnDelayWithNoBannerBeforeTheCard) {
    EXPECT_EQ(fault(openAndTap({})), "");
}

TEST_P(TouchGates, TapsCountAfterTheKitchensOwnDelayWithTheBannersOfChosenBoosters) {
    const std::vector<Landing> landings = openAndTap({kBoosterNoBurn, kBoosterDoubleCoins});
    const auto card = std::ranges::find_if(landings, &Landing::underCard);
    EXPECT_TRUE(std::ranges::any_of(landings.begin(), card, &Landing::paused))
        << "no banners held the kitchen before the card";
    EXPECT_EQ(fault(landings), "");
}

// The welcome can be tapped away while the banners still fly, and the kitchen stays held until the card has gone.
TEST_P(TouchGates, TapsCountAfterTheKitchensOwnDelayWithTheWelcomeTappedAwayUnderTheBanners) {
    const std::vector<Landing> landings = openAndTap({kBoosterNoBurn, kBoosterDoubleCoins}, true);
    EXPECT_EQ(fault(landings), "");
}

INSTANTIATE_TEST_SUITE_P(Kitchens, TouchGates, testing::ValuesIn(everyKitchen()),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

}  // namespace
