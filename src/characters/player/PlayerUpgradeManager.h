#pragma once
// The player's health and damage upgrade levels, turned into stats through the upgrade table.
// OnUpgrade tells the player controller after every step.
#include <memory>

#include "characters/player/IPlayerUpgradeManager.h"
#include "characters/player/PlayerUpgradeConfig.h"
#include "core/IGameService.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "save/IntSaveData.h"

class PlayerUpgradeManager : public Component, public IPlayerUpgradeManager, public IGameService {
public:
    // Scene data.
    IntSaveData _healthLevel;
    IntSaveData _damageLevel;
    std::shared_ptr<const PlayerUpgradeConfig> _playerUpgradeConfig;  // the table (shared asset)

    Event<> OnUpgrade;

    int PlayerHealthLevel() const override { return Config().LevelOf(_healthLevel.GetValue()); }
    bool CanUpgradePlayerHealthLevel() const override;
    void UpgradePlayerHealthLevel() override;
    int UpgradePlayerHealthLevelPrice() const override;
    int PlayerDamageLevel() const override { return Config().LevelOf(_damageLevel.GetValue()); }
    bool CanUpgradePlayerDamageLevel() const override;
    void UpgradePlayerDamageLevel() override;
    int UpgradePlayerDamageLevelPrice() const override;

    float Health() const;
    float Damage() const;
    CharacterWeaponID Weapon() const;

    // Registers under IPlayerUpgradeManager.
    void Register() override;

private:
    const PlayerUpgradeConfig& Config() const;
};
