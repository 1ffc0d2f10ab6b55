#pragma once
// What the gunner sees through: the turret's virtual camera, live while the player mans it, the
// ground point the main camera shows under a screen point, and the point the gun aims at there.
#include "platform/Math.h"

class TrainWeapon;

class TurretCamera {
public:
    explicit TurretCamera(const TrainWeapon& turret) : _turret(turret) {}

    // Switches the turret's virtual camera, when it has one.
    void SetLive(bool live) const;
    // The point on the turret's ground plane under a screen point; the origin when the ray misses.
    Vec3 GroundPoint(Vec3 screenPosition) const;
    // Where the gun aims for a screen point: the body of the enemy under it when there is one (a
    // boarder on the deck stands well above the ground under him, where a ground aim would pass
    // beneath him), else the ground point.
    Vec3 AimPoint(Vec3 screenPosition) const;

private:
    const TrainWeapon& _turret;
};
