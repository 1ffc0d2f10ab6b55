/*
 * Fires a pooled projectile from the muzzle and lets one raycast decide whether it homes on an
 * enemy or flies to a point.
 */
#include "combat/HomingShootingModule.h"

#include "combat/HomingProjectile.h"
#include "combat/IDamageable.h"
#include "core/CorePool.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void HomingShootingModule::Shoot(Vec3 direction, Vec3, float damage) {
    if (!_projectile || !CorePool::Current()) return;
    auto* projectile = CorePool::Current()->Get<HomingProjectile>(*_projectile);
    const Vec3 muzzle = MuzzlePosition();
    Flash();
    projectile->transform().SetPosition(muzzle);
    // Position, kind and shooter are set before Launch, which raises the launch notification at
    // once.
    projectile->DamageKind = _damageKind;
    projectile->Shooter = this;
    RaycastHit hit;
    const bool hitSomething = Physics::Raycast(muzzle, direction, hit, MaxDistance, LayerMask);
    if (hitSomething && hit.collider->gameObject()->CompareTag("Enemy")) {
        if (auto* enemy = hit.collider->gameObject()->GetComponent<IDamageable>()) {
            projectile->Launch(*enemy, damage);
            return;
        }
    }
    // This overload takes no damage value, so the shot's damage goes unused here.
    projectile->Launch(hitSomething ? hit.point : muzzle + MuzzleForward() * MaxDistance);
}
