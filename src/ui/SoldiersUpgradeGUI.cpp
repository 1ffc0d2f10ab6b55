/*
 * Binds the damage and health lines of an upgrade screen to the soldiers manager.
 */
#include "ui/SoldiersUpgradeGUI.h"

#include "characters/soldiers/ISoldiersManager.h"
#include "core/ServiceLocator.h"

void SoldiersUpgradeGUI::Start() {
    using M = ISoldiersManager;
    M* m = _soldiersManager = ServiceLocator::Current()->Get<M>();
    // Each line takes its member pointers in the same order: level, price, whether it can be
    // bought, then the purchase.
    SetLines(UpgradeLine::Upgrade("Soldier_Damage", m, &M::SoldiersDamageLevel, &M::UpgradeSoldierDamageLevelPrice,
                                  &M::CanUpgradeSoldierDamageLevel, &M::UpgradeSoldierDamageLevel),
             UpgradeLine::Upgrade("Soldier_Health", m, &M::SoldiersHealthLevel, &M::UpgradeSoldierHealthLevelPrice,
                                  &M::CanUpgradeSoldierHealthLevel, &M::UpgradeSoldierHealthLevel));
}
