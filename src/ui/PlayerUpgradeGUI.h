#pragma once
// The player upgrade screen: the player's damage and health lines, opened by the player upgrade zone.
#include "ui/UpgradeScreenGUI.h"

struct EnablePlayerUpgradeGUI;
class IPlayerUpgradeManager;
class UpgradeSlotGUI;

class PlayerUpgradeGUI : public UpgradeScreenGUI {
public:
    // Scene data.
    UpgradeSlotGUI* _damageUpgrade = nullptr;
    UpgradeSlotGUI* _hpUpgrade = nullptr;

    using UpgradeScreenGUI::Enable;
    void Enable(const EnablePlayerUpgradeGUI& data);
    void DeclareSignals(SignalHandlers& h) override;
    void Start() override;

protected:
    void Refresh() override;
    std::string Placement() const override { return "PlayerUpgradeGUI"; }

private:
    IPlayerUpgradeManager* _playerUpgradeManager = nullptr;
    UpgradeLine _damage, _health;
};
