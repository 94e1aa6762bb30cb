// Pours as a player sees them, in every kitchen that has a jug: whenever a liquid rises in a vessel, a stream hangs
// from a spout over that vessel's mouth and ends in its liquid, and when the pour is over the jug is home again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <ranges>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/juice_corner.h"
#include "restaurants/kit/kitchen.h"
#include "state/progress.h"

using namespace engine;

namespace {

constexpr double kStep = 0.05;
constexpr double kWatchSeconds = 10;
// A liquid counts as rising between these levels; the ends are the frames where it starts and stops.
constexpr float kLowest = 0.05f;
constexpr float kHighest = 0.95f;
// The spout stands over the middle of the mouth, not over its rim.
constexpr float kMouthMargin = 0.15f;
// The stream's splash may show a little over the surface it lands on.
constexpr float kSplash = 6;
// Customers and their order cards stand above the counter's ledge, whose top is this high.
constexpr float kLedgeTop = 402;

// Where a rising liquid stands on the screen: its full shape and its surface now.
struct Liquid {
    Rect full;
    float surface;
};

Liquid liquidOf(const Fill& fill) {
    const Rect shape = fill.frame().trimmed;
    const Rect full = fill.toWorld().apply(shape);
    return {.full = full, .surface = full.top() - (1 - fill.level()) * full.size.height};
}

// The liquids that are rising now in vessels that a jug pours into: not those inside a machine of their own, unless
// the machine pours them from a spout of its own into a glass it holds.
std::vector<Liquid> risingLiquids(const Kitchen& kitchen) {
    std::vector<Liquid> rising;
    kitchen.playLayer().walk([&](Node& node) {
        const auto* fill = dynamic_cast<const Fill*>(&node);
        if (!fill || !playtest::isOnShow(*fill) || fill->level() < kLowest || fill->level() > kHighest) return;
        const auto* holder = node.ancestor<Station>();
        const bool machine = holder && holder->group().kind() == StationKind::Machine;
        if (machine && holder->parts(kStreamPart).empty()) return;
        rising.push_back(liquidOf(*fill));
    });
    return rising;
}

std::vector<const Part*> streamsOnShow(const Kitchen& kitchen) {
    std::vector<const Part*> streams;
    kitchen.playLayer().walk([&](Node& node) {
        const auto* part = dynamic_cast<const Part*>(&node);
        if (part && part->name() == kStreamPart && playtest::isOnShow(*part)) streams.push_back(part);
    });
    return streams;
}

bool pours(const Rect& stream, const Liquid& liquid) {
    const float margin = liquid.full.size.width * kMouthMargin;
    const float spoutX = stream.center().x;
    return spoutX > liquid.full.left() + margin && spoutX < liquid.full.right() - margin &&
           stream.top() > liquid.full.top() && stream.bottom() < liquid.surface + kSplash &&
           stream.bottom() > liquid.full.bottom() - kSplash;
}

// The streams of a station: a machine's own, or those of a small jug that stands over a glass as a part of it.
Parts streamsOf(const Station& station) {
    if (station.group().kind() == StationKind::Machine) return station.parts(kStreamPart);
    Parts found;
    for (const Part* part : station.parts()) std::ranges::copy(part->parts(kStreamPart), std::back_inserter(found));
    return found;
}

// The machines that pour, and the glasses that have a small jug of their own; a bowl with a ladle of its own over it
// pours without moving.
std::vector<Station*> jugs(const Kitchen& kitchen) {
    std::vector<Station*> found;
    for (const auto& group : kitchen.groups()) {
        for (Station* station : group->stations()) {
            const bool machine = group->kind() == StationKind::Machine;
            if (!station->isLocked() && (machine || group->kind() == StationKind::Container) &&
                !streamsOf(*station).empty())
                found.push_back(station);
        }
    }
    return found;
}

class Pours : public testing::TestWithParam<int> {
protected:
    Pours() {
        playtest::launch();
        playtest::openLastLevelFullyUpgraded(truck);
    }

    const Kitchen& kitchen() const { return playtest::kitchen(); }

    // Starts the jugs that wait for a tap.
    void startJugs() const {
        for (const GroupPlan& group : kitchen().describe()) {
            for (const SlotPlan& slot : group.slots) {
                if (group.kind == StationKind::Machine && slot.tapPoint && slot.tap.action == TapPlan::Start)
                    playtest::tap(*slot.tapPoint, 0);
            }
        }
    }

