// The events that are games of their own, played by taps from their start to their last reward.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "events/blossom/blossom_event.h"
#include "events/market/market_board.h"
#include "events/market/market_event.h"
#include "events/mini_game/mini_game_progress.h"
#include "events/pick_plate/plate_event.h"
#include "events/roll_dice/dice_board.h"
#include "events/roll_dice/dice_event.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"

using namespace engine;
using namespace playtest;
using testing::Contains;

namespace {

// Each test starts from a fresh session, brings the game to a restaurant with arriveAt(), opens an
// event by its icon in the list and plays it through script lines. Progress is then read both from
// the state getters and from the texts and pictures on the screen, so the two have to agree.
class EventGames : public testing::Test {
protected:
    // On a finished map, which opens nothing by itself.
    static void arriveAt(int truck) { play(format("launch\n nobonus\n reach %d 1\n map 1\n wait 2", truck)); }
    static void open(const char* icon) { play(format("tapimage AllEventListScroll_Icon%s.png\n wait 1", icon)); }
    static bool shows(const std::string& text) { return std::ranges::count(texts(), text) > 0; }
    static void collectReward() { play("wait 8\n press Collect\n wait 3"); }

    // Called before a gift of unlimited hearts is due, so that hasUnlimitedHearts() can be true
    // afterwards only through that gift.
    static void stopUnlimitedHearts() {
        for (const TimerSlot slot : kUnlimitedHeartTimers) setTimerStatus(slot, false);
    }

    // Plays whole shifts until the condition holds, and none if it holds already. It ends on the
    // map, where open() finds the event icons. The assertion in the loop leaves only this helper,
    // not the test that called it, so a caller that loops must look at HasFatalFailure() itself.
    static void winShiftsUntil(const std::function<bool()>& enough) {
        upgradeKitchen(1);
        for (int shifts = 0; !enough(); ++shifts) {
            ASSERT_LT(shifts, 400);
            play("shift 1 1 1\n autoplay\n wait 5");
        }
        play("map 1\n wait 3");
    }

    // Everything that a gift can add to, but for hearts and lollipops, which have limits.
    static int possessions() {
        // Coins, diamonds and boosters go into one sum, so a test can check how much was given
        // without knowing which gifts were drawn. kBoosterLollipop itself is left out of the
        // range.
        int sum = getCoin() + getDiamond();
        for (int booster = kBoosterMoreCustomers; booster < kBoosterLollipop; ++booster)
            sum += getBoosterCount(booster);
        return sum;
    }

