#pragma once
// Configuration asset: soldier stats and prices per upgrade level. Every lookup clamps the level to
// the table; content checks refuse an empty table, whose top level would be -1.
#include "characters/soldiers/SoldierUpgradeLevel.h"
#include "util/UpgradeTable.h"

class SoldierUpgradeConfig : public UpgradeTable<SoldierUpgradeLevel> {
public:
    float Health(int level) const;
    float FireDelay(int level) const;
    float FireDamage(int level) const;
    float MeleeDamage(int level) const;
    CharacterWeaponID RangedWeaponID(int level) const;
    CharacterWeaponID MeleeWeaponID(int level) const;
};
