#pragma once
// The player upgrade screen: the player's damage and health lines, opened by the player upgrade zone.
#include "core/signals/EnablePlayerUpgradeGUI.h"
#include "ui/DamageHealthUpgradeGUI.h"

class IPlayerUpgradeManager;

class PlayerUpgradeGUI : public DamageHealthUpgradeGUI<EnablePlayerUpgradeGUI> {
public:
    void Start() override;

protected:
    std::string Placement() const override { return "PlayerUpgradeGUI"; }

private:
    IPlayerUpgradeManager* _playerUpgradeManager = nullptr;
};
