/*
 * Finds the upgrade row for a level and numbers the rows.
 */
#include "characters/soldiers/SoldierUpgradeConfig.h"

#include <algorithm>

const SoldierUpgradeLevel& SoldierUpgradeConfig::Row(int level) const {
    static const SoldierUpgradeLevel empty;
    // Without rows the upper bound below would be -1, less than the lower bound, which std::clamp
    // does not allow.
    if (Levels.empty()) return empty;
    return Levels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(Levels.size()) - 1))];
}

void SoldierUpgradeConfig::OnUpdateConfigs() {
    for (size_t i = 0; i < Levels.size(); ++i) Levels[i].Level = static_cast<int32_t>(i);
}
