// What a new day brings: tasks, happiness goals, a free spin and the daily bonus. Days are told apart by the local
// date, and change as the game's clock is read, at start-up and once a second in play, so that staying in play past
// midnight renews what a start would renew then. Each calendar day brings them once, and only once the game's own clock
// (state/timers.h) has passed the midnight after the day before: a clock set back, or toggled between dates,
// brings nothing, and one set far ahead and put right again holds up no later day.
#pragma once

#include <string>

#include "engine/core/clock.h"

inline constexpr int kDailyBonusDiamonds = 100;

// Runs once at every start.
void CreateNewDailyChallange();
// In play, once a second: what a start would renew on a new day, stored at once, on the profile that this run's start
// renewed. The daily bonus that it leaves to be shown waits for the map, where a start shows it.
void renewNewDayInPlay();
// What the renewals of the days have stamped. It changes as a new day is renewed, at a start or in play, so that a
// screen left open across midnight can show the new day as opening it again would.
std::string renewedDays();

// Stores today's day of the month under `key`, and the date beside it; true when today is a new day for that key.
bool stampToday(const char* key);
// Whether `key` was stamped on that date.
bool isStampedOn(const char* key, const engine::DateTime& date);
int secondsUntilMidnight();
