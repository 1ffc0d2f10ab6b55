#pragma once
// Anything that can be hit: weapons, projectiles and the damageable finder work with this.
#include <cstdint>

#include "combat/DamageableType.h"
#include "platform/Math.h"

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual ::DamageableType DamageableType() const = 0;
    // When true the damageable finder never returns this object.
    virtual bool IgnoreGlobalObjectFinder() const = 0;
    // Higher is preferred by searches that order by priority.
    virtual int32_t Priority() const = 0;
    // True while health is above 0.
    virtual bool CanDamage() const = 0;
    // The world point weapons aim at and range tests measure to.
    virtual Vec3 AimPosition() const = 0;
    // impulse: direction of the hit (unit vector or zero), handed on to listeners.
    virtual void TakeDamage(float damage, Vec3 impulse) = 0;
};
