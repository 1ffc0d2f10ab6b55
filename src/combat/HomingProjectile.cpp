/*
 * Starts a flight toward a point or a damageable and, each frame until a subclass clears _isFly,
 * hands it to the matching flight method. The subclasses build those from the helpers at the end.
 */
#include "combat/HomingProjectile.h"

#include "combat/IDamageable.h"
#include "core/Updater.h"
#include "platform/Transform.h"

void HomingProjectile::Launch(Vec3 target) {
    Activate();
    RaiseLaunch();
    _targetPosition = target;
    // A reused projectile may still hold its last target, which would make this flight homing.
    _damageable.Reset();
    _isFly = true;
    OnLaunched();
}

void HomingProjectile::Launch(IDamageable& damageable, float damage) {
    Activate();
    RaiseLaunch();
    _targetPosition = damageable.AimPosition();
    _damage = damage;
    _damageable = &damageable;
    _isFly = true;
    OnLaunched();
}

void HomingProjectile::GlobalUpdate(float deltaTime) {
    if (!_isFly) return;
    // Chosen anew each frame: when the target is destroyed, the flight goes on as plain toward the
    // last _targetPosition.
    if (_damageable) HomingFlight(deltaTime);
    else PlainFlight(deltaTime);
}

void HomingProjectile::OnEnable() { Updater::Add(this); }
void HomingProjectile::OnDisable() { Updater::Remove(this); }

void HomingProjectile::FollowTarget() {
    if (_damageable->CanDamage()) _targetPosition = _damageable->AimPosition();
}

void HomingProjectile::Step(float deltaTime) {
    _transform->SetPosition(Math::MoveTowards(_transform->position(), _targetPosition, _speed * deltaTime));
}

void HomingProjectile::Face(Vec3 point) {
    // Looking at its own position would give no direction.
    if (glm::length(point - _transform->position()) > 1e-5f) _transform->LookAt(point);
}

float HomingProjectile::DistanceToTarget() const { return glm::distance(_transform->position(), _targetPosition); }
