// What a station plays as one action fills several containers: its sound for each container that took the food, once
// for them all, or nothing. Each case empties the row, lets the station fill it as a player would, and counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "restaurants/kit/kitchen.h"
#include "station_taps.h"

namespace {

enum class Plays { EachContainer, Once, Nothing };

struct Filling {
    int truck;
    // The station that fills the row, by its identity.
    int giver;
    const char* sound;
    Plays plays;
};

void PrintTo(const Filling& filling, std::ostream* out) {
    *out << "r" << filling.truck << " station " << filling.giver;
}

constexpr const char* kAdd = "EXTRA ITEM  ADD_COMMON.mp3";
constexpr const char* kCream = "CREAM ADD_COMMON.mp3";
constexpr const char* kPick4 = "PICK 4_COMMON.mp3";

const Filling kFillings[] = {
    {5, 9, kAdd, Plays::Once},
    {7, 4, kPick4, Plays::Once},
    {7, 26, kAdd, Plays::Once},
    {10, 26, kPick4, Plays::Once},
    {11, 9, kAdd, Plays::EachContainer},
    {12, 4, kAdd, Plays::EachContainer},
    {12, 9, kAdd, Plays::EachContainer},
    {13, 4, kAdd, Plays::Nothing},
    {13, 8, kAdd, Plays::Nothing},
    {14, 25, kAdd, Plays::Nothing},
    {15, 31, kAdd, Plays::Nothing},
    {16, 21, kAdd, Plays::Once},
    {17, 18, kAdd, Plays::Once},
    {17, 22, kAdd, Plays::Once},
    {19, 4, kAdd, Plays::Nothing},
    {19, 28, kAdd, Plays::EachContainer},
    {20, 4, kAdd, Plays::Nothing},
    {20, 8, kAdd, Plays::EachContainer},
    {21, 4, kAdd, Plays::Nothing},
    {22, 12, kAdd, Plays::Nothing},
    {22, 16, kAdd, Plays::EachContainer},
    {22, 26, kAdd, Plays::Nothing},
    {22, 31, kAdd, Plays::Nothing},
    {23, 22, kAdd, Plays::Nothing},
    {25, 4, kAdd, Plays::EachContainer},
    {26, 5, kAdd, Plays::EachContainer},
    {26, 10, kAdd, Plays::Nothing},
    {26, 14, kAdd, Plays::Nothing},
    {27, 4, kAdd, Plays::Nothing},
    {28, 6, kAdd, Plays::Nothing},
    {28, 14, kAdd, Plays::Nothing},
    {28, 24, kAdd, Plays::Nothing},
    {28, 29, kAdd, Plays::Nothing},
    {29, 4, kAdd, Plays::Nothing},
    {29, 8, kAdd, Plays::Nothing},
    {30, 24, kAdd, Plays::Nothing},
    {30, 28, kAdd, Plays::EachContainer},
    {31, 4, kAdd, Plays::Nothing},
    {32, 4, kAdd, Plays::Nothing},
    {32, 12, kAdd, Plays::Nothing},
    {33, 16, kAdd, Plays::Nothing},
    {33, 27, kAdd, Plays::EachContainer},
    {33, 32, kAdd, Plays::Nothing},
    {34, 13, kAdd, Plays::Once},
    {34, 30, kAdd, Plays::EachContainer},
    {35, 5, kAdd, Plays::EachContainer},
    {35, 26, kAdd, Plays::Nothing},
    {35, 30, kAdd, Plays::EachContainer},
    {36, 4, kAdd, Plays::Nothing},
    {36, 8, kAdd, Plays::EachContainer},
    {36, 26, kAdd, Plays::EachContainer},
    {37, 12, kAdd, Plays::EachContainer},
    {37, 23, kAdd, Plays::EachContainer},
    {37, 30, kAdd, Plays::EachContainer},
    {38, 4, kAdd, Plays::Nothing},
    {38, 8, kAdd, Plays::Nothing},
    {38, 13, kAdd, Plays::EachContainer},
    {38, 15, kAdd, Plays::EachContainer},
    {38, 17, kAdd, Plays::EachContainer},
    {39, 10, kAdd, Plays::Nothing},
    {40, 25, kAdd, Plays::EachContainer},
    {40, 31, kAdd, Plays::Nothing},
    {41, 13, kAdd, Plays::EachContainer},
    {41, 14, kAdd, Plays::EachContainer},
    {41, 20, kAdd, Plays::Nothing},
    {41, 21, kAdd, Plays::Nothing},
    {43, 13, kAdd, Plays::Nothing},
    {43, 14, kAdd, Plays::Nothing},
    {43, 21, kAdd, Plays::Nothing},
    {44, 5, kCream, Plays::Once},
    {44, 7, kAdd, Plays::Once},
    {44, 25, kAdd, Plays::EachContainer},
    {45, 16, kAdd, Plays::Once},
    {45, 18, kAdd, Plays::Once},
    {45, 20, kAdd, Plays::Once},
};

// The groups that the giver's food goes to, each with its slots that hold something.
struct Row {
    std::vector<int> groups;

