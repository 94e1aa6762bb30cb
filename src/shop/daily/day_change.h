// What a new day brings: tasks, happiness goals, a free spin and the daily bonus. Days are told apart by the local
// date, and change at start-up, not at midnight. Each calendar day brings them once: a clock set to a day that is not
// later than the last one stamped brings nothing.
#pragma once

#include "engine/core/clock.h"

inline constexpr int kDailyBonusDiamonds = 100;

// Runs once at every start.
void CreateNewDailyChallange();

// Stores today's day of the month under `key`, and the date beside it; true when today is later than the day they held.
bool stampToday(const char* key);
// Whether `key` was stamped on that date.
bool isStampedOn(const char* key, const engine::DateTime& date);
int secondsUntilMidnight();
