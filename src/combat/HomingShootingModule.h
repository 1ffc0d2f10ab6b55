#pragma once
// Shared by the linear and electric modules: a projectile from the pool at the muzzle, a ray
// along the firing direction; an "Enemy"-tagged damageable that the ray hits is homed on,
// otherwise the projectile flies harmlessly to the hit point or to the ray's end.
#include "combat/WeaponShooting.h"

struct Prefab;

class HomingShootingModule : public WeaponShooting {
public:
    // Scene data: the pool template of the projectile (a HomingProjectile).
    const Prefab* _projectile = nullptr;

    void Shoot(Vec3 direction, Vec3 finalPosition, float damage) override;
    using WeaponShooting::Shoot;
};
