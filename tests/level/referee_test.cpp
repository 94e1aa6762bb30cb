// The referee and the booster panel in a kitchen without stations, where the test serves the dishes.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/io/store.h"
#include "engine/scene/director.h"
#include "events/level_counters.h"
#include "level/boost_top_panel.h"
#include "level/level_record.h"
#include "level/pa_top_panel.h"
#include "level/referee/level_result.h"
#include "level/referee/seats.h"
#include "level/screens/chosen_boosters.h"
#include "level/tutorial_host.h"
#include "level/walkthrough.h"
#include "playtest/driver.h"
#include "playtest/progress.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "state/dispatch.h"
#include "state/hint_gate.h"
#include "state/level_state.h"
#include "state/wallet.h"
#include "widgets/screen.h"
#include "widgets/tags.h"

using namespace engine;
using namespace playtest;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Stage = PATopPanel::Stage;

namespace {

// In restaurant 1 they pay 6, 5 and 8 coins, and 1, 1 and 2 in tips.
constexpr int kShake = 501;
constexpr int kPlain = 502;
constexpr int kChoco = 503;

constexpr const char* kWelcome = "Welcome Chef! Let's make Burgers.";

// The three booster buttons stand in one row, 68 points apart, and the tests tap them by place.
constexpr Vec2 kLollipopButton{42, 604};
constexpr Vec2 kServeAllButton{110, 604};
constexpr Vec2 kServeOneButton{178, 604};

// Holds just the referee and the booster panel. It is also the tutorial host, so a test decides
// through tutorialDue whether the opening has to reckon with a tutorial.
class BareKitchen : public Layer, public TutorialHost {
public:
    // Whether it says that a tutorial is due; it runs none either way.
    static inline bool tutorialDue = false;

    // Reports the hint as over at once, so the opening goes on without a lesson being played. The
    // referee must already be a child under its tag.
    void checkForHint() override { child<PATopPanel>(kTagReferee)->PAHintOverCallback(); }
    bool hasTutorialDue() const override { return tutorialDue; }

private:
    void init() override {
        addChild(make<PATopPanel>(), PATopPanel::kZ, kTagReferee);
        addChild(make<BoostTopPanel>(), BoostTopPanel::kZ, kTagBoosterPanel);
    }
};

// One level's settings, with defaults that a test overrides by name. Kinds and values pair up by
// index: the default asks for 1 dish within 4 customers, and the second pair is the limit. A
// special goal follows as a third kind without a value.
struct Shift {
    // Customers only lose patience from the second restaurant on.
    int truck = 2;
    int level = 15;
    std::vector<int> kinds{kGoalDishes, kGoalCustomers};
    std::vector<int> values{1, 4};
    std::vector<std::vector<int>> orders{{kPlain}};
    float interval = 2;
};

class Referee : public testing::Test {
protected:
    void SetUp() override {
        // The flag is static and outlives a test, so each test starts by clearing it.
        BareKitchen::tutorialDue = false;
        launch();
    }

    static void prepare(const Shift& shift) {
        // Restaurant 1 is played at its level 5 whatever shift.level says; the field counts for
        // the other restaurants.
        reach(shift.truck, shift.truck == 1 ? 5 : shift.level);
        resetLevelRecord();
        CMNCfgOnLevelScreen(shift.truck);
        setLevelGoals(shift.kinds, shift.values);
        setCustOrders(shift.orders);
        setCustWaitTime(20);
        setNextCustTime(shift.interval);
        setFCustSpawn(1.5);
        setMultiplier(10);
    }
    static void enter() {
        director().replaceScene<BareKitchen>();
        wait(0.05);
    }
    // Returns once play is running, so the waits in a test count from about there. A failed ASSERT
    // leaves only this function, and the test that called it goes on.
    static void open(const Shift& shift) {
        prepare(shift);
        enter();
        ASSERT_TRUE(waitUntil([] { return referee().stage() == Stage::Running; }, 10));
    }

    // Looks the panel up at each call, so it follows a change of scene. A kitchen must be on show,
    // as the result is dereferenced.
    static PATopPanel& referee() { return *find<PATopPanel>(); }
    static const Scoreboard& score() { return referee().score(); }
    static std::vector<CustPopup*> waiting() { return referee().seats().waiting(); }
    static CustPopup& seat(int slot) { return referee().seats().bubble(slot); }
    static bool serve(int recipe) { return referee().ServeCustomer(recipe, {}); }

