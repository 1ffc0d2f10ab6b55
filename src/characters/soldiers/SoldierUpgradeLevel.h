#pragma once
// One row of the soldier upgrade table. The health track reads Health; the damage track reads the
// fire delay, both damages and both weapons.
#include <cstdint>

#include "save/CharacterWeaponID.h"

struct SoldierUpgradeLevel {
    int32_t Level = 0;       // the row's index (set by SoldierUpgradeConfig::OnUpdateConfigs)
    float Health = 0;        // soldier health at this health level
    float FireDealy = 0;     // seconds between two shots at this damage level
    float FireDamage = 0;    // damage of one shot
    float MeleeDamage = 0;   // damage of one melee swing
    CharacterWeaponID RangedWeaponID = CharacterWeaponID::Pistol;
    CharacterWeaponID MeleeWeaponID = CharacterWeaponID::Knife;
    float Price = 0;         // price of reaching this level, on either track

    bool IsFirstLevel() const { return Level == 0; }
};
