// What a new day brings: tasks, happiness goals, a free spin and the daily bonus. Days are told apart by the local day
// of the month, and change at start-up, not at midnight.
#pragma once

inline constexpr int kDailyBonusDiamonds = 100;

// Runs once at every start.
void CreateNewDailyChallange();

// Stores today's day of the month under `key`; true when it held another.
bool stampToday(const char* key);
int secondsUntilMidnight();
