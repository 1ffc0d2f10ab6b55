/*
 * Checks which levels each filter mode lets through, one table row per mode and level.
 */
#include <gtest/gtest.h>

#include "level/EnableFilter.h"

TEST(EnableFilter, ModesAgainstLevels) {
    struct Case {
        EnableFilterMode mode;
        int level;
        bool passes;
    };
    const Case cases[] = {
        {EnableFilterMode::After, 4, false},  {EnableFilterMode::After, 5, true},   {EnableFilterMode::After, 9, true},
        {EnableFilterMode::Before, 4, true},  {EnableFilterMode::Before, 5, false}, {EnableFilterMode::On, 4, false},
        {EnableFilterMode::On, 5, true},      {EnableFilterMode::On, 6, false},     {static_cast<EnableFilterMode>(7), 5, false},
    };
    for (const Case& c : cases) {
        EnableFilter f;
        f._mode = c.mode;
        // One threshold for all three modes leaves the mode to decide: level 5 passes After and On
        // but not Before. The value 7 names no listed mode and passes nothing.
        f._afterLevelInclusive = f._beforeLevelExclusive = f._onLevel = 5;
        EXPECT_EQ(f.Check(c.level), c.passes) << "mode " << static_cast<int>(c.mode) << " level " << c.level;
    }
}
