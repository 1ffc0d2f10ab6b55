#pragma once
// One row of a train weapon's level table; row 0 is the unupgraded weapon.
#include <cstdint>

struct TrainWeaponUpgradeLevel {
    int32_t Level = 0;  // the row's index (set by OnUpdateConfigs)
    float Damage = 0;     // per shot
    float FireDelay = 1;  // minimum seconds between shots
    float Price = 0;      // price of reaching this level; used truncated
    bool IsFirstLevel() const { return Level == 0; }
};
