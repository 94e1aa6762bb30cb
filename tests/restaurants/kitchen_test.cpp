// The kit's rules, mostly on small kitchens made of restaurant 1's items.
#include "restaurants/kit/kitchen.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "level/hint/hint_spotlight.h"
#include "level/pa_top_panel.h"
#include "level/referee/cust_popup.h"
#include "level/referee/seats.h"
#include "level/screens/chosen_boosters.h"
#include "level/walkthrough.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/groups/gauge_group.h"
#include "restaurants/r01/t1_cfg.h"
#include "state/dispatch.h"
#include "state/hint_gate.h"
#include "state/progress.h"
#include "state/wallet.h"
#include "widgets/screen.h"

using namespace engine;
using namespace r01;
using playtest::play;
using testing::ElementsAre;

namespace {

enum Identity : int {
    kPlates = 10,
    kCookers = 20,
    kStock = 30,
    kTray = 40,
    kOtherTray,
    kMachine,
    kSecondCookers = 50,
    kRaise = 60,
    kLower,
    kHolding = 70,
};
enum Layer : int { kBase = 1, kOther, kTopping };

// At their first level the fryer takes 5 s, burns in 20 s and has two slots; the mixer takes 5 s.
const Look kLook{"T1SWTP2_1.png"};
const Dishes kDishes{{kSweetCake, {kBase}}, {kChocoCake, {kBase, kTopping}}, {kKiwiCake, {kOther}}};

// Each group has a column of its own.
std::vector<Slot> column(int x) {
    return {{.at = {x, 60}}, {.at = {x, 200}}};
}

class TestKitchen : public Kitchen {
public:
    using Kitchen::add;
    using Setup = std::function<void(TestKitchen&)>;

    explicit TestKitchen(Setup setup, KitchenStyle style = {})
        : Kitchen(withTaps(std::move(style))), setup_(std::move(setup)) {}

    StationGroup& addPlates(Delivery gives = {}) {
        return add(Containers{
            .firstIdentity = kPlates, .slots = column(100), .look = kLook, .dishes = kDishes, .gives = gives});
    }
    void addTray(Delivery gives) { add(Source{.identity = kTray, .slot = {{700, 60}}, .look = kLook, .gives = gives}); }

private:
    static KitchenStyle withTaps(KitchenStyle style) {
        style.truck = 1;
        style.tapOrder = {kPlates, kCookers, kStock, kTray, kOtherTray, kMachine, kSecondCookers, kRaise, kHolding};
        return style;
    }
    void setupPlayArea() override { setup_(*this); }

    Setup setup_;
};

// Gives the shift as it stands this special goal, in place of the one it has.
void setSpecialGoal(int kind) {
    std::vector<int> types = LevelGoalType;
    if (std::ssize(types) > kSpecialGoal) {
        types[kSpecialGoal] = kind;
    } else {
        types.push_back(kind);
    }
    setLevelGoals(std::move(types), LevelGoalValue);
}

class KitchenTest : public testing::Test {
protected:
    KitchenTest() { play("launch\n kitchen 1 4 1"); }

    static void open(const TestKitchen::Setup& setup, const KitchenStyle& style = {}) {
        build(setup, style);
        playtest::waitForCustomers();
    }

    // Up to its opening, before play starts.
    static void build(const TestKitchen::Setup& setup, const KitchenStyle& style = {}, double seconds = 0.1) {
        director().replaceScene([setup, style] { return make<TestKitchen>(setup, style); });
        playtest::wait(seconds);
    }

    // Two pans that fill the plates.
    static void openFryer() {
        open([](TestKitchen& kitchen) {
            auto& plates = kitchen.addPlates();
            kitchen.addTray({kitchen.add(Cookers{.firstIdentity = kCookers,
                                                 .item = kFryer,
                                                 .slots = column(300),
                                                 .look = kLook,
                                                 .gives = {plates, kBase}})});
        });
    }

    static SlotPlan slot(int identity) {
        for (const GroupPlan& group : playtest::kitchen().describe()) {
            for (const SlotPlan& each : group.slots) {
                if (each.identity == identity) return each;
            }
        }
        return {};
    }

    static PATopPanel::Stage stage() { return playtest::kitchen().referee().stage(); }

    static GroupPlan group(int identity) {
        for (const GroupPlan& each : playtest::kitchen().describe()) {
            if (each.identity == identity) return each;
        }
        return {};
    }

