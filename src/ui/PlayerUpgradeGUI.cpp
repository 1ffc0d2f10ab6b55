/*
 * Binds the player upgrade manager to the shared upgrade screen. Start wraps the manager's calls
 * in two lines, the zone signal's flag goes to OnZoneSignal, and Refresh shows each line in its
 * slot.
 */
#include "ui/PlayerUpgradeGUI.h"

#include "characters/player/IPlayerUpgradeManager.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/EnablePlayerUpgradeGUI.h"

void PlayerUpgradeGUI::DeclareSignals(SignalHandlers& h) { h.On(this, &PlayerUpgradeGUI::Enable); }

void PlayerUpgradeGUI::Enable(const EnablePlayerUpgradeGUI& data) { OnZoneSignal(data.Enable); }

void PlayerUpgradeGUI::Start() {
    // The callbacks below capture this local pointer by value, so the manager must outlive the
    // lines.
    IPlayerUpgradeManager* m = _playerUpgradeManager = ServiceLocator::Current()->Get<IPlayerUpgradeManager>();
    _damage = {"Player_Damage", false, [m] { return m->PlayerDamageLevel(); },
               [m] { return m->UpgradePlayerDamageLevelPrice(); }, [m] { return m->CanUpgradePlayerDamageLevel(); },
               [m] { m->UpgradePlayerDamageLevel(); }};
    _health = {"Player_Health", false, [m] { return m->PlayerHealthLevel(); },
               [m] { return m->UpgradePlayerHealthLevelPrice(); }, [m] { return m->CanUpgradePlayerHealthLevel(); },
               [m] { m->UpgradePlayerHealthLevel(); }};
}

void PlayerUpgradeGUI::Refresh() {
    // Before Start has run the lines are not filled, so there is nothing to show.
    if (!_playerUpgradeManager) return;
    ShowLine(_damageUpgrade, _damage);
    ShowLine(_hpUpgrade, _health);
}
