/*
 * Builds local time from the system clock by moving the Unix time to the year 1 epoch and adding
 * the zone offset.
 */
#include "save/DateTime.h"

#include <chrono>
#include <ctime>

DateTime DateTime::Now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t unixTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    const std::time_t seconds = static_cast<std::time_t>(unixTicks / TicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    // An offset of two hours adds 7200 seconds, or 72,000,000,000 ticks.
    return {UnixEpochTicks + unixTicks + static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond};
}
