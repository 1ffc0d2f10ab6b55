#include "characters/mechanics/MechanicsManager.h"

#include "core/ServiceLocator.h"
#include "train/MultiplierUtils.h"

void MechanicsManager::Register() { ServiceLocator::Current()->Register<IMechanicsManager>(this); }

int MechanicsManager::AddMechanicPrice() const {
    return MultiplierUtils::CalculateMultiplier(_buyUnitsPrice, TotalMechanics());
}
