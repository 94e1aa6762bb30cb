// The one wall clock and calendar. It follows the system's until a test sets it; it then moves only with game time.
#pragma once

#include <cstdint>

namespace engine {

// Seconds since the start of 1970, UTC.
using Timestamp = std::int64_t;

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

struct DateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Results only: the conversions to a timestamp ignore these two.
    int weekday = 0;    // 0 is Sunday
    int dayOfYear = 0;  // 0 is 1 January
};

Timestamp now();
std::int64_t nowMilliseconds();
// Time that really passes, from some moment before the program started: it never goes back, follows no change of the
// wall clock, and counts a sleep of the machine. A set clock moves it only as it advances.
std::int64_t runningMilliseconds();

// The calendar. Fields out of range carry over, so day 32 of January is 1 February.
DateTime localTime(Timestamp moment = now());
DateTime utcTime(Timestamp moment = now());
Timestamp fromLocalTime(const DateTime& date);
Timestamp fromUtcTime(const DateTime& date);

// Replacing the clock.
void setClock(Timestamp moment);
// Moves a clock that was set; the system's clock is not affected.
void advanceClock(double seconds);
void useSystemClock();

}  // namespace engine