    playtest::Session session;
};

TEST_F(KitchenTest, NoBurningSwitchedOnInMidCookSavesTheFood) {
    openFryer();
    play("use 40\n wait 2");
    chooseBooster(kBoosterNoBurn);
    play("wait 4");
    EXPECT_FALSE(slot(kCookers).burnsIn);
    play("wait 22\n expect station 20 = ready");
}

TEST_F(KitchenTest, InstantCookReadiesWhatIsStartedWhileItIsOn) {
    openFryer();
    play("use 40");
    chooseBooster(kBoosterInstantCook);
    play("use 40\n wait 1\n expect station 20 = busy\n expect station 21 = ready");
}

TEST_F(KitchenTest, CustomersWhoCameDuringTheFirstBurnHintLosePatienceAfterIt) {
    // The shake frees a seat, and the donut burns while the next customer is walking in.
    play("set IsBurnHintFirstTime false\n use 8\n wait 19.5\n use 5\n until station 9 = burnt 6\n wait 6");
    const auto waiting = playtest::kitchen().referee().seats().waiting();
    ASSERT_FALSE(waiting.empty());
    const Patience& latest = waiting.back()->patience();
    ASSERT_EQ(latest.percent(), Patience::kFull);
    play("discard 9\n wait 2");
    EXPECT_LT(latest.percent(), Patience::kFull);
}

TEST_F(KitchenTest, ADoubleTapIsQuickAndClose) {
    openFryer();
    play("use 40\n wait 5\n use 20");
    const auto twoTaps = [](double pause, float apart) {
        playtest::tap({70, 60}, pause);
        playtest::tap({70 + apart, 60});
        return slot(kPlates).layers.empty();
    };
    // Nobody has ordered a plain donut yet, so no single tap empties the plate.
    EXPECT_FALSE(twoTaps(0.5, 0));
    EXPECT_FALSE(twoTaps(0.1, 60));
    EXPECT_TRUE(twoTaps(0.3, 40));
}

TEST_F(KitchenTest, EachSpecialGoalBreaksOnItsOwnMishapOnly) {
    setSpecialGoal(kGoalNoDustbin);
    openFryer();
    play("use 40\n wait 26\n expect station 20 = burnt");
    EXPECT_EQ(stage(), PATopPanel::Stage::Running);
    play("discard 20");
    EXPECT_EQ(stage(), PATopPanel::Stage::GoalBroken);

    setSpecialGoal(kGoalNoBurn);
    openFryer();
    play("use 40 40\n wait 5\n use 20\n discard 10\n expect station 10 = empty");
    EXPECT_EQ(stage(), PATopPanel::Stage::Running);
    play("wait 20");
    EXPECT_EQ(stage(), PATopPanel::Stage::GoalBroken);
}

TEST_F(KitchenTest, APlateGoesIntoTheOvenAndIsServedFromThere) {
    open([](TestKitchen& kitchen) {
        auto& oven = kitchen.add(
            Cookers{.firstIdentity = kCookers, .item = kFryer, .slots = column(300), .look = kLook, .dishes = kDishes});
        auto& plates = kitchen.addPlates({.onto = oven, .carries = true});
        kitchen.addTray({plates, kBase});
        kitchen.add(Topping{.identity = kOtherTray, .slot = {{900, 60}}, .look = kLook, .gives = {plates, kTopping}});
    });
    play("use 41\n expect station 10 = empty");
    play("use 40 41 10 40 10\n expect station 10 = empty\n expect station 20 = busy");
    play("wait 6\n expect station 20 = 503\n expect station 21 = 502");
    play("use 20\n expect station 20 = empty\n discard 21\n expect station 21 = empty");
}

// A sauce that goes on either base, and on nothing else.
TEST_F(KitchenTest, AToppingThatNeedsAnyOfSeveralLayersTakesEitherButNotAnEmptyPlate) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.add(Containers{.firstIdentity = kPlates,
                                              .slots = column(100),
                                              .look = kLook,
                                              .dishes = {{kSweetCake, {kBase}},
                                                         {kChocoCake, {kBase, kTopping}},
                                                         {kKiwiCake, {kOther}},
                                                         {kPearlsCake, {kOther, kTopping}}}});
        kitchen.addTray({plates, kBase});
        kitchen.add(Source{.identity = kOtherTray, .slot = {{900, 60}}, .look = kLook, .gives = {plates, kOther}});
        kitchen.add(Topping{.identity = kMachine,
                            .slot = {{900, 200}},
                            .look = kLook,
                            .gives = {.onto = plates, .layer = kTopping, .needsAnyOf = {kBase, kOther}}});
    });
    const auto sauce = [] {
        for (const GroupPlan& group : playtest::kitchen().describe()) {
            if (group.identity == kMachine) return group;
        }
        return GroupPlan{};
    };
    ASSERT_TRUE(sauce().gives);
    EXPECT_THAT(sauce().gives->needsAnyOf, ElementsAre(kBase, kOther));
    EXPECT_EQ(sauce().gives->fit, Fit::Filled);
    EXPECT_EQ(sauce().slots.front().tap.action, TapPlan::Nothing);
    play("use 42\n expect station 10 = empty");
    play("use 41 42\n expect station 10 = 504");
    play("use 40 42\n expect station 11 = 503");
    play("use 42\n expect station 10 = 504\n expect station 11 = 503");
}

// The jam maker's level is how many pies one tap spreads, in plate order.
TEST_F(KitchenTest, ACookerCanFillAPlateForEachOfItsUpgradeLevels) {
    for (int level : {1, 2}) {
        setItemLevel(1, kFryer, level);
        CMNUpdateItemLevel();
        open([](TestKitchen& kitchen) {
            auto& plates = kitchen.add(Containers{.firstIdentity = kPlates,
                                                  .slots = {{.at = {100, 60}}, {.at = {100, 200}}, {.at = {100, 340}}},
                                                  .look = kLook,
                                                  .dishes = kDishes});
            kitchen.addTray({plates, kBase});
            kitchen.add(Cookers{.firstIdentity = kCookers,
                                .item = kFryer,
                                .slots = column(300),
                                .look = kLook,
                                .startsBy = StartsBy::Tap,
                                .portionPerLevel = true,
                                .gives = {plates, kTopping, {kBase}}});
        });
        EXPECT_EQ(slot(kCookers).tap.action, TapPlan::Start);
        play("use 20 40 40 40\n wait 5\n expect station 20 = ready");
        EXPECT_EQ(slot(kCookers).tap.targets.size(), static_cast<std::size_t>(level));
        play("use 20\n expect station 20 = empty\n expect station 10 = 503\n expect station 12 = 502");
        play(level == 1 ? "expect station 11 = 502" : "expect station 11 = 503");
    }
}

// One oven, started by either box, bakes for the plates of the box that started it.
TEST_F(KitchenTest, AMachineWithoutARouteOfItsOwnFollowsTheSourceThatStartedIt) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        auto& others = kitchen.add(
            Containers{.firstIdentity = kSecondCookers, .slots = column(1050), .look = kLook, .dishes = kDishes});
        auto& oven = kitchen.add(Machine{
            .identity = kMachine, .item = kMixer, .slot = {{900, 200}}, .look = kLook, .startsBy = StartsBy::Food});
        kitchen.add(
            Source{.identity = kTray, .slot = {{700, 60}}, .look = kLook, .gives = {oven}, .then = {plates, kBase}});
        kitchen.add(Source{
            .identity = kOtherTray, .slot = {{900, 60}}, .look = kLook, .gives = {oven}, .then = {others, kOther}});
    });
    EXPECT_FALSE(slot(kMachine).gives);
    play("use 40\n expect station 42 = busy");
    ASSERT_TRUE(slot(kMachine).gives);
    EXPECT_EQ(slot(kMachine).gives->onto, kPlates);
    play("use 41\n wait 5\n expect station 42 = empty");
    play("expect station 10 = 502\n expect station 11 = 502\n expect station 50 = empty");
    play("use 41\n wait 5\n expect station 50 = 505\n expect station 51 = 505\n expect station 10 = 502");
    // Food that finds no plate is lost, and the oven is free again.
    play("use 40\n wait 5\n expect station 42 = empty\n expect station 10 = 502");
}

