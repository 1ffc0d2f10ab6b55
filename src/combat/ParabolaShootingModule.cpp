/*
 * Takes a shell from the pool and launches it from the muzzle; damage kind and shooter are set
 * first, so a reused shell never flies with its last owner's.
 */
#include "combat/ParabolaShootingModule.h"

#include "combat/ParabolaProjectile.h"
#include "core/CorePool.h"
#include "platform/Transform.h"

void ParabolaShootingModule::Shoot(Vec3 direction, Vec3 finalPosition, float damage) {
    if (!_projectile || !CorePool::Current()) return;
    auto* shell = CorePool::Current()->Get<ParabolaProjectile>(*_projectile);
    shell->transform().SetPosition(MuzzlePosition());
    shell->DamageKind = _damageKind;
    shell->Shooter = this;
    Flash();
    shell->Launch(direction, finalPosition, damage);
}
