#pragma once
// A mechanic's side of a turret: every pass he picks the nearest enemy in range, turns the head
// smoothly towards it and fires once the barrel points within a few degrees of it.
#include "platform/Math.h"
#include "platform/Routine.h"

class Transform;
class TrainWeapon;

class TurretMechanicAim {
public:
    // A mechanic fires only when the head points within this many degrees of the target.
    static constexpr float FireAngle = 20.f;

    explicit TurretMechanicAim(TrainWeapon& turret) : _turret(turret) {}

    // Runs while the turret has a user.
    Routine MechanicRoutine();

    // One smoothed turn of `head` towards `flatAim` by `factor` of the way; true when it then
    // points within FireAngle of it (or either direction has no length).
    static bool TurnTowards(Transform& head, Vec3 flatAim, float factor);

private:
    TrainWeapon& _turret;
};
