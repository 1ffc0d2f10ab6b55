#include "tutorial/TutorialLevel1.h"

#include "tutorial/ITutorialGUI.h"
#include "tutorial/WeaponGoal.h"

Routine TutorialLevel1::Steps() {
    co_await GuidedPurchase(BuyWagon, "Buy a carriage", _buyWagonZone, _buyWagonButton,
                            [this] { return _wagonDependencies.Check(); }, Vec3(0.f), true);
    co_await GuidedPurchase(BuyWeapon, "Install a gun", _buyWeaponZone, _buyWeaponButton,
                            [this] { return WeaponGoal::Installed(_weaponInstalled); }, Vec3(0.f, 0.f, 1.f), true);
    co_await StartTrainStep();
    co_await TakeTurretStep();
}

Routine TutorialLevel1::TakeTurretStep() {
    EnterStep(TakeTurret, "Take the turret: drag to aim, hold to fire");
    co_return;
}
