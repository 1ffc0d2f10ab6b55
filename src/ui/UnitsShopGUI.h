#pragma once
// The units shop: hire a mechanic (who mans a free turret) or a soldier (who takes a free place on
// the train). Opened by the units shop zone.
#include "ui/UpgradeScreenGUI.h"

struct EnableUnitsShopGUI;
class IMechanicsManager;
class ISoldiersManager;
class UnitsShopSlotGUI;

class UnitsShopGUI : public UpgradeScreenGUI {
public:
    // Scene data.
    UnitsShopSlotGUI* _mechanic = nullptr;
    UnitsShopSlotGUI* _soldier = nullptr;

    using UpgradeScreenGUI::Enable;
    void Enable(const EnableUnitsShopGUI& data);
    void DeclareSignals(SignalHandlers& h) override;
    void Start() override;
    // Refreshes both hire lines, mechanic first.
    void UpdateData() { Refresh(); }

protected:
    void Refresh() override;
    std::string Placement() const override { return "UnitsShopGUI"; }

private:
    ISoldiersManager* _soldiersUpgradeManager = nullptr;
    IMechanicsManager* _mechanicsUpgradeManager = nullptr;
    UpgradeLine _hireMechanic, _hireSoldier;
};
