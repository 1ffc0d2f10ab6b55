/*
 * Maps six named upgrades onto one generic track type. Each call builds a short-lived Track from a
 * kind's config and one saved level, asks it for the answer and drops it, so no upgrade state is
 * held here beyond the saved levels. Upgrades alone go through Raise, which also refreshes the
 * turrets. A new kind needs a config, two saved levels, two Track builders and the eight overrides
 * that use them.
 */
#pragma once
// Knows every weapon container of the train: offers free turrets to bots and performs the six
// weapon upgrades (damage and rate of fire per kind), pricing and limiting them by the kind's
// config. It never touches money: the upgrade screen charges.
#include <array>
#include <memory>
#include <vector>

#include "combat/ITrainWeaponsManager.h"
#include "combat/ITrainWeaponsUpgradeManager.h"
#include "combat/TrainWeaponConfig.h"
#include "core/IGameService.h"
#include "platform/Component.h"
#include "save/IntSaveData.h"
#include "save/UpgradeTrack.h"

class TrainWeaponContainer;

// One object stands behind two service interfaces: one for finding turrets, one for the upgrade
// screen.
class TrainWeaponsManager : public Component, public ITrainWeaponsManager, public ITrainWeaponsUpgradeManager,
                            public IGameService {
public:
    // Scene data.
    std::shared_ptr<const TrainWeaponConfig> _gatlingConfig, _mortarConfig, _teslaConfig;
    // A turret reads its level from its own save fields, not from these. Both must refer to the
    // same saved value, or an upgrade would be stored without changing the turret's shots.
    IntSaveData _gatlingDamageLevelData, _gatlingRateOfFireLevelData;
    IntSaveData _mortarDamageLevelData, _mortarRateOfFireLevelData;
    IntSaveData _teslaDamageLevelData, _teslaRateOfFireLevelData;

    // Registers the object once under each interface, since a lookup by one does not find the
    // other.
    void Register() override;
    void Awake() override;

    bool AnyFreeWeapon(WeaponTrainUserType userType) const override;
    // Null when no turret is free for that kind of user. The turret is not reserved, so it stays
    // on offer until someone is seated.
    TrainWeapon* GetFreeWeapon(WeaponTrainUserType userType) const override;
    // Filled in Awake and empty before that; the reference stays valid as long as the manager
    // does.
    const std::vector<TrainWeaponContainer*>& Containers() const { return _weaponContainers; }

    bool CanUpgrade_Gatling_Damage() const override { return GatlingDamage().CanUpgrade(); }
    int32_t UpgradeLevel_Gatling_Damage() const override { return GatlingDamage().Level(); }
    int32_t UpgradePrice_Gatling_Damage() const override { return GatlingDamage().Price(); }
    // CanUpgrade is not asked first; the track's own result decides whether the turrets are
    // refreshed.
    void Upgrade_Gatling_Damage() override { Raise(GatlingDamage()); }
    bool CanUpgrade_Gatling_RateOfFire() const override { return GatlingRateOfFire().CanUpgrade(); }
    int32_t UpgradeLevel_Gatling_RateOfFire() const override { return GatlingRateOfFire().Level(); }
    int32_t UpgradePrice_Gatling_RateOfFire() const override { return GatlingRateOfFire().Price(); }
    void Upgrade_Gatling_RateOfFire() override { Raise(GatlingRateOfFire()); }
    bool CanUpgrade_Mortar_Damage() const override { return MortarDamage().CanUpgrade(); }
    int32_t UpgradeLevel_Mortar_Damage() const override { return MortarDamage().Level(); }
    int32_t UpgradePrice_Mortar_Damage() const override { return MortarDamage().Price(); }
    void Upgrade_Mortar_Damage() override { Raise(MortarDamage()); }
    bool CanUpgrade_Mortar_RateOfFire() const override { return MortarRateOfFire().CanUpgrade(); }
    int32_t UpgradeLevel_Mortar_RateOfFire() const override { return MortarRateOfFire().Level(); }
    int32_t UpgradePrice_Mortar_RateOfFire() const override { return MortarRateOfFire().Price(); }
    void Upgrade_Mortar_RateOfFire() override { Raise(MortarRateOfFire()); }
    bool CanUpgrade_Tesla_Damage() const override { return TeslaDamage().CanUpgrade(); }
    int32_t UpgradeLevel_Tesla_Damage() const override { return TeslaDamage().Level(); }
    int32_t UpgradePrice_Tesla_Damage() const override { return TeslaDamage().Price(); }
    void Upgrade_Tesla_Damage() override { Raise(TeslaDamage()); }
    bool CanUpgrade_Tesla_RateOfFire() const override { return TeslaRateOfFire().CanUpgrade(); }
    int32_t UpgradeLevel_Tesla_RateOfFire() const override { return TeslaRateOfFire().Level(); }
    int32_t UpgradePrice_Tesla_RateOfFire() const override { return TeslaRateOfFire().Price(); }
    void Upgrade_Tesla_RateOfFire() override { Raise(TeslaRateOfFire()); }

private:
    using Track = UpgradeTrack<TrainWeaponConfig>;
    // Both tracks of a kind share one config and differ only in the saved level. The config goes
    // in as a plain pointer, so a Track should not be kept beyond the call that made it.
    Track GatlingDamage() const { return {_gatlingConfig.get(), _gatlingDamageLevelData}; }
    Track GatlingRateOfFire() const { return {_gatlingConfig.get(), _gatlingRateOfFireLevelData}; }
    Track MortarDamage() const { return {_mortarConfig.get(), _mortarDamageLevelData}; }
    Track MortarRateOfFire() const { return {_mortarConfig.get(), _mortarRateOfFireLevelData}; }
    Track TeslaDamage() const { return {_teslaConfig.get(), _teslaDamageLevelData}; }
    Track TeslaRateOfFire() const { return {_teslaConfig.get(), _teslaRateOfFireLevelData}; }
    // Common end of the six upgrade calls, so none of them can forget to refresh the turrets.
    void Raise(const Track& track);
    bool IsFree(const TrainWeaponContainer& container, WeaponTrainUserType userType) const;
    // Goes through every container whatever kind was upgraded; the other turrets just read their
    // unchanged levels again.
    void RefreshTurrets();

    // Not owned: these are components found among the children of this object.
    std::vector<TrainWeaponContainer*> _weaponContainers;
};
