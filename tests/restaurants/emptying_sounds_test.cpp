// What emptying a plate sounds like, in every kitchen. A throw into the dustbin plays the dustbin's own sound once, and
// the plate's pick sound only in the kitchens whose plates pick as they are emptied, however that happens; where the
// pick belongs to the customer taking the dish, a thrown plate comes back in silence. A plate that a customer takes
// plays its own pick once, whichever way its kitchen plays it, or none where its kitchen gives it none.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "busiest_kitchen.h"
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

// The pick of each plate, cup and glass, by its picture: "PICK 3_COMMON.mp3" is 3. It plays as a customer takes
// the dish, and as the plate is thrown away too where its kitchen picks as plates are emptied.
// clang-format off
const std::map<std::string, int> kPickOf{
    // Kitchen 1.
    {"T1SWGlass1.png", 4}, {"T1SWPlate1.png", 3}, {"T1SWPlate1_2.png", 3},
    // Kitchen 2.
    {"T2BurgerFood1.png", 1}, {"T2BurgerJCGlass1.png", 2}, {"T2Burger_CakePlate1.png", 3},
    // Kitchen 3.
    {"T3CakeCFCup1.png", 4}, {"T3CakeCKPlate1.png", 2}, {"T3CakeMEPlate1.png", 3}, {"T3CakePotatoPlate1.png", 1},
    // Kitchen 4.
    {"T4Chi_CPlate1.png", 2}, {"T4Chi_CakePlate1.png", 3}, {"T4Chi_JuiceGlass1.png", 4},
    // Kitchen 5.
    {"T5_ChickenUsePlate0.png", 3}, {"T5_DrinkGlass0.png", 4}, {"T5_PuffPastryUsePlate0.png", 2},
    // Kitchen 6.
    {"T6Ice_FishPlate1.png", 1}, {"T6Ice_JCGlass1.png", 4}, {"T6Ice_JellyPlate1.png", 2}, {"T6Ice_WFPlate1.png", 2},
    // Kitchen 7.
    {"T7_JuiceGlass0.png", 4}, {"T7_OmletPlate0.png", 1}, {"T7_SousagePlate0.png", 2},
    // Kitchen 8.
    {"T8CC_CPlate1.png", 3}, {"T8CC_CokeGlass1.png", 4}, {"T8CC_ICCup1.png", 5}, {"T8CC_NPlate1.png", 1},
    // Kitchen 9.
    {"T9CL_CCPlate1.png", 1}, {"T9CL_JCGlass1.png", 4}, {"T9CL_PestiPlate1.png", 3}, {"T9CL_SoupPlate1.png", 2},
    // Kitchen 10's are silent.
    // Kitchen 11.
    {"T11_ChurrosPlate_1.png", 1}, {"T11_Drink_Plate_1.png", 5}, {"T11_BreadBowl_Plate_0.png", 2},
    // Kitchen 12.
    {"T12_Chicken_Plate1.png", 1}, {"T12_Popcorn_Bucket1.png", 5}, {"T12_Soup_Bowl1.png", 3},
    // Kitchen 13.
    {"T13_Glass1.png", 5}, {"T13_MomoPlate1.png", 1}, {"T13_NoodlePlate1.png", 2}, {"T13_SoupBowl1.png", 3},
    // Kitchen 14.
    {"T14_Punch_Glass1.png", 4}, {"T14_Roll_Plate1.png", 1}, {"T14_Soup_Plate1.png", 7}, {"T14_Spiral_Plate1.png", 2},
    // Kitchen 15.
    {"T15_Fruits_Plate1.png", 2}, {"T15_Juice_Glass1.png", 4}, {"T15_Onion_Plate1.png", 1}, {"T15_Taiyaki_Plate1.png", 3},
    // Kitchen 16.
    {"T16_BreadPlate0.png", 1}, {"T16_ConfitPlate0.png", 2}, {"T16_DrinkGlass0.png", 4}, {"T16_PiePlate0.png", 3},
    // Kitchen 17.
    {"T17_CookieBowl_1.png", 3}, {"T17_Glass_1.png", 4}, {"T17_Roll_Plate_1.png", 2}, {"T17_Sausage_Plate_1.png", 1},
    // Kitchen 18.
    {"T18_KebabPlate1.png", 1}, {"T18_KoftaPlate1.png", 2}, {"T18_MacaronPlate1.png", 2}, {"T18_TeaGlass1.png", 4},
    // Kitchen 19.
    {"T19_CrabPlate1.png", 1}, {"T19_SizzlerPlate1.png", 1},
    // Kitchen 20.
    {"T20_CutletPlate1.png", 3}, {"T20_Glass1.png", 4}, {"T20_KebabPlate1.png", 2}, {"T20_WafflePlate1.png", 3},
    // Kitchen 21.
    {"T21_DuckPlate1.png", 2}, {"T21_JuiceGlass1.png", 4}, {"T21_RicePlate1.png", 1},
    // Kitchen 22.
    {"T22_PancakePlate1.png", 2}, {"T22_PiePlate1.png", 1}, {"T22_ChurrosPlate1.png", 1},
    // Kitchen 23.
    {"T23_BreadPlate1.png", 2}, {"T23_CakePlate1.png", 3}, {"T23_Glass1.png", 4}, {"T23_PiePlate1.png", 1},
    // Kitchen 24.
    {"T24_CutletPlate1.png", 2}, {"T24_HashBrownPlate1.png", 1}, {"T24_MuffinBasket1.png", 3},
    // Kitchen 25.
    {"T25_BreadPlate1.png", 1}, {"T25_CornDogPlate1.png", 5}, {"T25_SausagePlate1.png", 3}, {"T25_SoupPlate1.png", 3},
    // Kitchen 26.
    {"T26_JuiceGlass1.png", 4}, {"T26_PastryPlate1.png", 3}, {"T26_PiePlate1.png", 2}, {"T26_SteakPlate1.png", 3}, {"T26_TacosPlate1.png", 1},
    // Kitchen 27.
    {"T27_HotDogPlate1.png", 1}, {"T27_JellyPlate1.png", 2}, {"T27_JuiceGlass1.png", 4}, {"T27_WafflePlate1.png", 2},
    // Kitchen 28.
    {"T28_KhichdiPlate1.png", 2}, {"T28_MalpuaPlate1.png", 3}, {"T28_ThandaiGlass1.png", 4}, {"T28_TheplaPlate1.png", 2},
    // Kitchen 29.
    {"KQ2T29_Bread_Plate1.png", 3}, {"KQ2T29_Coffee_Cup1.png", 4}, {"KQ2T29_Donut_Plate1.png", 2}, {"KQ2T29_Fish_Plate1.png", 5},
    // Kitchen 30.
    {"KQ2T30_AMK_Plate1.png", 3}, {"KQ2T30_CR_Plate1.png", 2}, {"KQ2T30_FrozenBlue_Glass1.png", 4}, {"KQ2T30_GS_Plate1.png", 1},
    // Kitchen 31.
    {"T31_DonutPlate1.png", 2}, {"T31_Glass1.png", 4}, {"T31_MixPlate1.png", 1},
    // Kitchen 32.
    {"T32_BallPlate1.png", 2}, {"T32_CakePlate1.png", 3}, {"T32_CoffeeGlass1.png", 4}, {"T32_CurryPlate1.png", 2}, {"T32_HalwaPlate1.png", 1},
    // Kitchen 33.
    {"T33_CoffeeCup1.png", 4}, {"T33_PastryPlate1.png", 2}, {"T33_RollPlate1.png", 3}, {"T33_TaginePlate1.png", 1},
    // Kitchen 34.
    {"T34_CakePlate1.png", 5}, {"T34_PakoraPlate1.png", 1}, {"T34_RollPlate1.png", 2}, {"T34_TeaCup1.png", 3},
    // Kitchen 35.
    {"T35_Glass1.png", 4}, {"T35_MuffinPlate1.png", 5}, {"T35_OmelettePlate1.png", 2}, {"T35_SteakPlate1.png", 3},
    // Kitchen 36.
    {"T36_ChocoBowl1.png", 2}, {"T36_Glass1.png", 4}, {"T36_MoonFillPlate1.png", 5}, {"T36_NachoPlate1.png", 3},
    // Kitchen 37.
    {"T37_BreadPlate1.png", 1}, {"T37_Glass1.png", 4}, {"T37_IcePlate1.png", 2}, {"T37_SalmonPlate1.png", 3},
    // Kitchen 38.
    {"T38_CakePlate1.png", 3}, {"T38_ComboPlate1.png", 2}, {"T38_SausagePlate1.png", 1}, {"T38_TikkiPlate1.png", 1},
    // Kitchen 39.
    {"T39_Glass1.png", 4}, {"T39_SausagePlate1.png", 3}, {"T39_SizzlerPlate1.png", 2}, {"T39_MeatEggPlate1.png", 1},
    // Kitchen 40.
    {"T40_Glass1.png", 4}, {"T40_SandwichPlate1.png", 1}, {"T40_SoupBowl1.png", 2}, {"T40_SteakPlate1.png", 3},
    // Kitchen 41.
    {"T41_ComboPlate1.png", 2}, {"T41_Glass1.png", 4}, {"T41_NoodlePlate1.png", 7},
    // Kitchen 42.
    {"T42_BunPlate1.png", 7}, {"T42_Glass1.png", 4}, {"T42_MeatPlate1.png", 1}, {"T42_SoupPlate1.png", 2},
    // Kitchen 43.
    {"T43_ComboPlate1.png", 3}, {"T43_Glass1.png", 4}, {"T43_NoodlePlate1.png", 2}, {"T43_PastryPlate1.png", 7},
    // Kitchen 44.
    {"T44_Chicken_Plate1.png", 3}, {"T44_Glass1.png", 4}, {"T44_Waffle_Plate1.png", 3},
    // Kitchen 45.
    {"T45_BakedPlate1.png", 1}, {"T45_BlueberryGlass1.png", 4}, {"T45_SandwichPlate1.png", 3}, {"T45_ShrimpPlate1.png", 2}, {"T45_StrawberryGlass1.png", 4},
    // Kitchen 46.
    {"T46_CakePlate0.png", 3}, {"T46_SoupBowl1.png", 7}, {"T46_TailPlate1.png", 1}, {"T46_PorkPlate1.png", 2},
    // The event kitchen.
    {"BUE_ET1_BurgerPlate1.png", 2}, {"BUE_ET1_CandyPlate1.png", 7}, {"BUE_ET1_DrinkGlass1.png", 4}, {"BUE_ET1_MSPlate1.png", 1},

};
// clang-format on

