// Pours as a player sees them, in every kitchen that has a jug: whenever a liquid rises in a vessel, a stream hangs
// from a spout over that vessel's mouth and ends in its liquid, and when the pour is over the jug is home again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "restaurants/catalog_trucks.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/juice_corner.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/pour_rule.h"
#include "state/progress.h"

using namespace engine;
using pour_rule::jugs;
using pour_rule::kHighest;
using pour_rule::kLedgeTop;
using pour_rule::kLowest;
using pour_rule::kSplash;
using pour_rule::streamsOf;

namespace {

constexpr double kStep = 0.05;
constexpr double kWatchSeconds = 10;
// The spout stands over the middle of the mouth, not over its rim.
constexpr float kMouthMargin = 0.15f;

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
// the machine, or a part of it that lifts to pour, pours them from a spout of its own into a glass it holds.
std::vector<Liquid> risingLiquids(const Kitchen& kitchen) {
    std::vector<Liquid> rising;
    kitchen.playLayer().walk([&](Node& node) {
        const auto* fill = dynamic_cast<const Fill*>(&node);
        if (!fill || !playtest::isOnShow(*fill) || fill->level() < kLowest || fill->level() > kHighest) return;
        const auto* holder = node.ancestor<Station>();
        const bool machine = holder && holder->group().kind() == StationKind::Machine;
        if (machine && streamsOf(*holder).empty()) return;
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

    // Starts the jugs and hands `look` each frame of a while of pouring, with its time, until something fails.
    void watchThemPour(const std::function<void(double, const std::vector<Station*>&)>& look) const {
        startJugs();
        const std::vector<Station*> pourers = jugs(kitchen());
        ASSERT_FALSE(pourers.empty());
        int pouring = 0;
        for (double time = 0; time < kWatchSeconds; time += kStep) {
            playtest::wait(kStep);
            for (const Station* jug : pourers) {
                for (const Part* stream : streamsOf(*jug)) pouring += playtest::isOnShow(*stream) ? 1 : 0;
            }
            look(time, pourers);
            if (HasFailure()) return;
        }
        EXPECT_GT(pouring, 0) << "nothing was poured";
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

// A drink that rises in a glass is drawn alone, its straw or slice in a layer of its own: the fill shows its picture
// lower down as it rises, so anything of it that stands over the glass's rim would lie at the bottom of the glass.
TEST_P(Pours, ADrinkThatRisesInAGlassIsDrawnAlone) {
    int drinks = 0;
    kitchen().playLayer().walk([&](Node& node) {
        const auto* fill = dynamic_cast<const Fill*>(&node);
        const auto* glass = node.ancestor<Station>();
        if (!fill || !glass || glass->group().kind() != StationKind::Container) return;
        ++drinks;
        EXPECT_LE(pour_rule::drawnBox(*fill).top(), pour_rule::drawnBox(*glass).top() + pour_rule::kBrush)
            << fill->pictureName() << " stands over the rim of " << glass->pictureName();
    });
    EXPECT_GT(drinks, 0);
}

// A machine that fills its glasses without a jug, as a mixer that stops and fills them all at once, a juicer that
// fills its own tank first, a mortar whose glasses come in full as it ends, one whose jug pours back into its own
// pot or a coffee machine whose glasses come in full as its brew ends, raises no liquid in them while it runs.
using MachinesWithoutAJug = Pours;

TEST_P(MachinesWithoutAJug, RaiseNoLiquidUnpoured) {
    startJugs();
    watchRisingLiquids(kitchen());
}

INSTANTIATE_TEST_SUITE_P(Kitchens, MachinesWithoutAJug, testing::Values(22, 28, 35, 38, 39, 44),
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

using JugsClearOfStations = Pours;

TEST_P(JugsClearOfStations, WhileTheyPour) {
    watchThemPour([&](double time, const std::vector<Station*>& pourers) {
        for (const std::string& fault : pour_rule::faultsOfThisFrame(kitchen(), pourers))
            ADD_FAILURE() << "at " << time << " s " << fault;
    });
}

// The ledge is this deep: a jug that swings up over its row stays under it, and clear of the rims of the glasses that
// it hangs behind, so that it neither pokes into the ledge nor seems to rest on a glass.
constexpr float kLedgeDepth = 30;

using JugsClearOfTheLedgeAndTheRims = Pours;

TEST_P(JugsClearOfTheLedgeAndTheRims, WhileTheyPour) {
    if (jugs(kitchen()).empty()) GTEST_SKIP() << "nothing pours over its glasses";
    watchThemPour([&](double time, const std::vector<Station*>& pourers) {
        for (const Station* jug : pourers) {
            for (const Part* stream : streamsOf(*jug)) {
                const auto* pourer = dynamic_cast<const Sprite*>(stream->parent());
                if (!pourer || !playtest::isOnShow(*stream)) continue;
                ASSERT_LE(pourerTop(*jug), kLedgeTop - kLedgeDepth + pour_rule::kBrush)
                    << "at " << time << " s " << jug->pictureName();
                const float spoutX = stream->worldBox().center().x;
                const auto under = [spoutX](const Station* glass) {
                    const Rect box = pour_rule::drawnBox(*glass);
                    return playtest::isOnShow(*glass) && box.left() < spoutX && box.right() > spoutX;
                };
                const auto corners = pour_rule::cornersOf(*pourer);
                for (const auto& group : kitchen().groups()) {
                    if (group->kind() != StationKind::Container || std::ranges::none_of(group->stations(), under))
                        continue;
                    for (const Station* glass : group->stations()) {
                        if (under(glass) || !playtest::isOnShow(*glass)) continue;
                        const Rect box = pour_rule::drawnBox(*glass);
                        ASSERT_LE(pour_rule::depthInto(corners, box), pour_rule::kBrush)
                            << "at " << time << " s " << jug->pictureName() << " meets " << glass->pictureName()
                            << " at " << pour_rule::pointsOf(box);
                    }
                }
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Kitchens, JugsClearOfTheLedgeAndTheRims, testing::ValuesIn(catalogTrucks()),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(Kitchens, JugsClearOfStations, testing::Values(18, 19, 23, 26, 27, 33, 34, 37, 40, 42, 43),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(Kitchens, JugsBelowTheLedge,
                         testing::Values(18, 19, 23, 26, 27, 29, 32, 33, 34, 36, 37, 40, 42, 43, 44),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(Kitchens, Pours,
                         testing::Values(14, 18, 19, 21, 23, 26, 27, 29, 32, 33, 34, 36, 37, 40, 42, 43, 46),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

}  // namespace
