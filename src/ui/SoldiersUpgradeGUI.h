#pragma once
// The soldier upgrade screen: the soldiers' damage and health lines, opened by the soldier upgrade zone.
#include "ui/UpgradeScreenGUI.h"

struct EnableSoldiersUpgradeGUI;
class ISoldiersManager;
class UpgradeSlotGUI;

class SoldiersUpgradeGUI : public UpgradeScreenGUI {
public:
    // Scene data.
    UpgradeSlotGUI* _damageUpgrade = nullptr;
    UpgradeSlotGUI* _hpUpgrade = nullptr;

    using UpgradeScreenGUI::Enable;
    void Enable(const EnableSoldiersUpgradeGUI& data);
    void DeclareSignals(SignalHandlers& h) override;
    void Start() override;

protected:
    void Refresh() override;
    std::string Placement() const override { return "SoldiersUpgradeGUI"; }

private:
    ISoldiersManager* _soldiersManager = nullptr;
    UpgradeLine _damage, _health;
};