std::string pickSound(int pick) {
    return format("PICK %d_COMMON.mp3", pick);
}

// The picks heard as a plate is emptied other than by a customer.
std::vector<std::string> picksOnEmptying(int kitchen, const std::string& plate) {
    if (kSilentKitchens.contains(kitchen) || kSilentlyEmptied.contains(plate)) return {};
    if (kPickOnServe.contains(kitchen) && !kPickingAsEmptied.contains(plate)) return {};
    const auto pick = kPickOf.find(plate);
    return {pick == kPickOf.end() ? plate + " has no pick of its own listed" : pickSound(pick->second)};
}

// What a plate should play as it is taken, in order; "" where all is well.
std::string servingFault(int kitchen, const std::string& plate, const std::vector<std::string>& picks) {
    std::vector<std::string> expected;
    const bool silent = kSilentKitchens.contains(kitchen) || kSilentlyServed.contains(plate);
    if (const auto pick = kPickOf.find(plate); !silent && pick != kPickOf.end()) {
        expected.assign(kPickingTwiceAsServed.contains(plate) ? 2 : 1, pickSound(pick->second));
    } else if (!silent) {
        return plate + " has no pick of its own listed";
    }
    if (picks == expected) return "";
    std::string heard;
    for (const std::string& sound : picks) heard += " " + sound;
    return plate + " picked" + (heard.empty() ? " nothing" : heard) + " as it was taken";
}

