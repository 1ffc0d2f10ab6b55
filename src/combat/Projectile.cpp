/*
 * Shared steps of a pooled shot's life: activation, launch event, damage to what it meets,
 * end-of-flight event and return to the pool. Strike measures the health lost around TakeDamage
 * and passes the result to the event stream and the signal bus. A projectile may strike several
 * targets or none in one flight, so Strike and RaiseStuck are independent.
 */
#include "combat/Projectile.h"

#include "combat/DamageSource.h"
#include "combat/DamageableName.h"
#include "combat/HealthManager.h"
#include "combat/IDamageable.h"
#include "combat/TrainWeapon.h"
#include "combat/EffectBurst.h"
#include "platform/EventStream.h"
#include "core/CorePool.h"
#include "core/Signal.h"
#include "core/signals/ShotHit.h"
#include "platform/Transform.h"

void Projectile::OnPoolSpawn() { _transform = &transform(); }

void Projectile::Activate() {
    // Fetches the transform here when OnPoolSpawn has not run on this object.
    if (!_transform) _transform = &transform();
    gameObject()->SetActive(true);
}

void Projectile::RaiseLaunch() {
    if (_events) _onLaunch.Invoke();
}

void Projectile::RaiseStuck(const char* kind, const IDamageable* struck) {
    if (EventStream::Active()) {
        const Vec3 p = transform().position();
        EventStream::Emit("hit", {{"weapon", kind}, {"position", {p.x, p.y, p.z}}, {"target", DamageableName(struck)}});
    }
    // _events silences only the scene action and the effect; the stream has had its "hit" by now.
    if (!_events) return;
    _onStuck.Invoke();
    EffectBurst::At(_stuckEffect, transform().position());
}

void Projectile::Strike(IDamageable& target, float damage, Vec3 impulse, const char* kind) const {
    const auto* health = dynamic_cast<const HealthManager*>(&target);
    // A target at 80 health left at 55 reports 25 dealt; one without a HealthManager reports the
    // full damage.
    const float before = health ? health->Health : damage;
    {
        // The source lives just for the TakeDamage call, so the report and the signal below run
        // outside it.
        DamageSource source(kind);
        target.TakeDamage(damage, impulse);
    }
    const Component* shooter = Shooter.Get();
    const bool killed = !target.CanDamage();
    if (EventStream::Active()) ReportStrike(shooter, health ? before - health->Health : damage, killed);
    if (Signal* bus = Signal::Current()) bus->Fire(ShotHit{shooter, target.AimPosition(), killed});
}

void Projectile::ReportStrike(const Component* shooter, float dealt, bool killed) {
    // Who fired: the turret (and whether the player or a mechanic mans it) or the crew member whose gun it is.
    const TrainWeapon* turret = shooter ? shooter->gameObject()->GetComponentInParent<TrainWeapon>() : nullptr;
    const char* by = turret ? (turret->IsPlayerSeated() ? "player" : turret->IsFree() ? "none" : "mechanic") : "crew";
    const std::string unit = turret ? turret->gameObject()->Path() : shooter ? shooter->gameObject()->Path() : "";
    EventStream::Emit("shot_hit", {{"unit", unit}, {"by", by}, {"dealt", dealt}, {"killed", killed}});
}

void Projectile::ReturnToPool() {
    gameObject()->SetActive(false);
    if (SourcePrefab && CorePool::Current()) CorePool::Current()->Return(this);
}
