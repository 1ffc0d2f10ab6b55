#pragma once
// Target search over the damageables of one side. Registered in the ServiceLocator by
// GlobalDamageableTrigger.
//
//   auto* finder = ServiceLocator::Current()->Get<IDamageableFinder>();
//   IDamageable* target = finder->GetInRang(DamageableType::Enemy, position, range, true, false);
#include <vector>

#include "combat/IDamageable.h"

class IDamageableFinder {
public:
    virtual ~IDamageableFinder() = default;
    // The first damageable of the query below, or null. Members count when their AimPosition lies
    // strictly within `range` of `position`, they CanDamage() and do not ignore the finder. Order:
    // both flags: highest Priority first, then nearest; one flag: that key alone; neither: registry
    // order. Ties keep registry order.
    virtual IDamageable* GetInRang(DamageableType type, Vec3 position, float range, bool orderPosition,
                                   bool orderPriority) const = 0;
    // Every damageable of the same query, in the query's order.
    virtual std::vector<IDamageable*> GetAllInRange(DamageableType type, Vec3 position, float range,
                                                    bool orderPosition, bool orderPriority) const = 0;
};