// Cake layers stack up to three, each with parts of its own, and the beater creams every layer of one cake at once.
TEST_F(KitchenTest, LayersStackAndAMixerSpendsOnePortionOnEveryLayer) {
    open([](TestKitchen& kitchen) {
        const Look stacked{.picture = kLook.picture,
                           .parts = {{kLook.picture, {.tag = kBase}}, {kLook.picture, {.tag = kBase + 1}}}};
        auto& plates = kitchen.add(Containers{.firstIdentity = kPlates,
                                              .slots = column(100),
                                              .look = stacked,
                                              .dishes = {{kSweetCake, {kBase}},
                                                         {kChocoCake, {kBase, kBase}},
                                                         {kPearlsCake, {kBase, kBase, kBase}},
                                                         {kKiwiCake, {kBase, kBase, kTopping, kTopping}}}});
        kitchen.addTray({.onto = plates, .layer = kBase, .excludes = {kTopping}, .fit = Fit::Any, .upTo = 3});
        kitchen.add(Mixer{.identity = kMachine,
                          .item = kMixer,
                          .slot = {{900, 200}},
                          .look = kLook,
                          .gives = {.onto = plates, .layer = kTopping, .needs = {kBase}, .perLayer = kBase}});
    });
    const auto shows = [](int tag) { return playtest::kitchen().station(kPlates)->part(tag).isVisible(); };
    play("use 40\n expect station 10 = 502");
    EXPECT_TRUE(shows(kBase));
    EXPECT_FALSE(shows(kBase + 1));
    play("use 40 40\n expect station 10 = 504\n use 40\n expect station 11 = 502\n discard 10");
    EXPECT_FALSE(shows(kBase));
    play("wait 1\n use 40 40\n expect station 10 = 503");
    EXPECT_TRUE(shows(kBase + 1));

    EXPECT_EQ(slot(kMachine).tap.action, TapPlan::Start);
    play("use 42\n expect station 42 = busy\n wait 5");
    EXPECT_EQ(slot(kMachine).tap.action, TapPlan::Give);
    play("use 42\n expect station 10 = 505\n expect station 11 = 502");
    // The creamed cake takes no more layers, and the one portion of the beater's first level is spent.
    play("use 40\n expect station 10 = 505");
    EXPECT_EQ(slot(kMachine).tap.action, TapPlan::Start);
}

// A mixer whose batch is its own gives that many portions at every level, not its item's capacity.
TEST_F(KitchenTest, AMixerCanMixABatchOfItsOwnSize) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        kitchen.addTray({plates, kBase});
        kitchen.add(Mixer{.identity = kMachine,
                          .item = kMixer,
                          .slot = {{900, 200}},
                          .look = kLook,
                          .batch = 3,
                          .gives = {.onto = plates, .layer = kTopping, .needs = {kBase}}});
    });
    const std::string choco = std::to_string(kChocoCake);
    play("use 42\n wait 5\n use 40 40 42 42\n expect station 10 = " + choco + "\n expect station 11 = " + choco);
    play("discard 10\n wait 1\n use 40 42\n expect station 10 = " + choco);
    EXPECT_EQ(slot(kMachine).tap.action, TapPlan::Start);
}

TEST_F(KitchenTest, ASharedCookerSendsEachFoodItsOwnWay) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        auto& pans = kitchen.add(Cookers{
            .firstIdentity = kCookers, .item = kFryer, .slots = column(300), .look = kLook, .gives = {plates, kBase}});
        kitchen.addTray({pans});
        kitchen.add(Source{
            .identity = kOtherTray, .slot = {{900, 60}}, .look = kLook, .gives = {pans}, .then = {plates, kOther}});
    });
    play("use 41\n wait 5\n use 20 40\n wait 5\n use 20\n expect station 10 = 505\n expect station 11 = 502");
}

// Each food has its own burnt look in a shared pan; the one that shows is what flies, as one piece.
TEST_F(KitchenTest, ASharedCookerThrowsAwayTheBurntFoodThatShows) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        const auto dress = [](Station& pan) {
            for (const char* food : {"Base", "Other"}) pan.addPart("T1SWTP2_1.png", {.tag = kTagBurnt, .name = food});
        };
        auto& pans = kitchen.add(Cookers{
            .firstIdentity = kCookers,
            .item = kFryer,
            .slots = column(300),
            .look = {.picture = "T1SWTP2_1.png", .dress = dress},
            .gives = {plates, kBase},
            .onBurning = [](Station& pan, float) { pan.part(pan.holds(kOther) ? "Other" : "Base").restart(); }});
        kitchen.addTray({pans});
        kitchen.add(Source{.identity = kOtherTray,
                           .slot = {{900, 60}},
                           .look = kLook,
                           .gives = {pans, kOther},
                           .then = {plates, kOther}});
    });
    play("use 41\n wait 26\n expect station 20 = burnt");
    Station& pan = *playtest::kitchen().station(kCookers);
    pan.group().tap(pan, true);
    playtest::wait(0.1);
    EXPECT_TRUE(pan.part("Other").isVisible());
    EXPECT_TRUE(pan.part("Other").isActing());
    EXPECT_FALSE(pan.part("Base").isVisible());
    play("wait 0.2\n expect station 20 = empty");
}

TEST_F(KitchenTest, ATwoStageCookerWaitsForItsSecondFoodWithoutBurning) {
    open([](TestKitchen& kitchen) {
        auto& pans = kitchen.add(Cookers{.firstIdentity = kCookers,
                                         .item = kFryer,
                                         .slots = column(300),
                                         .look = kLook,
                                         .secondStage = kTopping,
                                         .gives = {kitchen.addPlates(), kBase}});
        kitchen.addTray({pans});
        kitchen.add(Topping{.identity = kOtherTray, .slot = {{900, 60}}, .look = kLook, .gives = {pans, kTopping}});
    });
    play("use 40 41\n wait 26\n use 20\n expect station 20 = unfinished");
    play("use 41\n expect station 20 = busy\n wait 5");
    EXPECT_TRUE(slot(kCookers).burnsIn);
    play("use 20\n expect station 10 = 502");
}

// A press takes its own time at every level of the fryer item, half of it in a tutorial, and holds its one bun until
// the cooker after it is free.
TEST_F(KitchenTest, ACookerOfAFixedTimeHoldsItsFoodUntilTheNextCookerIsFree) {
    open([](TestKitchen& kitchen) {
        auto& ovens = kitchen.add(Cookers{.firstIdentity = kSecondCookers,
                                          .item = kFryer,
                                          .slots = {{.at = {1050, 60}}},
                                          .look = kLook,
                                          .gives = {kitchen.addPlates(), kBase}});
        kitchen.addTray({kitchen.add(Cookers{.firstIdentity = kCookers,
                                             .capacityOf = kFryer,
                                             .slots = {{.at = {300, 60}}},
                                             .look = kLook,
                                             .hintTime = kHintHalfTime,
                                             .seconds = 1.5f,
                                             .burns = false,
                                             .gives = {ovens}})});
    });
    const auto pressSeconds = [] {
        for (const GroupPlan& each : playtest::kitchen().describe()) {
            if (each.identity == kCookers) return each.cookSeconds;
        }
        return -1.f;
    };
    EXPECT_FLOAT_EQ(pressSeconds(), 1.5f);
    // The fryer takes 5 s; a tap runs the game for 0.5 s.
    play("use 40\n expect station 20 = busy\n wait 1\n expect station 20 = ready");
    EXPECT_FALSE(slot(kCookers).burnsIn);
    play("use 20\n expect station 50 = busy\n use 40\n wait 1.5\n use 20\n expect station 20 = ready");
    play("wait 4\n use 50\n use 20\n expect station 20 = empty\n expect station 50 = busy");
    closeHintGate(kSweetCake);
    EXPECT_FLOAT_EQ(pressSeconds(), 0.75f);
    chooseBooster(kBoosterInstantCook);
    EXPECT_FLOAT_EQ(pressSeconds(), 0.1f);
}

