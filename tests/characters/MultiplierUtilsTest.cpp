/*
 * Pins price times multiplier to the power of level as an int that drops its fraction and stops at
 * the largest int.
 */
#include <gtest/gtest.h>

#include "characters/MultiplierUtils.h"

TEST(MultiplierUtils, GeometricPriceIsTruncated) {
    // 100 * 1.5^3 is 337.5 and 100 * 1.5^4 is 506.25, so both lose a fraction.
    const int expected[] = {100, 150, 225, 337, 506};
    for (int level = 0; level < 5; ++level) EXPECT_EQ(MultiplierUtils::CalculateMultiplier(100.f, 1.5f, level), expected[level]);
    EXPECT_EQ(MultiplierUtils::CalculateMultiplier(MultiplierValue{99.9f, 1.f}, 3), 99);
}

TEST(MultiplierUtils, PriceBeyondTheIntegerRangeSaturates) {
    EXPECT_EQ(MultiplierUtils::CalculateMultiplier(100.f, 10.f, 20), 2147483647);
}