    static void awaitCustomers(int count) {
        ASSERT_TRUE(waitUntil([count] { return std::ssize(waiting()) >= count; }, 20));
    }
    static void awaitPatience(float percent) {
        ASSERT_TRUE(
            waitUntil([percent] { return !waiting().empty() && waiting()[0]->patience().percent() < percent; }, 30));
    }
    // Counts the end screens instead of finding one, so that a level which ends twice shows as 2.
    static int endScreens() {
        return static_cast<int>(std::ranges::count(director().mainLayer()->children(), kTagLevelEnd, &Node::tag));
    }
    static bool awaitEnd(double seconds) {
        return waitUntil([] { return endScreens() > 0; }, seconds);
    }
    // The old end screen goes first, or awaitEnd() would find it and return at once. The limit is
    // raised before play resumes: a limit of 3 with 1 more lets a fourth customer come.
    static void continueWith(int more) {
        director().mainLayer()->removeChild(kTagLevelEnd);
        setLevelGoalValue(kLimit, goalValue(kLimit) + more);
        referee().ResumeAfterExtraChance();
    }

    Session game_;
};

// Nobody wants the choco. The plain fits the second and the third customer; the second came 3
// seconds earlier and has less patience left, so that one gets it, keeps the shake on the order
// and has its patience filled up again.
TEST_F(Referee, TheLeastPatientCustomerWhoWantsTheDishGetsIt) {
    open({.orders = {{kShake}, {kPlain, kShake}, {kPlain}}, .interval = 3});
    awaitCustomers(3);
    const std::vector<CustPopup*> byArrival = waiting();

    EXPECT_FALSE(serve(kChoco));
    EXPECT_TRUE(serve(kPlain));
    EXPECT_THAT(byArrival[1]->getActivityList(), ElementsAre(kShake));
    EXPECT_EQ(byArrival[1]->patience().percent(), 100);
    EXPECT_THAT(byArrival[2]->getActivityList(), ElementsAre(kPlain));
}

// Two customers order all three dishes, 19 coins and 4 in tips each. With 40 for combos that makes
// 2 * 23 + 40 = 86, short of the 90 asked, so the plain round ends in a second chance; doubled it
// is 172 and the level is won.
TEST_F(Referee, CoinsTipsAndCombosAddUpAndTheDoublerDoublesThemAll) {
    for (const int factor : {1, 2}) {
        open({.truck = 1,
              .kinds = {kGoalCoins, kGoalCustomers},
              .values = {90, 2},
              .orders = {{kShake, kPlain, kChoco}}});
        if (factor == 2) chooseBooster(kBoosterDoubleCoins);
        awaitCustomers(2);
        for (int dish : {kShake, kShake, kPlain, kPlain, kChoco, kChoco}) serve(dish);
        // Six dishes in a row fill one run of five, and the sixth starts the next run at 1.
        EXPECT_EQ(score().comboRun(), 1);
        wait(1);
        EXPECT_EQ(score().achieved(), factor * 40) << "the orders' coins are still in the air";

        ASSERT_TRUE(awaitEnd(1.6));
        EXPECT_EQ(LastLevelResult.earnCoin, factor * (2 * (19 + 4) + 40));
        EXPECT_EQ(LastLevelResult.comboCoin, factor * 40);
        EXPECT_EQ(LastLevelResult.maxCombo, 5);
        EXPECT_EQ(screens().back(), factor == 2 ? "KQCompleteScreen" : "KQSecondChance");
    }
}

// The waits lie a tenth of a second on either side of the limit: 2.9 seconds carry the run on to
// 2, and 3.1 start it over at 1. Orders of three plains make sure that somebody still wants the
// last one.
TEST_F(Referee, AComboBreaksAfterThreeSeconds) {
    open({.orders = {{kPlain, kPlain, kPlain}}});
    awaitCustomers(1);
    serve(kPlain);
    wait(2.9);
    serve(kPlain);
    EXPECT_EQ(score().comboRun(), 2);
    wait(3.1);
    serve(kPlain);
    EXPECT_EQ(score().comboRun(), 1);
}

// The first customer is served just under 31 percent and likes it, the second just under 29 and
// does not. The third gets the plain but never the shake, and leaves. That makes 1 like of the 2
// asked, and 20 coins from the two whole orders.
TEST_F(Referee, ALikeNeedsThirtyPercentOfPatienceAndAPartOrderPaysNothing) {
    open({.kinds = {kGoalLikes, kGoalCustomers},
          .values = {2, 3},
          .orders = {{kPlain}, {kPlain}, {kPlain, kShake}},
          .interval = 18});
    for (const float patience : {31.f, 29.f, 90.f}) {
        awaitPatience(patience);
        serve(kPlain);
    }
    // The third customer's patience of 20 seconds has to run out first, so the wait is a little
    // longer than that.
    ASSERT_TRUE(awaitEnd(22));
    EXPECT_EQ(LastLevelResult.goalArchieved, 1);
    EXPECT_EQ(LastLevelResult.earnCoin, 20);
    EXPECT_EQ(LastLevelResult.failReason, kFailOutOfCustomers);
}

TEST_F(Referee, InTheFirstRestaurantNobodyLeaves) {
    open({.truck = 1, .values = {1, 1}});
    // Three times the waiting time of 20 seconds that prepare() sets.
    wait(60);
    EXPECT_EQ(waiting().at(0)->getCustomerMood(), kMoodNormal);
}

// The script has two orders, so the third customer starts it again with a plain. That is the limit
// of 3, with 3 of the 4 dishes served. The continue lets in a fourth customer, who carries the
// script on with a shake and wins the level.
TEST_F(Referee, TheScriptRepeatsUpToTheLimitAndGoesOnAfterAContinue) {
    open({.values = {4, 3}, .orders = {{kPlain}, {kShake}}, .interval = 4});
    for (int dish : {kPlain, kShake, kPlain}) {
        awaitCustomers(1);
        EXPECT_TRUE(serve(dish));
    }
    ASSERT_TRUE(awaitEnd(2.6));
    EXPECT_THAT(texts(), Contains("CLOSED"));

    continueWith(1);
    awaitCustomers(1);
    EXPECT_TRUE(serve(kShake));
    ASSERT_TRUE(awaitEnd(2.6));
    EXPECT_EQ(referee().stage(), Stage::Won);
}

TEST_F(Referee, TheClockSendsEverybodyAwayWithoutBreakingTheSpecialGoal) {
    open({.kinds = {kGoalDishes, kGoalTime, kGoalNoLostCustomer}, .values = {1, 10}});
    // Customers are still seated 0.9 seconds past the limit of 10 and gone at 1.1. Being sent away
    // by the clock must not count as losing them, so the reason given below is the time and not
    // the special goal.
    wait(10.9);
    EXPECT_FALSE(waiting().empty());
    wait(0.2);
    EXPECT_TRUE(waiting().empty());
    ASSERT_TRUE(awaitEnd(2));
    EXPECT_EQ(referee().stage(), Stage::Missed);
    EXPECT_EQ(LastLevelResult.failReason, kFailOutOfTime);

    continueWith(15);
    awaitCustomers(1);
    serve(kPlain);
    ASSERT_TRUE(awaitEnd(18));
    EXPECT_EQ(referee().stage(), Stage::Won);
}

TEST_F(Referee, CoinsStillInTheAirCountWhenTheLastCustomerWalksOut) {
    open({.kinds = {kGoalCoins, kGoalCustomers}, .values = {1, 2}, .orders = {{kShake}, {kPlain}}, .interval = 4});
    // At half a percent of 20 seconds the first customer leaves in about a tenth of a second,
    // while the coins for the second one's plain are still flying. The level must wait for them,
    // as they meet the goal.
    awaitPatience(0.5);
    serve(kPlain);
    ASSERT_TRUE(awaitEnd(1.3));
    EXPECT_EQ(referee().stage(), Stage::Won);
}

TEST_F(Referee, OneBreakOfTheSpecialGoalGivesOneSecondChance) {
    open({.kinds = {kGoalDishes, kGoalCustomers, kGoalNoDustbin}});
    // Breaks reported again while the first is being dealt with must not open another end screen;
    // the 10 seconds after the loop give a late one time to show.
    for (int report = 0; report < 3; ++report) {
        referee().SpecialTargetFail({500, 200}, false);
        wait(1.5);
    }
    wait(10);
    EXPECT_EQ(endScreens(), 1);
    EXPECT_FALSE(find<Walkthrough>());
    EXPECT_EQ(LastLevelResult.failReason, kFailSpecialGoal);

    continueWith(0);
    referee().SpecialTargetFail({500, 200}, false);
    EXPECT_TRUE(awaitEnd(4.1)) << "a later break counts again";
}

// Both customers are seated at the same moment with the same patience, so they leave together.
// Both count against the limit of 3, which leaves 1, but only one end screen may open.
TEST_F(Referee, TwoCustomersLostTogetherAreOneBreak) {
    open({.kinds = {kGoalDishes, kGoalCustomers, kGoalNoLostCustomer}, .values = {1, 3}, .interval = 60});
    referee().callGenerateCustDirect(0);
    referee().callGenerateCustDirect(3);
    ASSERT_TRUE(awaitEnd(25));
    wait(10);
    EXPECT_EQ(endScreens(), 1);
    EXPECT_EQ(referee().limit().left(), 1);
}

TEST_F(Referee, ABreakAsTheClockRunsOutIsPaidForOnce) {
    open({.kinds = {kGoalDishes, kGoalTime, kGoalNoBurn}, .values = {1, 8}});
    // By now the limit of 8 seconds has run out, so the break falls into an ending that is already
    // under way.
    wait(10.5);
    referee().SpecialTargetFail({500, 200}, false);
    ASSERT_TRUE(awaitEnd(4.1));
    continueWith(20);
    // 15 seconds is less than the 20 just added, so the clock cannot end the level here; an end
    // screen would mean that the break was charged a second time.
    EXPECT_FALSE(awaitEnd(15));
}

TEST_F(Referee, ATutorialNeverPushesACustomerOffTheirSeat) {
    open({.values = {3, 3}, .interval = 60});
    referee().callGenerateCustDirect(0);
    wait(0.1);
    serve(kPlain);
    // Seat 0 is still taken by the customer served just before, and two more are asked for on it.
    // Both must find a place in time: the two serves below need them to reach 3 dishes.
    referee().callGenerateCustDirect(0);
    referee().callGenerateCustDirect(0);
    wait(5);
    EXPECT_TRUE(seat(0).isWaiting());
    EXPECT_TRUE(serve(kPlain) && serve(kPlain));
    ASSERT_TRUE(awaitEnd(2.6));
    EXPECT_EQ(referee().stage(), Stage::Won);
}

TEST_F(Referee, BoostersAreOnlySpentWhenTheyDoSomething) {
    play("nobonus");
    for (int booster : {kBoosterServeAll, kBoosterServeOne, kBoosterLollipop}) addBooster(booster, 2);
    const int lollipops = getBoosterCount(kBoosterLollipop);
    open({.values = {6, 3}, .orders = {{kPlain, kShake}}, .interval = 3});
    // Nobody has come yet, so these taps have nothing to act on and the stock stays at 2 of each.
    for (Vec2 button : {kLollipopButton, kServeAllButton, kServeOneButton}) tap(button);
    EXPECT_EQ(getBoosterCount(kBoosterServeAll) + getBoosterCount(kBoosterServeOne), 4);

    awaitPatience(10);
    const CustPopup& angry = *waiting()[0];
    EXPECT_EQ(angry.getCustomerMood(), kMoodAngry);
    tap(kLollipopButton, 1.1);
    EXPECT_GT(angry.patience().percent(), 98);
    EXPECT_EQ(angry.getCustomerMood(), kMoodNormal);
    // One less than before the level, so the first tap on the empty kitchen was free too.
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), lollipops - 1);

    const CustPopup& next = *waiting()[0];
    tap(kServeOneButton);
    EXPECT_FALSE(next.isWaiting());
    EXPECT_EQ(waiting().size(), 2u);
    EXPECT_LT(angry.patience().percent(), 98) << "it drains again";
    tap(kServeAllButton);
    ASSERT_TRUE(awaitEnd(2));
    // Three customers with two dishes each give the 6; a tap on each serving button has taken one
    // of each from the stock.
    EXPECT_EQ(LastLevelResult.goalArchieved, 6);
    EXPECT_EQ(LastLevelResult.earnCoin, 60 + 40);
    EXPECT_EQ(getBoosterCount(kBoosterServeAll) + getBoosterCount(kBoosterServeOne), 2);
}

