#pragma once
// The player's side of a turret: the offer of the seat while he stands in its zone, taking and
// leaving it through the lent interact button, and the crosshair aim and fire while he mans it.
#include "platform/Routine.h"

class IPlayerBody;
class IWeaponInteractable;
class TrainWeapon;

class TurretPlayerSeat {
public:
    explicit TurretPlayerSeat(TrainWeapon& turret) : _turret(turret) {}

    // Listens to the turret's zone, when it has one.
    void ListenToZone();
    void OnPlayerEnterZone(IPlayerBody* body);
    void OnPlayerExitZone();
    void OnStartPlayerInteract(IWeaponInteractable* player);
    // Also the way off when the turret dies under him: then the seat is not offered again.
    void OnStopPlayerInteract(IWeaponInteractable* player);

private:
    void OfferSeat(IWeaponInteractable* player);
    void HoldOwnBarHidden(bool hidden);
    Routine PlayerRoutine();

    TrainWeapon& _turret;
};
