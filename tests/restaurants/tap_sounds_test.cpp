// A sound that a tap starts is heard in the frame of the tap: a pan hisses as the food goes in, a machine hums as it
// starts or as the glass it fills is served. Each station of the kitchen at its busiest is tapped in turn, and no
// sound may begin in the frame after a tap that the tap itself did not begin; a sound the kitchen times later, after
// a wait of its own, comes later than that. Sounds that the kitchen also begins between taps (a pestle's strokes, a
// jug that pours by itself) say nothing of a tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog_trucks.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/session.h"
#include "restaurants/kit/kitchen.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
// Rounds over every station: the first starts what can start; the later ones serve, give and start again.
constexpr int kRounds = 3;

class TapSounds : public testing::TestWithParam<int> {
protected:
    TapSounds() { playtest::launch(); }

    // "station N: SOUND" for each sound that began in the frame after a tap and not in the tap's own.
    std::vector<std::string> late() {
        playtest::openLastLevelFullyUpgraded(GetParam());
        std::vector<std::pair<int, std::string>> afterTaps;
        std::set<std::string> betweenTaps;
        for (int round = 0; round < kRounds; ++round) {
            for (const GroupPlan& group : playtest::kitchen().describe()) {
                for (const SlotPlan& slot : group.slots) {
                    if (!slot.tapPoint || slot.tap.action == TapPlan::Nothing) continue;
                    audio::clearHistory();
                    playtest::tap(*slot.tapPoint, 0);
                    const std::vector<std::string> atTap = audio::history();
                    playtest::wait(kFrame);
                    const std::set<std::string> heard(atTap.begin(), atTap.end());
                    for (const std::string& sound : audio::history()) {
                        if (!heard.contains(sound)) afterTaps.emplace_back(slot.identity, sound);
                    }
                    // Apart from the next, so that its double tap and the kitchen's bells keep off the frame watched.
                    audio::clearHistory();
                    playtest::wait(0.6);
                    betweenTaps.insert(audio::history().begin(), audio::history().end());
                }
            }
        }
        std::vector<std::string> faults;
        for (const auto& [station, sound] : afterTaps) {
            if (!betweenTaps.contains(sound)) faults.push_back(format("station %d: %s", station, sound));
        }
        return faults;
    }

    playtest::Session session;
};

TEST_P(TapSounds, AreHeardInTheFrameOfTheTap) {
    const std::vector<std::string> faults = late();
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, TapSounds, testing::ValuesIn(everyKitchen()),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

}  // namespace
