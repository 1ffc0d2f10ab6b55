/*
 * Lets the player take, use and leave a turret. Entering the zone offers the seat through the
 * button, pressing it swaps in the stop button and starts the aiming routine, and pressing again
 * undoes this. The handlers share the turret's state, and whether it is free decides which of them
 * act.
 */
#include "combat/TurretPlayerSeat.h"

#include "combat/HealthBar.h"
#include "combat/HealthManager.h"
#include "combat/IAimingGUI.h"
#include "combat/TrainWeapon.h"
#include "combat/TrainWeaponConfig.h"
#include "props/GCPlayerTriggerEvent.h"
#include "props/IPlayerBody.h"
#include "util/PlayerInput.h"

void TurretPlayerSeat::ListenToZone() {
    if (GCPlayerTriggerEvent* zone = _turret._playerTrigger) {
        // Both listeners capture this object and nothing here removes them, so it must stay alive
        // and in place for as long as the zone can announce.
        zone->OnPlayerEnter.Add([this](IPlayerBody* p) { OnPlayerEnterZone(p); });
        zone->OnPlayerExit.Add([this](IPlayerBody*) { OnPlayerExitZone(); });
    }
}

void TurretPlayerSeat::OfferSeat(IWeaponInteractable* player) {
    _turret._button.Show(_turret._config->StartInteractIcon(), [this, player] { OnStartPlayerInteract(player); });
}

void TurretPlayerSeat::OnPlayerEnterZone(IPlayerBody* body) {
    // The player takes the seat like any other user, through the seat protocol it implements.
    IWeaponInteractable* player = dynamic_cast<IWeaponInteractable*>(body);
    // Player | Bot (3) contains Player (1) and passes; Bot alone (2) is refused. A body that does
    // not implement the seat protocol, or a null one, leaves player null and gets no offer.
    if (!_turret.IsFree() || !HasAllFlags(_turret._userID, WeaponTrainUserType::Player) || !player) return;
    if (_turret._healthManager && !_turret._healthManager->IsAlive()) return;
    OfferSeat(player);
}

void TurretPlayerSeat::OnPlayerExitZone() {
    // While the player mans the turret the button is his way off, so leaving the zone must not
    // hide it.
    if (_turret.IsFree()) _turret._button.Hide();
}

void TurretPlayerSeat::OnStartPlayerInteract(IWeaponInteractable* player) {
    if (!_turret.IsFree()) return;  // a stale button press after somebody else took the seat
    _turret._button.Hide();
    _turret._button.Show(_turret._config->StopInteractIcon(), [this, player] { OnStopPlayerInteract(player); });
    _turret._view.SetLive(true);
    HoldOwnBarHidden(true);
    _turret.StartMechanicInteract(*player);
    _turret._isPlayer = true;
    // Started last because the routine's loop runs only while the turret is not free; with no user
    // set yet it would end at once.
    _turret.StartUserRoutine(PlayerRoutine());
}

Routine TurretPlayerSeat::PlayerRoutine() {
    if (_turret._aiming) _turret._aiming->Enable();
    while (!_turret.IsFree()) {
        if (IAimingGUI* aiming = _turret._aiming) {
            const Vec3 target = _turret.AimPoint(aiming->ScreenPosition());
            _turret.Aim(target, 1.f);
            // Reads the held value rather than a press, so fire is requested on every frame the
            // input stays above zero.
            if (_turret._playerInput->Input().Interact()->ReadValue<float>() > 0.f) _turret.Fire(target);
        }
        co_await Wait::NextFrame();
    }
    if (_turret._aiming) _turret._aiming->Disable();
}

void TurretPlayerSeat::OnStopPlayerInteract(IWeaponInteractable* player) {
    _turret._button.Hide();
    const HealthManager* health = _turret._healthManager;
    const GCPlayerTriggerEvent* zone = _turret._playerTrigger;
    // The offer returns only if the player still stands in the zone and the turret is alive. It
    // can precede the release below because the seat is checked for being free only when the
    // button is pressed.
    if (zone && zone->Player() && (!health || health->IsAlive())) OfferSeat(player);
    _turret.StopMechanicInteract();
    // The routine disables the crosshair too, but only when it next resumes and sees the turret
    // free.
    if (_turret._aiming) _turret._aiming->Disable();
    HoldOwnBarHidden(false);
    _turret._isPlayer = false;
}

void TurretPlayerSeat::HoldOwnBarHidden(bool hidden) {
    // The bar floats right in front of the turret camera, so the gunner does not see his own.
    HealthManager* health = _turret._healthManager;
    if (HealthBar* bar = health ? health->healthBar() : nullptr) bar->HoldHidden(hidden);
}
