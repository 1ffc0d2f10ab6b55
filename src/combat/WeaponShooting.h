#pragma once
// Base of the shooting modules at a gun's muzzle: each takes a projectile of its kind from the
// pool and launches it (linear homing, parabola with area damage, electric hopping).
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/LayerMask.h"

struct Prefab;

class WeaponShooting : public Component {
public:
    // Scene data.
    Transform* _muzzle = nullptr;  // projectiles start here and fly along its forward axis
    float MaxDistance = 60.f;      // length of the muzzle ray
    ::LayerMask LayerMask = LayerMask::DefaultRaycastLayers();
    const Prefab* _muzzleFlash = nullptr;  // burst at the muzzle on every shot, may be empty
    // What the hits of its projectiles count as ("gatling", "soldier"...); empty: the projectile's
    // own kind.
    std::string _damageKind;

    Vec3 MuzzlePosition() const;
    Vec3 MuzzleForward() const;

    // One shot: `direction` is the firing direction, `finalPosition` the aim point (used by the
    // parabola only), `damage` what the projectile carries.
    virtual void Shoot(Vec3 direction, Vec3 finalPosition, float damage) = 0;
    // A shot along the muzzle's forward axis.
    void Shoot(float damage) { Shoot(MuzzleForward(), Vec3(0.f), damage); }

protected:
    void Flash() const;

private:
    const Transform& Muzzle() const;
};
