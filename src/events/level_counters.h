// What the events gain in the level being played. The referee counts; the level complete screen hands it over.
#pragma once

#include <array>

// The tournament league that the player has joined, 1 to 5; 0 for none. It decides what the score counts.
inline int WhichTournamentStarted = 0;
inline int UserTRMScoreCount = 0;

inline int BPE_UserScoreCounter = 0;

inline constexpr int kMarketItemCount = 5;
inline int MEvent_UserScoreCounter = 0;
inline std::array<int, kMarketItemCount + 1> MEvent_UserItemCounter{};  // By item, from 1.
