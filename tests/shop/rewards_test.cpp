// The popups whose outcome is drawn by lot, checked against what they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/text/label.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/sprites.h"

using namespace engine;
using playtest::play;

namespace {

using Holdings = std::map<int, int>;
using Lines = std::vector<std::string>;

Holdings holdings() {
    Holdings all{{kItemCoins, getCoin()}, {kItemDiamonds, getDiamond()}};
    for (int booster = kBoosterMoreCustomers; booster <= kBoosterLollipop; ++booster)
        all[booster] = getBoosterCount(booster);
    return all;
}

Holdings gainedSince(const Holdings& before) {
    Holdings gained;
    for (const auto& [item, count] : holdings()) {
        if (count != before.at(item)) gained[item] = count - before.at(item);
    }
    return gained;
}

// The numbers of the "X3" labels on show, from the bottom of the scene up.
std::vector<int> amountsShown() {
    std::vector<int> amounts;
    for (const std::string& text : playtest::texts()) {
        if (text.starts_with('X')) amounts.push_back(std::stoi(text.substr(1)));
    }
    return amounts;
}

MSSprite* spriteOf(std::string_view picture) {
    return static_cast<MSSprite*>(playtest::findTopmost([picture](Node& node) {
        const auto* sprite = dynamic_cast<MSSprite*>(&node);
        return sprite && sprite->pictureName().ends_with(picture);
    }));
}

// The segment of the wheel whose icon stands highest.
Node* segmentUnderPointer() {
    return std::ranges::max(spriteOf("_Wheel.png")->children(), {},
                            [](Node* spoke) { return spoke->children().front()->worldPosition().y; });
}

class Rewards : public testing::Test {
protected:
    void SetUp() override { play("launch\n reach 2 16\n map 2\n wait 2\n back\n wait 1"); }

