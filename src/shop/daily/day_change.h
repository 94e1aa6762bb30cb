// What a new day brings: tasks, happiness goals, a free spin and the daily bonus. Days are told apart by the local
// date, and change at start-up, not at midnight. Each calendar day brings them once, and only once the game's own clock
// (state/timers.h) has passed the midnight after the day before: a clock set back, or toggled between dates,
// brings nothing, and one set far ahead and put right again holds up no later day.
#pragma once

#include "engine/core/clock.h"

inline constexpr int kDailyBonusDiamonds = 100;

// Runs once at every start.
void CreateNewDailyChallange();

// Stores today's day of the month under `key`, and the date beside it; true when today is a new day for that key.
bool stampToday(const char* key);
// Whether `key` was stamped on that date.
bool isStampedOn(const char* key, const engine::DateTime& date);
int secondsUntilMidnight();
