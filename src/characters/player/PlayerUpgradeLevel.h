#pragma once
// One row of the player upgrade table.
#include <cstdint>

#include "save/CharacterWeaponID.h"

struct PlayerUpgradeLevel {
    int32_t Level = 0;  // the row's index (set by PlayerUpgradeConfig::OnUpdateConfigs)
    float Health = 0;   // player health at this health level
    float Damage = 0;   // damage of one melee swing at this damage level
    CharacterWeaponID WeaponID = CharacterWeaponID::Unarmed;  // melee weapon at this damage level
    float Price = 0;    // price of buying this level

    bool IsFirstLevel() const { return Level == 0; }
};