    playtest::Session session_;
};

TEST_F(Rewards, TheWheelPaysWhatStandsUnderItsPointer) {
    std::set<Node*> segmentsWon;
    play("tapimage UITP_Spinner.png\n wait 1");
    for (int spins = 0; spins < 100 && segmentsWon.size() < 10; ++spins) {
        const Holdings before = holdings();
        play(spins == 0 ? "press Spin\n wait 14" : "press Free Spin\n wait 14");
        Node* segment = segmentUnderPointer();
        segmentsWon.insert(segment);
        play("doubletap 568 208\n wait 1.5");

        const Holdings gained = gainedSince(before);
        ASSERT_EQ(gained.size(), 1u);
        const auto [item, count] = *gained.begin();
        EXPECT_EQ(getBoosterImage_UI(item, true), static_cast<Sprite*>(segment->children()[0])->pictureName());
        EXPECT_EQ(std::to_string(count), static_cast<Label*>(segment->children()[1])->text());
        EXPECT_EQ(getTimerStatus(kTimerSpinWheel), spins > 0);
        play("skip 300\n wait 0.1");
    }
    EXPECT_EQ(segmentsWon.size(), 10u);
}

// The prize is stored as the wheel starts, together with the spin that it uses up.
TEST_F(Rewards, AWheelThatIsLeftWhileItTurnsLosesNothing) {
    for (const char* spin : {"press Spin", "press Free Spin"}) {
        SCOPED_TRACE(spin);
        const Holdings before = holdings();
        play(format("route 1216\n %s\n wait 5", spin));
        EXPECT_EQ(gainedSince(before).size(), 1u);
        play("route 1216\n expect texts = \"PREMIUM WHEEL!\"");
        EXPECT_EQ(gainedSince(before).size(), 1u);
    }
    play("skip 115\n until texts = \"Ad Will Be Available In 03:00\" 2\n expect texts != \"Free Spin\"");
    // A clock set back leaves the cooldown what it was until the clock is back where it was, as a quit and a start
    // would.
    play("clock 2027-01-04T09:00:00\n wait 1\n expect texts = \"Ad Will Be Available In 03:00\"");
}

// A paid spin turns for seconds before back can leave it: one who wants the map again waits for it.
TEST_F(Rewards, BackingOutOfATurningWheelWaitsForItToStop) {
    play("route 1216\n press Spin\n wait 0.5");
    ASSERT_EQ(playtest::screens().back(), "KQSpinWheel");
    EXPECT_TRUE(playtest::backToMainLayer(30));
    EXPECT_EQ(playtest::screens().size(), 1u);
}

TEST_F(Rewards, TheWheelThatAMapOffersAgainLeadsOnToTheLevel) {
    play("set SpinWheelOpenSecondTime true\n map 2\n until screens = \"LevelScreenW2 KQSpinWheel\" 2\n wait 1\n back");
    play("until screens = \"LevelScreenW2 LevelStart\" 2\n expect get SpinWheelOpenSecondTime = 0");
}

TEST_F(Rewards, TheMysteryBoxTakesAVideoAndPaysDoubleDiamonds) {
    const Holdings before = holdings();
    play("route 1240\n back");
    EXPECT_TRUE(gainedSince(before).empty());

    play("set PlayedLevelForMystery 15\n map 2\n wait 2");
    const std::vector<int> shown = amountsShown();
    ASSERT_EQ(shown.size(), 2u);
    play("press Claim\n wait 5\n doubletap 568 198\n until screens = LevelScreenW2 3");
    EXPECT_EQ(gainedSince(before), (Holdings{{kItemCoins, shown[1]}, {kItemDiamonds, 2 * shown[0]}}));
}

TEST_F(Rewards, FreeDiamondsArePaidForEachVideoAndOnceForTheClaim) {
    const Holdings before = holdings();
    play("tapimage UITP_OfferIcon.png\n wait 1.5");
    const int shown = amountsShown().at(0);
    play("press Get Free Diamonds\n until screens = \"LevelScreenW2 KQDiamondRewardPopup\" 5\n wait 1");
    EXPECT_EQ(gainedSince(before), (Holdings{{kItemDiamonds, 2 * shown}}));
    play("press \"Claim & Watch\"\n wait 5\n doubletap 468 233\n until screens = LevelScreenW2 2");
    EXPECT_EQ(gainedSince(before), (Holdings{{kItemDiamonds, 4 * shown}}));
}

// Each is paid as it opens, once, and keeps what it paid when it is taken away.
TEST_F(Rewards, AnOpenedMysteryBoxAndADiamondRewardArePaidAsTheyOpen) {
    Holdings before = holdings();
    play("route 1240");
    const std::vector<int> shown = amountsShown();
    const Holdings box{{kItemCoins, shown.at(1)}, {kItemDiamonds, 2 * shown.at(0)}};
    play("press Claim\n wait 5");
    EXPECT_EQ(gainedSince(before), box);

    before = holdings();
    play("route 1225\n wait 0.5");
    const Holdings reward{{kItemDiamonds, 2 * amountsShown().at(0)}};
    EXPECT_EQ(gainedSince(before), reward);
    play("map 2\n wait 2");
    EXPECT_EQ(gainedSince(before), reward);
}

TEST_F(Rewards, TheTasksGiftIsTwoOfOneBoosterWheneverThePlayerLeaves) {
    for (const char* leaving : {"", "wait 2", "wait 5\n doubletap 568 145"}) {
        SCOPED_TRACE(leaving);
        play("set FirstTimeComplet_0 true\n set FirstTimeComplet_1 true\n set FirstTimeComplet_2 false\n task 2");
        const Holdings before = holdings();
        play(format("route 1214\n press Claim\n %s\n map 2\n wait 2\n back", leaving));
        Holdings gained = gainedSince(before);
        EXPECT_EQ(gained[kItemCoins], 100);
        gained.erase(kItemCoins);
        ASSERT_EQ(gained.size(), 1u);
        EXPECT_EQ(gained.begin()->second, 2);
    }
}

TEST(Upgrades, RecommendWhatIsUntouchedThenWhatIsCheapestThenWhatCanBePaid) {
    playtest::Session session;
    play("launch\n reach 1 2");
    // The dough, the plate and the fryer cost 198, 298 and 397; the mixer 599, then 898; the glass 498, then 899.
    const struct {
        std::vector<int> levels;
        int coins;
        Vec2 card;
    } cases[] = {
        {{2, 2, 2, 1, 1}, 600, {275, 232}}, {{2, 2, 2, 1, 1}, 500, {572, 232}}, {{2, 2, 2, 1, 1}, 0, {275, 232}},
        {{2, 2, 2, 2, 2}, 999, {275, 232}}, {{2, 2, 2, 2, 1}, 999, {572, 232}}, {{2, 2, 2, 3, 3}, 999, {}},
    };
    for (const auto& [levels, coins, card] : cases) {
        for (int item = 0; item < std::ssize(levels); ++item) setItemLevel(1, item, levels[item]);
        saveInt("HGameCoin", coins);
        play("upgrades");
        const Node* banner = spriteOf("KQ2_SSUpRecmBanner.png");
        ASSERT_EQ(banner->isVisible(), card != Vec2{});
        if (!banner->isVisible()) continue;
        EXPECT_EQ(banner->x(), card.x) << coins;
        EXPECT_NEAR(banner->y(), card.y + 100, 60) << coins;
    }
}

}  // namespace

