#pragma once
// A mortar shell: one ballistic arc (height 5) to the point it was fired at, taking
// distance / _speed seconds, then the full damage to every live enemy within _damageRange.
#include "combat/Projectile.h"
#include "platform/tween/Tween.h"

class ParabolaProjectile : public Projectile {
public:
    static constexpr float JumpHeight = 5.f;

    // Scene data.
    float _damageRange = 2;

    ParabolaProjectile() { _speed = 2; }
    // `direction` is not used: the shell lands where `target` was when it was fired.
    void Launch(Vec3 direction, Vec3 target, float damage);
    bool IsFlying() const { return _flight.IsActive(); }

    void OnDisable() override;

private:
    void FaceAlongFlight();
    void Land(float damage);

    Tween _flight;
    Vec3 _previousPosition{0.f};
};
