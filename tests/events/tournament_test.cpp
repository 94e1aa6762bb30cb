/*
 * Follows a player through the monthly tournament: the league rules, joining a group, scoring,
 * ranking and the way in on different days. Records pass through a test host that answers late, so
 * settle() has to run before a result of a write is read. The fixture opens five restaurants, sets
 * the clock and signs a player in, and addRivals() fills groups with other players.
 */
#include "events/tournament/tournament.h"

#include "engine/core/format.h"
#include "online/online_test.h"
#include "state/progress.h"
#include "state/timers.h"
#include "widgets/tags.h"

using namespace engine;
using namespace player_field;

namespace {

class Tournament : public OnlineTest {
protected:
    Tournament() {
        for (int truck = 1; truck <= 5; ++truck) setTruckStatus(truck, kTruckOpen);
        setDay(1, 1);
        signIn("Ann");
    }

    static void setDay(int month, int day) {
        setClock(fromLocalTime({.year = 2027, .month = month, .day = day, .hour = 10}));
    }

    // As the map does, until the host has answered.
    static void visitMap() {
        activateEvents();
        settle();
        followTournamentRecord();
    }

    static void addRivals(int count, int league, int group, int score) {
        while (count-- > 0) {
            // The name takes the present number of records, which grows with each rival added, so
            // repeated calls do not overwrite earlier ones.
            setPlayerRecord(format("rival%d", static_cast<int>(LBUserDetailsNew.size())),
                            {{kLeagueRunning, std::to_string(league)},
                             {kLeagueGroup, std::to_string(group)},
                             {kLeagueScores[league - 1], std::to_string(score)}});
        }
    }
};

TEST(Leagues, TheTopFifthRisesAndTheBottomFifthFalls) {
    struct Case {
        int league, place, members, after;
    };
    // In a group of ten, place 2 rises and 3 stays, 7 stays and 8 falls. One of four does not
    // rise, but one of five does. A lone member falls, leagues 5 and 1 are the ends, and an empty
    // group changes nothing.
    const Case cases[] = {{3, 2, 10, 4}, {3, 3, 10, 3}, {3, 7, 10, 3},  {3, 8, 10, 2}, {3, 1, 4, 3}, {3, 1, 5, 4},
                          {3, 1, 1, 2},  {5, 1, 10, 5}, {1, 10, 10, 1}, {3, 8, 11, 3}, {3, 0, 0, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(leagueAfter(c.league, c.place, c.members), c.after) << c.place << " of " << c.members;
    }
}

TEST_F(Tournament, ARecordThatArrivesAfterTheCountdownBeganIsPlaced) {
    // A copy, since the records are emptied next and put back later as the late answer.
    const host::Records late = LBUserDetailsNew;
    setPlayerRecords({});
    visitMap();
    EXPECT_NEAR(timerSecondsLeft(kTimerTournament), 19 * kSecondsPerDay, 1);
    EXPECT_NE(kTournamentRules.entrance().refusal, nullptr);

    setPlayerRecords(late);
    followTournamentRecord();
    settle();
    EXPECT_EQ(kTournamentRules.entrance().popup, kPopupTournamentStart);
}

TEST_F(Tournament, APlayerJoinsTheFirstGroupWithRoomAndIsRankedInItAlone) {
    visitMap();
    // Ten rivals fill group 1, so the player becomes the tenth in group 2. Two shifts of 8 make
    // 16, below seven rivals with 50 and above two with 10: rank 8. The five in league 2 must not
    // count, though their group number is the same.
    addRivals(10, 1, 1, 500);
    addRivals(7, 1, 2, 50);
    addRivals(2, 1, 2, 10);
    addRivals(5, 2, 2, 500);
    joinTournament();
    settle();
    // The second shift ends before the first one's write has come back.
    INCTRMScore(1, 8);
    INCTRMScore(1, 8);
    settle();
    shortTRMMAP();
    EXPECT_EQ(GetUserTRMGroup(), 2);
    EXPECT_EQ(GetTRMScore(1), 16);
    EXPECT_EQ(UserTRMRank, 8);

    setDay(1, 22);
    visitMap();
    EXPECT_TRUE(kTournamentRules.isListed());
    EXPECT_EQ(kTournamentRules.entrance().popup, kPopupTournamentLeaderboard);
}

TEST_F(Tournament, LastMonthsEndGivesANewEntrantNoPrize) {
    setDay(1, 25);
    visitMap();
    EXPECT_FALSE(kTournamentRules.isListed());
    setDay(2, 1);
    visitMap();
    joinTournament();
    settle();
    EXPECT_EQ(kTournamentRules.entrance().popup, kPopupTournamentLeaderboard);
}

}  // namespace
