#pragma once
// Configuration asset: the money paid for winning each level.
#include <vector>

#include "level/LevelReward.h"

class LevelMoneyReward {
public:
    std::vector<LevelReward> Levels;  // asset data

    // The Money of the last entry (in list order) whose Level is at or below `level`, so the last
    // entry also covers every level beyond the list. Throws EmptySequenceException when no entry does.
    int GetMoney(int level) const;
    // Authoring: numbers the entries 1, 2, 3... by list position.
    void UpdateData();
};
