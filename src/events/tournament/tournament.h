// Chef's Tournament: from the 1st to the 20th of each month, signed-in players compete in groups of ten within five
// leagues. A player's league, group and score are fields of their online record; this is the game's view of them.
#pragma once

#include "events/event_registry.h"
#include "events/gifts.h"
#include "events/level_counters.h"

inline constexpr int kLeagueCount = 5;
inline constexpr int kPrizePlaces = 6;

extern const EventRules kTournamentRules;

// The game's view is the tournament's own: the functions below change it, and everyone else reads it here.

// The record as shortTRMMAP last read it, beside WhichTournamentStarted; 0 for none.
extern const int& WhichTournamentGroup;
extern const int& WhichTournamentReach;
// The twenty days are over and the result is still to be settled.
extern const bool& IsTournamentCompleted;

// The player's group as shortTRMMAP last ranked it, best first.
struct Standing {
    std::string userId;
    int score = 0;
};
extern const std::vector<Standing>& tournamentStandings;
extern const int& UserTRMRank;                                          // From 1.
extern const std::array<std::vector<Gift>, kPrizePlaces>& TRMGiftList;  // By place, from 0.

// The player's record. Each is 0 while there is none.
int GetUserTRMGroup();
int GetUserTRMRunning();
int GetUserTRMReach();
int GetTRMScore(int league);
// How many players that group of the player's league has.
int GetTRMGroupMember(int group);

// Reads the record, ranks the group and draws up the prizes.
void shortTRMMAP();
// For the map to call now and then, since records arrive at any time: places a newcomer in the first league, and ranks
// again when the record has changed.
void followTournamentRecord();

// A month's course.
// What every screen does once a second: starts the countdown of a month begun in play, as a start at that moment
// would, so that it ends at the same moment as after a start. The map's event list shows it as soon as it runs.
void startMonthsTournamentInPlay();
void joinTournament();
void INCTRMScore(int league, int amount);
bool isTournamentPrizeDue();
// Remembers the payment until the record shows the settlement, which may fail to be stored.
void markTournamentPrizePaid();
// Moves the player up or down by their place, and out of the group.
void completeTournament();
int leagueAfter(int league, int place, int members);

// The first league's own gifts, taken in order as the score passes their thresholds. They count from 0.
inline constexpr std::array<int, 3> kMilestoneScores{125, 500, 1250};
std::vector<Gift> milestoneGifts(int milestone);
int milestonesTaken();
void setMilestonesTaken(int count);
bool isMilestoneDue(int milestone);

// How a league is presented.
struct League {
    const char* name;
    const char* goal;
    const char* advice;
};
const League& leagueOf(int league);
std::string leagueGoalPicture(int league);
