#pragma once
// One level rule of a LevelEnabler (and of the tutorial pointers): before, on, or from a level on.
#include <cstdint>

#include "level/EnableFilterMode.h"

struct EnableFilter {
    // Scene data.
    EnableFilterMode _mode = EnableFilterMode::Before;
    int32_t _afterLevelInclusive = 0;   // After: passes when level >= this
    int32_t _beforeLevelExclusive = 0;  // Before: passes when level < this
    int32_t _onLevel = 0;               // On: passes when level == this

    bool Check(int level) const;
};
