#pragma once
// The clocks a windowed frame is timed with.
#include <time.h>

#include <chrono>

namespace FrameClock {
using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time in ms of this thread or of the whole process (the rasteriser's threads included): on a
// busy machine the wall clock of a frame says more about the neighbours than about the frame.
inline double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}
}  // namespace FrameClock