TEST_F(KitchenTest, StockIsFilledInABatchAndSpentOnlyWhenAPlateTakesIt) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        auto& stock = kitchen.add(Stock{.firstIdentity = kStock, .slots = column(500), .look = kLook});
        kitchen.addTray({plates, kBase});
        kitchen.add(
            Machine{.identity = kMachine, .item = kMixer, .slot = {{900, 200}}, .look = kLook, .gives = {stock}});
        kitchen.add(Topping{
            .identity = kOtherTray, .slot = {{900, 60}}, .look = kLook, .gives = {plates, kTopping}, .spends = stock});
    });
    play("use 40 41\n expect station 10 = 502");
    play("use 42\n wait 5\n use 42\n expect station 42 = empty");
    play("use 41 41\n expect station 10 = 503\n expect station 30 = empty\n expect station 31 = ready");
}

TEST_F(KitchenTest, AStoreCanHoldOnePortionForEachUpgradeLevelOfAnItem) {
    // The fryer is at its first level, at which it has two slots.
    open([](TestKitchen& kitchen) {
        kitchen.add(Stock{.firstIdentity = kStock,
                          .levelOf = kFryer,
                          .slots = {{.at = {500, 60}}, {.at = {500, 200}}, {.at = {500, 340}}},
                          .look = kLook});
    });
    play("expect station 30 = empty\n expect station 31 = locked\n expect station 32 = locked");
}

TEST_F(KitchenTest, ABoxStartsAMachineWhosePortionGivesItselfThroughTwoCookers) {
    open([](TestKitchen& kitchen) {
        auto& fryers =
            kitchen.add(Cookers{.firstIdentity = kSecondCookers, .item = kFryer, .slots = column(1050), .look = kLook});
        auto& pots = kitchen.add(
            Cookers{.firstIdentity = kCookers, .item = kFryer, .slots = column(300), .look = kLook, .gives = {fryers}});
        auto& stock = kitchen.add(Stock{.firstIdentity = kStock, .slots = column(500), .look = kLook, .gives = {pots}});
        kitchen.addTray({kitchen.add(Machine{.identity = kMachine,
                                             .item = kMixer,
                                             .slot = {{900, 200}},
                                             .look = kLook,
                                             .startsBy = StartsBy::Food,
                                             .gives = {.onto = stock, .slot = 1}})});
    });
    play("use 42\n expect station 42 = empty");
    play("use 40\n wait 5\n expect station 30 = empty\n expect station 31 = ready");
    play("use 31\n expect station 31 = empty\n wait 5\n use 20\n expect station 50 = busy");
}

TEST_F(KitchenTest, EachGlassCanFillOnItsOwnTimer) {
    open([](TestKitchen& kitchen) {
        kitchen.add(Machine{.identity = kMachine,
                            .item = kMixer,
                            .slot = {{900, 200}},
                            .look = kLook,
                            .startsBy = StartsBy::Itself,
                            .timerPerSlot = true,
                            .gives = {kitchen.addPlates(), kOther}});
    });
    play("wait 5.5\n discard 10\n wait 2\n discard 11\n expect station 10 = busy");
    play("wait 2.5\n expect station 10 = 505\n expect station 11 = busy\n expect station 42 = busy");
    play("wait 3\n expect station 11 = 505\n expect station 42 = empty");
}

// A tap makes a station bounce, but for one that moves by itself when tapped and goes without.
TEST_F(KitchenTest, AGroupCanGoWithoutTheBounceOfATap) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        kitchen.addTray({plates, kBase});
        kitchen.add(Source{.identity = kOtherTray,
                           .slot = {{700, 200}},
                           .look = {.picture = kLook.picture, .tapEffect = false},
                           .gives = {plates, kBase}});
    });
    for (const auto& [tray, bounces] : {std::pair{kTray, true}, {kOtherTray, false}}) {
        Station& station = *playtest::kitchen().station(tray);
        playtest::tap(station.worldCenter(), 0.05);
        EXPECT_EQ(station.isActing(), bounces) << tray;
    }
    // Both gave their food all the same.
    play("expect station 10 = 502\n expect station 11 = 502");
}

// A station with a tap answer of its own gives it on every tap in place of the bounce, and the tap still acts.
TEST_F(KitchenTest, AStationsOwnTapAnswerTakesThePlaceOfTheBounce) {
    int answers = 0;
    open([&answers](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        kitchen.add(Source{.identity = kOtherTray,
                           .slot = {{700, 200}},
                           .look = {.picture = kLook.picture,
                                    .onTap =
                                        [&answers](Station& tray) {
                                            ++answers;
                                            anim::squash(tray, {{0.8f, 1.2f}});
                                        }},
                           .gives = {plates, kBase}});
    });
    Station& station = *playtest::kitchen().station(kOtherTray);
    for (int tap = 1; tap <= 2; ++tap) {
        playtest::tap(station.worldCenter(), 0);
        float widest = 0;
        for (int frame = 0; frame < 20; ++frame) {
            playtest::wait(1.0 / 60);
            widest = std::max(widest, station.scaleX());
        }
        EXPECT_EQ(answers, tap);
        EXPECT_NEAR(widest, 1, 0.001f) << "it bounced";
    }
    play("expect station 10 = 502");
}

TEST_F(KitchenTest, ABatchNamesTheContainersItWillFillAsItStarts) {
    static std::vector<int> filling;
    static float seconds = 0;
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        kitchen.addTray({plates, kBase});
        kitchen.add(Machine{.identity = kMachine,
                            .item = kMixer,
                            .slot = {{900, 200}},
                            .look = kLook,
                            .gives = {plates, kOther},
                            .onFilling = [](Station&, const std::vector<Station*>& into, float length) {
                                for (const Station* plate : into) filling.push_back(plate->getIdentity());
                                seconds = length;
                            }});
    });
    play("use 40 42");
    EXPECT_THAT(filling, ElementsAre(11));
    EXPECT_EQ(seconds, 5);
    play("wait 5\n expect station 11 = 505");
}

TEST_F(KitchenTest, OneTapCanStartEveryPanAndTheDescriptionForetellsIt) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        auto& pans = kitchen.add(Cookers{.firstIdentity = kCookers,
                                         .item = kFryer,
                                         .slots = column(300),
                                         .look = kLook,
                                         .startsBy = StartsBy::Tap,
                                         .gives = {plates, kBase}});
        kitchen.addTray({.onto = pans, .toAll = true});
    });
    EXPECT_THAT(slot(kTray).tap.targets, ElementsAre(20, 21));
    play("use 40\n wait 1");
    EXPECT_EQ(slot(kTray).tap.action, TapPlan::Nothing);
    EXPECT_NEAR(slot(21).secondsLeft, 3.5, 0.1);
    play("wait 4.5");
    EXPECT_NEAR(slot(21).burnsIn.value_or(0), 19, 0.1);
    play("use 21 21\n expect station 10 = 502\n expect station 21 = busy");
}

