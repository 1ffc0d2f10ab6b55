#include "combat/ParabolaProjectile.h"

#include "combat/IDamageable.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
// Below this step the shell keeps its facing: normalising a (near) zero step, as on the first
// update or at the apex of a vertical shot, would give no direction at all.
constexpr float MinFacingStep = 1e-5f;
}  // namespace

void ParabolaProjectile::Launch(Vec3, Vec3 target, float damage) {
    Activate();
    RaiseLaunch();
    _previousPosition = _transform->position();
    // The time follows from the straight distance, not the longer arc: 10 units at speed 2 take 5
    // seconds.
    const float duration = glm::distance(_previousPosition, target) / _speed;
    _flight = Tween::Jump(*_transform, target, JumpHeight, 1, duration)
                  .OnUpdate([this] { FaceAlongFlight(); })
                  .OnComplete([this, damage] { Land(damage); });
}

void ParabolaProjectile::FaceAlongFlight() {
    const Vec3 current = _transform->position();
    // Runs from the new position back to the previous one, so the forward axis is set opposite to
    // the motion.
    const Vec3 step = _previousPosition - current;
    if (glm::length(step) > MinFacingStep) _transform->SetForward(glm::normalize(step));
    _previousPosition = current;
}

void ParabolaProjectile::Land(float damage) {
    static const LayerMask enemies = LayerMask::GetMask({"Enemy"});
    const Vec3 origin = _transform->position();
    for (Collider* c : Physics::OverlapSphere(origin, _damageRange, enemies)) {
        auto* d = c->gameObject()->GetComponent<IDamageable>();
        if (!d || !d->CanDamage() || d->DamageableType() != DamageableType::Enemy) continue;
        const Vec3 toTarget = d->AimPosition() - origin;
        const float length = glm::length(toTarget);
        Strike(*d, damage, length > 0.00001f ? toTarget / length : Vec3(0.f), DamageKindOr("mortar"));
    }
    RaiseStuck(DamageKindOr("mortar"), nullptr);
    ReturnToPool();
}

// A shell switched off in flight must not go on moving or land later.
void ParabolaProjectile::OnDisable() { _flight.Kill(); }
