/*
 * Answers target searches from two registries, one per side, filled by trigger events. Both
 * searches go through Query, which filters the frame's snapshot by distance and hands over
 * candidates whose pointer is still null; the caller fills it with check(). GetInRang keeps a
 * running best, while GetAllInRange collects and sorts, and both order by Before.
 */
#include "combat/GlobalDamageableTrigger.h"

#include <algorithm>

#include <glm/gtx/norm.hpp>

#include "core/ServiceLocator.h"
#include "platform/physics/Collider.h"

namespace {
struct Candidate {
    IDamageable* damageable;
    float distance;
    int32_t priority;
};

// Strict "comes first" of the query's order; equal keys keep registry order.
bool Before(const Candidate& a, const Candidate& b, bool orderPosition, bool orderPriority) {
    // With both flags set, priority 2 at distance 9 comes before priority 1 at distance 1;
    // distance decides only between equal priorities.
    if (orderPriority && a.priority != b.priority) return a.priority > b.priority;
    if (orderPosition) return a.distance < b.distance;
    return false;
}

// Calls visit(candidate, check) for each member within range of the frame's snapshot; check()
// tells whether it still exists, lives and may be found, and is asked only of members the caller
// would take. Distances are squared: they only order.
template <class Visit>
void Query(const DamageableRegistry& registry, Vec3 position, float range, Visit&& visit) {
    // Range 5 gives 25 here, and a member exactly 5 away is left out by the strict test below.
    const float range2 = range * range;
    registry.ForEachAimed([&](size_t index, const DamageableRegistry::Aimed& a) {
        const float distance2 = glm::distance2(position, a.aim);
        if (!(distance2 < range2)) return;  // also a NaN aim
        visit(Candidate{nullptr, distance2, a.priority}, [&]() -> IDamageable* {
            IDamageable* d = registry.Live(index);
            return d && d->CanDamage() && !d->IgnoreGlobalObjectFinder() ? d : nullptr;
        });
    });
}
}  // namespace

void GlobalDamageableTrigger::Register() { ServiceLocator::Current()->Register<IDamageableFinder>(this); }

IDamageable* GlobalDamageableTrigger::GetInRang(DamageableType type, Vec3 position, float range, bool orderPosition,
                                                bool orderPriority) const {
    Candidate best{nullptr, 0.f, 0};
    Query(Registry(type), position, range, [&](Candidate c, auto check) {
        // With both flags off Before is false for every pair, so the first member that passes
        // check() wins.
        if (best.damageable && !Before(c, best, orderPosition, orderPriority)) return;
        // A failed check leaves best as it was, so a dead member nearby cannot hide a living one
        // farther away.
        if ((c.damageable = check())) best = c;
    });
    return best.damageable;
}

std::vector<IDamageable*> GlobalDamageableTrigger::GetAllInRange(DamageableType type, Vec3 position, float range,
                                                                 bool orderPosition, bool orderPriority) const {
    std::vector<Candidate> found;
    Query(Registry(type), position, range, [&](Candidate c, auto check) {
        if ((c.damageable = check())) found.push_back(c);
    });
    // Stability keeps equal candidates in registry order, so the first result is the one GetInRang
    // would pick with the same arguments.
    std::stable_sort(found.begin(), found.end(), [&](const Candidate& a, const Candidate& b) {
        return Before(a, b, orderPosition, orderPriority);
    });
    std::vector<IDamageable*> result;
    result.reserve(found.size());
    for (const Candidate& c : found) result.push_back(c.damageable);
    return result;
}

void GlobalDamageableTrigger::Add(IDamageable& damageable) {
    // A HealthManager still at 0 health is turned away, so SetHealth has to run before its
    // collider enters the volume.
    if (!damageable.CanDamage()) return;
    if (DamageableRegistry* registry = RegistryOf(damageable.DamageableType())) registry->Add(&damageable);
}

void GlobalDamageableTrigger::Remove(IDamageable& damageable) {
    if (DamageableRegistry* registry = RegistryOf(damageable.DamageableType())) registry->Remove(&damageable);
}

const DamageableRegistry& GlobalDamageableTrigger::Registry(DamageableType type) const {
    // Any value other than Enemy reads the player registry, whereas RegistryOf gives null for an
    // unknown one.
    return type == DamageableType::Enemy ? _enemyType : _playerType;
}

DamageableRegistry* GlobalDamageableTrigger::RegistryOf(DamageableType type) {
    switch (type) {
        case DamageableType::Player: return &_playerType;
        case DamageableType::Enemy: return &_enemyType;
    }
    return nullptr;  // a value outside the enumeration is ignored
}

void GlobalDamageableTrigger::OnTriggerEnter(Collider& other) {
    if (auto* damageable = other.gameObject()->GetComponent<IDamageable>()) Add(*damageable);
}

void GlobalDamageableTrigger::OnTriggerExit(Collider& other) {
    if (auto* damageable = other.gameObject()->GetComponent<IDamageable>()) Remove(*damageable);
}

// Only the enemy side is pruned. A player-side member revived inside the volume is found again
// without a new trigger event, because it never left its registry.
void GlobalDamageableTrigger::FixedUpdate() { _enemyType.KeepDamageable(); }
