// A shift's game that starts with the packs unpacked for it stands where one that unpacks them itself would stand.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/format.h"
#include "engine/io/store.h"
#include "playtest/autoplay/trial.h"
#include "playtest/driver.h"
#include "playtest/processes.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "state/level_state.h"
#include "state/packs.h"

using namespace engine;
using namespace playtest;

namespace playtest {

static void PrintTo(const ShiftId& id, std::ostream* out) {
    *out << "restaurant " << id.truck << ", level " << id.level << ", shift " << id.shift;
}

}  // namespace playtest

namespace {

// Every stored value and every file of the profile with its size, once the shift is reached.
std::vector<std::string> reached(const ShiftId& id, const HeadStart* start) {
    const Outcome outcome =
        runApart(1, [&](int) {
            Session game;
            launch();
            reachShift(id, true, start);
            for (const std::string& key : store().keys()) {
                print(key + " = " +
                      (store().holdsString(key) ? store().getString(key) : format("%.17g", store().getDouble(key))));
            }
            for (const auto& entry : std::filesystem::recursive_directory_iterator(game.settings().profile)) {
                const std::string name = entry.path().lexically_relative(game.settings().profile);
                if (entry.is_regular_file() && !name.starts_with("progress")) {
                    print(format("%s %d", name, entry.file_size()));
                }
            }
        }).front();
    EXPECT_EQ(outcome.status, 0);
    return outcome.printed;
}

class HeadStartTest : public testing::TestWithParam<ShiftId> {};

std::string nameOf(const ShiftId& id) {
    return format("r%d_%d_%d", id.truck, id.level, id.shift);
}

TEST_P(HeadStartTest, LeavesTheProgressAndTheFilesAsUnpackingDoes) {
    const ShiftId id = GetParam();
    const HeadStart start(id.truck);
    const std::vector<std::string> unpacked = reached(id, nullptr);
    const std::string archive = getDownloadFileName(id.truck);
    const std::string pack = archive.substr(0, archive.rfind(".zip"));
    ASSERT_THAT(unpacked, testing::Contains(testing::HasSubstr(pack + "/edition.receipt ")));
    EXPECT_EQ(reached(id, &start), unpacked);
}

// The event restaurant's progress comes from the restaurant that unlocks it.
INSTANTIATE_TEST_SUITE_P(Restaurants, HeadStartTest, testing::Values(ShiftId{3, 4, 2}, ShiftId{kEventTruck, 2, 1}),
                         [](const testing::TestParamInfo<ShiftId>& info) { return nameOf(info.param); });

}  // namespace
