// What emptying a plate sounds like, in every kitchen. A throw into the dustbin plays the dustbin's own sound once, and
// the plate's pick sound only in the kitchens whose plates pick as they are emptied, however that happens; where the
// pick belongs to the customer taking the dish, a thrown plate comes back in silence. A plate that a customer takes
// picks once, whichever way its kitchen plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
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
// Kitchen 10's plates and glasses pick neither way.
const std::set<int> kSilentKitchens{10};
// Plates that go against their kitchen: kitchen 2's bruschetta plates come back in silence, and kitchen 37's glasses
// pick as they are emptied as well as when a customer takes them.
const std::set<std::string> kSilentlyEmptied{"T2BurgerGBFoodPlate1.png"};
const std::set<std::string> kPickingAsEmptied{"T37_Glass1.png"};

// Kitchen 7's soup bowls are taken in silence; kitchen 37's glasses pick twice as a customer takes them.
const std::set<std::string> kSilentlyServed{"T2BurgerGBFoodPlate1.png", "T7_SoupPlate0.png"};
const std::set<std::string> kPickingTwiceAsServed{"T37_Glass1.png"};
constexpr const char* kCustomerTakes = "food give sparkle.mp3";

int picksOnServing(int kitchen, const std::string& plate) {
    if (kSilentKitchens.contains(kitchen) || kSilentlyServed.contains(plate)) return 0;
    return kPickingTwiceAsServed.contains(plate) ? 2 : 1;
}

int picksOnEmptying(int kitchen, const std::string& plate) {
    if (kSilentKitchens.contains(kitchen) || kSilentlyEmptied.contains(plate)) return 0;
    if (kPickingAsEmptied.contains(plate)) return 1;
    return kPickOnServe.contains(kitchen) ? 0 : 1;
}

constexpr int kFillingRounds = 12;

bool isPick(const std::string& sound) {
    return sound.starts_with("PICK ");
}

class EmptyingSounds : public testing::TestWithParam<int> {
protected:
    EmptyingSounds() {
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

TEST_P(EmptyingSounds, AThrownPlateSoundsTheDustbinAndPicksOnlyWhereItsKitchenPicksOnEmptying) {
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

TEST_P(EmptyingSounds, APlateThatACustomerTakesPicksOnceWhereItsKitchenPicks) {
    std::map<const Station*, bool> held;
    std::map<std::string, int> served;  // By picture.
    std::size_t heardBefore = 0;
    std::string fault;
    playtest::watchFrames([&] {
        const std::vector<std::string>& heard = audio::history();
        const std::vector<std::string> fresh(heard.begin() + std::min(heardBefore, heard.size()), heard.end());
        heardBefore = heard.size();
        std::vector<const Station*> emptied;
        for (const auto& group : playtest::kitchen().groups()) {
            if (group->kind() != StationKind::Container || group->describe().dishes.empty()) continue;
            for (const Station* station : group->stations()) {
                const bool holds = !station->isEmpty();
                if (held[station] && !holds) emptied.push_back(station);
                held[station] = holds;
            }
        }
        // One customer taking one plate in this frame: what else it played is that plate's.
        if (emptied.size() != 1 || std::ranges::count(fresh, std::string(kCustomerTakes)) != 1) return;
        const std::string plate = emptied.front()->pictureName();
        ++served[plate];
        const auto picks = std::ranges::count_if(fresh, isPick);
        if (fault.empty() && picks != picksOnServing(GetParam(), plate)) {
            fault = format("%s picked %d times as it was taken", plate.c_str(), static_cast<int>(picks));
        }
    });
    playtest::play("autoplay 40");
    playtest::watchFrames(nullptr);
    EXPECT_FALSE(served.empty()) << "no customer took a plate";
    EXPECT_EQ(fault, "");
    std::cout << "[ served ] r" << GetParam() << ":";
    for (const auto& [plate, times] : served) std::cout << " " << plate << " x" << times;
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(Kitchens, EmptyingSounds, testing::ValuesIn(everyKitchen()),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

}  // namespace
