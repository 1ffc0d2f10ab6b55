#pragma once
// The hired soldiers: the saved hire count and the two upgrade levels, the soldiers spawned from the
// template at free usable places, their stats from the upgrade table, and the living ones in hire
// order. A soldier that dies takes its hire with it.
#include <memory>
#include <vector>

#include "characters/soldiers/ISoldiersManager.h"
#include "characters/soldiers/SoldierUpgradeConfig.h"
#include "core/IGameService.h"
#include "platform/Component.h"
#include "save/IntSaveData.h"
#include "save/UpgradeTrack.h"
#include "characters/MultiplierValue.h"

class ISoldierPlacesManager;
class SoldierStateMachine;
struct Prefab;

class SoldiersManager : public Component, public ISoldiersManager, public IGameService {
public:
    // Scene data.
    std::shared_ptr<const Prefab> _soldierPrefab;  // builds an object carrying a SoldierStateMachine
    IntSaveData _soldiersNumberSaveData;
    IntSaveData _soldiersHealthSaveData;
    IntSaveData _soldiersDamageSavedata;
    std::shared_ptr<const SoldierUpgradeConfig> _upgradeConfig;
    MultiplierValue _buyUnitsPrice{100.f, 1.5f};

    void ReplaceUnits(const std::vector<SoldierPlace*>& places) override;
    int TotalSoldiers() const override { return _soldiersNumberSaveData.GetValue(); }
    void Initialize() override;
    bool CanAddSoldier() const override;
    void AddSoldier() override;
    int AddSoldierPrice() const override;
    int SoldiersHealthLevel() const override { return HealthTrack().Level(); }
    bool CanUpgradeSoldierHealthLevel() const override { return HealthTrack().CanUpgrade(); }
    void UpgradeSoldierHealthLevel() override { Raise(HealthTrack()); }
    int UpgradeSoldierHealthLevelPrice() const override { return HealthTrack().Price(); }
    int SoldiersDamageLevel() const override { return DamageTrack().Level(); }
    bool CanUpgradeSoldierDamageLevel() const override { return DamageTrack().CanUpgrade(); }
    void UpgradeSoldierDamageLevel() override { Raise(DamageTrack()); }
    int UpgradeSoldierDamageLevelPrice() const override { return DamageTrack().Price(); }

    // The hired soldiers alive, in hiring order.
    std::vector<SoldierStateMachine*> ActiveSoldiers() const;

    // Registers under ISoldiersManager.
    void Register() override;
    void Start() override;

private:
    using Track = UpgradeTrack<SoldierUpgradeConfig>;
    Track HealthTrack() const { return {_upgradeConfig.get(), _soldiersHealthSaveData}; }
    Track DamageTrack() const { return {_upgradeConfig.get(), _soldiersDamageSavedata}; }
    void Raise(const Track& track);
    const SoldierUpgradeConfig& Config() const;
    void Spawn();
    void RefreshStats(SoldierStateMachine& soldier) const;
    void RefreshAll();
    void OnSoldierDeath(SoldierStateMachine* soldier);

    std::vector<Handle<SoldierStateMachine>> _activeSoldiers;  // one destroyed without dying reads as gone
    ISoldierPlacesManager* _placesManager = nullptr;
    int _spawned = 0;
};
