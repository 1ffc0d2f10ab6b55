#include "characters/mechanics/MechanicsManager.h"

#include <algorithm>

#include "characters/mechanics/MechanicController.h"
#include "combat/ITrainWeaponsManager.h"
#include "combat/TrainWeapon.h"
#include "core/ServiceLocator.h"
#include "platform/Scene.h"
#include "characters/MultiplierUtils.h"

void MechanicsManager::Register() { ServiceLocator::Current()->Register<IMechanicsManager>(this); }

void MechanicsManager::Start() { ResolveWeapons(); }

void MechanicsManager::ResolveWeapons() {
    // A level without turrets has no weapons manager: there is nothing to man, and no hire.
    if (!_weaponsManager) _weaponsManager = ServiceLocator::TryGetCurrent<ITrainWeaponsManager>();
}

int MechanicsManager::AddMechanicPrice() const {
    return MultiplierUtils::CalculateMultiplier(_buyUnitsPrice, TotalMechanics());
}

bool MechanicsManager::CanAddMechanic() const {
    return _weaponsManager && _mechanicPrefab && _weaponsManager->AnyFreeWeapon(WeaponTrainUserType::Bot);
}

void MechanicsManager::Initialize() {
    ResolveWeapons();
    // Hires beyond the free bot turrets stay counted but are not seated.
    for (int i = 0, n = TotalMechanics(); i < n; ++i)
        if (CanAddMechanic()) Seat();
}

void MechanicsManager::AddMechanic() {
    // Without a free turret the mechanic would be seated on nothing: no hire.
    if (!CanAddMechanic()) return;
    _mechanicsNumberSaveData.IncrementValue(1);
    Seat();
}

void MechanicsManager::Seat() {
    TrainWeapon* weapon = _weaponsManager->GetFreeWeapon(WeaponTrainUserType::Bot);
    if (!weapon) return;
    GameObject* go = scene()->Instantiate(*_mechanicPrefab);
    auto* mechanic = go ? go->GetComponent<MechanicController>() : nullptr;
    if (!mechanic) return;
    mechanic->OnDeath.Add([this, mechanic] { OnMechanicDeath(mechanic); });
    weapon->OnStartBotInteract(*mechanic);
    _activeMechanics.emplace_back(mechanic);
}

std::vector<MechanicController*> MechanicsManager::ActiveMechanics() const { return LiveTargets(_activeMechanics); }

void MechanicsManager::OnMechanicDeath(MechanicController* mechanic) {
    _mechanicsNumberSaveData.DecrementValue(1);
    std::erase(_activeMechanics, Handle<MechanicController>(mechanic));
}
