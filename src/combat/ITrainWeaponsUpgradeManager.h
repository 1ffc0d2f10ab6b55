#pragma once
// The weapon upgrade screen's view of the six upgrade tracks (damage and rate of fire of each
// turret kind). The manager never touches money: the screen charges the price it read before the
// upgrade. Registered by TrainWeaponsManager.
#include <cstdint>

class ITrainWeaponsUpgradeManager {
public:
    virtual ~ITrainWeaponsUpgradeManager() = default;
    virtual bool CanUpgrade_Gatling_Damage() const = 0;
    virtual int32_t UpgradeLevel_Gatling_Damage() const = 0;
    virtual int32_t UpgradePrice_Gatling_Damage() const = 0;
    virtual void Upgrade_Gatling_Damage() = 0;
    virtual bool CanUpgrade_Gatling_RateOfFire() const = 0;
    virtual int32_t UpgradeLevel_Gatling_RateOfFire() const = 0;
    virtual int32_t UpgradePrice_Gatling_RateOfFire() const = 0;
    virtual void Upgrade_Gatling_RateOfFire() = 0;
    virtual bool CanUpgrade_Mortar_Damage() const = 0;
    virtual int32_t UpgradeLevel_Mortar_Damage() const = 0;
    virtual int32_t UpgradePrice_Mortar_Damage() const = 0;
    virtual void Upgrade_Mortar_Damage() = 0;
    virtual bool CanUpgrade_Mortar_RateOfFire() const = 0;
    virtual int32_t UpgradeLevel_Mortar_RateOfFire() const = 0;
    virtual int32_t UpgradePrice_Mortar_RateOfFire() const = 0;
    virtual void Upgrade_Mortar_RateOfFire() = 0;
    virtual bool CanUpgrade_Tesla_Damage() const = 0;
    virtual int32_t UpgradeLevel_Tesla_Damage() const = 0;
    virtual int32_t UpgradePrice_Tesla_Damage() const = 0;
    virtual void Upgrade_Tesla_Damage() = 0;
    virtual bool CanUpgrade_Tesla_RateOfFire() const = 0;
    virtual int32_t UpgradeLevel_Tesla_RateOfFire() const = 0;
    virtual int32_t UpgradePrice_Tesla_RateOfFire() const = 0;
    virtual void Upgrade_Tesla_RateOfFire() = 0;
};
