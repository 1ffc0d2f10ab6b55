/*
 * Looks the muzzle up on each call, so position, direction and flash agree; without one, the
 * component's own transform serves.
 */
#include "combat/WeaponShooting.h"

#include "combat/EffectBurst.h"
#include "platform/Transform.h"

const Transform& WeaponShooting::Muzzle() const { return _muzzle ? *_muzzle : transform(); }
Vec3 WeaponShooting::MuzzlePosition() const { return Muzzle().position(); }
Vec3 WeaponShooting::MuzzleForward() const { return Muzzle().forward(); }
void WeaponShooting::Flash() const { EffectBurst::At(_muzzleFlash, MuzzlePosition()); }
