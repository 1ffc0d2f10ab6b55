/*
 * Fills a tabbed upgrade screen from one manager. Start() builds a damage and a rate-of-fire line
 * for each weapon, and OpenTab() puts the chosen pair into that tab's own slots. Until Start() has
 * run, OpenTab() only notes the tab and hides the pages.
 */
#include "ui/TrainWeaponUpgradeGUI.h"

#include "combat/ITrainWeaponsUpgradeManager.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/EnableTrainWeaponUpgradeGUI.h"
#include "util/View.h"

namespace {
using M = ITrainWeaponsUpgradeManager;
}

void TrainWeaponUpgradeGUI::DeclareSignals(SignalHandlers& h) { h.On(this, &TrainWeaponUpgradeGUI::Enable); }

// Only the flag is passed on; the inherited OnZoneSignal() does the rest.
void TrainWeaponUpgradeGUI::Enable(const EnableTrainWeaponUpgradeGUI& data) { OnZoneSignal(data.Enable); }

void TrainWeaponUpgradeGUI::Start() {
    M* m = _weaponsUpgradeManager = ServiceLocator::Current()->Get<ITrainWeaponsUpgradeManager>();
    // The order must follow the values of Tab, because OpenTab() uses the tab as the index:
    // Gatling 0, Mortar 1, Tesla 2.
    _damage = {UpgradeLine::Upgrade("Gatling_Damage", m, &M::UpgradeLevel_Gatling_Damage,
                                    &M::UpgradePrice_Gatling_Damage, &M::CanUpgrade_Gatling_Damage,
                                    &M::Upgrade_Gatling_Damage),
               UpgradeLine::Upgrade("Mortar_Damage", m, &M::UpgradeLevel_Mortar_Damage, &M::UpgradePrice_Mortar_Damage,
                                    &M::CanUpgrade_Mortar_Damage, &M::Upgrade_Mortar_Damage),
               UpgradeLine::Upgrade("Tesla_Damage", m, &M::UpgradeLevel_Tesla_Damage, &M::UpgradePrice_Tesla_Damage,
                                    &M::CanUpgrade_Tesla_Damage, &M::Upgrade_Tesla_Damage)};
    // Same order as _damage. The entries share one type, so a swap would compile and show one
    // weapon's line under another's tab.
    _rateOfFire = {UpgradeLine::Upgrade("Gatling_RateOfFire", m, &M::UpgradeLevel_Gatling_RateOfFire,
                                        &M::UpgradePrice_Gatling_RateOfFire, &M::CanUpgrade_Gatling_RateOfFire,
                                        &M::Upgrade_Gatling_RateOfFire),
                   UpgradeLine::Upgrade("Mortar_RateOfFire", m, &M::UpgradeLevel_Mortar_RateOfFire,
                                        &M::UpgradePrice_Mortar_RateOfFire, &M::CanUpgrade_Mortar_RateOfFire,
                                        &M::Upgrade_Mortar_RateOfFire),
                   UpgradeLine::Upgrade("Tesla_RateOfFire", m, &M::UpgradeLevel_Tesla_RateOfFire,
                                        &M::UpgradePrice_Tesla_RateOfFire, &M::CanUpgrade_Tesla_RateOfFire,
                                        &M::Upgrade_Tesla_RateOfFire)};
}

bool TrainWeaponUpgradeGUI::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"EnableGatling", [this] { EnableGatling(); }}, {"EnableMortar", [this] { EnableMortar(); }}, {"EnableTesla", [this] { EnableTesla(); }}});
}

TrainWeaponUpgradeGUI::Page TrainWeaponUpgradeGUI::PageOf(Tab tab) const {
    switch (tab) {
        case Tab::Mortar: return {_mortarView, _mortarDamage, _mortarRateOfFire};
        case Tab::Tesla: return {_teslaView, _teslaDamage, _teslaRateOfFire};
        // Leaves the switch for the return below, which also gives a result for a value outside
        // the enum.
        case Tab::Gatling: break;
    }
    return {_gatlingView, _gatlingDamage, _gatlingRateOfFire};
}

void TrainWeaponUpgradeGUI::OpenTab(Tab tab) {
    // Noted before the manager check, so a later Refresh() comes back to this tab.
    _tab = tab;
    // Switching off all three, the current one included, leaves at most one page on whatever was
    // open before.
    for (View* page : {_gatlingView, _mortarView, _teslaView})
        if (page) page->Disable();
    // The lines are filled in Start() along with the manager, so without it there is nothing to
    // show.
    if (!_weaponsUpgradeManager) return;
    const auto index = static_cast<size_t>(tab);
    const Page page = PageOf(tab);
    // Both lines are set before the page is enabled, so it does not appear with earlier contents.
    // Tab::Mortar is index 1 and pairs the Mortar lines with the Mortar slots.
    ShowLine(page.damage, _damage[index]);
    ShowLine(page.rateOfFire, _rateOfFire[index]);
    if (page.view) page.view->Enable();
}
