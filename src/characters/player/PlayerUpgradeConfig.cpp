/*
 * Finds the table row for an upgrade level and numbers the rows by their position.
 */
#include "characters/player/PlayerUpgradeConfig.h"

#include <algorithm>

const PlayerUpgradeLevel& PlayerUpgradeConfig::Row(int level) const {
    static const PlayerUpgradeLevel empty;
    // Without this return the clamp's upper bound would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (Levels.empty()) return empty;
    return Levels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(Levels.size()) - 1))];
}

int PlayerUpgradeConfig::Price(int level) const { return static_cast<int>(Row(level).Price); }

void PlayerUpgradeConfig::OnUpdateConfigs() {
    for (size_t i = 0; i < Levels.size(); ++i) Levels[i].Level = static_cast<int32_t>(i);
}
