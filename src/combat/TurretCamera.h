#pragma once
// What the gunner sees through: the turret's virtual camera, live while the player mans it, and
// the ground point the main camera shows under a screen point.
#include "platform/Math.h"

class TrainWeapon;

class TurretCamera {
public:
    explicit TurretCamera(const TrainWeapon& turret) : _turret(turret) {}

    // Switches the turret's virtual camera, when it has one.
    void SetLive(bool live) const;
    // The point on the turret's ground plane under a screen point; the origin when the ray misses.
    Vec3 GroundPoint(Vec3 screenPosition) const;

private:
    const TrainWeapon& _turret;
};