// The rim, back and fill of the bar that runs while `cooker` is burning.
std::vector<std::string> burnBarPictures(int cooker) {
    CookTimer& timer = playtest::kitchen().station(cooker)->timer();
    std::vector<std::string> pictures{timer.pictureName()};
    timer.walk([&](Node& node) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite != &timer) {
            pictures.push_back(sprite->pictureName());
        }
    });
    return pictures;
}

TEST_F(KitchenTest, TheBurningBarCanKeepTheRimOfTheCookingBar) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        kitchen.add(Cookers{.firstIdentity = kCookers,
                            .item = kFryer,
                            .slots = column(300),
                            .look = kLook,
                            .startsBy = StartsBy::Tap,
                            .gives = {plates, kBase}});
        kitchen.add(Cookers{.firstIdentity = kSecondCookers,
                            .item = kFryer,
                            .slots = column(1050),
                            .look = kLook,
                            .startsBy = StartsBy::Tap,
                            .burnBar = kCookingRim,
                            .gives = {plates, kOther}});
    });
    play("use 20 50\n wait 5.5");
    EXPECT_THAT(burnBarPictures(20), testing::IsSupersetOf({"CommonProgressBack2.png", "CommonProgressTop2.png",
                                                            "CommonProgressFillNew2.png"}));
    EXPECT_THAT(burnBarPictures(50), testing::IsSupersetOf({"CommonProgressBack2.png", "CommonProgressTop1.png",
                                                            "CommonProgressFillNew2.png"}));
}

TEST_F(KitchenTest, BarsCanStayOutOfSightWhileAHintRuns) {
    const auto barScale = [](int identity) { return playtest::kitchen().station(identity)->runningTimer()->scale(); };
    for (bool hidden : {false, true}) {
        open(
            [](TestKitchen& kitchen) {
                auto& plates = kitchen.addPlates();
                kitchen.addTray({kitchen.add(Cookers{
                    .firstIdentity = kCookers,
                    .item = kFryer,
                    .slots = {{.at = {300, 60}, .bar = Vec2{300, 120}}, {.at = {300, 200}, .bar = Vec2{300, 260}}},
                    .look = kLook,
                    .gives = {plates, kBase}})});
            },
            {.barsHiddenDuringHint = hidden});
        closeHintGate(kSweetCake);
        setHintIdentity(kTray);
        play("use 40");
        EXPECT_EQ(barScale(kCookers) == 0, hidden) << hidden;
        openHintGate();
        play("use 40\n expect station 21 = busy");
        EXPECT_GT(barScale(kCookers + 1), 0) << hidden;
    }
}

TEST_F(KitchenTest, DuringAHintEachGroupTakesItsOwnTimeAndInstantCookingWins) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        auto& pans = kitchen.add(Cookers{
            .firstIdentity = kCookers, .item = kFryer, .slots = column(300), .look = kLook, .gives = {plates, kBase}});
        auto& halved = kitchen.add(Cookers{.firstIdentity = kSecondCookers,
                                           .item = kFryer,
                                           .slots = column(1050),
                                           .look = kLook,
                                           .hintTime = kHintHalfTime,
                                           .gives = {plates, kOther}});
        kitchen.addTray({pans});
        kitchen.add(Source{.identity = kOtherTray, .slot = {{900, 60}}, .look = kLook, .gives = {halved}});
        kitchen.add(Machine{.identity = kMachine,
                            .item = kMixer,
                            .slot = {{900, 200}},
                            .look = kLook,
                            .hintTime = {.seconds = 2},
                            .gives = {plates, kTopping}});
    });
    const auto cookSeconds = [](int group) {
        for (const GroupPlan& each : playtest::kitchen().describe()) {
            if (each.identity == group) return each.cookSeconds;
        }
        return -1.f;
    };
    // The fryer takes 5 s and the mixer 5 s.
    closeHintGate(kSweetCake);
    EXPECT_FLOAT_EQ(cookSeconds(kCookers), 1);
    EXPECT_FLOAT_EQ(cookSeconds(kSecondCookers), 2.5f);
    EXPECT_FLOAT_EQ(cookSeconds(kMachine), 2);
    setHintIdentity(kOtherTray);
    // A tap runs the game for 0.5 s.
    play("use 41");
    EXPECT_NEAR(slot(kSecondCookers).secondsLeft, 2, 0.05);
    EXPECT_FALSE(slot(kSecondCookers).burnsIn);

    chooseBooster(kBoosterInstantCook);
    for (int group : {kCookers, kSecondCookers, kMachine}) EXPECT_FLOAT_EQ(cookSeconds(group), 0.1f);
    openHintGate();
    EXPECT_FLOAT_EQ(cookSeconds(kSecondCookers), 0.1f);
}

TEST_F(KitchenTest, ASelfRunningMachineStartsItsDelayAfterSetUpOrElseWithPlay) {
    const auto setup = [](TestKitchen& kitchen) {
        kitchen.add(Machine{.identity = kMachine,
                            .item = kMixer,
                            .slot = {{900, 200}},
                            .look = kLook,
                            .startsBy = StartsBy::Itself,
                            .gives = {kitchen.addPlates(), kOther}});
    };
    // The opening holds the kitchen from 0.2 s on, while the target card shows.
    build(setup, {.machinesStartAfter = 0.1f}, 0.05);
    play("expect station 42 = empty\n wait 0.1\n expect station 42 = busy");
    EXPECT_EQ(stage(), PATopPanel::Stage::Opening);

    build(setup, {}, 1);
    play("expect station 42 = empty");
    ASSERT_EQ(stage(), PATopPanel::Stage::Opening);
    playtest::waitForCustomers();
    play("expect station 42 = busy");
}

