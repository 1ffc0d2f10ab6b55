#include "combat/Projectile.h"

#include "combat/DamageSource.h"
#include "combat/DamageableName.h"
#include "combat/IDamageable.h"
#include "combat/EffectBurst.h"
#include "platform/EventStream.h"
#include "core/CorePool.h"
#include "core/Signal.h"
#include "core/signals/ShotHit.h"
#include "platform/Transform.h"

void Projectile::OnPoolSpawn() { _transform = &transform(); }

void Projectile::Activate() {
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
    if (!_events) return;
    _onStuck.Invoke();
    EffectBurst::At(_stuckEffect, transform().position());
}

void Projectile::Strike(IDamageable& target, float damage, Vec3 impulse, const char* kind) const {
    {
        DamageSource source(kind);
        target.TakeDamage(damage, impulse);
    }
    if (Signal* bus = Signal::Current()) bus->Fire(ShotHit{Shooter.Get(), target.AimPosition(), !target.CanDamage()});
}

void Projectile::ReturnToPool() {
    gameObject()->SetActive(false);
    if (SourcePrefab && CorePool::Current()) CorePool::Current()->Return(this);
}
