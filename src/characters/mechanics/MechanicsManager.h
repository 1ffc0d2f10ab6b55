#pragma once
// The hired mechanics: the saved hire count and price, and the mechanics seated on free turrets that
// accept a bot. A mechanic dies with his turret and the hire is lost with him.
#include <memory>
#include <vector>

#include "characters/mechanics/IMechanicsManager.h"
#include "core/IGameService.h"
#include "platform/Component.h"
#include "save/IntSaveData.h"
#include "characters/MultiplierValue.h"

class ITrainWeaponsManager;
class MechanicController;
struct Prefab;

class MechanicsManager : public Component, public IMechanicsManager, public IGameService {
public:
    // Scene data.
    std::shared_ptr<const Prefab> _mechanicPrefab;  // builds an object carrying a MechanicController
    IntSaveData _mechanicsNumberSaveData;
    MultiplierValue _buyUnitsPrice{100.f, 1.5f};

    int TotalMechanics() const override { return _mechanicsNumberSaveData.GetValue(); }
    void Initialize() override;
    int AddMechanicPrice() const override;
    bool CanAddMechanic() const override;
    void AddMechanic() override;

    // The hired mechanics alive, in hiring order.
    std::vector<MechanicController*> ActiveMechanics() const;

    // Registers under IMechanicsManager.
    void Register() override;
    void Start() override;

private:
    void ResolveWeapons();
    void Seat();
    void OnMechanicDeath(MechanicController* mechanic);

    ITrainWeaponsManager* _weaponsManager = nullptr;
    std::vector<Handle<MechanicController>> _activeMechanics;  // one destroyed without dying reads as gone
};
