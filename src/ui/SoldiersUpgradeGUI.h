#pragma once
// The soldier upgrade screen: the soldiers' damage and health lines, opened by the soldier upgrade zone.
#include "core/signals/EnableSoldiersUpgradeGUI.h"
#include "ui/DamageHealthUpgradeGUI.h"

class ISoldiersManager;

class SoldiersUpgradeGUI : public DamageHealthUpgradeGUI<EnableSoldiersUpgradeGUI> {
public:
    void Start() override;

protected:
    std::string Placement() const override { return "SoldiersUpgradeGUI"; }

private:
    ISoldiersManager* _soldiersManager = nullptr;
};