    Session session_;
};

TEST_F(EventGames, FlowersFromLevelsEarnAllFiveGiftsAndEndTheEvent) {
    arriveAt(6);
    open("BPEvent");
    // With no flowers earned yet, tapping a gift must collect nothing.
    play("press Start\n wait 2\n tapimage BPE_PAGiftBox2_0.png 4\n wait 4");
    EXPECT_EQ(BPEventIsGiftCollected(), 0);

    winShiftsUntil([] { return BPEventGetScore() >= 800; });
    open("BPEvent");
    play("tapimage BPE_PAGiftBox1_0.png\n wait 4");
    EXPECT_EQ(BPEventIsGiftCollected(), 0) << "gifts are taken in order";
    const int diamonds = getDiamond();
    stopUnlimitedHearts();
    // shut runs 4, 3, 2, 1, 0. The first four taps take GiftBox2 with the numbers 4 down to 1, as
    // one box fewer is shut each time; the last takes GiftBox1, where max(0, 1) gives the number
    // 1.
    for (int shut = 4; shut >= 0; --shut) {
        tapImage(shut > 0 ? "BPE_PAGiftBox2_0.png" : "BPE_PAGiftBox1_0.png", std::max(shut, 1));
        collectReward();
    }
    EXPECT_EQ(getDiamond(), diamonds + 25);
    EXPECT_TRUE(hasUnlimitedHearts());
    EXPECT_FALSE(isEventActive(kEventBlossomPlant, true));
}

TEST(BlossomBar, ReachesEachMarkAtItsTarget) {
    // The first pair fixes the type as int and float for the rest of the list. The marks are not
    // evenly spaced: 125 flowers stand at 41 percent and 400 at 75, and 900 fill the bar to 100.
    for (const auto& [flowers, percentage] : {std::pair{0, 0.f}, {5, 5}, {10, 10}, {125, 41}, {400, 75}, {900, 100}}) {
        EXPECT_FLOAT_EQ(blossomBarPercentage(flowers), percentage) << flowers;
    }
}

// The one whose box is drawn last, and so is the one that `tapimage` takes.
std::vector<int> lowestOrder() {
    const std::string prefix = "MEventOrdersComb";
    int combination = -1;
    for (const std::string& name : images()) {
        // There is no break, so a later match replaces an earlier one and the last one drawn wins.
        // stoi stops at the first character that is no digit, so "3.png" gives 3. With no match,
        // -1 reaches at(), which throws instead of reading out of range.
        if (name.starts_with(prefix)) combination = std::stoi(name.substr(prefix.size()));
    }
    return MarketOrderCombos().at(combination);
}

TEST_F(EventGames, GoodsFromLevelsFillOrdersAndTheTargetDoubles) {
    arriveAt(9);
    open("MEvent");
    play("press Play\n wait 1");
    // An empty stock comes first, to show that an order cannot be served without its goods.
    for (int item = 1; item <= kMarketItemCount; ++item) saveInt(format("MEventItem%dValue", item), 0);
    play("tapimage MEventOrderBox.png\n wait 3");
    EXPECT_EQ(marketOrdersServed(), 0);

    const auto stock = [] {
        std::vector<int> counts;
        for (int item = 1; item <= kMarketItemCount; ++item) counts.push_back(MEventGetItemValue(item));
        return counts;
    };
    const auto flying = [] {
        return std::ranges::count_if(images(),
                                     [](const std::string& name) { return name.starts_with("MEventOrderIcon"); });
    };
    play("shift 1 1 1\n autoplay\n wait 5\n map 1");
    // Counted right after the return to the map, while the goods are still in the air; two seconds
    // later they must all have landed.
    EXPECT_EQ(flying(), 5) << "one item from each customer";
    wait(2);
    EXPECT_EQ(flying(), 0);

    // The scarcest good decides, so every good is at 20 or more before the twenty orders begin.
    winShiftsUntil([&] { return std::ranges::min(stock()) >= 20; });
    open("MEvent");
    const int diamonds = getDiamond();
    for (int order = 1; order <= 20; ++order) {
        // Worked out before the tap, because the tap serves the order that lowestOrder() reads
        // from the screen. Goods count from 1 and the vector from 0, hence item - 1; a good that
        // an order names twice goes down by two.
        std::vector<int> expected = stock();
        for (const int item : lowestOrder()) --expected[item - 1];
        play("tapimage MEventOrderBox.png\n wait 3");
        ASSERT_EQ(stock(), expected);
        ASSERT_EQ(shows("REWARD!"), order % 10 == 0) << order;
        // The reward has to be collected before the next order can be tapped. It comes at orders
        // 10 and 20, and the two together bring the 10 diamonds checked below.
        if (order % 10 == 0) collectReward();
    }
    EXPECT_THAT(texts(), Contains("20/40"));
    EXPECT_EQ(getDiamond(), diamonds + 10);
}

TEST_F(EventGames, WhiskersFromLevelsFindTheFourKeysAndOpenTheChest) {
    arriveAt(7);
    EXPECT_EQ(RD_GetEarnToken(), 30);
    // The outer loop earns tokens and the inner one spends them, until the fourth key is found.
    // How many rolls that takes depends on the squares, so neither loop counts them.
    while (GetMiddleKeyCollected() < kDiceKeys) {
        winShiftsUntil([] { return RD_GetEarnToken() >= 100; });
        // winShiftsUntil() returns here even when its own assertion failed. Without this check the
        // loop could go on with no tokens to spend.
        ASSERT_FALSE(HasFatalFailure());
        open("RDEvent");
        while (RD_GetEarnToken() >= kRollPrice && GetMiddleKeyCollected() < kDiceKeys) {
            const int before = RD_GetEarnToken();
            play("press Roll\n wait 7");
            ASSERT_EQ(RD_GetEarnToken(), before - kRollPrice);
        }
    }

    // A chest that was not collected opens again.
    play("map 1\n wait 2");
    open("RDEvent");
    const int before = possessions();
    collectReward();
    EXPECT_EQ(possessions(), before + 2) << "an ingredient and tickets take the places of the other two boosters";
    // Collecting the chest starts the board over: no keys, and the player back on square 1.
    EXPECT_EQ(GetMiddleKeyCollected(), 0);
    EXPECT_EQ(RD_GETPlayerPos(), 1);
    EXPECT_EQ(std::ranges::count(images(), "RDEReward_Surprize.png"), 4);
}

TEST_F(EventGames, LeavingTheDiceBoardDuringTheWalkKeepsTheReward) {
    arriveAt(7);
    int walksCutShort = 0;
    for (int roll = 0; roll < 12; ++roll) {
        // Clearing the marks of all squares lets any square pay again, so each of the twelve rolls
        // can earn a reward. Setting the tokens anew keeps earlier rolls from using them up.
        for (int square = 1; square <= kDiceSquares; ++square) saveInt(format("RDRewardsInBox%d", square), 0);
        saveInt("RDTotalTokens", 19);
        const int boosters = getBoosterCount(kBoosterMoreCustomers);
        const int from = RD_GETPlayerPos();
        open("RDEvent");
        // Going back after 3.9 seconds leaves a long walk unfinished, while a short one may be
        // over by then.
        play("press Roll\n wait 3.9\n back\n until screens = LevelScreenW1 1");

        const int square = RD_GETPlayerPos();
        // Adding kDiceSquares before the remainder keeps a walk past the last square positive.
        // From two squares before the end of the count to square 3 makes 5 steps. Two dice give 2
        // to 12.
        const int steps = (square - from + kDiceSquares) % kDiceSquares;
        EXPECT_THAT(steps, testing::AllOf(testing::Ge(2), testing::Le(12)));
        EXPECT_TRUE(RD_GetIsRewardCollected(square));
        if (squareKind(square) != SquareKind::Reward) continue;
        EXPECT_EQ(getBoosterCount(kBoosterMoreCustomers), boosters + 1);
        if (steps > 8) ++walksCutShort;
    }
    // Walks of more than 8 steps count as cut short. Without at least one of them on a reward
    // square, the test would pass and never have tried the case it is for.
    EXPECT_GT(walksCutShort, 0);

    open("RDEvent");
    press("Roll");
    EXPECT_EQ(RD_GetEarnToken(), 9);
}

TEST_F(EventGames, APlateRunIsWonAtRoundFortyAndPaidOnceAsItsClaimOpens) {
    arriveAt(8);
    open("PPEvent");
    play("press \"Free Play\"\n wait 1");
    EXPECT_FALSE(hasFreePlateRun());

    INCDiamond(5000);
    // Taken after the diamonds are added, then kept in step with what the run costs and gives, so
    // that it can be compared with possessions() at the end.
    int before = possessions();
    int empties = 0;
    for (int picks = 0; !shows("Big Win"); ++picks) {
        ASSERT_LT(picks, 80);
        const int round = PPEventGetLevel();
        play("tapimage PPE_ClosePlate2.png\n wait 2.5");
        if (!shows("Game Over")) continue;

        // An empty plate may not turn up in round 1 or in a round divisible by 5.
        ASSERT_TRUE(round > 1 && round % 5 != 0) << round;
        // Only the first empty plate of the run offers to go on for an advertisement; later ones
        // have to be paid for in diamonds.
        ASSERT_EQ(std::ranges::count(images(), "PPE_FailAdsIcon.png"), empties == 0 ? 1 : 0);
        if (empties++ == 0) {
            play("tapimage PPE_FailAdsIcon.png\n wait 7");
        } else {
            play("tapimage PPE_FailDiamond.png\n wait 2");
            // The division drops the remainder, so the price rises by 15 every five rounds: 20 in
            // round 3, 15 + 20 = 35 in round 7, 7 * 15 + 20 = 125 in round 39.
            before -= round / 5 * 15 + 20;
        }
        ASSERT_EQ(std::ranges::count(images(), "PPE_ClosePlate2.png"), 3);
        play("tapimage PPE_ClosePlate2.png\n wait 2.5");
        ASSERT_EQ(PPEventGetLevel(), round + 1);
    }
    // At least two empties are needed for both ways of going on, the advertisement and the
    // diamonds, to have been tried.
    EXPECT_GT(empties, 1);
    EXPECT_EQ(PPEventGetLevel(), 40);

    for (const Gift gift : collectedPlateGifts()) {
        // Adds just the gifts that possessions() counts. The total must match before Claim is
        // pressed and stay the same after it, which shows that the run is paid once.
        if (gift.type <= kGiftCoins && gift.type != kGiftLollipop) before += gift.count;
    }
    EXPECT_EQ(possessions(), before);
    play("press Claim\n until screens = LevelScreenW1 3");
    EXPECT_EQ(possessions(), before);
}

TEST_F(EventGames, APaidPlateRunThatIsGivenUpPaysNothing) {
    arriveAt(8);
    PPEventFreePlayEnable(false);
    DECDiamond(getDiamond());
    // One diamond short of the price of 50, so the first try is refused and the second, with one
    // more, leaves exactly 0.
    INCDiamond(49);
    open("PPEvent");
    play(
        "tapimage PPE_FailDiamond.png\n expect texts = \"You do not have enough diamonds to play\"\n wait 1\n press "
        "OK");
    INCDiamond(1);
    play("tapimage PPE_FailDiamond.png\n wait 2");
    EXPECT_EQ(getDiamond(), 0);

    const int before = possessions();
    for (int picks = 0; picks < 39 && !shows("Game Over"); ++picks) play("tapimage PPE_ClosePlate2.png\n wait 2.5");
    play("press \"Give up\"\n wait 2\n expect screens = LevelScreenW1\n clock 2027-01-04T23:58:30");
    EXPECT_EQ(possessions(), before);

    // The free run comes at midnight, as a start then gives it, and not at the last minute of the day.
    open("PPEvent");
    // The countdown drops the seconds. About 89 are left here, shown as one minute; half a minute
    // later it reads zero, though the free run has not come yet.
    EXPECT_THAT(texts(), Contains("Free Play After 00h 01m"));
    wait(30);
    EXPECT_THAT(texts(), Contains("Free Play After 00h 00m"));
    EXPECT_FALSE(hasFreePlateRun());
    wait(59);
    EXPECT_FALSE(hasFreePlateRun());
    wait(3);
    EXPECT_TRUE(hasFreePlateRun());
    EXPECT_THAT(texts(), Contains("Daily Free Plays!"));
}

TEST_F(EventGames, TheMiniGameIsWonFifteenTimesForItsFiveGifts) {
    play("launch\n nobonus\n reach 3 1\n map 3\n set AutoOpenMiniGame true\n until texts = Play\n wait 1\n press Play");
    // Enough for the fourteen paid rounds: level 2 costs 30 + 5 * 2 = 40 and level 15 costs 105,
    // together 1015. The first level costs no diamonds.
    INCDiamond(2000);
    int diamonds = getDiamond();
    stopUnlimitedHearts();
    const int coins = getCoin();
    const int bells = getBoosterCount(kBoosterServeAll);
    for (int level = 1; level <= MiniGameTotalLevels; ++level) {
        if (level > 1) {
            play("press \"Play Again\"\n until texts = \"Play With\"\n wait 1\n tapimage MGS_PlayBtnDiamond.png");
            diamonds -= 30 + 5 * level;
        }
        play("until screens = MiniGame_PlayArea\n wait 1\n minigame\n until texts = Congratulations 7\n wait 1");
        // Each entry is the level at which a gift is won, so counting the entries up to this level
        // gives the number of gifts earned so far.
        const auto gifts = std::ranges::count_if(MiniGameWinRatio, [level](int at) { return at <= level; });
        ASSERT_THAT(texts(), Contains(format("Rewards %d/5", gifts))) << level;
    }
    EXPECT_EQ(getMiniGameRunningLevel(), 15);
    EXPECT_EQ(getCoin(), coins + 500);
    EXPECT_EQ(getDiamond(), diamonds + 100);
    EXPECT_EQ(getBoosterCount(kBoosterExtraChance), 3 + 2);
    EXPECT_EQ(getBoosterCount(kBoosterServeAll), bells + 3);
    EXPECT_TRUE(hasUnlimitedHearts());

    play("press \"Play Again\"\n wait 3\n expect images != MG_Button1.png");
}

TEST_F(EventGames, TheMiniGameEndsWriteTheirButtonsAtFiftyPoints) {
    play("launch\n nobonus\n reach 3 1\n map 3\n set AutoOpenMiniGame true\n until texts = Play\n wait 1\n press Play");
    play("until screens = MiniGame_PlayArea\n wait 1\n minigame\n until texts = Congratulations 7\n wait 6");
    const auto* again = findLabel("Play Again");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->style().fontSize, 50);

