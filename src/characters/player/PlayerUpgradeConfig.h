#pragma once
// Configuration asset: the player's stats and prices per upgrade level. Every lookup clamps the
// level to the table; an empty table reads zero stats.
#include "characters/player/PlayerUpgradeLevel.h"
#include "util/UpgradeTable.h"

class PlayerUpgradeConfig : public UpgradeTable<PlayerUpgradeLevel> {
public:
    float Health(int level) const { return Row(level).Health; }
    float Damage(int level) const { return Row(level).Damage; }
    CharacterWeaponID WeaponID(int level) const { return Row(level).WeaponID; }
};
