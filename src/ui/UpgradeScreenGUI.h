#pragma once
// What the four upgrade screens share. A screen is open exactly while the player stands in its zone
// (the zone's Enable signal). Opening shows the panel, rebuilds every line from the managers' current
// state and makes one interstitial pacing step. A buy button checks the line again at the click:
// the step runs only when the manager allows it and the money covers the price, and the money is
// taken only when the step really happened (the level or the hired count moved).
#include <string>

#include "core/SubSignal.h"
#include "platform/Component.h"
#include "save/PlayerMoney.h"
#include "ui/UpgradeLine.h"

class Scene;
class UnitsShopSlotGUI;
class UpgradeSlotGUI;
class View;

class UpgradeScreenGUI : public Component, public SubSignal {
public:
    // Scene data: the screen's root panel.
    View* _view = nullptr;

    // Shows the panel, refreshes every line and makes one pacing step.
    void Enable();
    void Disable();
    bool IsOpen() const;
    // Whether any upgrade screen of the scene is open.
    static bool AnyOpen(const Scene& scene);

protected:
    // The zone's signal: true opens (or refreshes) the screen, false hides it.
    void OnZoneSignal(bool enable);
    // What opening shows; by default every line.
    virtual void Open() { Refresh(); }
    // Rebuilds the lines on show from the current state (after every purchase too).
    virtual void Refresh() = 0;
    // The screen's name in the ad record.
    virtual std::string Placement() const = 0;

    void ShowLine(UpgradeSlotGUI* slot, const UpgradeLine& line);
    void ShowLine(UnitsShopSlotGUI* slot, const UpgradeLine& line);
    // The click on an enabled buy button of `line`, which showed `price`.
    void Buy(const UpgradeLine& line, int price);

    PlayerMoney _playerMoney{SaveMode::Temporary};
};
