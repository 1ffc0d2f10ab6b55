#pragma once
// A moment of the local clock as ticks: 100-nanosecond units since midnight at the start of
// 1 January of year 1 (the form in which time services store moments).
#include <cstdint>

struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    // Ticks of 1970-01-01 00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t Ticks = 0;

    // Now, on the local clock (the UTC time shifted by the local offset in force now).
    static DateTime Now();
    DateTime AddSeconds(double seconds) const {
        return {Ticks + static_cast<int64_t>(seconds * static_cast<double>(TicksPerSecond))};
    }
    friend bool operator==(DateTime, DateTime) = default;
};