constexpr int kFillingRounds = 12;

bool isPick(const std::string& sound) {
    return sound.starts_with("PICK ");
}

class EmptyingSounds : public BusiestKitchen {
protected:
    // A plate that holds something and that a double tap throws away.
    // A plate of each group that holds something and that a double tap throws away.
    std::vector<Station*> throwablePlates() const {
        std::vector<Station*> found;
        for (const auto& group : playtest::kitchen().groups()) {
            if (group->kind() != StationKind::Container || group->describe().dishes.empty()) continue;
            for (Station* station : group->stations()) {
                if (!station->isLocked() && !station->getIsBusy() && !station->isEmpty() &&
                    group->plan(*station, true).action == TapPlan::Throw) {
                    found.push_back(station);
                    break;
                }
            }
        }
        return found;
    }

    // A plate of a group not thrown yet, if one is ready to throw.
    Station* nextToThrow(const std::set<const StationGroup*>& thrown) const {
        for (Station* plate : throwablePlates()) {
            if (!thrown.contains(&plate->group())) return plate;
        }
        return nullptr;
    }
};

TEST_P(EmptyingSounds, AThrownPlateSoundsTheDustbinAndPicksOnlyWhereItsKitchenPicksOnEmptying) {
    const char* dustbin = kOwnThrowKitchens.contains(GetParam()) ? kOwnThrow : kCommonThrow;
    std::set<const StationGroup*> thrown;
    for (int round = 0; round < kFillingRounds; ++round) {
        playtest::play("work 1\nwait 1");
        // The plates are looked for again after each throw, which lets the kitchen go on for a while.
        for (Station* plate = nextToThrow(thrown); plate; plate = nextToThrow(thrown)) {
            thrown.insert(&plate->group());
            audio::clearHistory();
            // The throw itself, as a double tap gives it, so that no waiting customer takes the dish on the first tap,
            // and as a lesson throws, so that a shift that forbids the dustbin does not stop for its hint.
            playtest::kitchen().throwForLesson(*plate);
            playtest::play("wait 0.5");
            const std::vector<std::string>& heard = audio::history();
            const std::string picture = plate->pictureName();
            EXPECT_EQ(std::ranges::count(heard, std::string(dustbin)), 1) << picture;
            std::vector<std::string> picks;
            std::ranges::copy_if(heard, std::back_inserter(picks), isPick);
            EXPECT_EQ(picks, picksOnEmptying(GetParam(), picture)) << picture;
        }
    }
    EXPECT_FALSE(thrown.empty()) << "no plate filled to throw";
    std::cout << "[ thrown ] r" << GetParam() << ": " << thrown.size() << " kinds of plate\n";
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
        std::vector<std::string> picks;
        std::ranges::copy_if(fresh, std::back_inserter(picks), isPick);
        if (fault.empty()) fault = servingFault(GetParam(), plate, picks);
    });
    playtest::play("autoplay 40");
    playtest::watchFrames(nullptr);
    EXPECT_FALSE(served.empty()) << "no customer took a plate";
    EXPECT_EQ(fault, "");
    std::cout << "[ served ] r" << GetParam() << ":";
    for (const auto& [plate, times] : served) std::cout << " " << plate << " x" << times;
    std::cout << "\n";
}