TEST_F(KitchenTest, FoodOfSeveralPiecesIsOneThrowWithOneResetAndOneReport) {
    setSpecialGoal(kGoalNoDustbin);
    static int resets = 0;
    open([](TestKitchen& kitchen) {
        kitchen.add(Cookers{.firstIdentity = kCookers,
                            .item = kFryer,
                            .slots = column(300),
                            .look = {.picture = "T1SWTP2_1.png",
                                     .parts = {{"T1SWTP2_%d.png", 2, 4, {.tag = kTagBurnt, .hidden = true}}}},
                            .startsBy = StartsBy::Tap,
                            .gives = {kitchen.addPlates(), kBase},
                            .onReset = [](Station&) { ++resets; }});
    });
    play("use 20\n wait 26\n expect station 20 = burnt");
    Station& pan = *playtest::kitchen().station(kCookers);
    std::vector<Node*> pieces;
    std::vector<Vec2> homes;
    for (Part* piece : pan.parts(kTagBurnt)) {
        piece->setVisible(true);
        pieces.push_back(piece);
        homes.push_back(piece->worldPosition());
    }
    ASSERT_EQ(pieces.size(), 3u);
    resets = 0;
    playtest::kitchen().dustbinAction(pan, pieces);
    playtest::wait(0.1);
    for (std::size_t index = 0; index < pieces.size(); ++index)
        EXPECT_GT(pieces[index]->worldPosition().x, homes[index].x);
    playtest::wait(0.5);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(stage(), PATopPanel::Stage::GoalBroken);
    int overlays = 0;
    playtest::kitchen().walk([&](Node& node) { overlays += dynamic_cast<Walkthrough*>(&node) ? 1 : 0; });
    EXPECT_EQ(overlays, 1);
    play("expect station 20 = empty");
}

// On a wide screen the kitchen and the counter stand further right, and the highlight of an order goes with them.
// Whether a spotlight of the tutorial stands on what is drawn of that customer's bubble.
bool aSpotlightIsOnTheBubble(int seat) {
    std::vector<Rect> bubble;
    playtest::kitchen().referee().seats().bubble(seat).walk([&](Node& node) {
        if (dynamic_cast<Sprite*>(&node) && playtest::isOnShow(node)) bubble.push_back(node.worldBox());
    });
    if (bubble.empty()) return false;
    std::vector<Vec2> spots;
    playtest::kitchen().walk([&](Node& node) {
        if (dynamic_cast<HintSpotlight*>(&node) && node.isVisible()) spots.push_back(node.worldPosition());
    });
    return std::ranges::any_of(spots, [&](Vec2 spot) {
        return std::ranges::any_of(bubble, [&](const Rect& box) { return box.contains(spot); });
    });
}

// Wherever the tutorial seats its customer, and also when a later step points at the bubble again (restaurant 17's
// cookies, once they are baked) or at a second customer's (restaurant 29's coffee after the bento).
TEST_F(KitchenTest, ATutorialHighlightsTheOrderBubbleOnAWideScreen) {
    struct Case {
        const char* open;
        const char* text;
        const char* then;
        int place;
    };
    const Case cases[] = {
        {"reach 1 1\n set Level1Hint502 0\n shift 1 1 1", "Customer wants a Sweet Cake. Let's get cooking!", "", 0},
        {"reach 15 1\n set Level15Hint501 0\n shift 15 1 1", "Customer wants a Nutella Taiyaki. Let's get cooking!", "",
         3},
        {"reach 17 13\n set Level17Hint502 0\n shift 17 13 1", "Customer wants Cookies. Let's get cooking!",
         "use 22\n wait 2.5", 2},
        {"reach 21 1\n set Level21Hint506 0\n shift 21 1 1", "Customer wants a Fried Peking Duck. Let's get cooking!",
         "", 3},
        {"reach 25 1\n set Level25Hint501 0\n shift 25 1 1", "Customer wants French Bread. Let's get cooking!", "", 3},
        {"reach 29 1\n set Level29Hint501 0\n shift 29 1 1", "Customer wants an Easter Bento. Let's get cooking!", "",
         3},
        {"reach 29 1\n set Level29Hint501 0\n shift 29 1 1", "Customer wants an Easter Bento. Let's get cooking!",
         "use 14\n wait 4\n use 18\n use 21\n wait 1.5", 2},
    };
    for (const Case& tutorial : cases) {
        SCOPED_TRACE(tutorial.text);
        play(std::string("screen 1680 720\n") + tutorial.open);
        play(std::string("until texts = \"") + tutorial.text + "\" 10\n wait 1.5");
        ASSERT_GT(WidthAdjust, 100);
        if (*tutorial.then) play(tutorial.then);
        EXPECT_TRUE(aSpotlightIsOnTheBubble(tutorial.place));
        play("screen 1136 640");
    }
}

// Food that goes to the last empty plate: the tutorial's hand follows it there, and the step ends with its tap.
TEST_F(KitchenTest, ATutorialStepCanPointAtThePlateThatWasFilled) {
    play("reach 1 1\n shift 1 1 1\n wait 0.5\n set Level1Hint502 0");
    const KitchenStyle taught{.tutorials = {{kSweetCake, {{.tap = kTray}, {.tap = kPlates, .atFilled = true}}}}};
    build(
        [](TestKitchen& kitchen) {
            auto& plates = kitchen.addPlates();
            kitchen.addTray({.onto = plates, .layer = kBase, .fromLast = true});
        },
        taught, 4);
    play("expect hint = 40\n follow 1\n expect station 11 = 502\n expect station 10 = empty\n expect hint = 11");
}

// Heat under a pot: either button runs it to its end in 16 s from wherever it stands, and the boiler that waits on it
// starts only inside the band.
TEST_F(KitchenTest, AGaugeRunsToEitherEndAndItsMachineStartsOnlyInsideTheBand) {
    open([](TestKitchen& kitchen) {
        auto& heat = kitchen.add(Gauge{.identity = kRaise,
                                       .raise = {{900, 340}},
                                       .lower = {{1050, 340}},
                                       .look = kLook,
                                       .bar = "CommonProgressFillNew1.png",
                                       .barAt = {975, 420}});
        kitchen.add(Machine{.identity = kMachine,
                            .item = kMixer,
                            .slot = {{900, 200}},
                            .look = kLook,
                            .startsBy = StartsBy::Itself,
                            .whileInBand = heat,
                            .gives = {kitchen.addPlates(), kOther}});
    });
    const auto band = [] { return group(kRaise).band.value_or(Band{.value = -1}); };
    EXPECT_EQ(band().value, 0);
    EXPECT_EQ(band().raise, kRaise);
    EXPECT_EQ(band().lower, kLower);
    EXPECT_EQ(slot(kLower).tap.action, TapPlan::Nothing);
    play("use 61\n wait 1\n expect station 42 = empty");

    play("use 60");
    EXPECT_FLOAT_EQ(band().perSecond, 6.25f);
    EXPECT_NEAR(band().value, 3.1, 0.2);
    play("wait 2.5\n expect station 42 = empty\n wait 0.5\n expect station 42 = busy");
    // Above the band the boiler finishes its run but starts no other.
    play("wait 10\n discard 10\n wait 5\n expect station 10 = empty\n expect station 42 = empty");
    EXPECT_EQ(slot(kRaise).tap.action, TapPlan::Nothing);
    EXPECT_EQ(band().value, 100);
    EXPECT_EQ(band().perSecond, 0);
    // From the top the way down takes 16 s as well, and the band is met again on the way.
    play("use 61");
    EXPECT_NEAR(band().perSecond, -6.25f, 0.01);
    play("wait 3.5\n expect station 42 = busy");
    // A kitchen can put the heat out at once.
    dynamic_cast<GaugeGroup&>(playtest::kitchen().station(kRaise)->group()).settle(0);
    EXPECT_EQ(band().value, 0);
    EXPECT_EQ(band().perSecond, 0);
    play("wait 1");
    EXPECT_EQ(band().value, 0);
}

