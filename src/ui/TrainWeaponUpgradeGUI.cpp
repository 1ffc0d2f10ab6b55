#include "ui/TrainWeaponUpgradeGUI.h"

#include "combat/ITrainWeaponsUpgradeManager.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/EnableTrainWeaponUpgradeGUI.h"
#include "util/View.h"

namespace {
using M = ITrainWeaponsUpgradeManager;

// A weapon track as a screen line, from the manager's four operations of that track.
UpgradeLine Track(M* m, const char* name, bool (M::*can)() const, int32_t (M::*level)() const,
                  int32_t (M::*price)() const, void (M::*step)()) {
    return {name, false, [m, level] { return (m->*level)(); }, [m, price] { return (m->*price)(); },
            [m, can] { return (m->*can)(); }, [m, step] { (m->*step)(); }};
}
}  // namespace

void TrainWeaponUpgradeGUI::DeclareSignals(SignalHandlers& h) { h.On(this, &TrainWeaponUpgradeGUI::Enable); }

void TrainWeaponUpgradeGUI::Enable(const EnableTrainWeaponUpgradeGUI& data) { OnZoneSignal(data.Enable); }

void TrainWeaponUpgradeGUI::Start() {
    M* m = _weaponsUpgradeManager = ServiceLocator::Current()->Get<ITrainWeaponsUpgradeManager>();
    _damage = {Track(m, "Gatling_Damage", &M::CanUpgrade_Gatling_Damage, &M::UpgradeLevel_Gatling_Damage,
                     &M::UpgradePrice_Gatling_Damage, &M::Upgrade_Gatling_Damage),
               Track(m, "Mortar_Damage", &M::CanUpgrade_Mortar_Damage, &M::UpgradeLevel_Mortar_Damage,
                     &M::UpgradePrice_Mortar_Damage, &M::Upgrade_Mortar_Damage),
               Track(m, "Tesla_Damage", &M::CanUpgrade_Tesla_Damage, &M::UpgradeLevel_Tesla_Damage,
                     &M::UpgradePrice_Tesla_Damage, &M::Upgrade_Tesla_Damage)};
    _rateOfFire = {Track(m, "Gatling_RateOfFire", &M::CanUpgrade_Gatling_RateOfFire, &M::UpgradeLevel_Gatling_RateOfFire,
                         &M::UpgradePrice_Gatling_RateOfFire, &M::Upgrade_Gatling_RateOfFire),
                   Track(m, "Mortar_RateOfFire", &M::CanUpgrade_Mortar_RateOfFire, &M::UpgradeLevel_Mortar_RateOfFire,
                         &M::UpgradePrice_Mortar_RateOfFire, &M::Upgrade_Mortar_RateOfFire),
                   Track(m, "Tesla_RateOfFire", &M::CanUpgrade_Tesla_RateOfFire, &M::UpgradeLevel_Tesla_RateOfFire,
                         &M::UpgradePrice_Tesla_RateOfFire, &M::Upgrade_Tesla_RateOfFire)};
}

bool TrainWeaponUpgradeGUI::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"EnableGatling", [this] { EnableGatling(); }}, {"EnableMortar", [this] { EnableMortar(); }}, {"EnableTesla", [this] { EnableTesla(); }}});
}

TrainWeaponUpgradeGUI::Page TrainWeaponUpgradeGUI::PageOf(Tab tab) const {
    switch (tab) {
        case Tab::Mortar: return {_mortarView, _mortarDamage, _mortarRateOfFire};
        case Tab::Tesla: return {_teslaView, _teslaDamage, _teslaRateOfFire};
        case Tab::Gatling: break;
    }
    return {_gatlingView, _gatlingDamage, _gatlingRateOfFire};
}

void TrainWeaponUpgradeGUI::OpenTab(Tab tab) {
    _tab = tab;
    for (View* page : {_gatlingView, _mortarView, _teslaView})
        if (page) page->Disable();
    if (!_weaponsUpgradeManager) return;
    const auto index = static_cast<size_t>(tab);
    const Page page = PageOf(tab);
    ShowLine(page.damage, _damage[index]);
    ShowLine(page.rateOfFire, _rateOfFire[index]);
    if (page.view) page.view->Enable();
}
