/*
 * Limits the rate of fire and passes each shot on to the shooting module, muzzle effect and fire
 * event.
 */
#include "combat/RangedWeapon.h"

#include "combat/WeaponShooting.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/particles/ParticleSystem.h"

Vec3 RangedWeapon::MuzzlePosition() const {
    return _shootingModule ? _shootingModule->MuzzlePosition() : transform().position();
}

void RangedWeapon::Fire(Vec3 direction, float fireDelay, float fireDamage) {
    // Strictly greater: with a delay of 0.5 and a last shot at 10.0, a call at 10.5 is refused.
    if (!(Time::time() - _lastShootTime > fireDelay)) return;
    if (_shootingModule) _shootingModule->Shoot(direction, Vec3(0.f), fireDamage);
    _lastShootTime = Time::time();
    if (_shootingEffect) _shootingEffect->Emit(10);
    _onFire.Invoke();
}
