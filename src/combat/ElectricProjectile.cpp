#include "combat/ElectricProjectile.h"

#include "combat/IDamageable.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
constexpr float ArrivalDistance = 0.2f;
constexpr float PlainArrivalDistance = 1.f;
}  // namespace

void ElectricProjectile::OnLaunched() {
    _damaged.clear();
    _hops = 0;
}

void ElectricProjectile::PlainFlight(float deltaTime) {
    Step(deltaTime);
    if (DistanceToTarget() >= PlainArrivalDistance) return;
    _isFly = false;
    RaiseStuck(DamageKindOr("tesla"), nullptr);  // a miss: sparks on the ground, no zap
    ReturnToPool();
}

void ElectricProjectile::HomingFlight(float deltaTime) {
    IDamageable* target = _damageable.Get();  // live: the update flies homing only then
    FollowTarget();
    Face(_targetPosition);
    Step(deltaTime);
    if (DistanceToTarget() >= ArrivalDistance) return;
    const bool strikes = target->CanDamage() && target->DamageableType() == DamageableType::Enemy;
    RaiseStuck(DamageKindOr("tesla"), strikes ? target : nullptr);
    if (strikes) {
        Strike(*target, _damage, Vec3(0.f), DamageKindOr("tesla"));
        _onHit.Invoke();
    }
    _damaged.insert(target);
    IDamageable* next = _hops < _hitNumber ? NextTarget() : nullptr;
    if (next) {
        ++_hops;
        _damageable = next;
        return;
    }
    _isFly = false;
    ReturnToPool();
}

IDamageable* ElectricProjectile::NextTarget() const {
    static const LayerMask enemies = LayerMask::GetMask({"Enemy"});
    for (Collider* c : Physics::OverlapSphere(_transform->position(), _hitRange, enemies)) {
        auto* d = c->gameObject()->GetComponent<IDamageable>();
        if (d && d->CanDamage() && !_damaged.count(d)) return d;
    }
    return nullptr;
}
