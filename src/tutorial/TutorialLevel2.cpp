/*
 * Plays the level's steps as one coroutine, with the hiring placed before the train start. The
 * hiring step opens the way to the units shop, then loops: the arrow leads to the shop, the hand
 * shows the mechanic's button, and closing the shop without hiring starts the loop again. Once a
 * mechanic is there, the loop takes its exit branch, which leads the player out.
 */
#include "tutorial/TutorialLevel2.h"

#include "characters/mechanics/IMechanicsManager.h"
#include "core/ServiceLocator.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "train/BaseBridge.h"
#include "tutorial/ITutorialGUI.h"
#include "tutorial/WeaponGoal.h"
#include "util/VectorExtensionMethods.h"

Routine TutorialLevel2::Steps() {
    co_await GuidedPurchase(BuyPlatform, "Buy a platform", _buyPlatformZone, _buyPlatformButton,
                            [this] { return _platformDependencies.Check(); }, _buyPlatformPrice, Vec3(0.f), true);
    co_await GuidedPurchase(BuyWeapon, "Install a gun", _buyWeaponZone, _buyWeaponButton,
                            [this] { return WeaponGoal::Installed(_weaponInstalled); }, _buyWeaponPrice,
                            Vec3(0.f, 0.f, 1.f), true);
    co_await HireMechanicStep();
    co_await StartTrainStep();
}

Routine TutorialLevel2::HireMechanicStep() {
    EnterStep(HireMechanic, "Hire a mechanic");
    _mechanics = ServiceLocator::Current()->Get<IMechanicsManager>();
    if (_baseBridge) {
        _baseBridge->Freeze = false;
        _baseBridge->Open();
    }
    // The obstacle stays for a second after the bridge is told to open, and only then clears the
    // way.
    co_await Wait::Seconds(1.f);
    if (_bridgeObstacle) _bridgeObstacle->SetActive(false);
    while (true) {
        // Tested at the top of each pass, so a mechanic hired earlier skips the shop part; if the
        // panel is closed as well, the wait below has nothing left to wait for.
        if (_mechanics->TotalMechanics() != 0) {
            // Hired: the soldiers' button is usable again and the hand shows the way out.
            if (_buySoldierButton) _buySoldierButton->interactable = true;
            _disableButtons.clear();
            // The shop closes when the player walks out: the hand shows the stick, the arrow the way
            // to the start zone.
            EnterStep(HireMechanic, "Walk out of the shop");
            _tutorialGUI->Enable(HandTarget(_buyUnitsOkButton), false);
            PointAt(_startTrainZone, _startTrainZone->transform().position());
            co_await Wait::Until([this] { return !Shown(_unitsShowGUIView); });
            _tutorialGUI->Disable();
            StopPointing();
            co_return;
        }
        PointAt(_unitsShopZone, _unitsShopZone->transform().position());
        co_await Wait::Until([this] {
            // Called from within the wait's condition, so the price is read afresh at each check.
            CoverPrice(_mechanics->AddMechanicPrice());
            return Shown(_unitsShowGUIView);
        });
        co_await Wait::NextFrame();
        // Only the mechanic can be bought during this step; the exit branch above makes the button
        // usable again.
        if (_buySoldierButton) _buySoldierButton->interactable = false;
        StopPointing();
        _tutorialGUI->Enable(VectorExtensionMethods::AddZ(HandTarget(_buyMechanicButton), 1.f), false);
        co_await Wait::Until([this] {
            // Stops once someone is hired, as the price asked for after that would be for a
            // further mechanic.
            if (_mechanics->TotalMechanics() == 0) CoverPrice(_mechanics->AddMechanicPrice());
            return !Shown(_unitsShowGUIView) || _mechanics->TotalMechanics() > 0;
        });
        _tutorialGUI->Disable();
    }
}
