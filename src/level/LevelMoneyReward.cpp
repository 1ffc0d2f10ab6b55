/*
 * Finds a reward by scanning the whole list.
 */
#include "level/LevelMoneyReward.h"

#include "core/CoreExceptions.h"

int LevelMoneyReward::GetMoney(int level) const {
    const LevelReward* found = nullptr;
    // No early exit: with entries 1, 5, 3 in that order, level 6 gets entry 3.
    for (const LevelReward& r : Levels)
        if (r.Level <= level) found = &r;
    if (!found) throw EmptySequenceException();
    return found->Money;
}

void LevelMoneyReward::UpdateData() {
    for (size_t i = 0; i < Levels.size(); ++i) Levels[i].Level = static_cast<int32_t>(i + 1);
}
