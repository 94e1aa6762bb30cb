// A pour timed frame by frame in each kitchen that fills glasses from a jug, a tap or a mixer: a glass is emptied while
// the jug rests (or the jug is tapped, where it waits for a tap), and from the frame the jug starts again its sound
// must start when its kitchen says, the jug must stand over its first glass after its kitchen's swing, be home as the
// run ends, and ring the ready bell then, or not at all where its kitchen keeps quiet. Through the run a glass goes
// over or under the jug only on a frame where one of the two moves, never while both stand still.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "restaurants/kit/juice_corner.h"
#include "restaurants/kit/kitchen.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kWatchSeconds = 12;
// A frame either way of each figure.
constexpr double kSlack = 1.5 * kFrame;
constexpr const char* kBell = "food progress finish bell.mp3";

struct PourTiming {
    int truck;
    int jug;
    // The sound that pours, and how long after the run starts it does.
    const char* sound;
    double soundAfter;
    // How long after the run starts the jug stands leaning over its first glass, where its kitchen says; nothing for
    // a tap that stays put, a part of the jug that pours or a jug that goes on moving as it pours.
    std::optional<double> overFirstGlass;
    bool rings = true;
    // Each glass keeps a timer of its own, which rings as the glass is full, where the jug keeps none.
    bool bellPerGlass = false;
    // How long the run lasts at the item's last level, where its kitchen says.
    std::optional<double> run;
};

void PrintTo(const PourTiming& timing, std::ostream* out) {
    *out << "r" << timing.truck;
}

constexpr const char* kPour = kPourSound;

const PourTiming kPours[] = {
    {.truck = 14, .jug = 29, .sound = kPour, .soundAfter = 0},
    {.truck = 16, .jug = 4, .sound = kPour, .soundAfter = 0, .bellPerGlass = true},
    // It rocks for 2 s and comes over its glass in a tenth of the rest, 0.1 s of a 3 s pot, as its stream shows; it
    // leans on as it pours.
    {.truck = 18, .jug = 27, .sound = kPour, .soundAfter = 2.1, .run = 3},
    // It leans on as it pours into a glass of its own, from 0.2 s in.
    {.truck = 19, .jug = 4, .sound = kPour, .soundAfter = 0.2, .run = 3},
    {.truck = 22, .jug = 31, .sound = "MIXER RUN_TRUCK 7.mp3", .soundAfter = 0},
    // 23, 26 and 27 lean in over the first glass in 0.2 s and go on leaning as they pour, with their sound, for the run
    // less 0.4 s.
    {.truck = 23, .jug = 22, .sound = kPour, .soundAfter = 0.2},
    {.truck = 26, .jug = 10, .sound = kPour, .soundAfter = 0.2},
    {.truck = 27, .jug = 4, .sound = kPour, .soundAfter = 0.2, .run = 3},
    {.truck = 28, .jug = 29, .sound = kPour, .soundAfter = 0, .run = 3},
    // It pours into a cup of its own where it stands, from 0.2 s on.
    {.truck = 29, .jug = 4, .sound = kPour, .soundAfter = 0.2, .bellPerGlass = true, .run = 3},
    // It leans over its first glass in 0.2 s and pours on there, moving, sounding until it swings home.
    {.truck = 32, .jug = 4, .sound = kPour, .soundAfter = 0.2, .run = 3},
    // Shaken for 1.6 s, it swings over its first cup in 0.2 s and pours on there, moving, as it sounds.
    {.truck = 33, .jug = 32, .sound = kPour, .soundAfter = 1.8, .run = 3},
    // The pot lifts off its stand to pour into a glass of its own there, and sounds from 0.2 s as its stream shows.
    {.truck = 34, .jug = 30, .sound = kPour, .soundAfter = 0.2, .run = 3},
    // The mortar pounds where it stands, and the jugs pour where they stand into glasses of their own, the sound
    // lasting the run; the glasses come in full as it ends.
    {.truck = 35, .jug = 26, .sound = "SOUP BOIL_TRUCK 13.mp3", .soundAfter = 0, .run = 4},
    {.truck = 36, .jug = 4, .sound = kPour, .soundAfter = 0, .run = 4},
    {.truck = 37, .jug = 4, .sound = kPour, .soundAfter = 0, .run = 3},
    {.truck = 38, .jug = 4, .sound = kPour, .soundAfter = 0, .run = 3},
    {.truck = 39, .jug = 10, .sound = kPour, .soundAfter = 0},
    // It leans on as it pours into a glass of its own on its stand, from 0.2 s in.
    {.truck = 40, .jug = 31, .sound = kPour, .soundAfter = 0.2, .bellPerGlass = true, .run = 3},
    {.truck = 42, .jug = 29, .sound = kPour, .soundAfter = 0, .rings = false, .run = 2},
    {.truck = 43, .jug = 25, .sound = kPour, .soundAfter = 0, .rings = false, .run = 2},
    {.truck = 44, .jug = 25, .sound = "MIXER RUN_TRUCK 7.mp3", .soundAfter = 0, .run = 2},
};