TEST_F(Referee, AMissingBoosterIsBoughtWhileTheLevelStandsStill) {
    // Brings the purse to exactly 65, one diamond short of two boosters at 33. The first press
    // buys and leaves 32, and the second gets an alert instead.
    INCDiamond(65 - getDiamond());
    open({});
    awaitCustomers(1);
    tap(kServeOneButton, 1.2);
    const float patience = waiting()[0]->patience().percent();
    press("33");
    press("33");
    EXPECT_EQ(getDiamond(), 32);
    EXPECT_EQ(getBoosterCount(kBoosterServeOne), 1);
    EXPECT_EQ(screens().back(), "KQAleartMsgCommon");
    // Compares exactly, as patience must not drain at all while the popups are up.
    EXPECT_EQ(waiting()[0]->patience().percent(), patience);

    for (int popup = 0; popup < 2; ++popup) {
        wait(1);
        back();
    }
    tap(kServeOneButton);
    EXPECT_EQ(referee().limit().left(), 3);
}

TEST_F(Referee, EachBoosterIsTaughtOnceOnTheLevelThatUnlocksIt) {
    for (int booster : {kBoosterLollipop, kBoosterServeOne, kBoosterServeAll}) {
        // Unlock levels count through all restaurants, and the first has 10 levels, so taking 10
        // off gives the level within restaurant 2.
        prepare({.level = getBoostUnlockLevel(booster) - 10});
        addBooster(booster, 2);
        const int stock = getBoosterCount(booster);
        // Forgets that the lesson was given, so it is due whatever earlier play has recorded.
        store().remove("BoostHint" + std::to_string(booster));
        enter();
        ASSERT_TRUE(waitUntil([] { return isHintAvailable; }, 10));
        // Longer than a customer's patience, and with new ones due every 2 seconds the seats would
        // fill if the level ran on under the hint.
        wait(30);
        EXPECT_EQ(waiting().size(), booster == kBoosterServeAll ? 2u : 1u);

        // A tap beside the hand must change nothing; the stock goes down by one only, for the tap
        // on the hand's target.
        tap({568, 100});
        tap(find<Walkthrough>()->handTarget().value());
        EXPECT_EQ(getBoosterCount(booster), stock - 1);
        EXPECT_EQ(referee().stage(), Stage::Running);
        EXPECT_FALSE(find<Walkthrough>());

        enter();
        EXPECT_FALSE(waitUntil([] { return isHintAvailable; }, 10));
    }
}