    playtest::Session session;
    const int truck = GetParam();
};

// Watches the kitchen for a while and counts the frames of rising liquids, each of which must be poured into.
int watchRisingLiquids(const Kitchen& kitchen) {
    int seen = 0;
    for (double time = 0; time < kWatchSeconds; time += kStep) {
        playtest::wait(kStep);
        const std::vector<const Part*> streams = streamsOnShow(kitchen);
        for (const Liquid& liquid : risingLiquids(kitchen)) {
            ++seen;
            const bool poured =
                std::ranges::any_of(streams, [&](const Part* s) { return pours(s->worldBox(), liquid); });
            EXPECT_TRUE(poured) << "at " << time << " s a liquid rises at " << liquid.full.center().x << ", "
                                << liquid.full.center().y << " with " << streams.size() << " streams on show";
            if (!poured) return seen;
        }
    }
    return seen;
}

TEST_P(Pours, EveryRisingLiquidHasAStreamFromASpoutOverItsMouth) {
    startJugs();
    EXPECT_GT(watchRisingLiquids(kitchen()), 0) << "nothing was poured";
}

// A machine that fills its glasses without a jug, as a mixer that stops and fills them all at once, raises no liquid
// in them while it runs.
using MachinesWithoutAJug = Pours;

TEST_P(MachinesWithoutAJug, RaiseNoLiquidUnpoured) {
    startJugs();
    watchRisingLiquids(kitchen());
}

INSTANTIATE_TEST_SUITE_P(Kitchens, MachinesWithoutAJug, testing::Values(22),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

TEST_P(Pours, TheJugComesHome) {
    startJugs();
    for (Station* jug : jugs(kitchen())) {
        if (jug->group().kind() != StationKind::Machine) continue;
        ASSERT_TRUE(playtest::waitUntil([&] { return jug->getIsBusy(); }, kWatchSeconds));
        ASSERT_TRUE(playtest::waitUntil([&] { return !jug->getIsBusy(); }, kWatchSeconds));
        playtest::wait(kStep);
        EXPECT_LT(jug->position().distanceTo(jug->slot().at), 0.5f);
        EXPECT_NEAR(jug->rotation(), 0, 0.5f);
        EXPECT_EQ(jug->z(), jug->slot().z);
    }
}

// The highest drawn point of what pours, the jug or the part of it that lifts, where its stream hangs from.
float pourerTop(const Station& jug) {
    float top = 0;
    for (const Part* stream : streamsOf(jug)) {
        const auto* pourer = dynamic_cast<const Sprite*>(stream->parent());
        if (pourer) top = std::max(top, pourer->toWorld().apply(pourer->frame().trimmed).top());
    }
    return top;
}

// A jug that pours into its back glass stays below the ledge, so it covers no customer and no order card.
using JugsBelowTheLedge = Pours;

TEST_P(JugsBelowTheLedge, WhileTheyPour) {
    startJugs();
    const std::vector<Station*> pourers = jugs(kitchen());
    ASSERT_FALSE(pourers.empty());
    for (double time = 0; time < kWatchSeconds; time += kStep) {
        playtest::wait(kStep);
        for (const Station* jug : pourers) {
            ASSERT_LE(pourerTop(*jug), kLedgeTop) << "at " << time << " s " << jug->pictureName();
        }
    }
}

// A jug's picture turned as it stands now: its corners on the screen, in order around it.
std::array<Vec2, 4> cornersOf(const Sprite& picture) {
    const Rect shape = picture.frame().trimmed;
    const Affine toWorld = picture.toWorld();
    return {toWorld.apply(shape.origin), toWorld.apply(Vec2{shape.right(), shape.bottom()}),
            toWorld.apply(Vec2{shape.right(), shape.top()}), toWorld.apply(Vec2{shape.left(), shape.top()})};
}

// How far a turned picture reaches into an upright box: the least overlap of the two along the axes that could part
// them, or 0 where one does.
float depthInto(const std::array<Vec2, 4>& corners, const Rect& box) {
    const std::array<Vec2, 4> boxCorners{box.origin, Vec2{box.right(), box.bottom()}, Vec2{box.right(), box.top()},
                                         Vec2{box.left(), box.top()}};
    const Vec2 along = corners[1] - corners[0];
    const Vec2 across = corners[3] - corners[0];
    float depth = std::numeric_limits<float>::max();
    for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}, along / along.length(), across / across.length()}) {
        const auto span = [&](const std::array<Vec2, 4>& points) {
            const auto [low, high] = std::ranges::minmax(
                points | std::views::transform([&](Vec2 p) { return p.x * axis.x + p.y * axis.y; }));
            return std::pair{low, high};
        };
        const auto [low, high] = span(corners);
        const auto [boxLow, boxHigh] = span(boxCorners);
        depth = std::min(depth, std::min(high, boxHigh) - std::max(low, boxLow));
    }
    return std::max(depth, 0.f);
}

