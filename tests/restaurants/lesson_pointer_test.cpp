// Every kitchen's lessons, begun on a kitchen that is already at work and put away for a while at each step: the hand
// and the tap that a step asks for stand on its station at every frame, wherever the station moves meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/io/store.h"
#include "engine/platform/application.h"
#include "engine/platform/system.h"
#include "level/hint/hint_hand.h"
#include "level/walkthrough.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "playtest/session.h"
#include "restaurants/catalog_trucks.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/kit/kitchen_tutorial.h"
#include "state/hint_gate.h"
#include "state/level_state.h"
#include "state/progress.h"

using namespace engine;

namespace {

// Away from the game for 1 to 5 seconds, one more at each step.
constexpr int kLongestAbsence = 5;
// A step whose station is busy gives way in this time, and a hidden one ends in it.
constexpr double kLongestStep = 8;
constexpr int kMostSteps = 40;
constexpr int kTries = 10;
constexpr double kBetweenTries = 0.5;
constexpr float kGive = 0.5f;
// The fingertip stands off the point that it taps by no more than this, as it swings to press it.
constexpr float kHandReach = 30;

const Walkthrough* lessonHint() {
    const auto* hint = playtest::find<Walkthrough>();
    return hint && hint->parent() == &playtest::kitchen() ? hint : nullptr;
}

// Looks at each frame of a lesson: what a step asks to tap stays as far from its station as at first and within it,
// and the hand stays at it. Each look says what is wrong, if anything.
class PointerWatch {
public:
    std::string look() {
        const Walkthrough* hint = lessonHint();
        const Station* station =
            hint && hint->tapTarget() && isHintAvailable ? playtest::kitchen().station(HintIdentity) : nullptr;
        if (!station) {
            // The next step settles before it asks for a tap.
            offset_.reset();
            return {};
        }
        const Vec2 at = *hint->tapTarget();
        const Vec2 offset = at - station->worldPosition();
        if (!offset_) offset_ = offset;
        if (offset.distanceTo(*offset_) > kGive) {
            return format("the tap at %.0f %.0f stands %.0f %.0f from station %d, which it first stood %.0f %.0f from",
                          at.x, at.y, offset.x, offset.y, HintIdentity, offset_->x, offset_->y);
        }
        // A station of no size of its own is tapped by its parts.
        const Rect box = station->worldBox();
        if (box.size.width > 0 && box.size.height > 0 && !box.contains(at)) {
            return format("the tap at %.0f %.0f misses station %d at %.0f %.0f %.0f %.0f", at.x, at.y, HintIdentity,
                          box.left(), box.bottom(), box.right(), box.top());
        }
        const auto* hand = playtest::find<HintHand>();
        if (!hand || !playtest::isOnShow(*hand)) return {};
        const Rect finger = hand->children().front()->worldBox();
        const float across = std::max({finger.left() - at.x, 0.f, at.x - finger.right()});
        const float up = std::max({finger.bottom() - at.y, 0.f, at.y - finger.top()});
        if (std::hypot(across, up) > kHandReach) {
            return format("the hand at %.0f %.0f %.0f %.0f is away from the tap at %.0f %.0f on station %d",
                          finger.left(), finger.bottom(), finger.right(), finger.top(), at.x, at.y, HintIdentity);
        }
        return {};
    }

private:
    std::optional<Vec2> offset_;
};

void goAway(int step) {
    const double away = 1 + step % kLongestAbsence;
    if (step % 2 == 0) {
        playtest::session().application().enterBackground();
        playtest::wait(away);
        playtest::session().application().enterForeground();
    } else {
        setWindowHasFocus(false);
        playtest::wait(away);
        setWindowHasFocus(true);
    }
}

class EveryKitchenLesson : public testing::TestWithParam<int> {
protected:
    EveryKitchenLesson() { playtest::launch(); }
    ~EveryKitchenLesson() override { playtest::watchFrames({}); }

    // The local levels that start a lesson, each once.
    std::vector<int> lessonLevels() {
        playtest::reach(truck, 1);
        playtest::openShift(truck, 1, 1);
        std::vector<int> levels;
        for (const Tutorial& tutorial : playtest::kitchen().style().tutorials) {
            const int level = getItemUnlockLevel(truck, tutorial.recipe) - getLevelNumPref(truck);
            if (std::ranges::find(levels, level) == levels.end()) levels.push_back(level);
        }
        return levels;
    }

    playtest::Session session;
    const int truck = GetParam();
};

TEST_P(EveryKitchenLesson, PointsAtItsStationAtEveryFrameAfterAPause) {
    std::vector<std::string> faults;
    const std::vector<int> levels = lessonLevels();
    ASSERT_FALSE(levels.empty());
    for (const int level : levels) {
        SCOPED_TRACE(format("level %d", level));
        playtest::reach(truck, level);
        playtest::openShift(truck, level, 1);
        playtest::waitForCustomers();
        for (const Tutorial& tutorial : playtest::kitchen().style().tutorials) {
            store().remove(format("Level%dHint%d", truck, tutorial.recipe));
        }
        playtest::kitchen().checkForHint();
        ASSERT_TRUE(isHintAvailable) << "no lesson is due";

        std::string lastFault;
        PointerWatch watch;
        playtest::watchFrames([&] {
            std::string fault = watch.look();
            if (!fault.empty() && fault != lastFault) faults.push_back(format("level %d: ", level) + fault);
            lastFault = std::move(fault);
        });
        int step = 0;
        for (; step < kMostSteps && isHintAvailable; ++step) {
            goAway(step);
            const auto asks = [] {
                const Walkthrough* hint = lessonHint();
                return !isHintAvailable || (hint && hint->tapTarget());
            };
            ASSERT_TRUE(playtest::waitUntil(asks, kLongestStep)) << "step " << step << " asks for nothing";
            if (!isHintAvailable) break;
            // The next step's hint asks for no tap until it has settled, though it may ask for the same station. A
            // station that is still busy takes the tap a little later, as it would a player's.
            const auto movedOn = [] {
                const Walkthrough* hint = lessonHint();
                return !isHintAvailable || !hint || !hint->tapTarget();
            };
            for (int tries = 0; tries < kTries && !movedOn(); ++tries) {
                playtest::tap(*lessonHint()->tapTarget(), 0);
                playtest::waitUntil(movedOn, kBetweenTries);
            }
            ASSERT_TRUE(movedOn()) << "a tap where the hand points does nothing at step " << step;
        }
        EXPECT_LT(step, kMostSteps);
        playtest::watchFrames({});
    }
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Catalog, EveryKitchenLesson, testing::ValuesIn(catalogTrucks()),
                         [](const auto& info) { return truckTestName(info.param); });

}  // namespace
