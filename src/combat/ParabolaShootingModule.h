#pragma once
// The mortar's module: lobs a ParabolaProjectile at the aim point; no ray is cast.
#include "combat/WeaponShooting.h"

struct Prefab;

class ParabolaShootingModule : public WeaponShooting {
public:
    // Scene data: the pool template of the shell.
    const Prefab* _projectile = nullptr;

    void Shoot(Vec3 direction, Vec3 finalPosition, float damage) override;
    using WeaponShooting::Shoot;
};
