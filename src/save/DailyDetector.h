#pragma once
// Counts whole days since a moment stored in a SavableAPI long entry.
#include <cstdint>

#include "save/DateTime.h"
#include "save/SavableAPI.h"

class DailyDetector {
public:
    DailyDetector(SavableAPI& savable, uint16_t saveId) : _savable(savable), _saveId(saveId) {}

    // Days from the stored moment to `now`, rounded to the nearest whole day (halves to the even
    // neighbour). With no stored moment, `now` is stored and the answer is 0.
    int GetCurrentDay(DateTime now);
    void SetCurrentDay(DateTime now);

private:
    SavableAPI& _savable;
    uint16_t _saveId;
};
