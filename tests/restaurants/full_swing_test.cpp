// Every kitchen in full swing, on each window shape a player may have: the last level, every item fully upgraded and
// the automatic player at work. Every station stays on the screen, and every stock piece stands inside the station
// that holds it, and none rises into the ledge where the customers stand. In every frame of a pour, what pours hangs
// over the glass it fills and nothing else, and no timer covers the liquid as it rises.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "catalog_trucks.h"
#include "playtest/autoplay/trial.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/pour_rule.h"
#include "state/progress.h"
#include "widgets/screen.h"

using namespace engine;
// Nothing of the kitchen rises above the counter's ledge, behind which the customers stand; a drawn edge may pass its
// frame by the width of an outline's antialiasing.
using pour_rule::drawnBox;
using pour_rule::kBrush;
using pour_rule::kLedgeTop;
using pour_rule::pointsOf;

namespace {

constexpr double kPlaySeconds = 24;
constexpr double kLookEvery = 0.5;
// The counter goes on below the screen, so the front row stands on its bottom edge, which may cut this much of a foot.
constexpr float kFrontRowCut = 30;

// Kitchens whose pans toss their food up past the ledge as it flips, which this test does not yet hold them to.
constexpr std::array kTossesAboveTheLedge{4};

// A window's shape, named as a screen is: 1136x640.
struct Shape {
    PixelSize size;
};

const Shape kShapes[] = {{{1136, 640}}, {{1024, 768}}, {{1680, 720}}, {{800, 1000}}};

std::string nameOf(Shape shape) {
    return std::to_string(static_cast<int>(shape.size.width)) + "x" +
           std::to_string(static_cast<int>(shape.size.height));
}

void PrintTo(Shape shape, std::ostream* out) {
    *out << nameOf(shape);
}

bool encloses(const Rect& outer, const Rect& inner, float belowBottom = kBrush) {
    return inner.left() >= outer.left() - kBrush && inner.right() <= outer.right() + kBrush &&
           inner.bottom() >= outer.bottom() - belowBottom && inner.top() <= outer.top() + kBrush;
}

// A piece stands in a storage when it lies within the storage's sides and its foot within its depth; a tall one, a box
// of fries on a board, may rise above the storage's back.
bool standsIn(const Rect& storage, const Rect& piece) {
    return piece.left() >= storage.left() - kBrush && piece.right() <= storage.right() + kBrush &&
           piece.bottom() >= storage.bottom() - kBrush && piece.bottom() <= storage.top();
}

class FullSwing : public testing::TestWithParam<std::tuple<int, Shape>> {
protected:
    static playtest::Options shaped() {
        playtest::Options settings = playtest::options();
        settings.screen = std::get<1>(GetParam()).size;
        return settings;
    }

    FullSwing() {
        playtest::launch();
        playtest::openLastLevelFullyUpgraded(truck);
    }
    ~FullSwing() override { playtest::watchFrames(nullptr); }

    const Kitchen& kitchen() const { return playtest::kitchen(); }

    void lookAtTheKitchen(double time) const {
        const bool tossesAboveTheLedge = std::ranges::find(kTossesAboveTheLedge, truck) != kTossesAboveTheLedge.end();
        const Rect screen{{0, 0}, {IPAD_WIDTH, kDesignSize.height + HeightAdjust}};
        for (const auto& group : kitchen().groups()) {
            for (const Station* station : group->stations()) {
                if (station->isLocked() || !station->isVisible()) continue;
                const Rect drawn = drawnBox(*station);
                EXPECT_TRUE(encloses(screen, drawn, kFrontRowCut))
                    << "at " << time << " s " << station->pictureName() << " stands at " << pointsOf(drawn);
                // Nor does any picture it carries, a lid or a ladle, nor the bar of its cook timer.
                const auto expectBelowTheLedge = [&](const Sprite& picture) {
                    const float top = picture.toWorld().apply(picture.frame().trimmed).top();
                    EXPECT_LE(top, kLedgeTop + kBrush) << "at " << time << " s " << station->pictureName() << ": "
                                                       << picture.pictureName() << " rises into the ledge to " << top;
                };
                const_cast<Station*>(station)->walk([&](Node& node) {
                    const auto* picture = dynamic_cast<const Sprite*>(&node);
                    if (picture && playtest::isOnShow(node) && !tossesAboveTheLedge) expectBelowTheLedge(*picture);
                });
                const CookTimer* timer = station->runningTimer();
                if (timer && playtest::isOnShow(*timer)) expectBelowTheLedge(*timer);
                // Stock that a storage holds stands on the storage's canvas; stock on the counter is tapped itself.
                const auto* holder = station->ancestor<Station>();
                if (group->kind() != StationKind::Stock || !holder || station->isActing()) continue;
                EXPECT_TRUE(standsIn(holder->worldBox(), drawn))
                    << "at " << time << " s " << station->pictureName() << " stands at " << pointsOf(drawn)
                    << ", out of " << holder->pictureName() << " at " << pointsOf(holder->worldBox());
            }
        }
    }

    playtest::Session session{shaped()};
    const int truck = std::get<0>(GetParam());
};

TEST_P(FullSwing, StationsStayOnTheScreenAndStockInItsStorageAndPoursHideNothing) {
    const std::vector<Station*> pourers = pour_rule::jugs(kitchen());
    std::vector<std::string> pourFaults;
    int pourFrames = 0;
    double time = 0;
    playtest::watchFrames([&] {
        const auto pouring = [](const Station* jug) {
            return std::ranges::any_of(pour_rule::streamsOf(*jug),
                                       [](const Part* s) { return playtest::isOnShow(*s); });
        };
        if (std::ranges::any_of(pourers, pouring)) ++pourFrames;
        if (!pourFaults.empty()) return;
        for (const std::string& fault : pour_rule::faultsOfThisFrame(kitchen(), pourers))
            pourFaults.push_back("before " + std::to_string(time + kLookEvery) + " s " + fault);
    });
    for (; time < kPlaySeconds && !HasFailure() && pourFaults.empty(); time += kLookEvery) {
        playtest::Player(playtest::tacticsToTry().front()).playShift(kLookEvery);
        lookAtTheKitchen(time + kLookEvery);
    }
    for (const std::string& fault : pourFaults) ADD_FAILURE() << fault;
    // A kitchen that has a jug pours in its first seconds, so the look above saw its pours.
    if (!pourers.empty() && !HasFailure()) {
        EXPECT_GT(pourFrames, 0) << "nothing was poured";
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchens, FullSwing,
                         testing::Combine(testing::ValuesIn(everyKitchen()), testing::ValuesIn(kShapes)),
                         [](const testing::TestParamInfo<FullSwing::ParamType>& info) {
                             return "r" + std::to_string(std::get<0>(info.param)) + "_" +
                                    nameOf(std::get<1>(info.param));
                         });

}  // namespace
