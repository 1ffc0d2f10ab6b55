#pragma once
// The hired mechanics' saved number and hire price. Mechanics man free turrets; until a level has
// turrets to man, there is no free one and nothing is seated.
#include "characters/mechanics/IMechanicsManager.h"
#include "core/IGameService.h"
#include "platform/Component.h"
#include "save/IntSaveData.h"
#include "train/MultiplierValue.h"

class MechanicsManager : public Component, public IMechanicsManager, public IGameService {
public:
    // Scene data.
    IntSaveData _mechanicsNumberSaveData;
    MultiplierValue _buyUnitsPrice{100.f, 1.5f};

    int TotalMechanics() const override { return _mechanicsNumberSaveData.GetValue(); }
    void Initialize() override {}
    int AddMechanicPrice() const override;
    bool CanAddMechanic() const override { return false; }
    void AddMechanic() override { _mechanicsNumberSaveData.IncrementValue(1); }

    // Registers under IMechanicsManager.
    void Register() override;
};