// The machines and cookers of the kitchen that are at work.
std::set<const Station*> busyMachines() {
    std::set<const Station*> busy;
    for (const auto& group : playtest::kitchen().groups()) {
        if (group->kind() != StationKind::Machine && group->kind() != StationKind::Cooker) continue;
        for (const Station* station : group->stations()) {
            if (station->getIsBusy()) busy.insert(station);
        }
    }
    return busy;
}

// Emptying a plate, by a throw or by a customer taking it, calls back the machines that fill its row and no other: a
// served plate leaves the juicer alone, and a served glass starts its own machine only.
TEST_P(EmptyingSounds, AnEmptiedPlateStartsOnlyTheMachinesThatFillItsRow) {
    std::set<const StationGroup*> emptied;
    std::string fault;
    int started = 0;
    for (int round = 0; round < kFillingRounds && fault.empty(); ++round) {
        playtest::play("work 1\nwait 1");
        for (const auto& group : playtest::kitchen().groups()) {
            if (group->kind() != StationKind::Container || group->describe().dishes.empty()) continue;
            if (emptied.contains(group.get())) continue;
            const auto full = std::ranges::find_if(group->stations(), [](const Station* station) {
                return !station->isLocked() && !station->getIsBusy() && !station->isEmpty();
            });
            if (full == group->stations().end()) continue;
            Station& plate = **full;
            emptied.insert(group.get());
            const std::set<const Station*> before = busyMachines();
            if (group->plan(plate, true).action == TapPlan::Throw) {
                playtest::kitchen().throwForLesson(plate);
            } else {
                playtest::kitchen().resetItem(plate);
            }
            playtest::play("wait 0.5");
            for (const Station* machine : busyMachines()) {
                if (before.contains(machine)) continue;
                ++started;
                if (!machine->group().fills(*group) && fault.empty()) {
                    fault = plate.pictureName() + " started " + machine->pictureName() + ", which does not fill it";
                }
            }
        }
    }
    EXPECT_FALSE(emptied.empty()) << "no plate filled to empty";
    EXPECT_EQ(fault, "");
    std::cout << "[ emptied ] r" << GetParam() << ": " << emptied.size() << " kinds of plate, " << started
              << " machines started\n";
}

// The portions that pick as they are taken from their storage, by picture: kitchen 14's and 22's chocolate cups, 19's
// meat and rice, 33's kuboos and the event kitchen's chocolate bowls. Every other portion is taken without a pick, as a
// pick belongs to a plate or glass that is emptied.
const std::map<std::string, int> kPortionPicks{
    {"T14_Choco_Cup1.png", 5},   {"T19_MeatPortion.png", 1},  {"T19_RicePortion.png", 2},  {"T22_ChocolateCup1.png", 5},
    {"T33_KuboosPlace1.png", 1}, {"T33_KuboosPlace2.png", 1}, {"T33_KuboosPlace3.png", 1}, {"BUE_ET1_ChocoBowl.png", 5},
};

