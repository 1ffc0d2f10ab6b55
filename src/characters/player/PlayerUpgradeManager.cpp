/*
 * Reads the player's stats from the table row of the current level and announces a level step once
 * it has succeeded.
 */
#include "characters/player/PlayerUpgradeManager.h"

#include "core/ServiceLocator.h"

const PlayerUpgradeConfig& PlayerUpgradeManager::Config() const {
    // Stands in when no table is set, so the lookups give zero stats instead of dereferencing
    // null.
    static const PlayerUpgradeConfig empty;
    return _playerUpgradeConfig ? *_playerUpgradeConfig : empty;
}

void PlayerUpgradeManager::Register() { ServiceLocator::Current()->Register<IPlayerUpgradeManager>(this); }

void PlayerUpgradeManager::Raise(const Track& track) {
    if (track.Upgrade()) OnUpgrade.Invoke();
}

float PlayerUpgradeManager::Health() const { return Config().Health(PlayerHealthLevel()); }
float PlayerUpgradeManager::Damage() const { return Config().Damage(PlayerDamageLevel()); }
CharacterWeaponID PlayerUpgradeManager::Weapon() const { return Config().WeaponID(PlayerDamageLevel()); }