namespace {

constexpr double kFrame = 1.0 / 60;

Lines opacities(std::string_view picture, int) {
    return playtest::opacitiesOf(picture);
}

// The day's reward drops in, turned and three times its size, over a shop dimmed to 200 in 0.35 s, on a quarter circle
// that is fast at first; the glow and the pulsing halo start a beat after it lands, and the swing from its landing
// turn to -10 degrees two beats after.
TEST_F(Rewards, TheDayRewardLandsAndItsShowFollowsOnItsBeats) {
    play("route 1218 2\n wait 1.5");
    playtest::tap({229, 364}, 0);
    const struct {
        const char* picture;
        Lines (*look)(std::string_view, int);
        std::map<int, Lines> frames;
    } looks[] = {
        {"Complete_PopupBg.png", opacities, {{1, {"255", "10"}}, {21, {"255", "200"}}, {90, {"255", "200"}}}},
        {"KQ_Shop_Free_Task_Claim2.png",
         playtest::placesOf,
         {{1, {"568 88 z=4"}}, {8, {"568 372 z=4"}}, {21, {"568 320 z=4"}}}},
        {"KQ_Shop_Free_Task_Claim2.png", playtest::turnsOf, {{1, {"3"}}, {21, {"60"}}, {63, {"60"}}, {130, {"40"}}}},
        {"KQ_Shop_Free_Task_Claim0.png", opacities, {{41, {}}, {43, {"2"}}, {60, {"38"}}}},
        {"KQ_Shop_Free_Task_Claim4.png", opacities, {{41, {}}, {42, {"255"}}, {60, {"217"}}}},
    };
    for (int frame = 1; frame <= 130; ++frame) {
        playtest::wait(kFrame);
        for (const auto& [picture, look, frames] : looks) {
            if (auto it = frames.find(frame); it != frames.end()) {
                EXPECT_EQ(look(picture, 0), it->second) << picture << " at frame " << frame;
            }
        }
    }
}

// Wound back by half a turn in a second, the wheel gathers speed for a second and runs out over six, both
// exponentially: halfway through the run-up it has gone a thirty-second of it, halfway through the run-out all but a
// thirty-second.
TEST_F(Rewards, TheWheelGathersSpeedAndRunsOutExponentially) {
    play("route 1216\n wait 1.5");
    playtest::tap({568, 54}, 0);
    const auto turn = [] { return std::stod(playtest::turnsOf("KQSpin_Wheel.png", 2).at(0)); };
    playtest::wait(1.5 - kFrame);
    const double midRunUp = turn();
    playtest::wait(0.5);
    const double runUpEnd = turn();
    playtest::wait(3);
    const double midRunOut = turn();
    playtest::wait(3.5);
    const double stopped = turn();
    EXPECT_NEAR((midRunUp + 180) / (runUpEnd + 180), 1.0 / 32, 0.008);
    EXPECT_NEAR((midRunOut - runUpEnd) / (stopped - runUpEnd), 31.0 / 32, 0.005);
}

// The icons of the free page's and the wheel's video buttons beat twice, to -10 degrees and back in 0.1 s each way,
// then rest 2 s; the mystery box's rests 0.5 s. Every other video button keeps the wobble to -5 and +5 degrees.
TEST_F(Rewards, VideoIconsBeatOnTheScreensThatSaySoAndWobbleElsewhere) {
    const struct {
        const char* open;
        const char* icon;
        std::map<int, float> turns;
    } screens[] = {
        {"open 1218 2", "MGS_VideoBtn_Ad.png", {{6, -10}, {12, 0}, {18, -10}, {24, 0}, {143, 0}, {150, -10}}},
        {"open 1216", "RE2_SpinAdIcon.png", {{6, -10}, {12, 0}, {18, -10}, {24, 0}, {143, 0}, {150, -10}}},
        {"open 1240", "MGS_VideoBtn_Ad.png", {{6, -10}, {12, 0}, {18, -10}, {24, 0}, {53, 0}, {60, -10}}},
        {"open 1223", "MGS_VideoBtn_Ad.png", {{6, 0}, {12, -5}, {18, 5}, {36, 0}}},
    };
    for (const auto& [open, icon, turns] : screens) {
        SCOPED_TRACE(open);
        play(open);
        const Node* shown = spriteOf(icon);
        ASSERT_NE(shown, nullptr);
        for (int frame = 1; frame <= turns.rbegin()->first; ++frame) {
            playtest::wait(kFrame);
            if (auto it = turns.find(frame); it != turns.end()) {
                EXPECT_NEAR(shown->rotation(), it->second, 0.5) << "frame " << frame;
            }
        }
        playtest::backToMainLayer(5);
    }
}

}  // namespace
