/*
 * Tells the time from one of two sources: the system's clocks, or a pair of microsecond counters
 * that take over while isSet is true. setClock and advanceClock write the counters, and
 * useSystemClock only drops the flag, leaving their values behind. The calendar conversions work
 * on the moment or date they are given.
 */
#include "engine/core/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;

// Atomic because worker threads may read the clock.
std::atomic<bool> isSet = false;
std::atomic<std::int64_t> setMicros = 0;
std::atomic<std::int64_t> setRunningMicros = 0;

DateTime fromFields(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday, t.tm_yday};
}

// A tm_isdst of -1 leaves it to mktime to find out whether summer time applies on that date.
std::tm toFields(const DateTime& date) {
    return {.tm_sec = date.second,
            .tm_min = date.minute,
            .tm_hour = date.hour,
            .tm_mday = date.day,
            .tm_mon = date.month - 1,
            .tm_year = date.year - 1900,
            .tm_isdst = -1};
}

}  // namespace

Timestamp now() {
    return nowMilliseconds() / 1000;
}

std::int64_t nowMilliseconds() {
    using namespace std::chrono;
    if (isSet) return setMicros / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t runningMilliseconds() {
    if (isSet) return setRunningMicros / 1000;
    timespec running{};
    clock_gettime(CLOCK_BOOTTIME, &running);
    return std::int64_t{running.tv_sec} * 1000 + running.tv_nsec / 1'000'000;
}

DateTime localTime(Timestamp moment) {
    const std::time_t seconds = moment;
    std::tm fields{};
    // A moment that cannot be converted gives the default date, 1 January 1970.
    return localtime_r(&seconds, &fields) ? fromFields(fields) : DateTime{};
}

DateTime utcTime(Timestamp moment) {
    const std::time_t seconds = moment;
    std::tm fields{};
    return gmtime_r(&seconds, &fields) ? fromFields(fields) : DateTime{};
}

Timestamp fromLocalTime(const DateTime& date) {
    auto fields = toFields(date);
    return std::mktime(&fields);
}

Timestamp fromUtcTime(const DateTime& date) {
    auto fields = toFields(date);
    return timegm(&fields);
}

void setClock(Timestamp moment) {
    // Stored before the flag goes up, so a thread that sees it go up also sees this moment.
    setMicros = moment * kMicrosPerSecond;
    isSet = true;
}

void advanceClock(double seconds) {
    // Microseconds are fine enough for single frames: 1/60 second adds 16667.
    const auto micros = std::llround(seconds * kMicrosPerSecond);
    setMicros += micros;
    setRunningMicros += micros;
}

void useSystemClock() {
    isSet = false;
}

}  // namespace engine
