/*
 * Sets the barrel's health at Start and ties Explode to its death.
 */
#include "combat/ExplosiveBarrel.h"

#include "combat/HealthManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void ExplosiveBarrel::Start() {
    auto* health = GetComponent<HealthManager>();
    if (!health) return;
    health->SetHealth(_health);
    health->OnDeath.Add([this] { Explode(); });
}

void ExplosiveBarrel::Explode() {
    const Vec3 origin = transform().position();
    for (Collider* c : Physics::OverlapSphere(origin, _damageRange, _layerMask)) {
        auto* target = c->gameObject()->GetComponent<IDamageable>();
        // When death triggers the blast, this barrel's own health is already 0, so it is skipped
        // here; barrels that set each other off therefore cannot loop.
        if (!target || !target->CanDamage()) continue;
        const Vec3 d = target->AimPosition() - origin;
        const float length = glm::length(d);
        // A target at the centre gets no impulse instead of a division by zero.
        target->TakeDamage(_damage, length > 0.00001f ? d / length : Vec3(0.f));
    }
}
