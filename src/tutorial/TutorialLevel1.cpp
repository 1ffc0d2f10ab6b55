/*
 * Plays the level's steps as one coroutine, each starting when the one before it has finished. The
 * purchases end when their goal check holds, and the turret step comes after the train start. That
 * last step loops between arrow and hand, because the player may walk away or the gun may be lost
 * before it is taken.
 */
#include "tutorial/TutorialLevel1.h"

#include "characters/player/PlayerController.h"
#include "combat/TrainWeapon.h"
#include "props/GCPlayerTriggerEvent.h"
#include "tutorial/ITutorialGUI.h"
#include "tutorial/WeaponGoal.h"
#include "util/VectorExtensionMethods.h"
#include "util/View.h"

Routine TutorialLevel1::Steps() {
    co_await GuidedPurchase(BuyWagon, "Buy a carriage", _buyWagonZone, _buyWagonButton,
                            [this] { return _wagonDependencies.Check(); }, _buyWagonPrice, Vec3(0.f), true);
    co_await GuidedPurchase(BuyWeapon, "Install a gun", _buyWeaponZone, _buyWeaponButton,
                            [this] { return WeaponGoal::Installed(_weaponInstalled); }, _buyWeaponPrice,
                            Vec3(0.f, 0.f, 1.f), true);
    co_await StartTrainStep();
    co_await TakeTurretStep();
}

// The turret to take is the one the weapon step installed in the container.
TrainWeapon* TutorialLevel1::InstalledWeapon() const {
    return _weaponContainer ? _weaponContainer->GetComponentInChildren<TrainWeapon>() : nullptr;
}

Routine TutorialLevel1::TakeTurretStep() {
    EnterStep(TakeTurret, "Take the turret: drag to aim, hold to fire");
    // No turret counts as taken too, so the loop ends instead of pointing at nothing; the null
    // test must come first, as the other two use the pointer.
    auto taken = [](const TrainWeapon* w) { return !w || !w->IsFree() || w->IsPlayerSeated(); };
    TrainWeapon* weapon = nullptr;
    // Looked up again on each pass, since the turret may have changed during the waits.
    while (!taken(weapon = InstalledWeapon())) {
        // The waits below read the turret through this handle rather than the local pointer, which
        // may dangle once the object is destroyed.
        _weapon = weapon;
        if (_startTrainZone) _startTrainZone->SetActive(true);
        GameObject* zone = weapon->_playerTrigger ? weapon->_playerTrigger->gameObject() : weapon->gameObject();
        _weaponTriggerzone = weapon->_playerTrigger;
        // The arrow's target is 0.3 up and 1 back along z: a zone at (5, 0, 10) gives (5, 0.3, 9).
        PointAt(zone, VectorExtensionMethods::AddZ(VectorExtensionMethods::AddY(zone->transform().position(), 0.3f), -1.f));
        // The arrow rides with the train from here on.
        _tutorialArrow->transform().SetParent(weapon->transform().parent(), true);
        // A gun wrecked before he gets there ends the step.
        auto lost = [](const TrainWeapon* w) { return !w || !w->gameObject()->activeInHierarchy(); };
        co_await Wait::Until([this, lost] { return Shown(_startWeaponInteractButton) || lost(_weapon.Get()); });
        StopPointing();
        if (lost(_weapon.Get())) continue;
        _tutorialGUI->Enable(HandTarget(_startWeaponInteractButton), false);
        // The button also disappears when the player steps away; the turret is then still free,
        // and the next pass brings the arrow back.
        co_await Wait::Until([this, taken] { return !Shown(_startWeaponInteractButton) || taken(_weapon.Get()); });
        _tutorialGUI->Disable();
    }
}