// A fryer's oil lasts two batches here; while it is refilled no food goes in, and the description says for how long.
TEST_F(KitchenTest, WornCookersTakeNoFoodWhileTheyRefill) {
    static std::vector<float> wear;
    static float refill = 0;
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        kitchen.addTray({kitchen.add(Cookers{.firstIdentity = kCookers,
                                             .item = kFryer,
                                             .slots = column(300),
                                             .look = kLook,
                                             .wear = {.batches = 2, .refillSeconds = 3.35f},
                                             .gives = {plates, kBase},
                                             .onWear = [](Station&, float share) { wear.push_back(share); },
                                             .onRefill = [](Station&, float seconds) { refill = seconds; }})});
    });
    play("use 40 40\n wait 5\n use 20");
    EXPECT_EQ(group(kCookers).blockedFor, 0);
    play("use 21\n expect station 11 = 502");
    EXPECT_THAT(wear, ElementsAre(0.5f, 1.f));
    EXPECT_FLOAT_EQ(refill, 3.35f);
    // A tap runs the game for 0.5 s.
    EXPECT_NEAR(group(kCookers).blockedFor, 2.85, 0.05);
    EXPECT_EQ(slot(kTray).tap.action, TapPlan::Nothing);
    play("use 40\n expect station 20 = empty\n wait 2.5");
    play("use 40\n expect station 20 = busy");
    EXPECT_EQ(group(kCookers).blockedFor, 0);
}

// A door that shuts as the food goes in and opens as it is ready, a machine's own start and end, a stock that clicks
// as a portion goes and a bottle that pours as the oil is refilled, each once at its moment.
TEST_F(KitchenTest, AStationPlaysItsOwnSoundsAtStartReadyResetAndRefill) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        auto& stock = kitchen.add(
            Stock{.firstIdentity = kStock, .slots = column(500), .look = kLook, .resetSound = "PICK 5_COMMON.mp3"});
        kitchen.addTray(
            {kitchen.add(Cookers{.firstIdentity = kCookers,
                                 .item = kFryer,
                                 .slots = column(300),
                                 .look = kLook,
                                 .wear = {.batches = 1, .refillSeconds = 1, .refillSound = "DRINK POUR_TRUCK 1.mp3"},
                                 .gives = {plates, kBase},
                                 .sound = "PAN SOFT FRY_TRUCK 4.mp3",
                                 .startSound = "OVEN DOOR_TRUCK 2.mp3",
                                 .readySound = "OVEN DOOR 2_TRUCK 6.mp3"})});
        kitchen.add(Machine{.identity = kMachine,
                            .item = kMixer,
                            .slot = {{900, 200}},
                            .look = kLook,
                            .gives = {stock},
                            .startSound = "FISH LID RELEASE_TRUCK 13.mp3",
                            .readySound = "BELL RING_TRUCK 41.mp3"});
        kitchen.add(Topping{
            .identity = kOtherTray, .slot = {{900, 60}}, .look = kLook, .gives = {plates, kTopping}, .spends = stock});
    });
    play("forget\n use 40");
    EXPECT_THAT(audio::history(), testing::Contains("OVEN DOOR_TRUCK 2.mp3"));
    EXPECT_THAT(audio::history(), testing::Not(testing::Contains("OVEN DOOR 2_TRUCK 6.mp3")));
    play("forget\n wait 5");
    EXPECT_THAT(audio::history(), testing::Contains("OVEN DOOR 2_TRUCK 6.mp3"));
    play("forget\n use 20");
    EXPECT_THAT(audio::history(), testing::Contains("DRINK POUR_TRUCK 1.mp3"));
    play("forget\n use 42");
    EXPECT_THAT(audio::history(), testing::Contains("FISH LID RELEASE_TRUCK 13.mp3"));
    play("forget\n wait 5");
    EXPECT_THAT(audio::history(), testing::Contains("BELL RING_TRUCK 41.mp3"));
    play("forget\n use 41");
    EXPECT_THAT(audio::history(), testing::Contains("PICK 5_COMMON.mp3"));
}

// Noodles that serve plate after plate until their bar drains; the bar waits while a hint runs.
TEST_F(KitchenTest, ACookerCanGiveUntilItsFoodIsStale) {
    open([](TestKitchen& kitchen) {
        kitchen.add(Cookers{.firstIdentity = kCookers,
                            .item = kFryer,
                            .slots = column(300),
                            .look = kLook,
                            .startsBy = StartsBy::Tap,
                            .givesUntilStale = true,
                            .gives = {kitchen.addPlates(), kBase}});
    });
    EXPECT_EQ(group(kCookers).burnSeconds, 0);
    play("use 20\n wait 5\n use 20\n use 20\n expect station 10 = 502\n expect station 11 = 502");
    play("expect station 20 = ready");
    EXPECT_FALSE(slot(kCookers).burnsIn);
    // Ready 0.5 s before the first of two taps, each of which runs the game for 0.5 s.
    EXPECT_NEAR(slot(kCookers).emptiesIn.value_or(0), 18.5, 0.1);
    play("wait 19\n expect station 20 = empty");

    closeHintGate(kSweetCake);
    setHintIdentity(kCookers);
    play("use 20\n wait 1.5\n expect station 20 = ready");
    EXPECT_FALSE(slot(kCookers).emptiesIn);
    play("wait 5");
    openHintGate();
    play("wait 0.2");
    EXPECT_NEAR(slot(kCookers).emptiesIn.value_or(0), 19.85, 0.15);
}

