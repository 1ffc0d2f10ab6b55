/*
 * Start builds both lines over one upgrade manager, handing each the member functions for its
 * level, price, check and purchase. SetLines also sets the flag without which the base's Refresh
 * draws nothing.
 */
#include "ui/PlayerUpgradeGUI.h"

#include "characters/player/IPlayerUpgradeManager.h"
#include "core/ServiceLocator.h"

void PlayerUpgradeGUI::Start() {
    using M = IPlayerUpgradeManager;
    M* m = _playerUpgradeManager = ServiceLocator::Current()->Get<M>();
    SetLines(UpgradeLine::Upgrade("Player_Damage", m, &M::PlayerDamageLevel, &M::UpgradePlayerDamageLevelPrice,
                                  &M::CanUpgradePlayerDamageLevel, &M::UpgradePlayerDamageLevel),
             UpgradeLine::Upgrade("Player_Health", m, &M::PlayerHealthLevel, &M::UpgradePlayerHealthLevelPrice,
                                  &M::CanUpgradePlayerHealthLevel, &M::UpgradePlayerHealthLevel));
}
