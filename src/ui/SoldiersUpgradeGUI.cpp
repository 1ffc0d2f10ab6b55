/*
 * Binds the soldiers manager to the shared upgrade screen. The zone signal only forwards its flag
 * to OnZoneSignal, while Start prepares the damage and health lines that Refresh later shows in
 * their slots.
 */
#include "ui/SoldiersUpgradeGUI.h"

#include "characters/soldiers/ISoldiersManager.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/EnableSoldiersUpgradeGUI.h"

void SoldiersUpgradeGUI::DeclareSignals(SignalHandlers& h) { h.On(this, &SoldiersUpgradeGUI::Enable); }

void SoldiersUpgradeGUI::Enable(const EnableSoldiersUpgradeGUI& data) { OnZoneSignal(data.Enable); }

void SoldiersUpgradeGUI::Start() {
    // Held by value in every callback below, so the lines never read the member but do need the
    // manager to stay alive.
    ISoldiersManager* m = _soldiersManager = ServiceLocator::Current()->Get<ISoldiersManager>();
    _damage = {"Soldier_Damage", false, [m] { return m->SoldiersDamageLevel(); },
               [m] { return m->UpgradeSoldierDamageLevelPrice(); }, [m] { return m->CanUpgradeSoldierDamageLevel(); },
               [m] { m->UpgradeSoldierDamageLevel(); }};
    _health = {"Soldier_Health", false, [m] { return m->SoldiersHealthLevel(); },
               [m] { return m->UpgradeSoldierHealthLevelPrice(); }, [m] { return m->CanUpgradeSoldierHealthLevel(); },
               [m] { m->UpgradeSoldierHealthLevel(); }};
}

void SoldiersUpgradeGUI::Refresh() {
    // A refresh that comes before Start finds no manager and leaves the slots untouched.
    if (!_soldiersManager) return;
    ShowLine(_damageUpgrade, _damage);
    ShowLine(_hpUpgrade, _health);
}
