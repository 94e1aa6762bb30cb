// What a throw into the dustbin sounds like, in every kitchen, heard by double-tapping a filled plate: the dustbin's
// own sound once, and the plate's pick sound only in the kitchens whose plates pick as they are emptied, however that
// happens. Where the pick belongs to the customer taking the dish, a thrown plate comes back in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "catalog_trucks.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/kitchen.h"

using namespace engine;

namespace {

constexpr const char* kCommonThrow = "DUSTBIN THROW_COMMON.mp3";
// Kitchens 18 and 25 keep a dustbin sound of their own.
constexpr const char* kOwnThrow = "dustbin throw.mp3";
const std::set<int> kOwnThrowKitchens{18, 25};
// Kitchens whose plates pick only as a customer takes the dish.
const std::set<int> kPickOnServe{5, 7, 16, 17, 23, 30, 33, 34, 37};
// Plates that go against their kitchen: kitchen 2's bruschetta plates and kitchen 10's apple plates come back in
// silence, and kitchen 37's glasses pick as they are emptied as well as when a customer takes them.
const std::set<std::string> kSilentlyEmptied{"T2BurgerGBFoodPlate1.png", "T10_ApplePlate0.png"};
const std::set<std::string> kPickingAsEmptied{"T37_Glass1.png"};

int picksOnEmptying(int kitchen, const std::string& plate) {
    if (kSilentlyEmptied.contains(plate)) return 0;
    if (kPickingAsEmptied.contains(plate)) return 1;
    return kPickOnServe.contains(kitchen) ? 0 : 1;
}

constexpr int kFillingRounds = 12;

bool isPick(const std::string& sound) {
    return sound.starts_with("PICK ");
}

class ThrowSounds : public testing::TestWithParam<int> {
protected:
    ThrowSounds() {
        playtest::launch();
        playtest::openLastLevelFullyUpgraded(GetParam());
    }

    // A plate that holds something and that a double tap throws away.
    Station* throwablePlate() const {
        for (const auto& group : playtest::kitchen().groups()) {
            if (group->kind() != StationKind::Container || group->describe().dishes.empty()) continue;
            for (Station* station : group->stations()) {
                if (!station->isLocked() && !station->getIsBusy() && !station->isEmpty() &&
                    group->plan(*station, true).action == TapPlan::Throw) {
                    return station;
                }
            }
        }
        return nullptr;
    }

    playtest::Session session;
};

TEST_P(ThrowSounds, AThrownPlateSoundsTheDustbinAndPicksOnlyWhereItsKitchenPicksOnEmptying) {
    Station* plate = nullptr;
    for (int round = 0; round < kFillingRounds && !plate; ++round) {
        playtest::play("work 1\nwait 1");
        plate = throwablePlate();
    }
    ASSERT_NE(plate, nullptr) << "no plate filled to throw";
    audio::clearHistory();
    // The throw itself, as a double tap gives it, so that no waiting customer takes the dish on the first tap.
    plate->group().tap(*plate, true);
    playtest::play("wait 0.5");
    const std::vector<std::string>& heard = audio::history();

    const char* dustbin = kOwnThrowKitchens.contains(GetParam()) ? kOwnThrow : kCommonThrow;
    EXPECT_EQ(std::ranges::count(heard, std::string(dustbin)), 1) << plate->pictureName();
    const auto picks = std::ranges::count_if(heard, isPick);
    EXPECT_EQ(picks, picksOnEmptying(GetParam(), plate->pictureName())) << plate->pictureName();
}

INSTANTIATE_TEST_SUITE_P(Kitchens, ThrowSounds, testing::ValuesIn(everyKitchen()),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

}  // namespace
