#include "characters/soldiers/SoldiersManager.h"

#include "characters/soldiers/ISoldierPlacesManager.h"
#include "core/ServiceLocator.h"
#include "train/MultiplierUtils.h"

void SoldiersManager::Register() { ServiceLocator::Current()->Register<ISoldiersManager>(this); }

void SoldiersManager::Start() { _placesManager = ServiceLocator::Current()->Get<ISoldierPlacesManager>(); }

bool SoldiersManager::CanAddSoldier() const {
    return _placesManager && TotalSoldiers() < _placesManager->ActivePlacesCount();
}

int SoldiersManager::AddSoldierPrice() const { return MultiplierUtils::CalculateMultiplier(_buyUnitsPrice, TotalSoldiers()); }