const GroupPlan& groupWith(const KitchenPlan& plan, int identity) {
    const auto found = std::ranges::find_if(plan, [identity](const GroupPlan& group) {
        return std::ranges::any_of(group.slots, [identity](const SlotPlan& slot) { return slot.identity == identity; });
    });
    if (found == plan.end()) throw playtest::Failure("there is no station " + std::to_string(identity));
    return *found;
}

bool heard(const char* sound) {
    return std::ranges::count(engine::audio::history(), std::string(sound)) > 0;
}

// Whether the jug stands, unturned, where it rests.
bool atHome(const Station& jug) {
    return jug.position().distanceTo(jug.slot().at) < 0.5f && std::abs(jug.rotation()) < 0.5f;
}

// What pours: the jug, or the part of it that carries the stream.
const engine::Node& pourerOf(const Station& jug) {
    if (!jug.parts(kStreamPart).empty()) return jug;
    for (const Part* part : jug.parts()) {
        if (!part->parts(kStreamPart).empty()) return *part;
    }
    return jug;
}

struct Pose {
    engine::Vec2 at;
    float turn;

    explicit Pose(const engine::Node& node) : at(node.position()), turn(node.rotation()) {}
    bool operator==(const Pose& other) const {
        return at.distanceTo(other.at) < 0.01f && std::abs(turn - other.turn) < 0.01f;
    }
};

// Which side of the jug each glass of its row is drawn on, and how it and the jug stand.
struct Depths {
    Pose pourer;
    std::vector<std::pair<int, Pose>> glasses;
};

Depths depthsOf(const Station& jug, const std::vector<Station*>& row) {
    Depths depths{.pourer = Pose(pourerOf(jug)), .glasses = {}};
    for (const Station* glass : row) {
        const int side = glass->z() > jug.z() ? 1 : glass->z() < jug.z() ? -1 : 0;
        depths.glasses.emplace_back(side, Pose(*glass));
    }
    return depths;
}

class PourTimes : public testing::TestWithParam<PourTiming> {
protected:
    playtest::Session session;
};

