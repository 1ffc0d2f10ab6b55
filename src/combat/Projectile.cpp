#include "combat/Projectile.h"

#include "combat/DamageableName.h"
#include "combat/EffectBurst.h"
#include "platform/EventStream.h"
#include "core/CorePool.h"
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

void Projectile::ReturnToPool() {
    gameObject()->SetActive(false);
    if (SourcePrefab && CorePool::Current()) CorePool::Current()->Return(this);
}
