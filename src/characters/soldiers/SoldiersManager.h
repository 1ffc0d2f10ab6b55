#pragma once
// The hired soldiers' saved number and hire price. Soldiers themselves join the train with their
// own behaviour; until then a level has no soldier template and nothing is spawned.
#include "characters/soldiers/ISoldiersManager.h"
#include "core/IGameService.h"
#include "platform/Component.h"
#include "save/IntSaveData.h"
#include "train/MultiplierValue.h"

class ISoldierPlacesManager;

class SoldiersManager : public Component, public ISoldiersManager, public IGameService {
public:
    // Scene data.
    IntSaveData _soldiersNumberSaveData;
    MultiplierValue _buyUnitsPrice{100.f, 1.5f};

    void ReplaceUnits(const std::vector<SoldierPlace*>&) override {}
    int TotalSoldiers() const override { return _soldiersNumberSaveData.GetValue(); }
    void Initialize() override {}
    bool CanAddSoldier() const override;
    void AddSoldier() override { _soldiersNumberSaveData.IncrementValue(1); }
    int AddSoldierPrice() const override;

    // Registers under ISoldiersManager.
    void Register() override;
    void Start() override;

private:
    ISoldierPlacesManager* _placesManager = nullptr;
};
