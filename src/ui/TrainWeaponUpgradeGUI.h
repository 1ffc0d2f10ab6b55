#pragma once
// The train weapon upgrade screen: three tabs (Gatling, Mortar, Tesla), each with a damage and a
// rate-of-fire line. It always opens on the Gatling tab; a purchase keeps the tab it was made on.
#include <array>

#include "ui/UpgradeScreenGUI.h"

struct EnableTrainWeaponUpgradeGUI;
class ITrainWeaponsUpgradeManager;
class UpgradeSlotGUI;

class TrainWeaponUpgradeGUI : public UpgradeScreenGUI {
public:
    enum class Tab { Gatling = 0, Mortar = 1, Tesla = 2 };

    // Scene data.
    View* _gatlingView = nullptr;
    View* _mortarView = nullptr;
    View* _teslaView = nullptr;
    UpgradeSlotGUI* _gatlingDamage = nullptr;
    UpgradeSlotGUI* _gatlingRateOfFire = nullptr;
    UpgradeSlotGUI* _mortarDamage = nullptr;
    UpgradeSlotGUI* _mortarRateOfFire = nullptr;
    UpgradeSlotGUI* _teslaDamage = nullptr;
    UpgradeSlotGUI* _teslaRateOfFire = nullptr;

    using UpgradeScreenGUI::Enable;
    void Enable(const EnableTrainWeaponUpgradeGUI& data);
    void EnableGatling() { OpenTab(Tab::Gatling); }
    void EnableMortar() { OpenTab(Tab::Mortar); }
    void EnableTesla() { OpenTab(Tab::Tesla); }
    Tab CurrentTab() const { return _tab; }

    void DeclareSignals(SignalHandlers& h) override;
    void Start() override;
    // Scene actions: "EnableGatling", "EnableMortar", "EnableTesla" (the tab controls).
    bool Operation(std::string_view operation, bool run) override;

protected:
    void Open() override { EnableGatling(); }
    void Refresh() override { OpenTab(_tab); }
    std::string Placement() const override { return "TrainWeaponUpgradeGUI"; }

private:
    struct Page {
        View* view;
        UpgradeSlotGUI* damage;
        UpgradeSlotGUI* rateOfFire;
    };
    Page PageOf(Tab tab) const;
    void OpenTab(Tab tab);

    ITrainWeaponsUpgradeManager* _weaponsUpgradeManager = nullptr;
    Tab _tab = Tab::Gatling;
    std::array<UpgradeLine, 3> _damage, _rateOfFire;
};