    // The second round costs 40 diamonds. It is played to be lost, as the other ending has a
    // button of its own.
    INCDiamond(200);
    play("press \"Play Again\"\n until texts = \"Play With\"\n wait 1\n tapimage MGS_PlayBtnDiamond.png");
    play("until screens = MiniGame_PlayArea\n wait 1\n minigame 2\n until texts = \"Aww... You Lost!\" 120\n wait 1");
    const auto* retry = findLabel("Try Again");
    // Stops the test before the pointer is used, should the button be absent.
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->style().fontSize, 50);
}

TEST_F(EventGames, TheTournamentRulesWriteEachLineAtItsOwnSize) {
    play("launch\n nobonus\n reach 5 1\n map 1\n wait 2\n back\n wait 1\n open 1249\n wait 2");
    play("tapimage TRMStartPopup_Info.png\n wait 2");
    const auto* tournament = findLabel("Top 6 players get prizes!");
    ASSERT_NE(tournament, nullptr);
    EXPECT_EQ(tournament->style().fontSize, 25);
    EXPECT_EQ(tournament->style().box.width, 280);

    play("press Ok\n wait 1\n back\n wait 1\n open 1250\n wait 2\n tapimage TRMLeagueListInfoBTN.png\n wait 2");
    const auto* league = findLabel("Receive bigger prizes!");
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->style().fontSize, 30);
}

}  // namespace