    int filled() const {
        int count = 0;
        for (const GroupPlan& group : playtest::kitchen().describe()) {
            if (std::ranges::find(groups, group.identity) == groups.end()) continue;
            count += static_cast<int>(std::ranges::count_if(group.slots, &SlotPlan::filled));
        }
        return count;
    }
    void empty() const {
        Kitchen& kitchen = playtest::kitchen();
        for (const GroupPlan& group : kitchen.describe()) {
            if (std::ranges::find(groups, group.identity) == groups.end()) continue;
            for (const SlotPlan& slot : group.slots) {
                if (slot.filled) kitchen.resetItem(*kitchen.station(slot.identity));
            }
        }
    }
};

Row rowOf(const GroupPlan& giver) {
    Row row;
    if (giver.gives) row.groups.push_back(giver.gives->onto);
    for (const Route& more : giver.alsoGives) row.groups.push_back(more.onto);
    return row;
}

// Every machine has filled what it fills by itself, so that only the giver plays from now on.
bool machinesRest() {
    return std::ranges::all_of(playtest::kitchen().describe(), [](const GroupPlan& group) {
        return group.kind != StationKind::Machine || std::ranges::none_of(group.slots, &SlotPlan::busy);
    });
}

bool idle(int identity) {
    const KitchenPlan plan = playtest::kitchen().describe();
    const SlotPlan& slot = slotOf(plan, identity);
    return !slot.busy;
}

// Taps what starts the giver: the giver itself, or the source whose food it takes.
void start(const KitchenPlan& plan, const GroupPlan& giver) {
    if (giver.startsBy == StartsBy::Tap) return tapSlot(plan, giver.identity);
    const auto source = std::ranges::find_if(plan, [&](const GroupPlan& group) {
        return group.kind == StationKind::Source && group.gives && group.gives->onto == giver.identity;
    });
    if (source == plan.end()) throw playtest::Failure("nothing feeds station " + std::to_string(giver.identity));
    tapSlot(plan, source->slots.front().identity);
}

// Brings a cooker's food as far as the tap that hands it on.
void prepare(const Filling& filling) {
    const KitchenPlan plan = playtest::kitchen().describe();
    const GroupPlan& giver = groupOf(plan, filling.giver);
    if (giver.kind != StationKind::Cooker) return;
    if (!slotOf(plan, filling.giver).ready) start(plan, giver);
    ASSERT_TRUE(playtest::waitUntil([&] { return slotOf(playtest::kitchen().describe(), filling.giver).ready; }, 30));
}

// What the player does for the giver to fill its row: a tap on a ready cooker, or whatever starts a machine that
// does not start by itself.
void act(const Filling& filling) {
    const KitchenPlan plan = playtest::kitchen().describe();
    const GroupPlan& giver = groupOf(plan, filling.giver);
    if (giver.kind == StationKind::Cooker) return tapSlot(plan, filling.giver);
    if (giver.startsBy != StartsBy::Itself) start(plan, giver);
}

class FillSound : public testing::TestWithParam<Filling> {
protected:
    playtest::Session session;
};

TEST_P(FillSound, PlaysAsItsKitchenSays) {
    const Filling& filling = GetParam();
    playtest::launch();
    playtest::openLastLevelFullyUpgraded(filling.truck);
    const Row row = rowOf(groupOf(playtest::kitchen().describe(), filling.giver));
    ASSERT_FALSE(row.groups.empty());
    // A machine that is running fills what is free when it ends; one that takes its food by a tap waits for it.
    ASSERT_TRUE(playtest::waitUntil(machinesRest, 40));
    prepare(filling);
    row.empty();
    const int before = row.filled();
    engine::audio::clearHistory();
    act(filling);
    ASSERT_TRUE(playtest::waitUntil([&] { return row.filled() > before && idle(filling.giver); }, 30));
    const int filled = row.filled() - before;
    ASSERT_GE(filled, 2) << "one action filled only " << filled;
    const auto heard = std::ranges::count(engine::audio::history(), std::string(filling.sound));
    const long expected = filling.plays == Plays::EachContainer ? filled : filling.plays == Plays::Once ? 1 : 0;
    EXPECT_EQ(heard, expected) << filled << " filled";
}

INSTANTIATE_TEST_SUITE_P(Kitchens, FillSound, testing::ValuesIn(kFillings),
                         [](const testing::TestParamInfo<Filling>& info) {
                             return "r" + std::to_string(info.param.truck) + "_" + std::to_string(info.param.giver);
                         });

}  // namespace
