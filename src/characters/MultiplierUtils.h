#pragma once
// The game's geometric price rule, used for hiring soldiers and mechanics.
#include "characters/MultiplierValue.h"

class MultiplierUtils {
public:
    // initial × multiplier^level in single precision, truncated toward zero. Results outside the
    // 32-bit range saturate at its ends instead of wrapping.
    static int CalculateMultiplier(float initial, float multiplier, int level);
    static int CalculateMultiplier(const MultiplierValue& value, int level) {
        return CalculateMultiplier(value.InitialValue, value.LevelMultiplier, level);
    }
};
