#pragma once
// Configuration asset: soldier stats and prices per upgrade level. Every lookup clamps the level to
// the table; content checks refuse an empty table, whose top level would be -1.
#include <algorithm>
#include <vector>

#include "characters/soldiers/SoldierUpgradeLevel.h"

class SoldierUpgradeConfig {
public:
    std::vector<SoldierUpgradeLevel> Levels;  // asset data

    // The number of steps a track can take: rows − 1.
    int TotalLevels() const { return static_cast<int>(Levels.size()) - 1; }
    // A level read from the save, clamped into the table.
    int LevelOf(int stored) const { return std::clamp(stored, 0, std::max(TotalLevels(), 0)); }
    float Health(int level) const { return Row(level).Health; }
    float FireDelay(int level) const { return Row(level).FireDealy; }
    float FireDamage(int level) const { return Row(level).FireDamage; }
    float MeleeDamage(int level) const { return Row(level).MeleeDamage; }
    CharacterWeaponID RangedWeaponID(int level) const { return Row(level).RangedWeaponID; }
    CharacterWeaponID MeleeWeaponID(int level) const { return Row(level).MeleeWeaponID; }
    // The row's price truncated toward zero.
    int Price(int level) const { return static_cast<int>(Row(level).Price); }
    // Authoring: numbers the rows by index.
    void OnUpdateConfigs();

private:
    const SoldierUpgradeLevel& Row(int level) const;
};