// At most one of two toppings on a plate, and portions that go from the last one back.
TEST_F(KitchenTest, AToppingCanBeCappedAndStockSpentHighestFirst) {
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.addPlates();
        auto& stock = kitchen.add(Stock{.firstIdentity = kStock, .slots = column(500), .look = kLook});
        kitchen.addTray({plates, kBase});
        kitchen.add(
            Machine{.identity = kMachine, .item = kMixer, .slot = {{900, 200}}, .look = kLook, .gives = {stock}});
        const Cap oneOfThem{.of = {kTopping, kOther}, .most = 1};
        kitchen.add(Topping{.identity = kOtherTray,
                            .slot = {{900, 60}},
                            .look = kLook,
                            .gives = {.onto = plates, .layer = kTopping, .cap = oneOfThem},
                            .spends = stock,
                            .spendsHighestFirst = true});
        kitchen.add(Topping{.identity = kSecondCookers,
                            .slot = {{1050, 60}},
                            .look = kLook,
                            .gives = {.onto = plates, .layer = kOther, .cap = oneOfThem}});
    });
    play(
        "use 42\n wait 5\n use 40 41\n expect station 10 = 503\n expect station 31 = empty\n expect station 30 = "
        "ready");
    ASSERT_TRUE(group(kSecondCookers).gives);
    EXPECT_EQ(group(kSecondCookers).gives->cap.most, 1);
    EXPECT_EQ(slot(kSecondCookers).tap.action, TapPlan::Nothing);
    play("use 50\n expect station 10 = 503\n use 41\n expect station 10 = 503\n expect station 30 = ready");
}

// Nobody here orders the kiwi juice, so a tap parks it in a free holding slot, and with none free it stays.
TEST_F(KitchenTest, ADishThatNobodyTakesWaitsInAHoldingSlot) {
    open([](TestKitchen& kitchen) {
        auto& holding =
            kitchen.add(Containers{.firstIdentity = kHolding, .slots = column(600), .look = kLook, .dishes = kDishes});
        auto& glasses = kitchen.add(Containers{.firstIdentity = kPlates,
                                               .slots = column(100),
                                               .look = kLook,
                                               .dishes = kDishes,
                                               .throwable = false,
                                               .parksIn = {holding}});
        kitchen.add(Machine{.identity = kMachine,
                            .item = kMixer,
                            .slot = {{900, 200}},
                            .look = kLook,
                            .startsBy = StartsBy::Itself,
                            .gives = {glasses, kOther}});
    });
    ASSERT_TRUE(group(kPlates).parks);
    EXPECT_EQ(group(kPlates).parks->onto, kHolding);
    play("wait 5.5\n use 10\n expect station 10 = empty\n expect station 70 = 505\n expect station 42 = busy");
    play("use 11\n expect station 71 = 505\n wait 5\n use 10\n expect station 10 = 505");
}

// A griller of a fixed 1.5 s whose pork serves as many plates as its level, one a tap, from the last empty plate back.
TEST_F(KitchenTest, ACookerCanTakeATimeOfItsOwnAndGiveOnePortionATapFromTheLastPlate) {
    setItemLevel(1, kFryer, 2);
    CMNUpdateItemLevel();
    open([](TestKitchen& kitchen) {
        auto& plates = kitchen.add(Containers{.firstIdentity = kPlates,
                                              .slots = {{.at = {100, 60}}, {.at = {100, 200}}, {.at = {100, 340}}},
                                              .look = kLook,
                                              .dishes = kDishes});
        kitchen.add(Cookers{.firstIdentity = kCookers,
                            .item = kFryer,
                            .slots = column(300),
                            .look = kLook,
                            .startsBy = StartsBy::Tap,
                            .seconds = 1.5f,
                            .portionsOneATap = true,
                            .gives = {.onto = plates, .layer = kBase, .fromLast = true}});
    });
    EXPECT_FLOAT_EQ(group(kCookers).cookSeconds, 1.5f);
    play("use 20\n wait 1\n expect station 20 = ready");
    EXPECT_THAT(slot(kCookers).tap.targets, ElementsAre(12));
    play("use 20\n expect station 12 = 502\n expect station 20 = ready");
    play("use 20\n expect station 11 = 502\n expect station 20 = empty\n expect station 10 = empty");
}

// A kitchen asks the configuration that its catalog entry hands it, whatever number its style gives; one built
// otherwise asks the registry for its style's.
TEST_F(KitchenTest, AsksTheConfigurationThatItIsHanded) {
    EXPECT_EQ(&playtest::kitchen().config(), &restaurantConfig(1));
    Restaurant& handed = restaurantConfig(2);
    director().replaceScene(
        [&handed] { return Kitchen::open<TestKitchen>(handed, [](TestKitchen& kitchen) { kitchen.addPlates(); }); });
    playtest::wait(0.1);
    ASSERT_EQ(&playtest::kitchen().config(), &handed);
    EXPECT_EQ(playtest::kitchen().style().truck, 1);
    int differ = 0;
    for (int item = ItemStart; item <= ItemEnd; ++item) {
        EXPECT_EQ(playtest::kitchen().level(item), std::max(handed.getItemDetails(item).level, 0)) << item;
        differ += handed.getItemDetails(item).level != restaurantConfig(1).getItemDetails(item).level;
    }
    EXPECT_GT(differ, 0);
}

// One boil fills the storages of two foods, and runs while either has room.
TEST_F(KitchenTest, AMachineRunCanFillSeveralStores) {
    open([](TestKitchen& kitchen) {
        auto& meat = kitchen.add(Stock{.firstIdentity = kStock, .slots = column(500), .look = kLook});
        auto& fish = kitchen.add(Stock{.firstIdentity = kHolding, .slots = column(600), .look = kLook});
        kitchen.add(Machine{.identity = kMachine,
                            .item = kMixer,
                            .slot = {{900, 200}},
                            .look = kLook,
                            .gives = {meat},
                            .alsoGives = {{fish}}});
    });
    ASSERT_EQ(group(kMachine).alsoGives.size(), 1u);
    EXPECT_EQ(group(kMachine).alsoGives.front().onto, kHolding);
    play("use 42\n wait 5\n expect station 31 = ready\n expect station 71 = ready");
    EXPECT_EQ(slot(kMachine).tap.action, TapPlan::Nothing);
    playtest::kitchen().resetItem(*playtest::kitchen().station(71));
    EXPECT_EQ(slot(kMachine).tap.action, TapPlan::Start);
}

// What only shows draws from a sequence of its own: a kitchen whose decor trembles every frame leaves the next
// kitchen seating its customers, and play's next draw, as one without it does.
TEST_F(KitchenTest, DecorThatDrawsMovesNoCustomer) {
    const auto played = [](bool trembling) {
        seedRandom(3);
        build(
            [trembling](TestKitchen& kitchen) {
                kitchen.addPlates();
                if (trembling) decor::tremble(kitchen.addScenery("T1SWTP2_1.png", {600, 300}, 1), 0.02f, 5);
            },
            {}, 3);
        open([](TestKitchen& kitchen) { kitchen.addPlates(); });
        play("wait 12");
        std::vector<int> seats;
        for (const CustPopup* customer : playtest::kitchen().referee().seats().waiting()) {
            seats.push_back(customer->getPopupIndex());
        }
        return std::pair{seats, randomBits()};
    };
    const auto plain = played(false);
    EXPECT_GE(plain.first.size(), 2u);
    EXPECT_EQ(played(true), plain);
}

}  // namespace
