/*
 * Answers which turrets are free by asking the containers collected in Awake, and passes a
 * successful upgrade on to them so that installed turrets take their new stats at once.
 */
#include "combat/TrainWeaponsManager.h"

#include "combat/TrainWeapon.h"
#include "combat/TrainWeaponContainer.h"
#include "core/ServiceLocator.h"

void TrainWeaponsManager::Register() {
    ServiceLocator::Current()->Register<ITrainWeaponsManager>(this);
    ServiceLocator::Current()->Register<ITrainWeaponsUpgradeManager>(this);
}

void TrainWeaponsManager::Awake() {
    _weaponContainers = gameObject()->GetComponentsInChildren<TrainWeaponContainer>(true);
}

bool TrainWeaponsManager::IsFree(const TrainWeaponContainer& container, WeaponTrainUserType userType) const {
    const TrainWeapon* weapon = container.ActiveWeapon;
    // A destroyed turret stays in ActiveWeapon with no user, so only the active check keeps it
    // from being offered.
    return weapon && weapon->gameObject()->activeSelf() && HasAllFlags(weapon->UserType(), userType) &&
           weapon->IsFree();
}

bool TrainWeaponsManager::AnyFreeWeapon(WeaponTrainUserType userType) const {
    for (const TrainWeaponContainer* c : _weaponContainers)
        if (IsFree(*c, userType)) return true;
    return false;
}

TrainWeapon* TrainWeaponsManager::GetFreeWeapon(WeaponTrainUserType userType) const {
    // The loop does not stop at the first match: with containers 1 and 3 free, the turret of 3 is
    // returned.
    TrainWeapon* found = nullptr;
    for (const TrainWeaponContainer* c : _weaponContainers)
        if (IsFree(*c, userType)) found = c->ActiveWeapon;
    return found;
}

void TrainWeaponsManager::Raise(const Track& track) {
    // A refused upgrade changes no level, so the turrets are left alone.
    if (track.Upgrade()) RefreshTurrets();
}

void TrainWeaponsManager::RefreshTurrets() {
    for (TrainWeaponContainer* c : _weaponContainers) c->UpdateData();
}
