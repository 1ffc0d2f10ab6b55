#pragma once
#include <cstdint>

// Money paid for winning levels from `Level` on (until the next entry).
struct LevelReward {
    int32_t Level = 0;
    int32_t Money = 100;
};
