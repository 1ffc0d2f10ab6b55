#pragma once
// Configuration asset: soldier stats and prices per upgrade level. Every lookup clamps the level to
// the table; content checks refuse an empty table, whose top level would be -1.
#include "characters/soldiers/SoldierUpgradeLevel.h"
#include "util/UpgradeTable.h"

class SoldierUpgradeConfig : public UpgradeTable<SoldierUpgradeLevel> {
public:
    float Health(int level) const { return Row(level).Health; }
    float FireDelay(int level) const { return Row(level).FireDealy; }
    float FireDamage(int level) const { return Row(level).FireDamage; }
    float MeleeDamage(int level) const { return Row(level).MeleeDamage; }
    CharacterWeaponID RangedWeaponID(int level) const { return Row(level).RangedWeaponID; }
    CharacterWeaponID MeleeWeaponID(int level) const { return Row(level).MeleeWeaponID; }
};
