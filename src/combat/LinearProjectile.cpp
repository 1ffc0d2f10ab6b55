/*
 * Moves a bullet each frame and, within ArrivalDistance, ends the flight: damage if due, the stuck
 * notification, then return to the pool.
 */
#include "combat/LinearProjectile.h"

#include "combat/IDamageable.h"

namespace {
constexpr float ArrivalDistance = 1.f;
}

void LinearProjectile::PlainFlight(float deltaTime) {
    Step(deltaTime);
    Face(_targetPosition);
    // At exactly 1 unit it flies on for another frame.
    if (DistanceToTarget() >= ArrivalDistance) return;
    _isFly = false;
    RaiseStuck(DamageKindOr("gatling"), nullptr);
    ReturnToPool();
}

void LinearProjectile::HomingFlight(float deltaTime) {
    IDamageable* target = _damageable.Get();  // live: the update flies homing only then
    FollowTarget();
    Face(_targetPosition);
    Step(deltaTime);
    if (DistanceToTarget() >= ArrivalDistance) return;
    _isFly = false;
    // Asked on arrival because the target may have died since launch; kept in a variable so a
    // killing hit still reports its target below.
    const bool strikes = target->CanDamage() && target->DamageableType() == DamageableType::Enemy;
    // Tracer rounds: Gatlings and soldiers' guns.
    if (strikes) Strike(*target, _damage, Vec3(0.f), DamageKindOr("gatling"));
    RaiseStuck(DamageKindOr("gatling"), strikes ? target : nullptr);
    ReturnToPool();
}
