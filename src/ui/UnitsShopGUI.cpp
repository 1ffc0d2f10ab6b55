/*
 * Binds the units shop's two hire lines to the soldier and mechanic managers and puts them on
 * screen. Start builds the lines from the managers' member functions, and Refresh passes them to
 * ShowLine, whose buttons lead to the base class's Buy and from there back to Refresh.
 */
#include "ui/UnitsShopGUI.h"

#include "characters/mechanics/IMechanicsManager.h"
#include "characters/soldiers/ISoldiersManager.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/EnableUnitsShopGUI.h"

void UnitsShopGUI::DeclareSignals(SignalHandlers& h) { h.On(this, &UnitsShopGUI::Enable); }

void UnitsShopGUI::Enable(const EnableUnitsShopGUI& data) { OnZoneSignal(data.Enable); }

void UnitsShopGUI::Start() {
    ISoldiersManager* s = _soldiersUpgradeManager = ServiceLocator::Current()->Get<ISoldiersManager>();
    IMechanicsManager* m = _mechanicsUpgradeManager = ServiceLocator::Current()->Get<IMechanicsManager>();
    _hireMechanic = UpgradeLine::Hire("Mechanic", m, &IMechanicsManager::TotalMechanics,
                                      &IMechanicsManager::AddMechanicPrice, &IMechanicsManager::CanAddMechanic,
                                      &IMechanicsManager::AddMechanic);
    _hireSoldier = UpgradeLine::Hire("Soldier", s, &ISoldiersManager::TotalSoldiers, &ISoldiersManager::AddSoldierPrice,
                                     &ISoldiersManager::CanAddSoldier, &ISoldiersManager::AddSoldier);
}

void UnitsShopGUI::Refresh() {
    // Until Start has run, the lines hold empty std::functions, and calling one would throw
    // std::bad_function_call.
    if (!_soldiersUpgradeManager || !_mechanicsUpgradeManager) return;
    ShowLine(_mechanic, _hireMechanic);
    ShowLine(_soldier, _hireSoldier);
}