// A portion taken from a storage onto a plate plays its own pick where its kitchen gives it one, and none elsewhere.
TEST_P(EmptyingSounds, APortionTakenFromAStoragePicksOnlyWhereItsKitchenSays) {
    std::map<const Station*, bool> held;
    int taken = 0;
    std::string fault;
    playtest::watchFrames([&] {
        // What this frame played; the history is cleared each frame, as it keeps only so many sounds.
        const std::vector<std::string> fresh = audio::history();
        audio::clearHistory();
        std::vector<std::string> expected;
        bool portionTaken = false;
        bool plateEmptied = false;
        for (const auto& group : playtest::kitchen().groups()) {
            if (group->kind() != StationKind::Stock && group->kind() != StationKind::Container) continue;
            for (const Station* station : group->stations()) {
                const bool holds = !station->isEmpty();
                if (held[station] && !holds && group->kind() == StationKind::Container) plateEmptied = true;
                if (held[station] && !holds && group->kind() == StationKind::Stock) {
                    portionTaken = true;
                    ++taken;
                    const auto pick = kPortionPicks.find(station->pictureName());
                    if (pick != kPortionPicks.end())
                        expected.push_back(pickSound(pick->second));
                    else
                        expected.push_back("none from " + station->pictureName());
                }
                held[station] = holds;
            }
        }
        // A frame in which a plate is emptied too has picks of its own.
        if (!portionTaken || plateEmptied) return;
        std::vector<std::string> picks;
        std::ranges::copy_if(fresh, std::back_inserter(picks), isPick);
        std::erase_if(expected, [](const std::string& pick) { return pick.starts_with("none from "); });
        if (fault.empty() && picks != expected) {
            fault = "portions took with";
            for (const std::string& pick : picks) fault += " " + pick;
            fault += " where their kitchen picks";
            for (const std::string& pick : expected) fault += " " + pick;
        }
    });
    playtest::play("autoplay 40");
    playtest::watchFrames(nullptr);
    EXPECT_EQ(fault, "");
    std::cout << "[ taken ] r" << GetParam() << ": " << taken << " portions\n";
}

constexpr const char* kBell = "food progress finish bell.mp3";
// Kitchens whose glasses, cups or bowls keep timers of their own, each ringing as it is full, where the machine that
// fills them keeps none.
const std::set<int> kTimedGlasses{5, 8, 10, 16, 29, 40, 46};
// Kitchens 42 and 43 fill their glasses in silence.
const std::set<int> kQuietFills{42, 43};

// A row of glasses that its machine fills by itself, emptied whole, is filled again, and each machine that runs for it
// rings its bar's bell once as it is done; a glass rings no bell of its own but where it keeps a timer.
TEST_P(EmptyingSounds, AMachineThatRefillsItsRowRingsOnceARun) {
    Kitchen& kitchen = playtest::kitchen();
    int runs = 0;
    for (const auto& machines : kitchen.groups()) {
        const GroupPlan plan = machines->describe();
        if (plan.kind != StationKind::Machine || plan.startsBy != StartsBy::Itself || !plan.gives) continue;
        const Station* first = kitchen.station(plan.gives->onto);
        if (!first || first->group().kind() != StationKind::Container) continue;
        const StationGroup& row = first->group();
        const auto filled = [&row] {
            return std::ranges::count_if(row.stations(), [](const Station* glass) { return !glass->isEmpty(); });
        };
        ASSERT_TRUE(playtest::waitUntil([&] { return busyMachines().empty() && filled() > 0; }, 40)) << plan.identity;
        audio::clearHistory();
        for (Station* glass : row.stations()) {
            if (!glass->isEmpty()) kitchen.resetItem(*glass);
        }
        const std::set<const Station*> running = busyMachines();
        ASSERT_FALSE(running.empty()) << "machine " << plan.identity << " did not start";
        ASSERT_TRUE(playtest::waitUntil([] { return busyMachines().empty(); }, 40))
            << plan.identity << " never finished";
        playtest::play("wait 0.1");
        const auto expected = kQuietFills.contains(GetParam())     ? 0
                              : kTimedGlasses.contains(GetParam()) ? filled()
                                                                   : static_cast<long>(running.size());
        EXPECT_EQ(std::ranges::count(audio::history(), std::string(kBell)), expected)
            << "machine " << plan.identity << " filled " << filled();
        ++runs;
    }
    std::cout << "[ refilled ] r" << GetParam() << ": " << runs << " rows\n";
}

INSTANTIATE_TEST_SUITE_P(Kitchens, EmptyingSounds, testing::ValuesIn(everyKitchen()),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

}  // namespace
