/*
 * Flies a bolt that homes on a target, strikes it and hops on to further enemies, drawing a jagged
 * arc through the points it has reached. OnLaunched must run first, since DrawArc needs at least
 * one corner. HomingFlight adds a corner at each arrival, and EndFlight either returns the bolt to
 * the pool or leaves the arc standing while GlobalUpdate counts _fadeLeft down.
 */
#include "combat/ElectricProjectile.h"

#include <algorithm>

#include "combat/IDamageable.h"
#include "combat/WeaponShooting.h"
#include "platform/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
constexpr float ArrivalDistance = 0.2f;
constexpr float PlainArrivalDistance = 1.f;
}  // namespace

// Clears what an earlier flight left behind, as bolts are reused from a pool, and shows the head
// that EndFlight may have hidden.
void ElectricProjectile::OnLaunched() {
    _damaged.clear();
    _hops = 0;
    _fadeLeft = 0.f;
    _corners.assign(1, _transform->position());
    if (_head) _head->SetEnabled(true);
    DrawArc();
}

void ElectricProjectile::GlobalUpdate(float deltaTime) {
    if (_fadeLeft > 0.f) {
        DrawArc();
        _fadeLeft -= deltaTime;
        if (_fadeLeft <= 0.f) {
            _fadeLeft = 0.f;
            ReturnToPool();
        }
        return;
    }
    HomingProjectile::GlobalUpdate(deltaTime);
    // The base update may have ended the flight, in which case EndFlight has already seen to the
    // arc.
    if (_isFly) DrawArc();
}

void ElectricProjectile::EndFlight() {
    _isFly = false;
    if (!_arc || _arcLinger <= 0.f) {
        ReturnToPool();
        return;
    }
    DrawArc();
    if (_head) _head->SetEnabled(false);
    _fadeLeft = _arcLinger;
}

void ElectricProjectile::DrawArc() {
    if (!_arc) return;
    std::vector<Vec3>& line = _arc->positions;
    line.clear();
    // A cheap hash of the bolt's frame, not the game's random source: the look must not change the fight.
    uint32_t h = ++_flicker * 2654435761u;
    // Gives an offset from -reach to +reach in 2001 steps: a remainder of 0 gives -reach, 1000
    // gives 0 and 2000 gives +reach.
    auto stray = [&](float reach) {
        h ^= h << 13;
        h ^= h >> 17;
        h ^= h << 5;
        return (static_cast<float>(h % 2001u) / 1000.f - 1.f) * reach;
    };
    // The arc leaves the coil where the coil is now: it rides on the moving train.
    if (const auto* gun = dynamic_cast<const WeaponShooting*>(Shooter.Get())) _corners.front() = gun->MuzzlePosition();
    const Vec3 head = _transform->position();
    // Just after a hit the head sits on the last corner; leaving it out avoids a tiny extra
    // segment.
    const bool headApart = glm::distance(head, _corners.back()) > 0.05f;
    const size_t count = _corners.size() + (headApart ? 1 : 0);
    auto corner = [&](size_t i) { return i < _corners.size() ? _corners[i] : head; };
    for (size_t i = 0; i + 1 < count; ++i) {
        const Vec3 a = corner(i), b = corner(i + 1);
        const float reach = std::min(_arcJitter * glm::distance(a, b), 0.5f);
        line.push_back(a);
        // Three strayed points at 1/4, 1/2 and 3/4 of each segment, while the corners stay exact.
        // Two segments give 9 points.
        constexpr int Kinks = 4;
        for (int k = 1; k < Kinks; ++k)
            line.push_back(glm::mix(a, b, static_cast<float>(k) / Kinks) + Vec3(stray(reach), stray(reach), stray(reach)));
    }
    line.push_back(corner(count - 1));
}

void ElectricProjectile::PlainFlight(float deltaTime) {
    Step(deltaTime);
    if (DistanceToTarget() >= PlainArrivalDistance) return;
    RaiseStuck(DamageKindOr("tesla"), nullptr);  // a miss: sparks on the ground, no zap
    EndFlight();
}

void ElectricProjectile::HomingFlight(float deltaTime) {
    IDamageable* target = _damageable.Get();  // live: the update flies homing only then
    FollowTarget();
    Face(_targetPosition);
    Step(deltaTime);
    if (DistanceToTarget() >= ArrivalDistance) return;
    // The target may have stopped being damageable during the flight; then no damage is dealt, but
    // the chain can still go on from here.
    const bool strikes = target->CanDamage() && target->DamageableType() == DamageableType::Enemy;
    RaiseStuck(DamageKindOr("tesla"), strikes ? target : nullptr);
    if (strikes) {
        Strike(*target, _damage, Vec3(0.f), DamageKindOr("tesla"));
        _onHit.Invoke();
    }
    // Recorded before NextTarget runs, so the bolt does not pick the same enemy again.
    _damaged.insert(target);
    _corners.push_back(_transform->position());
    // The first target costs no hop: a _hitNumber of 3 allows up to four targets.
    IDamageable* next = _hops < _hitNumber ? NextTarget() : nullptr;
    if (next) {
        ++_hops;
        _damageable = next;
        return;
    }
    EndFlight();
}

IDamageable* ElectricProjectile::NextTarget() const {
    static const LayerMask enemies = LayerMask::GetMask({"Enemy"});
    // Takes the first fitting enemy in the order of the overlap result, not the nearest.
    for (Collider* c : Physics::OverlapSphere(_transform->position(), _hitRange, enemies)) {
        auto* d = c->gameObject()->GetComponent<IDamageable>();
        if (d && d->CanDamage() && !_damaged.count(d)) return d;
    }
    return nullptr;
}
