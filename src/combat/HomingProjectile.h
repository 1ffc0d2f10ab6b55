#pragma once
// A projectile that flies in a straight line at constant speed, either to a point (no damage) or
// homing on a damageable that it follows while it lives. Ticked by the frame updater while active.
#include "combat/IDamageable.h"
#include "combat/Projectile.h"
#include "core/IUpdater.h"


class HomingProjectile : public Projectile, public IUpdater {
public:
    void Launch(Vec3 target);
    void Launch(IDamageable& damageable, float damage);
    bool IsFlying() const { return _isFly; }
    IDamageable* Target() const { return _damageable.Get(); }

    void GlobalUpdate(float deltaTime) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnLaunched() {}
    virtual void PlainFlight(float deltaTime) = 0;
    virtual void HomingFlight(float deltaTime) = 0;
    // Follows the target while it can be damaged; the last point stays once it cannot.
    void FollowTarget();
    void Step(float deltaTime);
    void Face(Vec3 point);
    float DistanceToTarget() const;

    bool _isFly = false;
    Handle<IDamageable> _damageable;  // gone once the target is destroyed: the shell flies on straight
    Vec3 _targetPosition{0.f};
    float _damage = 0;
};
