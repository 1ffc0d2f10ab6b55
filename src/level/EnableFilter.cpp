/*
 * Compares the level with the one bound its mode selects; a mode outside the enum passes nothing.
 */
#include "level/EnableFilter.h"

bool EnableFilter::Check(int level) const {
    switch (_mode) {
        case EnableFilterMode::Before: return level < _beforeLevelExclusive;
        case EnableFilterMode::On: return level == _onLevel;
        case EnableFilterMode::After: return level >= _afterLevelInclusive;
    }
    return false;
}
