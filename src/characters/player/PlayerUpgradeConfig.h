#pragma once
// Configuration asset: the player's stats and prices per upgrade level. Every lookup clamps the
// level to the table; an empty table reads zero stats.
#include <vector>

#include "characters/player/PlayerUpgradeLevel.h"

class PlayerUpgradeConfig {
public:
    std::vector<PlayerUpgradeLevel> Levels;  // asset data

    // The number of steps a track can take: rows − 1.
    int TotalLevels() const { return static_cast<int>(Levels.size()) - 1; }
    float Health(int level) const { return Row(level).Health; }
    float Damage(int level) const { return Row(level).Damage; }
    CharacterWeaponID WeaponID(int level) const { return Row(level).WeaponID; }
    // The row's price truncated toward zero.
    int Price(int level) const;
    // Authoring: numbers the rows by index.
    void OnUpdateConfigs();

private:
    const PlayerUpgradeLevel& Row(int level) const;
};
