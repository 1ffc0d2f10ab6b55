#pragma once
// An upgrade screen of two lines, damage and health, opened and closed by its zone's signal record.
// The player and soldier upgrade screens are this screen; each builds its two lines over its own
// upgrade manager in Start.
#include "core/Signal.h"
#include "ui/UpgradeScreenGUI.h"

class UpgradeSlotGUI;

template <class EnableRecord>
class DamageHealthUpgradeGUI : public UpgradeScreenGUI {
public:
    // Scene data.
    UpgradeSlotGUI* _damageUpgrade = nullptr;
    UpgradeSlotGUI* _hpUpgrade = nullptr;

    using UpgradeScreenGUI::Enable;
    void Enable(const EnableRecord& data) { OnZoneSignal(data.Enable); }
    void DeclareSignals(SignalHandlers& h) override { h.On(this, &DamageHealthUpgradeGUI::Enable); }

protected:
    void Refresh() override {
        if (!_linesBuilt) return;  // before Start
        ShowLine(_damageUpgrade, _damage);
        ShowLine(_hpUpgrade, _health);
    }
    void SetLines(UpgradeLine damage, UpgradeLine health) {
        _damage = std::move(damage);
        _health = std::move(health);
        _linesBuilt = true;
    }

private:
    UpgradeLine _damage, _health;
    bool _linesBuilt = false;
};