// The welcome pops in under the target card, to be read as the card goes, and play starts then with the welcome still
// up. Only a tutorial waits for it to be tapped away, as that tap would open the tutorial's hint gate.
TEST_F(Referee, TheWelcomeIsReadyUnderTheTargetCardAndOnlyATutorialWaitsForIt) {
    const auto shows = [](const char* text) { return std::ranges::count(texts(), text) > 0; };
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "with a tutorial" : "without a tutorial");
        BareKitchen::tutorialDue = tutorial;
        prepare({});
        // The welcome shows once per restaurant, so its mark is removed for each round.
        store().remove("TruckIntroHint2");
        enter();
        wait(0.6);
        EXPECT_TRUE(shows("TARGET"));
        EXPECT_TRUE(shows(kWelcome));
        // The card leaves a second after it has faded.
        ASSERT_TRUE(waitUntil([&] { return !shows("TARGET"); }, 10));
        wait(1.5);
        EXPECT_TRUE(shows(kWelcome));
        EXPECT_EQ(referee().stage(), tutorial ? Stage::Opening : Stage::Running);
        tap(kScreenCenter, 0.5);
        EXPECT_FALSE(shows(kWelcome));
        EXPECT_TRUE(waitUntil([] { return referee().stage() == Stage::Running; }, 3));
    }
}

TEST_F(Referee, EventsCountWhatServedCustomersBring) {
    store().setBool("BPEventStarted", true);
    setWhichTournamentStarted(2);
    open({.values = {1, 3}, .orders = {{kPlain, kPlain}, {kPlain}}});
    awaitCustomers(3);
    // Counted before serving, since served customers leave their seats. The check for at least 1
    // keeps the comparison from passing as 0 against 0.
    const auto flowers = std::ranges::count_if(waiting(), [](const CustPopup* seat) { return seat->token().flower; });
    while (serve(kPlain)) wait(0.1);
    EXPECT_GE(flowers, 1);
    EXPECT_EQ(BPE_UserScoreCounter, flowers);
    // The orders run plain twice, plain, plain twice, so the three customers take 5 dishes.
    EXPECT_EQ(UserTRMScoreCount, 5);
}

}  // namespace
