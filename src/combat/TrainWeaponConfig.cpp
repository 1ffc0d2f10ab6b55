#include "combat/TrainWeaponConfig.h"

#include <algorithm>

const TrainWeaponUpgradeLevel& TrainWeaponConfig::Row(int level) const {
    // Content checks refuse an empty table; an asset built in code without rows reads zeros.
    static const TrainWeaponUpgradeLevel empty;
    if (Levels.empty()) return empty;
    return Levels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(Levels.size()) - 1))];
}

void TrainWeaponConfig::OnUpdateConfigs() {
    for (size_t i = 0; i < Levels.size(); ++i) Levels[i].Level = static_cast<int32_t>(i);
}
