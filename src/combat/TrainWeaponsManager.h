#pragma once
// Knows every weapon container of the train: offers free turrets to bots and performs the six
// weapon upgrades (damage and rate of fire per kind), pricing and limiting them by the kind's
// config. It never touches money: the upgrade screen charges.
#include <array>
#include <memory>
#include <vector>

#include "combat/ITrainWeaponsManager.h"
#include "combat/ITrainWeaponsUpgradeManager.h"
#include "core/IGameService.h"
#include "platform/Component.h"
#include "save/IntSaveData.h"

class TrainWeaponConfig;
class TrainWeaponContainer;

class TrainWeaponsManager : public Component, public ITrainWeaponsManager, public ITrainWeaponsUpgradeManager,
                            public IGameService {
public:
    // Scene data.
    std::shared_ptr<const TrainWeaponConfig> _gatlingConfig, _mortarConfig, _teslaConfig;
    IntSaveData _gatlingDamageLevelData, _gatlingRateOfFireLevelData;
    IntSaveData _mortarDamageLevelData, _mortarRateOfFireLevelData;
    IntSaveData _teslaDamageLevelData, _teslaRateOfFireLevelData;

    void Register() override;
    void Awake() override;

    bool AnyFreeWeapon(WeaponTrainUserType userType) const override;
    TrainWeapon* GetFreeWeapon(WeaponTrainUserType userType) const override;
    const std::vector<TrainWeaponContainer*>& Containers() const { return _weaponContainers; }

    bool CanUpgrade_Gatling_Damage() const override { return CanUpgrade(_gatlingConfig, _gatlingDamageLevelData); }
    int32_t UpgradeLevel_Gatling_Damage() const override { return Level(_gatlingConfig, _gatlingDamageLevelData); }
    int32_t UpgradePrice_Gatling_Damage() const override { return Price(_gatlingConfig, _gatlingDamageLevelData); }
    void Upgrade_Gatling_Damage() override { Upgrade(_gatlingConfig, _gatlingDamageLevelData); }
    bool CanUpgrade_Gatling_RateOfFire() const override { return CanUpgrade(_gatlingConfig, _gatlingRateOfFireLevelData); }
    int32_t UpgradeLevel_Gatling_RateOfFire() const override { return Level(_gatlingConfig, _gatlingRateOfFireLevelData); }
    int32_t UpgradePrice_Gatling_RateOfFire() const override { return Price(_gatlingConfig, _gatlingRateOfFireLevelData); }
    void Upgrade_Gatling_RateOfFire() override { Upgrade(_gatlingConfig, _gatlingRateOfFireLevelData); }
    bool CanUpgrade_Mortar_Damage() const override { return CanUpgrade(_mortarConfig, _mortarDamageLevelData); }
    int32_t UpgradeLevel_Mortar_Damage() const override { return Level(_mortarConfig, _mortarDamageLevelData); }
    int32_t UpgradePrice_Mortar_Damage() const override { return Price(_mortarConfig, _mortarDamageLevelData); }
    void Upgrade_Mortar_Damage() override { Upgrade(_mortarConfig, _mortarDamageLevelData); }
    bool CanUpgrade_Mortar_RateOfFire() const override { return CanUpgrade(_mortarConfig, _mortarRateOfFireLevelData); }
    int32_t UpgradeLevel_Mortar_RateOfFire() const override { return Level(_mortarConfig, _mortarRateOfFireLevelData); }
    int32_t UpgradePrice_Mortar_RateOfFire() const override { return Price(_mortarConfig, _mortarRateOfFireLevelData); }
    void Upgrade_Mortar_RateOfFire() override { Upgrade(_mortarConfig, _mortarRateOfFireLevelData); }
    bool CanUpgrade_Tesla_Damage() const override { return CanUpgrade(_teslaConfig, _teslaDamageLevelData); }
    int32_t UpgradeLevel_Tesla_Damage() const override { return Level(_teslaConfig, _teslaDamageLevelData); }
    int32_t UpgradePrice_Tesla_Damage() const override { return Price(_teslaConfig, _teslaDamageLevelData); }
    void Upgrade_Tesla_Damage() override { Upgrade(_teslaConfig, _teslaDamageLevelData); }
    bool CanUpgrade_Tesla_RateOfFire() const override { return CanUpgrade(_teslaConfig, _teslaRateOfFireLevelData); }
    int32_t UpgradeLevel_Tesla_RateOfFire() const override { return Level(_teslaConfig, _teslaRateOfFireLevelData); }
    int32_t UpgradePrice_Tesla_RateOfFire() const override { return Price(_teslaConfig, _teslaRateOfFireLevelData); }
    void Upgrade_Tesla_RateOfFire() override { Upgrade(_teslaConfig, _teslaRateOfFireLevelData); }

private:
    using Config = std::shared_ptr<const TrainWeaponConfig>;
    // The saved level clamped into the table; 0 without a table.
    static int32_t Level(const Config& config, const IntSaveData& level);
    static bool CanUpgrade(const Config& config, const IntSaveData& level);
    static int32_t Price(const Config& config, const IntSaveData& level);
    void Upgrade(const Config& config, const IntSaveData& level);
    bool IsFree(const TrainWeaponContainer& container, WeaponTrainUserType userType) const;
    void RefreshTurrets();

    std::vector<TrainWeaponContainer*> _weaponContainers;
};
