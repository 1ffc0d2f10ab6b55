/*
 * Checks how the reward for a level is looked up, and the error when no entry applies.
 */
#include <gtest/gtest.h>

#include "core/CoreExceptions.h"
#include "level/LevelMoneyReward.h"

TEST(LevelMoneyReward, HighestEntryNotAboveTheLevelPays) {
    LevelMoneyReward rewards;
    rewards.Levels = {{0, 100}, {0, 150}, {0, 200}};
    // Numbers the entries by position from 1, so the third becomes level 3. Level 7 has no entry
    // and falls back to that one, paying 200.
    rewards.UpdateData();
    EXPECT_EQ(rewards.Levels[2].Level, 3);
    const std::pair<int, int> cases[] = {{1, 100}, {2, 150}, {3, 200}, {7, 200}};
    for (auto [level, money] : cases) EXPECT_EQ(rewards.GetMoney(level), money) << "level " << level;
}

TEST(LevelMoneyReward, NoEntryAtOrBelowTheLevelIsAnError) {
    LevelMoneyReward empty;
    EXPECT_THROW(empty.GetMoney(1), EmptySequenceException);
    LevelMoneyReward fromTwo;
    fromTwo.Levels = {{2, 150}};
    EXPECT_THROW(fromTwo.GetMoney(1), EmptySequenceException);
}
