/*
 * Turns trigger contacts into hits while a swing is active, keeping the targets already hit in a
 * set that the next swing empties.
 */
#include "combat/MeleeWeapon.h"

#include "combat/DamageSource.h"
#include "combat/IDamageable.h"
#include "platform/physics/Collider.h"

void MeleeWeapon::StartDamage(float damage) {
    _damage = damage;
    _damaged.clear();
    _isDamageActive = true;
    _onSwing.Invoke();
}

void MeleeWeapon::StopDamage() { _isDamageActive = false; }

void MeleeWeapon::Strike(IDamageable& target) {
    if (!_isDamageActive || target.DamageableType() != DamageableType::Enemy || !target.CanDamage()) return;
    // insert reports false for a target already in the set. Targets refused above are not
    // recorded, so they can still be hit later in the swing.
    if (!_damaged.insert(&target).second) return;
    DamageSource source("melee");
    // The impulse is the world forward axis, whatever the direction of the swing.
    target.TakeDamage(_damage, Vec3(0.f, 0.f, 1.f));
}

void MeleeWeapon::OnTriggerEnter(Collider& other) {
    if (auto* target = other.gameObject()->GetComponent<IDamageable>()) Strike(*target);
}
