#pragma once
// Which installed turret a bot may take. Registered by TrainWeaponsManager.
#include "combat/WeaponTrainUserType.h"

class TrainWeapon;

class ITrainWeaponsManager {
public:
    virtual ~ITrainWeaponsManager() = default;
    // Whether an installed, unmanned turret grants every flag of `userType`.
    virtual bool AnyFreeWeapon(WeaponTrainUserType userType) const = 0;
    // The last such turret in container order; null when there is none (ask AnyFreeWeapon first).
    virtual TrainWeapon* GetFreeWeapon(WeaponTrainUserType userType) const = 0;
};