TEST_P(PourTimes, SoundSwingHomeAndBellKeepTheirKitchensTimes) {
    const PourTiming& pour = GetParam();
    playtest::launch();
    playtest::openLastLevelFullyUpgraded(pour.truck);
    Kitchen& kitchen = playtest::kitchen();
    Station& jug = *kitchen.station(pour.jug);
    const KitchenPlan plan = kitchen.describe();
    const GroupPlan& jugs = groupWith(plan, pour.jug);
    ASSERT_TRUE(jugs.gives);
    const int glasses = jugs.gives->onto;
    const auto glassesOf = [&] {
        const KitchenPlan now = kitchen.describe();
        return std::ranges::find(now, glasses, &GroupPlan::identity)->slots;
    };
    if (jugs.startsBy == StartsBy::Tap) {
        // A pot that waits for a tap is tapped once it rests.
        ASSERT_TRUE(playtest::waitUntil([&] { return !jug.getIsBusy(); }, 40));
        const SlotPlan& slot = *std::ranges::find(jugs.slots, pour.jug, &SlotPlan::identity);
        ASSERT_TRUE(slot.tapPoint);
        engine::audio::clearHistory();
        playtest::tap(*slot.tapPoint, 0);
    } else {
        // One that pours by itself pours again as a glass that it filled is emptied.
        const auto full = [&] { return !jug.getIsBusy() && std::ranges::any_of(glassesOf(), &SlotPlan::filled); };
        ASSERT_TRUE(playtest::waitUntil(full, 40)) << "the jug never filled a glass";
        engine::audio::clearHistory();
        for (const SlotPlan& glass : glassesOf()) {
            if (glass.filled) kitchen.resetItem(*kitchen.station(glass.identity));
        }
    }
    const auto filledGlasses = [&] { return std::ranges::count_if(glassesOf(), &SlotPlan::filled); };
    const auto filledBefore = filledGlasses();

    std::vector<Station*> row;
    for (const SlotPlan& glass : glassesOf()) row.push_back(kitchen.station(glass.identity));
    Depths depthsBefore = depthsOf(jug, row);
    std::vector<std::string> stillFlips;

    std::optional<double> started, sounded, leaned, ended, rang;
    engine::Vec2 before = jug.position();
    float turnBefore = jug.rotation();
    for (double time = 0; time < kWatchSeconds && !(ended && rang); time += kFrame) {
        playtest::wait(kFrame);
        if (!started && jug.getIsBusy()) started = time;
        const Depths depths = depthsOf(jug, row);
        for (std::size_t k = 0; started && !ended && k < row.size(); ++k) {
            const bool flipped = depths.glasses[k].first != depthsBefore.glasses[k].first;
            const bool still =
                depths.pourer == depthsBefore.pourer && depths.glasses[k].second == depthsBefore.glasses[k].second;
            if (flipped && still && row[k]->isVisible()) {
                stillFlips.push_back("glass " + std::to_string(row[k]->getIdentity()) + " at " +
                                     std::to_string(time - *started));
            }
        }
        depthsBefore = depths;
        if (!started) continue;
        if (!sounded && heard(pour.sound)) sounded = time;
        const bool still = jug.position().distanceTo(before) < 0.01f && std::abs(jug.rotation() - turnBefore) < 0.01f;
        if (!leaned && !atHome(jug) && still) leaned = time - kFrame;
        before = jug.position();
        turnBefore = jug.rotation();
        if (!ended && !jug.getIsBusy()) ended = time;
        if (!rang && heard(kBell)) rang = time;
    }
    ASSERT_TRUE(started) << "the jug did not start";
    ASSERT_TRUE(ended) << "the jug never finished";
    const double run = *ended - *started;
    EXPECT_TRUE(stillFlips.empty()) << "went over or under the standing jug: " << testing::PrintToString(stillFlips);
    if (pour.run) {
        EXPECT_NEAR(run, *pour.run, kSlack);
    }
    ASSERT_TRUE(sounded) << "the pour made no sound";
    EXPECT_NEAR(*sounded - *started, pour.soundAfter, kSlack) << "run " << run;
    if (pour.overFirstGlass) {
        ASSERT_TRUE(leaned) << "the jug never leaned over a glass";
        EXPECT_NEAR(*leaned - *started, *pour.overFirstGlass, kSlack) << "run " << run;
    }
    EXPECT_TRUE(atHome(jug)) << "the jug is not home as the run ends";
    if (pour.rings) {
        ASSERT_TRUE(rang) << "no bell";
        EXPECT_NEAR(*rang - *started, run, kSlack);
        // The jug's own bar rings once for the run, and a glass rings only where it keeps a timer of its own.
        playtest::wait(kSlack);
        const auto filled = filledGlasses() - filledBefore;
        EXPECT_EQ(std::ranges::count(engine::audio::history(), std::string(kBell)), pour.bellPerGlass ? filled : 1)
            << filled << " glasses filled";
    } else {
        EXPECT_FALSE(rang) << "a bell at " << (*rang - *started);
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchens, PourTimes, testing::ValuesIn(kPours),
                         [](const testing::TestParamInfo<PourTiming>& info) {
                             return "r" + std::to_string(info.param.truck);
                         });

}  // namespace
