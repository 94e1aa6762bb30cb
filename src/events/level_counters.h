// What the events gain in the level being played. The referee and the booster panel count through the functions
// below, the tournament settles its score; the level complete screen hands it over. Everyone else reads.
#pragma once

#include <array>

inline constexpr int kMarketItemCount = 5;

// The tournament league that the player has joined, 1 to 5; 0 for none. It decides what the score counts.
extern const int& WhichTournamentStarted;
extern const int& UserTRMScoreCount;

extern const int& BPE_UserScoreCounter;

extern const int& MEvent_UserScoreCounter;
extern const std::array<int, kMarketItemCount + 1>& MEvent_UserItemCounter;  // By item, from 1.

// The tournament's own: the league as the player's record gives it.
void setWhichTournamentStarted(int league);

// A new level starts the flowers and the tournament score from nothing, the market goods when that event runs.
void resetFlowerAndTournamentCounts();
void resetMarketCounts();
void resetTournamentScore();

void countTournamentScore(int points);
void countFlower();
void countMarketItem(int item);

// The banking of a won shift: each answers its count and starts it from nothing.
int takeFlowerCount();
int takeMarketScore();
std::array<int, kMarketItemCount + 1> takeMarketItems();
