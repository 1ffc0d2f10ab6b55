/*
 * Computes the price in float and guards the conversion to int: 100 × 1.5^2 gives 225.
 */
#include "characters/MultiplierUtils.h"

#include <cmath>
#include <limits>

int MultiplierUtils::CalculateMultiplier(float initial, float multiplier, int level) {
    const float value = initial * std::pow(multiplier, static_cast<float>(level));
    if (std::isnan(value)) return 0;
    // As a float this literal is 2^31, one past the largest int, so the cast below stays in range.
    if (value >= 2147483647.f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
