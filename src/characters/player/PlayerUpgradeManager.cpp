#include "characters/player/PlayerUpgradeManager.h"

#include "core/ServiceLocator.h"

const PlayerUpgradeConfig& PlayerUpgradeManager::Config() const {
    static const PlayerUpgradeConfig empty;
    return _playerUpgradeConfig ? *_playerUpgradeConfig : empty;
}

void PlayerUpgradeManager::Register() { ServiceLocator::Current()->Register<IPlayerUpgradeManager>(this); }

bool PlayerUpgradeManager::CanUpgradePlayerHealthLevel() const { return PlayerHealthLevel() < Config().TotalLevels(); }

void PlayerUpgradeManager::UpgradePlayerHealthLevel() {
    if (!CanUpgradePlayerHealthLevel()) return;
    _healthLevel.SetValue(PlayerHealthLevel() + 1);
    OnUpgrade.Invoke();
}

int PlayerUpgradeManager::UpgradePlayerHealthLevelPrice() const { return Config().Price(PlayerHealthLevel() + 1); }

bool PlayerUpgradeManager::CanUpgradePlayerDamageLevel() const { return PlayerDamageLevel() < Config().TotalLevels(); }

void PlayerUpgradeManager::UpgradePlayerDamageLevel() {
    if (!CanUpgradePlayerDamageLevel()) return;
    _damageLevel.SetValue(PlayerDamageLevel() + 1);
    OnUpgrade.Invoke();
}

int PlayerUpgradeManager::UpgradePlayerDamageLevelPrice() const { return Config().Price(PlayerDamageLevel() + 1); }

float PlayerUpgradeManager::Health() const { return Config().Health(PlayerHealthLevel()); }
float PlayerUpgradeManager::Damage() const { return Config().Damage(PlayerDamageLevel()); }
CharacterWeaponID PlayerUpgradeManager::Weapon() const { return Config().WeaponID(PlayerDamageLevel()); }