// The dice board and the market are screens of their own: on a window taller than 4:3 their backdrop goes on up to the
// window's top, so the map is not seen above them.
TEST(EventBoards, CoverATallWindowToItsTop) {
    Options tall = options();
    // 800 by 1000 is taller than 4:3, so a backdrop of only that shape would leave a gap at the
    // top.
    tall.screen = {800, 1000};
    Session session{tall};
    const struct {
        const char* icon;
        const char* opening;
        std::function<Popup*()> board;
    } kBoards[] = {
        {"RDEvent", "", [] { return find<RollDicePAPopup>(); }},
        {"MEvent", "press Play\n wait 1", [] { return find<MEvent_PAPopup>(); }},
    };
    play("launch\n nobonus\n reach 9 1\n map 1\n wait 2");
    for (const auto& board : kBoards) {
        SCOPED_TRACE(board.icon);
        play(format("tapimage AllEventListScroll_Icon%s.png\n wait 1\n %s", board.icon, board.opening));
        Popup* shown = board.board();
        ASSERT_NE(shown, nullptr);
        // Its own pictures, not the dimmer over the map.
        const Size window = director().visibleSize();
        // Samples one unit below the top edge, every 25 units across. At each point one shown
        // sprite of the board is enough, and once found, covered stays true for the rest of the
        // walk.
        for (float x = 1; x < window.width; x += 25) {
            bool covered = false;
            shown->content()->walk([&](Node& node) {
                const auto* sprite = dynamic_cast<const Sprite*>(&node);
                covered =
                    covered || (sprite && sprite->isShown() && sprite->worldBox().contains({x, window.height - 1}));
            });
            EXPECT_TRUE(covered) << "nothing at " << x;
        }
        play("back\n wait 1");
    }
}
