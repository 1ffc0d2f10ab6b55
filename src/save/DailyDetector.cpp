#include "save/DailyDetector.h"

#include <cmath>

int DailyDetector::GetCurrentDay(DateTime now) {
    const int64_t stored = _savable.GetLong(_saveId, now.Ticks);
    // Subtracts as integers first to keep precision. 36 hours is 1.5 days and gives 2; 60 hours is
    // 2.5 and also gives 2.
    const auto days = static_cast<float>(static_cast<double>(now.Ticks - stored) / static_cast<double>(DateTime::TicksPerDay));
    return static_cast<int>(std::nearbyint(days));  // the default rounding mode sends halves to even
}

void DailyDetector::SetCurrentDay(DateTime now) { _savable.SaveLong(_saveId, now.Ticks); }