// A player taps the stations around a jug while it pours, so it may lean over the glass it fills and no other: the
// jug's picture, turned as it stands, stays off the drawn picture of every other station. It may touch one by this
// much, the edge of a shadow.
constexpr float kBrush = 2;

// Kitchens whose jug leans in from beside a row that stands too close under the ledge for it to pass above: it may hang
// over the glasses of the row that are still empty, which it fills next, but never over a full one.
constexpr std::array kOverGlassesToFill{27, 33, 40};

using JugsClearOfStations = Pours;

// A glass that holds nothing and has no liquid rising in it: one that the jug fills later in this pour, as the drink
// itself comes in only at the end of it.
bool isStillToFill(const Station& glass) {
    bool liquid = false;
    const_cast<Station&>(glass).walk([&](Node& node) {
        const auto* fill = dynamic_cast<const Fill*>(&node);
        if (fill && playtest::isOnShow(*fill) && fill->level() >= kLowest) liquid = true;
    });
    return glass.layers().empty() && !liquid;
}

TEST_P(JugsClearOfStations, WhileTheyPour) {
    startJugs();
    const std::vector<Station*> pourers = jugs(kitchen());
    ASSERT_FALSE(pourers.empty());
    const bool overGlassesToFill = std::ranges::find(kOverGlassesToFill, truck) != kOverGlassesToFill.end();
    int pouring = 0;
    for (double time = 0; time < kWatchSeconds; time += kStep) {
        playtest::wait(kStep);
        for (const Station* jug : pourers) {
            for (const Part* stream : streamsOf(*jug)) {
                const auto* pourer = dynamic_cast<const Sprite*>(stream->parent());
                if (!pourer || !playtest::isOnShow(*stream)) continue;
                ++pouring;
                const std::array<Vec2, 4> corners = cornersOf(*pourer);
                const Rect streamBox = stream->worldBox();
                const Vec2 streamEnd{streamBox.center().x, streamBox.bottom()};
                const Station* filling = nullptr;
                for (const auto& group : kitchen().groups()) {
                    for (const Station* glass : group->stations()) {
                        if ((glass != jug || pourer != jug) && playtest::isOnShow(*glass) &&
                            glass->worldBox().contains(streamEnd))
                            filling = glass;
                    }
                }
                ASSERT_NE(filling, nullptr)
                    << "at " << time << " s the stream of " << jug->pictureName() << " ends in no glass";
                for (const auto& group : kitchen().groups()) {
                    for (const Station* other : group->stations()) {
                        if (other == jug || other == filling || other->isLocked() || !playtest::isOnShow(*other))
                            continue;
                        if (overGlassesToFill && &other->group() == &filling->group() && isStillToFill(*other))
                            continue;
                        // A glass's own small jug may stand before the machine that it pours for, which no tap
                        // starts.
                        if (pourer != jug && other->group().kind() == StationKind::Machine &&
                            other->group().plan(*other, false).action == TapPlan::Nothing)
                            continue;
                        const Rect box = other->toWorld().apply(other->frame().trimmed);
                        EXPECT_LE(depthInto(corners, box), kBrush)
                            << "at " << time << " s " << jug->pictureName() << " covers " << other->pictureName()
                            << " at " << box.center().x << ", " << box.center().y << " by " << depthInto(corners, box);
                    }
                }
            }
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(pouring, 0) << "nothing was poured";
}

INSTANTIATE_TEST_SUITE_P(Kitchens, JugsClearOfStations, testing::Values(18, 19, 23, 26, 27, 33, 34, 37, 40, 42, 43),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(Kitchens, JugsBelowTheLedge,
                         testing::Values(18, 19, 23, 26, 27, 29, 32, 33, 34, 36, 37, 40, 42, 43, 44),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(Kitchens, Pours,
                         testing::Values(14, 18, 19, 21, 23, 26, 27, 28, 29, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 43,
                                         44, 46),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

}  // namespace
